#pragma once

// The mathematics of "Prime Factorization": the table of the first 47 primes (packed three
// characters a prime), a number N made of four or five primes up to 13 and at most 999 drawn
// from the shared random generator with the lesson's restarts, its factor string, the four
// wrong factorizations built by keeping, swapping, repeating or leaving out factors, and the
// steps of the factor tree (the first prime that divides what is left, again and again).

#include <array>
#include <string>
#include <vector>

namespace prime_factorization {

// The 47 primes 2 to 211 as one text, each right-aligned in three characters.
const std::string &packedPrimeTable();
// Prime n (1 to 47) of the packed table.
int primeAt(int n);
// The factors written in a factor string multiplied; negative when they are not in
// non-decreasing order.
long long factorProduct(const std::string &factors);
// How many prime factors n has (with repeats) when all are 2 to 13; 99 when one is larger.
int countSmallPrimeFactors(int n);
// Factors joined by blank, multiplication dot, blank.
std::string factorString(const std::vector<int> &factors);

struct Problem {
    int n = 0;                // the number to factor, 16 to 999
    std::vector<int> factors; // its prime factors in non-decreasing order (4 or 5 of them)
};

struct Choices {
    std::array<std::string, 6> text{}; // 1 to 5 as factor strings
    int right = 1;                     // 1, or 5 for "None of the above"
};

// GenerateProblem: the count, the factor positions, the restarts.
Problem generateProblem();
// MakeChoices: the wrong factorizations and the "None of the above" draw, after generateProblem.
Choices makeChoices(const Problem &p);

// One step of the factor tree: what was left, the prime split off it, what is left now.
struct TreeStep {
    int before = 0, prime = 0, after = 0;
};
// The steps that factor p.n down to 1, each by the smallest prime that divides what is left.
std::vector<TreeStep> treeSteps(const Problem &p);
// The factorization line after s steps: one blank, the primes found, and what is left
// (" 60", " 2 . 30", ...).
std::string treeLine(const Problem &p, int s);

} // namespace prime_factorization
