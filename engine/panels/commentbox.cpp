// The comment boxes: preparation, showing and hiding, colour, cursor, moves and the font size
// of any print target of the comment-box routines.

#include "engine/panels/panels.h"
#include "engine/panels/panels_internal.h"
#include "engine/flow/random.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>

namespace {

// Cell sizes of Courier New bold at the font sizes the comment-box routines accept.
struct FontMetricsRow {
    // Key that metricsFor matches exactly; only the listed sizes have a row.
    int fontSize;
    // Pixel step of one text cell. It becomes the record's CharWidth and divides the box width
    // into TextCols.
    int charWidth;
    // Line step before the caller's spacing is added.
    int rowHeight;
    // Smaller size that the record offers for raised text; every value here is one that
    // picCommentBoxovPrintExponent1 accepts.
    int exponentFontSize;
};

// Eight rows, for sizes 9 to 15 and 20. Any size from 16 to 19 passes the range check in
// picCommentBoxPrepare2 but finds no row.
constexpr FontMetricsRow picCommentBoxFontMetrics[] = {
    {9, 7, 11, 8},    {10, 8, 12, 8},   {11, 9, 13, 8},   {12, 10, 14, 10},
    {13, 10, 15, 8},  {14, 11, 17, 10}, {15, 12, 18, 10}, {20, 16, 25, 14},
};

// Linear search that returns a pointer into the static table, or nullptr when no row has that
// size.
const FontMetricsRow *metricsFor(int size)
{
    for (const FontMetricsRow &row : picCommentBoxFontMetrics)
        if (row.fontSize == size)
            return &row;
    return nullptr;
}

platform::Font courierBold(int size)
{
    return platform::makeFont("Courier New", size, true);
}

} // namespace

// Prepares print target indx: a box (any indx but 0) is placed and coloured, then the target is
// cleared in Courier New bold and its print-state record is filled from the metrics table. It must
// run before text goes to the target, because the text routines read cell width, line step, wrap
// width and margin from that record.
void picCommentBoxPrepare2(int indx, float rp, float cp, float wd, float ht,
                           platform::Color backcolor, platform::Color forecolor, int size,
                           int spacing)
{
    if (size < 9 || size > 20)
        platform::endProgram();
    platform::PictureBox &target = panels::printTarget(indx);
    if (indx != 0) {
        // Column cp maps to its left pixel, with column 1 at gOriginX. With cp at most 0, a box of
        // wd columns is centred in 40; for example wd 20 starts 10 columns in.
        double left = gOriginX + double(gColWidth) * (double(cp) - 1);
        if (cp <= 0)
            left = gOriginX + double(gColWidth) * (40 - double(wd)) / 2; // centred
        // Row 2 is the first row, matching the lesson grid.
        const double top = gOriginY + double(gRowHeight) * (double(rp) - 2);
        target.move(panels::lessonColumnLeftTwips(left), panels::lessonRowTopTwips(top),
                    double(gColWidth) * wd * panels::twipsX(),
                    double(gRowHeight) * ht * panels::twipsY());
        target.surface().setBackColor(backcolor);
    } else {
        // The lesson panel always wraps over the full 40 columns.
        wd = 40;
    }
    platform::Surface &s = target.surface();
    s.setForeColor(forecolor);
    s.setFont(courierBold(size));
    s.cls();
    target.refresh();

    const FontMetricsRow *m = metricsFor(size);
    if (!m)
        platform::endProgram(); // sizes 16 to 19 have no cell metrics
    picCommentBoxPrintInfo &r = gpicCommentBoxPrintInfo[indx];
    r.FontSize = size;
    r.CharWidth = m->charWidth;
    // Spacing widens each line; for example size 12 with spacing 2 steps 16 pixels.
    r.RowHeight = m->rowHeight + spacing;
    r.ExponentFontSize = m->exponentFontSize;
    // Example: the panel (wd 40) at size 12 gives Int(39 * 16 / 10) = 62 columns.
    r.TextCols = platform::Int((double(wd) - 1) * 16 / m->charWidth);
    // Cursor and extents start afresh; picCommentBoxovTextOut grows MaxX and MaxY as text is
    // written.
    r.CurX = 0;
    r.CurY = 0;
    r.ForeColor = forecolor;
    r.MaxX = 0;
    r.MaxY = 0;
    r.LeftMargin = indx > 0 ? 4 : gOriginX;
    // Both calls put CurY at 2, because a box counts its rows from 1 and the panel from 2.
    if (indx != 0)
        picCommentBoxLocate(indx, 1, 1);
    else
        picCommentBoxLocate(0, 2, 1);
}

// Places and clears comment box indx with any font. It trims the caller's fontName in place and
// falls back to MS Sans Serif when the name is blank. The left edge is gColWidth * (cp + 1) with
// no gOriginX added. The print-state record is not touched, so the text routines keep whatever an
// earlier picCommentBoxPrepare2 left there.
void picCommentBoxPrepare1(int indx, float rp, float cp, float wd, float ht,
                           platform::Color backcolor, platform::Color forecolor,
                           std::string &fontName, int bold, int italic, int size)
{
    platform::PictureBox &box = frmPR().picCommentBox(indx);
    box.move(panels::lessonColumnLeftTwips(double(gColWidth) * (double(cp) + 1)),
             panels::lessonRowTopTwips(gOriginY + double(gRowHeight) * (double(rp) - 2)),
             double(gColWidth) * wd * panels::twipsX(), double(gRowHeight) * ht * panels::twipsY());
    platform::Surface &s = box.surface();
    s.setBackColor(backcolor);
    s.setForeColor(forecolor);
    fontName = platform::Trim(fontName);
    s.setFont(platform::makeFont(fontName.empty() ? std::string("MS Sans Serif") : fontName, size,
                                 bold != 0, italic != 0));
    s.cls();
    box.refresh();
}

