#pragma once

// The mathematics of "Subtracting Whole Numbers": two numbers of two or three digits, the larger
// above, drawn so that only the ones column may need a borrow (every higher column of the
// minuend exceeds the subtrahend's by at least 2); five choices, the difference and four numbers
// that differ from it by one in some of their digits. No drawing here.

#include <array>
#include <string>

namespace subtracting_whole_numbers {

struct Problem {
    int numDigits = 0;       // 2 or 3
    std::string minuend;     // digits, highest place first, no leading "0"
    std::string subtrahend;  // as many digits

    std::array<std::string, 6> choice{}; // choices 1 to 5
    int rightChoice = 0;

    long difference() const;
    // The ones column needs a borrow.
    bool borrows() const { return minuend.back() < subtrahend.back(); }
};

// One draw for NumDigits, then the minuend's digits and the subtrahend's, drawn again whole until
// the subtrahend is smaller and the higher columns pass their test.
Problem generateProblem();

// The difference, then four candidates built digit by digit from the ones digit up, each redrawn
// while it repeats an earlier choice.
void makeChoices(Problem &p);

} // namespace subtracting_whole_numbers
