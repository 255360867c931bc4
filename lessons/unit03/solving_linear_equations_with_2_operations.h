#pragma once

// Unit 3, lesson 5: "Solving Linear Equations with 2 Operations". Two concept screens, examples
// a·v + c = d solved in two animated steps, and problems answered in boxes of whole and mixed
// numbers and "None of the above"; also item 28 of the diagnostic test.

void Solving_Linear_Equations_With_2_Operations();
