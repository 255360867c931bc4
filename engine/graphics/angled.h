#pragma once

// Text rotated by an angle in a graph box, the angle of a slope, and flood fill of a region of
// the lesson panel up to a boundary colour.

#include "platform/color.h"

#include <optional>
#include <string>

// Prints text in picGraph2D(indx) from (x, y) of the box's scale, turned counter-clockwise by
// angle degrees (rounded to a whole degree), in colr, size points, weight 1600, face "Arial"
// unless given. The box's fore colour is the same afterwards.
void ovPrintAngled(double indx, double angle, double x, double y, const std::string &text,
                   platform::Color colr, double size, std::optional<std::string> face = std::nullopt);
// Degrees of a line of slope m: arctan(m) * 360 / 6.2832 (slope 1 gives 44.9999).
double SlopeAngle(double m);
// Fills the region around the middle of cell (rp, cp) of the lesson panel up to boundaryColor.
void Paint2(double rp, double cp, platform::Color paintColor, platform::Color boundaryColor);
// The same from pixel (pixelCol, pixelRow); note the order row, column.
void ovPaint(double pixelRow, double pixelCol, platform::Color paintColor, platform::Color boundaryColor);

namespace graphics {

// The font a rotated print asks the window system for, as its fields are filled.
struct AngledFont {
    long height = 0;      // minus the character height in pixels
    long width = 0;
    long escapement = 0;  // tenths of a degree, counter-clockwise
    long orientation = 0;
    long weight = 0;
    int italic = 0, underline = 0, strikeOut = 0;
    int charSet = 0, outPrecision = 0, clipPrecision = 0, quality = 0, pitchAndFamily = 0;
    std::string faceName; // 32 characters: the name, a NUL, blanks
};

AngledFont angledFont(double angle, double size, const std::string &face, int twipsPerPixelY);

} // namespace graphics
