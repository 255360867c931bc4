#pragma once

// "Solving Systems by Substitution" (unit 9, lesson 3): four concept screens (the method, its
// three steps, one fixed system worked through, the way on to the examples); examples and
// explanations that solve equation 1 for y, substitute it into equation 2, solve for x line by
// line, slide the x line up and substitute x back to find y; problems that ask which of four
// ordered pairs solves the system shown.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Solving_Systems_By_Substitution();
