#pragma once

// "Adding Fractions": three concept screens (like denominators, unlike ones, the rule through the
// LCD), examples that find the LCD from the prime factorizations, rewrite both fractions and add
// them, and problems "a/b + c/d = ?" answered in four boxes and "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Adding_Fractions();
