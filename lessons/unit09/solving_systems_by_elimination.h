#pragma once

// "Solving Systems by Elimination" (unit 9, lesson 2): five concept screens (the link to graphing,
// the Addition Principle of Equality, the three steps of the method, one fixed system solved by
// elimination, the way on to the examples); examples and explanations that multiply one or both
// equations so that the y terms cancel, add them, solve for x, substitute x into the first
// equation and solve for y, each line with a yellow arrow and caption; problems that ask which of
// four ordered pairs solves the system shown.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Solving_Systems_By_Elimination();
