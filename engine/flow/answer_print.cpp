// The answer boxes' print layer and their string writer. Each box is a print target of its own:
// a pixel cursor (gAnswerX, gAnswerY) on a grid of 16 x 25-pixel cells from its top-left corner,
// no line length, and every character, raised or not, one column wide.

#include "engine/flow/answer_boxes.h"

#include "engine/flow/fail.h"
#include "engine/flow/state.h"
#include "engine/flow/utilities.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "engine/text/textout.h"

#include "platform/basic.h"
#include "platform/fonts.h"
#include "platform/runtime.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int CellWidth = 16;
constexpr int CellHeight = 25;
constexpr int AnswerGlyphTarget = 3;

platform::Surface &boxSurface(int n)
{
    return frmPR().picAnswer(n).surface();
}

platform::Font symbolFont(double size)
{
    platform::Font f;
    f.name = "Symbol";
    f.size = size;
    f.bold = true;
    return f;
}

// One step of a special character's drawing, at offsets from the cell origin. Lines, points,
// circles and letters use the box's current fore colour.
struct Stroke {
    enum Kind {
        Width,     // a: line width
        Line,      // (a, b)-(c, d)
        To,        // joined on to (a, b)
        Letter,    // text at (a, b)
        Rect,      // outline with corners (a, b) and (c, d)
        Filled,    // filled rectangle with corners (a, b) and (c, d)
        Point,     // (a, b)
        Circle,    // about (a, b), radius c
        Glyph,     // the glyph-sheet image of the code (black on light cyan)
        Pi,        // Symbol character 112, bold 16, then the box's lesson font
        Degree,    // a small "o" at (2, -3) in size 14, then size 20
    };
    Kind kind;
    int a = 0, b = 0, c = 0, d = 0;
    const char *text = nullptr;
};

struct SpecialChar {
    int code;
    std::vector<Stroke> strokes;
};

Stroke width(int w) { return {Stroke::Width, w}; }
Stroke line(int a, int b, int c, int d) { return {Stroke::Line, a, b, c, d}; }
Stroke to(int a, int b) { return {Stroke::To, a, b}; }
Stroke letter(int a, int b, const char *t) { return {Stroke::Letter, a, b, 0, 0, t}; }
Stroke bar() { return line(0, 3, 15, 3); }

