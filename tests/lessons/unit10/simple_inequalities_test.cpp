// "Simple Inequalities" played by the scripted student through the real lesson window: the two
// concept screens with their cyan words, an example, practice answered wrong, tried again right
// and explained, a lesson test with a problem reviewed and explained, the records. The student
// reads the ray from the graph box's pixels (where the circle stands, filled or hollow, and
// which way the bar runs) and clicks the box whose inequality has that set; every explanation
// ends with the inequality of the ray it drew.

#include "lessons/unit10/simple_inequalities.h"

#include "lessons/unit10/simple_inequalities_model.h"

#include "engine/flow/random.h"

#include "unit10_play.h"

#include <memory>
#include <set>

namespace {

using namespace unit10play;

class SimpleInequalitiesTest : public Unit10LessonTest {};

// The cyan texts of the lesson panel.
std::set<std::string> cyanTexts()
{
    std::set<std::string> out;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.color == platform::rgb(0, 255, 255))
            out.insert(r.text);
    return out;
}

TEST_F(SimpleInequalitiesTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    WholeLessonSteps steps = wholeLessonSteps("u10_simple", graphReader(4, 14, 17));
    std::set<std::string> cyan;
    steps.lookAtConcept = [&cyan] {
        for (const std::string &t : cyanTexts())
            cyan.insert(t);
    };
    steps.testExplanationToItsEnd = true;
    WholeLessonRun run;
    scriptWholeLesson(steps, &run);
    playRun(10, 1, Simple_Inequalities);
    expectWholeLesson(run, "Simple Inequalities", 2, 1);

    EXPECT_EQ(cyan, (std::set<std::string>{"inequality", "symbol for equality", "symbol for inequality",
                                           "symbol for less than", "symbol for greater than", "and"}));
    // Every explanation ends with the inequality of the ray it drew.
    for (const auto &[problem, final] : {std::pair{run.example, run.exampleFinal},
                                         std::pair{run.explained, run.explainedFinal},
                                         std::pair{run.testExplained, run.testFinal}}) {
        EXPECT_EQ(inequalityreading::textPattern(final), setOf(problem)) << final << " for " << problem;
    }
}

// Explanations of unit-test items of every kind of ray, each from its seed: the graph the
// student reads is the ray the seed draws, and the last line is its inequality.
TEST_F(SimpleInequalitiesTest, ExplanationsOfEveryKindOfRayEndInItsInequality)
{
    std::set<std::string> kinds;
    std::vector<int> seeds;
    for (int seed = 0; seed < 32767 && kinds.size() < 4; ++seed) {
        UseRandomSeed(seed);
        const simple_inequalities::Problem p = simple_inequalities::generateProblem();
        const std::string kind = std::string(p.closed() ? "c" : "o") + (p.toTheRight() ? "r" : "l");
        if ((p.n() == 6 || p.n() == -6 || p.n() == 0 || p.n() == 3) && kinds.insert(kind).second)
            seeds.push_back(seed);
    }
    ASSERT_EQ(seeds.size(), 4u);
    for (int seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        simple_inequalities::Problem p = simple_inequalities::generateProblem();
        startUnitTestExplanation("Simple Inequalities", seed);
        std::string shown, final;
        // The conclusion, moved up under the graph, wipes every line of the reasoning below it.
        ScreenReader reader = graphReader(4, 14, 17);
        auto inkBelow = std::make_shared<int>(0);
        reader.finalShown = [inkBelow] {
            *inkBelow = countPanelInk(cellsOfRow(15, 1, 40, 0, 25 * 9));
            return rowText(14, 17);
        };
        explainThrough(reader, 12, [] { return gChapterTestReviewItem == 0; }, &shown,
                       &final, "u10_simple_item_" + std::to_string(seed) + ".png");
        playOneCall(Simple_Inequalities);
        dropFinishedContinues();
        EXPECT_EQ(setOf(shown), inequalityreading::textPattern(simple_inequalities::inequality(p)));
        EXPECT_EQ(inequalityreading::textPattern(final), setOf(shown)) << final;
        EXPECT_EQ(*inkBelow, 0) << "the reasoning is wiped out";
    }
}

} // namespace
