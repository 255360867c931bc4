#pragma once

// Lesson 2 of unit 5, Dividing with Exponents: four concept screens (243 over 9 written as powers
// of 3, the rule card, the zero and negative exponent cards), examples that move the two
// exponents out of the fraction into one exponent m - n, and problems with four built-up answer
// choices and "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Dividing_With_Exponents();
