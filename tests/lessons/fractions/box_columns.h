#pragma once

// How many columns a choice takes in the fraction lessons' answer boxes, where it is written from
// column 5.5 of a box 10 columns wide: a whole number its digits; a proper fraction its longer
// part, at least 2; a mixed number its whole part, a gap of 0.3 and its proper fraction.

#include "tests/support/rational.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace fractionboxes {

inline int digits(std::int64_t n)
{
    return int(std::to_string(n).size());
}

inline double boxColumns(testsupport::Rational v)
{
    if (v.den == 1)
        return digits(v.num);
    const double fraction = std::max(2, std::max(digits(v.num % v.den), digits(v.den)));
    return v.num > v.den ? digits(v.num / v.den) + 0.3 + fraction : fraction;
}

// The last column a choice may reach: the box's right edge less its frame.
inline constexpr double kLastColumn = 10.6;
inline constexpr double kFirstColumn = 5.5;

} // namespace fractionboxes
