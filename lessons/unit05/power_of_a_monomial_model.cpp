#include "lessons/unit05/power_of_a_monomial_model.h"

#include "lessons/unit05/exponent_codes.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

namespace power_of_a_monomial {

using namespace unit05;

namespace {

const std::string kLetters = "abcdfghkmnpqrstuvwxyz";

} // namespace

long long fifthCoefficient(const Problem &p)
{
    // For 2 and 2, c·p is c^p itself; the exponents added (c^(1+p)) stands in for it.
    if (static_cast<long long>(p.c) * p.p == wholePower(p.c, p.p))
        return wholePower(p.c, p.p + 1);
    return static_cast<long long>(p.c) * p.p;
}

Problem generateProblem()
{
    Problem p;
    do {
        p.c = 0;
        p.coefficient.clear();
        if (Rnd() < 0.5) {
            p.c = drawInt(8) + 2;
            p.coefficient = NumStr(p.c);
        }
        p.u = drawLetter(kLetters);
        p.m = drawInt(8) + 2;
        do
            p.v = drawLetter(kLetters);
        while (p.v == p.u);
        p.k = drawInt(8) + 2;
        do
            p.p = drawInt(8) + 2;
        while (p.p == p.k);
    } while (p.c != 0 && wholePower(p.c, p.p) > 999);
    const std::string answerCoefficient = p.c != 0 ? NumStr(wholePower(p.c, p.p)) : "";
    const std::string S1 = raisedNumber(p.m * p.p), S2 = raisedNumber(p.k * p.p);
    const std::string &u = p.u, &v = p.v;
    auto &c = p.choice;
    c[1] = answerCoefficient + u + S1 + platform::chars::Dot + v + S2;
    // The exponents added (no draws): built first so that choice 2 can keep away from it.
    c[3] = answerCoefficient + u + raisedNumber(p.p + p.m) + platform::chars::Dot + v + raisedNumber(p.p + p.k);
    // The coefficient not raised; without one, two random raised digits.
    if (p.c == 0) {
        do {
            const double r1 = Rnd();
            const double r2 = Rnd();
            c[2] = u + raisedDigit(static_cast<int>(8 * r1) + 2) + platform::chars::Dot + v +
                raisedDigit(static_cast<int>(8 * r2) + 2);
        } while (c[2] == c[1] || c[2] == c[3]);
    } else {
        c[2] = p.coefficient + u + S1 + platform::chars::Dot + v + S2;
    }
    // The exponents written side by side.
    c[4] = answerCoefficient + u + raisedNumber(10 * p.m + p.p) + platform::chars::Dot + v +
        raisedNumber(10 * p.k + p.p);
    if (p.c != 0) {
        // The coefficient multiplied by the power.
        c[5] = NumStr(fifthCoefficient(p)) + u + S1 + platform::chars::Dot + v + S2;
        return p;
    }
    // A wrong letter.
    std::string w;
    do
        w = drawLetter(kLetters);
    while (w == u || w == v);
    c[5] = w + S1 + platform::chars::Dot + v + S2;
    if (Rnd() < 0.5)
        c[5] = u + S1 + platform::chars::Dot + w + S2;
    return p;
}

std::string problemText(const Problem &p)
{
    return "(" + p.coefficient + p.u + raisedDigit(p.m) + platform::chars::Dot + p.v + raisedDigit(p.k) + ")" +
        raisedDigit(p.p);
}

} // namespace power_of_a_monomial