// The 39 special codes as the answer boxes draw them: the lesson panel's drawings, except that
// the arrows, infinity, approximately, alpha and beta are glyph images, pi is a bold 16 Symbol
// character, and the degree sign uses the box's own font routines.
const std::vector<SpecialChar> &specialChars()
{
    static const std::vector<SpecialChar> table = {
        {127, {width(2), line(2, 22, 8, 7), to(14, 22), to(2, 22)}},
        {129, {letter(0, 0, "0"), width(3), line(4, 14, 12, 14)}},
        {130, {width(1), line(5, 10, 13, 10), line(5, 11, 13, 11)}},
        {131, {width(3), line(1, 5, 13, 11), line(1, 17, 13, 11), line(1, 21, 13, 21)}},
        {132, {width(3), line(1, 11, 13, 5), line(1, 11, 13, 17), line(1, 21, 13, 21)}},
        {133, {width(3), line(1, 10, 4, 8), to(9, 22), to(15, 0)}},
        {134, {width(1), line(2, 14, 14, 14), line(2, 15, 14, 15), line(2, 16, 14, 16),
               line(7, 8, 10, 8), line(7, 9, 10, 9), line(7, 10, 10, 10), line(7, 21, 10, 21),
               line(7, 22, 10, 22), line(7, 23, 10, 23)}},
        {135, {{Stroke::Glyph}}},
        {136, {{Stroke::Glyph}}},
        {141, {width(3), line(3, 11, 12, 19), line(3, 19, 12, 11)}},
        {157, {width(1), line(5, 10, 13, 10), line(5, 11, 13, 11), line(8, 6, 8, 15),
               line(9, 6, 9, 15)}},
        {161, {width(2), {Stroke::Point, 8, 15}, {Stroke::Circle, 8, 15, 6}}},
        {162, {letter(0, 0, "a"), width(3), bar()}},
        {163, {letter(0, 0, "b"), width(3), bar()}},
        {164, {letter(0, 0, "c"), width(3), bar()}},
        {165, {letter(0, 0, "d"), width(3), bar()}},
        {166, {letter(0, 0, "e"), width(3), bar()}},
        {167, {letter(0, 0, "o"), width(3), bar()}},
        {168, {letter(0, -6, "~"), width(2), line(1, 16, 13, 16), line(1, 20, 13, 20)}},
        {169, {width(3), line(5, 4, 5, 24), line(10, 4, 10, 24)}},
        {170, {width(3), line(7, 7, 7, 21), line(1, 21, 13, 21)}},
        {171, {width(2), line(7, 8, 14, 8), to(9, 22), to(2, 22), to(7, 8), width(1),
               line(6, 7, 14, 7), line(2, 22, 11, 22)}},
        {173, {width(2), {Stroke::Rect, 4, 8, 12, 22}}},
        {174, {width(2), line(5, 11, 11, 11), to(14, 22), to(2, 22), to(5, 11), width(1),
               line(5, 10, 11, 10)}},
        {176, {letter(0, 0, "p"), width(3), bar()}},
        {177, {letter(0, 0, "~")}},
        {191, {width(3), line(1, 12, 13, 12), line(7, 5, 7, 21), line(1, 21, 13, 21)}},
        {216, {{Stroke::Degree}}},
        {217, {width(3), line(1, 21, 12, 5), line(1, 21, 12, 21)}},
        {218, {{Stroke::Glyph}}},
        {219, {width(1), line(7, 5, 7, 26), line(8, 5, 8, 26), line(9, 5, 9, 26)}},
        {221, {width(3), line(11, 5, 3, 22), line(1, 11, 13, 11), line(1, 16, 13, 16)}},
        {226, {{Stroke::Glyph}}},
        {230, {{Stroke::Glyph}}},
        {231, {{Stroke::Glyph}}},
        {248, {letter(0, 2, "\xB7")}},
        {249, {{Stroke::Pi}}},
        {253, {{Stroke::Filled, 4, 12, 11, 19}}},
        {255, {letter(0, 0, " ")}},
    };
    return table;
}

const SpecialChar *findSpecial(unsigned char code)
{
    if (code < 127)
        return nullptr;
    for (const SpecialChar &sc : specialChars())
        if (sc.code == code)
            return &sc;
    return nullptr;
}

void drawSpecial(int n, const SpecialChar &sc, int x, int y)
{
    platform::Surface &s = boxSurface(n);
    const platform::Color fore = s.foreColor();
    for (const Stroke &st : sc.strokes) {
        switch (st.kind) {
        case Stroke::Width:
            s.setDrawWidth(st.a);
            break;
        case Stroke::Line:
            s.line(x + st.a, y + st.b, x + st.c, y + st.d);
            break;
        case Stroke::To:
            s.lineTo(x + st.a, y + st.b);
            break;
        case Stroke::Letter:
            s.textOut(x + st.a, y + st.b, st.text);
            break;
        case Stroke::Rect:
            s.line(x + st.a, y + st.b, x + st.c, y + st.d, std::nullopt, platform::LineBox::Box);
            break;
        case Stroke::Filled:
            s.fillRect(x + st.a, y + st.b, x + st.c + 1, y + st.d + 1, fore);
            break;
        case Stroke::Point:
            s.pset(x + st.a, y + st.b);
            break;
        case Stroke::Circle:
            s.circle(x + st.a, y + st.b, st.c);
            break;
        case Stroke::Glyph: {
            int target = AnswerGlyphTarget;
            DrawSpecialCharImage(sc.code, x, y, target, n);
            break;
        }
        case Stroke::Pi:
            s.textOut(x, y, platform::Chr(112), symbolFont(16), fore);
            picAnswerRestoreZemboFont(n);
            break;
        case Stroke::Degree:
            picAnswerSetFontSize(n, 14);
            s.textOut(x + 2, y - 3, "o");
            picAnswerRestoreFontSize(n);
            break;
        }
    }
    if (s.drawWidth() > 1)
        s.setDrawWidth(1);
}

