#pragma once

// "Trinomials of the Form ax^2+bx+c", lesson 4 of unit 7: factoring a trinomial whose leading
// coefficient is not 1 by trial factors (the factor pairs of a and of c combined until the middle
// term matches); two concept screens, worked examples and problems with four factorisations and
// "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Trinomials_of_the_Form_ax2_bx_c();
