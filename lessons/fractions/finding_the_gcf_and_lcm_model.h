#pragma once

// The mathematics of "Finding the GCF and LCM": the least common multiple of two numbers up to 100
// or the greatest common factor of two numbers from 201 to 300, both made of primes up to 97 and
// sharing at least two prime factors; the choices (the answer, the other of GCF and LCM, three
// random numbers up to 400; sometimes a random number in place of the answer and "None of the
// above" right); the prime factorizations the explanation shows. Drawn from the shared random
// generator in a fixed order, so that a retry, an explanation and a test review of the same seed
// see the same numbers.

#include <array>
#include <string>

namespace finding_the_gcf_and_lcm {

struct Problem {
    int kind = 0; // 0 the LCM is asked, 1 the GCF
    int numberA = 0, numberB = 0;
    int gcf = 0, lcm = 0;

    // Filled by makeChoices: choices 1 to 5, choice 1 the answer (or its stand-in).
    std::array<std::string, 6> choice{};
    int rightChoice = 0;

    int answer() const { return kind == 0 ? lcm : gcf; }
};

// The factorization by the primes up to 97, with the lesson font's multiplication dot: 60 gives
// "2.2.3.5"; *rest is what is left (1 when the factorization is complete).
std::string FactorString(int n, int *rest = nullptr);

// The kind, then the two numbers, drawn again until both factor completely, they differ, share
// two or more prime factors and (for the LCM) neither divides the other.
Problem generateProblem();

// The choices: the answer, the other of GCF and LCM, three numbers 1 to 400; a repeated value is
// drawn again until all five differ; then in one problem in five choice 1 takes choice 5's number.
void makeChoices(Problem &p);

// The prompt; the diagnostic test names the LCM in full.
std::string prompt(const Problem &p, bool diagnostic);

} // namespace finding_the_gcf_and_lcm
