// "Multiplication" (of signed numbers) played by the scripted student through the dispatcher:
// its two concept screens, an example and an explanation worked as column arithmetic, the
// product's size and sign worked out here from the problem line; practice and a lesson test in
// four boxes and "None of the above"; the worked case 3 x -4 and diagnostic item 17 (seed 32329).

#include "lessons/wholenumbers/multiplication_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/wholenumbers/signed_play.h"

namespace {

using namespace wholenumbersplay;

const std::string kDot = " \xF8 ";

// The problem as "a*b" in plain digits ("3*-4"); "" when none is shown.
std::string shownProduct()
{
    int a = 0, b = 0;
    // The dot is a picture too: the line reads "3   -4" with the sign found by its ink.
    const std::string line = lineWithSigns(5.3);
    const auto number = [](const std::string &s, std::size_t *at) {
        while (*at < s.size() && s[*at] == ' ')
            ++*at;
        const bool negative = *at < s.size() && s[*at] == '\x82';
        if (negative)
            ++*at;
        int v = 0;
        while (*at < s.size() && s[*at] >= '0' && s[*at] <= '9')
            v = v * 10 + (s[(*at)++] - '0');
        return negative ? -v : v;
    };
    std::size_t at = 0;
    a = number(line, &at);
    at += 3; // the blank, the dot and the blank
    b = number(line, &at);
    if (a == 0 || b == 0)
        return {};
    return std::to_string(a) + "*" + std::to_string(b);
}

int productOf(const std::string &p)
{
    const auto star = p.find('*');
    return std::atoi(p.substr(0, star).c_str()) * std::atoi(p.c_str() + star + 1);
}

ScreenReader reader()
{
    ScreenReader r;
    r.problem = shownProduct;
    r.box = signedBox;
    r.rightBox = [] {
        const std::string right = boxValueText(productOf(shownProduct()));
        EXPECT_EQ(boxText(5), "None of the above");
        for (int k = 1; k <= 4; ++k)
            if (signedBox(k) == right)
                return k;
        return 5;
    };
    r.wrongBox = [](int right) { return otherBox(right); };
    r.finalShown = [] { return workedAnswer(7, 11); };
    return r;
}

class MultiplicationTest : public WholeNumbersPlayTest {};

TEST_F(MultiplicationTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    const WholeLessonRun run = playWholeLesson("Multiplication", 2, reader(), "whole_multiplication");
    EXPECT_EQ(run.exampleFinal, boxValueText(productOf(run.example)));
    EXPECT_EQ(run.explainedFinal, boxValueText(productOf(run.p1)));
}

TEST_F(MultiplicationTest, TheWorkedCaseNamesTheSignOfDifferentSigns)
{
    int seed = 0;
    for (;;) {
        UseRandomSeed(++seed);
        const multiplication::Problem p = multiplication::generateProblem();
        if (p.a == 3 && p.b == -4)
            break;
    }
    startUnitTestExplanation("Multiplication", seed);
    std::string explained, final, wiper;
    ScreenReader r = reader();
    r.finalShown = [&wiper] {
        wiper = wiperText();
        return workedAnswer(7, 11);
    };
    explainThrough(r, 12, [] { return gChapterTestReviewItem == 0; }, &explained, &final,
                   "whole_multiplication_3x-4.png");
    playOneCall(FindLessonMain("MULTIPLICATION"));
    dropFinishedContinues();
    EXPECT_EQ(explained, "3*-4");
    EXPECT_EQ(final, "-12");
    // 3 ends in column 8 of row 8, 4 in column 8 of row 9, the times sign before it.
    EXPECT_TRUE(inkAt(8, 8, 8));
    EXPECT_FALSE(inkAt(8, 7, 7));
    EXPECT_TRUE(inkAt(9, 8, 8));
    EXPECT_TRUE(inkAt(9, 5, 5));
    EXPECT_NE(wiper.find("Step 1 - We multiply the absolute values"), std::string::npos) << wiper;
    EXPECT_NE(wiper.find("different signs, our answer has a sign of '"), std::string::npos) << wiper;
}

TEST_F(MultiplicationTest, DiagnosticItem17IsTheSameProductForEveryStudent)
{
    std::string problem;
    expectDiagnosticItem(17, "Multiplication", reader(), &problem);
    EXPECT_EQ(gDiagnosticItems(17, 2), "32329");
    EXPECT_EQ(problem, "7*11");
}

} // namespace
