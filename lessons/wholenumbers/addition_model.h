#pragma once

// The mathematics of "Addition" (of signed numbers): two numbers from -20 to 20, at least one
// negative and of different sizes; four choices, the sum, the sum with the other sign, a - b and
// b - a, each a raised sign and digits. No drawing here.

#include <array>
#include <string>

namespace addition {

struct Problem {
    int a = 0, b = 0;

    std::array<std::string, 6> choice{}; // choices 1 to 4
    int rightChoice = 0;

    std::string text() const; // the problem line
    int sum() const { return a + b; }
};

// Four draws an attempt (a's sign and size, b's), made again while both are positive or their
// sizes are equal.
Problem generateProblem();

// a + b, -(a + b), a - b, b - a (no draws).
void makeChoices(Problem &p);

} // namespace addition
