#pragma once

// "Finding the GCF and LCM": ten concept screens (the greatest common factor, finding it from the
// common prime factors, the least common multiple and how to find it, hints), examples that factor
// both numbers before the student's eyes and build the GCF or the LCM from the common primes, and
// problems "Find the LCM of 12 and 18." or "Find the GCF of 210 and 240." answered in four boxes
// and "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Finding_the_GCF_and_LCM();
