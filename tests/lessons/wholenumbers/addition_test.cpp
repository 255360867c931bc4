// "Addition" (of signed numbers) played by the scripted student through the dispatcher: its two
// concept screens, an example and an explanation worked as column arithmetic, the answer's size
// and sign worked out here from the problem line; practice and a lesson test; the two worked
// cases of the lesson (-7 + 12 and -20 + -19) and diagnostic item 16.

#include "lessons/wholenumbers/addition_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/wholenumbers/signed_play.h"

namespace {

using namespace wholenumbersplay;

// The problem as "a+b" in plain digits ("-7+12"); "" when none is shown.
std::string shownSum()
{
    int a = 0, b = 0;
    if (!readSignedPair(6, " + ", &a, &b))
        return {};
    return std::to_string(a) + "+" + std::to_string(b);
}

int sumOf(const std::string &p)
{
    const auto plus = p.find('+', 1);
    return std::atoi(p.substr(0, plus).c_str()) + std::atoi(p.c_str() + plus + 1);
}

ScreenReader reader()
{
    ScreenReader r;
    r.problem = shownSum;
    r.box = signedBox;
    r.rightBox = [] {
        const std::string right = boxValueText(sumOf(shownSum()));
        for (int k = 1; k <= 4; ++k)
            if (signedBox(k) == right)
                return k;
        return 0;
    };
    r.wrongBox = [](int right) { return otherBox(right); };
    r.finalShown = [] { return workedAnswer(8, 12); };
    return r;
}

class AdditionTest : public WholeNumbersPlayTest {
protected:
    // The unit-test explanation of the first seed whose problem is a + b: what the wiper box
    // says at the end and the worked answer.
    std::string explainSeedOf(int a, int b, std::string *wiper, const std::string &png)
    {
        int seed = 0;
        for (;;) {
            UseRandomSeed(++seed);
            const addition::Problem p = addition::generateProblem();
            if (p.a == a && p.b == b)
                break;
        }
        startUnitTestExplanation("Addition", seed);
        std::string explained, final;
        ScreenReader r = reader();
        r.finalShown = [wiper] {
            *wiper = wiperText();
            return workedAnswer(8, 12);
        };
        explainThrough(r, 12, [] { return gChapterTestReviewItem == 0; }, &explained, &final, png);
        playOneCall(FindLessonMain("ADDITION"));
        dropFinishedContinues();
        EXPECT_EQ(explained, std::to_string(a) + "+" + std::to_string(b));
        return final;
    }
};

TEST_F(AdditionTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    const WholeLessonRun run = playWholeLesson("Addition", 2, reader(), "whole_addition");
    EXPECT_EQ(run.exampleFinal, boxValueText(sumOf(run.example)));
    EXPECT_EQ(run.explainedFinal, boxValueText(sumOf(run.p1)));
}

TEST_F(AdditionTest, TheWorkedCasesNameTheRuleAndTheSign)
{
    std::string wiper;
    EXPECT_EQ(explainSeedOf(-7, 12, &wiper, "whole_addition_-7+12.png"), "+5");
    EXPECT_NE(wiper.find("Since the signs are different, we must"), std::string::npos) << wiper;
    EXPECT_NE(wiper.find("the same sign as the number with the greater"), std::string::npos) << wiper;
    EXPECT_NE(wiper.find("in this case a \"+\"."), std::string::npos) << wiper;
    // 12 went to row 9 and 7 to row 10, both ending in column 8; "-" before them.
    EXPECT_EQ(cellChar(10, 5), '-');
    EXPECT_TRUE(inkAt(9, 7, 8));
    EXPECT_TRUE(inkAt(10, 8, 8));
    EXPECT_FALSE(inkAt(10, 7, 7));

    EXPECT_EQ(explainSeedOf(-20, -19, &wiper, "whole_addition_-20-19.png"), "-39");
    EXPECT_NE(wiper.find("Since the signs are the same, we must"), std::string::npos) << wiper;
    EXPECT_NE(wiper.find("in this case a \"-\"."), std::string::npos) << wiper;
    EXPECT_EQ(cellChar(10, 5), '+');
}

TEST_F(AdditionTest, DiagnosticItem16IsTheSameSumForEveryStudent)
{
    std::string problem;
    expectDiagnosticItem(16, "Addition", reader(), &problem);
    EXPECT_EQ(gDiagnosticItems(16, 2), "1");
    EXPECT_EQ(problem, "11+-10");
}

} // namespace
