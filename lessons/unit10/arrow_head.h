#pragma once

// The arrowhead the inequality graphs of unit 10 end a ray with: two strokes twice the line's
// width from the tip at (tipX, y) back to backX, half a unit above and below the line.

#include "platform/surface.h"

namespace unit10_graphs {

inline void ArrowHead(platform::Surface &g, double tipX, double backX, double y)
{
    g.setDrawWidth(2);
    g.line(tipX, y, backX, y + 0.5);
    g.line(tipX, y, backX, y - 0.5);
    g.setDrawWidth(1);
}

} // namespace unit10_graphs
