#include "lessons/unit05/power_of_a_power_model.h"

#include "lessons/unit05/exponent_codes.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

namespace power_of_a_power {

using namespace unit05;

namespace {

// The numeric base keeps its power small: b^mn is at most 6561.
bool tooLarge(int b, int mn)
{
    if (b == 2)
        return mn > 13;
    if (b == 3)
        return mn > 8;
    if (b == 4)
        return mn > 6;
    if (b == 5 || b == 6)
        return mn > 5;
    return mn > 4;
}

std::string coinMinus()
{
    return Rnd() < 0.5 ? "-" : "";
}

// True when s reads like one of choices 1 to k - 1.
bool repeatsEarlier(const std::array<std::string, 6> &c, int k, const std::string &s)
{
    for (int i = 1; i < k; ++i)
        if (c[static_cast<std::size_t>(i)] == s)
            return true;
    return false;
}

// Choices 4 and 5 of a numeric base: a whole number 1 to 9999 other than the value, a coin for
// its sign; drawn again while it reads like an earlier choice.
std::string randomNumberChoice(const std::array<std::string, 6> &c, int k, long long value)
{
    std::string s;
    do {
        long long x = 0;
        do
            x = drawInt(9999) + 1;
        while (x == value);
        s = coinMinus() + NumStr(x);
    } while (repeatsEarlier(c, k, s));
    return s;
}

} // namespace

Problem generateProblem()
{
    Problem p;
    for (;;) {
        p.kind = drawInt(2) + 1;
        bool again = false;
        for (;;) {
            p.b = drawInt(8) + 2;
            p.base = NumStr(p.b);
            if (p.kind == 2) {
                p.b = 0;
                p.base = drawLetter("bcdfghkpqrstuvwxyz");
            }
            p.m = drawInt(8) + 2;
            p.n = drawInt(8) + 2;
            if (p.n == p.m || (p.kind == 1 && (p.m == p.b || p.n == p.b))) {
                again = true; // a new kind
                break;
            }
            if (p.kind == 2 || !tooLarge(p.b, p.m * p.n))
                break;
        }
        if (!again)
            break;
    }
    const int mn = p.m * p.n;
    auto &c = p.choice;
    if (p.kind == 1) {
        p.value = wholePower(p.b, mn);
        c[1] = NumStr(p.value);
        // One factor of the base too few.
        c[2] = coinMinus() + NumStr(wholePower(p.b, mn - 1));
        // The exponents added; for base 4 this has the value of choice 2, so only the sign can
        // tell them apart, and the sign is drawn again while they read alike.
        const std::string added = NumStr(wholePower(p.b, p.m + p.n));
        do
            c[3] = coinMinus() + added;
        while (repeatsEarlier(c, 3, c[3]));
        c[4] = randomNumberChoice(c, 4, p.value);
        c[5] = randomNumberChoice(c, 5, p.value);
        return p;
    }
    const std::string &b = p.base;
    c[1] = b + raisedNumber(mn);
    // The exponents written side by side.
    c[2] = coinMinus() + b + raisedDigit(p.m) + raisedDigit(p.n);
    // The exponents subtracted.
    const std::string difference =
        p.m < p.n ? platform::chars::RaisedMinus + raisedDigit(p.n - p.m) : raisedDigit(p.m - p.n);
    c[3] = coinMinus() + b + difference;
    // The exponents added, negated on a coin.
    std::string sum = raisedNumber(p.m + p.n);
    if (Rnd() < 0.5)
        sum = platform::chars::RaisedMinus + sum;
    c[4] = coinMinus() + b + sum;
    // Two random raised digits, drawn again while they are m and n side by side or the choice
    // reads like an earlier one (12 for m = 3, n = 4 would read like the right answer).
    do {
        int d1 = 0, d2 = 0;
        do {
            d1 = drawInt(9) + 1;
            d2 = drawInt(9) + 1;
        } while (d1 == p.m && d2 == p.n);
        std::string e = raisedDigit(d1) + raisedDigit(d2);
        if (Rnd() < 0.5)
            e = platform::chars::RaisedMinus + e;
        c[5] = coinMinus() + b + e;
    } while (repeatsEarlier(c, 5, c[5]));
    return p;
}

std::string problemText(const Problem &p)
{
    return "(" + p.base + raisedDigit(p.m) + ")" + raisedDigit(p.n);
}

} // namespace power_of_a_power
