/*
 * Wraps marked-up text on the lesson panel in a proportional font between the pixel margins
 * gNonZemboLeft and gNonZemboRight, moving the pen (gLocateX, gLocateY) and not the grid cursor.
 * NonZemboWordWrapSetup has to run first: it sets the font, margins, line height and the three
 * sizes, and marks the state ready. NonZemboWordWrap works in layers through gWrapNested: the
 * outer call splits colour runs, nested calls handle Chr(13) and split "^" runs into pieces, and
 * wrapPlain fits, prints and advances. NonZemboWordWraps makes each nested call with gNoNewLine
 * set, so the pen stays after each piece.
 */
#include "engine/text/nonzembo.h"

#include "engine/text/frmpr.h"
#include "engine/text/print_modes.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "engine/text/wordwrap.h"
#include "platform/basic.h"
#include "platform/runtime.h"

namespace {

platform::Surface &panel()
{
    return frmPR().pnlLesson.surface();
}

// Changes only the size of the panel's current font and keeps its name and style, so exponent
// pieces can be set smaller and the base size put back.
void setSize(int size)
{
    platform::Font f = panel().font();
    f.size = size;
    panel().setFont(f);
}

// Moves only the pen: back to the left margin and one gNonZemboLineHeight down. gCurX and gCurY
// are left alone.
void newLine()
{
    gLocateX = gNonZemboLeft;
    gLocateY = gLocateY + gNonZemboLineHeight;
}

// Measures with the font size in force, which wrapPlain has set back to the base size, so exponent
// pieces are fitted at the base size and then printed smaller. Example: with the pen at 100, a
// width of 250 and a right margin of 350, the text fits.
bool fits(const std::string &text)
{
    return gLocateX + panel().textWidth(text) <= gNonZemboRight;
}

// The inner part for text without marks: fit, print and advance, until the text is used up.
void wrapPlain(std::string s)
{
    platform::Surface &pic = panel();
    bool broke = false;
    while (!s.empty()) {
        std::string line;
        std::string rest;
        if (fits(s)) {
            line = s;
        } else {
            bool found = false;
            // Tries the blanks from the rightmost one leftwards, so the first prefix that fits is
            // the longest one. The blanks at the break are then dropped from the rest.
            for (std::size_t pos = s.rfind(' '); pos != std::string::npos;
                 pos = pos == 0 ? std::string::npos : s.rfind(' ', pos - 1)) {
                if (fits(s.substr(0, pos))) {
                    line = s.substr(0, pos);
                    rest = s.substr(pos + 1);
                    rest.erase(0, rest.find_first_not_of(' ') == std::string::npos
                                      ? rest.size()
                                      : rest.find_first_not_of(' '));
                    found = true;
                    break;
                }
            }
            if (!found) {
                // When no break fits from a pen partway along the line, a new line is started and
                // the whole text is tried again from the left margin.
                if (gLocateX != gNonZemboLeft) {
                    newLine();
                    continue;
                }
                // A word wider than the room between the margins is cut at the right margin.
                std::size_t n = 1;
                // n starts at 1, so at least one character is printed even when it alone is too
                // wide; this keeps the loop moving.
                while (n < s.size() && fits(s.substr(0, n + 1)))
                    ++n;
                line = s.substr(0, n);
                rest = s.substr(n);
            }
            // Once set, broke stays true for the remaining passes, so every later line printed
            // with the pen held also advances by an extra blank.
            broke = true;
        }
        pic.setCurrentX(gLocateX);
        pic.setCurrentY(gLocateY);
        // Plain pieces use gNonZemboSizes[1]. An exponent piece uses [2], or [3] when it is a lone
        // ".".
        const int size = gWrapPieceIsExponent == 0 ? gNonZemboSizes[1]
                         : line == "."              ? gNonZemboSizes[3]
                                                    : gNonZemboSizes[2];
        setSize(size);
        pic.print(line, false);
        // Nested calls run with gNoNewLine set to 1, so the pen stays after the printed text and
        // the next pass measures the rest from there.
        if (gNoNewLine == 0)
            newLine();
        else
            gLocateX = gLocateX + platform::CInt(pic.textWidth(broke ? line + " " : line));
        setSize(gNonZemboSizes[1]);
        s = rest;
    }
}

} // namespace

