#include "lessons/unit03/linear_equation_script.h"

#include "lessons/unit03/linear_equation_text.h"

namespace {

int length(const std::string &s)
{
    return static_cast<int>(s.size());
}

} // namespace

void LinearEquationScript::BuildEquation()
{
    const linear_equation::SideText left = linear_equation::TermText(
        static_cast<int>(N(6)), static_cast<int>(N(7)), S(1));
    S(2) = left.text;
    N(10) = left.termLength;
    N(11) = left.constLength;
    const linear_equation::SideText right = linear_equation::TermText(
        static_cast<int>(N(8)), static_cast<int>(N(9)), S(1));
    S(3) = right.text;
    N(12) = right.termLength;
    N(13) = right.constLength;
    PrintEquation();
    N(16) = N(15) + N(10);
    N(17) = N(14) + N(12);
}

void LinearEquationScript::PrintEquation()
{
    cp = 18 - length(S(2));
    LocateAt();
    ovPrint(S(2) + " = " + S(3));
    N(15) = 18 - length(S(2));
    N(14) = 21;
}

void LinearEquationScript::MoveEquationDown()
{
    rp = N(5);
    cp = 1;
    wd = 40;
    ht = 2;
    dr = 2;
    ds = 2;
    sp = moveDownSpeed;
    er = 0;
    AnimStep();
    N(5) = N(5) + 2;
}

void LinearEquationScript::DrawUnderBracket(double width)
{
    Bracket(static_cast<float>(rp), static_cast<float>(cp), static_cast<float>(width + bracketExtra),
            2);
}

void LinearEquationScript::ShowSimplification(double ord6, double ord7, double target)
{
    Pause();
    rp = N(5) + 1;
    if (widen == 1) {
        ord6 -= 1;
        ord7 += 1;
    }
    cp = ord6;
    wd = ord7;
    DrawUnderBracket(wd);
    rp = rp + 1;
    cp = ord6 + platform::Int((wd - length(S(5)) + 1) / 2);
    const double landing = cp;
    LocateAt();
    ovPrint(S(5));
    Pause();
    rp = N(5) + 2;
    cp = ord6;
    wd = ord7 + 1;
    ht = 1;
    dr = 1;
    ds = 2;
    sp = slideSpeed;
    er = 1;
    AnimStep();
    if (target == 0) {
        Pause();
        widen = 0;
        return;
    }
    rp = N(5);
    cp = landing;
    wd = length(S(5));
    dr = 4;
    ds = target - landing - (landing < 19 ? wd : 0);
    if (ds != 0)
        AnimStep();
    Pause();
    widen = 0;
}
