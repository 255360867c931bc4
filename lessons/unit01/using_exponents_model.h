#pragma once

// The mathematics of the lesson Using Exponents: a power b^e of a whole-number base 2 <= |b| <= 9
// with a whole-number exponent that is positive, zero or negative, its four answer choices (the
// value, the value with a neighbouring exponent, and the reciprocals of both), and the texts the
// lesson writes for it. Every random value comes from the shared generator in a fixed order, so a
// seed always rebuilds the same problem.

#include <array>
#include <string>

namespace using_exponents {

struct Problem {
    int b = 0; // the base
    int e = 0; // the exponent
    // Drawn by makeChoices: the neighbouring exponent of the wrong choices (1 when |e| < 2).
    int otherExponent = 1;
    std::array<std::string, 6> choice{}; // choices 1 to 4
    int rightChoice = 0;                 // always 1: the boxes are shuffled by the lesson
};

// The largest exponent drawn for a base of absolute value 2 to 9 (0 and 1 are never used).
int maxExponent(int absBase);

// The draws of a problem: one value thrown away, then passes of base, exponent and a
// keep-or-retry draw.
Problem generateProblem();

// Choices 1 to 4 (choice 1 right); draws the neighbouring exponent when |e| >= 2.
void makeChoices(Problem &p);

// b^n for a whole n >= 0, exact.
long long wholePower(int b, int n);

// The base as the lesson writes it: "2", or "(-3)" for a negative base.
std::string baseText(int b);
// The prompt in exponent markup: "2^3^", "(-3)^2^", "5^-2^".
std::string promptMarkup(const Problem &p);
// The column of the prompt's "=" when the prompt starts in column 3.
int promptEqualsColumn(const Problem &p);
// "1/8" or "-1/8": the reciprocal of a non-zero whole value, sign first.
std::string reciprocalText(long long value);
// The product line of the worked explanation: "2\xF82\xF82" (centred dots) for a positive base,
// "(-2)(-2)(-2)" for a negative one; n factors.
std::string factorsText(int b, int n);

} // namespace using_exponents
