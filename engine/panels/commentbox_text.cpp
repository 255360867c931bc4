// Text output of the comment-box routines into any print target (a comment box, the lesson
// panel or the wiper box), driven by the target's record in the print-state table: cell width,
// line step, wrap width, margin, exponent size, colour and cursor all come from the record.

#include "engine/panels/panels.h"
#include "engine/panels/panels_internal.h"
#include "engine/text/frmpr.h"
#include "engine/text/print_modes.h"
#include "engine/text/state.h"
#include "platform/basic.h"
#include "platform/runtime.h"

#include <vector>

using panels::roundPixel;

namespace {

// Value of gWrapNoBreakAfter that marks a run glued to the text after it.
constexpr int True = -1;

// Line break that honours the indent. For example, with LeftMargin 4, CharWidth 10 and gIndentCol
// 3, CurX becomes 24, one RowHeight lower.
void newLine(picCommentBoxPrintInfo &r)
{
    r.CurX = gIndentOn == 1 ? r.LeftMargin + (double(gIndentCol) - 1) * r.CharWidth : r.LeftMargin;
    r.CurY = r.CurY + r.RowHeight;
}

// One-based column of the cursor; it is fractional after fractional moves and can exceed the wrap
// width.
double cursorColumn(const picCommentBoxPrintInfo &r)
{
    return 1 + (r.CurX - r.LeftMargin) / r.CharWidth;
}

// The four codes that are drawn as line segments instead of font glyphs.
bool isCommentSpecial(int code)
{
    return code == 130 || code == 141 || code == 248 || code == 249;
}

// Line ends in pixels, measured from the cell's top-left at the text origin.
struct Segment {
    int x1, y1, x2, y2;
};

// The line drawings of the four special characters, by the target's font size.
std::vector<Segment> specialSegments(int code, int size)
{
    switch (size) {
    case 15:
        switch (code) {
        case 130: return {{4, 8, 10, 8}, {4, 9, 10, 9}};
        case 141: return {{2, 8, 8, 14}, {2, 14, 8, 8}};
        case 248: return {{4, 11, 7, 11}, {4, 12, 7, 12}, {4, 13, 7, 13}};
        // Callers pass only the four special codes, so this branch draws code 249.
        default:
            return {{0, 7, 12, 7},   {0, 8, 12, 8},   {2, 8, 2, 17},   {3, 8, 3, 17},
                    {8, 8, 8, 17},   {9, 8, 9, 17},   {1, 16, 5, 16},  {1, 17, 5, 17},
                    {7, 16, 11, 16}, {7, 17, 11, 17}};
        }
    case 12:
        switch (code) {
        case 130: return {{3, 7, 8, 7}, {3, 8, 8, 8}};
        case 141: return {{2, 7, 7, 12}, {2, 12, 7, 7}};
        case 248: return {{3, 9, 6, 9}, {3, 10, 6, 10}, {3, 11, 6, 11}};
        default:
            return {{0, 6, 9, 6}, {0, 7, 9, 7}, {2, 6, 2, 14}, {3, 6, 3, 14},
                    {5, 6, 5, 14}, {6, 6, 6, 14}};
        }
    case 10:
        switch (code) {
        case 130: return {{2, 5, 7, 5}, {2, 6, 7, 6}};
        case 141: return {{1, 6, 5, 10}, {1, 10, 5, 6}};
        case 248: return {{3, 7, 5, 7}, {3, 8, 5, 8}};
        default:
            return {{0, 5, 9, 5}, {0, 6, 9, 6}, {2, 6, 2, 12}, {3, 6, 3, 12},
                    {5, 6, 5, 12}, {6, 6, 6, 12}};
        }
    default:
        // These characters have drawings at sizes 10, 12 and 15 only.
        platform::endProgram();
    }
}

// Splits t at "^" toggles. Each raised character becomes its own segment, and plain characters
// group into runs. Example: "x^2^+1" gives "x" plain, "2" raised, "+1" plain. An unclosed "^"
// raises the rest. raisedOut must arrive empty, since it is kept parallel to the result. No
// segment is empty.
std::vector<std::string> exponentSegments(const std::string &t, std::vector<bool> &raisedOut)
{
    std::vector<std::string> segs;
    bool raised = false;
    for (char ch : t) {
        if (ch == '^') {
            raised = !raised;
            continue;
        }
        if (raised || segs.empty() || raisedOut.back()) {
            segs.emplace_back(1, ch);
            raisedOut.push_back(raised);
        } else {
            segs.back() += ch;
        }
    }
    return segs;
}

// Places a text holding neither Chr(13) nor "^" on the target's lines, breaking at blanks.
void fillLines(int indx, std::string t, double wid)
{
    // Each outer pass takes the part that fits from the cursor to the wrap width and prints it.
    // broken records that a blank was dropped.
    picCommentBoxPrintInfo &r = gpicCommentBoxPrintInfo[indx];
    int broken = 0;
    while (!t.empty()) {
        std::string part;
        std::string remainder;
        while (true) {
            // end is the column where the whole text would finish.
            const double col = cursorColumn(r);
            const double end = double(t.size()) + col - 1;
            double w = wid;
            if (gWrapNoBreakAfter == True && end == wid) {
                // Keep this text and the text glued to it together on the next line.
                w = wid - 1;
            } else if (end <= wid) {
                part = t;
                remainder.clear();
                break;
            }
            bool found = false;
            // A blank at position p means characters 1 to p-1 fit. Example: wid 20, col 15, "abc
            // defgh" gives end 23. The search starts at p 7, finds the blank at 4, and prints
            // "abc" with remainder "defgh".
            for (int p = roundPixel(w - col + 2); p >= 1; --p) {
                if (p <= int(t.size()) && t[std::size_t(p - 1)] == ' ') {
                    part = t.substr(0, std::size_t(p - 1));
                    std::size_t k = std::size_t(p);
                    while (k < t.size() && t[k] == ' ')
                        ++k;
                    remainder = t.substr(k);
                    broken = 1;
                    found = true;
                    break;
                }
            }
            if (found)
                break;
            // No blank within reach: on a fresh line a word too long for any line is cut at the
            // line's end, otherwise the text starts a new line.
            const double freshCol = gIndentOn == 1 ? double(gIndentCol) : 1.0;
            if (col <= freshCol) {
                // Example: at column 1 with wid 20, a 30-character word is cut after 20
                // characters.
                const int room = std::max(1, roundPixel(w - col + 1));
                part = t.substr(0, std::size_t(room));
                remainder = t.substr(std::min(t.size(), std::size_t(room)));
                break;
            }
            newLine(r);
        }
        // A raised piece goes through picCommentBoxovPrintExponent1 at the record's
        // ExponentFontSize, which leaves the cursor after the piece itself. Only the dropped blank
        // needs adding here.
        if (gWrapPieceIsExponent == 1) {
            picCommentBoxovPrintExponent1(indx, part, r.ExponentFontSize);
            if (broken == 1)
                r.CurX += r.CharWidth;
        } else {
            picCommentBoxovTextOut(indx, part);
            // The whole text's length: after a break the cursor lies beyond the line's end,
            // so the rest starts on a new line.
            r.CurX += double(int(t.size()) + broken) * r.CharWidth;
            broken = 0;
        }
        t = remainder;
    }
}

// Declared ahead because picCommentBoxWordWrap, below, calls it.
void wrapNested(int indx, std::string t, double wid);

} // namespace

