/*
 * Runs the "Subtracting Whole Numbers" lesson as a LessonScript. The model functions draw the
 * problem and its choices. ShowProblem and AskProblem present the problem for an answer, while
 * ExampleProblem and then Explain work it on screen one column at a time. Explain lowers a digit
 * of problem.minuend to show a borrow and afterwards restores it from minuendCopy. Because
 * ExampleProblem fills that copy, it must run before Explain.
 */
#include "lessons/wholenumbers/subtracting_whole_numbers.h"

#include "lessons/wholenumbers/column_layout.h"
#include "lessons/wholenumbers/subtracting_whole_numbers_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace subtracting_whole_numbers;

class SubtractingWholeNumbers : public LessonScript {
public:
    SubtractingWholeNumbers() { ListConceptScreens({&SubtractingWholeNumbers::Screen1}); }

protected:
    std::string LessonTitle() const override { return "Subtracting Whole Numbers"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        makeChoices(problem);
        // The choices are built by the model first and then handed to the script with the index of
        // the right one.
        TakeChoices(problem.choice, problem.rightChoice);
    }
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void SideSum(const std::string &first, char second, int result);
    static void Arrow(double column, platform::Color colour);

    Problem problem;
    std::string minuendCopy;
};

// ---- concept screen ------------------------------------------------------------------------

