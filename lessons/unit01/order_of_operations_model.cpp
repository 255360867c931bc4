/*
 * Generates a random expression of three or four terms, writes it as text, evaluates it by the
 * order of operations and builds answer choices around the result. The Generator picks the
 * operators left to right and then the terms right to left, so a term before a division can be
 * made a multiple of its divisor. At most one term gets parentheses and at most one gets an
 * exponent. evaluate collapses parentheses, then exponents, then times and division, then plus and
 * minus, and removeTerm closes up the list after each fold.
 */
#include "lessons/unit01/order_of_operations_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>

namespace order_of_operations {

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

// The generator's working state while it builds one expression, right to left.
class Generator {
public:
    explicit Generator(Problem &p) : m_p(p), e(p.expression) {}

    void run()
    {
        const std::string kFourOps = "+-" + kTimesSign + kDivisionSign;
        const std::string kThreeOps = "+-" + kTimesSign;
        e.count = RndInt(2) + 3;
        // A draw above 0.75, about a quarter of problems, allows an exponent; the flag is -1 for
        // allowed and 0 for not.
        m_p.powersAllowed = Rnd() > 0.75f ? -1 : 0;
        e.ops(1) = platform::Mid(kFourOps, RndInt(4) + 1, 1);
        int timesCount = e.ops(1) == kTimesSign ? 1 : 0;
        for (int i = 2; i <= e.count - 1; ++i) {
            // Never two divisions in a row, and never a second times sign.
            do {
                if (e.ops(i - 1) == kDivisionSign)
                    e.ops(i) = platform::Mid(kThreeOps, RndInt(3) + 1, 1);
                else
                    e.ops(i) = platform::Mid(kFourOps, RndInt(4) + 1, 1);
            } while (e.ops(i) == kTimesSign && timesCount > 0);
            if (e.ops(i) == kTimesSign)
                ++timesCount;
        }
        // Right to left, so that a dividend's divisor already exists.
        pickTerm(e.count);
        for (int i = e.count - 1; i >= 1; --i)
            pickTerm(i);
    }

private:
    // The operator after term k; none after the last term.
    std::string opAfter(int k) const { return k < e.count ? e.ops(k) : std::string(); }

    void pickTerm(int k)
    {
        Term &t = e.terms(k);
        if (opAfter(k) == kDivisionSign) {
            // pickOperation makes this term a multiple of the divisor raised to its power, so the
            // test passes and the division is exact. Example: a divisor of 3 squared with a
            // multiplier of 2 gives 18, and 18 ÷ 9 = 2.
            do
                pickOperation(k);
            while (t.Value % e.terms(k + 1).Value != 0);
            t.Power = 1;
            return;
        }
        pickOperation(k);
        if (m_p.powersAllowed == 0) {
            t.Power = 1;
            return;
        }
        // Small bases may take larger exponents; no power exceeds 81.
        int candidate = 1;
        switch (t.Value) {
        case 2:
            candidate = static_cast<int>(Rand(1, 6));
            break;
        case 3:
            candidate = static_cast<int>(Rand(1, 4));
            break;
        case 4:
            candidate = static_cast<int>(Rand(1, 3));
            break;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            candidate = static_cast<int>(Rand(1, 2));
            break;
        default:
            break;
        }
        t.Power = 1;
        if (!m_powerPlaced) {
            t.Power = candidate;
            m_powerPlaced = t.Power > 1;
        }
    }

    void pickOperation(int k)
    {
        Term &t = e.terms(k);
        const float r = Rnd();
        const bool beforeDivision = opAfter(k) == kDivisionSign;
        // Parentheses need a draw above 0.8, appear once per expression at most, and never go on a
        // term just before a division.
        if (!beforeDivision && r > 0.8f && !m_parenPlaced) {
            m_parenPlaced = true;
            t.InnerOp = platform::Mid("+-", static_cast<int>(Rand(1, 2)), 1);
            if (t.InnerOp == "+") {
                t.Num1 = static_cast<int>(Rand(1, 4));
                t.Num2 = static_cast<int>(Rand(1, 5));
                t.Value = t.Num1 + t.Num2;
            } else {
                // Num1 is Num2 plus a fresh draw, so the inner difference equals that draw.
                t.Num2 = static_cast<int>(Rand(1, 4));
                t.Num1 = static_cast<int>(Rand(1, 5)) + t.Num2;
                t.Value = t.Num1 - t.Num2;
            }
            return;
        }
        if (beforeDivision) {
            const Term &divisor = e.terms(k + 1);
            t.Num1 = static_cast<int>(Rand(2, 8)) * IntPower(divisor.Value, divisor.Power);
        } else {
            t.Num1 = static_cast<int>(Rand(1, 9));
        }
        // A Num2 of 0 marks a term without parentheses; expressionText and evaluate both test it.
        t.Num2 = 0;
        t.InnerOp = " ";
        t.Value = t.Num1;
    }