// Word-wraps s into print target indx in two modes. The outer call (gWrapNested 0) turns "~" into
// a double quote and cuts the text into colour runs at backslash codes. It then sets gWrapNested
// and re-enters through picCommentBoxWordWraps for each run. Those nested calls go to wrapNested,
// which handles returns, exponents and line filling. The outer call ends with one line break
// unless the caller has gNoNewLine set, and it restores the record's colour.
void picCommentBoxWordWrap(int indx, const std::string &s0)
{
    std::string s = s0;
    for (char &ch : s)
        if (ch == '~')
            ch = '"';
    picCommentBoxPrintInfo &r = gpicCommentBoxPrintInfo[indx];
    platform::Surface &surf = panels::printTarget(indx).surface();
    // Narrow mode overrides the record's column count.
    double wid = gNarrowOn == 1 ? double(gNarrowWidth) : r.TextCols;

    if (gWrapNested != 0) {
        // A glued run may not end on the last column.
        if (gWrapNoBreakAfter == True)
            wid -= 1;
        wrapNested(indx, s, wid);
        return;
    }

    struct Run {
        std::string text;
        platform::Color color;
    };
    std::vector<Run> runs;
    // Each backslash and the character after it start a new run, coloured by panels::markupColor
    // from that character and the record's colour. Example: "ab\Rcd" gives "ab" and "cd".
    if (s.find('\\') == std::string::npos) {
        runs.push_back({s, r.ForeColor});
    } else {
        std::size_t i = 0;
        // A leading code colours the first run, so that no empty uncoloured run is made.
        if (s[0] == '\\' && s.size() >= 2) {
            runs.push_back({std::string(), panels::markupColor(s[1], r.ForeColor)});
            i = 2;
        } else {
            runs.push_back({std::string(), r.ForeColor});
        }
        for (; i < s.size(); ++i) {
            if (s[i] != '\\') {
                runs.back().text += s[i];
                continue;
            }
            if (i + 2 >= s.size())
                break; // a colour code that ends the text changes nothing
            runs.push_back({std::string(), panels::markupColor(s[i + 1], r.ForeColor)});
            ++i;
        }
    }

    gWrapNested = 1;
    // Read before the runs are printed, so that the final line break follows the caller's setting.
    const int callerNoNewLine = gNoNewLine;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        surf.setForeColor(runs[i].color);
        // A run is glued when the next run is empty or does not start with a blank. The saved copy
        // lets wrapNested restore the flag for the last exponent segment of the run.
        const bool glued = i + 1 < runs.size() &&
                           (runs[i + 1].text.empty() || runs[i + 1].text[0] != ' ');
        gWrapNoBreakAfter = glued ? True : 0;
        gWrapNoBreakAfterSaved = gWrapNoBreakAfter;
        picCommentBoxWordWraps(indx, runs[i].text);
    }
    if (callerNoNewLine == 0)
        newLine(r);
    // Resets the nesting state so that the next call starts as an outer call.
    gWrapNested = 0;
    gWrapNoBreakAfter = 0;
    surf.setForeColor(r.ForeColor);
}

