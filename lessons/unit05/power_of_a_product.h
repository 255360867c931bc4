#pragma once

// Lesson 3 of unit 5, Power of a Product: two concept screens ((xy)^4 written out, rearranged and
// gathered into x^4·y^4; the rule card), examples that hand the power to each factor, and problems
// with five answer boxes.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Power_of_a_Product();
