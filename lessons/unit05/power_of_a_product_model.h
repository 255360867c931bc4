#pragma once

// The mathematics of "Power of a Product": a product of two factors raised to a power, a number
// times a letter ((3·x)^4) or a letter times a letter ((c·d)^4), to be simplified to the product
// of the powers (81·x^4, c^4·d^4). The five choices are built with the problem, so an explanation
// regenerates them too. Texts hold superscript codes and the multiplication dot.

#include "engine/flow/random.h"

#include <array>
#include <string>

namespace power_of_a_product {

struct Problem {
    int kind = 0;        // 1 a number times a letter, 2 a letter times a letter
    int c = 0;           // the number (kind 1), 0 for kind 2
    std::string first;   // the first factor: c as digits, or a letter
    std::string second;  // the second factor: a letter
    int n = 0;           // the power, 2 to 9
    // Choice 1 is right; 2 to 5 are wrong. Superscript codes, not "^" runs.
    std::array<std::string, 6> choice{};
};

// GenerateProblem: the factors, the power and all five choices.
Problem generateProblem();
// The order of the five boxes: box k shows choice order[k].
inline std::array<int, 6> boxOrder() { return ShuffledBoxOrder(5); }

// "(3\xF8x)^4^": the problem in exponent markup.
std::string problemMarkup(const Problem &p);
// c^n as digits (kind 1).
long long coefficient(const Problem &p);

} // namespace power_of_a_product
