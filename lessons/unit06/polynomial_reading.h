#pragma once

// A polynomial choice of unit 6 read back as a polynomial, so that two choices that differ only
// in spacing, term order or zero terms are seen to be the same answer.

#include <map>
#include <string>

namespace unit06 {

// Variable part (as written, exponent codes included) -> coefficient, zero terms left out;
// "Zero" reads as the zero polynomial.
std::map<std::string, int> asPolynomial(const std::string &choice);

} // namespace unit06
