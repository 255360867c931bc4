#pragma once

// Unit 3, lesson 6: "Solving More Complex Linear Equations". One concept screen, examples
// a·v + c = b·v + d solved in three animated steps (the letter gathered on the left, the
// constants on the right, the multiplication by the inverse), and problems answered in boxes of
// whole and mixed numbers and "None of the above".

void Solving_More_Complex_Linear_Equations();
