#pragma once

// The mathematics of "Solving Linear Equations with 2 Operations": an equation a·letter + c = d
// with a whole solution other than 0 (a from -9 to 9, never 0 or 1; c and d from -15 to 15,
// never 0 and never of equal size), and the five choices: the solution and values a student gets
// by a wrong step (some of them fractions, written as NumStr writes a single), whole numbers from
// -38 to 38 where those clash, and the order of boxes A to D. The draws come from the shared
// random generator in a fixed order; the explanation draws only the equation.

#include <array>
#include <string>

namespace solving_linear_equations_2 {

struct Problem {
    std::string letter; // one of m, n, r, t, x, y
    int a = 0;          // -9 to 9, not 0 or 1
    int c = 0;          // -15 to 15, not 0
    int d = 0;          // -15 to 15, not 0, |d| other than |c|

    // Filled by makeChoices: choice 1 to 5 (5 only behind "None of the above"), the right one
    // (1, or 5 when none of boxes A to D holds the solution), and order[k] the choice in box k.
    std::array<std::string, 6> choice{};
    int rightChoice = 0;
    std::array<int, 6> order{};

    int solution() const { return (d - c) / a; }
};

Problem generateProblem();
void makeChoices(Problem &p);

std::string leftSide(const Problem &p);  // "3x + 5", "-x - 7"
std::string rightSide(const Problem &p); // "-7"

} // namespace solving_linear_equations_2
