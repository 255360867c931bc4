// "Complex Inequalities" played by the scripted student through the real lesson window: the
// concept screen, an example, practice answered wrong, tried again right and explained, a lesson
// test with a problem reviewed and explained, the records. The student reads the interval from
// the graph box's pixels (the two circles, filled or hollow, and the bar between them) and clicks
// the box whose double inequality has that set, or "None of the above" when none has; every
// explanation ends with the double inequality of the graph it explained. Explanations of chosen
// intervals are followed to their end: the grown box keeps the first line and shows the two
// rays under it, unbroken, every number's label whole or gone where the split cut it, and the last
// pause shows the double inequality. A "None of the above" item shows four different sets.

#include "lessons/unit10/complex_inequalities.h"

#include "lessons/unit10/complex_inequalities_model.h"

#include "engine/flow/random.h"

#include "unit10_play.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

using namespace unit10play;
namespace ci = complex_inequalities;

class ComplexInequalitiesTest : public Unit10LessonTest {};

TEST_F(ComplexInequalitiesTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    WholeLessonSteps steps = wholeLessonSteps("u10_complex", graphReader(5, 19, 15));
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

// The pixel columns of graph box 1 that hold a mark in the rows of the numbers under the number
// line at lineY (box units): '1' a column with a mark, '0' a blank one.
std::string labelColumns(double lineY)
{
    const platform::Surface &g = frmPR().picGraph2D(1).surface();
    const int top = static_cast<int>(std::lround(g.toPixelY(lineY - 0.75)));
    const int bottom = static_cast<int>(std::lround(g.toPixelY(lineY - 2.5)));
    std::string out;
    for (int x = 0; x < g.width(); ++x) {
        bool mark = false;
        for (int y = top; y <= bottom && !mark; ++y)
            mark = g.contains(x, y) && g.pixel(x, y) != 0xFFFFFF;
        out += mark ? '1' : '0';
    }
    return out;
}

// The label rows of the three lines, read at an explanation's pause.
struct LabelRows {
    std::string first, middle, bottom;
    void read()
    {
        first = labelColumns(0);
        middle = labelColumns(-6);
        bottom = labelColumns(-12);
    }
};

// After the split and the redrawing, every number stands whole under both copies, as under the
// first line, or not at all: the middle line has lost the label of a whole-number split point
// (drawn again on the bottom line only), and no piece of a cut label is left anywhere.
void expectLabelsWholeOrGone(const LabelRows &rows, double mid)
{
    ASSERT_NE(rows.first.find('1'), std::string::npos) << "the first line's numbers are read";
    std::string middle = rows.first;
    if (mid == std::floor(mid)) {
        const platform::Surface &g = frmPR().picGraph2D(1).surface();
        const long from = std::lround(g.toPixelX(mid - 0.5)), to = std::lround(g.toPixelX(mid + 0.5));
        for (long x = std::max(from, 0L); x <= to && x < long(middle.size()); ++x)
            middle[std::size_t(x)] = '0';
    }
    EXPECT_EQ(rows.middle, middle) << "the middle line's numbers, split at " << mid;
    EXPECT_EQ(rows.bottom, rows.first) << "the bottom line's numbers, split at " << mid;
}

// Whether the bar on the number line at lineY covers every pixel column from x1 to x2 (box units),
// the rows just above and below the axis dark.
bool barUnbroken(double lineY, double x1, double x2)
{
    const platform::Surface &g = frmPR().picGraph2D(1).surface();
    const int cy = static_cast<int>(std::lround(g.toPixelY(lineY)));
    const auto dark = [&g](int x, int y) { return g.contains(x, y) && g.pixel(x, y) != 0xFFFFFF; };
    for (long x = std::lround(g.toPixelX(x1)); x <= std::lround(g.toPixelX(x2)); ++x)
        if (!dark(int(x), cy - 1) || !dark(int(x), cy + 1))
            return false;
    return true;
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
        auto labels = std::make_shared<LabelRows>();
        reader.finalShown = [rays, boxHeight, labels] {
            *boxHeight = frmPR().picGraph2D(1).height();
            *rays = inequalityreading::graphPattern(0) + " " +
                inequalityreading::graphPattern(-6) + " " + inequalityreading::graphPattern(-12);
            labels->read();
            return rowText(19, 15);
        };
        std::string shown, final;
        explainThrough(reader, 12, [] { return gChapterTestReviewItem == 0; }, &shown, &final,
                       "u10_complex_item_" + std::to_string(seed) + ".png");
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
        expectLabelsWholeOrGone(*labels, ci::midPoint(p));
    }
}

