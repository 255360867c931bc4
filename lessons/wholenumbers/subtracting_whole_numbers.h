#pragma once

// "Subtracting Whole Numbers": subtraction of two numbers of two or three digits in columns, with
// a borrow in the ones column where it is needed. One concept screen, examples and explanations
// worked column by column beside an inverted reference copy of the problem, practice and a
// lesson test in five boxes. In the course it is diagnostic item 2.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Subtracting_Whole_Numbers();
