#pragma once

// The mathematics of "Multiplying with Exponents": the product of two powers of one base, B^m and
// B^n, to be simplified to B^(m+n). The base is a digit 2 to 9 or a letter; m and n differ, are
// 2 to 7 and add up to at most 9. Four wrong choices carry other exponents (some negated, some on a
// wrong letter). Every value comes from the shared generator in a fixed order, so a seed always
// rebuilds the same problem and the same choices.

#include "engine/flow/random.h"

#include <array>
#include <string>

namespace multiplying_with_exponents {

struct Problem {
    int B = 0;         // the base value drawn, 1 to 9 (1 is shown as a letter)
    std::string base;  // the base as shown: a digit 2 to 9 or one letter
    int m = 0, n = 0;  // the two exponents
    int sum() const { return m + n; }
    // Choices 1 to 4 are wrong, choice 5 is right; each is the base character followed by the
    // exponent ("5-3", "x7").
    std::array<std::string, 6> choice{};
    std::array<int, 5> wrongExponent{}; // 1 to 4: the four distinct wrong exponents 1 to 9
};

// GenerateProblem: B, m and n until m + n <= 9 and m != n; the letter for a base of 1.
Problem generateProblem();
// MakeChoices: the four wrong choices (and the right one as choice 5).
void makeChoices(Problem &p);
// The order of the five boxes: box k shows choice order[k].
inline std::array<int, 6> boxOrder() { return ShuffledBoxOrder(5); }

// "5^3^ \xF8 5^4^": the problem in exponent markup.
std::string problemMarkup(const Problem &p);
// "5^7^": a choice in exponent markup (its first character the base, the rest raised).
std::string choiceMarkup(const std::string &choice);

} // namespace multiplying_with_exponents
