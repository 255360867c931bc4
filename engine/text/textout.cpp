#include "engine/text/textout.h"

#include "engine/text/artwork.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "platform/basic.h"
#include "platform/runtime.h"

#include <vector>

namespace {

constexpr platform::Color kBlue = platform::rgb(0, 0, 255);

// One run of the string: positions are 1-based; code 0 is a stretch of ordinary characters.
struct Run {
    int first;
    int last;
    int code;
};

platform::Font symbolFont(double size)
{
    platform::Font f;
    f.name = "Symbol";
    f.size = size;
    f.bold = true;
    return f;
}

// Lines in the panel's fore colour at offsets from the cell origin (ox, oy).
struct CellPen {
    platform::Surface &s;
    int ox;
    int oy;
    bool usedLines = false;
    void width(int w)
    {
        s.setDrawWidth(w);
        usedLines = true;
    }
    void line(int x1, int y1, int x2, int y2) { s.line(ox + x1, oy + y1, ox + x2, oy + y2); }
    void to(int x, int y) { s.lineTo(ox + x, oy + y); }
    void letter(int dx, int dy, const std::string &text) { s.textOut(ox + dx, oy + dy, text); }
    void bar() // the bar over a letter
    {
        width(3);
        line(0, 3, 15, 3);
    }
};

void symbolChar(platform::Surface &s, int x, int y, int code, double size)
{
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.textOut(x, y, platform::Chr(code), symbolFont(size), s.foreColor());
    RestoreZemboFont();
}

// Draws one special code in the cell at (x, y).
void drawSpecial(platform::Surface &s, int code, int x, int y)
{
    CellPen p{s, x, y};
    switch (code) {
    case 127:
        p.width(2);
        p.line(2, 22, 8, 7);
        p.to(14, 22);
        p.to(2, 22);
        break;
    case 129: // the digit 0 with a bar: theta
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
    case 135:
    case 226:
    case 230:
    case 231:
        DrawSpecialCharImage(code, x, y, 1);
        break;
    case 136:
        symbolChar(s, x, y, 174, 16);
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
    case 216:
        SetpnlLessonFontSize(14);
        p.letter(2, -3, "o");
        RestorepnlLessonFontSize();
        break;
    case 217:
        p.width(3);
        p.line(1, 21, 12, 5);
        p.line(1, 21, 12, 21);
        break;
    case 218:
        symbolChar(s, x, y - 2, 165, 18);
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
    case 248:
        p.letter(0, 2, platform::Chr(183));
        break;
    case 249:
        symbolChar(s, x, y - 1, 112, 18);
        break;
    case 253:
        s.line(x + 4, y + 12, x + 11, y + 19, s.foreColor(), platform::LineBox::BoxFilled);
        break;
    case 255:
        p.letter(0, 0, " ");
        break;
    default:
        // A run code without a drawing: only a programming error gets here.
        platform::endProgram();
    }
    // Thick strokes are never left behind for the next drawing.
    if (p.usedLines && s.drawWidth() > 1)
        s.setDrawWidth(1);
}

} // namespace

bool IsSpecialCharCode(int code)
{
    switch (code) {
    case 127:
    case 129: case 130: case 131: case 132: case 133: case 134: case 135: case 136:
    case 141: case 157:
    case 161: case 162: case 163: case 164: case 165: case 166: case 167: case 168: case 169:
    case 170: case 171: case 173: case 174: case 176: case 177: case 191:
    case 216: case 217: case 218: case 219: case 221: case 226: case 230: case 231:
    case 248: case 249: case 253: case 255:
        return true;
    default:
        return false;
    }
}

void ovTextOut(const std::string &s)
{
    // Measuring passes only count rows; nothing may be drawn, whatever the erase flag holds.
    if (gMeasureOnly == 1)
        return;
    platform::PictureBox &panel = frmPR().pnlLesson;
    platform::Surface &surf = panel.surface();
    const int len = platform::Len(s);

    if (gDontEraseBackground != 1) {
        gBrush = 1;
        surf.fillRect(gCurX, gCurY + 4, gCurX + len * gColWidth, gCurY + 4 + gRowHeight, kBlue);
        gBrush = 0;
    }

    std::vector<Run> runs;
    bool hasSpecial = false;
    for (unsigned char c : s)
        if (IsSpecialCharCode(c)) {
            hasSpecial = true;
            break;
        }
    if (!hasSpecial) {
        runs.push_back({1, len, 0});
    } else {
        bool prevSpecial = true;
        for (int i = 1; i <= len; ++i) {
            const int c = static_cast<unsigned char>(s[std::size_t(i - 1)]);
            if (IsSpecialCharCode(c)) {
                runs.push_back({i, i, c});
                prevSpecial = true;
            } else {
                if (prevSpecial)
                    runs.push_back({i, i, 0});
                else
                    runs.back().last = i;
                prevSpecial = false;
            }
        }
    }

    int x = gCurX;
    const int y = gCurY;
    for (const Run &r : runs) {
        if (r.code == 0) {
            const int n = r.last - r.first + 1;
            if (n > 0)
                surf.textOut(x, y, s.substr(std::size_t(r.first - 1), std::size_t(n)));
            x += n * gColWidth;
        } else {
            drawSpecial(surf, r.code, x, y);
            x += gColWidth;
        }
        panel.refresh();
    }
}

void DrawSpecialCharImage(int code, int x, int y, int &target, int n)
{
    if (target < 1 || target > 3 || code < 127 || code > 255)
        platform::endProgram();
    const int base = target == 1 ? 200 : (target == 2 ? 285 : 370);
    int sx = 0;
    int sy = 0;
    if (code <= 169) {
        sx = (code - 127) * 16 + 20;
        sy = base;
    } else if (code <= 212) {
        sx = (code - 170) * 16 + 20;
        sy = base + 25;
    } else {
        sx = (code - 213) * 16 + 20;
        sy = base + 50;
    }
    if (code == 249)
        sy += 1;
    const platform::Surface &sheet = glyphSheet();
    switch (target) {
    case 1:
        frmPR().pnlLesson.surface().bitBlt(x, y + 4, 16, 25, sheet, sx, sy);
        break;
    case 2:
        frmPR().picWiperBox.surface().bitBlt(x, y + 4, 16, 25, sheet, sx, sy);
        break;
    default:
        frmPR().picAnswer(n).surface().bitBlt(x, y + 1, 16, 25, sheet, sx, sy);
        break;
    }
}

void DrawSpecialCharImage(int code, int x, int y, int target)
{
    DrawSpecialCharImage(code, x, y, target, 1);
}
