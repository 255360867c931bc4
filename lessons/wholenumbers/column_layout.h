#pragma once

// Column arithmetic on the lesson panel, shared by the whole-number lessons and the decimal
// lessons that lay out their sums and products the same way: the digits of a number written one
// every `spacing` columns ending in a given column, a number right-aligned in a field of columns,
// and the blanks that clear a working line.

#include <string>

namespace column_layout {

// The digits of `digits`, one every `spacing` columns of `row`, the last in `lastColumn`; each
// written where it stands, so that the blanks between them keep what is under them.
void PrintSpacedDigits(double row, double lastColumn, const std::string &digits, int spacing);

// `text` right-aligned in `width` columns (blanks before it) that end in `lastColumn`.
void PrintRightAligned(double row, double lastColumn, const std::string &text, int width);

// `count` blanks from `column` of `row`: the working line cleared.
void ClearCells(double row, double column, int count);

// `text` from `column` of `row`, then a pause of `seconds`: one piece of a side calculation.
void PrintPiece(double row, double column, const std::string &text, double seconds);

} // namespace column_layout
