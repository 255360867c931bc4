#pragma once

// "Completing the Square", lesson 2 of unit 12: two concept screens (the four steps of the
// method on a card), examples and explanations that divide by a, move the constant, add the
// square of half the coefficient of x to both sides, factor, take square roots and solve, with
// animated moves of the working equation; and problems ax² + bx + c = 0 whose solution
// x = (p ± k√m)/r is picked from four shuffled boxes and "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Completing_the_Square();
