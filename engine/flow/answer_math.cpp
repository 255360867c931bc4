// Fractions, mixed numbers and radicals in an answer box, on the box's own grid: a fraction
// spans three rows, the numerator above the cursor row, the bar in it and the denominator below.

#include "engine/flow/answer_boxes.h"

#include "engine/flow/fail.h"
#include "engine/flow/state.h"
#include "engine/flow/utilities.h"

#include "platform/basic.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Columns a text takes: every character but the carets of its exponent runs.
double textWidth(const std::string &s)
{
    // Carets take no column, so "x^2^" has 4 characters but is 3 columns wide.
    return static_cast<double>(s.size()) - CountChar(s, "^");
}

// In a radical expression each pair of backquotes stands for one radical sign column.
double radicalTextWidth(const std::string &s)
{
    // For "`2`+1", textWidth gives 5, and the pair of backquotes counts as one sign column,
    // leaving 4.
    return textWidth(s) - CountChar(s, "`") / 2.0;
}

using Printer = void (*)(int, const std::string &);

// Adapts the exponent writer to the Printer signature with the size fixed at 14, as the other
// callers pass.
void printExponentText(int n, const std::string &s)
{
    picAnswerovPrintExponentExpression(n, s, 14);
}

// The fraction is w columns wide: the wider of numerator and denominator, or minWidth if that is
// larger. The bar is drawn in the cursor's row, with the numerator centred one row above and the
// denominator centred one row below. The cursor then goes to column c + w on the bar's row, so
// text written next follows the fraction.
void printFraction(int n, const std::string &num, const std::string &den, double lenN, double lenD,
                   std::optional<double> minWidth, std::optional<double> barShift,
                   std::optional<double> close, Printer print)
{
    double w = std::max(lenN, lenD);
    if (minWidth && *minWidth > w)
        w = *minWidth;
    const double shift = barShift.value_or(0);
    const double nearer = close.value_or(0);
    picAnswerGetCurPos(n);
    const float r = gAnswerRow(n);
    const float c = gAnswerCol(n);
    // The bar is 3 pixels thick and starts 0.05 row (1.25 pixels) below the middle of the row,
    // moved further by barShift rows. It spans columns c to c + w - 1.
    picAnswerDrawHorizLine(n, static_cast<float>(r + 0.05 + shift), c,
                           static_cast<float>(c + w - 1), 3);
    // With w = 3 and a numerator of width 1, the numerator starts at column c + 1. A close value
    // moves both parts that many rows toward the bar.
    picAnswerLocate(n, r - 1 + nearer, c + (w - lenN) / 2);
    print(n, num);
    picAnswerLocate(n, r + 1 - nearer, c + (w - lenD) / 2);
    print(n, den);
    picAnswerLocate(n, r, c + w);
}

} // namespace

void picAnswerPrintFraction(int n, const std::string &num, const std::string &den,
                            std::optional<double> minWidth, std::optional<double> barShift,
                            std::optional<double> close)
{
    printFraction(n, num, den, textWidth(num), textWidth(den), minWidth, barShift, close,
                  printExponentText);
}

void picAnswerPrintFractionString(int n, const std::string &s, std::optional<double> minWidth)
{
    // p is the 1-based position of the slash, so "3 / 4" gives p = 3, the numerator "3" and the
    // denominator "4". A missing slash or an empty side fails.
    const int p = platform::InStr(s, "/");
    const std::string num = p > 0 ? platform::Trim(platform::Left(s, p - 1)) : std::string();
    const std::string den = p > 0 ? platform::Trim(platform::Mid(s, p + 1)) : std::string();
    if (p == 0 || num.empty() || den.empty())
        FailWithMessage("Fraction format incorrect: " + s);
    picAnswerPrintFraction(n, num, den, minWidth);
}