namespace {

// Handles one run during a nested call. Text before each return is wrapped through a re-entry and
// followed by a line break; for example "ab\rcd" puts "cd" on the next line. A trailing return
// ends the call. Text with "^" is re-entered segment by segment, and other text goes to fillLines.
void wrapNested(int indx, std::string t, double wid)
{
    picCommentBoxPrintInfo &r = gpicCommentBoxPrintInfo[indx];
    std::size_t cr;
    while ((cr = t.find('\r')) != std::string::npos) {
        const std::string before = t.substr(0, cr);
        if (!before.empty())
            picCommentBoxWordWraps(indx, before);
        newLine(r);
        t = t.substr(cr + 1);
        if (t.empty())
            return;
    }
    if (t.find('^') != std::string::npos) {
        std::vector<bool> raised;
        const std::vector<std::string> segs = exponentSegments(t, raised);
        for (std::size_t i = 0; i < segs.size(); ++i) {
            gWrapPiece = segs[i];
            gWrapPieceIsExponent = raised[i] ? 1 : 0;
            // Segments are never empty, so the first character of the next one is always there. A
            // segment is glued when that character is not a blank.
            if (i + 1 == segs.size())
                gWrapNoBreakAfter = gWrapNoBreakAfterSaved;
            else
                gWrapNoBreakAfter = segs[i + 1][0] != ' ' ? True : 0;
            picCommentBoxWordWraps(indx, gWrapPiece);
        }
        gWrapPieceIsExponent = 0;
        return;
    }
    fillLines(indx, t, wid);
}

} // namespace

