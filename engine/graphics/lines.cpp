/*
 * Draws lines, boxes, rounded rectangles and a cell grid, turning text-cell positions into pixels.
 * ovDrawHorizLineWithColor, ovDrawBox and ovDrawBoxFilled draw where the one-shot selector
 * gDrawIndx points: 0 the lesson panel, a negative value the wiper box, a positive one that
 * comment box. takeDrawTarget resets it to 0, so a selection serves one such call. The other
 * routines always draw on the panel and leave the selector alone. Lines and bands are drawn as
 * filled rectangles, and several routines set the draw width to 1 afterwards instead of restoring
 * it.
 */
#include "engine/graphics/lines.h"

#include "engine/graphics/pixels.h"
#include "engine/graphics/state.h"
#include "engine/panels/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "platform/basic.h"

using graphics::nearest16;
using graphics::nearest32;
using platform::LineBox;

namespace {

constexpr platform::Color Blue = platform::rgb(0, 0, 255);
constexpr platform::Color White = platform::rgb(255, 255, 255);
constexpr platform::Color Yellow = platform::rgb(255, 255, 0);
constexpr platform::Color Cyan = platform::rgb(0, 255, 255);
constexpr platform::Color DarkGrey = platform::rgb(132, 132, 132);
constexpr platform::Color LightGrey = platform::rgb(198, 198, 198);

// The three places a selected routine can draw; each counts cells from its own origin.
enum class Target { Panel, WiperBox, CommentBox };

// The target of the one-shot selector; it is consumed by the call whatever happens.
struct Selected {
    Target kind;
    platform::PictureBox *box;
};

Selected takeDrawTarget()
{
    // Read and cleared at once, so the next call draws on the panel unless gDrawIndx is set again.
    const int indx = gDrawIndx;
    gDrawIndx = 0;
    FrmPR &f = frmPR();
    if (indx == 0)
        return {Target::Panel, &f.pnlLesson};
    if (indx < 0)
        return {Target::WiperBox, &f.picWiperBox};
    return {Target::CommentBox, &f.picCommentBox(indx)};
}

platform::Surface &panel()
{
    return frmPR().pnlLesson.surface();
}

void filledBox(platform::Surface &s, double x1, double y1, double x2, double y2, platform::Color c)
{
    s.line(x1, y1, x2, y2, c, LineBox::BoxFilled);
}

// Left, top, right and bottom pixel of the cells (rp1, cp1) to (rp2, cp2) of a target;
// shift moves the rows down (the band printed text paints).
struct Corners {
    int x1, y1, x2, y2;
};

Corners cellCorners(Target kind, float rp1, float cp1, float rp2, float cp2, float shift)
{
    // Right and bottom are the last pixel of the last cell: cp2 5 with 16-pixel columns ends at
    // colLeft(5) + 15.
    const double colW = double(gColWidth), rowH = double(gRowHeight);
    switch (kind) {
    case Target::Panel:
        return {nearest16(graphics::colLeft(cp1)), nearest16(graphics::rowTop(rp1) + shift),
                nearest16(graphics::colLeft(cp2) + colW - 1.0),
                nearest16(graphics::rowTop(rp2) + shift + rowH - 1.0)};
    case Target::WiperBox: {
        // The wiper box counts rows from 1 at gwbOriginY, not from 2 like the panel.
        auto top = [&](float r) { return (r - 1.0) * rowH + double(gwbOriginY); };
        auto left = [&](float k) { return (k - 1.0) * colW + double(gwbOriginX); };
        return {nearest16(left(cp1)), nearest16(top(rp1) + shift), nearest16(left(cp2) + colW - 1.0),
                nearest16(top(rp2) + shift + rowH - 1.0)};
    }
    default:
        // Comment boxes count from their own corner; the right edge lies 11 pixels, not 15,
        // right of the last column's left side, and there is no downward shift.
        return {nearest16((cp1 - 1.0) * colW + 4.0), nearest16((rp1 - 1.0) * rowH + 2.0),
                nearest16((cp2 - 1.0) * colW + 4.0 + 11.0),
                nearest16((rp2 - 1.0) * rowH + 2.0 + rowH - 1.0)};
    }
}

void horizontalBand(platform::Surface &s, Target kind, float rp, float col1, float col2, int thickness,
                    std::optional<platform::Color> colr)
{
    const double colW = double(gColWidth), rowH = double(gRowHeight);
    int y = 0, x1 = 0, x2 = 0;
    // The band's top is the middle of row rp, and it grows thickness pixels downward from col1's
    // left edge to col2's last pixel.
    switch (kind) {
    case Target::Panel:
        y = nearest16(double(graphics::rowTop(rp)) + gRowHeight / 2.0);
        x1 = nearest16(graphics::colLeft(col1));
        x2 = nearest16(graphics::colLeft(col2) + colW - 1.0);
        break;
    case Target::WiperBox:
        y = nearest16(double((rp - 1.0) * rowH + double(gwbOriginY)) + gRowHeight / 2.0);
        x1 = nearest16((col1 - 1.0) * colW + double(gwbOriginX));
        x2 = nearest16((col2 - 1.0) * colW + double(gwbOriginX) + colW - 1.0);
        break;
    default:
        // Comment boxes add no origin offset here, unlike the 4 and 2 pixels of cellCorners.
        y = nearest16(double((rp - 1.0) * rowH) + gRowHeight / 2.0);
        x1 = nearest16((col1 - 1.0) * colW);
        x2 = nearest16((col2 - 1.0) * colW + colW - 1.0);
        break;
    }
    s.line(x1, y, x2, y + thickness - 1, colr, LineBox::BoxFilled);
}

void verticalBand(float col, float rp1, float rp2, int thickness, std::optional<platform::Color> colr)
{
    // x is the column's middle and the band grows thickness pixels to the right, from row rp1's
    // top to 4 pixels above row rp2's bottom.
    const int x = nearest16(double(graphics::colLeft(col)) + gColWidth / 2.0);
    const int y1 = nearest16(graphics::rowTop(rp1));
    const int y2 = nearest16(graphics::rowTop(rp2) + double(gRowHeight) - 4.0);
    panel().line(x, y1, x + thickness - 1, y2, colr, LineBox::BoxFilled);
}

// The panel's current fill as a GDI brush: a solid fill, or none.
std::optional<platform::Color> panelBrush(const platform::Surface &s)
{
    if (s.fillStyle() == platform::FillStyle::Solid)
        return s.fillColor();
    return std::nullopt;
}

struct RoundCorners {
    long left, top, right, bottom;
};

RoundCorners roundCorners(double rp1, double cp1, double rp2, double cp2)
{
    // Right and bottom are the last pixels of the last cell, as 32-bit values for roundRect.
    return {nearest32(graphics::colLeft(cp1)), nearest32(graphics::rowTop(rp1)),
            nearest32(graphics::colLeft(cp2) + gColWidth - 1), nearest32(graphics::rowTop(rp2) + gRowHeight - 1)};
}

} // namespace

