#pragma once

// Lesson 3 of unit 1, "Variables and Expressions": seven concept screens on variables, the ways of
// writing a product, terms and expressions; problems that evaluate an expression of three terms
// in three variables; examples and explanations that evaluate it term by term on screen. Also
// item 25 of the diagnostic test.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Variables_and_Expressions();
