#pragma once

// Unit 3, lesson 4: "Solving Linear Equations With 1 Operation". Three concept screens (what
// solving means, when an equation is solved, the principles of equality and the inverse
// properties), examples worked step by step, and problems x + c = d or ax = d answered in four
// boxes and "None of the above".

void Solving_Linear_Equations_With_1_Operation();
