#pragma once

// Lesson 2 of unit 6, "Adding and Subtracting Polynomials": one concept screen on like terms;
// problems that add two polynomials or subtract one from the other, with four choices and "None
// of the above"; explanations that change the signs of a subtracted polynomial, bring like terms
// together on an answer line, work out the parentheses, remove zero terms and coefficients 1 and
// frame the answer.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Adding_and_Subtracting_Polynomials();
