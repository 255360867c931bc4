/*
 * Plays the "Multiplication" lesson for signed numbers on top of SignedNumberLesson, which
 * supplies the problem line, the answer boxes, the examples screen and the end of the working.
 * This lesson adds a concept screen on the rule of signs. It also adds an explanation that moves
 * the two sizes into a column, multiplies them, carries the product's size up under the problem
 * and gives it its sign. Multiplication runs the whole script through RunLessonScript.
 */
#include "lessons/wholenumbers/multiplication.h"

#include "lessons/wholenumbers/multiplication_model.h"
#include "lessons/wholenumbers/signed_numbers_model.h"
#include "lessons/wholenumbers/signed_lesson.h"

#include "engine/flow/lesson_kit.h"

#include <cstdlib>

namespace {

using namespace multiplication;

class MultiplicationLesson : public SignedNumberLesson<Problem> {
public:
    // The problem line stands between grid rows, so the numbers' first moves are fractional.
    MultiplicationLesson() : SignedNumberLesson("Find the product:", 3.8, {5.3, 11, true}, 2)
    {
        // The concept screens play in this order: the rule of signs, then the shared examples
        // screen.
        ListConceptScreens<MultiplicationLesson>(
            {&MultiplicationLesson::Screen1, &MultiplicationLesson::ExamplesScreen});
    }

protected:
    std::string LessonTitle() const override { return "Multiplication"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void Explain() override;

private:
    void Screen1();
};

void MultiplicationLesson::Screen1()
{
    rp = 3;
    cp = 1;
    LocateAt();
    WordWrap("When multiplying positive and negative numbers, we do so in two steps.");
    Pause();
    ovDrawBullet(6, 1, colors::Cyan);
    Locate(6, 3);
    // The indent of 3 keeps wrapped lines under the text beside the bullet, not under the bullet.
    WordWrapIndent("We multiply the absolute values of the two numbers.", 3);
    Pause();
    ovDrawBullet(9, 1, colors::Cyan);
    Locate(9, 3);
    WordWrapIndent("We choose a sign to give this value.", 3);
    Pause();
    SkipLines();
    WordWrap("Here's how we decide on the sign to give to the product:");
    Pause();
    SkipLines();
    WordWrap("If the two numbers have the same sign, then the product is positive.");
    Pause();
    SkipLines();
    WordWrap("If the two numbers have different signs, then the product is negative.");
    Pause();
}

void MultiplicationLesson::Explain()
{
    // generateProblem keeps both sizes at least 2, so the product is never 0, and its sign alone
    // tells whether the two signs differ.
    const int a = problem.a, b = problem.b, product = a * b;
    const std::string op = " " + chars::Dot + " ";
    Pause();
    wbPrepare(14.5, 38, 10, colors::White, colors::Black);
    wbShow();
    wbWordWrap("Let's recall how we multiply positive and negative numbers.");
    Pause();
    wbLocate(3.5, 1);
    wbWordWrapIndent("Step 1 - We multiply the absolute values of the two numbers.", 10);
    Pause();
    // The first number always goes to row 8 and the second to row 9.
    const std::string da = NumStr(double(std::abs(a))), db = NumStr(double(std::abs(b)));
    signed_working::MoveNumbersDown(layout(), signed_numbers::digitsColumnA(a, b, op), int(da.size()),
                                    8, signed_numbers::digitsColumnB(a, b, op), int(db.size()), 9,
                                    chars::Times);
    Pause();
    // n, the digit count of the product's size, tells GiveSign where the carried-up copy begins;
    // for 3 · -7 it is 2.
    const int n = CarryAnswerUp(product);
    Pause();
    wbLocate(6, 1);
    wbWordWrapIndent("Step 2 - We give our answer its sign.  Since our numbers have " +
                         (product < 0 ? "different signs, our answer has a sign of '" + chars::RaisedMinus
                                      : "the same signs, our answer has a sign of '" + chars::RaisedPlus) +
                         "'.",
                     10);
    GiveSign(product, n);
}

} // namespace

void Multiplication()
{
    RunLessonScript<MultiplicationLesson>();
}
