#pragma once

// "Using Grouping to Factor Trinomials", lesson 7 of unit 7: factoring ax^2 + bx + c by grouping
// (m*n = a*c and m + n = b, the middle term split in two, the two groups factored); two concept
// screens, worked examples and problems with four factorisations and "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Using_Grouping_to_Factor_Trinomials();
