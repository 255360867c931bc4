#pragma once

// "Multiplication" of positive and negative numbers, the twin of "Addition": two concept screens
// with the rule of signs, examples and explanations worked as column arithmetic (the sizes
// multiplied, the product given its sign), practice and a lesson test in four boxes and "None of
// the above". In the course it is diagnostic item 17.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Multiplication();
