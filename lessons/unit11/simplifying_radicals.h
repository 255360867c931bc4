#pragma once

// "Simplifying Radicals", the first lesson of unit 11: six concept screens (squaring, square
// roots, the radical sign, the two square roots of a positive number, the two rules), examples
// that simplify a radical step by step (a product of primes, the powers written out, one radical
// per pair, each pair replaced by its square root), and problems "Simplify this radical:"
// answered in four boxes and "None of the above".

// The lesson module's main procedure: plays one item, as the dispatcher calls it.
void Simplifying_Radicals();
