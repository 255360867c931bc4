/*
 * Runs "Multiplying Decimal Numbers" as a DecimalLessonScript over the model's generateProblem and
 * makeChoices. ShowProblem prints the factors right-aligned with their points. ExampleProblem
 * rewrites them with a blank or point before each digit, in the layout WorkMultiplication expects:
 * first factor on row 10, second on row 11, ones in column 20, rule on row 12. Explain copies the
 * problem into a box at the right and hands the multiplication to WorkMultiplication with the
 * lesson's Pause and say. It then places the point by counting decimal places.
 */
#include "lessons/decimals/multiplying_decimal_numbers.h"

#include "lessons/decimals/decimal_long_multiplication.h"
#include "lessons/decimals/decimal_lesson.h"
#include "lessons/decimals/multiplying_decimal_numbers_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace multiplying_decimal_numbers;

class MultiplyingDecimalNumbers
    : public DecimalLessonScript<Problem, generateProblem, makeChoices> {
public:
    MultiplyingDecimalNumbers() { ListConceptScreens({&MultiplyingDecimalNumbers::Screen1}); }

protected:
    std::string LessonTitle() const override { return "Multiplying Decimal Numbers"; }
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
};

void MultiplyingDecimalNumbers::Screen1()
{
    Locate(3, 1);
    WordWrap("In this lesson we will practice multiplying decimal numbers.");
    Pause();
}

void MultiplyingDecimalNumbers::ShowProblem()
{
    Locate(4, 1);
    WordWrap("What is the result when we perform the multiplication below?");
    const std::string s1 = factor1Text(problem);
    // Starting at 20 minus the length ends each factor at column 19; "3.45" starts at column 16.
    Locate(8, 20 - double(s1.size()));
    ovPrint(s1);
    Locate(9, 14);
    ovPrint(chars::Times + " ");
    const std::string s2 = factor2Text(problem);
    Locate(9, 20 - double(s2.size()));
    ovPrint(s2);
    ovDrawHorizLineWithColor(10, 14, 19, 2, colors::White);
}

void MultiplyingDecimalNumbers::AskProblem()
{
    answerMode = 2;
    rp = 15;
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    AnswerCheck();
}

// ---- the worked example ------------------------------------------------------------------------
// The factors are written with a blank before every digit, so that each digit's column tells its
// place (ones in column 20), and a point takes the blank's column.

void MultiplyingDecimalNumbers::ExampleProblem()
{
    Locate(4, 1);
    WordWrap("What is the result when we perform the multiplication below?");
    // SpaceDigits with gap 1 gives two columns per digit, so starting at 21 - 2n puts the last
    // digit in column 20. Three digits start at 15, two at 17.
    Locate(10, 21 - 2 * double(problem.digits1.size()));
    ovPrint(SpaceDigits(problem.digits1, problem.places1, 1));
    Locate(11, 14);
    ovPrint(chars::Times);
    Locate(11, 21 - 2 * double(problem.digits2.size()));
    ovPrint(SpaceDigits(problem.digits2, problem.places2, 1));
    ovDrawHorizLineWithColor(12, 14, 20, 2, colors::White);
    Pause();
}

void MultiplyingDecimalNumbers::Explain()
{
    wbPrepare(20.5, 38, 4, colors::White, colors::Black);
    wbShow();
    wbWordWrap("First, let's make a copy of the problem.");
    Pause();
    // The first leg passes 0 as the erase argument, leaving the original in place while the
    // three-row block rises four rows. The second leg carries it 17 columns right into the box
    // drawn next.
    Anim(10, 14, 8, 3, 1, 4, 125, 0);
    Anim(6, 14, 8, 3, 4, 17, 125, 1);
    ovDrawBox(5.5, 30.5, 8.5, 38.5, colors::Cyan, 2);

    // This relies on ExampleProblem's layout; the two lambdas send WorkMultiplication's pauses and
    // sentences through this lesson.
    decimal_long_multiplication::WorkMultiplication(problem.digits1, problem.digits2,
                                            {[this] { Pause(); }, [this](const std::string &t) { say(t); }});

    // The decimal point: the decimal places of both factors counted off from the right.
    const int p1 = problem.places1, p2 = problem.places2, t = p1 + p2;
    say("To determine the placement of the decimal point, we add the numbers of decimal places "
        "in the two factors.");
    Pause();
    say(SpaceDigits(problem.digits1, p1, 0) + " has" + platform::Str(p1) + " decimal place" +
        PluralS(p1) + " and " + SpaceDigits(problem.digits2, p2, 0) + " has" + platform::Str(p2) +
        " decimal place" + PluralS(p2) + ".");
    Pause();
    say(NumStr(p1) + " +" + platform::Str(p2) + " =" + platform::Str(t) +
        ", so in our answer we count off" + platform::Str(t) + " decimal place" + PluralS(t) +
        " from the far right, moving left.");
    Pause();
    // The answer stands on row 18 with digits in every second column and the ones in column 20, so
    // 21 - 2t is the free column left of the t-th digit from the right. Example: t = 3 gives
    // column 15, just left of the digit in column 16.
    Locate(18, 21 - 2 * t);
    ovPrint(".");
    Pause();
    say("So our final answer is " + productValueText(problem) + ".");
    Pause();
}

} // namespace

void Multiplying_Decimal_Numbers()
{
    RunLessonScript<MultiplyingDecimalNumbers>();
}
