#pragma once

// Lesson 4 of unit 6, "Dividing Polynomials": one concept screen with a sample division;
// problems that divide a binomial by a monomial, their answers written into the boxes by the
// lesson (factored in practice, plain sums in tests); explanations that split the division in
// two and work each term out in the wiper box's steps.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Dividing_Polynomials();
