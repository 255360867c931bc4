#include "lessons/decimals/using_the_percent_equation_model.h"

#include "lessons/decimals/draws.h"

#include "engine/flow/utilities.h"

#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>

namespace using_the_percent_equation {

using decimals::Rnd;

const std::array<const char *, 4> kPartName = {"", "AMOUNT", "PERCENT", "BASE"};

namespace {

int drawWhole(int n, int from)
{
    return int(std::floor(Rnd() * n)) + from;
}

} // namespace

Problem generateProblem()
{
    Problem p;
    for (;;) {
        const int a = drawWhole(90, 10);
        const int b = drawWhole(90, 10);
        if (a == b)
            continue;
        if (10000 * a % b != 0) // more than two decimals in the percent
            continue;
        p.amount = a;
        p.base = b;
        p.amountText = NumStr(a);
        p.baseText = NumStr(b);
        p.percentText = percentNumberText(p);
        p.problemKind = drawWhole(3, 1);
        if (a >= b)
            continue;
        return p;
    }
}

void makeChoices(Problem &p)
{
    // In double precision a slip such as 24 x 30 comes out as 720 to seven digits; on singles it
    // would read 720.0001, and a tail like that marks a box as wrong.
    const double a = p.amount, b = p.base, P = p.percent();
    std::array<double, 5> v{};
    switch (p.problemKind) {
    case 1: {
        v = {0, a, P * b, b / P / 100, b / P * 100};
        // A text in exponent form would give the slip away: b / P instead.
        if (platform::NumStrSingle(v[3]).find('E') != std::string::npos)
            v[3] = b / P;
        break;
    }
    case 2:
        v = {0, P, a / b, a * b / 100, a * b * 100};
        break;
    case 3:
        v = {0, b, a / P, a * P, a * P / 100};
        break;
    default:
        platform::endProgram();
    }
    for (std::size_t i = 1; i <= 4; ++i)
        p.choice[i] = platform::NumStrSingle(v[i]);
    p.rightChoice = 1;
    if (Rnd() <= 0.2) {
        // The decoy takes the right number's box. A decoy equal to a wrong answer would show
        // one number in two boxes: only then is it drawn again.
        const auto clashes = [&](float d) {
            for (std::size_t i = 2; i <= 4; ++i)
                if (platform::Val(p.choice[i]) == double(d))
                    return true;
            return false;
        };
        float decoy = float(drawWhole(100, 1));
        while (clashes(decoy))
            decoy = float(drawWhole(100, 1));
        if (platform::Val(p.choice[1]) != double(decoy)) {
            p.choice[1] = NumStr(decoy);
            p.rightChoice = 5;
        }
    }
}

std::string problemText(const Problem &p)
{
    switch (p.problemKind) {
    case 1:
        return "What number is " + p.percentText + "% of " + p.baseText + "?";
    case 2:
        return p.amountText + " is what percent of " + p.baseText + "?";
    default:
        return p.percentText + "% of what number is " + p.amountText + "?";
    }
}

std::string answerValueText(const Problem &p)
{
    switch (p.problemKind) {
    case 1:
        return NumStr(p.amount);
    case 2:
        return percentDecimalText(p) + " (as a decimal)";
    default:
        return NumStr(p.base);
    }
}

std::string percentNumberText(const Problem &p)
{
    return platform::NumStrSingle(p.percent());
}

std::string percentDecimalText(const Problem &p)
{
    return platform::NumStrSingle(double(p.amount) / p.base);
}

} // namespace using_the_percent_equation
