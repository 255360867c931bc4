/*
 * Plays the signed-number "Addition" lesson on SignedNumberLesson, whose constructor receives the
 * prompt and further settings. This class adds the title, the draw, one rule screen and the worked
 * explanation. Explain follows Screen1's two rules. It chooses to add or subtract from the signs,
 * then moves the two sizes into a column with the larger one on row 9. It ends with CarryAnswerUp
 * and GiveSign for the result and its sign.
 */
#include "lessons/wholenumbers/addition.h"

#include "lessons/wholenumbers/addition_model.h"
#include "lessons/wholenumbers/signed_numbers_model.h"
#include "lessons/wholenumbers/signed_lesson.h"

#include "engine/flow/lesson_kit.h"

#include <cstdlib>

namespace {

using namespace addition;

class AdditionLesson : public SignedNumberLesson<Problem> {
public:
    AdditionLesson() : SignedNumberLesson("Add the following:", 4, {6, 12, false}, 1)
    {
        ListConceptScreens<AdditionLesson>({&AdditionLesson::Screen1, &AdditionLesson::ExamplesScreen});
    }

protected:
    std::string LessonTitle() const override { return "Addition"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void Explain() override;

private:
    void Screen1();
};

void AdditionLesson::Screen1()
{
    rp = 3;
    cp = 1;
    LocateAt();
    WordWrap("In this lesson we will learn how to add positive and negative numbers.");
    Pause();
    SkipLines();
    WordWrap("Here are the rules we will follow:");
    Pause();
    ovDrawBullet(8, 1, colors::Cyan);
    Locate(8, 4);
    WordWrapIndent("To add two numbers with the same sign, we add the absolute values of the two "
                   "numbers and give the result the same sign as the numbers.",
                   4);
    Pause();
    ovDrawBullet(13, 1, colors::Cyan);
    Locate(13, 4);
    WordWrapIndent("To add two numbers with opposite signs, subtract the smaller absolute value from "
                   "the larger absolute value.  The result gets the sign of the number with the "
                   "larger absolute value.",
                   4);
    Pause();
}

void AdditionLesson::Explain()
{
    const int a = problem.a, b = problem.b, sum = a + b;
    // True only when one number is positive and the other negative.
    const bool differ = a * b < 0;
    const std::string op = " + ";
    Pause();
    wbPrepare(16, 36, 8, colors::White, colors::Black);
    wbShow();
    wbWordWrap("Let's use the rules we have learned for adding positive and negative numbers.");
    Pause();
    wbWipe();
    wbWordWrap(differ ? "Since the signs are different, we must \\rSUBTRACT\\z the absolute values of "
                        "the numbers."
                      : "Since the signs are the same, we must \\rADD\\z the absolute values of the "
                        "numbers.");
    Pause();
    // The larger size goes to row 9, the other to row 10.
    const std::string da = NumStr(double(std::abs(a))), db = NumStr(double(std::abs(b)));
    // The model never draws equal sizes, so the two numbers always take different rows. For
    // example, a = -7, b = 12 puts 12 on row 9 and 7 on row 10, joined by "-".
    const bool aLarger = std::abs(a) > std::abs(b);
    signed_working::MoveNumbersDown(layout(), signed_numbers::digitsColumnA(a, b, op), int(da.size()),
                                    aLarger ? 9 : 10, signed_numbers::digitsColumnB(a, b, op),
                                    int(db.size()), aLarger ? 10 : 9, differ ? "-" : "+");
    Pause();
    // n comes from CarryAnswerUp and is passed on to GiveSign with the same sum, after the sign
    // message.
    const int n = CarryAnswerUp(sum);
    // The sum is never 0, because the sizes differ, so "+" here always means a positive answer.
    const std::string sign = sum < 0 ? "-" : "+";
    wbLocate(5, 1);
    wbWordWrap(differ ? "We now give our answer the same sign as the number with the greater absolute "
                        "value, in this case a " + Quoted(sign) + "."
                      : "We now give our answer the same sign as our numbers, in this case a " +
                            Quoted(sign) + ".");
    GiveSign(sum, n);
}

} // namespace

void Addition()
{
    RunLessonScript<AdditionLesson>();
}
