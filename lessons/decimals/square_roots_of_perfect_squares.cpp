/*
 * Runs the square-root lesson: two concept screens of text, then for each problem the prompt, the
 * choices and an explanation of the three-step method. Explain takes the tens and the root from
 * the problem, and the candidate last digits and their sentences from the model's digitCase. It
 * gives each step both as a sentence and as a summary line on the panel. It then types one trial
 * multiplication per candidate into the box and marks which one gives the square.
 */
#include "lessons/decimals/square_roots_of_perfect_squares.h"

#include "lessons/decimals/decimal_lesson.h"
#include "lessons/decimals/square_roots_of_perfect_squares_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace square_roots_of_perfect_squares;

class SquareRootsOfPerfectSquares
    : public DecimalLessonScript<Problem, generateProblem, makeChoices> {
public:
    SquareRootsOfPerfectSquares()
    {
        ListConceptScreens({&SquareRootsOfPerfectSquares::Screen1, &SquareRootsOfPerfectSquares::Screen2});
    }

protected:
    std::string LessonTitle() const override { return "Square Roots of Perfect Squares"; }
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    // Each line is written from column 1 and followed by a pause, so the screens advance one
    // sentence at a time.
    void line(double row, const std::string &text)
    {
        Locate(row, 1);
        WordWrap(text);
        Pause();
    }
    // Summary lines are indented to column 4, and Explain stacks them from row 8 in steps of two.
    void summary(double row, const std::string &text)
    {
        Locate(row, 4);
        WordWrap(text);
        Pause();
    }
    // One trial line typed piece by piece into the wiper box: "54 x 54 = 2916".
    static void trial(double row, int candidate);
};

void SquareRootsOfPerfectSquares::Screen1()
{
    line(3, "A number is a perfect square if its square root is a whole number.");
    line(6, "256 is a perfect square because its square root is a whole number.  "
            "The square root of 256 is 16.");
    line(10, "250 is not a perfect square because its square root is not a whole "
             "number.  The square root of 250 is between 15 and 16.");
}

void SquareRootsOfPerfectSquares::Screen2()
{
    line(3, "In this lesson we will practice ways to find the square root of a perfect square.");
    line(7, "We will use this 3-step method:");
    line(9, "1. Find the two " + Quoted("tens") + " the square root lies between.");
    line(12, "2. Find the possible last digits of the root.");
    line(15, "3. Test out the possible values.");
    line(18, "Let's look at some examples.");
}

void SquareRootsOfPerfectSquares::ShowProblem()
{
    Locate(5, 1);
    WordWrap(prompt(problem));
}

void SquareRootsOfPerfectSquares::AskProblem()
{
    answerMode = 2;
    rp = 8;
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    AnswerCheck();
}

// Each piece is followed by a half-second delay, so the product appears last. For 54 it types 54,
// the times sign, 54, = and 2916 on one row from column 10.
void SquareRootsOfPerfectSquares::trial(double row, int candidate)
{
    const std::string c = NumStr(candidate);
    wbLocate(row, 10);
    wbovPrints(c);
    Delay(0.5);
    wbovPrints(" " + chars::Times + " ");
    Delay(0.5);
    wbovPrints(c);
    Delay(0.5);
    wbovPrints(" = ");
    Delay(0.5);
    wbovPrint(NumStr(candidate * candidate));
    Delay(0.5);
}

void SquareRootsOfPerfectSquares::Explain()
{
    const std::string sq = NumStr(problem.square);
    const std::string L = NumStr(problem.lowerTen), U = NumStr(problem.upperTen);
    // The root is always two digits (11 to 69), so its first character is its tens digit, the same
    // as lowerTen / 10.
    const std::string firstDigit = NumStr(problem.root).substr(0, 1);
    Pause();
    wbPrepare(18, 36, 6.5, colors::White, colors::Black);
    wbShow();
    wbWordWrap("We'll start by finding the two tens that the square root of " + sq + " lies between.");
    Pause();
    sayAndPause("The square root of " + sq + " is smaller than " + U + " because " + U + "^2^ = " +
        NumStr(problem.upperTen * problem.upperTen) + ".");
    summary(8, "The square root is \\ysmaller\\z than " + U);
    sayAndPause("The square root of " + sq + " is larger than " + L + " because " + L + "^2^ = " +
        NumStr(problem.lowerTen * problem.lowerTen) + ".");
    summary(10, "The square root is \\ylarger\\z than " + L);
    sayAndPause("So the square root of " + sq + " lies between " + L + " and " + U + ".");
    sayAndPause("Since the square root lies between " + L + " and " + U + ", the first digit must be " +
        firstDigit + ".");
    summary(12, "The first digit is " + firstDigit);

    const DigitCase dc = digitCase(problem.squareLastDigit);
    sayAndPause("The last digit of " + sq + dc.tail);
    summary(14, dc.line);
    sayAndPause(dc.why);
    sayAndPause(dc.third);
    // Each candidate is lowerTen plus a candidate last digit: for 2916, lowerTen 50 and last digit
    // 6 give 54 and 56.
    const int first = problem.lowerTen + dc.first;
    trial(4, first);
    // A square ending in 5 has only one candidate, so only one trial is typed and no Yes/No marks
    // are written.
    if (dc.second != 0)
        trial(5, problem.lowerTen + dc.second);
    Pause();
    // Exactly one of the two candidates equals the root, so it gets Yes and the other gets No: 54
    // Yes, 56 No.
    if (dc.second != 0) {
        wbLocate(4, 27);
        wbovPrint(first == problem.root ? "<-- Yes" : "<-- No");
        wbLocate(5, 27);
        wbovPrint(first == problem.root ? "<-- No" : "<-- Yes");
        Pause();
    }
    sayAndPause("We can see that the square root of " + sq + " is " + NumStr(problem.root) + ".");
}

} // namespace

void Square_Roots_Of_Perfect_Squares()
{
    RunLessonScript<SquareRootsOfPerfectSquares>();
}
