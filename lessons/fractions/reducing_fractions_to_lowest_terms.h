#pragma once

// "Reducing Fractions to Lowest Terms": one concept screen (what lowest terms are and how to reach
// them), an example that factors numerator and denominator into primes, forms the greatest common
// factor and divides both parts by it, with the wiper box commenting on each step, and problems
// "Reduce the fraction below to lowest terms." answered in four built-up fractions and "None of
// the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Reducing_Fractions_to_Lowest_Terms();
