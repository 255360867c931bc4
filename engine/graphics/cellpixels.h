#pragma once

// Cell-to-pixel conversion of the lesson panel's text grid, and one saved slot of the panel's
// drawing settings for scripts that draw with the panel's own methods.

#include "platform/color.h"

// Pixel centre of a column (16 * col + 8 for whole columns) and of a row (4 pixels below the
// cell's geometric middle: row 2 gives 21), rounded down.
int ColCenterPixel(double col);
int RowCenterPixel(double row);

// mode 1 the middle (halves to even), 2 the top / left edge, 3 the first pixel of the next
// row / column. Any other mode ends the program.
int RowToPixel(int mode, int rp);
int ColToPixel(int mode, int cp);

// Fill style, fill colour, fore colour and draw width of the lesson panel.
void SaveDrawSettings();
void SetDrawSettings(int fillStyle, platform::Color fillColor, platform::Color foreColor, int drawWidth);
void RestoreDrawSettings();
