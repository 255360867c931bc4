#pragma once

// Where the inequality lessons of unit 10 place a problem: lower on the problem and review screens
// of practice, a lesson test and a unit test, which carry the screen's heading, than on an
// example, an explanation or a diagnostic item.

#include "engine/flow/screen.h"
#include "engine/flow/state.h"

namespace unit10_screens {

inline bool UnderHeading()
{
    return gScreenType != 13 && IsProblemScreenType(gScreenType);
}

} // namespace unit10_screens
