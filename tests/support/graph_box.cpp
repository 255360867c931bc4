/*
 * Reads what is drawn in the graph box picGraph2D(indx) by turning graph coordinates into pixels
 * with the surface's toPixelX/toPixelY, rounding them and comparing pixel colours. dotAt tests a 5
 * x 5 block around the rounded pixel. dotsOn walks a lattice and calls dotAt at each point.
 * inkNear looks for any pixel of a colour in a square of the given reach.
 */
#include "tests/support/graph_box.h"

#include "engine/text/frmpr.h"

#include <cmath>

namespace graphbox {

namespace {

const platform::Surface &box(int indx)
{
    return frmPR().picGraph2D(indx).surface();
}

// A pixel outside the image never matches, so a block or square that runs past the box edge reads
// that part as missing rather than going out of range.
bool pixelIs(const platform::Surface &s, int px, int py, platform::Color c)
{
    const QSize size = s.image().size();
    if (px < 0 || py < 0 || px >= size.width() || py >= size.height())
        return false;
    return s.pixel(px, py) == c;
}

} // namespace

bool dotAt(int indx, double x, double y, platform::Color c, std::optional<platform::Color> over)
{
    const platform::Surface &s = box(indx);
    const int px = static_cast<int>(std::lround(s.toPixelX(x)));
    const int py = static_cast<int>(std::lround(s.toPixelY(y)));
    // Every one of the 25 pixels must be c, or `over` when it is given; the first pixel that is
    // neither ends the check with false.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (!pixelIs(s, px + dx, py + dy, c) && !(over && pixelIs(s, px + dx, py + dy, *over)))
                return false;
    return true;
}

std::vector<std::pair<double, double>> dotsOn(int indx, platform::Color c, double x0, double x1,
                                              double y0, double y1, double step,
                                              std::optional<platform::Color> over)
{
    std::vector<std::pair<double, double>> found;
    // The step counts are rounded so that floating drift still reaches x1 and y1: x0 = -5, x1 = 5,
    // step 0.25 gives nx = 40, so 41 columns from -5 to 5 inclusive.
    const int nx = static_cast<int>(std::lround((x1 - x0) / step));
    const int ny = static_cast<int>(std::lround((y1 - y0) / step));
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            const double x = x0 + i * step, y = y0 + j * step;
            if (dotAt(indx, x, y, c, over))
                found.emplace_back(x, y);
        }
    return found;
}

bool inkNear(int indx, double x, double y, platform::Color c, int reach)
{
    const platform::Surface &s = box(indx);
    const int px = static_cast<int>(std::lround(s.toPixelX(x)));
    const int py = static_cast<int>(std::lround(s.toPixelY(y)));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (pixelIs(s, px + dx, py + dy, c))
                return true;
    return false;
}

} // namespace graphbox
