#pragma once

// Lesson 4 of unit 5, Power of a Power: two concept screens ((5^2)^4 written out as a product and
// gathered by the rule for multiplying powers; the rule card), examples that move the base and
// both exponents into the answer, and problems with five answer boxes.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Power_of_a_Power();
