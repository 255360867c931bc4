#pragma once

// "Fractions and Mixed Numbers": three concept screens (numerator and denominator on a pie,
// common fractions, proper and improper fractions and mixed numbers), an example that reads the
// fraction eaten off a pie, and problems "what fraction of the pie did Sue eat?" answered in four
// built-up fractions and "None of the above".

// The denominator of the last new practice problem, example or lesson-test problem shown, and the
// seed it came from; kept for the whole program run, so that the next new problem takes another
// denominator (0: none yet).
inline int gPrevDenominator = 0;
inline int gPrevDenominatorSeed = -1;

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Fractions_and_Mixed_Numbers();
