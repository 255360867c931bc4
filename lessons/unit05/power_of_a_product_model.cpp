#include "lessons/unit05/power_of_a_product_model.h"

#include "lessons/unit05/exponent_codes.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include <cmath>

namespace power_of_a_product {

using namespace unit05;

namespace {

const std::string kLetters = "cdfghkpqrstuvwxyz";
const std::string kWrongLetters = "abcdfghkmnpqrstuvwxyz";

// A power 2 to 9 other than n.
int otherPower(int n)
{
    int m = 0;
    do
        m = drawInt(8) + 2;
    while (m == n);
    return m;
}

bool anyTwoAlike(const std::array<std::string, 6> &c)
{
    for (std::size_t i = 1; i <= 5; ++i)
        for (std::size_t j = i + 1; j <= 5; ++j)
            if (c[i] == c[j])
                return true;
    return false;
}

} // namespace

long long coefficient(const Problem &p)
{
    return wholePower(p.c, p.n);
}

Problem generateProblem()
{
    Problem p;
    do {
        p.kind = drawInt(2) + 1;
        p.c = drawInt(8) + 2;
        p.first = NumStr(p.c);
        if (p.kind == 2) {
            p.c = 0;
            p.first = drawLetter(kLetters);
        }
        p.second = drawLetter(kLetters);
    } while (p.first == p.second);
    if (p.kind == 2 && p.first > p.second)
        SwapStr(p.first, p.second);
    // The coefficient c^n stays at four digits at most.
    do
        p.n = drawInt(8) + 2;
    while (p.kind == 1 && wholePower(p.c, p.n) > 9999);
    const std::string N = raisedDigit(p.n);
    const std::string &f = p.first, &s = p.second;
    auto &c = p.choice;
    if (p.kind == 2) {
        c[1] = f + N + platform::chars::Dot + s + N;
        // One factor raised to a wrong power.
        const std::string M = raisedDigit(otherPower(p.n));
        c[2] = f + N + platform::chars::Dot + s + M;
        if (Rnd() < 0.5)
            c[2] = f + M + platform::chars::Dot + s + N;
        // The power given to one factor only.
        c[3] = f + N + platform::chars::Dot + s;
        if (Rnd() < 0.5)
            c[3] = f + platform::chars::Dot + s + N;
        // A wrong letter.
        std::string w;
        do
            w = drawLetter(kWrongLetters);
        while (w == f || w == s);
        c[4] = w + N + platform::chars::Dot + s + N;
        if (Rnd() < 0.5)
            c[4] = f + N + platform::chars::Dot + w + N;
        // Both factors raised to the same wrong power.
        const std::string M2 = raisedDigit(otherPower(p.n));
        c[5] = f + M2 + platform::chars::Dot + s + M2;
        return p;
    }
    const std::string right = NumStr(coefficient(p));
    c[1] = right + platform::chars::Dot + s + N;
    // The wrong choices are drawn again while one of them reads like another choice, or has the
    // coefficient 0 (a divisor above c^(n+2)): no plausible mistake, and all such are one value.
    bool zero = false;
    do {
        zero = false;
        int divisors[3];
        ShuffleInto(40, 3, divisors);
        c[2] = right + platform::chars::Dot + s + raisedDigit(otherPower(p.n));
        const double big = static_cast<double>(wholePower(p.c, p.n + 2));
        for (int i = 3; i <= 5; ++i) {
            const long long coef = static_cast<long long>(std::floor(big / divisors[i - 3]));
            zero = zero || coef == 0;
            std::string t = NumStr(coef) + platform::chars::Dot + s;
            if (Rnd() < 0.5)
                t += std::string(1, static_cast<char>(drawInt(8) + 144));
            else
                t += N;
            c[static_cast<std::size_t>(i)] = t;
        }
    } while (zero || anyTwoAlike(c));
    return p;
}

std::string problemMarkup(const Problem &p)
{
    return "(" + p.first + platform::chars::Dot + p.second + ")^" + NumStr(p.n) + "^";
}

} // namespace power_of_a_product
