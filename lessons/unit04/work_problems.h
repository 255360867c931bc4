#pragma once

// Lesson 3 of unit 4, Work Problems: one concept screen, an explained example that writes the
// times as fractions, builds 1/first + 1/second = 1/together, solves it for the unknown with the
// least common denominator, and problems with four times and "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Work_Problems();