    Problem &m_p;
    Expression &e;
    bool m_parenPlaced = false;
    bool m_powerPlaced = false;
};

} // namespace

Problem generateProblem()
{
    Problem p;
    Generator(p).run();
    return p;
}

std::string expressionText(const Expression &e)
{
    std::string s;
    for (int i = 1; i <= e.count; ++i) {
        const Term &t = e.terms(i);
        if (t.Num2 == 0)
            s += NumStr(t.Num1);
        else
            s += "(" + NumStr(t.Num1) + t.InnerOp + NumStr(t.Num2) + ")";
        if (t.Power > 1)
            s += platform::Chr(platform::chars::RaisedZeroCode + t.Power);
        if (i < e.count)
            s += e.ops(i);
    }
    return s + " = ?";
}

void removeTerm(Expression &e, int n)
{
    // Drops term n together with the operator before it. Example: terms 12, 2, 5 with × and +, and
    // n = 2, become 12, 5 with +.
    for (int j = n; j <= e.count - 1; ++j) {
        e.terms(j) = e.terms(j + 1);
        e.ops(j - 1) = e.ops(j);
    }
    --e.count;
}

std::string evaluate(Expression e)
{
    for (int i = 1; i <= e.count; ++i) {
        Term &t = e.terms(i);
        if (t.Num2 != 0) {
            t.Num1 = t.Value;
            t.Num2 = 0;
        }
    }
    for (int i = 1; i <= e.count; ++i) {
        Term &t = e.terms(i);
        if (t.Power > 1) {
            t.Value = IntPower(t.Value, t.Power);
            t.Power = 1;
        }
    }
    int i = 1;
    // A fold leaves i where it is, so the new value meets the next operator at once. Example: in 3
    // + 6 × 2, the + at i = 1 is passed, then 6 × 2 folds into 12, and the plus pass gives 15.
    while (i < e.count && e.count > 1) {
        if (e.ops(i) == kTimesSign || e.ops(i) == kDivisionSign) {
            int &v = e.terms(i).Value;
            const int next = e.terms(i + 1).Value;
            v = e.ops(i) == kTimesSign ? v * next : v / next;
            removeTerm(e, i + 1);
        } else {
            ++i;
        }
    }
    i = 1;
    while (i < e.count && e.count != 1) {
        if (e.ops(i) == "+" || e.ops(i) == "-") {
            int &v = e.terms(i).Value;
            const int next = e.terms(i + 1).Value;
            v = e.ops(i) == "+" ? v + next : v - next;
            removeTerm(e, i + 1);
        } else {
            ++i;
        }
    }
    return NumStr(e.terms(1).Value);
}

void makeChoices(Problem &p)
{
    const std::string right = evaluate(p.expression);
    const int value = static_cast<int>(platform::Val(right));
    p.choice[1] = right;
    for (int i = 2; i <= 5; ++i)
        p.choice[static_cast<std::size_t>(i)] = NumStr(RndInt(100) + value - 50);
    p.rightChoice = 1;
    const float r = Rnd();
    // When r is at most 0.2, about a fifth of problems, choice 5 is right, and choice 1 becomes a
    // value from -49 to 79 that does not depend on the answer.
    if (r <= 0.2f) {
        p.rightChoice = 5;
        // Choice 1 becomes one more wrong value; it must not show the right one, or a student
        // who found it would be judged wrong.
        do {
            const int x = RndInt(100) - 50;
            p.choice[1] = NumStr(x + RndInt(30) + 1);
        } while (p.choice[1] == right);
    }
    // Every shown choice differs from the others and, but for choice 1 when it is right, from
    // the right value; each try draws one new value.
    for (std::size_t i = 2; i <= 4; ++i) {
        for (;;) {
            bool clash = p.choice[i] == right;
            for (std::size_t j = 1; j < i && !clash; ++j)
                clash = p.choice[i] == p.choice[j];
            if (!clash)
                break;
            // Redraws centre on choice 1's value, which is the answer unless choice 5 is right.
            p.choice[i] = NumStr(RndInt(100) + static_cast<int>(platform::Val(p.choice[1])) - 50);
        }
    }
}

} // namespace order_of_operations
