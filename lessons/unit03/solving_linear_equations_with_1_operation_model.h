#pragma once

// The mathematics of "Solving Linear Equations With 1 Operation": an equation in one letter that
// one operation solves, either letter + c = d (add the opposite of c) or a·letter = d (multiply
// by the reciprocal of a), with a whole solution other than 0, and the five answer choices. The
// draws come from the shared random generator in a fixed order, so that a retry, a review, an
// explanation and a test item of the same seed show the same equation.

#include <array>
#include <string>

namespace solving_linear_equations_1 {

struct Problem {
    std::string letter; // one of m, n, r, t, x, y
    int kind = 0;       // 1: letter + c = d; 2: a·letter = d
    int a = 0;          // the coefficient: 1 (kind 1) or ±2 to ±9 (kind 2)
    int c = 0;          // the constant on the left, -15 to 15 (0 for kind 2)
    int d = 0;          // the right side, -15 to 15, never 0

    // Filled by makeChoices: choice 1 to 4 go into boxes A to D (shuffled), choice 5 is the
    // value "None of the above" stands for; rightChoice 1, or 5 when none of A to D is right.
    std::array<std::string, 6> choice{};
    int rightChoice = 0;

    int solution() const { return (d - c) / a; }
};

// The draws: the letter, then kind, coefficient and constants until the equation is sound.
Problem generateProblem();

// The solution and four different whole numbers from -38 to 38; one time in five the solution
// moves to entry 5 and "None of the above" is right.
void makeChoices(Problem &p);

// "x + 5", "-3m": the left side; "7": the right side.
std::string leftSide(const Problem &p);
std::string rightSide(const Problem &p);

} // namespace solving_linear_equations_1
