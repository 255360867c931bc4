#pragma once

// "Adding Two Numbers", the template lesson that scripts/new-lesson copies: two concept screens
// (counting on, the order of the numbers), examples worked by counting on, and problems "What is
// a + b?" answered in four boxes and "None of the above". It shows the shape every lesson has;
// it is in no unit of the course.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Template_Lesson();
