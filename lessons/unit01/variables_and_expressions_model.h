#pragma once

// The mathematics of "Variables and Expressions": an expression of three terms in three
// variables whose values are given, drawn from the shared random generator in a fixed order, so
// that a retry, a review and an explanation of the same seed see the same expression; its value,
// and the four wrong values that go with it in the answer boxes.

#include <array>
#include <string>

namespace variables_and_expressions {

struct Problem {
    // Elements 1 to 3 are used; element 0 stays empty.
    std::array<int, 4> coefficient{};   // -9 to 9, never 0
    std::array<std::string, 4> letter{}; // one lower-case letter per variable
    std::array<int, 4> value{};          // the variables' values, -9 to 9, never 0
    // Which variables a term holds: bit 0 variable 1, bit 1 variable 2, bit 2 variable 3 (0 to 6;
    // 0 is a constant term).
    std::array<int, 4> pattern{};
    std::array<int, 4> termValue{}; // coefficient times the values of the term's variables
    // Sign, coefficient and letters of every term, each followed by one blank.
    std::string text;

    // Filled by makeChoices.
    std::array<int, 6> choiceValue{};  // choices 1 to 5 (5: shown only as "None of the above")
    std::array<std::string, 6> choice{}; // choices 1 to 4 as the boxes show them
    int rightChoice = 0;                 // 1 to 5

    int answer() const { return termValue[1] + termValue[2] + termValue[3]; }
    // How many variables term i holds (0 to 2).
    int variableCount(int i) const;
};

// One draw of the lesson's generator.
Problem generateProblem();
// The problem of a problem screen: drawn again until the value is 10 or more in absolute value.
Problem generateAskedProblem();

// The text of term i of a problem: sign, coefficient (no 1 before a variable) and letters in the
// order variable 3, 2, 1, without the blank that follows it.
std::string termText(const Problem &p, int i);

// The wrong values and the place of the right one, drawn after the problem.
void makeChoices(Problem &p);

// A value list line: the letter, " =", and the value with its last digit in the sixth column
// after the letter.
std::string valueLine(const Problem &p, int j);

} // namespace variables_and_expressions
