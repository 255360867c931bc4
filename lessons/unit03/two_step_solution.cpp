#include "lessons/unit03/two_step_solution.h"

#include "lessons/unit03/linear_equation_text.h"

namespace {

int length(const std::string &s)
{
    return static_cast<int>(s.size());
}

const std::string Q = "\"";

} // namespace

void TwoStepSolutionScript::AskWithChoices(const std::array<std::string, 6> &choice,
                                           const std::array<int, 6> &order, int right)
{
    TakeChoices(choice, right);
    for (int k = 1; k <= 5; ++k)
        choiceOrder(k) = order[static_cast<std::size_t>(k)];
    gChoiceCount = 5;
    picAnswerSetParameters(4, 16.5, 3, 16, 29, 10, 90, 20);
    picAnswerArrange();
    answerMode = 2;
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

void TwoStepSolutionScript::NewText(const std::string &s)
{
    wbWipe();
    wbLocate(1, 1);
    wbWordWrap(s);
}

void TwoStepSolutionScript::ShowEquationAt(double r)
{
    rp = r;
    BuildEquation();
}

void TwoStepSolutionScript::OpenSolution(float boxRow, int boxColumns, float boxRows)
{
    rp = 3.2;
    cp = 1;
    LocateAt();
    ovPrint("Solve the following equation for " + S(1) + ".");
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

void TwoStepSolutionScript::AddConstantStep()
{
    const int a = static_cast<int>(N(6));
    const int c = static_cast<int>(N(7));
    const int d = static_cast<int>(N(9));
    NewText("Let's isolate the variable on the left side of our equation.");
    Pause();
    MoveEquationDown();
    const std::string t = " + " + NumStr(-c);
    const int len = length(t);
    NewText("To isolate the variable, let's add " + NumStr(-c) +
            " to both sides.  We can do this because of the addition law of equality which "
            "states:");
    wbWordWrap("\\rIf a = b," + chars::HardBlank + "then" + chars::HardBlank + "a + c = b + c\\z");
    Pause();
    rp = N(5);
    cp = N(15);
    wd = 18 - N(15);
    dr = 3;
    ds = len;
    AnimStep();
    cp = N(14) + N(13) + 1;
    LocateAt();
    ovPrint(t);
    cp = 18 - len;
    LocateAt();
    ovPrint(t);
    Pause();
    NewText("Let's simplify both sides of the equation:");
    Pause();
    MoveEquationDown();

    S(5) = " + 0";
    wbLocate(3, 1);
    wbWordWrap(chars::Bullet + " " + NumStr(c) + t + " = Zero.");
    ShowSimplification(N(16) - len + 1, N(11) + len - 1, 0);

    S(5) = a == -1 ? "-" + S(1) : NumStr(a) + S(1);
    wbLocate(4, 1);
    wbWordWrap(chars::Bullet + " The left side simplifies to " + S(5) + ".");
    const double left = N(15) - len;
    ShowSimplification(left, 17 - left, 18);

    S(5) = NumStr(d - c);
    wbLocate(5, 1);
    wbWordWrap(chars::Bullet + " " + NumStr(d) + t + " = " + S(5) + ".");
    ShowSimplification(N(14), N(13) + len, N(14));

    rp = N(5);
    N(9) = d - c;
    N(7) = 0;
    BuildEquation();
}

void TwoStepSolutionScript::MultiplyInverseStep(bool oneLineRemark)
{
    const int a = static_cast<int>(N(6));
    const int d = static_cast<int>(N(9));
    const std::string m =
        a == -1 ? std::string("-1") : NumStr(a < 0 ? -1 : 1) + "/" + NumStr(a < 0 ? -a : a);
    const int len = length(m);
    NewText("Since we want the left side to equal " + Q + S(1) + Q +
            ", we can multiply both sides by the multiplicative inverse of the coefficient of " +
            S(1) + ".");
    Pause();
    NewText("The multiplicative inverse is equal to " + m +
            ". After multiplying we should have our equation in the form: " + S(1) + "=b, where " +
            Q + "b" + Q + " is a constant.");
    Pause();
    MoveEquationDown();
    rp = N(5);
    cp = N(15) - len - 1;
    LocateAt();
    ovPrint(m + chars::Dot);
    cp = N(14) + N(13) + 1;
    LocateAt();
    ovPrint(chars::Dot + m);
    Pause();
    NewText("Now simplify both sides of our equation.");
    Pause();
    MoveEquationDown();
    Pause();

    // The product in parentheses before the letter; "-1" needs one column more.
    const double p = N(15) - len - 1;
    rp = N(5);
    cp = p;
    wd = 17 - p;
    ht = 1;
    dr = 3;
    er = 0;
    if (a != -1) {
        ds = 1;
        AnimStep();
        cp = p - 2;
        LocateAt();
        ovPrint("(");
        cp = 16;
        LocateAt();
        ovPrint(")");
    } else {
        ds = 2;
        AnimStep();
        cp = p - 3;
        LocateAt();
        ovPrint("(");
        cp = 15;
        LocateAt();
        ovPrint("1)");
        widen = 1;
    }
    cp = 21;
    ds = 1;
    wd = 17;
    dr = 4;
    AnimStep();
    LocateAt();
    ovPrint("(");
    cp = 21 + N(13) + len + 3;
    LocateAt();
    ovPrint(")");
    Pause();

    S(5) = "1";
    wbLocate(3, 1);
    wbWordWrap(chars::Bullet + " " + m + chars::Dot + NumStr(a) + " = " + "1" + ".");
    const double left = N(15) - len - 3;
    ShowSimplification(left, 16 - left, 17);

    S(5) = NumStr(d / a);
    wbLocate(4, 1);
    wbWordWrap(chars::Bullet + " " + NumStr(d) + chars::Dot + m + " = " + S(5) + ".");
    ShowSimplification(21, N(13) + len + 3, 21);

    wbLocate(5, 1);
    if (oneLineRemark) {
        wbWordWrap(chars::Bullet + " We know that 1" + S(1) + " is equal to just " + S(1) + ".");
    } else {
        wbWordWrap(chars::Bullet + " We know that 1" + S(1) + " is equal");
        wbWordWrap("  to just " + S(1) + ".");
    }
    Pause();
    rp = N(5);
    cp = 16;
    LocateAt();
    ovPrint(" ");
    N(9) = d / a;
    N(6) = 1;
    BuildEquation();
    Pause();
}

void TwoStepSolutionScript::SolutionEnding()
{
    rp = N(5);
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
