#include "lessons/wholenumbers/multiplication.h"

#include "lessons/wholenumbers/multiplication_model.h"
#include "lessons/wholenumbers/signed_numbers_model.h"
#include "lessons/wholenumbers/signed_working.h"

#include "engine/flow/lesson_kit.h"

#include <cstdlib>

namespace {

using namespace multiplication;

// The problem line stands between grid rows, so the numbers' first moves are fractional.
const signed_working::Layout kLayout{5.3, 11, true};

class MultiplicationLesson : public LessonScript {
public:
    MultiplicationLesson()
    {
        ListConceptScreens({&MultiplicationLesson::Screen1, &MultiplicationLesson::Screen2});
    }

protected:
    std::string LessonTitle() const override { return "Multiplication"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        makeChoices(problem);
        TakeChoices(problem.choice, problem.rightChoice);
    }
    void ShowProblem() override
    {
        Locate(3.8, 1);
        ovPrint("Find the product:");
        rp = kLayout.problemRow;
        cp = 20 - int(problem.text().size()) / 2;
        LocateAt();
        ovPrint(problem.text());
    }
    void Explain() override;
    void AskProblem() override
    {
        answerMode = 2;
        rp = 10;
        picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
        AnswerCheck();
    }

private:
    void Screen1();
    void Screen2();

    Problem problem;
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

void MultiplicationLesson::Screen2()
{
    rp = 3;
    cp = 1;
    LocateAt();
    ovPrint("Let's look at some examples.");
    Pause();
}

void MultiplicationLesson::Explain()
{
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
    signed_working::MoveNumbersDown(kLayout, signed_numbers::digitsColumnA(a, b, op), int(da.size()),
                                    8, signed_numbers::digitsColumnB(a, b, op), int(db.size()), 9,
                                    chars::Times);
    Pause();
    const std::string answer = NumStr(double(std::abs(product)));
    const int n = int(answer.size());
    signed_working::WriteAnswer(kLayout, answer);
    Pause();
    signed_working::MoveAnswerUp(kLayout, n);
    Pause();
    wbLocate(6, 1);
    wbWordWrapIndent("Step 2 - We give our answer its sign.  Since our numbers have " +
                         (product < 0 ? "different signs, our answer has a sign of '" + chars::RaisedMinus
                                      : "the same signs, our answer has a sign of '" + chars::RaisedPlus) +
                         "'.",
                     10);
    Pause();
    signed_working::WriteSign(kLayout, n, product < 0 ? chars::RaisedMinus : chars::RaisedPlus);
    Pause();
}

} // namespace

void Multiplication()
{
    RunLessonScript<MultiplicationLesson>();
}
