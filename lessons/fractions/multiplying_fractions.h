#pragma once

// "Multiplying Fractions": one concept screen (2/3 of 1/2 shaded on a circle, the factors moving
// into the product, the general rule), examples that multiply numerators and denominators and
// reduce the product, and problems "a/b . c/d = ?" answered in four boxes and "None of the above".

// Draws stored picture 16, the rule for multiplying fractions, into the gallery.
void RegisterMultiplyingFractionsPictures();

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Multiplying_Fractions();
