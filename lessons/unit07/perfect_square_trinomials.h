#pragma once

// "Perfect Square Trinomials", lesson 5 of unit 7: one concept screen on the square
// (ax + b)·(ax + b) = (ax)² + 2(ax)b + b²; examples that test a trinomial's first, last and
// middle term one by one and, when all three pass, build its square root; problems that ask for
// the square root among four binomials and "Not a perfect square trinomial".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Perfect_Square_Trinomials();
