#pragma once

// Lesson 4 of unit 4, Mixture Problems: one concept screen, examples explained with the mixture
// chart (Original, Additive and Final against percent, quantity and amount of the substance) and
// an equation solved in four aligned lines, and problems with four answer boxes and "None of the
// above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Mixture_Problems();
