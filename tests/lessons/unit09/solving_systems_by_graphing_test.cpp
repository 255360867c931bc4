// Solving Systems by Graphing played by the scripted student through the real lesson window: the
// five concept screens (screen 4 graphs the fixed system and marks (0,-2)), an example graphed to
// its solution, practice answered wrong, tried again right and explained, a lesson test with a
// problem reviewed and explained; the graph box's lines and labels seen in pixels.

#include "lessons/unit09/solving_systems_by_graphing.h"

#include "engine/graphics/state.h"

#include "concept_screen_jump.h"
#include "systems_play.h"

namespace {

using namespace systemsplay;

class SolvingSystemsByGraphingTest : public SystemsLessonTest {};

TEST_F(SolvingSystemsByGraphingTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(Solving_Systems_By_Graphing, 1, "Solving Systems by Graphing", 5,
                    "u9_graphing");
}

TEST_F(SolvingSystemsByGraphingTest, ConceptScreenFourGraphsTheFixedSystemAndMarksItsSolution)
{
    // The student picks screen 4 at the first pause of screen 1.
    conceptjump::clickConceptScreenAtFirstPause(student, clock, 4);
    int redPixels = 0, blackAtSolution = 0;
    std::string lastWiper, panel;
    continueThrough([] { return atPause() && gScreenType == 9 && gScreenNum == 4; },
                    [] { return gScreenType != 9 || gScreenNum == 5; }, 30, "screen 4", [&] {
                        if (gScreenNum != 4)
                            return;
                        panel = panelText();
                        lastWiper = wiperText();
                        const platform::Surface &g = frmPR().picGraph2D(1).surface();
                        if (frmPR().picGraph2D(1).visible()) {
                            redPixels = countPixels(g, wholeSurface(g), platform::colors::Red);
                            // The solution (0,-2): the middle of the box, two units down.
                            const int cx = g.width() / 2, cy = g.height() / 2 + 2 * g.height() / 13;
                            blackAtSolution = countPixels(g, {cx - 3, cy - 3, cx + 4, cy + 4},
                                                          platform::colors::Black);
                        }
                        testsupport::savePng(frmPR(), "u9_graphing_screen4.png");
                    });
    student.when([] { return atPause() && gScreenNum == 5; }, [this] { clickButton(3); },
                 "Return to Menu");
    playRun(9, 1, Solving_Systems_By_Graphing, 1);
    EXPECT_NE(panel.find("          2x - y = 2"), std::string::npos) << panel;
    EXPECT_NE(panel.find("           x + y = -2"), std::string::npos) << panel;
    EXPECT_NE(panel.find("y = 2x - 2"), std::string::npos);
    EXPECT_NE(panel.find("y = -x - 2"), std::string::npos);
    EXPECT_NE(lastWiper.find("(0,-2)"), std::string::npos) << lastWiper;
    EXPECT_GT(redPixels, 300) << "two red lines with their labels";
    EXPECT_GT(blackAtSolution, 30) << "the black dot at (0,-2)";
}

} // namespace
