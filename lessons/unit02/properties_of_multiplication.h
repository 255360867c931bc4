#pragma once

// Lesson 2 of unit 2, "Properties of Multiplication": five concept screens that act out the
// commutative and associative properties on a printed product and state them, with the
// multiplicative identity and the multiplicative property of zero, in rule boxes; problems and
// worked examples as in "Properties of Addition", for products with the multiplication dot and
// the factor 1.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Properties_of_Multiplication();
