#include "engine/text/glyphs.h"

#include "engine/text/artwork.h"
#include "engine/text/state.h"
#include "platform/basic.h"
#include "platform/runtime.h"

#include <algorithm>

namespace glyphs {

namespace {

// One step of a drawing, at offsets from the cell origin. Lines, points, circles and letters
// use the surface's current fore colour.
struct Stroke {
    enum Kind {
        Width,  // a: line width
        Line,   // (a, b)-(c, d)
        To,     // joined on to (a, b)
        Letter, // text at (a, b) in the surface's font
        Small,  // text at (a, b) in size c (points), then the lesson size again
        Symbol, // Symbol character c in size d (points) at (a, b), then the surface's lesson font
        Rect,   // outline with corners (a, b) and (c, d)
        Filled, // rectangle with corners (a, b) and (c, d) filled in the fore colour
        Point,  // (a, b)
        Circle, // about (a, b), radius c
        Image,  // the code's glyph-sheet image, from the variant's set
    };
    Kind kind;
    int a = 0, b = 0, c = 0, d = 0;
    const char *text = nullptr;
};

struct Glyph {
    int code;
    std::vector<Stroke> strokes;
};

Stroke width(int w) { return {Stroke::Width, w}; }
Stroke line(int a, int b, int c, int d) { return {Stroke::Line, a, b, c, d}; }
Stroke to(int a, int b) { return {Stroke::To, a, b}; }
Stroke letter(int a, int b, const char *t) { return {Stroke::Letter, a, b, 0, 0, t}; }
Stroke symbol(int a, int b, int ch, int size) { return {Stroke::Symbol, a, b, ch, size}; }
Stroke image() { return {Stroke::Image}; }
// The bar over a letter: two rows at the top of the band.
Stroke bar() { return {Stroke::Filled, 1, 4, 14, 5}; }

// A rectangle filled in the fore colour, both corners included: the division sign's bar and
// dots, the filled box and the reasons window's dot are blocks of whole pixels.
Stroke block(int x1, int y1, int x2, int y2) { return {Stroke::Filled, x1, y1, x2, y2}; }

// The lesson panel's drawings, which every surface shares unless its variant says otherwise.
// The lesson font's glyphs stand in the rows 4 to 28 of the cell, on the baseline at row 22
// with their middle (the height of "+" and "=") at row 14; the drawings keep to the same rows
// and to the 16 columns of the cell, thick strokes included.
const std::vector<Glyph> &lessonGlyphs()
{
    static const std::vector<Glyph> table = {
        {127, {width(2), line(2, 22, 8, 7), to(14, 22), to(2, 22)}},
        {129, {letter(0, 0, "0"), width(3), line(4, 14, 12, 14)}},
        {130, {width(1), line(5, 10, 13, 10), line(5, 11, 13, 11)}},
        {131, {width(3), line(1, 5, 13, 11), line(1, 17, 13, 11), line(1, 21, 13, 21)}},
        {132, {width(3), line(1, 11, 13, 5), line(1, 11, 13, 17), line(1, 21, 13, 21)}},
        {133, {width(3), line(1, 12, 4, 10), to(9, 24), to(14, 5)}},
        // Division: a long bar on the middle row and two round dots, the same gap above and
        // below, so that it never reads as a colon.
        {134, {block(1, 13, 14, 15), block(7, 6, 8, 9), block(6, 7, 9, 8), block(7, 19, 8, 22),
               block(6, 20, 9, 21)}},
        {135, {image()}},
        {136, {symbol(0, 0, 174, 16)}},
        {141, {width(3), line(3, 10, 12, 19), line(3, 19, 12, 10)}},
        {157, {width(1), line(5, 10, 13, 10), line(5, 11, 13, 11), line(8, 6, 8, 15),
               line(9, 6, 9, 15)}},
        {161, {width(2), {Stroke::Point, 8, 15}, {Stroke::Circle, 8, 15, 6}}},
        {162, {letter(0, 0, "a"), bar()}},
        {163, {letter(0, 2, "b"), bar()}},
        {164, {letter(0, 0, "c"), bar()}},
        {165, {letter(0, 2, "d"), bar()}},
        {166, {letter(0, 0, "e"), bar()}},
        {167, {letter(0, 0, "o"), bar()}},
        {168, {letter(0, -6, "~"), width(2), line(1, 16, 13, 16), line(1, 20, 13, 20)}},
        {169, {width(3), line(5, 5, 5, 24), line(10, 5, 10, 24)}},
        {170, {width(3), line(7, 7, 7, 21), line(1, 21, 13, 21)}},
        {171, {width(2), line(7, 8, 14, 8), to(9, 22), to(2, 22), to(7, 8), width(1),
               line(6, 7, 14, 7), line(2, 22, 11, 22)}},
        {173, {width(2), {Stroke::Rect, 4, 8, 12, 22}}},
        {174, {width(2), line(5, 11, 11, 11), to(14, 22), to(2, 22), to(5, 11), width(1),
               line(5, 10, 11, 10)}},
        {176, {letter(0, 0, "p"), bar()}},
        {177, {letter(0, 0, "~")}},
        {191, {width(3), line(1, 12, 13, 12), line(7, 5, 7, 21), line(1, 21, 13, 21)}},
        {216, {{Stroke::Small, 2, -3, 14}}},
        {217, {width(3), line(1, 21, 12, 5), line(1, 21, 12, 21)}},
        {218, {symbol(0, 1, 165, 16)}},
        {219, {width(1), line(7, 5, 7, 26), line(8, 5, 8, 26), line(9, 5, 9, 26)}},
        {221, {width(3), line(11, 5, 3, 23), line(1, 11, 13, 11), line(1, 17, 13, 17)}},
        {226, {image()}},
        {230, {image()}},
        {231, {image()}},
        {248, {letter(0, -1, "\xB7")}},
        {249, {symbol(-1, 1, 112, 18)}},
        {253, {block(4, 12, 11, 19)}},
        {255, {letter(0, 0, " ")}},
    };
    return table;
}

const Glyph *find(const std::vector<Glyph> &table, int code)
{
    for (const Glyph &g : table)
        if (g.code == code)
            return &g;
    return nullptr;
}

platform::Font symbolFont(int size)
{
    return platform::makeFont("Symbol", size, true);
}

} // namespace

struct Variant {
    int sheetSet;                  // glyph-sheet set of the Image strokes
    std::vector<int> fontCodes;    // special elsewhere, printed through the font here
    std::vector<Glyph> own;        // this surface's own drawing of a code
};

const Variant LessonPanel{1, {}, {}};
const Variant WiperBox{2, {}, {}};
// The reasons window prints the arrows through its font, copies infinity and pi from the wiper
// box's images, and draws the raised dot as a block.
const Variant Reasons{2,
                      {135, 136},
                      {{218, {image()}}, {249, {image()}}, {248, {block(5, 14, 9, 17)}}}};
// The answer boxes copy both arrows and infinity from their own images.
const Variant AnswerBox{3, {}, {{136, {image()}}, {218, {image()}}}};

bool isSpecial(const Variant &v, int code)
{
    if (std::find(v.fontCodes.begin(), v.fontCodes.end(), code) != v.fontCodes.end())
        return false;
    return find(lessonGlyphs(), code) != nullptr;
}

void draw(const Target &t, int code, int x, int y)
{
    if (!isSpecial(t.variant, code))
        platform::endProgram();
    const Glyph *g = find(t.variant.own, code);
    if (!g)
        g = find(lessonGlyphs(), code);
    platform::Surface &s = t.surface;
    for (const Stroke &st : g->strokes) {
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
        case Stroke::Small:
            t.setFontSize(st.c);
            s.textOut(x + st.a, y + st.b, "o");
            t.setFontSize(20);
            break;
        case Stroke::Symbol:
            s.setCurrentX(x + st.a);
            s.setCurrentY(y + st.b);
            s.textOut(x + st.a, y + st.b, platform::Chr(st.c), symbolFont(st.d), s.foreColor());
            t.restoreFont();
            break;
        case Stroke::Rect:
            s.line(x + st.a, y + st.b, x + st.c, y + st.d, std::nullopt, platform::LineBox::Box);
            break;
        case Stroke::Filled:
            s.fillRect(x + st.a, y + st.b, x + st.c + 1, y + st.d + 1, s.foreColor());
            break;
        case Stroke::Point:
            s.pset(x + st.a, y + st.b);
            break;
        case Stroke::Circle:
            s.circle(x + st.a, y + st.b, st.c);
            break;
        case Stroke::Image:
            copySheetImage(s, t.variant.sheetSet, code, x, y);
            break;
        }
    }
    // Thick strokes are never left behind for the next drawing.
    if (s.drawWidth() > 1)
        s.setDrawWidth(1);
}

