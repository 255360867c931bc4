#pragma once

// Lesson 1 of unit 1, Order of Operations: four concept screens, examples that evaluate a random
// expression step by step along a chart of the four rules, and problems with four values and
// "None of the above". It also serves unit-test items and diagnostic item 20.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Order_of_Operations();

// The stored pictures the lesson shows (the rules charts and the ringed product), registered
// with the gallery store; the lesson does this itself at every start.
void RegisterOrderOfOperationsPictures();
