/*
 * Maps the lesson panel's text grid to pixels and prints fixed-width text on it, with a hard wrap
 * at gLineWidth columns. Locate turns a row and column into the pixel cursor (gCurX, gCurY) and
 * also stores it in gLocateX and gLocateY. GetCurPos turns the cursor back into gCol and gRow,
 * which ovPrint reads to learn how much room the line has left. ovPrint splits at Chr(13), cuts
 * the text into pieces that fit the line and hands each to ovTextOut; it then either moves the
 * cursor past the text or starts a new line, as gNoNewLine says.
 */
#include "engine/text/textgrid.h"

#include "engine/panels/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/print_modes.h"
#include "engine/text/state.h"
#include "engine/text/textout.h"
#include "platform/basic.h"

namespace {

platform::Surface &panel()
{
    return frmPR().pnlLesson.surface();
}

void newLine()
{
    gCurX = gOriginX;
    gCurY = gCurY + gRowHeight;
}

} // namespace

int gridPixelX(double cp)
{
    // Column 1 sits at gOriginX. With the default values, column 3 is at 16 + 16 × 2 = 48.
    return platform::CInt(gOriginX + gColWidth * (cp - 1));
}

int gridPixelY(double rp)
{
    // Row 2, not row 1, sits at gOriginY. With the default values, row 2 gives 5 and row 3 gives
    // 30.
    return platform::CInt(gOriginY + gRowHeight * (rp - 2));
}

void InitLessonWindow()
{
    SetLessonFont("Courier New", 1, 20);
    gRowHeight = 25;
    gColWidth = 16;
    gOriginX = 16;
    gOriginY = 5;
    // The wiper boxes and the utility picture get the same origin as the lesson grid.
    gwbOriginX = 16;
    gwbOriginY = 5;
    gwb2OriginX = 16;
    gwb2OriginY = 5;
    gpicUtilityOriginX = 16;
    gpicUtilityOriginY = 5;
    gContinue = 0;
    gReturnToMenu = 0;
    gRestartLesson = 0;
    gAnswerChosen = 0;
}

void Locate(double rp, double cp)
{
    gCurX = gridPixelX(cp);
    gCurY = gridPixelY(rp);
    gLocateX = gCurX;
    gLocateY = gCurY;
}

void GetCurPos()
{
    // Inverse of gridPixelX and gridPixelY, without rounding. gCurX 48 gives column 3, and a
    // cursor between cells gives a fraction.
    gCol = static_cast<float>(double(gCurX - gOriginX) / gColWidth + 1);
    gRow = static_cast<float>(double(gCurY - gOriginY) / gRowHeight + 2);
}

float GetCol()
{
    GetCurPos();
    return gCol;
}

void wbGetCurPos()
{
    // Uses the lesson grid's cell size, but counts rows from 1.
    gwbCol = static_cast<float>(double(gwbCurX - gwbOriginX) / gColWidth + 1);
    gwbRow = static_cast<float>(double(gwbCurY - gwbOriginY) / gRowHeight + 1);
}

void ovPrint()
{
    newLine();
}

void ovPrint(const std::string &text)
{
    std::string s = text;
    if (s.find('\r') != std::string::npos) {
        // Each piece is printed by ovPrint itself, so each is hard-wrapped on its own.
        std::size_t start = 0;
        // Each piece goes back through ovPrint, so it ends with a new line only when gNoNewLine is
        // 0. "a\r\rb" prints "a", then an empty piece, then "b".
        for (;;) {
            const std::size_t cr = s.find('\r', start);
            ovPrint(s.substr(start, cr == std::string::npos ? std::string::npos : cr - start));
            if (cr == std::string::npos)
                break;
            start = cr + 1;
        }
        return;
    }
    GetCurPos();
    double c = gCol;
    // The room left is gLineWidth - c + 1 cells. At column 35 of 40, 6 characters fit, so a
    // 10-character text prints 6, moves to column 1 of the next row and prints the other 4.
    while (platform::Len(s) > gLineWidth - c + 1) {
        int k = platform::CInt(gLineWidth - c + 1);
        // A cursor beyond the end of the line has no room at all: the text starts on the next.
        if (k < 0)
            k = 0;
        ovTextOut(s.substr(0, std::size_t(k)));
        s = s.substr(std::size_t(k));
        newLine();
        c = 1;
    }
    ovTextOut(s);
    // With gNoNewLine set, the cursor moves past the text by one cell per character.
    if (gNoNewLine != 0)
        gCurX = gCurX + platform::Len(s) * gColWidth;
    else
        newLine();
}

void ovPrint(double value)
{
    ovPrint(platform::NumStr(value));
}

void ovPrints(const std::string &s)
{
    withoutNewLine([&] { ovPrint(s); });
}

void ovColorPrint(const std::string &s, platform::Color colr)
{
    panel().setForeColor(colr);
    ovPrint(s);
    RestoreColor();
}

void ovColorPrints(const std::string &s, platform::Color colr)
{
    withoutNewLine([&] { ovColorPrint(s, colr); });
}

void SkipLines()
{
    // An empty print gives one new line, or nothing when gNoNewLine is set.
    ovPrint(std::string());
}

void SkipLines(double n)
{
    gCurX = gOriginX;
    // A fractional count moves the cursor by part of a row, rounded to a whole pixel.
    gCurY = platform::CInt(gCurY + n * gRowHeight);
}

void SetLessonFont(const std::string &name, int bold, int size)
{
    platform::Surface &s = panel();
    platform::Font f = s.font();
    f.name = name;
    f.bold = bold != 0;
    f.size = size;
    s.setFont(f);
}

void SetpnlLessonFontSize(int size)
{
    platform::Surface &s = panel();
    platform::Font f = s.font();
    f.size = size;
    s.setFont(f);
}

void RestorepnlLessonFontSize()
{
    SetpnlLessonFontSize(20);
}

// Puts back the Courier New bold 20 font that InitLessonWindow sets, with plain style and white
// text, and makes white the remembered colour.
void RestoreZemboFont()
{
    platform::Surface &s = panel();
    platform::Font f = s.font();
    f.name = "Courier New";
    f.bold = true;
    f.italic = false;
    f.size = 20;
    s.setForeColor(platform::colors::White);
    f.underline = false;
    f.strikethrough = false;
    s.setFont(f);
    gForeColor = platform::colors::White;
}

void SetColor(platform::Color colr)
{
    // SetColor also changes the remembered gForeColor. ovColorPrint changes only the panel, and
    // RestoreColor reapplies gForeColor.
    panel().setForeColor(colr);
    gForeColor = colr;
}

void RestoreColor()
{
    panel().setForeColor(gForeColor);
}

void SetEraseBackground()
{
    gDontEraseBackground = 0;
}

void SetDontEraseBackground()
{
    gDontEraseBackground = 1;
}

void ResetAnimEraseColor()
{
    gAnimEraseColor = platform::rgb(0, 0, 255);
}
