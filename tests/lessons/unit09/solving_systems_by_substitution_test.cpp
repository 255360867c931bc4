// Solving Systems by Substitution played by the scripted student through the real lesson window:
// the four concept screens, an example, practice answered wrong, tried again right and explained,
// a lesson test with a problem reviewed and explained to its end; every explanation names the
// solution of its system; concept screen 3's worked rows read off the panel by their columns.

#include "lessons/unit09/solving_systems_by_substitution.h"

#include "lessons/unit09/solving_systems_by_substitution_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/unit08/case_seeds.h"
#include "tests/support/item_explanation.h"

#include "concept_screen_jump.h"
#include "systems_play.h"

#include <vector>

namespace {

using namespace systemsplay;

class SolvingSystemsBySubstitutionTest
    : public itemexplanation::ExplainsItems<SystemsLessonTest> {};

TEST_F(SolvingSystemsBySubstitutionTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(Solving_Systems_By_Substitution, 3, "Solving Systems by Substitution", 4,
                    "u9_substitution");
}

// The text written last with its top in row `row` and starting at column `column`.
std::string textAt(double row, double column)
{
    std::string found;
    for (const platform::TextRecord &r : textsAtY(cellY(row)))
        if (r.x == cellX(column))
            found = r.text;
    return found;
}

TEST_F(SolvingSystemsBySubstitutionTest, ConceptScreenThreeWorksTheFixedSystemRowByRow)
{
    conceptjump::clickConceptScreenAtFirstPause(student, clock, 3);
    std::map<std::string, std::string> seen;
    continueThrough([] { return atPause() && gScreenType == 9 && gScreenNum == 3; },
                    [] { return gScreenType != 9 || gScreenNum == 4; }, 40, "screen 3", [&] {
                        const std::string panel = panelText();
                        if (panel.find("Multiplying both sides by (1/3)") != std::string::npos &&
                            seen.empty()) {
                            seen["row11"] = textAt(11, 1);
                            seen["row12"] = textAt(12, 1);
                            seen["row13"] = textAt(13, 1);
                            seen["row14"] = textAt(14, 1);
                            seen["row15"] = textAt(15, 1);
                            seen["row16"] = textAt(16, 1);
                            testsupport::savePng(frmPR(), "u9_substitution_screen3_x.png");
                        }
                        if (wiperText().find("as the ordered pair") != std::string::npos)
                            seen["pair"] = wiperText();
                        if (wiperText().find("check your solution") != std::string::npos) {
                            seen["final"] = panel + "\n" + wiperText();
                            testsupport::savePng(frmPR(), "u9_substitution_screen3.png");
                        }
                    });
    student.when([] { return atPause() && gScreenNum == 4; }, [this] { clickButton(3); },
                 "Return to Menu");
    playRun(9, 3, Solving_Systems_By_Substitution, 1);
    EXPECT_EQ(seen["row12"], "9x + 3(-2x+1) = 9");
    EXPECT_EQ(seen["row13"], "  9x - 6x + 3 = 9");
    EXPECT_EQ(seen["row14"], "       3x + 3 = 9");
    EXPECT_EQ(seen["row15"], "           3x = 6");
    EXPECT_EQ(seen["row16"], "            x = 2");
    const std::string &final = seen["final"];
    for (const char *text : {"     2x + y = 1", "   2(2) + y = 1", "      4 + y = 1", "y = -3",
                             "Adding -4 to both sides", "x = 2"})
        EXPECT_NE(final.find(text), std::string::npos) << text << "\n" << final;
    EXPECT_NE(seen["pair"].find("ordered pair (2,-3)"), std::string::npos) << seen["pair"];
}

} // namespace

