#pragma once

// "Graphing Linear Equations" (unit 8, lesson 3): one concept screen; examples that solve the
// equation for y, make a table of three solutions, plot them in a coordinate plane and draw the
// line through them; problems that show the equation and two graphs, the right one and its mirror
// image in the y-axis, answered "Graph A" or "Graph B".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Graphing_Linear_Equations();
