/*
 * Implements the blocks shared by the two equation lessons around one set of working values.
 * TakeEquation stores the letter in S(1) and a, c, b, d in N(6) to N(9), and ShowProblem,
 * ShowEquationAt and OpenSolution print from those values through BuildEquation. AskWithChoices
 * fills five answer boxes, four mixed numbers and "None of the above", then waits on
 * AnswerCheckOwnBoxes. SolutionEnding takes its arrow row from N(5), which OpenSolution sets to 2.
 */
#include "lessons/unit03/two_step_solution.h"

#include "lessons/unit03/linear_equation_text.h"

namespace {

// A double quote, put around the letter in the wiper text.
const std::string Q = "\"";

} // namespace

void TwoStepSolutionScript::AskWithChoices(const std::array<std::string, 6> &choice,
                                           const std::array<int, 6> &order, int right)
{
    TakeChoices(choice, right);
    // Box k shows choice order[k]; only entries 1 to 5 of order are read.
    for (int k = 1; k <= 5; ++k)
        choiceOrder(k) = order[static_cast<std::size_t>(k)];
    gChoiceCount = 5;
    picAnswerSetParameters(4, 16.5, 3, 16, 29, 10, 90, 20);
    picAnswerArrange();
    answerMode = 2;
    // ChoiceFraction turns each box's choice text into a numerator and denominator, which print as
    // a whole or mixed number; box 5 gets text instead.
    for (int k = 1; k <= 4; ++k) {
        long numerator = 0, denominator = 1;
        linear_equation::ChoiceFraction(choice[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])],
                                        numerator, denominator);
        picAnswerLocate(k, 2.2, 5.5);
        picAnswerPrintMixedNumber(k, NumStr(numerator), NumStr(denominator), 0.3, 2);
    }
    picAnswerSetFont(5, "Times New Roman", 1, 18);
    picAnswerLocate(5, 1.6, 4.2);
    picAnswerovPrint(5, "None of");
    picAnswerLocate(5, 2.8, 4.2);
    picAnswerovPrint(5, "the above");
    picAnswerRestoreZemboFont(5);
    rp = 15;
    AnswerCheckOwnBoxes();
}

void TwoStepSolutionScript::ShowProblem()
{
    Locate(4.3, 1);
    ovPrint("Solve the following equation for " + S(1) + ".");
    ShowEquationAt(6.3);
}

void TwoStepSolutionScript::TakeEquation(const std::string &letter, int a, int c, int b, int d)
{
    S(1) = letter;
    N(6) = a;
    N(7) = c;
    N(8) = b;
    N(9) = d;
}

void TwoStepSolutionScript::ShowEquationAt(double r)
{
    rp = r;
    BuildEquation();
}

void TwoStepSolutionScript::OpenSolution(float boxRow, int boxColumns, float boxRows)
{
    PrintAt(3.2, 1, "Solve the following equation for " + S(1) + ".");
    ovDrawHorizLineWithColor(4.1f, 1, 40, 2, colors::White);
    ShowEquationAt(5);
    Pause();
    wbPrepare(boxRow, boxColumns, boxRows, colors::White, colors::Black);
    wbShow();
    wbLocate(1, 1);
    wbWordWrap("Let's try to solve our equation for " + Q + S(1) + Q +
               " by replacing the equation with equivalent equations until we reach a solution.");
    Pause();
    Anim(5, 1, 40, 1, 1, 3, 100, 1);
    N(5) = 2;
    NewText("Now let's try to solve our equation for " + Q + S(1) + Q + ".");
    Pause();
}

void TwoStepSolutionScript::SolutionEnding()
{
    rp = N(5);
    // The arrow stands two columns after N(13) + N(14), and "SOLUTION" starts 3.5 columns further
    // right.
    cp = N(14) + N(13) + 2;
    LocateAt();
    ovDrawArrowPointingLeftWithColor(rp, cp, colors::Cyan, 4);
    SetColor(colors::Cyan);
    cp = cp + 3.5;
    LocateAt();
    ovPrint("SOLUTION");
    SetColor(colors::White);
    NewText("We are done now since we have isolated the variable " + Q + S(1) + Q +
            " on one side of the equation.");
    Pause();
}
