// The answer boxes' print layer and their string writer. Each box is a print target of its own:
// a pixel cursor (gAnswerX, gAnswerY) on a grid of 16 x 25-pixel cells from its top-left corner,
// no line length, and every character, raised or not, one column wide.

#include "engine/flow/answer_boxes.h"

#include "engine/flow/fail.h"
#include "engine/flow/state.h"
#include "engine/flow/utilities.h"
#include "engine/text/frmpr.h"
#include "engine/text/glyphs.h"
#include "engine/text/print_modes.h"
#include "engine/text/state.h"
#include "engine/text/textout.h"

#include "platform/basic.h"
#include "platform/fonts.h"
#include "platform/runtime.h"

#include <algorithm>
#include <vector>

namespace {

// Row 1, column 1 is pixel (0, 0) of the box, and every further column or row adds one 16 x 25
// cell.
constexpr int CellWidth = 16;
constexpr int CellHeight = 25;

platform::Surface &boxSurface(int n)
{
    return frmPR().picAnswer(n).surface();
}

// The answer-box form of the lesson panel's exponent-size table.
struct RaisedPlacement {
    // For each raised size, setsSize says whether the font changes and the cursor moves by dx and
    // dy pixels first. Sizes 11 and 13 print at the current font and position.
    int size;
    bool setsSize;
    int dx;
    int dy;
};

} // namespace

// Starts from the box's stored cursor. After each run the writer reports the x where it ended; the
// box is refreshed and that x stored, while y stays where it began. The callbacks let special
// codes change the font size and restore the lesson font.
void picAnswerovTextOut(int n, const std::string &s)
{
    platform::PictureBox &box = frmPR().picAnswer(n);
    platform::Surface &surface = box.surface();
    const int x = gAnswerX(n);
    const int y = gAnswerY(n);
    surface.setCurrentX(x);
    surface.setCurrentY(y);
    // No background is painted: the boxes print on their own colour. The cursor follows each run.
    const glyphs::Target target{glyphs::AnswerBox, surface,
                                [n](int size) { picAnswerSetFontSize(n, size); },
                                [n] { picAnswerRestoreZemboFont(n); }};
    glyphs::write(target, s, x, y, [&box, n, y](int after) {
        box.refresh();
        gAnswerX(n) = after;
        gAnswerY(n) = y;
    });
    // An empty string still refreshes the box.
    if (s.empty())
        box.refresh();
}

void picAnswerovPrint(int n, const std::string &s)
{
    platform::Surface &surface = boxSurface(n);
    surface.setCurrentX(gAnswerX(n));
    surface.setCurrentY(gAnswerY(n));
    picAnswerovTextOut(n, s);
}

void picAnswerovPrints(int n, const std::string &s)
{
    withoutNewLine([&] { picAnswerovPrint(n, s); });
}

// Carets toggle raising, so "x^2^+1" writes x, a raised 2, then + and 1. Only strings with carets
// are written one character at a time.
void picAnswerovPrintExponentExpression(int n, const std::string &s, int size)
{
    const int carets = CountChar(s, "^");
    if (carets % 2 != 0)
        FailWithMessage("An incorrect number of ^ characters appears in the string \r\n"
                        "supplied to SUB ovPrintExponentExpression");
    if (carets == 0) {
        picAnswerovPrint(n, s);
        return;
    }
    bool raised = false;
    for (char ch : s) {
        if (ch == '^') {
            raised = !raised;
            continue;
        }
        const std::string one(1, ch);
        if (raised)
            picAnswerovPrintExponent1(n, one, size);
        else
            picAnswerovPrints(n, one);
    }
}

void picAnswerovPrintExponent1(int n, const std::string &s, int size)
{
    static const RaisedPlacement placements[] = {
        {10, true, 1, 1}, {11, false, 0, 0}, {12, true, 0, -7},
        {13, false, 0, 0}, {14, true, 0, 0}, {15, true, 0, -3},
    };
    if (size < 10 || size > 15)
        platform::endProgram();
    if (s.empty())
        return;
    // Indexed by size - 10. Size 12, for example, sets the font to 12 and moves the cursor 7
    // pixels up before the character.
    const RaisedPlacement &p = placements[size - 10];
    const int x0 = gAnswerX(n);
    const int y0 = gAnswerY(n);
    // Every character takes one cell: after the k-th character the cursor goes back to y0 at x0 +
    // 16k, whatever the font's advance. picAnswerLocatePixel adds gAnswerYOffset on each move.
    for (std::size_t k = 1; k <= s.size(); ++k) {
        if (p.setsSize) {
            picAnswerSetFontSize(n, size);
            picAnswerLocatePixel(n, gAnswerY(n) + p.dy, gAnswerX(n) + p.dx);
        }
        picAnswerovPrints(n, s.substr(k - 1, 1));
        picAnswerRestoreFontSize(n);
        picAnswerLocatePixel(n, y0, x0 + CellWidth * static_cast<int>(k));
    }
}

