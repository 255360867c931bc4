#pragma once

// "Solving Quadratic Equations", lesson 1 of unit 12: seven concept screens (the standard form,
// the equality property of square roots, the principle of zero products, how x² + bx + c is
// factored), examples and explanations that list the factor pairs of c in a table until the pair
// whose sum is b, and problems x² + bx + c = 0 whose roots are picked from four shuffled pairs
// and "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Solving_Quadratic_Equations();
