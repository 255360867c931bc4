#pragma once

// "Addition" of positive and negative numbers: two concept screens with the two rules, examples
// and explanations worked as column arithmetic (the sizes added or subtracted, the answer given
// its sign), practice and a lesson test in four boxes. In the course it is diagnostic item 16.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Addition();
