#pragma once

// Lesson 1 of unit 6, "Simplifying Polynomials": four concept screens (monomials; polynomials,
// binomials and trinomials; combining like terms animated on one polynomial); problems that ask
// for a six-term polynomial simplified, with four choices and "None of the above"; explanations
// that write like terms beneath each other, combine them in parentheses and work the sums out.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Simplifying_Polynomials();
