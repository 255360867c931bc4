#pragma once

// The mathematics of "Power of a Monomial": (c u^m · v^k)^p, with or without a coefficient c, to
// be simplified to c^p u^mp · v^kp. The wrong choices model the coefficient left unraised or raised
// wrongly, the exponents added or written side by side, and without a coefficient random powers
// or a wrong letter. The five choices are built with the problem. Texts hold superscript codes.

#include "engine/flow/random.h"

#include <array>
#include <string>

namespace power_of_a_monomial {

struct Problem {
    int c = 0;               // the coefficient 2 to 9, 0 for none
    std::string coefficient; // c as digits, empty for none
    std::string u, v;        // the two letters
    int m = 0, k = 0, p = 0; // the inner powers of u and v, the outer power
    // Choice 1 is right; 2 to 5 are wrong; no two read alike.
    std::array<std::string, 6> choice{};
};

// GenerateProblem: the monomial, the power and all five choices.
Problem generateProblem();
// The order of the five boxes: box k shows choice order[k].
inline std::array<int, 6> boxOrder() { return ShuffledBoxOrder(5); }

// "(3x" raised 2, dot, "y" raised 5, ")" raised 4, in superscript codes.
std::string problemText(const Problem &p);
// The coefficient of the fifth choice when there is one: c·p, or c^(p+1) where c·p would equal c^p.
long long fifthCoefficient(const Problem &p);

} // namespace power_of_a_monomial
