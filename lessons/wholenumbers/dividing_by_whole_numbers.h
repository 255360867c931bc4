#pragma once

// "Dividing by Whole Numbers": long division of a number of three to five digits by a divisor
// of two or three digits, coming out even. One concept screen, examples and explanations worked
// step by step under the division bracket, practice and a lesson test in four boxes and "None
// of the above". In the course it is diagnostic item 4.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Dividing_by_Whole_Numbers();
