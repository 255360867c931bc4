#include "lessons/unit01/order_of_operations_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>

namespace {

// Rnd: the generator's next value, at single precision.
float Rnd()
{
    return platform::random().next();
}

// Int(Rnd x n) for a whole n.
int RndInt(int n)
{
    return static_cast<int>(std::floor(double(Rnd()) * n));
}

int IntPower(int base, int exponent)
{
    int v = 1;
    for (int i = 0; i < exponent; ++i)
        v *= base;
    return v;
}

const std::string kFourOps = "+-" + kTimesSign + kDivisionSign;
const std::string kThreeOps = "+-" + kTimesSign;

} // namespace

OrderOfOperationsExpression::OrderOfOperationsExpression() = default;

OrderOfOperationsExpression &OrderOfOperationsModule()
{
    static OrderOfOperationsExpression module;
    return module;
}

std::string OrderOfOperationsExpression::OpAfter(int k) const
{
    return k < GenCount ? GenOps(k) : std::string();
}

void OrderOfOperationsExpression::GenerateProblem()
{
    GenCount = RndInt(2) + 3;
    GenPowersAllowed = Rnd() > 0.75f ? -1 : 0;
    GenOps(1) = platform::Mid(kFourOps, RndInt(4) + 1, 1);
    timesCount = GenOps(1) == kTimesSign ? 1 : 0;
    for (int i = 2; i <= GenCount - 1; ++i) {
        // Never two divisions in a row, and never a second times sign.
        do {
            if (GenOps(i - 1) == kDivisionSign)
                GenOps(i) = platform::Mid(kThreeOps, RndInt(3) + 1, 1);
            else
                GenOps(i) = platform::Mid(kFourOps, RndInt(4) + 1, 1);
        } while (GenOps(i) == kTimesSign && timesCount > 0);
        if (GenOps(i) == kTimesSign)
            ++timesCount;
    }
    PowerPlaced = 0;
    ParenPlaced = 0;
    // Right to left, so that a dividend's divisor already exists.
    PickTerm(GenCount);
    for (int i = GenCount - 1; i >= 1; --i)
        PickTerm(i);
}

void OrderOfOperationsExpression::PickTerm(int k)
{
    TermRecord &t = GenTerms(k);
    if (OpAfter(k) == kDivisionSign) {
        do
            PickOperation(k);
        while (t.Value % GenTerms(k + 1).Value != 0);
        t.Power = 1;
        return;
    }
    PickOperation(k);
    if (GenPowersAllowed == 0) {
        t.Power = 1;
        return;
    }
    // Small bases may take larger exponents; no power exceeds 81.
    switch (t.Value) {
    case 2:
        PowerCandidate = static_cast<int>(Rand(1, 6));
        break;
    case 3:
        PowerCandidate = static_cast<int>(Rand(1, 4));
        break;
    case 4:
        PowerCandidate = static_cast<int>(Rand(1, 3));
        break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        PowerCandidate = static_cast<int>(Rand(1, 2));
        break;
    default:
        PowerCandidate = 1;
        break;
    }
    t.Power = 1;
    if (PowerPlaced == 0) {
        t.Power = PowerCandidate;
        if (t.Power > 1)
            PowerPlaced = -1;
    }
}

void OrderOfOperationsExpression::PickOperation(int k)
{
    TermRecord &t = GenTerms(k);
    const float r = Rnd();
    const bool beforeDivision = OpAfter(k) == kDivisionSign;
    if (!beforeDivision && r > 0.8f && ParenPlaced == 0) {
        ParenPlaced = -1;
        t.InnerOp = platform::Mid("+-", static_cast<int>(Rand(1, 2)), 1);
        if (t.InnerOp == "+") {
            t.Num1 = static_cast<int>(Rand(1, 4));
            t.Num2 = static_cast<int>(Rand(1, 5));
            t.Value = t.Num1 + t.Num2;
        } else {
            t.Num2 = static_cast<int>(Rand(1, 4));
            t.Num1 = static_cast<int>(Rand(1, 5)) + t.Num2;
            t.Value = t.Num1 - t.Num2;
        }
        return;
    }
    if (beforeDivision) {
        const TermRecord &divisor = GenTerms(k + 1);
        t.Num1 = static_cast<int>(Rand(2, 8)) * IntPower(divisor.Value, divisor.Power);
    } else {
        t.Num1 = static_cast<int>(Rand(1, 9));
    }
    t.Num2 = 0;
    t.InnerOp = " ";
    t.Value = t.Num1;
}

