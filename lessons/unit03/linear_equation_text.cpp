/*
 * Builds the texts of the unit-3 equation problems. It writes one side of an equation along with
 * the lengths that place the animations under it. It also reads a choice's decimal text back as a
 * mixed number and as an improper fraction, and draws the five answer choices and the order of
 * their boxes.
 */
#include "lessons/unit03/linear_equation_text.h"

#include "engine/flow/utilities.h"

#include <cstdlib>

namespace linear_equation {

// Example: coef 3, constant -4, letter m. The term is "3m" (termLength 2), then " - 4" is added,
// giving "3m - 4" with constLength 6 - 2 - 1 = 3.
SideText TermText(int coef, int constant, const std::string &letter)
{
    SideText side;
    std::string s;
    if (std::abs(coef) > 1)
        s = NumStr(std::abs(coef));
    std::string separator;
    if (coef != 0) {
        s += letter;
        separator = " ";
    }
    if (coef < 0)
        s = "-" + s;
    side.termLength = static_cast<int>(s.size());
    // With coef 0 the separator stays empty: constant 7 gives "+7", whose "+" is then dropped.
    if (constant != 0)
        s += separator + (constant > 0 ? "+" : "-") + separator + NumStr(std::abs(constant));
    if (!s.empty() && s[0] == '+')
        s.erase(0, 1);
    // Both zero leaves s empty; it prints as "0", with constLength 1 - 0 - 1 = 0.
    if (s.empty())
        s = "0";
    side.constLength = static_cast<int>(s.size()) - side.termLength - 1;
    // A term with no constant would give -1 here ("-x": 2 - 2 - 1), so it is kept at 0.
    if (side.constLength < 0)
        side.constLength = 0;
    side.text = s;
    return side;
}

} // namespace linear_equation

#include "platform/basic.h"

#include <cmath>

namespace linear_equation {

// Example -2.666667: whole is "-2" and x becomes 0.666667. For i = 1 and i = 2 no whole lies
// within 0.0001; at i = 3, 3x = 2.000001 rounds to 2, so the texts are "2" and "3".
MixedNumber SplitMixedNumber(double x)
{
    MixedNumber m;
    if (x == 0) {
        m.whole = "0";
        return m;
    }
    if (std::floor(std::fabs(x)) != 0) {
        const double sign = x < 0 ? -1 : 1;
        m.whole = NumStr(sign * std::floor(std::fabs(x)));
        // Sets x to what remains after the whole part, never negative. A value under 1 in size
        // skips this and keeps its sign, so -1/3 yields numerator "-1".
        x = std::fabs(x - platform::Val(m.whole));
    }
    int denominator = 0;
    // The search stops at the first i whose i·x lies within 0.0001 of a whole number. If none
    // does, the fraction texts stay empty. A whole number leaves x at 0, which i = 1 matches, but
    // the x != 0 test still keeps its fraction texts empty.
    for (int i = 1; i <= 18 && denominator == 0; ++i)
        if (std::fabs(std::floor(i * x + 0.5) - i * x) < 0.0001)
            denominator = i;
    if (x != 0 && denominator != 0) {
        m.numerator = NumStr(std::floor(denominator * x + 0.5));
        m.denominator = NumStr(denominator);
    }
    return m;
}

void ChoiceFraction(const std::string &text, long &numerator, long &denominator)
{
    // Example "-2.666667": the parts -2, 2 and 3 have a negative member, so sign is -1. The
    // numerator is -(2·3 + 2) = -8 over 3.
    const MixedNumber m = SplitMixedNumber(platform::Val(text));
    const double w = platform::Val(m.whole), u = platform::Val(m.numerator),
                 d = platform::Val(m.denominator);
    const long sign = (w >= 0 && u >= 0 && d >= 0) ? 1 : -1;
    if (m.numerator.empty() || m.denominator.empty()) {
        numerator = static_cast<long>(std::fabs(w)) * sign;
        denominator = 1;
    } else {
        numerator = (static_cast<long>(std::fabs(w)) * static_cast<long>(std::fabs(d)) +
                     static_cast<long>(std::fabs(u))) * sign;
        denominator = static_cast<long>(std::fabs(d));
    }
}

} // namespace linear_equation

#include "engine/flow/random.h"
#include "platform/runtime.h"

namespace linear_equation {

namespace {

double Rnd()
{
    return platform::random().next();
}

std::string single(float x)
{
    return NumStr(x);
}

std::string randomWhole()
{
    // floor(Rnd·77 - 38) equals floor(Rnd·77) - 38, the form used for choices 3 and 5.
    return NumStr(static_cast<int>(std::floor(Rnd() * 77 - 38)));
}

} // namespace

int Draw(int n, int lo)
{
    return static_cast<int>(std::floor(Rnd() * n)) + lo;
}

std::string DrawLetter()
{
    // Draw(6, 0) indexes the six letters of the string.
    return std::string(1, "mnrtxy"[Draw(6, 0)]);
}

void MakeChoices(int ia, int ib, int ic, int id, std::array<std::string, 6> &choice,
                 int &rightChoice, std::array<int, 6> &order)
{
    const float a = static_cast<float>(ia), b = static_cast<float>(ib), c = static_cast<float>(ic),
                d = static_cast<float>(id);
    rightChoice = 1;
    // Worked in float and written through single, so each choice reads back as the text shows it.
    choice[1] = single((d - c) / (a - b));
    choice[2] = single(-(c + d) / (a - b));
    choice[3] = single((c - d) / (a - b));
    if (Rnd() < 0.5)
        choice[3] = NumStr(static_cast<int>(std::floor(Rnd() * 77)) - 38);
    choice[4] = single(-(c + d) / (a + b));
    choice[5] = NumStr(static_cast<int>(std::floor(Rnd() * 77)) - 38);
    // A later choice of the same value as an earlier one is replaced, and the check begins again.
    for (std::size_t i = 1; i <= 4; ++i) {
        for (std::size_t j = i + 1; j <= 5; ++j) {
            // Compared as values read back from the texts, so two choices written alike count as
            // equal.
            if (platform::Val(choice[j]) == platform::Val(choice[i])) {
                choice[j] = randomWhole();
                // i = 0 becomes 1 after the loop's ++i, restarting the scan from choice 1. The
                // loop ends only when all five read back different.
                i = 0;
                break;
            }
        }
    }
    if (Rnd() < 0.2) {
        std::swap(choice[1], choice[5]);
        rightChoice = 5;
    }
    int picks[41];
    ShuffleInto(4, 4, picks);
    for (int k = 1; k <= 4; ++k)
        order[static_cast<std::size_t>(k)] = picks[k - 1];
    // Box E always shows entry 5.
    order[5] = 5;
}

} // namespace linear_equation
