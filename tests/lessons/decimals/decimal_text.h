#pragma once

// Exact decimal arithmetic for the tests of the decimal lessons: a number as a whole count of
// 10^-scale units, read from a lesson's text and written back the way the lessons write numbers
// (no trailing zeros, no 0 before the point), so that a right answer is worked out here without
// the lessons' own arithmetic.

#include <string>

namespace decimal_text {

struct Scaled {
    long long units = 0; // the value times 10^scale
    int scale = 0;
    bool ok = false;
};

// "12.25", "0.45", ".45", "7" -> units and the number of decimals written.
inline Scaled read(const std::string &text)
{
    Scaled s;
    std::string t = text;
    while (!t.empty() && t.front() == ' ')
        t.erase(t.begin());
    if (t.empty())
        return s;
    bool negative = false;
    if (t.front() == '-') {
        negative = true;
        t.erase(t.begin());
    }
    bool point = false;
    for (char c : t) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            s.units = s.units * 10 + (c - '0');
            s.scale += point;
        } else {
            return s;
        }
    }
    if (negative)
        s.units = -s.units;
    s.ok = true;
    return s;
}

// units at `scale` to the scale `to` (to >= scale).
inline long long rescale(const Scaled &s, int to)
{
    long long u = s.units;
    for (int i = s.scale; i < to; ++i)
        u *= 10;
    return u;
}

// units / 10^scale as the lessons write numbers: "2.6", ".6", "0", "-1.5".
inline std::string write(long long units, int scale)
{
    std::string sign = units < 0 ? "-" : "";
    unsigned long long u = units < 0 ? static_cast<unsigned long long>(-units)
                                     : static_cast<unsigned long long>(units);
    unsigned long long p = 1;
    for (int i = 0; i < scale; ++i)
        p *= 10;
    const unsigned long long whole = u / p;
    std::string frac = scale == 0 ? std::string() : std::to_string(u % p);
    frac = std::string(std::size_t(scale) - frac.size(), '0') + frac;
    while (!frac.empty() && frac.back() == '0')
        frac.pop_back();
    std::string w = whole == 0 && !frac.empty() ? "" : std::to_string(whole);
    return sign + w + (frac.empty() ? "" : "." + frac);
}

} // namespace decimal_text

namespace decimal_text {

// Two texts that hold the same number (".5" and "0.50"); false when either is no number.
inline bool sameValue(const std::string &a, const std::string &b)
{
    const Scaled x = read(a), y = read(b);
    if (!x.ok || !y.ok)
        return false;
    const int scale = x.scale > y.scale ? x.scale : y.scale;
    return rescale(x, scale) == rescale(y, scale);
}

} // namespace decimal_text
