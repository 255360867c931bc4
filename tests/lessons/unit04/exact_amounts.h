#pragma once

// Amounts worked out by the tests themselves, in whole-number arithmetic.

#include <cstdlib>
#include <string>

namespace unit04test {

// The text of num/den rounded half up to hundredths, written as the lesson writes amounts: no
// trailing zeros, no zero before the point.
inline std::string roundedAmount(long long num, long long den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // cents = the whole part of 100 num / den, one more when the rest is at least half.
    const long long scaled = 100 * num;
    long long cents = scaled / den;
    long long rest = scaled % den;
    if (rest < 0) {
        --cents;
        rest += den;
    }
    if (2 * rest >= den)
        ++cents;
    const bool negative = cents < 0;
    const long long a = std::llabs(cents);
    std::string s = std::to_string(a / 100);
    if (s == "0" && a % 100 != 0)
        s.clear();
    if (a % 100 != 0) {
        const long long c = a % 100;
        s += "." + std::to_string(c / 10);
        if (c % 10 != 0)
            s += std::to_string(c % 10);
    }
    return negative ? "-" + s : s;
}

} // namespace unit04test
