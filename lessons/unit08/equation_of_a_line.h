#pragma once

// "The Equation of a Line" (unit 8, lesson 5): one concept screen introduces y = mx + b; the
// examples and explanations state or work out the slope m and the y-intercept b and move them,
// cell by cell, into "The equation is y=mx+b"; problems ask for the equation of a line given by
// its slope and intercept or by two points, in four boxes and "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void The_Equation_of_a_Line();
