#pragma once

// Lesson 1 of unit 7, "Prime Factorization": six concept screens on prime and composite numbers,
// factorization and the divisibility rules; examples that split a number into primes line by
// line and draw its factor tree; problems (diagnostic item 13 among them) that offer four
// factorizations and "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Prime_Factorization();
