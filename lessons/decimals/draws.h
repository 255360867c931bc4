#pragma once

// The raw draws the decimal and percent lessons make besides Rand and Shuffle: the generator's
// next value in [0, 1), and a whole number from 1 to n made from it.

#include "platform/runtime.h"

#include <cmath>

namespace decimals {

inline double Rnd()
{
    return platform::random().next();
}

// Int(Rnd * n) + 1: a whole number from 1 to n, one draw.
inline int RandomUpTo(int n)
{
    return static_cast<int>(std::floor(Rnd() * n)) + 1;
}

} // namespace decimals
