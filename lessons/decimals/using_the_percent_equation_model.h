#pragma once

// The mathematics of "Using the Percent Equation": an AMOUNT and a BASE (whole numbers 10 to 99,
// the amount the smaller) whose PERCENT has at most two decimals, and a question for one of the
// three: the AMOUNT, the PERCENT or the BASE. The choices are the right number and three slips
// (a percent not turned into a decimal, a division for a multiplication, ...); in about one
// problem in five a decoy takes the right number's place and "None of the above" is right.
// Every number shown is worked out in double precision from the whole amount and base and written
// with a single's seven digits, so a value that is exact in decimal reads exactly.

#include <array>
#include <string>

namespace using_the_percent_equation {

struct Problem {
    int amount = 0, base = 0;
    int problemKind = 1; // 1 find the AMOUNT, 2 the PERCENT, 3 the BASE
    std::string amountText, baseText, percentText;

    // Filled by makeChoices.
    std::array<std::string, 6> choice{}; // choices 1 to 4
    int rightChoice = 0;                 // 1, or 5 when a decoy stands in choice 1

    double percent() const { return 100.0 * amount / base; }
};

extern const std::array<const char *, 4> kPartName; // "AMOUNT", "PERCENT", "BASE"; 0 unused

Problem generateProblem();
void makeChoices(Problem &p);

// The question: "What number is 25% of 80?", "20 is what percent of 80?", "25% of what number
// is 20?".
std::string problemText(const Problem &p);
// The answer line's value: "20", ".25 (as a decimal)", "80".
std::string answerValueText(const Problem &p);
// The PERCENT as the prompt writes it ("81.25") and as a decimal (".8125").
std::string percentNumberText(const Problem &p);
std::string percentDecimalText(const Problem &p);

} // namespace using_the_percent_equation
