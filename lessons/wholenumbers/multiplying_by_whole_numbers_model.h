#pragma once

// The mathematics of "Multiplying by Whole Numbers": a multiplicand of two or three digits (its
// leading digit never 0) times a two-digit multiplier without a digit 0; five different choices,
// the product and four numbers within 51 below and 50 above it, of which the boxes show four
// beside "None of the above". No drawing here.

#include <array>
#include <string>

namespace multiplying_by_whole_numbers {

struct Problem {
    int numDigits = 0;        // of the multiplicand, 2 or 3
    std::string multiplicand; // digits, highest place first
    std::string multiplier;   // two digits 1 to 9

    std::array<std::string, 6> choice{}; // choices 1 to 5; 5 is never shown
    int rightChoice = 0;

    long product() const;
};

// 3 + NumDigits draws: NumDigits, the multiplicand's digits, the multiplier's.
Problem generateProblem();

// The product, then four offsets from -51 to +50 drawn again together until all five differ.
void makeChoices(Problem &p);

} // namespace multiplying_by_whole_numbers
