// The wiper box: placement over the lesson panel, showing and hiding, colours, the wipe, and
// its printing routines below the word wrap. Also the second wiper box's resets.

#include "engine/panels/gridtext.h"
#include "engine/panels/panels.h"
#include "engine/panels/panels_internal.h"
#include "engine/flow/random.h"
#include "engine/graphics/anim.h"
#include "engine/graphics/state.h"
#include "engine/text/fractions.h"
#include "engine/text/frmpr.h"
#include "engine/text/glyphs.h"
#include "engine/text/print_modes.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "engine/text/wordwrap.h"
#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>
#include <vector>

using panels::roundPixel;

namespace {

// Passed to the shared grid text so that colour changes it makes reach the wiper box's surface.
void wbSetBoxForeColor(platform::Color c)
{
    frmPR().picWiperBox.surface().setForeColor(c);
}

const panels::GridPanelText &wbText()
{
    // One description, built on first use, binds the shared grid print and word wrap to the wiper
    // box's cursor, origin, width, spacing and colour globals and to this file's cursor, text-out
    // and exponent routines.
    static const panels::GridPanelText t{&gwbCurX, &gwbCurY, &gwbOriginX, &gwbCols,
                                         &gwbExtraLineSpacing, &gwbForeColor, &gwbCol,
                                         &wbGetCurPos, &wbovTextOut, &wbovPrintExponent1,
                                         &wbSetBoxForeColor};
    return t;
}

// Places and sizes the box in window twips from pixel measures relative to the lesson panel.
void placeWiperBox(double leftTwips, float rp, int cols, float ht)
{
    platform::PictureBox &box = frmPR().picWiperBox;
    // The width is two columns more than the text columns, a column of margin on each side, and
    // the height is ht lesson rows. The top is rp less two rows from the lesson grid's origin.
    const double widthTwips = double(cols + 2) * gColWidth * panels::twipsX();
    const double heightTwips = double(ht) * gRowHeight * panels::twipsY();
    const double top = panels::lessonRowTopTwips((double(rp) - 2) * gRowHeight + gOriginY);
    box.move(leftTwips, top, widthTwips, heightTwips);
}

} // namespace

// ---- placement, showing, colours -----------------------------------------------------------

void wbPrepare(float rp, int cols, float ht, platform::Color backcolor, platform::Color forecolor)
{
    // For example, rp 5 gives 20 rows.
    if (ht == 0)
        ht = 25 - rp; // down to the top of lesson row 25
    // gwbCols is the wrap width for later printing, and gwbRows is the height the wipe sweeps.
    gwbCols = cols;
    gwbRows = platform::CInt(ht);
    const platform::PictureBox &panel = frmPR().pnlLesson;
    const double widthTwips = double(cols + 2) * gColWidth * panels::twipsX();
    // The box is centred across the lesson panel: its left edge is the panel's left plus half the
    // spare width.
    placeWiperBox(panel.left() + (panel.width() - widthTwips) / 2, rp, cols, ht);
    wbSetBackColor(backcolor);
    wbSetColor(forecolor);
    // The clear comes after the colours are set, so it paints in the new back colour. The cursor
    // then goes to row 1, column 1.
    frmPR().picWiperBox.surface().cls();
    wbLocate(1, 1);
}

// Unlike wbPrepare, the left edge is set by lesson column cp, and there is no default for a zero
// height, so ht 0 makes a box zero rows tall.
void wbPrepareAt(float rp, float cp, int cols, float ht, platform::Color backcolor,
                 platform::Color forecolor)
{
    gwbCols = cols;
    gwbRows = platform::CInt(ht);
    placeWiperBox(panels::lessonColumnLeftTwips((double(cp) - 1) * gColWidth + gOriginX), rp,
                  cols, ht);
    wbSetBackColor(backcolor);
    wbSetColor(forecolor);
    frmPR().picWiperBox.surface().cls();
    wbLocate(1, 1);
}

void wbShow()
{
    platform::PictureBox &box = frmPR().picWiperBox;
    // Each show clears the box and sends the cursor home, so anything printed before wbShow is
    // gone.
    box.surface().cls();
    box.setVisible(true);
    wbLocate(1, 1);
}

void wbHide()
{
    frmPR().picWiperBox.setVisible(false);
}

