// "Linear Equations in Two Variables" played by the scripted student through the real lesson
// window: the six concept screens (the ordered pair's note and arrow only after the fifth wait of
// screen 3), an example substituted and evaluated to its TRUE or FALSE, practice answered Yes or
// No (worked out here from the equation and the pair on the screen), tried again, explained (the
// same equation and pair), a lesson test with a review and its explanation, and the records.

#include "lessons/unit08/linear_equations_in_two_variables.h"

#include "platform/basic.h"

#include "tests/support/lesson_play.h"

#include "unit8_lesson_test.h"
#include "tests/support/polynomial.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace lessonplay;
namespace colors = platform::colors;

constexpr int kUnit = 8;
constexpr int kLesson = 1;

// The question's pair and the equation at row 9, as the panel shows them.
struct Shown {
    int x = 0, y = 0;
    std::string equation;
    int equalsColumn = 0;
};

Shown shownProblem()
{
    Shown s;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        std::sscanf(r.text.c_str(), "Is the ordered pair (%d,%d) a solution", &s.x, &s.y);
    for (const platform::TextRecord &r : textsAtY(cellY(9)))
        if (r.text.find('=') != std::string::npos) {
            s.equation = r.text;
            s.equalsColumn = (r.x - 16) / 16 + platform::InStr(r.text, "=");
        }
    return s;
}

long long valueAt(const std::string &side, int x, int y)
{
    const polytest::Poly p = polytest::read(side);
    EXPECT_TRUE(p.readable) << side;
    return p.coefficient('x', 1) * x + p.coefficient('y', 1) * y + p.coefficient('x', 0);
}

// Whether the pair on the screen solves the equation on the screen, worked out here.
bool solves(const Shown &s)
{
    const int at = platform::InStr(s.equation, "=");
    return at > 0 && valueAt(s.equation.substr(0, at - 1), s.x, s.y) ==
        valueAt(s.equation.substr(at), s.x, s.y);
}

std::string text(const Shown &s)
{
    return "(" + std::to_string(s.x) + "," + std::to_string(s.y) + ") " + s.equation;
}

class LinearEquationsInTwoVariablesTest : public unit8play::Unit8LessonTest {
protected:
    ScreenReader reader()
    {
        ScreenReader r;
        r.problem = [] { return text(shownProblem()); };
        r.box = [](int k) { return boxText(k); };
        r.rightBox = [] {
            const Shown s = shownProblem();
            EXPECT_EQ(s.equalsColumn, 20) << s.equation;
            EXPECT_EQ(boxText(1), "Yes");
            EXPECT_EQ(boxText(2), "No");
            EXPECT_FALSE(frmPR().picAnswer(3).visible());
            return solves(s) ? 1 : 2;
        };
        r.wrongBox = [](int right) { return 3 - right; };
        // At the verdict: the label, and whether the work rows under the line were cleared
        // by the values rising onto it.
        r.finalShown = [] {
            if (!frmPR().picNotes(1).visible()) {
                // A side under its bracket with its value below: a picture to look at.
                if (countPanelInk(cellsOfRow(13, 1, 40)) > 0)
                    testsupport::savePng(frmPR(), "unit8_linear2_bracket.png");
                return std::string();
            }
            const bool clean = countPanelInk(cellsOfRow(12, 1, 40)) == 0 &&
                countPanelInk(cellsOfRow(13, 1, 40)) == 0;
            const bool valueEndsAt18 = countPanelInk(cellsOfRow(11, 18, 18)) > 0 &&
                countPanelInk(cellsOfRow(11, 19, 19)) == 0;
            return frmPR().lblNotes(1).caption() + (clean ? "|clean" : "|ink left") +
                (valueEndsAt18 ? "" : "|left value misplaced");
        };
        return r;
    }
};

std::string verdictOf(const std::string &problem)
{
    Shown s;
    char eq[64] = {};
    std::sscanf(problem.c_str(), "(%d,%d) %63[^\n]", &s.x, &s.y, eq);
    s.equation = eq;
    return std::string(solves(s) ? " TRUE " : " FALSE ") + "|clean";
}

TEST_F(LinearEquationsInTwoVariablesTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    WholeLessonSteps steps = wholeLessonSteps("unit8_linear2", reader());
    std::map<int, int> pauses;
    bool noteEarly = false, noteShown = false;
    steps.lookAtConcept = [&] {
        const int pause = ++pauses[gScreenNum];
        if (gScreenNum == 3 && pause < 7 && frmPR().picNotes(1).visible())
            noteEarly = true;
        if (gScreenNum == 3 && pause == 7) {
            noteShown = frmPR().picNotes(1).visible() &&
                frmPR().lblNotes(1).caption() ==
                    " This is called an\r  ORDERED PAIR.\r  The x-value is written first.";
            EXPECT_NE(panelText().find("                 (3,4)"), std::string::npos);
            // The cyan arrow points at the pair.
            EXPECT_GT(countPanelPixels(cellsOfRow(21.46, 23.5, 26), colors::Cyan), 10);
        }
        if (gScreenNum == 5 && pause == 2) {
            EXPECT_GT(countPanelPixels(cellsOfRow(17.2, 1, 1), colors::Cyan), 50) << "bullet";
        }
        if (gScreenNum == 4 && pause == 1) {
            EXPECT_FALSE(frmPR().picNotes(1).visible()) << "the next screen hides the note";
        }
    };
    steps.testExplanationToItsEnd = true;
    WholeLessonRun run;
    scriptWholeLesson(steps, &run);
    playRun(kUnit, kLesson, Linear_Equations_in_Two_Variables);

    expectWholeLesson(run, "Linear Equations in Two Variables", 6, kLesson);
    EXPECT_EQ(pauses, (std::map<int, int>{{1, 5}, {2, 2}, {3, 7}, {4, 2}, {5, 2}, {6, 1}}));
    EXPECT_FALSE(noteEarly);
    EXPECT_TRUE(noteShown);
    EXPECT_EQ(run.exampleFinal, verdictOf(run.example));
    EXPECT_EQ(run.explainedFinal, verdictOf(run.explained));
    EXPECT_EQ(run.testFinal, verdictOf(run.testExplained));
}

} // namespace
