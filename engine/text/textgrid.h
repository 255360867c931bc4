#pragma once

// The lesson panel's text grid: cells of gColWidth x gRowHeight pixels, column 1 at gOriginX,
// row 2 (the top line) at gOriginY; the pixel cursor (gCurX, gCurY); the plain printing
// routines with the hard wrap at gLineWidth columns; the panel's font and colour settings.

#include "platform/color.h"

#include <string>

// The lesson font and the grid constants; the first step of the lesson window's load.
void InitLessonWindow();

// Cursor from a row and column (fractions and negatives allowed), rounded to whole pixels.
void Locate(double rp, double cp);
// gCol, gRow := the cursor as a cell position.
void GetCurPos();
float GetCol();
// gwbCol, gwbRow := the wiper box's cursor as a cell position (its first row is row 1).
void wbGetCurPos();

// Prints at the cursor with a hard wrap at the end of the line; Chr(13) breaks the line.
// Without an argument only a new line (whatever gNoNewLine says).
void ovPrint();
void ovPrint(const std::string &s);
void ovPrint(double value); // printed as its text without a leading blank
void ovPrints(const std::string &s);
void ovColorPrint(const std::string &s, platform::Color colr);
void ovColorPrints(const std::string &s, platform::Color colr);
void SkipLines();
void SkipLines(double n);

void SetLessonFont(const std::string &name, int bold, int size);
void SetpnlLessonFontSize(int size);
void RestorepnlLessonFontSize();
void RestoreZemboFont();
void SetColor(platform::Color colr);
void RestoreColor();
void SetEraseBackground();
void SetDontEraseBackground();
void ResetAnimEraseColor();

// Pixel of a column / row of the lesson grid, rounded halves to even.
int gridPixelX(double cp);
int gridPixelY(double rp);
