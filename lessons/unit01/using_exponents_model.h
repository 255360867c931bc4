#pragma once

// The mathematics of the lesson Using Exponents: a power b^e of a whole-number base 2 <= |b| <= 9
// with a whole-number exponent that is positive, zero or negative, its four answer choices (the
// value, the value with a neighbouring exponent, and the reciprocals of both), and the texts the
// lesson writes for it. Every random value comes from the shared generator in a fixed order, so a
// seed always rebuilds the same problem.

#include "platform/array.h"

#include <string>

struct PowerProblem {
    int b = 0; // the base
    int e = 0; // the exponent
};

// The largest exponent drawn for a base of each absolute value 0 to 9 (0 and 1 are never used).
void FillMaxExponent(platform::Array<int> &maxExponent);

// Draws a problem: one value thrown away, then passes of base, exponent and a keep-or-retry draw.
PowerProblem GeneratePowerProblem(const platform::Array<int> &maxExponent);

// Choices 1 to 4 (choice 1 right) and rightChoice = 1; draws the neighbouring exponent when
// |e| >= 2 and returns it.
int MakePowerChoices(const PowerProblem &p, platform::Array<std::string> &choiceText,
                     double &rightChoice);

// b^n for a whole n >= 0, exact.
long long WholePower(int b, int n);

// The base as the lesson writes it: "2", or "(-3)" for a negative base.
std::string BaseText(int b);
// The prompt in exponent markup: "2^3^", "(-3)^2^", "5^-2^".
std::string PowerPromptMarkup(const PowerProblem &p);
// The column of the prompt's "=" when the prompt starts in column 3.
int PowerPromptEqualsColumn(const PowerProblem &p);
// "1/8" or "-1/8": the reciprocal of a non-zero whole value, sign first.
std::string ReciprocalText(long long value);
// The product line of the worked explanation: "2\xF82\xF82" (centred dots) for a positive base,
// "(-2)(-2)(-2)" for a negative one; n factors.
std::string FactorsText(int b, int n);
