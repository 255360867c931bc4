/*
 * Builds the scientific notation problems. The number, both of its notations and the five choices
 * come from the shared generator in one fixed order. A choice set with a repeat is drawn again
 * from where the generator stands, so a seed still gives one result. Choice 1 is always the right
 * text in the problem's target notation.
 */
#include "lessons/unit01/scientific_notation_model.h"

#include "engine/flow/answer_boxes.h"
#include "engine/flow/random.h"

#include "platform/chars.h"
#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>

namespace scientific_notation {

namespace {

using platform::chars::RaisedMinus;
using platform::chars::RaisedZeroCode;
using platform::chars::Times;

double Rnd()
{
    return platform::random().next();
}

int drawInt(double n)
{
    // 0 to n - 1 for a draw below 1; drawInt(2) is 0 or 1.
    return static_cast<int>(std::floor(Rnd() * n));
}

// 2 Int(Rnd 2) - 1: -1 or +1.
int signDraw()
{
    return 2 * drawInt(2) - 1;
}

char digitDraw()
{
    // 49 is the code of '1', so each digit is '1' to '9' and never zero, which keeps the first and
    // last digits significant.
    return static_cast<char>(drawInt(9) + 49);
}

bool anyTwoEqual(const std::array<std::string, 6> &c)
{
    // Only choices 1 to 5 are compared; index 0 is never filled.
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 5; ++j)
            if (c[static_cast<std::size_t>(i)] == c[static_cast<std::size_t>(j)])
                return true;
    return false;
}

} // namespace

// For t = -12: "10", a raised minus, a raised 1 and a raised 2.
std::string powerText(int t)
{
    std::string s = "10";
    if (t < 0)
        s += RaisedMinus;
    const int a = std::abs(t);
    if (a / 10 != 0)
        s += static_cast<char>(RaisedZeroCode + a / 10);
    s += static_cast<char>(RaisedZeroCode + a % 10);
    return s;
}

Problem generateProblem()
{
    Problem p;
    // Every kind draws in the same order: kind, its sign, zeros, digit count, then the digits.
    p.kind = drawInt(2) + 1;
    if (Rnd() < 0.5)
        p.kind = -p.kind;
    p.zeros = drawInt(7) + 1;
    if (p.small()) {
        // Small: .00123 has z = 2 and e = 3, which is 1.23 times ten to -3.
        p.e = p.zeros + 1;
        p.digitCount = drawInt(5) + 1;
        for (int i = 0; i < p.digitCount; ++i)
            p.digits += digitDraw();
        p.decimal = "." + std::string(static_cast<std::size_t>(p.zeros), '0') + p.digits;
    } else {
        p.digitCount = drawInt(5) + 1;
        // Each digit drawn goes in front, so the last one drawn leads.
        for (int i = 0; i < p.digitCount; ++i)
            p.digits.insert(p.digits.begin(), digitDraw());
        p.decimal = p.digits + std::string(static_cast<std::size_t>(p.zeros), '0') + ".";
        // Large: 120. has four characters, so e = 2 and the number is 1.2 times ten squared.
        p.e = static_cast<int>(p.decimal.size()) - 2;
    }
    p.coefficient = p.digits.substr(0, 1) + "." + p.digits.substr(1);
    p.power = powerText(p.exponent());
    p.scientific = p.coefficient + " " + Times + " " + p.power;
    p.choice[1] = p.toScientific() ? p.scientific : p.decimal;

    if (p.toScientific()) {
        // Wrong exponents with the same coefficient.
        const auto text = [&](int t) { return p.coefficient + " " + Times + " " + powerText(t); };
        // Choices 2 and 3 are each either the exponent one off or a shuffled value, with a random
        // sign. Choice 5 is either the right exponent with its sign flipped or another shuffled
        // value.
        do {
            int a[6];
            ShuffleInto(14, 5, a + 1);
            int t = p.e - 1;
            if (Rnd() < 0.5)
                t = a[1];
            t *= signDraw();
            p.choice[2] = text(t);
            t = p.e + 1;
            if (Rnd() < 0.5)
                t = a[2];
            t *= signDraw();
            p.choice[3] = text(t);
            t = a[3] * signDraw();
            p.choice[4] = text(t);
            t = -p.exponent();
            if (Rnd() < 0.5)
                t = a[4] * signDraw();
            p.choice[5] = text(t);
        } while (anyTwoEqual(p.choice));
    } else {
        // Wrong counts of zeros with the same digits.
        do {
            int a[6];
            ShuffleInto(10, 3, a + 1);
            // Choices 2 to 4 put the shuffled zero counts into the problem's own form. Choice 5 is
            // always a small decimal with a[4] zeros: one zero too many for a small problem, and
            // .012 for 120.
            a[4] = p.small() ? p.e : p.e - 1;
            for (int i = 2; i <= 5; ++i) {
                const std::string zeros(static_cast<std::size_t>(a[i - 1]), '0');
                if (p.small() || i == 5)
                    p.choice[static_cast<std::size_t>(i)] = "." + zeros + p.digits;
                else
                    p.choice[static_cast<std::size_t>(i)] = p.digits + zeros + ".";
            }
        } while (anyTwoEqual(p.choice));
    }
    return p;
}

int answerFontSize(const Problem &p)
{
    // Tries sizes 20 down to 13; returns 12 even if some choice still does not fit.
    for (int size = 20; size > 12; --size) {
        bool fits = true;
        for (int i = 1; i <= 5 && fits; ++i)
            fits = picAnswerTextFits(p.choice[static_cast<std::size_t>(i)], AnswerBoxColumns, size);
        if (fits)
            return size;
    }
    return 12;
}

} // namespace scientific_notation
