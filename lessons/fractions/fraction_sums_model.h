#pragma once

// The mathematics that "Adding Fractions" and "Subtracting Fractions" share: two proper fractions
// in lowest terms with unlike denominators (3 to 15 as drawn, mostly with a common prime factor),
// their sum or difference, the choices (the answer in lowest terms, a numerator off by one or two,
// two random improper fractions; sometimes a decoy in place of the answer and "None of the above"
// right), the reduction by the primes up to 97 and the prime-power factorization the explanation
// shows. One call of drawProblem makes every draw of a problem, its choices and its box order
// included, so that the problem part and its explanation replay the same draws from a seed.

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace fraction_sums {

struct Problem {
    int opSign = 1; // +1 adding, -1 subtracting
    int num1 = 0, den1 = 0, num2 = 0, den2 = 0;
    // Filled by the choices: choice k (1 to 4) in lowest terms.
    std::array<int, 5> choiceNum{}, choiceDen{};
    int rightChoice = 0;          // 1, or 5 when the answer stands in no box
    std::array<int, 6> boxOrder{}; // box i shows choice boxOrder[i]; boxOrder[5] = 5

    // num1 * den2 + opSign * den1 * num2, over den1 * den2.
    int sumNum() const { return num1 * den2 + opSign * den1 * num2; }
    std::string opText() const { return opSign > 0 ? "+" : "-"; }
};

// A fraction divided by the primes 2 to 97 as long as both parts allow; count is the number of
// primes divided out, minus one (-1 for nothing divided out; -1 and den 1 for a zero numerator).
struct Reduced {
    int num = 0, den = 0, count = 0;
};
Reduced ReduceByPrimes(int num, int den);

// The addends: den1, num1, den2, (den2 := den1 for one draw in three), num2, drawn again while
// the result is 0 or less, the reduced denominators are equal or one divides the other, or (in 97
// draws of 100) the denominators have no common prime factor.
void generateProblem(Problem &p);

// Every draw of a problem: the addends and the choices. When the numerator off by one or two
// reduces to another denominator than the answer (nine times in ten), or choices 3 and 4 find no
// new value within a bounded number of draws, the addends are drawn anew; choices that repeat a
// value, or show the answer in a "None of the above" problem, are drawn again.
Problem drawProblem(int opSign);

// The prime factors of n with their exponents, ascending: 12 gives {{2, 2}, {3, 1}}.
std::vector<std::pair<int, int>> FactorPowers(int n);
// The factorization as the lesson panel's exponent printer writes it: "2^2^" + dot + "3".
std::string FactorText(const std::vector<std::pair<int, int>> &factors);

} // namespace fraction_sums
