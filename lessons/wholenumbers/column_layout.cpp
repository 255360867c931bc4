/*
 * Print helpers that place each piece of text at an explicit row and column before writing it.
 */
#include "lessons/wholenumbers/column_layout.h"

#include "engine/flow/lesson_kit.h"

namespace column_layout {

void PrintSpacedDigits(double row, double lastColumn, const std::string &digits, int spacing)
{
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // Example: "347" with last column 23 and spacing 2 prints at columns 19, 21 and 23.
        Locate(row, lastColumn - double(spacing * (n - 1 - i)));
        ovPrints(digits.substr(std::size_t(i), 1));
    }
}

void PrintRightAligned(double row, double lastColumn, const std::string &text, int width)
{
    // Text longer than width gets no padding and runs past lastColumn.
    const int pad = width - static_cast<int>(text.size());
    Locate(row, lastColumn - double(width) + 1);
    ovPrint(std::string(std::size_t(pad > 0 ? pad : 0), ' ') + text);
}

void ClearCells(double row, double column, int count)
{
    Locate(row, column);
    ovPrint(std::string(std::size_t(count), ' '));
}

void PrintPiece(double row, double column, const std::string &text, double seconds)
{
    Locate(row, column);
    ovPrint(text);
    Delay(seconds);
}

} // namespace column_layout
