#pragma once

// The mathematics of "Simplifying Expressions": an expression of four terms in the order variable
// term, constant, variable term, constant (2x + 5 + 4x - 2) that simplifies to one variable term
// and one constant (6x + 3), with the five answer choices, drawn from the shared random generator
// in a fixed order, so that a retry, a review, an explanation and a test item of the same seed
// see the same expression. No drawing here: the script shows what these functions give.

#include <array>
#include <string>

namespace simplifying_expressions {

struct Problem {
    int A = 0, B = 0; // the coefficients of the variable terms: -9 to -2 or 2 to 9
    int C = 0;        // the first constant: -9 to -2 or 2 to 9
    int D = 0;        // the second constant: -9 to 9, never 0
    char v = 'x';     // the variable, one of d, e, f, x, r, z, m, n
    std::string expression; // "2x + 5 + 4x - 2"
    std::array<int, 4> signOffset{}; // elements 1 to 3: characters before each operator sign

    // Filled by makeChoices.
    std::array<std::string, 6> choice{}; // choices 1 to 5; choice 1 is the simplified form
    int rightChoice = 1;                 // 1, or 5 when "None of the above" is right

    int coefficientSum() const { return A + B; }
    int constantSum() const { return C + D; }
};

// The draws of the generator, repeated until the sum of the coefficients is at least 2 in size,
// D is not 0, C + D is not 0 and a last coin comes up 1.
Problem generateProblem();

// One choice text from a coefficient k and a constant m: "6x + 3", "-6x - 3", "x" (k of size 1 or
// 0 is written as the letter alone), "x + 7".
std::string choiceText(const Problem &p, int k, int m);

// The five choices (no draws), then the draw that makes "None of the above" right about one time
// in five.
void makeChoices(Problem &p);

// The simplified form.
std::string simplified(const Problem &p);

// The operator sign of a value: "+" for a positive value, "-" for a negative one.
std::string signOf(int x);

} // namespace simplifying_expressions