void NonZemboWordWrapSetup(const std::string &font, int bold, int size, int leftMargin,
                           int rightMargin, int extraSpacing)
{
    // An empty font name falls back to Times New Roman. The line height is the height of "A" at
    // this size plus extraSpacing. With size 15 the three sizes become 15, 10 (CInt of 9.9) and
    // 12.
    SetLessonFont(font.empty() ? "Times New Roman" : font, bold, size);
    gNonZemboLeft = leftMargin;
    gNonZemboRight = rightMargin;
    gNonZemboLineHeight = platform::CInt(panel().textHeight("A") + extraSpacing);
    gNonZemboSizes[1] = size;
    gNonZemboSizes[2] = platform::CInt(size * 0.66);
    gNonZemboSizes[3] = platform::CInt(size * 0.8);
    // -1 marks the setup as done. resetTextState puts 0 back, after which NonZemboWordWrap ends
    // the program until the setup runs again.
    gNonZemboReady = -1;
}

void NonZemboWordWrap(const std::string &text)
{
    if (gNonZemboReady == 0)
        platform::endProgram("You are calling NonZemboWordWrap\rbut haven't called "
                             "NonZemboWordWrapSetup");
    std::string s = text;
    // On the outer call, each colour run is wrapped through a nested call in its own colour. The
    // caller's gNoNewLine decides whether one new line follows all the runs.
    if (gWrapNested != 1) {
        const std::vector<ColorRun> runs = SplitColorRuns(s, gForeColor);
        const int noNewLineAtStart = gNoNewLine;
        gWrapNested = 1;
        for (const ColorRun &run : runs) {
            panel().setForeColor(run.color);
            NonZemboWordWraps(run.text);
        }
        if (noNewLineAtStart == 0)
            newLine();
        // Cleared so that the next top-level call splits colour runs again. The panel colour then
        // goes back to gForeColor.
        gWrapNested = 0;
        panel().setForeColor(gForeColor);
        return;
    }
    // Each Chr(13) ends the text before it, which is wrapped by a nested call and followed by a
    // new line. A Chr(13) at the very end adds its new line and stops.
    for (std::size_t cr = s.find('\r'); cr != std::string::npos; cr = s.find('\r')) {
        const std::string before = s.substr(0, cr);
        if (!before.empty())
            NonZemboWordWraps(before);
        newLine();
        s = s.substr(cr + 1);
        if (s.empty())
            return;
    }
    // Each "^" toggles exponent mode, so "x^2y^+1" gives the pieces "x", "2", "y" and "+1", with
    // "2" and "y" as exponents. Each piece goes through a nested call, which finds no "^" and
    // reaches wrapPlain.
    if (s.find('^') != std::string::npos) {
        // Each exponent character is a piece of its own; a stretch of other text is one piece.
        struct Piece {
            std::string text;
            int exponent;
        };
        std::vector<Piece> pieces;
        bool exponent = false;
        for (char ch : s) {
            if (ch == '^') {
                exponent = !exponent;
            } else if (exponent) {
                pieces.push_back({std::string(1, ch), 1});
            } else {
                if (pieces.empty() || pieces.back().exponent == 1)
                    pieces.push_back({std::string(), 0});
                pieces.back().text += ch;
            }
        }
        for (const Piece &p : pieces) {
            gWrapPiece = p.text;
            gWrapPieceIsExponent = p.exponent;
            NonZemboWordWraps(gWrapPiece);
        }
        // Cleared so that text printed later is not set at the exponent size.
        gWrapPieceIsExponent = 0;
        return;
    }
    wrapPlain(s);
}

void NonZemboWordWraps(const std::string &s)
{
    withoutNewLine([&] { NonZemboWordWrap(s); });
}
