/*
 * Writes text into picture boxes in a chosen or the box's own font. PrintWrappedInBox wraps words
 * at the box's right margin or centres the block vertically. ovTextOutPic writes one character at
 * a time and draws seven special codes as strokes. ovPrintRightAligned ends a line at a column of
 * the lesson panel and raises "^" runs. Each writer changes the surface's colour and font for its
 * own text and puts back what it replaced before returning. The lesson panel and the wiper box
 * keep their text cursors in gCurX/gCurY and gwbCurX/gwbCurY; the writers read or store these so a
 * later call can continue where an earlier one ended.
 */
#include "engine/text/boxedtext.h"

#include "engine/flow/utilities.h"
#include "engine/panels/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>
#include <vector>

namespace {

// The colour and font a print replaced, to put back when it ends.
struct KeptLook {
    platform::Color colour;
    platform::Font font;
};

// Sets a print's colour and the name, size and weight of the surface's font.
KeptLook setPrintLook(platform::Surface &s, platform::Color colour, const std::string &font,
                      int bold, int size)
{
    // The whole font is kept, but only its name, size and weight are changed; any other font field
    // carries over from the surface.
    const KeptLook kept{s.foreColor(), s.font()};
    platform::Font f = kept.font;
    f.name = font;
    f.size = size;
    f.bold = bold != 0;
    s.setForeColor(colour);
    s.setFont(f);
    return kept;
}

// Splits only at single blanks and starts with one empty word, so an empty string gives one empty
// word and a blank at either end gives an empty word there; e.g. "a \r " gives "a", "\r" and "".
std::vector<std::string> splitAtBlanks(const std::string &s)
{
    std::vector<std::string> words(1);
    for (char ch : s) {
        if (ch == ' ')
            words.emplace_back();
        else
            words.back() += ch;
    }
    return words;
}

// Byte 0xFF stands for a blank that must not split a word; it becomes a real blank only for
// drawing and measuring.
std::string shownWord(std::string w)
{
    for (char &ch : w)
        if (ch == '\xFF')
            ch = ' ';
    return w;
}

} // namespace

// Repeats the replacement until no pair of blanks is left, so a run of any length ends as one
// blank.
std::string CollapseBlanks(const std::string &text)
{
    std::string s = text;
    while (s.find("  ") != std::string::npos)
        ReplaceAll(s, "  ", " ");
    return s;
}

