/*
 * Prints a heading on the lesson panel, a comment box or the wiper box, chosen by indx being zero,
 * positive or negative, then puts back that surface's font. The text is printed thickness + 1
 * times, each pass one unit further left and down, in the shadow colour and then the front colour
 * on the last pass. Carets switch exponent mode on and off, and the text is then printed one
 * character at a time so each can take its own size.
 */
#include "engine/text/headings.h"

#include "engine/flow/utilities.h"
#include "engine/panels/panels.h"
#include "engine/panels/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "platform/basic.h"
#include "platform/runtime.h"

namespace {

void replaceAll(std::string &s, char from, char to)
{
    for (char &ch : s)
        if (ch == from)
            ch = to;
}

void setSize(platform::Surface &s, int size)
{
    platform::Font f = s.font();
    f.size = size;
    s.setFont(f);
}

void printAt(platform::Surface &s, double x, double y, const std::string &text)
{
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.print(text, false);
}

} // namespace

// The caller's text is changed in place: every '~' becomes a double quote. The column must lie in
// 1..40 or be -1 for centring, and the thickness must be 0..3; anything else ends the program.
void PrintNiceHeading(int indx, std::string &text, float rp, float cp, const std::string &font,
                      int bold, int italic, int size, platform::Color frontColor,
                      platform::Color shadowColor, int thickness, int restoreFlag)
{
    replaceAll(text, '~', '"');
    // For size 20: s0 = 20, exponents s1 = CInt(13.2) = 13, and a '.' inside an exponent s2 = 16.
    const int s0 = platform::CInt(size);
    const int s1 = platform::CInt(size * 0.66);
    const int s2 = platform::CInt(size * 0.8);

    FrmPR &w = frmPR();
    platform::PictureBox &box = indx == 0 ? w.pnlLesson
                                : indx > 0 ? w.picCommentBox(indx)
                                           : w.picWiperBox;
    platform::Surface &pic = box.surface();

    if (!((cp >= 1 && cp <= 40) || cp == -1))
        platform::endProgram();
    if (thickness < 0 || thickness > 3)
        platform::endProgram();

    platform::Font f = pic.font();
    f.name = font.empty() ? "Times New Roman" : font;
    f.bold = bold != 0;
    f.italic = italic != 0;
    f.size = s0;
    pic.setFont(f);

    int x = 0;
    int y = 0;
    // Lesson panel rows count from rp - 2 and the others from rp - 1. For example, cp = 3 on the
    // panel gives x = 2 * gColWidth + gOriginX.
    if (indx == 0) {
        x = platform::CInt((cp - 1.0) * gColWidth + gOriginX);
        y = platform::CInt((rp - 2.0) * gRowHeight + gOriginY);
    } else if (indx < 0) {
        x = platform::CInt((cp - 1.0) * gColWidth + gwbOriginX);
        y = platform::CInt((rp - 1.0) * gRowHeight + gwbOriginY);
    } else {
        x = platform::CInt((cp - 1.0) * gColWidth + 4);
        y = platform::CInt((rp - 1.0) * gRowHeight + 2);
    }
    if (cp == -1)
        x = platform::CInt((pic.scaleWidth() - pic.textWidth(text)) / 2);

    if (text.find('^') == std::string::npos) {
        for (int i = 0; i <= thickness; ++i) {
            pic.setForeColor(i < thickness ? shadowColor : frontColor);
            printAt(pic, x - i, y + i, text);
        }
    } else {
        // Exponent characters share the top line of the others: their smaller size makes them
        // stand high.
        if (cp == -1)
            x = platform::CInt((pic.scaleWidth() - pic.textWidth(RemoveChars(text, "^"))) / 2) +
                gColWidth;
        for (int i = 0; i <= thickness; ++i) {
            pic.setForeColor(i < thickness ? shadowColor : frontColor);
            int xx = x - i;
            const int yy = y + i;
            bool exponent = false;
            for (char ch : text) {
                if (ch == '^') {
                    exponent = !exponent;
                    continue;
                }
                // For "x^2^" at size 20, 'x' prints at 20 and '2' at 13.
                setSize(pic, !exponent ? s0 : (ch == '.' ? s2 : s1));
                const std::string one(1, ch);
                printAt(pic, xx, yy, one);
                // Each character advances by its own width at the size it was printed in.
                xx += platform::CInt(pic.textWidth(one));
            }
        }
    }

    // Comment boxes always get Courier New back, whatever restoreFlag says; the wiper box uses
    // entry -1.
    if (restoreFlag == 1 || indx > 0) {
        const picCommentBoxPrintInfo &info = gpicCommentBoxPrintInfo[indx < 0 ? -1 : indx];
        platform::Font r = pic.font();
        r.name = "Courier New";
        pic.setForeColor(info.ForeColor);
        // A row that was never prepared has no size: the heading's size stays.
        if (info.FontSize > 0)
            r.size = info.FontSize;
        r.bold = true;
        r.italic = false;
        pic.setFont(r);
    } else if (indx == 0) {
        RestoreZemboFont();
    } else {
        wbRestoreZemboFont();
    }
}
