#pragma once

// The mathematics of "Reducing Fractions to Lowest Terms": a proper fraction whose numerator and
// denominator are products of three or four of the primes 2, 3, 5, 7 and 11 and share at least
// two of them, its prime factors, the common factors and their product (the greatest common
// factor), the fraction in lowest terms, and four choices near it. Drawn from the shared random
// generator in a fixed order, so that a retry, an explanation and a test review of the same seed
// see the same fraction.

#include <array>
#include <string>
#include <vector>

namespace reducing_fractions_to_lowest_terms {

inline constexpr std::array<int, 6> kSmallPrimes = {0, 2, 3, 5, 7, 11};

struct Problem {
    std::vector<int> numFactors, denFactors; // the primes themselves, ascending
    std::vector<int> commonFactors;          // ascending, each as often as both parts hold it
    int numerator = 0, denominator = 0;
    int gcf = 0;
    int reducedNum = 0, reducedDen = 0;

    // Filled by makeChoices: "n/d" texts, choice 1 right.
    std::array<std::string, 5> choice{};
    int rightChoice = 1;
};

// The draws: the numerator's count of factors and its primes, then the denominator's; drawn
// again until the fraction is proper, its denominator at most 1000, two or more primes common,
// and the reduced fraction has a numerator of 2 or more and a denominator 2 or more above it.
Problem generateProblem();

// The choices (no draws): n/d (right), n-1 over d, n+1 over d, n over d-1.
void makeChoices(Problem &p);

// The order of boxes A to D (four draws): box i shows choice order[i].
std::array<int, 5> drawBoxOrder();

// "30 = 2 . 3 . 5" with the lesson font's multiplication dot.
std::string factorLine(int number, const std::vector<int> &factors);
// "GCF = 2 . 3 = 6".
std::string gcfLine(const Problem &p);

} // namespace reducing_fractions_to_lowest_terms
