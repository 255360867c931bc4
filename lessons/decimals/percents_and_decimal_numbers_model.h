#pragma once

// The mathematics of "Percents and Decimal Numbers": a decimal number of two to four digits
// (last digit not 0) to be written as a percent, or a percent to be written as a decimal
// number; the choices are the number times 100, 1, 0.1 and 10 (or divided by 100, 0.01, 0.1 and
// 10), written as the plain number-to-text conversion writes them (a leading blank, no 0 before
// the point).

#include <array>
#include <string>

namespace percents_and_decimal_numbers {

struct Problem {
    int convertKind = 1;  // 1 decimal to percent, 2 percent to decimal
    int digitCount = 0;   // 2 to 4
    int shownPlaces = 0;  // decimal places of the number shown
    int digitNumber = 0;  // the digits as a whole number
    double shownValue = 0;
    std::string digitText;  // the digits, blanks in front to 4 characters
    std::string spacedText; // 9 characters: digits at positions 2, 4, 6, 8, the point between

    // Filled by makeChoices.
    std::array<std::string, 6> choice{}; // choices 1 to 4, 1 right
    int rightChoice = 0;
};

Problem generateProblem();
void makeChoices(Problem &p);

// "Write the following decimal number as a percent:" or "... percent as a decimal number:".
std::string prompt(const Problem &p);
// The answer as the explanation's last sentence gives it: " 45 %" or " .45".
std::string answerText(const Problem &p);

} // namespace percents_and_decimal_numbers