void wbSetColor(platform::Color colr)
{
    gwbForeColor = colr;
    frmPR().picWiperBox.surface().setForeColor(colr);
}

void wbSetBackColor(platform::Color colr)
{
    // The global copy is the back colour that text output's erase and the wipe's trailing strip
    // fill with.
    gwbBackColor = colr;
    frmPR().picWiperBox.surface().setBackColor(colr);
}

// ---- the wipe ------------------------------------------------------------------------------

void wbWipe()
{
    // The default speed of 50 gives twice gAnimDelay per step.
    wbWipe(50);
}

void wbWipe(double speed)
{
    // Both the busy flag and the disabled speed buttons are undone at the end, after the box is
    // cleared.
    gAnimBusy = 1;
    DisableAnimSpeed();
    platform::PictureBox &box = frmPR().picWiperBox;
    const int w = box.innerWidth();
    // A black bar is drawn across the top of the box, from x 6 to width - 5 and from y 3 to 5.
    // wbAnim then pushes it down.
    box.surface().line(6, 3, w - 5, 5, platform::colors::Black, platform::LineBox::BoxFilled);
    // A strip gwbCols + 2 columns wide and 0.2 rows tall, starting at row 0.7 and column 0, moves
    // down (2) by gwbRows + 0.5 rows with erasing on (1). The bar therefore sweeps the whole box
    // and leaves back colour behind it.
    wbAnim(0.7f, 0, float(gwbCols + 2), 0.2f, 2, float(gwbRows + 0.5), 1, platform::CInt(speed));
    box.surface().cls();
    wbLocate(1, 1);
    gAnimBusy = 0;
    EnableAnimSpeed();
}

// A rectangle of the wiper box is moved one pixel per step in direction dr, for ds rows (up or
// down) or ds columns (left or right), by copying it onto itself one pixel over. rp and cp place
// it in grid units, wd and ht size it in columns and rows, er 1 fills the strip it leaves, and sp
// sets the delay as in the box slide.
void wbAnim(float rp, float cp, float wd, float ht, int dr, float ds, int er, int sp)
{
    // Directions as the animation routines number them: 1 up, 2 down, 3 left, 4 right.
    if (dr < 1 || dr > 4)
        platform::endProgram();
    platform::setWaitCursor(true);
    platform::PictureBox &box = frmPR().picWiperBox;
    platform::Surface &surf = box.surface();
    int x = roundPixel((double(cp) - 1) * gColWidth + gwbOriginX);
    // The extra 4 pixels match the offset text output uses for its erase fill.
    int y = roundPixel((double(rp) - 1) * gRowHeight + gwbOriginY + 4);
    const int width = roundPixel(double(gColWidth) * wd);
    const int height = roundPixel(double(gRowHeight) * ht);
    // Read once: the speed buttons are disabled while the box is wiped.
    const double stepDelay = gAnimDelay * (std::floor(sp / 50.0) + 1);
    const bool vertical = dr <= 2;
    // Vertical moves count steps in row heights and horizontal moves in column widths. With a
    // 25-pixel row height, ds 2.5 gives 62.5 steps, so the loop runs 62 times.
    const double steps = double(vertical ? gRowHeight : gColWidth) * ds;
    const int dx = dr == 3 ? -1 : (dr == 4 ? 1 : 0);
    const int dy = dr == 1 ? -1 : (dr == 2 ? 1 : 0);
    for (int k = 1; k <= steps; ++k) {
        surf.bitBlt(x + dx, y + dy, width, height, surf, x, y);
        if (er == 1) {
            // The strip the rectangle left behind takes the back colour.
            switch (dr) {
            // When moving up, the bottom pixel row of the old place is the strip left uncovered.
            case 1: surf.fillRect(x, y + height - 1, x + width, y + height, gwbBackColor); break;
            case 2: surf.fillRect(x, y, x + width, y + 1, gwbBackColor); break;
            case 3: surf.fillRect(x + width - 1, y, x + width, y + height, gwbBackColor); break;
            default: surf.fillRect(x, y, x + 1, y + height, gwbBackColor); break;
            }
        }
        box.refresh();
        // The position follows the moved rectangle, so the next copy starts from where it now
        // lies.
        x += dx;
        y += dy;
        double d = stepDelay;
        Delay(d);
    }
    platform::setWaitCursor(false);
}

