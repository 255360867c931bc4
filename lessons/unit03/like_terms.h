#pragma once

// "Like Terms", unit 3 lesson 1: a term's constant and variable parts, what like terms are;
// examples that bracket the sets of like terms of a random expression, and problems asking which
// of three statements about such an expression are correct. Also diagnostic item 26.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Like_Terms();
