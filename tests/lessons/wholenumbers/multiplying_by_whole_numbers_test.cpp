// "Multiplying by Whole Numbers" played by the scripted student through the dispatcher: its
// concept screen, an example and an explanation worked as long multiplication, the answer row
// (read from the transcript) and the final sentence giving the product worked out here; practice
// and a lesson test; the worked examples 47 x 86 and 999 x 99 of unit-test explanations whose
// seeds give them; diagnostic item 3.

#include "lessons/wholenumbers/long_multiplication.h"

#include "tests/lessons/wholenumbers/wholenumbers_play.h"

#include <cstdlib>
#include <memory>

namespace {

using namespace wholenumbersplay;

// The factors as the screen shows them, "47x86": the problem on rows 7 and 8, the example's
// factors on rows 10 and 11.
std::string shownFactors()
{
    if (!rowText(10, 18, 20).empty() && panelText().find("multiplication below?") != std::string::npos &&
        !digitsOf(rowText(11, 17, 20)).empty())
        return digitsOf(rowText(10, 18, 20)) + "x" + digitsOf(rowText(11, 17, 20));
    return digitsOf(rowText(7, 20, 22)) + "x" + digitsOf(rowText(8, 18, 22));
}

long productOf(const std::string &problem)
{
    const auto x = problem.find('x');
    if (x == std::string::npos || x == 0)
        return -1;
    return std::atol(problem.substr(0, x).c_str()) * std::atol(problem.c_str() + x + 1);
}

ScreenReader reader()
{
    ScreenReader r;
    r.problem = shownFactors;
    r.box = [](int k) { return boxText(k); };
    r.rightBox = [] {
        // The multiplicand right-aligned in columns 20 to 22, the multiplier in 21 and 22 under
        // it with the times sign in column 18.
        const std::string f = shownFactors();
        const std::size_t x = f.find('x');
        EXPECT_EQ(cellChar(7, 22), f[x - 1]);
        EXPECT_EQ(cellChar(7, 23 - int(x)), f[0]);
        EXPECT_EQ(cellChar(8, 21), f[x + 1]);
        EXPECT_EQ(cellChar(8, 22), f.back());
        EXPECT_TRUE(inkAt(8, 18, 18)) << "the times sign, drawn as a picture";
        EXPECT_FALSE(inkAt(8, 19, 20));
        const int box = boxShowing(std::to_string(productOf(f)));
        EXPECT_EQ(boxText(5), "None of the above");
        return box;
    };
    r.wrongBox = [](int right) { return otherBox(right); };
    // The last pause: the answer row (row 18) and the sentence under it.
    r.finalShown = [] {
        const std::string w = wiperText();
        if (w.rfind("So our final answer is", 0) != 0)
            return std::string();
        return digitsOf(rowText(18, 15, 20)) + "|" + w;
    };
    r.explanationPauses = 40;
    return r;
}

std::string finalOf(long product)
{
    return std::to_string(product) + "|So our final answer is " + std::to_string(product) + ".";
}

class MultiplyingByWholeNumbersTest : public WholeNumbersPlayTest {
protected:
    // The shared working of `a` x `b` on the shown lesson panel, every pause passed at once:
    // the carries written over the multiplicand on the way, and the answer row at the end.
    std::string work(const std::string &a, const std::string &b, std::string *carries,
                     const std::string &png)
    {
        frmPR().show();
        platform::doEvents();
        long_multiplication::ShowFactors("Multiply:", a, b);
        auto last = std::make_shared<std::string>();
        long_multiplication::Work(a, b, [carries, last] {
            // The cyan carries standing over the multiplicand now.
            std::string c;
            for (int col = 18; col <= 19; ++col) {
                platform::Color colour = 0;
                const char ch = cellChar(9, col, &colour);
                if (ch != ' ' && colour == platform::colors::Cyan)
                    c += ch;
            }
            if (c != *last && !c.empty())
                *carries += (carries->empty() ? "" : ",") + c;
            *last = c;
        });
        testsupport::savePng(frmPR(), QString::fromStdString(png));
        return digitsOf(rowText(18, 15, 20));
    }
};

TEST_F(MultiplyingByWholeNumbersTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    const WholeLessonRun run =
        playWholeLesson("Multiplying by Whole Numbers", 1, reader(), "whole_multiplying");
    EXPECT_EQ(run.exampleFinal, finalOf(productOf(run.example)));
    EXPECT_EQ(run.explainedFinal, finalOf(productOf(run.p1)));
}

TEST_F(MultiplyingByWholeNumbersTest, TheLongMultiplicationWorkingComesOutRight)
{
    struct Case {
        const char *a, *b, *carries, *answer;
    };
    // 47 x 86 carries 4 and then 5; 999 x 99 carries 8 at every step; 12 x 89 ends with a
    // leftmost column of 10; 305 x 14 multiplies by 0 with a carry pending; 520 x 70 adds a first
    // partial product of zeros to a five-digit second.
    for (const Case &c : {Case{"47", "86", "4,5", "4042"}, Case{"999", "99", "8,88,8,88", "98901"},
                          Case{"12", "89", "1,1", "1068"}, Case{"305", "14", "2", "4270"},
                          Case{"520", "70", "1", "36400"}}) {
        SCOPED_TRACE(std::string(c.a) + " x " + c.b);
        std::string carries;
        EXPECT_EQ(work(c.a, c.b, &carries, std::string("whole_multiplying_") + c.a + ".png"),
                  c.answer);
        EXPECT_EQ(carries, c.carries);
        EXPECT_EQ(std::atol(c.answer), std::atol(c.a) * std::atol(c.b));
        frmPR().unload();
    }
}

TEST_F(MultiplyingByWholeNumbersTest, DiagnosticItem3IsTheSameProductForEveryStudent)
{
    std::string problem;
    expectDiagnosticItem(3, "Multiplying by Whole Numbers", reader(), &problem);
    EXPECT_EQ(gDiagnosticItems(3, 2), "1");
    EXPECT_EQ(problem, "976x85");
}

} // namespace
