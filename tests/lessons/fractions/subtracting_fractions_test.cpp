// "Subtracting Fractions" played by the scripted student through the real lesson window in
// sections 1 to 4: the concept screen, an example worked through the LCD to its difference,
// practice answered wrong, tried again right and explained (the same fractions, although the
// choices may have drawn new ones), a lesson test with a problem reviewed and explained, the
// records; and diagnostic item 8 twice with the same problem.

#include "lessons/fractions/subtracting_fractions.h"
#include "lessons/fractions/fraction_sums_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/fractions/fraction_sums_play.h"

#include <string>

namespace {

using namespace fractionsplay;

class SubtractingFractionsTest : public LessonPlayTest {
protected:
    ScreenReader reader()
    {
        ScreenReader r;
        r.problem = sumProblem;
        r.box = boxReading;
        r.rightBox = [] { return boxOfValue(sumValue(sumProblem())); };
        r.wrongBox = [](int box) { return box % 5 + 1; };
        r.finalShown = workedResult;
        r.explanationPauses = 40;
        return r;
    }
};

TEST_F(SubtractingFractionsTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    WholeLessonSteps steps = wholeLessonSteps("/tmp/subtracting_fractions", reader());
    WholeLessonRun run;
    scriptWholeLesson(steps, &run);
    playRun(1, 4, Subtracting_Fractions);
    expectWholeLesson(run, "Subtracting Fractions", 1, 4);
    EXPECT_EQ(run.exampleFinal, lowest(sumValue(run.example)));
    EXPECT_EQ(run.explainedFinal, lowest(sumValue(run.p1)));
}

// Explanations of unit-test items from many seeds end in the difference of the addends the problem part
// showed for the same seed.
TEST_F(SubtractingFractionsTest, ExplanationsWorkTheProblemAskedToItsDifference)
{
    for (int seed : {1, 31000}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const fraction_sums::Problem p = fraction_sums::drawProblem(-1);
        const std::string asked = std::to_string(p.num1) + "/" + std::to_string(p.den1) + "-" +
            std::to_string(p.num2) + "/" + std::to_string(p.den2);
        startUnitTestExplanation("Subtracting Fractions", seed);
        std::string explained, final;
        explainThrough(reader(), 12, [] { return gChapterTestReviewItem == 0; }, &explained, &final,
                       seed == 1 ? "/tmp/subtracting_fractions_seed1.png" : "");
        playOneCall(Subtracting_Fractions);
        dropFinishedContinues();
        EXPECT_EQ(explained, asked);
        EXPECT_EQ(final, lowest(sumValue(asked)));
    }
}

TEST_F(SubtractingFractionsTest, DiagnosticItemEightShowsTheSameProblemEveryTime)
{
    std::string first, again, firstBoxes, againBoxes;
    for (int run = 0; run < 2; ++run) {
        std::string *seen = run == 0 ? &first : &again;
        std::string *boxes = run == 0 ? &firstBoxes : &againBoxes;
        startDiagnosticItem(8);
        student.when(atAnswerWait, [seen, boxes] {
            *seen = sumProblem();
            for (int k = 1; k <= 5; ++k)
                *boxes += boxReading(k) + "|";
            testsupport::click(frmPR().picAnswer(boxOfValue(sumValue(*seen))));
        }, "answer diagnostic item 8");
        playOneCall(Subtracting_Fractions);
        ASSERT_TRUE(student.finished());
    }
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(again, first);
    EXPECT_EQ(againBoxes, firstBoxes);
}

} // namespace
