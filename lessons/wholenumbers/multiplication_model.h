#pragma once

// The mathematics of "Multiplication" (of signed numbers), the twin of "Addition": two numbers
// from -20 to 20 of size at least 2; five choices, the product and four values 1 to 20 away from
// it (never 0, all different), each a raised sign and digits; about one problem in ten has
// "None of the above" for its answer, the product then shown in no box. No drawing here.

#include <array>
#include <string>

namespace multiplication {

struct Problem {
    int a = 0, b = 0;

    std::array<std::string, 6> choice{}; // choices 1 to 5
    int rightChoice = 0;                 // 1, or 5 when "None of the above" is right

    std::string text() const; // the problem line
    int product() const { return a * b; }
};

// Four draws an attempt, made again while a number's size is 0 or 1.
Problem generateProblem();

// The product, four wrong values (an offset drawn like a number, again while the value is 0 or
// repeats a choice), then one draw that makes "None of the above" right about one time in ten.
void makeChoices(Problem &p);

} // namespace multiplication
