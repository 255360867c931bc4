#pragma once

// The mathematics of "Power of a Power": (b^m)^n with m != n, to be simplified to b^mn. A numeric
// base gives one of six small problems whose answer is written out (4096 or 6561); a letter base
// gives the letter with the exponent mn. The five choices are built with the problem, so an
// explanation regenerates them too. Texts hold superscript codes.

#include "engine/flow/random.h"

#include <array>
#include <string>

namespace power_of_a_power {

struct Problem {
    int kind = 0;       // 1 a numeric base, 2 a letter
    int b = 0;          // the numeric base (kind 1), 0 for kind 2
    std::string base;   // the base as printed
    int m = 0, n = 0;   // the inner and the outer exponent
    long long value = 0; // b^mn (kind 1)
    // Choice 1 is right; 2 to 5 are wrong; no two read alike.
    std::array<std::string, 6> choice{};
};

// GenerateProblem: kind, base, exponents and all five choices.
Problem generateProblem();
// The order of the five boxes: box k shows choice order[k].
inline std::array<int, 6> boxOrder() { return ShuffledBoxOrder(5); }

// "(b" raised m ")" raised n, in superscript codes.
std::string problemText(const Problem &p);

} // namespace power_of_a_power