void picAnswerPrintMixedNumber(int n, const std::string &num, const std::string &den, double gap,
                               std::optional<double> width)
{
    picAnswerGetCurPos(n);
    const float r = gAnswerRow(n);
    double c = gAnswerCol(n);
    // The numerator and denominator arrive as text and are read as numbers here.
    double a = platform::Val(num);
    double b = platform::Val(den);
    // A value over 0 has no meaning; printing "0" for it would hide the script's error.
    if (b == 0)
        FailWithMessage("SUB picAnswerPrintMixedNumber was given the denominator 0 (" + num +
                        "/" + den + ")");
    // The sign is taken after reduction and both parts are then made positive. For -7/2 this
    // prints a minus, the whole part "3", then 1/2 placed 1 + gap columns further on.
    ReduceFraction(a, b);
    const bool negative = a < 0;
    a = std::fabs(a);
    b = std::fabs(b);
    if (a == 0) {
        picAnswerLocate(n, r, c);
        picAnswerovPrints(n, "0");
        return;
    }
    if (negative) {
        // The minus goes one column left of the starting cursor, or 1.1 columns before a fraction,
        // so the number itself still begins at the cursor.
        picAnswerLocate(n, r, b == 1 ? c - 1 : c - 1.1);
        picAnswerovPrints(n, "-");
        picAnswerLocate(n, r, c);
    }
    if (b == 1) {
        picAnswerLocate(n, r, c);
        picAnswerovPrints(n, NumStr(a));
        return;
    }
    if (a > b) {
        const std::string whole = NumStr(std::floor(a / b));
        picAnswerovPrints(n, whole);
        // The fraction starts after the whole part's digits plus gap columns.
        c = c + static_cast<double>(whole.size()) + gap;
        a = std::fmod(a, b);
        picAnswerLocate(n, r, c);
    }
    picAnswerPrintFraction(n, NumStr(a), NumStr(b), width);
}

// Writes the one-character sign at the cell and then a 3-pixel overbar. The bar sits 15 pixels
// above the middle of that row and runs from 0.9 column right of the sign to the right edge of
// column + width.
void picAnswerDrawRadical(int n, float row, float column, float width)
{
    picAnswerLocate(n, row, column);
    picAnswerovPrint(n, std::string(1, '\x85'));
    picAnswerDrawHorizLine(n, row - 0.6f, column + 0.9f, column + width, 3);
}

void picAnswerPrintRadicalExpression(int n, const std::string &s)
{
    // An odd number of backquotes ends the program, and a string with none is written as a plain
    // exponent expression.
    const int marks = CountChar(s, "`");
    if (marks % 2 != 0)
        platform::endProgram();
    if (marks == 0) {
        picAnswerovPrintExponentExpression(n, s, 14);
        return;
    }
    // Pieces: the text before each pair of backquotes with the radicand between them, and the
    // text after the last pair.
    struct Piece {
        std::string text;
        std::string radicand;
    };
    std::vector<Piece> pieces;
    std::size_t from = 0;
    // "2`3`+`5`" splits into the pieces ("2", "3") and ("+", "5"), and there is no trailing text
    // because from reaches the end.
    while (true) {
        const std::size_t open = s.find('`', from);
        if (open == std::string::npos)
            break;
        // Because the count of backquotes is even, every opening backquote found here has a
        // closing one.
        const std::size_t shut = s.find('`', open + 1);
        pieces.push_back({s.substr(from, open - from), s.substr(open + 1, shut - open - 1)});
        from = shut + 1;
    }
    if (from < s.size())
        pieces.push_back({s.substr(from), std::string()});
    for (const Piece &p : pieces) {
        if (!p.text.empty())
            picAnswerovPrintExponentExpression(n, p.text, 14);
        // An empty radicand, as in "``", draws no sign at all.
        if (!p.radicand.empty()) {
            picAnswerGetCurPos(n);
            const float r = gAnswerRow(n);
            const float c = gAnswerCol(n);
            picAnswerDrawRadical(n, r, c, static_cast<float>(textWidth(p.radicand)));
            // The radicand starts one column right of the sign, under the overbar, which is as
            // wide as the radicand's columns.
            picAnswerLocate(n, r, c + 1);
            picAnswerovPrintExponentExpression(n, p.radicand, 14);
        }
    }
}

void picAnswerPrintRadicalFraction(int n, const std::string &num, const std::string &den,
                                   std::optional<double> minWidth, std::optional<double> barShift,
                                   std::optional<double> close)
{
    // The widths leave out the backquotes, and each part is written by the radical writer, so a
    // numerator or denominator can hold radicals.
    printFraction(n, num, den, radicalTextWidth(num), radicalTextWidth(den), minWidth, barShift,
                  close, picAnswerPrintRadicalExpression);
}
