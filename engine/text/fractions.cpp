/*
 * Prints built-up fractions on the lesson grid. MeasureFraction counts the cells each part takes
 * and sets the bar width. PrintFraction and PrintFractionExp take the cursor as the bar's row and
 * left column, draw the bar there, and centre the numerator one row above it and the denominator
 * one row below it. Both leave the cursor just past the bar on the starting row.
 * PrintFractionValue first reduces a numeric a / b, then prints "0", a signed whole number or a
 * signed fraction, using PrintFraction for the last case.
 */
#include "engine/text/fractions.h"

#include "engine/flow/utilities.h"
#include "engine/graphics/lines.h"
#include "engine/text/exponents.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "engine/text/wordwrap.h"
#include "platform/basic.h"

#include <algorithm>
#include <cmath>

FractionWidths MeasureFraction(const std::string &num, const std::string &den,
                               std::optional<double> minWidth)
{
    // Only "^" marks are removed before counting, so "x^2^" takes 2 cells. The bar field is set
    // just below.
    FractionWidths widths{platform::Len(RemoveChars(num, "^")), platform::Len(RemoveChars(den, "^")),
                          0};
    // Example: parts "12" and "5" with minWidth 3 give numerator 2, denominator 1 and a bar of
    // max(2, 1) = 2, which minWidth then raises to 3.
    widths.bar = std::max(widths.numerator, widths.denominator);
    if (minWidth && widths.bar < *minWidth)
        widths.bar = *minWidth;
    return widths;
}

void PrintFraction(const std::string &num, const std::string &den, std::optional<double> minWidth,
                   std::optional<double> barOffset, std::optional<double> partsOffset)
{
    const auto [nN, nD, w] = MeasureFraction(num, den, minWidth);
    GetCurPos();
    const double r = gRow;
    const double c = gCol;
    const double dB = barOffset.value_or(0);
    const double dP = partsOffset.value_or(0);

    // Clear the three rows the fraction takes.
    const std::string blanks = platform::Space(std::max(0, platform::CInt(w)));
    for (double row : {r - 1, r, r + 1}) {
        Locate(row, c);
        ovPrints(blanks);
    }
    // The bar lies 0.05 row below row r, shifted by barOffset. It runs from column c to c + w - 1,
    // so it covers exactly w cells.
    ovDrawHorizLine(float(r + 0.05 + dB), float(c), float(c + w - 1), 3);
    // partsOffset moves both parts toward the bar by the same amount. Centring example: a 2-cell
    // numerator over a 5-cell bar starts at c + 1.5.
    Locate(r - 1 + dP, c + (w - nN) / 2);
    WordWraps(num);
    Locate(r + 1 - dP, c + (w - nD) / 2);
    WordWraps(den);
    Locate(r, c + w);
    gFractionWidth = w;
}

void PrintFractionExp(const std::string &num, const std::string &den, std::optional<double> minWidth)
{
    const auto [nN, nD, w] = MeasureFraction(num, den, minWidth);
    GetCurPos();
    const double r = gRow;
    const double c = gCol;
    Locate(r, c);
    // Only the bar row's first cell is blanked here, while PrintFraction clears all three rows
    // over the full width.
    ovPrints(" ");
    ovDrawHorizLine(float(r + 0.05), float(c), float(c + w - 1), 3);
    Locate(r - 1, c + (w - nN) / 2);
    // Size 14 is inside the 10 to 15 range that the exponent printer accepts.
    ovPrintExponentExpression(num, 14);
    Locate(r + 1, c + (w - nD) / 2);
    ovPrintExponentExpression(den, 14);
    Locate(r, c + w);
}

void PrintFractionValue(double &a, double &b, std::optional<double> minWidth,
                        std::optional<double> barOffset)
{
    GetCurPos();
    const double r = gRow;
    double c = gCol;
    // The sign is judged after reduction. a and b are passed by reference, so the caller also sees
    // the reduced values.
    ReduceFraction(a, b);
    const bool minus = (a < 0 && b > 0) || (a > 0 && b < 0);
    const double A = std::fabs(a);
    const double B = std::fabs(b);
    // A zero numerator prints "0" with no sign, whatever the sign of b.
    if (A == 0) {
        Locate(r, c);
        ovPrints("0");
        return;
    }
    if (minus) {
        // A minus sign before a fraction stands a tenth of a column further left.
        Locate(r, B == 1 ? c : c - 0.1);
        ovPrints("-");
        // After the sign, the number or fraction starts one full cell to the right.
        c = c + 1;
        Locate(r, c);
    }
    // When the reduced denominator has magnitude 1, only |a| is printed and no bar is drawn.
    if (B == 1) {
        Locate(r, c);
        ovPrints(platform::NumStr(A));
        return;
    }
    PrintFraction(platform::NumStr(A), platform::NumStr(B), minWidth, barOffset);
}
