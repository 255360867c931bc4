// "Complex Inequalities" played by the scripted student through the real lesson window: the
// concept screen, an example, practice answered wrong, tried again right and explained, a lesson
// test with a problem reviewed and explained, the records. The student reads the interval from
// the graph box's pixels (the two circles, filled or hollow, and the bar between them) and clicks
// the box whose double inequality has that set, or "None of the above" when none has; every
// explanation ends with the double inequality of the graph it explained. Explanations of chosen
// intervals are followed to their end: the grown box keeps the first line and shows the two
// rays under it, and the last pause shows the double inequality.

#include "lessons/unit10/complex_inequalities.h"

#include "lessons/unit10/complex_inequalities_model.h"

#include "engine/flow/random.h"

#include "unit10_play.h"

#include <functional>
#include <memory>

namespace {

using namespace unit10play;
namespace ci = complex_inequalities;

class ComplexInequalitiesTest : public Unit10LessonTest {};

TEST_F(ComplexInequalitiesTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    WholeLessonSteps steps = wholeLessonSteps("/tmp/u10_complex", graphReader(5, 19, 15));
    steps.testExplanationToItsEnd = true;
    // After an explanation has grown the graph box, every problem's box has its own size and
    // scale again.
    std::vector<std::string> boxes;
    steps.lookAtTestProblem = [&boxes](int) {
        const platform::PictureBox &box = frmPR().picGraph2D(1);
        boxes.push_back(std::to_string(int(box.height())) + " " +
                        std::to_string(int(box.surface().scaleHeight())));
    };
    WholeLessonRun run;
    scriptWholeLesson(steps, &run);
    playRun(10, 2, Complex_Inequalities);
    EXPECT_EQ(boxes, std::vector<std::string>(5, "1088 -6"));
    expectWholeLesson(run, "Complex Inequalities", 1, 2);
    for (const auto &[problem, final] : {std::pair{run.example, run.exampleFinal},
                                         std::pair{run.explained, run.explainedFinal},
                                         std::pair{run.testExplained, run.testFinal}}) {
        EXPECT_EQ(inequalityreading::textPattern(final), setOf(problem)) << final << " for " << problem;
    }
}

// The first seed whose interval `fits`.
int seedWhere(const std::function<bool(const ci::Problem &)> &fits)
{
    for (int seed = 0; seed < 32767; ++seed) {
        UseRandomSeed(seed);
        if (fits(ci::generateProblem()))
            return seed;
    }
    return -1;
}

TEST_F(ComplexInequalitiesTest, ExplanationsSplitTheGraphIntoTwoRaysAndJoinThem)
{
    const std::vector<int> seeds = {
        // The widest interval, both ends closed: split at 0.5.
        seedWhere([](const ci::Problem &p) {
            return p.left() == -6 && p.right() == 7 && p.leftClosed() && p.rightClosed();
        }),
        // A split on a whole number: its tick and label drawn again on the bottom line only.
        seedWhere([](const ci::Problem &p) {
            return p.left() == -4 && p.right() == 4 && p.leftClosed();
        }),
        // Adjacent ends, the left one open.
        seedWhere([](const ci::Problem &p) {
            return p.left() == 2 && p.right() == 3 && !p.leftClosed() && p.rightClosed();
        }),
        // Both ends open.
        seedWhere([](const ci::Problem &p) { return !p.leftClosed() && !p.rightClosed(); }),
    };
    for (int seed : seeds) {
        ASSERT_GE(seed, 0);
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const ci::Problem p = ci::generateProblem();
        startUnitTestExplanation("Complex Inequalities", seed);
        ScreenReader reader = graphReader(5, 19, 15);
        auto rays = std::make_shared<std::string>();
        auto boxHeight = std::make_shared<double>(0);
        reader.finalShown = [rays, boxHeight] {
            *boxHeight = frmPR().picGraph2D(1).height();
            *rays = inequalityreading::graphPattern(0) + " " +
                inequalityreading::graphPattern(-6) + " " + inequalityreading::graphPattern(-12);
            return rowText(19, 15);
        };
        std::string shown, final;
        explainThrough(reader, 12, [] { return gChapterTestReviewItem == 0; }, &shown, &final,
                       "/tmp/u10_complex_item_" + std::to_string(seed) + ".png");
        playOneCall(Complex_Inequalities);
        dropFinishedContinues();
        using inequalityreading::textPattern;
        EXPECT_EQ(setOf(shown), textPattern(ci::doubleInequality(p)));
        EXPECT_EQ(final, ci::doubleInequality(p));
        EXPECT_EQ(*boxHeight, 3288);
        EXPECT_EQ(*rays, textPattern(ci::doubleInequality(p)) + " " + textPattern(ci::rightRay(p)) +
                             " " + textPattern(ci::leftRay(p)))
            << "the first line kept, the middle line every number up to the right end, the "
               "bottom line every number from the left end on";
    }
}

} // namespace
