#pragma once

// "The Slope of a Line" (unit 8, lesson 4): two concept screens define slope as the change in y
// over the change in x on a graph; examples and explanations work the slope out of a table of
// the two points and, for a missing-coordinate question, solve for a with the terms moved across
// the equals sign; problems ask for the slope of a graphed line or for a missing coordinate, in
// four boxes and "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void The_Slope_of_a_Line();
