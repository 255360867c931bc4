#pragma once

// "Simplifying Radical Expressions", the second lesson of unit 11: one concept screen (the
// square root of a quotient is the quotient of the square roots), examples that reduce, cancel
// and rationalise the square root of a fraction of monomials step by step on one work line, and
// problems "Simplify this radical:" answered in four boxes and "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Simplifying_Radical_Expressions();
