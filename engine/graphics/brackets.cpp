/*
 * Draws horizontal braces and vertical square brackets on the lesson panel from filled thin boxes
 * and 1-pixel strokes. braceX turns a run of columns into the brace's pixel columns. barWithPoint
 * then draws the bar with its central point for both Bracket and DrawBracketSet. Bracket2 builds
 * its bracket from three filled boxes of its own. Bracket passes no colour; DrawBracketSet and
 * Bracket2 pass one.
 */
#include "engine/graphics/brackets.h"

#include "engine/graphics/pixels.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"

#include <cmath>

using graphics::nearest16;
using platform::LineBox;

namespace {

using Colour = std::optional<platform::Color>;

platform::Surface &panel()
{
    return frmPR().pnlLesson.surface();
}

// Horizontal geometry shared by the braces: the outer pixel columns, and xm, 4 pixels right
// of the brace's middle c, where the bar is broken for the point.
struct BraceX {
    int x0, x1, xm;
    double left; // L(cp), not made whole
};

BraceX braceX(float cp, float wd)
{
    const double left = graphics::colLeft(cp);
    // c is the middle pixel of the run: cp 3 and wd 4 with 16-pixel columns put it 32 pixels right
    // of column 3's left edge, which puts xm at 36.
    const int c = int(std::floor(double(left) + double(wd * double(gColWidth)) / 2.0));
    // x1 is the last pixel of column cp + wd - 1, one before the next column's left edge.
    return {nearest16(left), nearest16(graphics::colLeft(cp + wd) - 1.0), c + 4, left};
}

// The bar with its point below it (down) or above it; yb is the bar's row next to the ticks.
void barWithPoint(platform::Surface &s, const BraceX &b, int yb, int thp, bool down, Colour colour)
{
    const int xm = b.xm;
    // The bar is split at the point. The right half runs from x1 to xm and the left half from xm -
    // 8 to the left edge, each thp + 1 pixels thick. Between them, two strokes repeated on each of
    // those rows fall 5 pixels, from xm leftward and from xm - 8 rightward. They meet near xm - 4,
    // the brace's middle, and form the point.
    if (down) {
        s.line(b.x1, yb + thp, xm, yb, colour, LineBox::BoxFilled);
        for (int y = yb; y <= yb + thp; ++y)
            s.line(xm, y, xm - 5, y + 5, colour);
        for (int y = yb; y <= yb + thp; ++y)
            s.line(xm - 8, y, xm - 3, y + 5, colour);
        s.line(xm - 8, yb, b.left, yb + thp, colour, LineBox::BoxFilled);
    } else {
        s.line(b.x1, yb - thp, xm, yb, colour, LineBox::BoxFilled);
        for (int y = yb - thp; y <= yb; ++y)
            s.line(xm, y, xm - 5, y - 5, colour);
        for (int y = yb - thp; y <= yb; ++y)
            s.line(xm - 8, y, xm - 3, y - 5, colour);
        s.line(xm - 8, yb, b.left, yb - thp, colour, LineBox::BoxFilled);
    }
}

} // namespace

void Bracket(float rp, float cp, float wd, int th, std::optional<double> dir)
{
    platform::Surface &s = panel();
    const double d = dir.value_or(2);
    // thp is the thickness beyond one pixel: th 1 gives single-pixel lines.
    const int thp = th - 1;
    // Only th 4 widens the pen (to 3); the width is set to 1 at the end, whatever it was before.
    if (th == 4)
        s.setDrawWidth(3);
    const BraceX b = braceX(cp, wd);
    const int y0 = nearest16(graphics::rowTop(rp) + 4.0);
    // dir 2: ticks go 3 pixels down from y0 at both ends, and the bar with its downward point lies
    // at y0 + 3; any other value mirrors this upward.
    if (d == 2) {
        s.line(b.x0, y0, b.x0 + thp, y0 + 3, std::nullopt, LineBox::BoxFilled);
        s.line(b.x1, y0, b.x1 - thp, y0 + 3, std::nullopt, LineBox::BoxFilled);
        barWithPoint(s, b, y0 + 3, thp, true, std::nullopt);
    } else {
        s.line(b.x0, y0, b.x0 + thp, y0 - 3, std::nullopt, LineBox::BoxFilled);
        s.line(b.x1, y0, b.x1 - thp, y0 - 3, std::nullopt, LineBox::BoxFilled);
        barWithPoint(s, b, y0 - 3, thp, false, std::nullopt);
    }
    s.setDrawWidth(1);
}