// ---- cursor, font and erase resets -----------------------------------------------------------

void wbLocate(double rp, double cp)
{
    // This uses the same 1-based grid-to-pixel mapping as the reasons window, measured from the
    // wiper box's origin.
    gwbCurX = roundPixel(gwbOriginX + double(gColWidth) * (cp - 1));
    gwbCurY = roundPixel(gwbOriginY + double(gRowHeight) * (rp - 1));
}

void wbSetFontSize(int size)
{
    panels::setFontSize(frmPR().picWiperBox, size);
}

void wbRestoreFontSize()
{
    // 20 is the size of the lesson font.
    panels::setFontSize(frmPR().picWiperBox, 20);
}

void wbRestoreZemboFont()
{
    platform::PictureBox &box = frmPR().picWiperBox;
    box.surface().setFont(panels::zemboFont());
    // Restoring the font also sets the fore colour back to 0, both in the global and on the
    // surface.
    gwbForeColor = 0;
    box.surface().setForeColor(gwbForeColor);
}

void wbSetEraseBackground()
{
    // Zero clears the don't-erase flag, so text output fills behind itself again.
    gwbDontEraseBackground = 0;
}

// ---- the second wiper box ---------------------------------------------------------------------

void wb2Hide()
{
    frmPR().picWiperBox2.setVisible(false);
}

void wb2SetEraseBackground()
{
    // Only the second box's erase flag changes here; its origin globals are left as they are.
    gwb2DontEraseBackground = 0;
}

void wb2RestoreZemboFont()
{
    platform::PictureBox &box = frmPR().picWiperBox2;
    box.surface().setFont(panels::zemboFont());
    // As for the first box, restoring the font also sets the colour global and the surface colour
    // to 0.
    gwb2ForeColor = 0;
    box.surface().setForeColor(gwb2ForeColor);
}

// ---- text output -----------------------------------------------------------------------------

void wbovTextOut(const std::string &s)
{
    platform::PictureBox &box = frmPR().picWiperBox;
    platform::Surface &surf = box.surface();
    const int len = platform::Len(s);
    // The erase fill runs from 4 to 29 pixels below the cursor's top, a fixed height rather than
    // the row height used by the reasons window.
    if (gwbDontEraseBackground != 1)
        surf.fillRect(gwbCurX, gwbCurY + 4, gwbCurX + len * gColWidth, gwbCurY + 29, gwbBackColor);
    const glyphs::Target target{glyphs::WiperBox, surf, &wbSetFontSize, &wbRestoreZemboFont};
    glyphs::write(target, s, gwbCurX, gwbCurY, [&box](int) { box.refresh(); });
}

void wbovPrint()
{
    panels::gridPrint(wbText());
}

void wbovPrint(const std::string &s)
{
    panels::gridPrint(wbText(), s);
}

void wbovPrints(const std::string &s)
{
    withoutNewLine([&] { wbovPrint(s); });
}

void wbSkipLines()
{
    // Unlike wbSkipLines(n), this goes through the grid print with an empty string.
    wbovPrint(std::string());
}

void wbSkipLines(double n)
{
    // n rows are skipped without printing: the cursor returns to column 1 and moves down n row
    // heights, so n 1.5 moves a row and a half. No extra line spacing is added.
    gwbCurX = gwbOriginX;
    gwbCurY = roundPixel(gwbCurY + n * gRowHeight);
}

void wbovPrintExponent1(const std::string &s, int size)
{
    if (size < 10 || size > 15)
        platform::endProgram();
    if (s.empty())
        return;
    wbGetCurPos();
    const double r0 = gwbRow;
    const double c0 = gwbCol;
    // The layout is the same as the reasons window's exponent routine, with one more case at size
    // 14.
    for (int i = 1; i <= platform::Len(s); ++i) {
        std::string ch = s.substr(std::size_t(i - 1), 1);
        const double dx = ch == "p" ? 0.2 : 0.0;
        wbGetCurPos();
        const double r = gwbRow;
        const double c = gwbCol;
        switch (size) {
        case 10:
            wbSetFontSize(10);
            wbLocate(r + 0.05, c + 0.05 + dx);
            break;
        case 12:
            wbSetFontSize(12);
            wbLocate(r - 0.3, c + dx);
            break;
        case 14:
            wbSetFontSize(14);
            if (static_cast<unsigned char>(ch[0]) > 128) {
                // Characters above 128 stand for the character 128 codes lower, set lower.
                ch = platform::Chr(static_cast<unsigned char>(ch[0]) - 128);
                // These lowered characters sit 0.6 row down and 0.05 column right, without the p
                // nudge.
                wbLocate(r + 0.6, c + 0.05);
            } else {
                wbLocate(r, c + dx);
            }
            break;
        case 15:
            wbSetFontSize(15);
            wbLocate(r - 0.1, c + dx);
            break;
        default: // 11 and 13 print in the current size where the cursor stands
            break;
        }
        wbovPrints(ch);
        wbRestoreFontSize();
        wbLocate(r0, c0 + i);
    }
}

