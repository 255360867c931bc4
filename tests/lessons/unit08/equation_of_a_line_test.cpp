// "The Equation of a Line" played by the scripted student through the real lesson window: the
// concept screen, an example, practice answered wrong, tried again right and explained (the same
// line), a lesson test with a reviewed problem, and the records; explanations of unit-test items
// of both kinds and every form of slope, their assembled equation read back off the panel's
// pixels after the moves.

#include "lessons/unit08/equation_of_a_line.h"
#include "lessons/unit08/equation_of_a_line_model.h"

#include "engine/flow/random.h"

#include "equation_question.h"

#include "tests/lessons/unit06/screen_reading.h"
#include "tests/support/lesson_play.h"

#include "box_values.h"
#include "case_seeds.h"
#include "unit8_lesson_test.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace lessonplay;
using linecheck::trimmed;
namespace colors = platform::colors;
namespace eq = equation_of_a_line;

constexpr int kUnit = 8;
constexpr int kLesson = 5;
const std::string kTitle = "The Equation of a Line";

std::string rowText(double r)
{
    std::string row;
    for (const platform::TextRecord &t : textsAtY(cellY(r)))
        row += t.text;
    return row;
}

// The problem's rows 5, 7 and 9, from the panel's text.
std::string problemShown()
{
    return rowText(5) + "|" + rowText(7) + "|" + rowText(9);
}

equationcheck::Given givenOf(const std::string &problem)
{
    const auto bar = problem.find('|');
    const auto bar2 = problem.find('|', bar + 1);
    if (bar == std::string::npos || bar2 == std::string::npos) {
        ADD_FAILURE() << "no problem: " << problem;
        return {};
    }
    return equationcheck::readGiven(problem.substr(0, bar), problem.substr(bar + 1, bar2 - bar - 1));
}

// What the end of an explanation shows of row 17, read cell by cell from its column 17 (after
// "The equation is ").
std::string equationShown()
{
    const std::string row = screenread::readRow(17);
    return trimmed(row.substr(16));
}

void expectAssembled(const std::string &problem, const std::string &final)
{
    EXPECT_EQ(final, equationcheck::equationOf(givenOf(problem).line)) << problem;
}

class EquationOfALineTest : public unit8play::Unit8LessonTest {
protected:
    // The box whose equation is the line asked for, checked on the way: at most one of A to D
    // holds it, no two are one line, box E says "None of the above".
    static int rightBox()
    {
        return boxvalues::boxHolding<linecheck::Line>(
            [](int k) { return linecheck::readLine(boxText(k)); }, givenOf(problemShown()).line,
            "None of the above", [](int k, const std::optional<linecheck::Line> &l) {
                EXPECT_TRUE(l.has_value()) << boxText(k);
                EXPECT_NE(boxText(k).find(" = "), std::string::npos) << "a blank each side of =";
            });
    }

    static ScreenReader reader()
    {
        ScreenReader r;
        r.problem = problemShown;
        r.box = boxText;
        r.rightBox = rightBox;
        r.wrongBox = [](int box) { return box % 5 + 1; };
        r.finalShown = equationShown;
        r.explanationPauses = 20;
        return r;
    }
};

TEST_F(EquationOfALineTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    WholeLessonRun run;
    WholeLessonSteps steps = wholeLessonSteps("u8_equation", reader());
    int pause = 0;
    steps.lookAtConcept = [&pause] {
        ++pause;
        if (pause == 2) {
            const std::vector<platform::TextRecord> form = textsAtY(cellY(6));
            ASSERT_EQ(form.size(), 1u);
            EXPECT_EQ(form[0].text, "y = mx + b");
            EXPECT_EQ(form[0].x, cellX(12));
            EXPECT_EQ(form[0].color, colors::Cyan);
        }
        if (pause == 4) {
            EXPECT_EQ(rowText(11), "    The \"y-intercept\" is the value");
        }
    };
    scriptWholeLesson(steps, &run);
    playRun(kUnit, kLesson, The_Equation_of_a_Line);
    expectWholeLesson(run, kTitle, 1, kLesson);
    EXPECT_EQ(pause, 5);
    expectAssembled(run.example, run.exampleFinal);
    expectAssembled(run.p1, run.explainedFinal);
}

// Explanations of unit-test items: the slope and intercept given or worked from two points, a
// fractional slope, a whole one, 1 and -1, a positive and a negative intercept; each ends in the
// line's equation on row 17.
TEST_F(EquationOfALineTest, ExplanationsAssembleTheEquationOfEveryKindOfLine)
{
    const auto slope = [](const eq::Problem &p) { return p.slopeText; };
    std::vector<caseseeds::Case<eq::Problem>> wants = {
        {"given, fraction, b > 0", [&](const eq::Problem &p) { return p.kind == 0 && slope(p).find('/') != std::string::npos && p.b() > 0; }},
        {"given, whole, b < 0", [&](const eq::Problem &p) { return p.kind == 0 && slope(p).find('/') == std::string::npos && slope(p).size() > 1 && slope(p) != "-1" && p.b() < 0; }},
        {"given, slope 1", [&](const eq::Problem &p) { return p.kind == 0 && slope(p) == "1"; }},
        {"points, slope -1", [&](const eq::Problem &p) { return p.kind == 1 && slope(p) == "-1"; }},
        {"points, fraction, b < 0", [&](const eq::Problem &p) { return p.kind == 1 && slope(p).find('/') != std::string::npos && p.b() < 0 && slope(p)[0] == '-'; }},
        {"points, whole, b > 0", [&](const eq::Problem &p) { return p.kind == 1 && slope(p).find('/') == std::string::npos && slope(p) != "1" && slope(p) != "-1" && p.b() > 0; }},
    };
    caseseeds::findSeeds(wants, [] { return eq::generateProblem(); });
    for (const auto &w : wants) {
        SCOPED_TRACE(w.what);
        ASSERT_GE(w.seed, 0);
        const itemexplanation::Explained e =
            explainItem(reader(), kTitle, w.seed, The_Equation_of_a_Line,
                        "u8_equation_item_" + std::to_string(w.seed) + ".png");
        expectAssembled(e.problem, e.finalShown);
        // m and b stand beside their letters, from column 5 of rows 13 and 15.
        const equationcheck::Given g = givenOf(e.problem);
        EXPECT_EQ(trimmed(screenread::readRow(13)).substr(0, 4), "m = ") << screenread::readRow(13);
        EXPECT_EQ(trimmed(screenread::readRow(15)), "b = " + std::to_string(g.line.b.n) +
                                                        (g.points ? "." : ""));
    }
}

} // namespace
