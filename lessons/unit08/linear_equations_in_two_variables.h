#pragma once

// "Linear Equations in Two Variables" (unit 8, lesson 1): six concept screens from equations in
// one variable to Ax + By = C and ordered pairs; examples that put a pair into an equation and
// evaluate both sides; problems "Is the ordered pair ... a solution?" answered Yes or No.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Linear_Equations_in_Two_Variables();
