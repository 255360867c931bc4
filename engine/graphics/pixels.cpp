#include "engine/graphics/pixels.h"

#include "engine/text/state.h"
#include "platform/basic.h"
#include "platform/runtime.h"

#include <cstdio>

namespace graphics {

int nearest16(double v)
{
    return platform::CInt(v);
}

long nearest32(double v)
{
    return platform::CLng(v);
}

int checked16(long long v)
{
    if (v < -32768 || v > 32767)
        platform::endProgram("Overflow", 1);
    return int(v);
}

void programmingError(const std::string &routine, const std::string &what)
{
    // Only a faulty lesson script gets here; the author needs the routine's name, the student
    // sees the program end as the original did, without a message box.
    std::fprintf(stderr, "%s: %s\n", routine.c_str(), what.empty() ? "invalid arguments" : what.c_str());
    std::fflush(stderr);
    platform::endProgram({}, 1);
}

double rowTop(double r)
{
    return (r - 2) * gRowHeight + gOriginY;
}

double colLeft(double k)
{
    return (k - 1) * gColWidth + gOriginX;
}

} // namespace graphics
