// The reasons window's text routines: cursor, colour, font and erase resets, the horizontal
// rule, and its printing and word wrap on the 16 x 25 grid with rows counted from 1.

#include "engine/panels/frmgeoutility.h"
#include "engine/panels/gridtext.h"
#include "engine/panels/panels.h"
#include "engine/panels/panels_internal.h"
#include "engine/text/glyphs.h"
#include "engine/text/print_modes.h"
#include "engine/text/state.h"
#include "platform/basic.h"
#include "platform/runtime.h"

using panels::roundPixel;

namespace {

// Passed to the shared grid text so that colour changes it makes reach the reasons window's
// surface.
void setUtilityBoxForeColor(platform::Color c)
{
    frmGeoUtility().picUtility.surface().setForeColor(c);
}

const panels::GridPanelText &utilityText()
{
    // One description, built on first use, points the shared grid print and word wrap at the
    // reasons window's cursor, origin, width, spacing and colour globals and at this file's
    // cursor, text-out and exponent routines.
    static const panels::GridPanelText t{&gpicUtilityCurX, &gpicUtilityCurY, &gpicUtilityOriginX,
                                         &gpicUtilityCols, &gpicUtilityExtraLineSpacing,
                                         &gpicUtilityForeColor, &gpicUtilityCol,
                                         &picUtilityGetCurPos, &picUtilityovTextOut,
                                         &picUtilityovPrintExponent1, &setUtilityBoxForeColor};
    return t;
}

} // namespace

// ---- cursor, colour, font, erase flag, rule ---------------------------------------------------

void picUtilityLocate(double rp, double cp)
{
    // Rows and columns count from 1. Row 3, column 2 lies two row heights below and one column
    // width right of the window's origin, rounded to whole pixels.
    gpicUtilityCurX = roundPixel(gpicUtilityOriginX + double(gColWidth) * (cp - 1));
    gpicUtilityCurY = roundPixel(gpicUtilityOriginY + double(gRowHeight) * (rp - 1));
}

void picUtilityGetCurPos()
{
    // This is the inverse of picUtilityLocate, and the result can be fractional. A cursor half a
    // column width past column 2 reads back as column 2.5.
    gpicUtilityCol = float(double(gpicUtilityCurX - gpicUtilityOriginX) / gColWidth + 1);
    gpicUtilityRow = float(double(gpicUtilityCurY - gpicUtilityOriginY) / gRowHeight + 1);
}

void picUtilitySetColor(platform::Color colr)
{
    gpicUtilityForeColor = colr;
    // The global keeps a copy of the colour so the grid text routines can read it.
    frmGeoUtility().picUtility.surface().setForeColor(gpicUtilityForeColor);
}

void picUtilitySetEraseBackground()
{
    // Zero clears the don't-erase flag, so the next text output fills its cells with the back
    // colour first.
    gpicUtilityDontEraseBackground = 0;
}

void picUtilitySetFontSize(int size)
{
    panels::setFontSize(frmGeoUtility().picUtility, size);
}

void picUtilityRestoreZemboFont()
{
    platform::Surface &s = frmGeoUtility().picUtility.surface();
    s.setFont(panels::zemboFont());
    // Restoring the font also sets the fore colour back to 0, both in the global and on the
    // surface.
    gpicUtilityForeColor = 0;
    s.setForeColor(gpicUtilityForeColor);
}

void picUtilityRestoreFontSize()
{
    panels::setFontSize(frmGeoUtility().picUtility, 20);
}

void picUtilityDrawHorizLine(float rp, float col1, float col2, int thickness)
{
    // The rule starts at the vertical middle of row rp and grows downward by `thickness` pixels,
    // so thickness 1 draws a single line. It runs from the left edge of col1 to the last pixel of
    // col2.
    const int y = roundPixel((double(rp) - 1) * gRowHeight + gpicUtilityOriginY + gRowHeight / 2.0);
    const int y2 = y + thickness - 1;
    const int x1 = roundPixel((double(col1) - 1) * gColWidth + gpicUtilityOriginX);
    const int x2 = roundPixel((double(col2) - 1) * gColWidth + gpicUtilityOriginX + (gColWidth - 1));
    platform::Surface &s = frmGeoUtility().picUtility.surface();
    s.line(x1, y, x2, y2, s.foreColor(), platform::LineBox::BoxFilled);
}