void SubtractingWholeNumbers::Screen1()
{
    Locate(3, 1);
    WordWrap("In this lesson we will practice subtracting whole numbers.");
    Pause();
    Locate(6, 1);
    ovPrint("Let's look at some examples.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------

void SubtractingWholeNumbers::ShowProblem()
{
    Locate(4, 1);
    WordWrap("What is the result when we perform the subtraction below?");
    column_layout::PrintRightAligned(7, 22, problem.minuend, 3);
    Locate(8, 18);
    // A two-digit subtrahend gets one padding space after "- ", so its digits line up under the
    // minuend printed three wide.
    ovPrint("- " + std::string(std::size_t(3 - problem.numDigits), ' ') + problem.subtrahend);
    ovDrawHorizLine(9, 18, 22, 2);
}

void SubtractingWholeNumbers::AskProblem()
{
    answerMode = 3;
    rp = 12;
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    AnswerCheck();
}

// ---- the example and the explanation ------------------------------------------------------

// The working problem: a digit every second column ending in column 22, the minus sign before
// the subtrahend, the rule under both.
void SubtractingWholeNumbers::ExampleProblem()
{
    minuendCopy = problem.minuend;
    Locate(5, 1);
    ovPrint("Subtract:");
    const bool three = problem.numDigits == 3;
    // With three digits the minuend's digits land in columns 18, 20 and 22; with two, in 20 and
    // 22.
    Locate(10, three ? 18 : 20);
    for (char d : problem.minuend)
        ovPrints(std::string(1, d) + " ");
    Locate(11, three ? 17 : 18);
    // The sign lands in column 17 before three digits, or in 18 with a trailing blank before two,
    // so the subtrahend's digits share the minuend's columns.
    ovPrints(three ? "-" : "- ");
    for (char d : problem.subtrahend)
        ovPrints(std::string(1, d) + " ");
    ovDrawHorizLine(12, 17, 22, 2);
}

// The column's subtraction on row 17, piece by piece: the first number ends in column 16.
void SubtractingWholeNumbers::SideSum(const std::string &first, char second, int result)
{
    // Starting at 17 minus the length makes the text end in column 16; "13" occupies columns 15
    // and 16.
    column_layout::PrintPiece(17, 17 - double(first.size()), first, 0.5);
    column_layout::PrintPiece(17, 18, "-", 0.5);
    column_layout::PrintPiece(17, 20, std::string(1, second), 0.5);
    column_layout::PrintPiece(17, 22, "=", 0.5);
    column_layout::PrintPiece(17, 24, NumStr(double(result)), 0.5);
}

// The pointer over a column of the working problem; drawn in the panel's blue it is removed.
void SubtractingWholeNumbers::Arrow(double column, platform::Color colour)
{
    ovDrawArrow1Segment(6.5, column, 8.5, column, colour, "NA", "A");
}

void SubtractingWholeNumbers::Explain()
{
    // Positions in the digit strings: the last digit is the ones column, the one before it the
    // tens. The hundreds digit, when there is one, is at 0.
    const std::size_t ones = problem.minuend.size() - 1;
    const std::size_t tens = ones - 1;
    Pause();
    wbPrepare(19.5, 36, 5, colors::White, colors::Black);
    wbShow();
    wbWordWrap("First, let's make a copy of the problem for reference.");
    Pause();
    // The copy rises out of the problem, slides right and is shown inverted.
    Anim(10, 17, 6, 3, 1, 4, 125, 0);
    Anim(6, 17, 6, 3, 4, 15, 125, 1);
    ovDrawBoxInverse(5.5, 31, 8, 38);
    Pause();
    wbWipe();
    wbWordWrap("Let's begin by subtracting the digits in the ones column.");
    Arrow(22, colors::Yellow);
    Pause();

    const char m = problem.minuend[ones];
    const char s = problem.subtrahend[ones];
    // Compares digit characters, whose order matches the digits' values. The else branch is the
    // ones column that needs a borrow.
    if (m >= s) {
        SideSum(std::string(1, m), s, m - s);
    } else {
        wbWipe();
        wbWordWrap("Since we can't subtract " + std::string(1, s) + " from " + std::string(1, m) +
                   " we will have to borrow from the tens column and carry to the ones column.  We "
                   "cross out as we go.");
        Pause();
        ovDrawSlash(10, 20, colors::Cyan);
        // The tens digit is lowered in place so the tens step below subtracts from the lent value.
        // generateProblem's margin of 2 keeps that digit at least 1 above the subtrahend's.
        problem.minuend[tens] = char(problem.minuend[tens] - 1);
        Locate(9, 20);
        ovPrint(std::string(1, problem.minuend[tens]));
        Delay(1.5);
        ovDrawSlash(10, 22, colors::Cyan);
        Locate(9, 22);
        // Shows ten plus the ones digit; for example, m = '3' prints "13" over the crossed-out
        // digit.
        ovPrint("1" + std::string(1, m));
        Pause();
        wbWipe();
        wbWordWrap("Now we can subtract.");
        Pause();
        // Character subtraction gives the digit difference. With m = '3' and s = '7' it is -4, so
        // the side sum reads 13 - 7 = 6.
        SideSum("1" + std::string(1, m), s, 10 + m - s);
    }
    // The result rises from row 17 to row 13, then slides 2 columns left into column 22, the ones
    // column under the rule.
    Anim(17, 24, 1, 1, 1, 4, 125, 0);
    Anim(13, 24, 1, 1, 3, 2, 125, 1);
    Pause();

    // Clears the side sum before the next column's sum is printed on the same row.
    column_layout::ClearCells(17, 15, 10);
    wbWipe();
    wbWordWrap("Next, let's subtract the digits in the tens column.");
    // Removes the ones pointer before drawing the tens pointer.
    Arrow(22, colors::PanelBlue);
    Arrow(20, colors::Yellow);
    Pause();
    // After a borrow, the minuend's tens digit here is the lowered one.
    SideSum(std::string(1, problem.minuend[tens]), problem.subtrahend[tens],
            problem.minuend[tens] - problem.subtrahend[tens]);
    Anim(17, 24, 1, 1, 1, 3, 125, 0);
    // The tens result goes up to row 14, left 4 columns to column 20, then up one row into row 13
    // beside the ones result.
    Anim(14, 24, 1, 1, 3, 4, 125, 1);
    Anim(14, 20, 1, 1, 1, 1, 125, 1);
    Pause();

    if (problem.numDigits == 3) {
        column_layout::ClearCells(17, 15, 10);
        wbWipe();
        wbWordWrap("Finally, let's subtract the digits in the hundreds column.");
        Arrow(20, colors::PanelBlue);
        Arrow(18, colors::Yellow);
        Pause();
        SideSum(std::string(1, problem.minuend[0]), problem.subtrahend[0],
                problem.minuend[0] - problem.subtrahend[0]);
        Anim(17, 24, 1, 1, 1, 3, 125, 0);
        // The hundreds result follows the same path but slides 6 columns left, ending in column
        // 18.
        Anim(14, 24, 1, 1, 3, 6, 125, 1);
        Anim(14, 18, 1, 1, 1, 1, 125, 1);
        Pause();
    }

    column_layout::ClearCells(17, 15, 10);
    Arrow(20, colors::PanelBlue);
    Arrow(18, colors::PanelBlue);
    // Restores the drawn minuend so that difference() below, which reads the digit strings, is not
    // 10 too small after a borrow.
    problem.minuend = minuendCopy;
    wbWipe();
    wbWordWrap("So the final answer is " + NumStr(double(problem.difference())) + ".");
    Pause();
}

} // namespace

void Subtracting_Whole_Numbers()
{
    RunLessonScript<SubtractingWholeNumbers>();
}
