// "Subtracting Whole Numbers" played by the scripted student through the dispatcher: its concept
// screen, an example and an explanation worked column by column beside the inverted reference
// copy (with the borrow's crossed-out digits where the ones column needs one), the answer row
// filled and the final answer the difference worked out here; practice and a lesson test in
// five boxes; diagnostic item 2.

#include "lessons/wholenumbers/subtracting_whole_numbers_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/wholenumbers/wholenumbers_play.h"

#include <cstdlib>

namespace {

using namespace wholenumbersplay;

// The two numbers as the screen shows them, "52-37": the problem on rows 7 and 8, the working
// problem of an example on rows 10 and 11.
std::string shownNumbers()
{
    if (panelText().find("Subtract:") != std::string::npos)
        return digitsOf(rowText(10, 18, 23)) + "-" + digitsOf(rowText(11, 18, 23));
    return digitsOf(rowText(7, 20, 22)) + "-" + digitsOf(rowText(8, 18, 22));
}

long differenceOf(const std::string &problem)
{
    const auto minus = problem.find('-');
    if (minus == std::string::npos || minus == 0)
        return -1;
    return std::atol(problem.substr(0, minus).c_str()) - std::atol(problem.c_str() + minus + 1);
}

class SubtractingWholeNumbersTest : public WholeNumbersPlayTest {
protected:
    static ScreenReader reader()
    {
        ScreenReader r;
        r.problem = shownNumbers;
        r.box = [](int k) { return boxText(k); };
        r.rightBox = [] {
            // The minus sign in column 18, both numbers' ones digits in column 22, the rule
            // under them.
            const std::string p = shownNumbers();
            const std::size_t minus = p.find('-');
            EXPECT_EQ(cellChar(8, 18), '-');
            EXPECT_EQ(cellChar(7, 22), p[minus - 1]);
            EXPECT_EQ(cellChar(8, 22), p.back());
            EXPECT_EQ(cellChar(7, 23 - int(minus)), p[0]);
            EXPECT_TRUE(inkAt(9, 18, 22));
            return boxShowing(std::to_string(differenceOf(p)));
        };
        r.wrongBox = [](int right) { return otherBox(right); };
        r.finalShown = [] {
            const std::string w = wiperText();
            if (w.rfind("So the final answer is ", 0) != 0)
                return std::string();
            // The answer row holds a digit under every column of the working problem, the
            // reference copy stands inverted at the right, the side sum is cleared.
            const std::string p = shownNumbers();
            const int n = int(p.find('-'));
            for (int c = 24 - 2 * n; c <= 22; c += 2)
                EXPECT_TRUE(inkAt(13, c, c)) << p << " column " << c;
            EXPECT_GT(countPanelPixels(cellsOfRow(7, 32, 37), platform::colors::White), 800);
            EXPECT_FALSE(inkAt(17, 14, 26));
            // A borrow leaves its marks over the tens and ones columns.
            const std::size_t sub = std::size_t(n) + 1;
            EXPECT_EQ(inkAt(9, 20, 23), p[std::size_t(n - 1)] < p[sub + std::size_t(n) - 1]) << p;
            return w;
        };
        return r;
    }
};

TEST_F(SubtractingWholeNumbersTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    const WholeLessonRun run =
        playWholeLesson("Subtracting Whole Numbers", 1, reader(), "whole_subtracting");
    EXPECT_EQ(run.exampleFinal,
              "So the final answer is " + std::to_string(differenceOf(run.example)) + ".");
    EXPECT_EQ(run.explainedFinal,
              "So the final answer is " + std::to_string(differenceOf(run.p1)) + ".");
}

TEST_F(SubtractingWholeNumbersTest, AnExplanationWithABorrowCrossesOutAndMarksTheMinuend)
{
    int seed = 0;
    do {
        UseRandomSeed(++seed);
    } while (!subtracting_whole_numbers::generateProblem().borrows());
    startUnitTestExplanation("Subtracting Whole Numbers", seed);
    std::string explained, final, marks;
    ScreenReader r = reader();
    const auto finalShown = r.finalShown;
    r.finalShown = [&marks, finalShown] {
        marks = rowText(9, 20, 23);
        return finalShown();
    };
    explainThrough(r, 12, [] { return gChapterTestReviewItem == 0; }, &explained, &final,
                   "whole_subtracting_borrow.png");
    playOneCall(FindLessonMain("SUBTRACTING WHOLE NUMBERS"));
    dropFinishedContinues();
    // Over the tens digit the lowered digit, over the ones digit a 1 and the ones digit.
    const std::string m = explained.substr(0, explained.find('-'));
    const std::size_t ones = m.size() - 1;
    EXPECT_EQ(marks, std::string(1, char(m[ones - 1] - 1)) + "1" + m[ones]) << explained;
    EXPECT_EQ(final, "So the final answer is " + std::to_string(differenceOf(explained)) + ".");
}

TEST_F(SubtractingWholeNumbersTest, DiagnosticItem2IsTheSameSubtractionForEveryStudent)
{
    std::string problem;
    expectDiagnosticItem(2, "Subtracting Whole Numbers", reader(), &problem);
    EXPECT_EQ(gDiagnosticItems(2, 2), "1");
    EXPECT_EQ(problem, "999-676");
}

} // namespace
