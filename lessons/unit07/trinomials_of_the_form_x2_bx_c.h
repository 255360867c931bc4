#pragma once

// "Trinomials of the Form x²+bx+c", lesson 3 of unit 7: four concept screens derive the rule
// (x + m)(x + n) = x² + (m+n)x + mn and work x² + 5x + 6; the examples list the factor pairs of
// c with their sums until the pair whose sum is b turns up; the problems offer four
// factorizations and "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Trinomials_of_the_Form_x2_bx_c();
