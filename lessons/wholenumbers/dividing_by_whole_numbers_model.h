#pragma once

// The mathematics of "Dividing by Whole Numbers": a divisor of two or three digits, a quotient
// of two or three digits none of them 0, and their product (at most five digits) as the
// dividend; five different choices, the quotient and four numbers within 51 below and 50 above
// it (a negative one written without its sign), of which the boxes show four beside "None of the
// above". No drawing here.

#include <array>
#include <string>

namespace dividing_by_whole_numbers {

struct Problem {
    long divisorValue = 0;
    long dividendValue = 0;
    std::string divisor;  // digits, no leading blank
    std::string dividend;

    std::array<std::string, 6> choice{}; // choices 1 to 5; 5 is never shown
    int rightChoice = 0;

    long quotient() const { return dividendValue / divisorValue; }
};

// Three draws an attempt (the divisor's size, the divisor, the quotient), made again until the
// quotient has no digit 0 and the dividend no more than five digits.
Problem generateProblem();

// The quotient, then four candidates drawn again together until all five differ.
void makeChoices(Problem &p);

} // namespace dividing_by_whole_numbers
