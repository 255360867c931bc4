#pragma once

// Lesson 2 of unit 7, "Removing the Greatest Common Factor": one concept screen; problems that
// ask for the factored form of a binomial c1 a^e1 +/- c2 a^e2 among four answers and "None of
// the above"; examples and explanations that write each term as a product of primes and a's,
// move the shared factors down to a row of their own and bring them out before parentheses.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Removing_the_Greatest_Common_Factor();
