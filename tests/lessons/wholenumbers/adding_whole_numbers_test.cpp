// "Adding Whole Numbers" played by the scripted student through the dispatcher: the four concept
// screens (the 6 and the 3 changing places, the parentheses regrouped), an example and an
// explanation worked column by column, their sums and carries moved into the answer row and the
// final answer the sum worked out here; practice and a lesson test; diagnostic item 1.

#include "tests/lessons/wholenumbers/wholenumbers_play.h"

#include <cmath>
#include <cstdlib>

namespace {

using namespace wholenumbersplay;

// The two addends as the problem shows them, "458+367" (rows 9 and 11).
std::string shownAddends()
{
    return digitsOf(rowText(9, 18, 24)) + "+" + digitsOf(rowText(11, 18, 24));
}

long sumOf(const std::string &problem)
{
    const auto plus = problem.find('+');
    if (plus == std::string::npos || plus == 0)
        return -1;
    return std::atol(problem.substr(0, plus).c_str()) + std::atol(problem.c_str() + plus + 1);
}

ScreenReader reader()
{
    ScreenReader r;
    r.problem = shownAddends;
    r.box = [](int k) { return boxText(k); };
    r.rightBox = [] { return boxShowing(std::to_string(sumOf(shownAddends()))); };
    r.wrongBox = [](int right) { return otherBox(right); };
    r.finalShown = [] {
        const std::string w = wiperText();
        return w.rfind("The final answer is ", 0) == 0 ? w : std::string();
    };
    r.explanationPauses = 40;
    return r;
}

class AddingWholeNumbersTest : public WholeNumbersPlayTest {};

TEST_F(AddingWholeNumbersTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    ScreenReader r = reader();
    // At the last pause of an example: the answer row holds a digit under every column (and the
    // final carry in column 17), nothing between them.
    std::string answerRow;
    r.finalShown = [&answerRow] {
        const std::string w = wiperText();
        if (w.rfind("The final answer is ", 0) != 0)
            return std::string();
        const std::string p = shownAddends();
        const int n = int(p.find('+'));
        const long sum = sumOf(p);
        std::string cells;
        for (int c = 17; c <= 17 + 2 * n; ++c)
            cells += inkAt(13, c, c) ? 'x' : '.';
        answerRow = cells;
        std::string expected;
        for (int c = 17; c <= 17 + 2 * n; ++c)
            expected += (c % 2 == 1 && (c > 17 || sum >= std::pow(10, n))) ? 'x' : '.';
        EXPECT_EQ(cells, expected) << p;
        // A carried 1 stands in row 8 over each column that received one, and nowhere else.
        std::string marks, carried;
        int carry = 0;
        for (int i = n - 1; i >= 0; --i) {
            const int s = (p[std::size_t(i)] - '0') + (p[std::size_t(n + 1 + i)] - '0') + carry;
            carry = s > 9 ? 1 : 0;
            if (i > 0)
                carried.insert(0, carry ? "x." : "..");
        }
        for (int c = 17; c <= 16 + 2 * n; ++c)
            marks += inkAt(8, c, c) ? 'x' : '.';
        EXPECT_EQ(marks, ".." + carried) << p;
        return w;
    };
    bool swapped = false, regrouped = false;
    WholeLessonRun run;
    {
        auto steps = wholeLessonSteps("whole_adding", r);
        steps.lookAtConcept = [&] {
            // After the moves the rows read 3 + 6 = 9 and 6 + (3 + 7) = 16: ink where the
            // digits and parentheses now stand, none in the cells they left.
            if (gScreenNum == 1 && panelText().find("important fact") != std::string::npos)
                swapped = inkAt(5, 16, 16) && inkAt(5, 20, 20) && !inkAt(4, 1, 40) && !inkAt(6, 1, 40);
            if (gScreenNum == 2 && panelText().find("another fact") != std::string::npos)
                regrouped = inkAt(5, 15, 15) && !inkAt(5, 16, 16) && !inkAt(5, 18, 18) &&
                    inkAt(5, 19, 19) && !inkAt(5, 21, 21) && !inkAt(5, 23, 23) &&
                    inkAt(5, 25, 25) && !inkAt(4, 1, 40);
        };
        scriptWholeLesson(steps, &run);
    }
    playRun(kUnit, kLesson, FindLessonMain("ADDING WHOLE NUMBERS"));
    expectWholeLesson(run, "Adding Whole Numbers", 4, kLesson);
    EXPECT_TRUE(swapped);
    EXPECT_TRUE(regrouped);
    EXPECT_EQ(run.exampleFinal, "The final answer is " + std::to_string(sumOf(run.example)) + ".");
    EXPECT_EQ(run.explainedFinal, "The final answer is " + std::to_string(sumOf(run.p1)) + ".");
    EXPECT_FALSE(answerRow.empty());
}

TEST_F(AddingWholeNumbersTest, DiagnosticItem1IsTheSameColumnSumForEveryStudent)
{
    std::string problem;
    expectDiagnosticItem(1, "Adding Whole Numbers", reader(), &problem);
    EXPECT_EQ(gDiagnosticItems(1, 2), "1");
    EXPECT_EQ(problem, "976+855");
}

} // namespace
