#pragma once

// The roots of x² + bx + c = 0 found by trying whole numbers, as the unit 12 factoring tests work
// them out without the lesson's own arithmetic.

#include <set>

namespace wholeroots {

// The roots from -30 to 30; a double root twice.
inline std::multiset<int> roots(int b, int c)
{
    std::multiset<int> out;
    for (int x = -30; x <= 30; ++x)
        if (x * x + b * x + c == 0)
            out.insert(x);
    if (out.size() == 1)
        out.insert(*out.begin());
    return out;
}

} // namespace wholeroots