std::string OrderOfOperationsExpression::ExpressionText() const
{
    std::string s;
    for (int i = 1; i <= WorkCount; ++i) {
        const TermRecord &t = WorkTerms(i);
        if (t.Num2 == 0)
            s += NumStr(t.Num1);
        else
            s += "(" + NumStr(t.Num1) + t.InnerOp + NumStr(t.Num2) + ")";
        if (t.Power > 1)
            s += platform::Chr(143 + t.Power);
        if (i < WorkCount)
            s += WorkOps(i);
    }
    return s + " = ?";
}

void OrderOfOperationsExpression::RestoreExpression()
{
    WorkCount = GenCount;
    for (int i = 1; i <= GenCount; ++i) {
        WorkTerms(i) = GenTerms(i);
        if (i < GenCount)
            WorkOps(i) = GenOps(i);
    }
}

void OrderOfOperationsExpression::RemoveTerm(int n)
{
    for (int j = n; j <= WorkCount - 1; ++j) {
        WorkTerms(j) = WorkTerms(j + 1);
        WorkOps(j - 1) = WorkOps(j);
    }
}

std::string OrderOfOperationsExpression::EvaluateExpression()
{
    for (int i = 1; i <= WorkCount; ++i) {
        TermRecord &t = WorkTerms(i);
        if (t.Num2 != 0) {
            t.Num1 = t.Value;
            t.Num2 = 0;
        }
    }
    for (int i = 1; i <= WorkCount; ++i) {
        TermRecord &t = WorkTerms(i);
        if (t.Power > 1) {
            t.Value = IntPower(t.Value, t.Power);
            t.Power = 1;
        }
    }
    int i = 1;
    while (i < WorkCount && WorkCount > 1) {
        if (WorkOps(i) == kTimesSign || WorkOps(i) == kDivisionSign) {
            int &v = WorkTerms(i).Value;
            const int next = WorkTerms(i + 1).Value;
            v = WorkOps(i) == kTimesSign ? v * next : v / next;
            RemoveTerm(i + 1);
            --WorkCount;
        } else {
            ++i;
        }
    }
    i = 1;
    while (i < WorkCount && WorkCount != 1) {
        if (WorkOps(i) == "+" || WorkOps(i) == "-") {
            int &v = WorkTerms(i).Value;
            const int next = WorkTerms(i + 1).Value;
            v = WorkOps(i) == "+" ? v + next : v - next;
            RemoveTerm(i + 1);
            --WorkCount;
        } else {
            ++i;
        }
    }
    return NumStr(WorkTerms(1).Value);
}

void MakeOrderOfOperationsChoices(OrderOfOperationsExpression &expr,
                                  platform::Array<std::string> &choiceText, double &rightChoice)
{
    expr.RestoreExpression();
    const std::string right = expr.EvaluateExpression();
    const int value = static_cast<int>(platform::Val(right));
    choiceText(1) = right;
    for (int i = 2; i <= 5; ++i)
        choiceText(i) = NumStr(RndInt(100) + value - 50);
    rightChoice = 1;
    const float r = Rnd();
    if (r <= 0.2f) {
        rightChoice = 5;
        // Choice 1 becomes one more wrong value; it must not show the right one, or a student
        // who found it would be judged wrong.
        do {
            const int x = RndInt(100) - 50;
            choiceText(1) = NumStr(x + RndInt(30) + 1);
        } while (choiceText(1) == right);
    }
    // Every shown choice differs from the others and, but for choice 1 when it is right, from
    // the right value; each try draws one new value.
    for (int i = 2; i <= 4; ++i) {
        for (;;) {
            bool clash = choiceText(i) == right;
            for (int j = 1; j < i && !clash; ++j)
                clash = choiceText(i) == choiceText(j);
            if (!clash)
                break;
            choiceText(i) = NumStr(RndInt(100) + static_cast<int>(platform::Val(choiceText(1))) - 50);
        }
    }
}
