#pragma once

// Lesson 5 of unit 5, Power of a Monomial: two concept screens ((x^2·y^3)^2 written out,
// rearranged and gathered into x^4·y^6; the rule card), examples that hand the power to the
// coefficient and to each letter, and problems with five answer boxes.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Power_of_a_Monomial();