void picCommentBoxWordWraps(int indx, const std::string &s)
{
    withoutNewLine([&] { picCommentBoxWordWrap(indx, s); });
}

void picCommentBoxWordWrapIndent(int indx, const std::string &s, float indent)
{
    withIndent(indent, [&] { picCommentBoxWordWrap(indx, s); });
}

// Clears the text extents first, so that they measure only this text.
void picCommentBoxWordWrap0(int indx, const std::string &s)
{
    picCommentBoxPrintInfo &r = gpicCommentBoxPrintInfo[indx];
    r.MaxX = 0;
    r.MaxY = 0;
    picCommentBoxWordWrap(indx, s);
    // The box keeps its place and takes the size of the text written into it.
    platform::PictureBox &box = frmPR().picCommentBox(indx);
    // Adds 9 and 11 pixels to the extents for the box's width and height.
    box.setWidth(double(r.MaxX + 9) * panels::twipsX());
    box.setHeight(double(r.MaxY + 11) * panels::twipsY());
}

// Line break back to the left margin; unlike newLine, it ignores the indent.
void picCommentBoxovPrint(int indx)
{
    picCommentBoxPrintInfo &r = gpicCommentBoxPrintInfo[indx];
    r.CurX = r.LeftMargin;
    r.CurY = r.CurY + r.RowHeight;
}

// Prints s by hard cuts at the wrap width, with no search for blanks. Text with returns is printed
// line by line. Example: wid 10 at column 1 with 25 characters prints 10, 10, then 5.
void picCommentBoxovPrint(int indx, const std::string &s0)
{
    picCommentBoxPrintInfo &r = gpicCommentBoxPrintInfo[indx];
    if (s0.find('\r') != std::string::npos) {
        for (const std::string &line : panels::splitAtReturns(s0))
            picCommentBoxovPrint(indx, line);
        return;
    }
    const double wid = gNarrowOn == 1 ? double(gNarrowWidth) : r.TextCols;
    std::string s = s0;
    double col = cursorColumn(r);
    // A cursor more than one column past the line's end has no room: start on the next line.
    if (wid - col + 1 < 0 && !s.empty()) {
        picCommentBoxovPrint(indx);
        col = 1;
    }
    // The wid guard stops the loop when the width is zero or negative.
    while (double(s.size()) > wid - col + 1 && wid >= 1) {
        const int k = std::max(0, roundPixel(wid - col + 1));
        picCommentBoxovTextOut(indx, s.substr(0, std::size_t(k)));
        s = s.substr(std::size_t(k));
        r.CurX = r.LeftMargin;
        r.CurY = r.CurY + r.RowHeight;
        col = 1;
    }
    picCommentBoxovTextOut(indx, s);
    // With gNoNewLine set, the cursor stays on the line, just after the text.
    if (gNoNewLine == 0) {
        r.CurX = r.LeftMargin;
        r.CurY = r.CurY + r.RowHeight;
    } else {
        r.CurX = r.CurX + double(s.size()) * r.CharWidth;
    }
}

void picCommentBoxovPrint(int indx, double value)
{
    picCommentBoxovPrint(indx, platform::Format(value));
}

void picCommentBoxovPrints(int indx, const std::string &s)
{
    withoutNewLine([&] { picCommentBoxovPrint(indx, s); });
}

