#pragma once

// Lesson 1 of unit 5, Multiplying with Exponents: four concept screens (base, exponent and power;
// 2^3 times 2^4 written out; the rule card), examples explained in the wiper box with the base and
// the exponents moving into the answer, and problems with five answer boxes. It also serves
// diagnostic item 30.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Multiplying_With_Exponents();
