#pragma once

// The mathematics of "Scientific Notation": a number with one to five significant digits and one
// to seven zeros, written in decimal notation (450., .0045) and in scientific notation (4.5 times
// ten with a raised exponent), drawn from the shared random generator in a fixed order together
// with the five answer choices, so that a retry, a review and an explanation of the same seed see
// the same number and choices. Raised characters are the lesson font's superscript codes.

#include <array>
#include <string>

namespace scientific_notation {

struct Problem {
    // 1 or -1: shown in decimal, answered in scientific notation; 2 or -2 the other way round.
    // Positive: a large number (positive exponent); negative: a small number.
    int kind = 0;
    int zeros = 0;       // z, 1 to 7
    int digitCount = 0;  // m, 1 to 5
    std::string digits;  // the significant digits in order, 1 to 9 each
    std::string decimal; // "120." or ".00123": the point always written
    int e = 0;           // the exponent's magnitude
    std::string coefficient; // "1.23", "7."
    std::string power;       // "10" and the exponent in raised codes
    std::string scientific;  // coefficient, blank, times sign, blank, power
    std::array<std::string, 6> choice{}; // choices 1 to 5, drawn with the number
    int rightChoice = 1;                 // the choices are shuffled into the boxes

    bool small() const { return kind < 0; }
    bool toScientific() const { return kind == 1 || kind == -1; }
    int exponent() const { return small() ? -e : e; }
    // The text the problem shows.
    const std::string &shown() const { return toScientific() ? decimal : scientific; }
};

// The draws of the lesson's generator in their order, choices included.
Problem generateProblem();

// The answer boxes are 19 lesson columns wide. A decimal choice can be 16 characters (a point,
// ten zeros and five digits), one more than the lesson font at 20 points leaves room for; such a
// problem writes all its choices in the largest size at which every one fits whole.
inline constexpr int AnswerBoxColumns = 19;
int answerFontSize(const Problem &p);

// "10" and the exponent t in raised codes (a raised minus when t is negative, a tens digit when
// |t| is 10 or more).
std::string powerText(int t);

} // namespace scientific_notation
