#pragma once

// Graph boxes: the white picture boxes picGraph2D(1..5) laid over the lesson panel at a place
// given in text cells, each with its own coordinate scale, holding a coordinate plane or a
// number line, points and lines.

#include "platform/color.h"

#include <optional>
#include <string>

// Hides box indx and places it: its left edge on the right edge of column cp, its top on the
// top of row rp, wd columns wide and ht rows high; white and empty. It stays hidden.
void picGraph2DPrepare(double indx, double rp, double cp, double wd, double ht);
// Shows box indx with a coordinate plane from -6.5 to 6.5 each way (y upward): cyan grid,
// black axes (thin lines when thin is given, else bars 0.1 unit thick), numbers when
// numbersOption is "SHOWNUMBERS" and axis letters when xyOption is "XY" (any case).
void DrawCoordinatePlane(double indx, const std::string &xyOption, const std::string &numbersOption,
                         std::optional<double> thin = std::nullopt);
// Shows box indx with a number line from -3f to 3f; ends exactly "arrows" or "noarrows", any
// other text ends the program.
void DrawNumberLine(double indx, const std::string &ends, double f);
// A solid disc of radius r (default 0.2 units) at (x, y); the box's fill settings are kept.
void DrawGraphPoint(int indx, double x, double y, platform::Color colr,
                    std::optional<double> r = std::nullopt);
// The line y = m x + b across the box, width pixels wide; leaves the line width at 1.
void DrawGraphLine(double indx, double m, double b, platform::Color colr, double width);
