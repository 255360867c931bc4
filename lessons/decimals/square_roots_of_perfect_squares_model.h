#pragma once

// The mathematics of "Square Roots of Perfect Squares": the square of a whole number from 11 to
// 69 that is no multiple of ten, and four choices within the root's own ten (the root and the
// three numbers above it when its last digit is 5 or less, else the three below it).

#include <array>
#include <string>

namespace square_roots_of_perfect_squares {

struct Problem {
    int root = 0;
    int square = 0;
    int lowerTen = 0, upperTen = 0; // the tens the root lies between
    int squareLastDigit = 0;

    // Filled by makeChoices.
    std::array<std::string, 6> choice{}; // choices 1 to 4, 1 right
    int rightChoice = 0;
};

Problem generateProblem();
void makeChoices(Problem &p);

// "Find the square root of 2916."
std::string prompt(const Problem &p);

// The digit case of the explanation, by the square's last digit.
struct DigitCase {
    int first = 0, second = 0;   // the candidate last digits of the root (second 0: only one)
    std::string tail;            // of the first sentence, after "The last digit of 2916"
    std::string line;            // the summary line on the lesson panel
    std::string why;             // the "Why?" sentence
    std::string third;           // "Let's try both ..." or "Let's check ..."
};
DigitCase digitCase(int squareLastDigit);

} // namespace square_roots_of_perfect_squares
