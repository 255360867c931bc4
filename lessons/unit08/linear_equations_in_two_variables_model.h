#pragma once

// The mathematics of "Linear Equations in Two Variables": a linear equation in x and y in one of
// three shapes and an ordered pair that solves it about half of the time, drawn from the shared
// random generator in a fixed order, so that a retry, a review, an explanation and a test item of
// the same seed show the same equation and pair. No drawing here.

#include <string>

namespace linear_equations_in_two_variables {

struct Problem {
    int kind = 1;           // 1: Ax + By = C, 2: Ax = By + C, 3: By = Ax + C
    int A = 0, B = 0;       // the coefficients of x and y, 2 to 6 in size, A <> B
    int x = 0, y = 0;       // the ordered pair shown
    int C = 0;              // the constant, from the pair drawn before x was moved off it
    int pairIsSolution = 0; // 1 when (x, y) solves the equation

    // The values of the two sides with the pair put in (the right side of kind 1 is C).
    int lhs() const;
    int rhs() const;
};

// The draws of a problem: the kind, A, B, the pair, then one draw that keeps the pair on the line
// or moves x one to the right of it.
Problem generateProblem();

// The equation as shown: "3x - 2y = 12", "4x = -5y + 3", "-2y = 3x - 0".
std::string equationText(const Problem &p);
// The question's first line: "Is the ordered pair (3,-4) a solution".
std::string questionLine(const Problem &p);

// The substituted line in its pieces as the explanation prints them one after another: kind 1
// "3(2)", " + ", "4(-1)", " = ", "2"; kinds 2 and 3 "3(2)", " = ", "4(-1)", " - ", "5".
struct Substituted {
    std::string first, op1, second, op2, last; // printed in this order
};
Substituted substituted(const Problem &p);
// The column where the substituted line starts, so that its "=" stands in column 20.
int substitutedColumn(const Problem &p);

// The closing sentence of the explanation.
std::string verdictSentence(const Problem &p);

} // namespace linear_equations_in_two_variables
