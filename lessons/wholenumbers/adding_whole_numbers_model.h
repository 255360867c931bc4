#pragma once

// The mathematics of "Adding Whole Numbers": two numbers of two or three digits (no digit 0)
// added in columns, drawn so that either no column carries or the ones column carries, and never
// with a ones column of exactly 10; the four choices are the sum and the sum moved by one, by a
// place (10 or 100) and by both. No drawing here.

#include <array>
#include <string>

namespace adding_whole_numbers {

struct Problem {
    int numDigits = 0;                          // 2 or 3 columns
    std::array<std::array<int, 4>, 3> digit{};  // digit[r][c]: addend r (1, 2), column c from the left
    long total = 0;                             // the exact sum

    std::array<std::string, 6> choice{}; // choices 1 to 4
    int rightChoice = 0;

    // The digits of addend r as text, highest place first.
    std::string addend(int r) const;
    long value(int r) const;
    // The sum of column c (from the left) without carries.
    int columnSum(int c) const { return digit[1][std::size_t(c)] + digit[2][std::size_t(c)]; }
};

// Draws until a pair is accepted: each attempt NumDigits, then the upper number's digits from
// left to right, then the lower number's.
Problem generateProblem();

// The sum, the sum +/- 1, +/- a place, and both: two draws.
void makeChoices(Problem &p);

// "ones", "tens", "hundreds" for 0, 1, 2 places from the right.
std::string columnName(int placesFromRight);

} // namespace adding_whole_numbers