void picCommentBoxPrepare1(int indx, float rp, float cp, float wd, float ht,
                           platform::Color backcolor, platform::Color forecolor,
                           const std::string &fontName, int bold, int italic, int size)
{
    std::string name = fontName;
    picCommentBoxPrepare1(indx, rp, cp, wd, ht, backcolor, forecolor, name, bold, italic, size);
}

// Sizes a comment box to fit one heading plus margins, then prints the heading shadowThickness + 1
// times. The program ends unless cp is -1 or from 0 to 40, and the thickness is from 0 to 3.
void picCommentBoxWithNiceHeadingPrepare(int indx, platform::Color backcolor,
                                         const std::string &text, float rp, float cp,
                                         const std::string &fontName, int bold, int italic,
                                         int size, platform::Color frontColor,
                                         platform::Color shadowColor, int shadowThickness,
                                         int horizontalMargin, int verticalMargin,
                                         double extraVerticalOffset)
{
    if (!(cp == -1 || (cp >= 0 && cp <= 40)) || shadowThickness < 0 || shadowThickness > 3)
        platform::endProgram();
    platform::PictureBox &box = frmPR().picCommentBox(indx);
    platform::Surface &s = box.surface();
    std::string name = fontName.empty() ? std::string("Times New Roman") : fontName;
    // The font is set before preparing so that the text can be measured for the box size.
    s.setFont(platform::makeFont(name, size, bold != 0, italic != 0));
    const double textW = s.textWidth(text);
    const double textH = s.textHeight(text);
    // Width in columns; for example, margin 10 and text 140 pixels wide give 160 / 16 = 10.
    const float wd = float(platform::CInt(2.0 * horizontalMargin + textW) / 16.0);
    const float ht = float(platform::CInt(2.0 * verticalMargin + textH) / 25.0);
    // Centres the box; a width of 10 starts at column 15.5.
    if (cp == -1)
        cp = (41 - wd) / 2;
    picCommentBoxPrepare1(indx, rp, cp, wd, ht, backcolor, 0, name, bold, italic, size);
    // Each pass moves one pixel left and one pixel down. The last pass (i equal to the thickness)
    // uses the front colour, so the shadow copies lie up and to the right of it. A thickness of 0
    // prints the front text once.
    const int y0 = platform::CInt(verticalMargin - 5 + extraVerticalOffset);
    for (int i = 0; i <= shadowThickness; ++i) {
        s.setForeColor(i < shadowThickness ? shadowColor : frontColor);
        s.setCurrentX(horizontalMargin - i);
        s.setCurrentY(y0 + i);
        s.print(text);
    }
    box.refresh();
}

void picCommentBoxShow(int indx)
{
    frmPR().picCommentBox(indx).setVisible(true);
}

void picCommentBoxWithNiceHeadingShow(int indx)
{
    frmPR().picCommentBox(indx).setVisible(true);
}

void picCommentBoxHide(int indx)
{
    frmPR().picCommentBox(indx).setVisible(false);
}

// Both the record and the box change, because picCommentBoxWordWrap restores the record's
// ForeColor after its colour runs.
void picCommentBoxSetColor(int indx, platform::Color colr)
{
    gpicCommentBoxPrintInfo[indx].ForeColor = colr;
    frmPR().picCommentBox(indx).surface().setForeColor(colr);
}

// Turns a row and column into the record's pixel cursor; fractional values are allowed. Example:
// with LeftMargin 4, CharWidth 10 and RowHeight 14, box row 3 column 5 gives CurX 44 and CurY 30.
void picCommentBoxLocate(int indx, double rp, double cp)
{
    picCommentBoxPrintInfo &r = gpicCommentBoxPrintInfo[indx];
    r.CurX = r.LeftMargin + r.CharWidth * (cp - 1);
    // The lesson panel counts its rows from 2, as on the lesson grid.
    r.CurY = 2 + r.RowHeight * (indx == 0 ? rp - 2 : rp - 1);
}

void picCommentBoxMove(int indx, float rows, float cols, std::string &first, double speed)
{
    panels::slideBox(frmPR().picCommentBox(indx), rows, cols, first, speed);
}

void picCommentBoxMove(int indx, float rows, float cols, const std::string &first, double speed)
{
    std::string f = first;
    picCommentBoxMove(indx, rows, cols, f, speed);
}

// Changes only the target's font. The record keeps FontSize, so RestoreFontSizeByIndx can put it
// back; picCommentBoxovPrintExponent1 uses the two as a pair around each raised character.
void SetFontSizeByIndx(int indx, int size)
{
    panels::setFontSize(panels::printTarget(indx), size);
}

void RestoreFontSizeByIndx(int indx)
{
    panels::setFontSize(panels::printTarget(indx), gpicCommentBoxPrintInfo[indx].FontSize);
}
