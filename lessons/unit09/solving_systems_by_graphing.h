#pragma once

// "Solving Systems by Graphing" (unit 9, lesson 1): five concept screens (systems and their
// solutions, the ordered pair, the unit's three methods, one fixed system solved by graphing, the
// way on to the examples); examples and explanations that graph both lines of a generated system
// in a graph box, label them at their angle and read off the point where they meet; problems that
// ask which of four ordered pairs solves the system shown.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Solving_Systems_By_Graphing();
