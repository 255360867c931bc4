// "Dividing by Whole Numbers" played by the scripted student through the dispatcher: its
// concept screen, an example and an explanation worked as long division, the quotient written
// over the dividend and the final sentence giving the quotient worked out here, the yellow
// "Final Answer" label; practice and a lesson test; the worked example 12328 / 23 by the shared
// working; diagnostic item 4.

#include "lessons/wholenumbers/long_division.h"

#include "tests/lessons/wholenumbers/wholenumbers_play.h"

#include <cstdlib>

namespace {

using namespace wholenumbersplay;

// The division as the screen shows it, "12328/23": on row 9 in a problem, row 8 in an example.
std::string shownDivision()
{
    const double row = digitsOf(rowText(8, 20, 26)).empty() ? 9 : 8;
    return digitsOf(rowText(row, 20, 26)) + "/" + digitsOf(rowText(row, 13, 18));
}

long quotientOf(const std::string &problem)
{
    const auto slash = problem.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == problem.size())
        return -1;
    return std::atol(problem.substr(0, slash).c_str()) / std::atol(problem.c_str() + slash + 1);
}

ScreenReader reader()
{
    ScreenReader r;
    r.problem = shownDivision;
    r.box = [](int k) { return boxText(k); };
    r.rightBox = [] {
        EXPECT_EQ(boxText(5), "None of the above");
        return boxShowing(std::to_string(quotientOf(shownDivision())));
    };
    r.wrongBox = [](int right) { return otherBox(right); };
    // The last pause: the quotient over the dividend, the label and the sentence.
    r.finalShown = [] {
        const std::string w = wiperText();
        if (w.rfind("The final answer is ", 0) != 0)
            return std::string();
        EXPECT_TRUE(frmPR().picNotes(1).visible());
        return digitsOf(rowText(6.5, 20, 26)) + "|" + w;
    };
    r.explanationPauses = 30;
    return r;
}

std::string finalOf(long quotient)
{
    return std::to_string(quotient) + "|The final answer is " + std::to_string(quotient) + ".";
}

class DividingByWholeNumbersTest : public WholeNumbersPlayTest {};

TEST_F(DividingByWholeNumbersTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    const WholeLessonRun run =
        playWholeLesson("Dividing by Whole Numbers", 1, reader(), "whole_dividing");
    EXPECT_EQ(run.exampleFinal, finalOf(quotientOf(run.example)));
    EXPECT_EQ(run.explainedFinal, finalOf(quotientOf(run.p1)));
}

// 12328 / 23, the lesson's own example: 123 divided first, 5 over its 3;
// 115 at row 9 from column 20, 8 at row 11 column 22, 69 at row 12 from column 22, 13 at row 14 from column 22,
// 138 at row 15, 0 at row 17 column 24; the quotient 536 over columns 22 to 24.
TEST_F(DividingByWholeNumbersTest, TheLongDivisionWorkingPutsEachRowInItsPlace)
{
    frmPR().show();
    platform::doEvents();
    long_division::ShowDivision(8, "Divide:", "23", "12328");
    std::vector<std::string> messages;
    long_division::Work("23", "12328", [&messages] { messages.push_back(wiperText()); });
    testsupport::savePng(frmPR(), "whole_dividing_12328.png");
    EXPECT_EQ(rowText(6.5, 20, 26), "536");
    for (int c = 22; c <= 24; ++c)
        EXPECT_EQ(cellChar(6.5, c), "536"[c - 22]);
    EXPECT_EQ(rowText(9, 20, 26), "115");
    EXPECT_EQ(cellChar(11, 22), '8');
    EXPECT_EQ(cellChar(12, 22), '6');
    EXPECT_EQ(cellChar(12, 23), '9');
    EXPECT_EQ(cellChar(14, 22), '1');
    EXPECT_EQ(cellChar(14, 23), '3');
    EXPECT_EQ(rowText(15, 20, 26), "138");
    EXPECT_EQ(cellChar(17, 24), '0');
    // The brought-down digits slid into rows 11 and 14.
    EXPECT_TRUE(inkAt(11, 23, 23));
    EXPECT_TRUE(inkAt(14, 24, 24));
    ASSERT_GE(messages.size(), 4u);
    EXPECT_EQ(messages[0], "23 cannot divide into 12.  So let's divide 23 into 123.");
    EXPECT_EQ(messages[1], "23 divides into 123 5 times.");
    EXPECT_EQ(messages.back(), "Since the remainder is zero, we are done.");
    EXPECT_EQ(wiperText(), "The final answer is 536.");
    EXPECT_TRUE(frmPR().picNotes(1).visible());
}

TEST_F(DividingByWholeNumbersTest, DiagnosticItem4IsTheSameDivisionForEveryStudent)
{
    std::string problem;
    expectDiagnosticItem(4, "Dividing by Whole Numbers", reader(), &problem);
    EXPECT_EQ(gDiagnosticItems(4, 2), "1");
    EXPECT_EQ(problem, "24969/87");
}

} // namespace
