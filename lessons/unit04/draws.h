#pragma once

// The draws the word-problem lessons make from the shared generator, in the forms their recipes
// use: a value r in [0, 1), and Int(r * n) for a whole number 0 to n - 1.

#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>
#include <string>

namespace unit04 {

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

// A number joined into a text in its shortest general form, with a leading zero: 0.5 gives
// "0.5", 12 gives "12", -0.25 gives "-0.25".
inline std::string generalNumber(double x)
{
    std::string s = platform::NumStr(x);
    if (s.rfind(".", 0) == 0)
        s = "0" + s;
    else if (s.rfind("-.", 0) == 0)
        s = "-0" + s.substr(1);
    return s;
}

} // namespace unit04
