#pragma once

// "Multiplying by Whole Numbers": long multiplication of a two- or three-digit number by a
// two-digit number. One concept screen, examples and explanations worked digit by digit with
// carries and the sum of the partial products, practice and a lesson test in four boxes and
// "None of the above". In the course it is diagnostic item 3.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Multiplying_By_Whole_Numbers();
