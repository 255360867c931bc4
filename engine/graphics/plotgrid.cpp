/*
 * Converts plot units to lesson-panel pixels and draws points, lines, boxes, arcs and open chains
 * in those units, plus closed polygons whose corners are read from gPoly. PlotPoly keeps its last
 * chain in the gPlotPolyPrev globals and erases it at its next call, so successive calls depend on
 * each other until ResetPlotPoly clears that memory.
 */
#include "engine/graphics/plotgrid.h"

#include "engine/flow/state.h"
#include "engine/graphics/cellpixels.h"
#include "engine/graphics/pixels.h"
#include "engine/graphics/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>
#include <utility>

using platform::DrawMode;
using platform::LineBox;

namespace {

constexpr platform::Color White = platform::rgb(255, 255, 255);
constexpr platform::Color Yellow = platform::rgb(255, 255, 0);
constexpr platform::Color Blue = platform::rgb(0, 0, 255);

platform::Surface &panel()
{
    return frmPR().pnlLesson.surface();
}

int sign(double v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// Draws n - 1 segments between consecutive 1-based points, so n of 0 or 1 draws nothing.
void chain(platform::Surface &s, int n, const platform::Array<double> &X, const platform::Array<double> &Y,
           platform::Color c)
{
    for (int i = 1; i <= n - 1; ++i)
        s.line(PlotX(X(i)), PlotY(Y(i)), PlotX(X(i + 1)), PlotY(Y(i + 1)), c);
}

} // namespace

int PlotX(double x)
{
    // Clamping before floor plus one keeps the result at least 1: gColWidth 14, gOriginX 5 and x =
    // 3 give 11, so pixel 12.
    double s = gOriginX + x * (gColWidth / 7.0);
    if (s < 0)
        s = 0;
    return graphics::checked16((long long)std::floor(s) + 1);
}

int PlotY(double y)
{
    // y = 8 lands on gOriginY, the top of row 2: gRowHeight 16, gOriginY 10 and y = 12 give 18, so
    // pixel 19.
    double s = y * (gRowHeight / 8.0) - gRowHeight + gOriginY;
    if (s < 0)
        s = 0;
    return graphics::checked16((long long)std::floor(s) + 1);
}

int PlotX8(double x)
{
    // Rounds half to even instead of flooring and adding 1, and has no clamp.
    return graphics::nearest16(gOriginX + x * double(double(gColWidth) / 8.0));
}

int PlotY8(double y)
{
    const int v = graphics::nearest16(gOriginY + (y - 8) * double(double(gRowHeight) / 8.0));
    return v < 0 ? 0 : v;
}

void PlotPoint(double x, double y, double)
{
    panel().pset(PlotX(x), PlotY(y));
}

void PlotLine(double x1, double y1, double x2, double y2, double)
{
    panel().line(PlotX(x1), PlotY(y1), PlotX(x2), PlotY(y2));
}

void PlotBox(double x1, double y1, double x2, double y2, double)
{
    panel().line(PlotX(x1), PlotY(y1), PlotX(x2), PlotY(y2), std::nullopt, LineBox::Box);
}

void PlotBoxFilled(double x1, double y1, double x2, double y2, double mode)
{
    platform::Surface &s = panel();
    const int px1 = PlotX(x1), py1 = PlotY(y1), px2 = PlotX(x2), py2 = PlotY(y2);
    // Exclusive-or lets a second identical call restore the pixels; CopyPen returns at once.
    if (mode == 1) {
        s.setDrawMode(DrawMode::XorPen);
        s.line(px1, py1 + 4, px2, py2 + 4, Yellow, LineBox::BoxFilled);
        s.setDrawMode(DrawMode::CopyPen);
    } else {
        s.line(px1, py1, px2, py2, White, LineBox::BoxFilled);
    }
}

void PlotArc(double x, double y, double r, double, double, double &startDeg, double &endDeg)
{
    // Both angles drop together, keeping their difference: 400 and 450 become 40 and 90 in the
    // caller's variables.
    while (startDeg > 360 || endDeg > 360) {
        startDeg -= 360;
        endDeg -= 360;
    }
    double a = startDeg, b = endDeg;
    if (a > b && sign(a) == sign(b))
        std::swap(a, b);
    bool startRaised = false;
    if (a < 0) {
        a += 360;
        startRaised = true;
    }
    // Start 30, end -30: b becomes 330 and, since a was not raised, they swap, drawing from 330
    // through 0 to 30.
    if (b < 0) {
        b += 360;
        if (!startRaised)
            std::swap(a, b);
    }
    const float start = float(a * gPi / 180), end = float(b * gPi / 180);
    // 480 / 280 * 1.05 is 1.8, so r = 10 gives 18 pixels.
    const float radius = float(((r * 480) / 280) * 1.05);
    panel().circle(PlotX(x), PlotY(y), radius, White, start, end);
}

void PlotArc(double x, double y, double r, double fourth, double fifth, double &&startDeg, double &&endDeg)
{
    double a = startDeg, b = endDeg;
    PlotArc(x, y, r, fourth, fifth, a, b);
}

void PlotPoly(double n, const platform::Array<double> &X, const platform::Array<double> &Y, double remember,
              double mode)
{
    platform::Surface &s = panel();
    const int count = platform::CInt(n);
    // The memory holds 10 points; more is an authoring error, caught before anything is drawn.
    if (remember == 1 && count > 10)
        platform::endProgram("More than 10 points supplied to SUB PlotPoly", 1);
    // A CopyPen chain is drawn over in blue; an exclusive-or chain cancels when drawn again the
    // same way.
    if (gPlotPolyPrevN != 0) {
        if (gPlotPolyPrevMode == 0) {
            chain(s, gPlotPolyPrevN, gPlotPolyPrevX, gPlotPolyPrevY, Blue);
        } else {
            s.setDrawMode(DrawMode::XorPen);
            chain(s, gPlotPolyPrevN, gPlotPolyPrevX, gPlotPolyPrevY, Yellow);
            s.setDrawMode(DrawMode::CopyPen);
        }
    }
    if (mode == 0) {
        s.setDrawMode(DrawMode::CopyPen);
        chain(s, count, X, Y, White);
    } else if (mode == 1) {
        s.setDrawMode(DrawMode::XorPen);
        chain(s, count, X, Y, Yellow);
    }
    s.setDrawMode(DrawMode::CopyPen);
    // Cleared first so a call without remember = 1 leaves nothing to erase next time.
    gPlotPolyPrevN = 0;
    if (remember == 1) {
        for (int i = 1; i <= count; ++i) {
            gPlotPolyPrevX(i) = X(i);
            gPlotPolyPrevY(i) = Y(i);
        }
        gPlotPolyPrevN = count;
        gPlotPolyPrevMode = platform::CInt(mode);
    }
    frmPR().pnlLesson.refresh();
}

void ResetPlotPoly()
{
    gPlotPolyPrevN = 0;
    gPlotPolyPrevMode = 0;
    gPlotPolyPrevX.erase();
    gPlotPolyPrevY.erase();
}

void RescaleY(double n, platform::Array<double> &, platform::Array<double> &Y, double flag1, double flag2,
              double &yScalar, double)
{
    if (flag1 == 0 && flag2 == 0)
        graphics::programmingError("RescaleY", "neither direction flag is set");
    const int count = platform::CInt(n);
    // flag1 wins when both are set; 100 becomes 96 one way and 96 becomes 100 the other. X is
    // untouched.
    auto convert = [&](double v) { return flag1 != 0 ? v / 200 * 192 : v * 200 / 192; };
    for (int i = 1; i <= count; ++i)
        Y(i) = convert(Y(i));
    yScalar = convert(yScalar);
}

void ovDrawPoly(double np, platform::Color colr)
{
    // Tested before rounding, so 2.9 ends the program though it rounds to 3; 10 is the row count
    // of gPoly.
    if (np < 3)
        graphics::programmingError("ovDrawPoly", "fewer than 3 corners");
    const int n = platform::CInt(np);
    if (n > 10)
        platform::endProgram("More than 10 corners supplied to SUB ovDrawPoly", 1);
    auto cx = [](int i) { return ColToPixel(1, platform::CInt(gPoly(i, 2))); };
    auto cy = [](int i) { return RowToPixel(1, platform::CInt(gPoly(i, 1))); };
    platform::Surface &s = panel();
    s.line(cx(1), cy(1), cx(2), cy(2), colr);
    // The last step wraps to corner 1, so n = 3 draws 1-2, 2-3 and 3-1.
    for (int i = 2; i <= n; ++i) {
        const int next = i == n ? 1 : i + 1;
        s.lineTo(cx(next), cy(next), colr);
    }
}
