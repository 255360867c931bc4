#pragma once

// "Adding Whole Numbers": column addition of two numbers of two or three digits. Four concept
// screens (the commutative, associative and identity properties of addition), examples and
// explanations worked column by column with the sums and carries moving into place, practice and
// a lesson test in four boxes. In the course it is diagnostic item 1.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Adding_Whole_Numbers();
