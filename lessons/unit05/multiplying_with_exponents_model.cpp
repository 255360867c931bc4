/*
 * Draws a multiplying-powers problem and its answer strings from the shared generator. makeChoices
 * needs the base and the sum from generateProblem, and choiceMarkup turns a choice's plain text
 * into raised form.
 */
#include "lessons/unit05/multiplying_with_exponents_model.h"

#include "lessons/unit05/exponent_codes.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

namespace multiplying_with_exponents {

using namespace unit05;

Problem generateProblem()
{
    Problem p;
    // drawInt(n) gives 0 to n - 1, so each exponent is first drawn from 2 to 9. The test keeps
    // pairs from 2 to 7 with a sum of at most 9: 3 and 6 pass, 4 and 4 do not.
    do {
        // All three are drawn on every pass.
        p.B = drawInt(9) + 1;
        p.m = drawInt(8) + 2;
        p.n = drawInt(8) + 2;
    } while (p.m + p.n > 9 || p.m == p.n);
    p.base = NumStr(p.B);
    // A base of 1 would make the rule trivial: a letter stands for it.
    if (p.B == 1)
        p.base = drawLetter("bcdfghkmnpqrstuvwxyz");
    return p;
}

void makeChoices(Problem &p)
{
    for (;;) {
        int picks[4];
        ShuffleInto(9, 4, picks);
        bool clash = false;
        // Any pick equal to the sum throws away all four picks and draws again.
        for (int i = 0; i < 4; ++i)
            clash = clash || picks[i] == p.sum();
        if (clash)
            continue;
        for (int i = 0; i < 4; ++i)
            p.wrongExponent[static_cast<std::size_t>(i + 1)] = picks[i];
        break;
    }
    for (int i = 1; i <= 4; ++i) {
        // Each wrong choice gets a minus sign with chance 0.25 and, from a separate draw, a letter
        // base with chance 0.25.
        const std::string sign = Rnd() < 0.25 ? "-" : "";
        std::string baseChar = p.base;
        if (Rnd() < 0.25)
            baseChar = drawLetter("abcdfghkmnpqrstuvwxyz");
        p.choice[static_cast<std::size_t>(i)] =
            baseChar + sign + NumStr(p.wrongExponent[static_cast<std::size_t>(i)]);
    }
    p.choice[5] = p.base + NumStr(p.sum());
}

std::string problemMarkup(const Problem &p)
{
    return p.base + "^" + NumStr(p.m) + "^ " + platform::chars::Dot + " " + p.base + "^" + NumStr(p.n) + "^";
}

std::string choiceMarkup(const std::string &choice)
{
    return choice.substr(0, 1) + "^" + choice.substr(1) + "^";
}

} // namespace multiplying_with_exponents
