#pragma once

// Lesson 4 of unit 1, "The Number Line and Absolute Value": three concept screens with a number
// line in a graph box (order on the line, opposites, absolute value as a distance); problems
// that mark lettered points on a number line and ask for a letter or a number; examples that
// read the answer off the line. Also item 15 of the diagnostic test.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void The_Number_Line_and_Absolute_Value();
