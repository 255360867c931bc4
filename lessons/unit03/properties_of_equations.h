#pragma once

// "Properties of Equations", unit 3 lesson 3: what an equation, its solution set and equivalent
// equations are, the rules for altering both sides of an equation, two worked pairs; problems
// that ask which transformed equation is (or is not) equivalent to a given one, and examples that
// walk through every choice.

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Properties_of_Equations();
