#pragma once

// The mathematics of "Solving More Complex Linear Equations": a·v + c = b·v + d with the letter
// on both sides and a whole solution other than 0 (a and b from -9 to 9, |a| at least |b| + 2;
// c and d from -15 to 15, of different size; none of them 0), and the five choices of the
// equation lessons. The draws come from the shared random generator in a fixed order.

#include <array>
#include <string>

namespace solving_more_complex_linear_equations {

struct Problem {
    std::string letter;
    int a = 0, b = 0, c = 0, d = 0;

    std::array<std::string, 6> choice{};
    int rightChoice = 0;
    std::array<int, 6> order{};

    int solution() const { return (d - c) / (a - b); }
};

Problem generateProblem();
void makeChoices(Problem &p);

std::string leftSide(const Problem &p);  // "5x + 7"
std::string rightSide(const Problem &p); // "3x + 11"

} // namespace solving_more_complex_linear_equations
