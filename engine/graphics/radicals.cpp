/*
 * Prints text with radicals, in running text or as fraction parts, and draws integral signs on the
 * lesson panel. ovPrintRadicalExpression splits its string at backquote pairs, word-wraps the
 * plain parts and gives each radicand a sign and bar through ovDrawRadical at the cursor GetCurPos
 * reports; ovPrintRadicalFraction places the cursor for each part and calls it.
 */
#include "engine/graphics/radicals.h"

#include "engine/flow/utilities.h"
#include "engine/graphics/lines.h"
#include "engine/graphics/pixels.h"
#include "engine/text/fractions.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "engine/text/wordwrap.h"
#include "platform/basic.h"
#include "platform/runtime.h"

#include <algorithm>
#include <vector>

namespace {

// Columns a marked-up part takes: its length without the "^" marks, less one for each pair of
// backquotes (a pair becomes the radical sign's cell).
double markedWidth(const std::string &s)
{
    const double carets = double(std::count(s.begin(), s.end(), '^'));
    const double quotes = double(std::count(s.begin(), s.end(), '`'));
    // For "`ab`^2": 6 characters, less 1 caret and 2 / 2 for the backquotes, gives 4 columns:
    // sign, a, b, 2.
    return double(s.size()) - carets - quotes / 2;
}

int lengthWithoutCarets(const std::string &s)
{
    return int(s.size() - std::count(s.begin(), s.end(), '^'));
}

} // namespace

void ovIntegralSign(double rp, double col, double ht)
{
    platform::Surface &s = frmPR().pnlLesson.surface();
    const int saved = s.drawWidth();
    s.setDrawWidth(2);
    // Each row of ht beyond the first lengthens the stem 12 pixels at each end; ht = 2 adds 12
    // above and below.
    const double e = (ht - 1) * 12;
    const double x = graphics::colLeft(col) + gColWidth / 2.0;
    const double ytop = graphics::rowTop(rp) - 2 - e;
    const double ybot = graphics::rowTop(rp) + gRowHeight + 2 + e;
    s.line(x, ytop, x + 1, ybot, std::nullopt, platform::LineBox::BoxFilled);
    s.setDrawWidth(3);
    // Top hook bending right, bottom hook bending left.
    s.line(x, ytop, x + 1, ytop - 2);
    s.lineTo(x + 4, ytop - 2);
    s.lineTo(x + 5, ytop);
    s.line(x, ybot, x - 1, ybot + 2);
    s.lineTo(x - 4, ybot + 2);
    s.lineTo(x - 5, ybot);
    s.setDrawWidth(saved);
}

void ovDrawRadical(float row, float col, float width)
{
    Locate(row, col);
    ovPrint(std::string(1, '\x85'));
    // The bar is drawn by ovDrawHorizLineWithColor, so it goes to whatever target gDrawIndx
    // selects and resets it to 0; it begins 0.9 column into the sign's cell.
    ovDrawHorizLineWithColor(row - 0.6, col + 0.9, col + width, 3, gForeColor);
}

void ovPrintRadicalExpression(const std::string &s, std::optional<double> shiftArg)
{
    const double shift = shiftArg.value_or(0);
    const int n = CountChar(s, "`");
    // Backquotes must pair up; more than 10 means more than five radicals.
    if (n % 2 != 0)
        graphics::programmingError("ovPrintRadicalExpression", "odd number of backquotes in \"" + s + "\"");
    if (n > 10)
        platform::endProgram("More than five radicals supplied to SUB ovPrintRadicalExpression", 1);
    if (n == 0) {
        WordWraps(s);
        return;
    }
    std::vector<std::size_t> pos; // 0-based positions of the backquotes
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '`')
            pos.push_back(i);
    struct Piece {
        std::string before, radicand;
    };
    std::vector<Piece> pieces;
    std::size_t cur = 0;
    // For "a`b`c" the backquotes are at 1 and 3, giving the piece ("a", "b"), and the tail "c"
    // becomes a piece without radicand.
    for (std::size_t j = 0; j < pos.size(); j += 2) {
        const std::size_t a = pos[j], b = pos[j + 1];
        Piece p;
        if (a > cur)
            p.before = s.substr(cur, a - cur);
        p.radicand = s.substr(a + 1, b - a - 1);
        pieces.push_back(p);
        cur = b + 1;
    }
    if (cur < s.size())
        pieces.push_back({s.substr(cur), {}});
    for (const Piece &p : pieces) {
        if (!p.before.empty())
            WordWraps(p.before);
        // An empty radicand (two adjacent backquotes) gets no sign at all.
        if (!p.radicand.empty()) {
            GetCurPos();
            const float r = gRow, c = gCol;
            const int w = lengthWithoutCarets(p.radicand);
            // The sign takes the cursor's cell (shift columns further left); the bar always ends
            // over the radicand's last column.
            ovDrawRadical(r, float(c - shift), float(w + shift));
            // The radicand starts just right of the sign, so its w columns end at c + w under the
            // bar's end.
            Locate(r, c + 1);
            WordWraps(p.radicand);
        }
    }
}

void ovPrintRadicalFraction(const std::string &num, const std::string &den, std::optional<double> minWidth,
                            std::optional<double> barOffset, std::optional<double> partsOffset)
{
    const double dB = barOffset.value_or(0), dP = partsOffset.value_or(0);
    const double nN = markedWidth(num), nD = markedWidth(den);
    GetCurPos();
    const double r = gRow, c = gCol;
    // The wider part, or minWidth if larger, sets the bar; the narrower part is centred: w = 5 and
    // nN = 3 start the numerator one column in.
    double w = std::max(nN, nD);
    if (minWidth && w < *minWidth)
        w = *minWidth;
    Locate(r, c);
    ovPrints(" ");
    ovDrawHorizLine(float(r + 0.05 + dB), float(c), float(c + w - 1), 3);
    // dB moves the bar down; a positive dP moves both parts toward the bar.
    Locate(r - 1 + dP, c + (w - nN) / 2);
    ovPrintRadicalExpression(num);
    Locate(r + 1 - dP, c + (w - nD) / 2);
    ovPrintRadicalExpression(den);
    Locate(r, c + w);
}

void ovPrintFractionCrossed(double row, double col, const std::string &num, const std::string &den,
                            std::optional<double> width)
{
    Locate(row, col);
    PrintFraction(num, den);
    // gFractionWidth is read only after PrintFraction has printed this fraction.
    const double w = width.value_or(gFractionWidth);
    constexpr platform::Color White = platform::rgb(255, 255, 255);
    // Two columns left of the fraction: a short rising tick, down to the denominator's row, the
    // long stroke up to the numerator's row, and the bar across the fraction.
    ovDrawDiagonalLineWithColor(row + 0.45, col - 2.2, row + 0.3, col - 2, 3, White);
    ovDrawDiagonalLineWithColor(row + 0.3, col - 2, row + 1.4, col - 1.5, 3, White);
    ovDrawDiagonalLineWithColor(row + 1.4, col - 1.5, row - 1.5, col - 0.6, 3, White);
    // The bar starts 0.1 column left of the long stroke's top.
    ovDrawDiagonalLineWithColor(row - 1.5, col - 0.7, row - 1.5, col + w - 0.5, 3, White);
}