void PrintWrappedInBox(platform::PictureBox &pic, std::string &text, double &x, double &y,
                       double &rightMargin, double leftX, double lineStep, int centre,
                       double centreOffset, platform::Color colour, const std::string &font,
                       int bold, int size)
{
    platform::Surface &s = pic.surface();
    const KeptLook kept = setPrintLook(s, colour, font, bold, size);

    // Padding each line break with blanks makes it a word of its own after splitting; the collapse
    // then removes the doubled blanks this adds.
    ReplaceAll(text, "\r", " \r ");
    text = CollapseBlanks(text);

    FrmPR &w = frmPR();
    const bool isPanel = &pic == &w.pnlLesson;
    const bool isWiper = &pic == &w.picWiperBox;
    // Here a negative margin counts 16-pixel columns, e.g. -2 becomes 32 pixels. The caller's
    // variable is changed as well, so a later call that passes it again sees the pixel value.
    if ((isPanel || isWiper) && rightMargin < 0)
        rightMargin = std::fabs(rightMargin * 16);
    const double rightLimit = s.scaleWidth() - rightMargin;
    const std::vector<std::string> words = splitAtBlanks(text);

    // Returns to leftX, not to the starting x, so only the first line can start elsewhere.
    auto nextLine = [&] {
        s.setCurrentX(leftX);
        s.setCurrentY(s.currentY() + lineStep);
    };

    if (centre == 0) {
        // The pair -1, -1 continues at the cursor the box stored when its last uncentred print
        // ended; any other box has no such cursor, and the program ends.
        if (x == -1 && y == -1) {
            if (isPanel) {
                x = gCurX;
                y = gCurY;
            } else if (isWiper) {
                x = gwbCurX;
                y = gwbCurY;
            } else {
                platform::endProgram();
            }
        } else if (x < 0 && y < 0) {
            // x = -1 with another negative y is taken the same way: |y| line steps down.
            const double skip = std::floor(lineStep * std::fabs(y));
            x = leftX;
            y = s.currentY() + skip;
        }
        s.setCurrentX(x);
        s.setCurrentY(y);
        for (const std::string &word : words) {
            if (word == "\r") {
                nextLine();
                continue;
            }
            // The word is measured without its trailing blank, so a word may end exactly at the
            // limit.
            if (s.textWidth(word) + s.currentX() > rightLimit)
                nextLine();
            // Empty words from blanks at either end are not printed, so they add no blank to the
            // line.
            if (!word.empty())
                s.print(shownWord(word) + " ", false);
        }
        // Storing the end position lets the next -1, -1 call continue on the same line.
        if (isPanel) {
            gCurX = platform::CInt(s.currentX());
            gCurY = platform::CInt(s.currentY());
        } else if (isWiper) {
            gwbCurX = platform::CInt(s.currentX());
            gwbCurY = platform::CInt(s.currentY());
        }
    } else {
        // The block's height is measured by laying the words out without drawing them, so no
        // trace of the measuring pass can show on a box with a picture or drawing behind it.
        double cx = x;
        // Both passes start the first line at x and later lines at leftX, and both advance by the
        // word plus one blank, so the measured line count matches the drawn one.
        double cy = y;
        for (const std::string &word : words) {
            const std::string shown = word == "\r" ? std::string() : shownWord(word);
            if (s.textWidth(shown) + cx > rightLimit) {
                cx = leftX;
                cy += lineStep;
            }
            cx += s.textWidth(shown + " ");
        }
        // The height counts every wrapped line. e.g. two wraps with lineStep 20 give 60, and in a
        // box 200 high the block starts 70 pixels down, plus centreOffset.
        const double height = (cy - y) + lineStep;
        const double top = centreOffset + (s.scaleHeight() - height) / 2;
        // The cursor is not stored back in this mode, so a later -1, -1 call continues from the
        // last uncentred print.
        s.setCurrentX(x);
        s.setCurrentY(top);
        for (const std::string &word : words) {
            // A line break is not a break here: it stands as an empty word.
            const std::string shown = word == "\r" ? std::string() : shownWord(word);
            if (s.textWidth(shown) + s.currentX() > rightLimit)
                nextLine();
            // Unlike the uncentred pass, empty words are printed here as a lone blank, which the
            // measuring pass allowed for.
            s.print(shown + " ", false);
        }
    }

    // Only the colour, name, size and weight are restored, and the size is rounded to a whole
    // number.
    s.setForeColor(kept.colour);
    platform::Font r = s.font();
    r.name = kept.font.name;
    r.size = platform::CInt(kept.font.size);
    r.bold = kept.font.bold;
    s.setFont(r);
}

// ---- writers off the grid ----------------------------------------------------------------------

