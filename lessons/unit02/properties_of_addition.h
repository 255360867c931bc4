#pragma once

// Lesson 1 of unit 2, "Properties of Addition": four concept screens that act out the
// commutative and associative properties on a printed sum and state them, with the additive
// identity, in rule boxes; problems that ask which property or properties an equation between two
// sums demonstrates; worked examples that act each step out on a working copy.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Properties_of_Addition();
