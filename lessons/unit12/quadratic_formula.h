#pragma once

// "The Quadratic Formula", lesson 3 of unit 12: three concept screens (another method, the
// derivation of the formula by completing the square, the formula and its discriminant),
// examples and explanations that put a, b and c into the discriminant and the formula with
// animated moves and reduce the result, and problems ax² + bx + c = 0 whose roots are picked from
// four shuffled boxes and "No real roots".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void The_Quadratic_Formula();