// ---- text output -------------------------------------------------------------------------------

void picUtilityovTextOut(const std::string &s)
{
    platform::PictureBox &box = frmGeoUtility().picUtility;
    platform::Surface &surf = box.surface();
    const int len = platform::Len(s);
    // The erase fill starts 4 pixels below the cursor's top. It spans one column width per
    // character of s and one row height.
    const int x0 = gpicUtilityCurX;
    const int y = gpicUtilityCurY;
    // Any value other than exactly 1 erases first.
    if (gpicUtilityDontEraseBackground != 1)
        surf.fillRect(x0, y + 4, x0 + len * gColWidth, y + 4 + gRowHeight, gpicUtilityBackColor);
    // Glyph writing can change the font size and restore the lesson font through these two
    // callbacks.
    const glyphs::Target target{glyphs::Reasons, surf, &picUtilitySetFontSize,
                                &picUtilityRestoreZemboFont};
    // The refresh callback ignores its argument and repaints the whole window box.
    glyphs::write(target, s, x0, y, [&box](int) { box.refresh(); });
}

void picUtilityovPrint()
{
    panels::gridPrint(utilityText());
}

void picUtilityovPrint(const std::string &s)
{
    panels::gridPrint(utilityText(), s);
}

void picUtilityovPrint(double value)
{
    panels::gridPrint(utilityText(), platform::Format(value));
}

void picUtilityovPrints(const std::string &s)
{
    withoutNewLine([&] { picUtilityovPrint(s); });
}

// Each character of s is printed raised, one whole column after the one before, starting at the
// cursor. Sizes outside 10 to 15 end the program, and an empty s prints nothing.
void picUtilityovPrintExponent1(const std::string &s, int size)
{
    if (size < 10 || size > 15)
        platform::endProgram();
    const int n = platform::Len(s);
    if (n < 1)
        return;
    picUtilityGetCurPos();
    const double row0 = gpicUtilityRow;
    const double col0 = gpicUtilityCol;
    for (int i = 1; i <= n; ++i) {
        const std::string ch = s.substr(std::size_t(i - 1), 1);
        // A p is nudged 0.2 columns to the right.
        const double adj = ch == "p" ? 0.2 : 0.0;
        picUtilityGetCurPos();
        const double row = gpicUtilityRow;
        const double col = gpicUtilityCol;
        // Each size has its own offset from where the cursor stands. Size 10 sits 0.05 lower and
        // further right, 12 sits 0.3 row higher, 15 sits 0.1 higher, and 14 prints in place.
        switch (size) {
        case 10:
            picUtilitySetFontSize(10);
            picUtilityLocate(row + 0.05, col + 0.05 + adj);
            break;
        case 12:
            picUtilitySetFontSize(12);
            picUtilityLocate(row - 0.3, col + adj);
            break;
        case 14:
            picUtilitySetFontSize(14);
            picUtilityLocate(row, col + adj);
            break;
        case 15:
            picUtilitySetFontSize(15);
            picUtilityLocate(row - 0.1, col + adj);
            break;
        default: // 11 and 13: the size in force, not raised
            break;
        }
        picUtilityovPrints(ch);
        // After each character the size goes back to 20 and the cursor to the starting row, i
        // columns right. Each character therefore starts a whole column past the last, whatever
        // width the smaller glyph had: s = "23" puts the 3 at col0 + 1.
        picUtilityRestoreFontSize();
        picUtilityLocate(row0, col0 + i);
    }
}

// ---- word wrap ---------------------------------------------------------------------------------

void picUtilityWordWrap(const std::string &s)
{
    // With gWrapNested at 1 the text is wrapped as given. Otherwise every ~ becomes a double quote
    // first.
    if (gWrapNested == 1) {
        panels::gridWordWrap(utilityText(), s);
        return;
    }
    // Only the double-quote stand-in is expanded here: no macros, escapes or backquotes.
    std::string t = s;
    for (char &ch : t)
        if (ch == '~')
            ch = '"';
    panels::gridWordWrap(utilityText(), t);
}

void picUtilityWordWraps(const std::string &s)
{
    withoutNewLine([&] { picUtilityWordWrap(s); });
}
