#pragma once

// The mathematics of "Adding Decimal Numbers": two decimal numbers below 10 of different shapes
// (whole digits 0 or 1, decimal digits 0 to 2, every digit 1 to 9) whose vertical form has the
// ones, tenths and hundredths columns, with a sum of at least 2; the choices are the sum and the
// sum less 2, less 1 and plus 1. Amounts are held in hundredths, so every text is exact.

#include <array>
#include <string>

namespace adding_decimal_numbers {

struct Problem {
    int firstWhole = 0, firstDecimals = 0;
    int secondWhole = 0, secondDecimals = 0;
    long firstHundredths = 0, secondHundredths = 0; // the addends, in hundredths

    // digitText[r][c]: addend r (1, 2), column c (1 ones, 2 tenths, 3 hundredths); "0" where the
    // addend has no digit.
    std::array<std::array<std::string, 4>, 3> digitText{};
    std::array<std::array<int, 4>, 3> digitValue{};

    // Filled by makeChoices.
    std::array<std::string, 6> choice{}; // choices 1 to 4, choice 1 right
    int rightChoice = 0;

    double firstAddend() const { return double(firstHundredths) / 100.0; }
    double secondAddend() const { return double(secondHundredths) / 100.0; }
    long sumHundredths() const { return firstHundredths + secondHundredths; }
};

Problem generateProblem();
void makeChoices(Problem &p);

// An addend as the prompt writes it: a 0 before a leading point (0.45).
std::string addendText(long hundredths);
// "Add: 2.25 + 0.35"
std::string prompt(const Problem &p);
// A number of hundredths as NumStr writes it: no trailing zeros, no 0 before the point (.6).
std::string hundredthsText(long hundredths);

} // namespace adding_decimal_numbers
