/*
 * Draws the special characters of the wiper box and the reasons window inside a 16 x 25 pixel
 * cell. isPanelSpecialCode decides which codes a panel draws itself instead of printing them
 * through the font. splitRuns cuts a string into runs so that a writer can print ordinary
 * stretches as text and hand each special code to drawPanelSpecialChar. Most drawings are lines
 * placed through CellPen at offsets from the cell origin; a few are glyph images or Symbol-font
 * characters. Any draw width a drawing sets is put back to 1 before drawPanelSpecialChar returns.
 */
#include "engine/panels/panel_glyphs.h"

#include "engine/panels/panels.h"
#include "engine/text/artwork.h"
#include "engine/text/textout.h"
#include "platform/basic.h"
#include "platform/runtime.h"

#include <vector>

namespace panels {

namespace {

// A bold Symbol font of the given size, used only by symbolChar.
platform::Font symbolFont(double size)
{
    platform::Font f;
    f.name = "Symbol";
    f.size = size;
    f.bold = true;
    return f;
}

// Lines, letters and marks at offsets from a cell origin, in the surface's fore colour.
struct CellPen {
    // The pen holds a reference to the surface, so it must not outlive it; ox and oy are added to
    // every coordinate given to line, to and letter.
    platform::Surface &s;
    int ox;
    int oy;
    void width(int w) { s.setDrawWidth(w); }
    void line(int x1, int y1, int x2, int y2) { s.line(ox + x1, oy + y1, ox + x2, oy + y2); }
    void to(int x, int y) { s.lineTo(ox + x, oy + y); }
    void letter(int dx, int dy, const std::string &text) { s.textOut(ox + dx, oy + dy, text); }
    // A 3-pixel rule across the cell at y 3, under the letter drawn before it; it leaves the draw
    // width at 3 until the reset at the end of drawPanelSpecialChar.
    void bar()
    {
        width(3);
        line(0, 3, 15, 3);
    }
};

// The reasons window copies the wiper box's glyph images into its own picture box: the glyph
// copier of the text engine knows only its three destinations.
void copyWiperGlyph(platform::Surface &dst, int code, int x, int y)
{
    // The sheet holds three rows of cells 16 pixels apart, starting at x 20: codes up to 169 at y
    // 285, up to 212 at y 310, the rest at y 335. Code 218 gives (218 - 213) * 16 + 20 = 100 at y
    // 335, and code 249 gives 596 at y 336.
    int sx = 0;
    int sy = 285;
    if (code <= 169) {
        sx = (code - 127) * 16 + 20;
    } else if (code <= 212) {
        sx = (code - 170) * 16 + 20;
        sy += 25;
    } else {
        sx = (code - 213) * 16 + 20;
        sy += 50;
    }
    if (code == 249)
        sy += 1;
    // The copy lands 4 pixels below the cell origin.
    dst.bitBlt(x, y + 4, 16, 25, glyphSheet(), sx, sy);
}

// The current position is moved to the cell origin before Chr(code) is printed in the surface's
// fore colour.
void symbolChar(GridPanel panel, platform::Surface &s, int x, int y, int code, double size)
{
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.textOut(x, y, platform::Chr(code), symbolFont(size), s.foreColor());
    // The Symbol characters leave the panel in its lesson font and black.
    if (panel == GridPanel::WiperBox)
        wbRestoreZemboFont();
    else
        picUtilityRestoreZemboFont();
}

} // namespace

bool isPanelSpecialCode(GridPanel panel, int code)
{
    // Only these two codes differ between the panels; every other code follows IsSpecialCharCode
    // for both.
    if (panel == GridPanel::Reasons && (code == 135 || code == 136))
        return false;
    return IsSpecialCharCode(code);
}

std::vector<TextRun> splitRuns(const std::string &s, bool (*isSpecial)(int))
{
    std::vector<TextRun> runs;
    // Starting as true makes the first ordinary character open a run. Each special character is a
    // run of its own, and ordinary characters join until the next special one, so "ab", a special
    // code, then "c" gives three runs. An empty string gives no runs. The unsigned cast keeps
    // codes above 127 positive.
    bool prevSpecial = true;
    for (char ch : s) {
        const int c = static_cast<unsigned char>(ch);
        if (isSpecial(c)) {
            runs.push_back({std::string(1, ch), c});
            prevSpecial = true;
        } else {
            if (prevSpecial)
                runs.push_back({std::string(), 0});
            runs.back().text += ch;
            prevSpecial = false;
        }
    }
    return runs;
}

void drawPanelSpecialChar(GridPanel panel, platform::PictureBox &box, int code, int x, int y)
{
    platform::Surface &s = box.surface();
    CellPen p{s, x, y};
    const bool wiper = panel == GridPanel::WiperBox;
    // A code the panel does not draw ends the program before any drawing; the switch's default
    // does the same for a special code without a case.
    if (!isPanelSpecialCode(panel, code))
        platform::endProgram();
    switch (code) {
    case 127:
        p.width(2);
        p.line(2, 22, 8, 7);
        p.to(14, 22);
        p.to(2, 22);
        break;
    case 129:
        p.letter(0, 0, "0");
        p.width(3);
        p.line(4, 14, 12, 14);
        break;
    case 130:
        p.width(1);
        p.line(5, 10, 13, 10);
        p.line(5, 11, 13, 11);
        break;
    case 131:
        p.width(3);
        p.line(1, 5, 13, 11);
        p.line(1, 17, 13, 11);
        p.line(1, 21, 13, 21);
        break;
    case 132:
        p.width(3);
        p.line(1, 11, 13, 5);
        p.line(1, 11, 13, 17);
        p.line(1, 21, 13, 21);
        break;
    case 133:
        p.width(3);
        p.line(1, 10, 4, 8);
        p.to(9, 22);
        p.to(15, 0);
        break;
    case 134:
        p.width(1);
        for (int yy = 14; yy <= 16; ++yy)
            p.line(2, yy, 14, yy);
        for (int yy = 8; yy <= 10; ++yy)
            p.line(7, yy, 10, yy);
        for (int yy = 21; yy <= 23; ++yy)
            p.line(7, yy, 10, yy);
        break;
    // Reached only for the wiper box, since isPanelSpecialCode rejects 135 and 136 for the reasons
    // window.
    case 135: // wiper box only
        DrawSpecialCharImage(code, x, y, 2);
        break;
    case 136: // wiper box only
        symbolChar(panel, s, x, y, 174, 16);
        break;
    case 141:
        p.width(3);
        p.line(3, 11, 12, 19);
        p.line(3, 19, 12, 11);
        break;
    case 157:
        p.width(1);
        p.line(5, 10, 13, 10);
        p.line(5, 11, 13, 11);
        p.line(8, 6, 8, 15);
        p.line(9, 6, 9, 15);
        break;
    case 161:
        p.width(2);
        // A point and a circle of radius 6 centred at (8, 15) in the cell.
        s.pset(x + 8, y + 15);
        s.circle(x + 8, y + 15, 6);
        break;
    case 162: p.letter(0, 0, "a"); p.bar(); break;
    case 163: p.letter(0, 0, "b"); p.bar(); break;
    case 164: p.letter(0, 0, "c"); p.bar(); break;
    case 165: p.letter(0, 0, "d"); p.bar(); break;
    case 166: p.letter(0, 0, "e"); p.bar(); break;
    case 167: p.letter(0, 0, "o"); p.bar(); break;
    case 176: p.letter(0, 0, "p"); p.bar(); break;
    case 168:
        p.letter(0, -6, "~");
        p.width(2);
        p.line(1, 16, 13, 16);
        p.line(1, 20, 13, 20);
        break;
    case 169:
        p.width(3);
        p.line(5, 4, 5, 24);
        p.line(10, 4, 10, 24);
        break;
    case 170:
        p.width(3);
        p.line(7, 7, 7, 21);
        p.line(1, 21, 13, 21);
        break;
    case 171:
        p.width(2);
        p.line(7, 8, 14, 8);
        p.to(9, 22);
        p.to(2, 22);
        p.to(7, 8);
        p.width(1);
        p.line(6, 7, 14, 7);
        p.line(2, 22, 11, 22);
        break;
    case 173:
        p.width(2);
        // The outline of a box from (4, 8) to (12, 22), with no colour passed.
        s.line(x + 4, y + 8, x + 12, y + 22, std::nullopt, platform::LineBox::Box);
        break;
    case 174:
        p.width(2);
        p.line(5, 11, 11, 11);
        p.to(14, 22);
        p.to(2, 22);
        p.to(5, 11);
        p.width(1);
        p.line(5, 10, 11, 10);
        break;
    case 177:
        p.letter(0, 0, "~");
        break;
    case 191:
        p.width(3);
        p.line(1, 12, 13, 12);
        p.line(7, 5, 7, 21);
        p.line(1, 21, 13, 21);
        break;
    // The letter is drawn at size 14 through the panel's own font-size routines, then the panel's
    // size is restored.
    case 216:
        if (wiper) {
            wbSetFontSize(14);
            p.letter(2, -3, "o");
            wbRestoreFontSize();
        } else {
            picUtilitySetFontSize(14);
            p.letter(2, -3, "o");
            picUtilityRestoreFontSize();
        }
        break;
    case 217:
        p.width(3);
        p.line(1, 21, 12, 5);
        p.line(1, 21, 12, 21);
        break;
    // The wiper box prints Symbol code 165; the reasons window copies the wiper box's image from
    // (100, 335) on the sheet.
    case 218:
        if (wiper)
            symbolChar(panel, s, x, y, 165, 16); // the cursor's own y, and smaller
        else
            copyWiperGlyph(s, code, x, y);
        break;
    case 219:
        p.width(1);
        p.line(7, 5, 7, 26);
        p.line(8, 5, 8, 26);
        p.line(9, 5, 9, 26);
        break;
    case 221:
        p.width(3);
        p.line(11, 5, 3, 22);
        p.line(1, 11, 13, 11);
        p.line(1, 16, 13, 16);
        break;
    case 226:
    case 230:
    case 231:
        if (wiper)
            DrawSpecialCharImage(code, x, y, 2);
        else
            copyWiperGlyph(s, code, x, y);
        break;
    // The wiper box prints Chr(183) 2 pixels lower; the reasons window draws four 1-pixel lines
    // from x 5 to 9 at rows 14 to 17.
    case 248:
        if (wiper) {
            p.letter(0, 2, platform::Chr(183));
        } else {
            p.width(1);
            for (int k = 14; k <= 17; ++k)
                p.line(5, k, 9, k);
        }
        break;
    case 249:
        // Symbol code 112 at size 18, printed one pixel above the cell origin.
        if (wiper)
            symbolChar(panel, s, x, y - 1, 112, 18);
        else
            copyWiperGlyph(s, code, x, y);
        break;
    case 253:
        s.line(x + 4, y + 12, x + 11, y + 19, s.foreColor(), platform::LineBox::BoxFilled);
        break;
    case 255:
        p.letter(0, 0, " ");
        break;
    default:
        platform::endProgram();
    }
    // Cases that drew at width 2 or 3 are set back to 1, so the next drawing on this surface does
    // not inherit the thicker pen.
    if (s.drawWidth() > 1)
        s.setDrawWidth(1);
}

} // namespace panels