// A "None of the above" problem, as a unit-test item, for each end the near miss can misread:
// the student reads the graph, finds its set in none of boxes A to D (and no set in two of them)
// and clicks E, which is right.
TEST_F(ComplexInequalitiesTest, ANoneOfTheAboveProblemShowsFourDifferentSetsAndNoneIsRight)
{
    for (const bool leftMisread : {true, false}) {
        const int seed = seedWhere([leftMisread](const ci::Problem &drawn) {
            ci::Problem p = drawn;
            ci::makeChoices(p);
            return p.rightChoice == 5 &&
                (ci::doubleInequality(p).substr(0, p.choice[1].find('x')) ==
                 p.choice[1].substr(0, p.choice[1].find('x'))) != leftMisread;
        });
        ASSERT_GE(seed, 0);
        SCOPED_TRACE("seed " + std::to_string(seed));
        startUnitTestItem(1, "Complex Inequalities", seed);
        int clicked = 0;
        std::vector<std::string> boxes;
        answerWhenAsked(graphReader(5, 19, 15), 10, true, nullptr, &boxes, "answer the item",
                        [&clicked, leftMisread] {
                            clicked = graphedBox(5);
                            if (leftMisread)
                                testsupport::savePng(frmPR(), "u10_complex_none.png");
                        });
        playOneCall(Complex_Inequalities);
        EXPECT_EQ(clicked, 5);
        EXPECT_EQ(gChapterTestItems(1, 3), gChapterTestItems(1, 4)) << "box E was right";
    }
}

// A split on every whole number the split point can be (a closed left end, an even distance
// between the ends): the label under it, cut by the split, leaves nothing behind on the middle
// line, and every other number stands whole on both copies. Likewise the splits at the left edge
// of the labels -2 and -4 (an open left end, an odd distance).
TEST_F(ComplexInequalitiesTest, ASplitThroughALabelLeavesNoPieceOfIt)
{
    for (double mid : {-5.0, -4.0, -3.0, -2.0, -1.0, 0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, -2.4, -4.4}) {
        SCOPED_TRACE("split at " + std::to_string(mid));
        const int seed = seedWhere([mid](const ci::Problem &p) {
            return std::fabs(ci::midPoint(p) - mid) < 1e-4;
        });
        ASSERT_GE(seed, 0);
        startUnitTestExplanation("Complex Inequalities", seed);
        ScreenReader reader = graphReader(5, 19, 15);
        UseRandomSeed(seed);
        const ci::Problem p = ci::generateProblem();
        auto labels = std::make_shared<LabelRows>();
        auto bars = std::make_shared<bool>(false);
        reader.finalShown = [labels, bars, p] {
            labels->read();
            // The rays run on unbroken through the split: the middle one from its arrowhead to
            // the right end's circle, the bottom one from the left end's circle on.
            *bars = barUnbroken(-6, -7.2, p.right() - 0.25) && barUnbroken(-12, p.left() + 0.25, 7.2);
            return rowText(19, 15);
        };
        std::string shown, final;
        explainThrough(reader, 12, [] { return gChapterTestReviewItem == 0; }, &shown, &final,
                       mid == 0 ? "u10_complex_split_0.png" : "");
        playOneCall(Complex_Inequalities);
        dropFinishedContinues();
        expectLabelsWholeOrGone(*labels, ci::midPoint(p));
        EXPECT_TRUE(*bars) << "a ray broken at the split";
    }
}

} // namespace