void Bracket2(float rp, float cp, float ht, float wd, const std::string &direc,
              std::optional<platform::Color> colour)
{
    platform::Surface &s = panel();
    // Arm length in pixels, rounded down: wd 0.5 with 16-pixel columns gives 8.
    const int w = int(std::floor(double(gColWidth) * wd));
    const platform::Color c = colour.value_or(s.foreColor());
    // ht rows centred on rp: ht 3 spans rows rp - 1 to rp + 1 and ht 5 rows rp - 2 to rp + 2; ybot
    // is the bottom of the last row.
    const double rtop = rp - 1.0 - (ht - 3.0) / 2.0;
    const double rbot = rp + 1.0 + (ht - 3.0) / 2.0;
    const int ytop = nearest16(graphics::rowTop(rtop));
    const int ybot = nearest16(graphics::rowTop(rbot) + double(gRowHeight));
    // Spine and arms are filled boxes 3 pixels thick. "L" puts the spine a quarter into the column
    // with arms to the right; otherwise it sits three quarters in with arms to the left.
    if (direc == "L") {
        const int x0 = nearest16(graphics::colLeft(cp) + double(gColWidth) * 0.25);
        s.line(x0, ytop, x0 + w, ytop + 2, c, LineBox::BoxFilled);
        s.line(x0, ytop, x0 + 2, ybot, c, LineBox::BoxFilled);
        s.line(x0, ybot + 2, x0 + w, ybot, c, LineBox::BoxFilled);
    } else {
        const int x0 = nearest16(graphics::colLeft(cp) + double(gColWidth) * 0.75);
        s.line(x0, ytop, x0 - w, ytop + 2, c, LineBox::BoxFilled);
        s.line(x0, ytop, x0 - 2, ybot, c, LineBox::BoxFilled);
        s.line(x0, ybot + 2, x0 - w, ybot, c, LineBox::BoxFilled);
    }
}

void DrawBracketSet(float rp, float cp, float wd, int h, int th, int dir, int flag, platform::Color colour)
{
    if (dir != 1 && dir != 2)
        graphics::programmingError("DrawBracketSet", "dir " + std::to_string(dir));
    platform::Surface &s = panel();
    const int thp = th - 1;
    const BraceX b = braceX(cp, wd);
    if (dir == 2) {
        // The panel origin is not added here: the brace sits one pixel below the row's top.
        const int y0 = nearest16((rp - 2.0) * double(gRowHeight) + 6.0);
        const int yb = y0 + h;
        s.line(b.x0, y0, b.x0 + thp, y0 + h, colour, LineBox::BoxFilled);
        s.line(b.x1, y0, b.x1 - thp, y0 + h, colour, LineBox::BoxFilled);
        // flag 0 draws one straight bar, thp + 1 pixels thick, across the whole width at the
        // ticks' far end.
        if (flag == 0)
            s.line(b.x1, yb + thp, b.x0, yb, colour, LineBox::BoxFilled);
        else
            barWithPoint(s, b, yb, thp, true, colour);
    } else {
        // dir 1 starts 13 pixels down instead of 6, and the ticks grow upward by h from there.
        const int y0 = nearest16((rp - 2.0) * double(gRowHeight) + 13.0);
        const int ya = y0 - h;
        s.line(b.x0, y0, b.x0 + thp, y0 - h, colour, LineBox::BoxFilled);
        s.line(b.x1, y0, b.x1 - thp, y0 - h, colour, LineBox::BoxFilled);
        if (flag == 0)
            s.line(b.x1, ya - thp, b.x0, ya, colour, LineBox::BoxFilled);
        else
            barWithPoint(s, b, ya, thp, false, colour);
    }
}
