#pragma once

// Lesson 3 of unit 6, "Multiplying Binomials": one concept screen; problems that ask for the
// product of two binomials with four choices and "None of the above"; explanations that use the
// distributive property twice, simplify the four products, combine the middle terms under a
// bracket and frame the final answer.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Multiplying_Binomials();
