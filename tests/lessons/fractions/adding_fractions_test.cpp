// "Adding Fractions" played by the scripted student through the real lesson window in sections 1
// to 4: the three concept screens, an example worked through the LCD to its sum, practice
// answered wrong, tried again right and explained (the same addends, although the choices may have
// drawn new ones), a lesson test with a problem reviewed and explained, the records; and
// diagnostic item 7 twice with the same problem.

#include "lessons/fractions/adding_fractions.h"
#include "lessons/fractions/fraction_sums_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/fractions/fraction_sums_play.h"

#include <string>

namespace {

using namespace fractionsplay;

class AddingFractionsTest : public LessonPlayTest {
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

TEST_F(AddingFractionsTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    WholeLessonSteps steps = wholeLessonSteps("/tmp/adding_fractions", reader());
    WholeLessonRun run;
    scriptWholeLesson(steps, &run);
    playRun(1, 3, Adding_Fractions);
    expectWholeLesson(run, "Adding Fractions", 3, 3);
    EXPECT_EQ(run.exampleFinal, lowest(sumValue(run.example)));
    EXPECT_EQ(run.explainedFinal, lowest(sumValue(run.p1)));
}

// Explanations of unit-test items from many seeds end in the sum of the addends the problem part
// showed for the same seed.
TEST_F(AddingFractionsTest, ExplanationsWorkTheProblemAskedToItsSum)
{
    for (int seed : {1, 31000}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const fraction_sums::Problem p = fraction_sums::drawProblem(1);
        const std::string asked = std::to_string(p.num1) + "/" + std::to_string(p.den1) + "+" +
            std::to_string(p.num2) + "/" + std::to_string(p.den2);
        startUnitTestExplanation("Adding Fractions", seed);
        std::string explained, final;
        explainThrough(reader(), 12, [] { return gChapterTestReviewItem == 0; }, &explained, &final,
                       seed == 1 ? "/tmp/adding_fractions_seed1.png" : "");
        playOneCall(Adding_Fractions);
        dropFinishedContinues();
        EXPECT_EQ(explained, asked);
        EXPECT_EQ(final, lowest(sumValue(asked)));
    }
}

TEST_F(AddingFractionsTest, DiagnosticItemSevenShowsTheSameProblemEveryTime)
{
    std::string first, again, firstBoxes, againBoxes;
    for (int run = 0; run < 2; ++run) {
        std::string *seen = run == 0 ? &first : &again;
        std::string *boxes = run == 0 ? &firstBoxes : &againBoxes;
        startDiagnosticItem(7);
        student.when(atAnswerWait, [seen, boxes] {
            *seen = sumProblem();
            for (int k = 1; k <= 5; ++k)
                *boxes += boxReading(k) + "|";
            testsupport::click(frmPR().picAnswer(boxOfValue(sumValue(*seen))));
        }, "answer diagnostic item 7");
        playOneCall(Adding_Fractions);
        ASSERT_TRUE(student.finished());
    }
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(again, first);
    EXPECT_EQ(againBoxes, firstBoxes);
}

} // namespace
