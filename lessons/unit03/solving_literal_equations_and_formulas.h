#pragma once

// Unit 3, lesson 7: "Solving Literal Equations and Formulas". One concept screen; examples and
// explanations that solve a literal equation for a named letter step by step (copies of the
// equation slid into place, the commentary in the wiper box, the multipliers drawn as bracketed
// fractions); problems answered in four boxes. Also diagnostic item 29.

void Solving_Literal_Equations_And_Formulas();
