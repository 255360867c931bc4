// Solving Systems by Elimination played by the scripted student through the real lesson window:
// the five concept screens, an example, practice answered wrong, tried again right and explained,
// a lesson test with a problem reviewed and explained to its end; every walk-through names the
// solution of its system; concept screen 4's lines read off the panel.

#include "lessons/unit09/solving_systems_by_elimination.h"

#include "lessons/unit09/solving_systems_by_elimination_model.h"

#include "engine/flow/random.h"

#include "tests/support/item_explanation.h"

#include "concept_screen_jump.h"
#include "systems_play.h"

namespace {

using namespace systemsplay;

class SolvingSystemsByEliminationTest
    : public itemexplanation::ExplainsItems<SystemsLessonTest> {};

TEST_F(SolvingSystemsByEliminationTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(Solving_Systems_By_Elimination, 2, "Solving Systems by Elimination", 5,
                    "u9_elimination");
}

TEST_F(SolvingSystemsByEliminationTest, ConceptScreenFourEliminatesYFromTheFixedSystem)
{
    conceptjump::clickConceptScreenAtFirstPause(student, clock, 4);
    std::string beforeSlide, last, pair;
    continueThrough([] { return atPause() && gScreenType == 9 && gScreenNum == 4; },
                    [] { return gScreenType != 9 || gScreenNum == 5; }, 40, "screen 4", [&] {
                        const std::string panel = panelText();
                        if (panel.find("y = 3") == std::string::npos &&
                            panel.find("x = -2") != std::string::npos && beforeSlide.empty()) {
                            beforeSlide = panel;
                            testsupport::savePng(frmPR(), "u9_elimination_screen4_x.png");
                        }
                        last = panel + "\n" + wiperText();
                        if (wiperText().find("as the ordered pair") != std::string::npos)
                            pair = wiperText();
                        testsupport::savePng(frmPR(), "u9_elimination_screen4.png");
                    });
    student.when([] { return atPause() && gScreenNum == 5; }, [this] { clickButton(3); },
                 "Return to Menu");
    playRun(9, 2, Solving_Systems_By_Elimination, 1);
    for (const char *line : {" -8x -  4y = 4", "  -x +  4y = 14", " -9x       = 18",
                             "(-1/9)", "-9x = 18", "Multiply both sides of Equation 1 by -2",
                             "Leave Equation 2 unchanged"})
        EXPECT_NE(beforeSlide.find(line), std::string::npos) << line << "\n" << beforeSlide;
    for (const char *line : {"    4x + 2y = -2", " 4(-2) + 2y = -2", "    -8 + 2y = -2",
                             "         2y = 6", "y = 3", "Substituting -2 for x",
                             "Adding 8 to both sides", "Multiplying both sides by (1/2)"})
        EXPECT_NE(last.find(line), std::string::npos) << line << "\n" << last;
    EXPECT_NE(pair.find("ordered pair (-2,3)"), std::string::npos) << pair;
}

} // namespace

namespace {

using namespace systemsplay;
namespace el = solving_systems_by_elimination;

// A sum as long as " 36x       = -108" reaches column 17, where the arrow's head would stand:
// the arrow moves one column right and no yellow touches the sum's cells.
TEST_F(SolvingSystemsByEliminationTest, TheArrowStandsClearOfALongSum)
{
    int seed = 0;
    for (;; ++seed) {
        UseRandomSeed(seed);
        const el::Problem p = el::generateProblem();
        const el::Plan plan = el::chooseMultipliers(p);
        if (el::formatAlignedEquation(plan.sum[0], 0, plan.sum[2]).size() == 17)
            break;
    }
    int yellowOnTheSum = -1, inkOfTheSum = 0;
    ScreenReader r = reader();
    r.finalShown = [&] {
        if (panelText().find("Add the two equations together") != std::string::npos &&
            yellowOnTheSum < 0) {
            yellowOnTheSum = countPanelPixels(cellsOfRow(13.5, 1, 17), platform::colors::Yellow);
            inkOfTheSum = countPanelPixels(cellsOfRow(13.5, 1, 17), platform::colors::White);
            testsupport::savePng(frmPR(), "u9_elimination_long_sum.png");
        }
        return std::string();
    };
    const std::string problem =
        explainItem(r, "Solving Systems by Elimination", seed,
                    Solving_Systems_By_Elimination)
            .problem;
    EXPECT_FALSE(solutionOf(problem).empty()) << problem;
    EXPECT_EQ(yellowOnTheSum, 0);
    EXPECT_GT(inkOfTheSum, 100);
}

} // namespace