// Only the size changes; the name and boldness are kept.
void picAnswerSetFontSize(int n, int size)
{
    platform::Surface &s = boxSurface(n);
    platform::Font f = s.font();
    f.size = size;
    s.setFont(f);
}

void picAnswerRestoreFontSize(int n)
{
    picAnswerSetFontSize(n, 20);
}

// Restores the whole lesson font, Courier New bold at 20, and not just the size.
void picAnswerRestoreZemboFont(int n)
{
    platform::Surface &s = boxSurface(n);
    platform::Font f = s.font();
    f.name = "Courier New";
    f.bold = true;
    f.size = 20;
    s.setFont(f);
}

void picAnswerLocatePixel(int n, int dy, int x)
{
    gAnswerX(n) = x;
    // With an offset of 5 and dy of 12, the cursor's y becomes 17.
    gAnswerY(n) = platform::CInt(gAnswerYOffset) + dy;
    platform::Surface &s = boxSurface(n);
    s.setCurrentX(gAnswerX(n));
    s.setCurrentY(gAnswerY(n));
}

void picAnswerLocate(int n, double row, double column)
{
    // Row 2, column 3 puts the cursor at x 32, y 25.
    gAnswerX(n) = platform::CInt(CellWidth * (column - 1));
    gAnswerY(n) = platform::CInt(CellHeight * (row - 1));
    platform::Surface &s = boxSurface(n);
    s.setCurrentX(gAnswerX(n));
    s.setCurrentY(gAnswerY(n));
}

void picAnswerGetCurPos(int n)
{
    // This is the inverse of picAnswerLocate, and it gives fractional cells: x 40 becomes column
    // 3.5.
    gAnswerCol(n) = static_cast<float>(gAnswerX(n) / double(CellWidth) + 1);
    gAnswerRow(n) = static_cast<float>(gAnswerY(n) / double(CellHeight) + 1);
}

void picAnswerDrawHorizLine(int n, float row, float col1, float col2, int thickness)
{
    const int y = platform::CInt((row - 1) * double(CellHeight) + 12.5);
    // Columns 1 to 3 give x1 0 and x2 47. The fill stops before x2 + 1, so it covers three whole
    // cells.
    const int x1 = platform::CInt((col1 - 1) * double(CellWidth));
    const int x2 = platform::CInt((col2 - 1) * double(CellWidth) + 15);
    platform::Surface &s = boxSurface(n);
    s.fillRect(x1, y, x2 + 1, y + thickness, s.foreColor());
}

// Mirrors the writer without drawing: a caret toggles raising, and a raised or special character
// fills one 16-pixel cell. Ordinary characters add the font's advance from the start of their run,
// or from their own cell when the choice has carets. After a raised character the font size
// returns to 20, so "ab" without carets ends at 55 plus both advances.
int picAnswerTextRight(const std::string &choice, double fontSize)
{
    const std::string s = SuperscriptCodesToCarets(choice);
    // Without raised runs the writer prints each stretch of ordinary characters with one text
    // call (in the font's own advance); with them, every character in a cell of its own.
    const bool cellByCell = s.find('^') != std::string::npos;
    platform::Font font = platform::makeFont("Courier New", fontSize, true);
    int cursor = 55;
    int ink = cursor;
    int right = cursor;
    bool raised = false;
    bool inRun = false;
    for (char ch : s) {
        const auto code = static_cast<unsigned char>(ch);
        if (ch == '^') {
            raised = !raised;
            inRun = false;
            continue;
        }
        if (raised || glyphs::isSpecial(glyphs::AnswerBox, code)) {
            right = std::max(right, cursor + CellWidth);
            if (raised)
                font.size = 20;
            inRun = false;
        } else {
            if (!inRun || cellByCell)
                ink = cursor;
            inRun = true;
            ink += platform::fonts::charAdvance(font, code);
            right = std::max(right, ink);
        }
        cursor += CellWidth;
    }
    return right;
}

bool picAnswerTextFits(const std::string &choice, double widthColumns, double fontSize)
{
    // The box's 2-pixel sunken edge on each side.
    const double inner = widthColumns * CellWidth - 4;
    // A box 10 columns wide has an inner area of 156 pixels.
    return picAnswerTextRight(choice, fontSize) <= inner;
}
