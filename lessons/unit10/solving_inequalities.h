#pragma once

// "Solving Inequalities", lesson 3 of unit 10: three concept screens (what solving means, the
// addition, subtraction, multiplication and division properties of inequalities), then a linear
// inequality with the letter on both sides to be solved, the solved forms shown as mixed numbers
// in four boxes and "None of the above"; the worked explanation gathers the letter terms, then
// the constants, then multiplies by the reciprocal of the coefficient, reversing the sign when
// it is negative, with its commentary in the wiper box.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Solving_Inequalities();
