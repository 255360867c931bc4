#pragma once

// What the five lessons of unit 5 share of their texts and draws: raised digits as superscript
// codes (143 + digit), the uniform draw of the shared random generator and whole powers.

#include "engine/flow/random.h"

#include "platform/chars.h"
#include "platform/runtime.h"

#include <cmath>
#include <string>

namespace unit05 {


// The raised digit d (0 to 9).
inline std::string raisedDigit(int d)
{
    return std::string(1, static_cast<char>(platform::chars::RaisedZeroCode + d));
}

// A whole number 0 to 99 in raised digits, the tens digit first when there is one.
inline std::string raisedNumber(int n)
{
    return (n > 9 ? raisedDigit(n / 10) : std::string()) + raisedDigit(n % 10);
}

// The generator's next value in [0, 1).
inline double Rnd()
{
    return platform::random().next();
}

// Int(Rnd * n): 0 to n - 1.
inline int drawInt(int n)
{
    return static_cast<int>(std::floor(Rnd() * n));
}

// The letter at position Int(Rnd * Len(pool)) + 1 of a pool.
inline std::string drawLetter(const std::string &pool)
{
    return std::string(1, pool[static_cast<std::size_t>(drawInt(static_cast<int>(pool.size())))]);
}

// b to the power e (e >= 0) in whole numbers.
inline long long wholePower(long long b, int e)
{
    long long v = 1;
    for (int i = 0; i < e; ++i)
        v *= b;
    return v;
}

} // namespace unit05
