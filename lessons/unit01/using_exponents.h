#pragma once

// Lesson 2 of unit 1, Using Exponents: six concept screens on base, exponent and power, the
// multiplication dot, the zero and negative exponent rules and the reading of powers; examples
// that evaluate a power step by step; problems with four answer boxes laid out by the lesson,
// fractions included. It also serves unit-test items and diagnostic items 19 and 21.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Using_Exponents();