// Prints s raised, one character per cell, at font size 8, 10, 12 or 14; any other size ends the
// program, even for empty s. dr lifts the row and dc shifts the column for each size.
void picCommentBoxovPrintExponent1(int indx, const std::string &s, int size)
{
    double dr = 0;
    double dc = 0;
    switch (size) {
    case 8: dr = 0.05; dc = 0.15; break;
    case 10: dr = 0.1; dc = 0.1; break;
    case 12: dr = 0.3; dc = 0; break;
    case 14: dr = 0.4; dc = 0; break;
    default: platform::endProgram();
    }
    if (s.empty())
        return;
    picCommentBoxPrintInfo &r = gpicCommentBoxPrintInfo[indx];
    // cell turns CurY back into picCommentBoxLocate's row numbering, which for the panel starts at
    // 2. Example: panel, RowHeight 14, CurY 30 gives row 4, and Locate maps row 4 back to 30.
    const int panelRows = indx == 0 ? 1 : 0;
    auto cell = [&](double &row, double &col) {
        col = 1 + (r.CurX - r.LeftMargin) / r.CharWidth;
        row = 1 + (r.CurY - 2) / r.RowHeight + panelRows;
    };
    double r0 = 0;
    double c0 = 0;
    cell(r0, c0);
    for (int i = 1; i <= platform::Len(s); ++i) {
        double row = 0;
        double col = 0;
        cell(row, col);
        SetFontSizeByIndx(indx, size);
        picCommentBoxLocate(indx, row - dr, col + dc);
        picCommentBoxovPrints(indx, s.substr(std::size_t(i - 1), 1));
        RestoreFontSizeByIndx(indx);
        // Back on the base row, one full cell further, so the cursor ends after s on the base
        // line.
        picCommentBoxLocate(indx, r0, c0 + i);
    }
}

// Unlike the word-wrap path, each character is printed on its own: raised ones through
// picCommentBoxovPrintExponent1 and others without a line break.
void picCommentBoxovPrintExponentExpression(int indx, const std::string &s, int size)
{
    bool raised = false;
    for (char ch : s) {
        if (ch == '^') {
            raised = !raised;
            continue;
        }
        if (raised)
            picCommentBoxovPrintExponent1(indx, std::string(1, ch), size);
        else
            picCommentBoxovPrints(indx, std::string(1, ch));
    }
}

// Draws s at the pixel cursor without moving it; callers advance CurX. Ordinary characters are
// grouped into runs printed with textOut, and code 255 shows as a blank. Each special code is
// drawn as segments in the fore colour, code 141 two pixels wide. Each run advances by whole
// cells.
void picCommentBoxovTextOut(int indx, const std::string &s)
{
    platform::PictureBox &target = panels::printTarget(indx);
    platform::Surface &surf = target.surface();
    picCommentBoxPrintInfo &r = gpicCommentBoxPrintInfo[indx];

    int x = roundPixel(r.CurX);
    const int y = roundPixel(r.CurY);
    const int cellWidth = r.CharWidth;
    const int size = r.FontSize; // the record's size, even while an exponent size is set

    std::vector<std::pair<std::string, int>> runs;
    // Starts true so that the first ordinary character opens a run.
    bool prevSpecial = true;
    for (char ch : s) {
        const int code = static_cast<unsigned char>(ch);
        if (isCommentSpecial(code)) {
            runs.emplace_back(std::string(1, ch), code);
            prevSpecial = true;
        } else {
            if (prevSpecial)
                runs.emplace_back(std::string(), 0);
            runs.back().first += ch;
            prevSpecial = false;
        }
    }
    for (auto &[text, code] : runs) {
        if (code == 0) {
            for (char &ch : text)
                if (static_cast<unsigned char>(ch) == 255)
                    ch = ' ';
            surf.textOut(x, y, text);
            x += platform::Len(text) * cellWidth;
        } else {
            const std::vector<Segment> segs = specialSegments(code, size);
            if (code == 141)
                surf.setDrawWidth(2);
            for (const Segment &g : segs)
                surf.line(x + g.x1, y + g.y1, x + g.x2, y + g.y2, surf.foreColor());
            if (code == 141)
                surf.setDrawWidth(1);
            x += cellWidth;
        }
        target.refresh();
    }

    // One trailing blank is left out of the extent. Example: CurX 4, CharWidth 10 and "ab " give
    // MaxX at least 24.
    int n = platform::Len(s);
    if (!s.empty() && s.back() == ' ')
        --n;
    const int xEnd = roundPixel(r.CurX + double(r.CharWidth) * n);
    const int yEnd = roundPixel(r.CurY + r.RowHeight);
    if (xEnd > r.MaxX)
        r.MaxX = xEnd;
    if (yEnd > r.MaxY)
        r.MaxY = yEnd;
}
