#pragma once

// Lines and boxes in text-cell units (rows and columns of the lesson grid, fractions allowed),
// so that a figure lines up with the characters printed around it. ovDrawHorizLineWithColor,
// ovDrawBox and ovDrawBoxFilled draw into the target gDrawIndx selects (0 the lesson panel,
// negative the wiper box, 1 to 5 that comment box) and reset it to 0; the others always draw
// on the lesson panel.

#include "platform/color.h"

#include <optional>

// A band thickness pixels high growing down from the middle of row rp, from the left edge of
// col1 to the right edge of col2, in the panel's fore colour.
void ovDrawHorizLine(float rp, float col1, float col2, int thickness);
void ovDrawHorizLineWithColor(float rp, float col1, float col2, int thickness, platform::Color colr);
// A segment from the centre of cell (rp1, col1) to the centre of cell (rp2, col2).
void ovDrawDiagonalLineWithColor(double rp1, double col1, double rp2, double col2, double thickness,
                                 platform::Color colr);
// A band thickness pixels wide growing right from the centre of column col, from the top of rp1
// to 4 pixels above the bottom of rp2.
void ovDrawVertLine(float col, float rp1, float rp2, int thickness);
void ovDrawVertLineWithColor(float col, float rp1, float rp2, int thickness, platform::Color colr);
// The outline of the cells (rp1, cp1) to (rp2, cp2), thickness pixels wide, growing inwards.
void ovDrawBox(float rp1, float cp1, float rp2, float cp2, platform::Color colr, int thickness);
// The same cells filled; on the lesson panel 4 pixels lower, on the band printed text erases.
void ovDrawBoxFilled(float rp1, float cp1, float rp2, float cp2, platform::Color colr);
// A filled box with a sunken two-pixel edge.
void ovDrawBox3D(float rp1, float cp1, float rp2, float cp2, platform::Color colr);
// Swaps blue and white inside the cells; a second call restores them.
void ovDrawBoxInverse(double rp1, double cp1, double rp2, double cp2);
// Rounded rectangles with a 15 x 15 corner (or the given one); both leave DrawWidth at 1 and
// the fore colour at gForeColor.
void ovDrawRoundRect(double rp1, double cp1, double rp2, double cp2, int drawwid, platform::Color colr1);
void ovDrawRoundRectFilled(double rp1, double cp1, double rp2, double cp2, int drawwid,
                           platform::Color colr1, platform::Color colr2,
                           std::optional<double> corner = std::nullopt);
// Authoring marks: 1 row digits and column ticks, 2 yellow cell outlines; anything else nothing.
void DrawCellGrid(std::optional<double> mode = std::nullopt);
