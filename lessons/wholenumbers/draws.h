#pragma once

// The raw draw the whole-number lessons' recipes use: the generator's next value r, 0 <= r < 1.

#include "platform/runtime.h"

namespace wholenumbers {

inline double Rnd()
{
    return platform::random().next();
}

} // namespace wholenumbers