void ovTextOutPic(platform::PictureBox &pic, const std::string &str, double &x, double &y,
                  std::optional<platform::Color> colr, std::optional<double> size)
{
    platform::Surface &s = pic.surface();
    const platform::Color keptColour = s.foreColor();
    const double keptSize = s.font().size;
    if (colr)
        s.setForeColor(*colr);
    auto setSize = [&](double sz) {
        platform::Font f = s.font();
        f.size = sz;
        s.setFont(f);
    };
    if (size)
        setSize(*size);
    const int keptWidth = s.drawWidth();
    const platform::FillStyle keptFill = s.fillStyle();
    // One cell of a drawn code is the width and height of "A" in the font as it stands after any
    // size change. px and py read x and y by reference, so they follow x as it advances. py(b) is
    // y less b cells.
    const double W = s.textWidth("A");
    const double H = std::fabs(s.textHeight("A"));
    auto px = [&](double a) { return x + a * W; };
    auto py = [&](double b) { return y - b * H; };
    // Each character is placed explicitly, so the result does not depend on where the surface's
    // cursor was.
    auto printAt = [&](double px0, double py0, const std::string &t) {
        s.setCurrentX(px0);
        s.setCurrentY(py0);
        s.print(t, false);
    };

    for (char ch : str) {
        const int code = static_cast<unsigned char>(ch);
        switch (code) {
        case 127:
            s.setDrawWidth(2);
            s.line(px(0.55), py(0.2), px(0.05), py(0.75));
            s.lineTo(px(0.95), py(0.75));
            s.lineTo(px(0.55), py(0.2));
            s.setDrawWidth(1);
            x += 1.1 * W;
            break;
        // An "O" crossed by a bar half a cell above y.
        case 129:
            printAt(x, y, "O");
            s.setDrawWidth(2);
            s.line(px(0.15), py(0.5), px(0.8), py(0.5));
            s.setDrawWidth(1);
            x += W;
            break;
        case 133:
            s.setDrawWidth(2);
            s.line(px(0.1), py(0.4), px(0.3), py(0.3));
            s.lineTo(px(0.5), py(0.8));
            s.lineTo(px(0.95), py(0.1));
            s.setDrawWidth(1);
            x += W;
            break;
        // Codes 143 to 152 print the digits 0 to 9, 3 points smaller; e.g. 145 gives "2". The size
        // is rounded before the 3 is taken off, and it is put back afterwards.
        case 143: case 144: case 145: case 146: case 147:
        case 148: case 149: case 150: case 151: case 152: {
            const double current = s.font().size;
            setSize(platform::CInt(current) - 3);
            printAt(x + 0.05 * W, y, std::string(1, char('0' + code - 143)));
            setSize(current);
            x += 0.9 * W;
            break;
        }
        // Only this case touches the fill style, so it is set back at once to the value the
        // surface had on entry.
        case 216:
            s.setDrawWidth(1);
            s.setFillStyle(platform::FillStyle::Transparent);
            s.circle(px(0.4), py(0.3), 0.2 * W);
            s.setFillStyle(keptFill);
            x += W;
            break;
        case 217:
            s.setDrawWidth(2);
            s.line(px(0.75), py(0.2), px(0), py(0.75));
            s.lineTo(px(0.75), py(0.75));
            s.setDrawWidth(1);
            x += W;
            break;
        case 249:
            s.setDrawWidth(2);
            s.line(px(0.35), py(0.3), px(0.35), py(0.75));
            s.line(px(0.7), py(0.3), px(0.7), py(0.75));
            s.line(px(0.1), py(0.3), px(0.95), py(0.3));
            s.setDrawWidth(1);
            x += 1.1 * W;
            break;
        // Any other byte is printed as itself, and x moves on by its own width.
        default: {
            const std::string one(1, ch);
            printAt(x, y, one);
            x += s.textWidth(one);
            break;
        }
        }
    }

    // The draw width always goes back to its value on entry; the colour and size go back only if
    // the caller set them, and the size is rounded.
    s.setDrawWidth(keptWidth);
    if (colr)
        s.setForeColor(keptColour);
    if (size)
        setSize(platform::CInt(keptSize));
}

void ovPrintRightAligned(std::string &str, float row, double col, double dy, platform::Color colr,
                         const std::string &fontName, int bold, int size,
                         std::optional<std::string> tail)
{
    platform::Surface &s = frmPR().pnlLesson.surface();
    const KeptLook kept = setPrintLook(s, colr, fontName, bold, size);

    ReplaceAll(str, "~", "\"");
    ReplaceAll(str, "\\215\\", std::string(1, '\xD7'));
    ReplaceAll(str, "\\255\\", std::string(1, '\xFF'));
    std::string text = str;
    for (char &ch : text)
        if (ch == '\xFF')
            ch = ' ';

    Locate(row, 1);
    // Column col ends at (col + 1) * 16 pixels, e.g. col 9 ends at 160. The width taken off is
    // that of the whole string at the print size, marks included.
    gCurX = platform::CInt((col + 1) * 16 - s.textWidth(str));
    s.setCurrentX(gCurX);
    s.setCurrentY(gCurY + dy);
    bool raised = false;
    for (char ch : text) {
        if (ch == '^') {
            // An exponent run: 4 points smaller and 4 pixels higher, undone by the next mark.
            platform::Font g = s.font();
            g.size += raised ? 4 : -4;
            s.setFont(g);
            s.setCurrentY(s.currentY() + (raised ? 4 : -4));
            raised = !raised;
            continue;
        }
        s.print(std::string(1, ch), false);
    }
    // The tail is printed at whatever size and height the last mark left.
    if (tail)
        s.print(*tail, false);
    gCurX = platform::CInt(s.currentX());
    // dy is taken back off, so the stored cursor holds the row's own position, not the shifted
    // one.
    gCurY = platform::CInt(s.currentY() - dy);
    GetCurPos();

    // Unlike PrintWrappedInBox, this writer puts back the whole kept font, without rounding.
    s.setForeColor(kept.colour);
    s.setFont(kept.font);
}