// Carets toggle raised printing and are not printed themselves: a^2^b prints a, a raised 2, then
// b. A caret that is never closed leaves the rest raised, and each raised character gets its own
// column.
void wbovPrintExponentExpression(const std::string &s, int size)
{
    bool raised = false;
    for (char ch : s) {
        if (ch == '^') {
            raised = !raised;
            continue;
        }
        if (raised)
            wbovPrintExponent1(std::string(1, ch), size);
        else
            wbovPrints(std::string(1, ch));
    }
}

// ---- fractions -------------------------------------------------------------------------------

void wbDrawFractionBar(float rp, float c1, float c2, int thickness)
{
    // The bar sits 12.5 pixels into row rp. It runs from column c1's left edge to 15 pixels past
    // column c2's left edge.
    const int y = roundPixel((double(rp) - 1) * gRowHeight + gwbOriginY + 12.5);
    const int x1 = roundPixel((double(c1) - 1) * gColWidth + gwbOriginX);
    const int x2 = roundPixel((double(c2) - 1) * gColWidth + gwbOriginX + 15);
    platform::Surface &surf = frmPR().picWiperBox.surface();
    surf.line(x1, y, x2, y + thickness - 1, surf.foreColor(), platform::LineBox::BoxFilled);
}

void wbPrintFraction(const std::string &numerator, const std::string &denominator,
                     std::optional<double> width, std::optional<double> barShift,
                     std::optional<double> closeness)
{
    // l1 and l2 are used to centre the numerator and the denominator, and w is the fraction's
    // width in columns.
    const auto [l1, l2, w] = MeasureFraction(numerator, denominator, width);
    wbGetCurPos();
    const double r = gwbRow;
    const double c = gwbCol;
    const double shift = barShift.value_or(0);
    const double close = closeness.value_or(0);
    // The bar lies 0.1 row plus barShift below the cursor's row, is three pixels thick, and spans
    // columns c to c + w - 1.
    wbDrawFractionBar(float(r + 0.1 + shift), float(c), float(c + w - 1), 3);
    // The numerator goes one row up and the denominator one row down, each centred over the width.
    // With w 5 and l1 3 the numerator starts at c + 1. A closeness value pulls both toward the
    // bar.
    wbLocate(r - 1 + close, c + (w - l1) / 2);
    wbovPrintExponentExpression(numerator, 14);
    wbLocate(r + 1 - close, c + (w - l2) / 2);
    wbovPrintExponentExpression(denominator, 14);
    // The cursor ends on the starting row just past the fraction, so following text continues on
    // the same line.
    wbLocate(r, c + w);
}

// ---- word wrap -------------------------------------------------------------------------------

void wbWordWrap(const std::string &s)
{
    // With gWrapNested at 1 the text is wrapped as given. Otherwise trig macros are expanded
    // first.
    if (gWrapNested == 1)
        panels::gridWordWrap(wbText(), s);
    else
        panels::gridWordWrap(wbText(), ExpandTrigMacros(s));
}

void wbWordWraps(const std::string &s)
{
    withoutNewLine([&] { wbWordWrap(s); });
}

void wbWordWrapIndent(const std::string &s, float indent)
{
    withIndent(indent, [&] { wbWordWrap(s); });
    // After the indented wrap the cursor goes back to column 1's x and keeps its row.
    gwbCurX = gwbOriginX;
}

void wbWordWrapNarrow(const std::string &s, int wid)
{
    // The width is converted to float for withNarrowWidth and applies only to this one wrap.
    withNarrowWidth(float(wid), [&] { wbWordWrap(s); });
}