// The answer-box form of the lesson panel's exponent-size table.
struct RaisedPlacement {
    int size;
    bool setsSize;
    int dx;
    int dy;
};

} // namespace

void picAnswerovTextOut(int n, const std::string &s)
{
    platform::PictureBox &box = frmPR().picAnswer(n);
    platform::Surface &surface = box.surface();
    int x = gAnswerX(n);
    const int y = gAnswerY(n);
    surface.setCurrentX(x);
    surface.setCurrentY(y);
    // Runs: stretches of ordinary characters, printed with one text call each, and single special
    // codes, drawn by the table. No background is painted: the boxes print on their own colour.
    std::size_t i = 0;
    while (i < s.size()) {
        const SpecialChar *sc = findSpecial(static_cast<unsigned char>(s[i]));
        if (sc) {
            drawSpecial(n, *sc, x, y);
            x += CellWidth;
            ++i;
        } else {
            std::size_t j = i;
            while (j < s.size() && !findSpecial(static_cast<unsigned char>(s[j])))
                ++j;
            surface.textOut(x, y, s.substr(i, j - i));
            x += static_cast<int>(j - i) * CellWidth;
            i = j;
        }
        box.refresh();
        gAnswerX(n) = x;
        gAnswerY(n) = y;
    }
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
    const int saved = gNoNewLine;
    gNoNewLine = 1;
    picAnswerovPrint(n, s);
    gNoNewLine = saved;
}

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
    const RaisedPlacement &p = placements[size - 10];
    const int x0 = gAnswerX(n);
    const int y0 = gAnswerY(n);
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
    gAnswerY(n) = platform::CInt(gAnswerYOffset) + dy;
    platform::Surface &s = boxSurface(n);
    s.setCurrentX(gAnswerX(n));
    s.setCurrentY(gAnswerY(n));
}

void picAnswerLocate(int n, double row, double column)
{
    gAnswerX(n) = platform::CInt(CellWidth * (column - 1));
    gAnswerY(n) = platform::CInt(CellHeight * (row - 1));
    platform::Surface &s = boxSurface(n);
    s.setCurrentX(gAnswerX(n));
    s.setCurrentY(gAnswerY(n));
}

void picAnswerGetCurPos(int n)
{
    gAnswerCol(n) = static_cast<float>(gAnswerX(n) / double(CellWidth) + 1);
    gAnswerRow(n) = static_cast<float>(gAnswerY(n) / double(CellHeight) + 1);
}

void picAnswerDrawHorizLine(int n, float row, float col1, float col2, int thickness)
{
    const int y = platform::CInt((row - 1) * double(CellHeight) + 12.5);
    const int x1 = platform::CInt((col1 - 1) * double(CellWidth));
    const int x2 = platform::CInt((col2 - 1) * double(CellWidth) + 15);
    platform::Surface &s = boxSurface(n);
    s.fillRect(x1, y, x2 + 1, y + thickness, s.foreColor());
}

int picAnswerTextRight(const std::string &choice, double fontSize)
{
    const std::string s = SuperscriptCodesToCarets(choice);
    // Without raised runs the writer prints each stretch of ordinary characters with one text
    // call (in the font's own advance); with them, every character in a cell of its own.
    const bool cellByCell = s.find('^') != std::string::npos;
    platform::Font font;
    font.name = "Courier New";
    font.bold = true;
    font.size = fontSize;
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
        if (raised || findSpecial(code)) {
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
    return picAnswerTextRight(choice, fontSize) <= inner;
}