void ovDrawHorizLine(float rp, float col1, float col2, int thickness)
{
    // Passes no colour and ignores gDrawIndx, unlike ovDrawHorizLineWithColor.
    horizontalBand(panel(), Target::Panel, rp, col1, col2, thickness, std::nullopt);
}

void ovDrawHorizLineWithColor(float rp, float col1, float col2, int thickness, platform::Color colr)
{
    const Selected t = takeDrawTarget();
    horizontalBand(t.box->surface(), t.kind, rp, col1, col2, thickness, colr);
}

void ovDrawDiagonalLineWithColor(double rp1, double col1, double rp2, double col2, double thickness,
                                 platform::Color colr)
{
    platform::Surface &s = panel();
    // The width is saved and restored around a line from one cell's centre to the other's.
    const int saved = s.drawWidth();
    s.setDrawWidth(platform::CInt(thickness));
    s.line(graphics::colLeft(col1) + gColWidth / 2.0, graphics::rowTop(rp1) + gRowHeight / 2.0,
           graphics::colLeft(col2) + gColWidth / 2.0, graphics::rowTop(rp2) + gRowHeight / 2.0, colr);
    s.setDrawWidth(saved);
}

void ovDrawVertLine(float col, float rp1, float rp2, int thickness)
{
    verticalBand(col, rp1, rp2, thickness, std::nullopt);
}

void ovDrawVertLineWithColor(float col, float rp1, float rp2, int thickness, platform::Color colr)
{
    verticalBand(col, rp1, rp2, thickness, colr);
}

void ovDrawBox(float rp1, float cp1, float rp2, float cp2, platform::Color colr, int thickness)
{
    const Selected t = takeDrawTarget();
    const Corners c = cellCorners(t.kind, rp1, cp1, rp2, cp2, 0.0);
    platform::Surface &s = t.box->surface();
    // Draws thickness outlines, each one pixel further inside: thickness 3 gives insets 0, 1 and
    // 2, and 0 or less draws nothing.
    for (int i = 0; i < thickness; ++i)
        s.line(c.x1 + i, c.y1 + i, c.x2 - i, c.y2 - i, colr, LineBox::Box);
}

void ovDrawBoxFilled(float rp1, float cp1, float rp2, float cp2, platform::Color colr)
{
    const Selected t = takeDrawTarget();
    // Only comment boxes skip the 4-pixel downward shift.
    const Corners c = cellCorners(t.kind, rp1, cp1, rp2, cp2, t.kind == Target::CommentBox ? 0.0 : 4.0);
    filledBox(t.box->surface(), c.x1, c.y1, c.x2, c.y2, colr);
}

