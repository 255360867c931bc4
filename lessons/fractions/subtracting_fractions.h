#pragma once

// "Subtracting Fractions": one concept screen (subtract as you add, over a common denominator),
// examples that find the LCD from the prime factorizations, rewrite both fractions and subtract
// them, and problems "a/b - c/d = ?" answered in four boxes and "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Subtracting_Fractions();