namespace {

using namespace systemsplay;
namespace su = solving_systems_by_substitution;

// The column just right of the box round the x line.
int xBoxRight(const su::Explanation &e)
{
    return su::EquationColumn(e) - 3 + static_cast<int>(e.xLine.size()) + 1;
}

// The first seeds of the two widest explanations: the x coefficient combining to -16 (the heading
// "Multiplying both sides by (-1/16)") and the box round the x line reaching column 21.
std::vector<caseseeds::Case<su::Problem>> widestExplanations()
{
    std::vector<caseseeds::Case<su::Problem>> cases = {
        {"heading by (-1/16)", [](const su::Problem &p) { return p.a3 - p.a4 * p.a1 == -16; }},
        {"x box at column 21",
         [](const su::Problem &p) { return xBoxRight(su::explanation(p)) >= 21; }},
    };
    caseseeds::findSeeds(cases, [] { return su::generateProblem(); });
    return cases;
}

// The longest heading of any explanation, "Multiplying both sides by (-1/16)", stands whole inside
// the lesson panel: an explanation of a unit-test item whose x coefficient combines to -16.
TEST_F(SolvingSystemsBySubstitutionTest, TheLongestHeadingStaysInsideThePanel)
{
    const int seed = widestExplanations()[0].seed;
    ASSERT_GE(seed, 0);
    int inkAtTheEdge = -1;
    ScreenReader r = reader();
    r.finalShown = [&] {
        if (panelText().find("Multiplying both sides by (-1/16)") != std::string::npos &&
            inkAtTheEdge < 0) {
            const platform::Surface &panel = frmPR().pnlLesson.surface();
            inkAtTheEdge = countPixels(panel, {panel.width() - 3, 0, panel.width(), panel.height()},
                                       platform::colors::Yellow);
            testsupport::savePng(frmPR(), "u9_substitution_widest.png");
        }
        return std::string();
    };
    const std::string problem =
        explainItem(r, "Solving Systems by Substitution", seed,
                    Solving_Systems_By_Substitution)
            .problem;
    EXPECT_FALSE(solutionOf(problem).empty()) << problem;
    EXPECT_EQ(inkAtTheEdge, 0);
}

// With the longest substituted line ("-12x - 4(-2x-2) = 16") the box round the x line reaches
// column 21, where the arrows stand: that arrow starts one column further right, no yellow falls
// on the box, and the box keeps its blank column on the right when the line moves up to row 10.5.
TEST_F(SolvingSystemsBySubstitutionTest, TheBoxedXLineKeepsClearOfItsArrow)
{
    const int seed = widestExplanations()[1].seed;
    ASSERT_GE(seed, 0);
    UseRandomSeed(seed);
    const su::Explanation e = su::explanation(su::generateProblem());
    const int left = su::EquationColumn(e) - 3;
    const int right = xBoxRight(e);
    const int width = right - left + 1; // columns of the box, its margins included
    int yellowOnTheBox = -1, boxLeft = -1, boxRight = -1;
    ScreenReader r = reader();
    r.finalShown = [&] {
        const std::string panel = panelText();
        if (panel.find("Multiplying both sides by") != std::string::npos && yellowOnTheBox < 0)
            yellowOnTheBox = countPanelPixels(cellsOfRow(16, left, right), platform::colors::Yellow);
        if (panel.find("The first equation") != std::string::npos && boxLeft < 0) {
            boxLeft = countPanelPixels(cellsOfRow(10.5, 1, 1), platform::colors::White);
            boxRight = countPanelPixels(cellsOfRow(10.5, width, width), platform::colors::White);
            testsupport::savePng(frmPR(), "u9_substitution_box_at_21.png");
        }
        return std::string();
    };
    const std::string problem =
        explainItem(r, "Solving Systems by Substitution", seed,
                    Solving_Systems_By_Substitution)
            .problem;
    EXPECT_FALSE(solutionOf(problem).empty()) << problem;
    EXPECT_EQ(yellowOnTheBox, 0);
    EXPECT_GT(boxLeft, 100);
    EXPECT_EQ(boxRight, boxLeft) << "the box's right margin after the move";
}

// The arrow and heading of the x line are blanked before the line moves up to row 10.5: nothing
// of the widest heading ("... by (-1/16)", out to the panel's last column) nor of the heading
// moved beside a box at column 21 is left at the right of row 10.5.
TEST_F(SolvingSystemsBySubstitutionTest, NothingOfTheXLinesHeadingIsLeftBehind)
{
    for (const auto &c : widestExplanations()) {
        SCOPED_TRACE(c.what);
        const int seed = c.seed;
        ASSERT_GE(seed, 0);
        int leftBehind = -1;
        ScreenReader r = reader();
        r.finalShown = [&] {
            if (panelText().find("The first equation") != std::string::npos && leftBehind < 0) {
                const platform::Surface &panel = frmPR().pnlLesson.surface();
                PixelRect right = cellsOfRow(10.5, 21, 21);
                right.right = panel.width();
                leftBehind = countPixels(panel, right, platform::colors::Yellow);
            }
            return std::string();
        };
        const std::string problem =
            explainItem(r, "Solving Systems by Substitution", seed,
                        Solving_Systems_By_Substitution)
                .problem;
        EXPECT_FALSE(solutionOf(problem).empty()) << problem;
        EXPECT_EQ(leftBehind, 0);
    }
}

} // namespace