void ovDrawBox3D(float rp1, float cp1, float rp2, float cp2, platform::Color colr)
{
    // Always the panel, whatever gDrawIndx holds; the fill comes first so the edge lines sit on
    // top of it.
    const Corners c = cellCorners(Target::Panel, rp1, cp1, rp2, cp2, 0.0);
    const int x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    platform::Surface &s = panel();
    filledBox(s, x1, y1, x2, y2, colr);
    // Dark above and left, light below and right on the outside; black and light grey inside:
    // the box looks sunk into the panel.
    s.line(x1, y1, x2, y1, DarkGrey);
    s.line(x1, y1, x1, y2, DarkGrey);
    s.line(x1, y2, x2 + 1, y2, White);
    s.line(x2, y1, x2, y2 + 1, White);
    s.line(x1 + 1, y1 + 1, x2 - 1, y1 + 1, platform::rgb(0, 0, 0));
    s.line(x1 + 1, y1 + 1, x1 + 1, y2 - 1, platform::rgb(0, 0, 0));
    s.line(x1 + 1, y2 - 1, x2, y2 - 1, LightGrey);
    s.line(x2 - 1, y1 + 1, x2 - 1, y2, LightGrey);
}

void ovDrawBoxInverse(double rp1, double cp1, double rp2, double cp2)
{
    const double x1 = graphics::colLeft(cp1);
    const double y1 = graphics::rowTop(rp1) + 4;
    // x2 is a full column past column cp2's left, and y2 is 3 pixels below the top of row rp2 + 1;
    // y1 starts 4 pixels below row rp1's top.
    const double x2 = cp2 * gColWidth + gOriginX;
    const double y2 = (rp2 - 1) * gRowHeight + gOriginY + 3;
    platform::Surface &s = panel();
    // Not-XOR with a blue pen swaps blue and white and is its own inverse.
    s.setDrawMode(platform::DrawMode::NotXorPen);
    filledBox(s, x1, y1, x2, y2, Blue);
    // The mode is set back to CopyPen, not to whatever it was before.
    s.setDrawMode(platform::DrawMode::CopyPen);
}

void ovDrawRoundRect(double rp1, double cp1, double rp2, double cp2, int drawwid, platform::Color colr1)
{
    const RoundCorners r = roundCorners(rp1, cp1, rp2, cp2);
    platform::PictureBox &box = frmPR().pnlLesson;
    platform::Surface &s = box.surface();
    s.setForeColor(colr1);
    s.setDrawWidth(drawwid);
    // Corner radius fixed at 15; panelBrush gives a solid fill only when the panel's fill style is
    // solid, otherwise just the outline is drawn.
    s.roundRect(int(r.left), int(r.top), int(r.right), int(r.bottom), 15, 15, colr1, drawwid, panelBrush(s));
    box.refresh();
    // The fore colour goes back through RestoreColor, and the draw width is set to 1.
    RestoreColor();
    s.setDrawWidth(1);
}

void ovDrawRoundRectFilled(double rp1, double cp1, double rp2, double cp2, int drawwid,
                           platform::Color colr1, platform::Color colr2, std::optional<double> corner)
{
    // A missing corner gives 15, as in ovDrawRoundRect; here colr2 always fills.
    const int c = corner ? platform::CInt(*corner) : 15;
    const RoundCorners r = roundCorners(rp1, cp1, rp2, cp2);
    platform::PictureBox &box = frmPR().pnlLesson;
    platform::Surface &s = box.surface();
    s.setForeColor(colr1);
    s.setDrawWidth(drawwid);
    s.roundRect(int(r.left), int(r.top), int(r.right), int(r.bottom), c, c, colr1, drawwid, colr2);
    box.refresh();
    RestoreColor();
    s.setDrawWidth(1);
}

void DrawCellGrid(std::optional<double> mode)
{
    const double m = mode.value_or(0);
    platform::Surface &s = panel();
    // Mode 2 outlines every other column (1, 3, ..., 39) in yellow on rows 2 to 22. Mode 1 marks
    // rows and columns along the edges. Any other mode, including the default 0, draws nothing.
    if (m == 2) {
        for (int r = 2; r <= 22; ++r)
            for (int k = 1; k <= 39; k += 2)
                s.line(graphics::colLeft(k), graphics::rowTop(r), graphics::colLeft(k) + gColWidth - 1,
                       graphics::rowTop(r) + gRowHeight - 1, Yellow, LineBox::Box);
    } else if (m == 1) {
        // Rows run from gOriginY to 21 rows lower, 22 lines numbered 2 to 23; only the last digit
        // is printed, so row 12 shows 2.
        const int last = 21 * gRowHeight + gOriginY;
        int n = 2;
        for (int y = gOriginY; y <= last; y += gRowHeight, ++n) {
            s.setCurrentX(0);
            s.setCurrentY(y);
            s.print(platform::Right(std::to_string(n), 1));
        }
        // An 8-pixel tick at the left end of each row's top.
        for (int y = gOriginY; y <= last; y += gRowHeight)
            s.line(0, y, 8, y);
        // Markers at x = gColWidth, 2 gColWidth and so on up to 41 gColWidth. Every tenth gets
        // 2-pixel yellow marks at the top and at y 401 to 402; the rest get a single cyan pixel at
        // each.
        for (int i = 0; i <= 40; ++i) {
            const int x = (i + 1) * gColWidth;
            if (i % 10 == 0) {
                s.pset(x, 1, Yellow);
                s.pset(x, 2, Yellow);
                s.pset(x, 402, Yellow);
                s.pset(x, 401, Yellow);
            } else {
                s.pset(x, 1, Cyan);
                s.pset(x, 402, Cyan);
            }
        }
    }
}
