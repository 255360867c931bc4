// "Simplifying Radicals" played by the scripted student through the real lesson window: the six
// concept screens (the radical sign drawn alone, the two rules), an example simplified step by
// step, practice answered wrong, tried again right and explained (the same radical), a lesson
// test with a reviewed and explained problem and the records; a unit-test item explained from its
// seed; the radical and its working line drawn as they should be.

#include "lessons/unit11/simplifying_radicals.h"
#include "lessons/unit11/simplifying_radicals_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/unit11/radical_reading.h"
#include "tests/support/lesson_play.h"

#include <cmath>
#include <string>

namespace {

using namespace lessonplay;
using namespace unit11play;

constexpr int kUnit = 11;
constexpr int kLesson = 1;

// Negative and positive values: the square root of a^2 is |a|.
constexpr double kPoints[3][2] = {{-2, 3}, {3, -5}, {-7, -2}};

// The end of the result sentence, "6.|a|" from "Simplification gives 6.|a|."; "" before it is
// written.
std::string resultShown()
{
    return textAfter(" Simplification gives ", ".");
}

// The square root of the problem's radicand and `answer` agree at every point.
bool simplifies(const std::string &problem, const std::string &answer)
{
    if (problem.empty() || problem[0] != kRoot)
        return false;
    return sameValue(problem, answer, kPoints);
}

class SimplifyingRadicalsLessonTest : public LessonPlayTest {
protected:
    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(kUnit, 2);
    }

    // The box with the right value, checked on the way: in at most one of A to D, no two boxes
    // equal as text or value, box E "None of the above".
    static int rightBox()
    {
        const std::string problem = radicalProblemShown();
        EXPECT_EQ(problem[0], kRoot) << problem;
        int box = 5, holding = 0;
        for (int k = 1; k <= 4; ++k) {
            const std::string t = boxMarkup(k);
            EXPECT_FALSE(std::isnan(markupValue(t, 2, 3))) << t;
            if (simplifies(problem, t)) {
                box = k;
                ++holding;
            }
            for (int j = k + 1; j <= 4; ++j)
                EXPECT_FALSE(sameValue(t, boxMarkup(j), kPoints)) << t << " and " << boxMarkup(j);
        }
        EXPECT_LE(holding, 1) << problem;
        EXPECT_EQ(boxText(5), "None of the above");
        return box;
    }

    ScreenReader reader() const
    {
        ScreenReader r;
        r.problem = radicalProblemShown;
        r.box = boxMarkup;
        r.rightBox = rightBox;
        r.wrongBox = [](int box) { return box % 5 + 1; };
        r.finalShown = resultShown;
        r.explanationPauses = 40;
        return r;
    }
};

TEST_F(SimplifyingRadicalsLessonTest, PlaysWholeFromItsFirstScreenThroughItsLessonTest)
{
    WholeLessonSteps steps = wholeLessonSteps("u11_radicals", reader());
    bool signAlone = false, rules = false;
    steps.lookAtConcept = [&] {
        if (gScreenNum == 3 && panelText().find("RADICAL SIGN") == std::string::npos) {
            // The sign in cell (6, 18) and its bar over columns 19 to 21, nothing under it.
            signAlone = countPanelInk(cellsOfRow(6, 18, 18)) > 0 &&
                countPanelInk(cellsOfRow(5.4, 19, 21, 10, 6)) > 30 &&
                countPanelInk(cellsOfRow(6, 19, 21, 6, 19)) == 0;
            testsupport::savePng(frmPR(), "u11_radicals_concept3.png");
        }
        if (gScreenNum == 6) {
            rules = panelMarkup(8, 8, 6, 40).find("(2)") != std::string::npos &&
                panelMarkup(6, 6, 6, 40).find("(1)") != std::string::npos;
            testsupport::savePng(frmPR(), "u11_radicals_concept6.png");
        }
    };
    WholeLessonRun run;
    scriptWholeLesson(steps, &run);
    playRun(kUnit, kLesson, Simplifying_Radicals);

    expectWholeLesson(run, "Simplifying Radicals", 6, kLesson);
    EXPECT_TRUE(signAlone);
    EXPECT_TRUE(rules);
    EXPECT_TRUE(simplifies(run.example, run.exampleFinal)) << run.exampleFinal << " for " << run.example;
    EXPECT_TRUE(simplifies(run.p1, run.explainedFinal)) << run.explainedFinal << " for " << run.p1;
}

TEST_F(SimplifyingRadicalsLessonTest, UnitTestItemsAreExplainedToTheirSimplifiedForm)
{
    for (int seed : {4321, 77, 19}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The radical the seed gives, worked out apart from the screen.
        UseRandomSeed(seed);
        const simplifying_radicals::Problem p = simplifying_radicals::generateProblem();
        startUnitTestExplanation("Simplifying Radicals", seed);
        std::string problem, final;
        explainThrough(reader(), 12, [] { return gChapterTestReviewItem == 0; }, &problem, &final,
                       "u11_radicals_unit_item_" + std::to_string(seed) + ".png");
        playOneCall(Simplifying_Radicals);
        dropFinishedContinues();
        EXPECT_TRUE(simplifies(problem, final)) << final << " for " << problem;
        const double v = markupValue(problem, -2, 3);
        EXPECT_NEAR(v * v, double(p.asked().radicand) * std::pow(2.0, p.asked().expA) *
                                std::pow(3.0, p.asked().expB),
                    1e-6 * v * v);
    }
}

} // namespace
