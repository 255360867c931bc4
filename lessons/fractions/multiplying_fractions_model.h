#pragma once

// The mathematics of "Multiplying Fractions": two proper fractions with denominators 2 to 30 in
// lowest terms, their product, and the choices: the product, the sum of the numerators over the
// sum of the denominators (adding across), the quotient, two random fractions (the fifth the
// stand-in for the product in a "None of the above" problem). Drawn from the shared random
// generator in a fixed order, so that a retry, an explanation and a test review of the same seed
// see the same fractions.

#include <array>
#include <string>

namespace multiplying_fractions {

struct Problem {
    int num1 = 0, den1 = 0, num2 = 0, den2 = 0;
    // Filled by makeChoices: choices 1 to 5 in lowest terms, choice 1 the product.
    std::array<int, 6> choiceNum{}, choiceDen{};
    int rightChoice = 0;          // 1, or 5 when no box shows the product
    std::array<int, 6> boxOrder{}; // box i shows choice boxOrder[i]; boxOrder[5] = 5
};

// num/den divided by the primes up to 97 while both allow.
std::pair<int, int> ReduceByPrimes(int num, int den);

// den1, num1, den2, num2 (each denominator 2 to 30, each numerator 1 below it), reduced.
Problem generateProblem();

// The five choices, every one a value of its own: a choice equal to one before it, or to the
// product, is drawn again as a random fraction; then in one problem in five the product is left
// out (choice 1 takes choice 5's value); then the box order.
void makeChoices(Problem &p);

} // namespace multiplying_fractions