int write(const Target &t, const std::string &s, int x, int y, const std::function<void(int)> &afterRun)
{
    const int cell = gColWidth;
    std::size_t i = 0;
    while (i < s.size()) {
        const int c = static_cast<unsigned char>(s[i]);
        if (isSpecial(t.variant, c)) {
            draw(t, c, x, y);
            x += cell;
            ++i;
        } else {
            std::size_t j = i;
            while (j < s.size() && !isSpecial(t.variant, static_cast<unsigned char>(s[j])))
                ++j;
            t.surface.textOut(x, y, s.substr(i, j - i));
            x += static_cast<int>(j - i) * cell;
            i = j;
        }
        afterRun(x);
    }
    return x;
}

SheetCell sheetCell(int set, int code)
{
    const int base = set == 1 ? 200 : (set == 2 ? 285 : 370);
    if (code <= 169)
        return {(code - 127) * 16 + 20, base};
    if (code <= 212)
        return {(code - 170) * 16 + 20, base + 25};
    return {(code - 213) * 16 + 20, base + 50};
}

int sheetCopyRow(int set) { return set == 3 ? 1 : 4; }

void copySheetImage(platform::Surface &dst, int set, int code, int x, int y)
{
    const SheetCell c = sheetCell(set, code);
    // Pi is read one row below its cell, as every set has it.
    const int sy = code == 249 ? c.y + 1 : c.y;
    dst.bitBlt(x, y + sheetCopyRow(set), 16, 25, glyphSheet(), c.x, sy);
}

} // namespace glyphs
