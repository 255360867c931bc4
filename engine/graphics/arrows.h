#pragma once

// Marks that point at things on the lesson panel, in text-cell units: short arrows made of a
// "<" or ">" and a tail, arrows with filled heads along a row or a column, right-angled
// connectors, bullets, a slash through a digit, and the ray and arc symbols of geometry.

#include "platform/color.h"
#include "platform/forms.h"

#include <optional>
#include <string>

// ">" in cell (rp, col) with a tail reaching into column col - length + 1 (length 2 when
// missing); "<" mirrored. Both leave the panel's fore colour white.
void ovDrawArrowPointingRightWithColor(double rp, double col, platform::Color colr,
                                       std::optional<double> length = std::nullopt);
void ovDrawArrowPointingLeftWithColor(double rp, double col, platform::Color colr,
                                      std::optional<double> length = std::nullopt);
// A horizontal or vertical arrow between the centres of two cells with a head ("A") or none
// ("NA", any case) at each end. A slanted or zero-length pair, or other options, end the
// program.
void ovDrawArrow1Segment(double rp1, double cp1, double rp2, double cp2, platform::Color colr,
                         const std::string &startPointArrow, const std::string &endPointArrow);
// Two segments through the corner (rp2, cp1) when direction is "V" (any case), else (rp1, cp2).
void ovDrawArrow2Segment(double rp1, double cp1, double rp2, double cp2, platform::Color colr,
                         const std::string &startPointArrow, const std::string &endPointArrow,
                         const std::string &direction);
// Three segments through the centres of four cells.
void ovDrawArrow3Segment(double rp1, double cp1, double rp2, double cp2, double rp3, double cp3,
                         double rp4, double cp4, platform::Color colr, const std::string &startPointArrow,
                         const std::string &endPointArrow);
// The one-segment arrow inside a picture box at pixel positions (the box's scale becomes
// pixels and stays so).
void ovDrawArrow1SegmentInBox(platform::PictureBox &box, double y1, double x1, double y2, double x2,
                              platform::Color colr, const std::string &startPointArrow,
                              const std::string &endPointArrow);
// The filled triangle gArrowPoints(0..5) in colour, on the box or else the lesson panel.
void ovDrawArrowhead(platform::Color colour, platform::PictureBox *target = nullptr);
// A ray through two cells with its arrowhead character (RayDir 1 to 8; others draw nothing).
void ovDrawRay(double RayDir, double rp1, double cp1, double rp2, double cp2, double endpt = 0);
// The ray symbol over the wd characters from (rp, cp).
void ovDrawRayLabel(double rp, double cp, double wd);
// The arc symbol over 2 or 3 characters; any other wd ends the program.
void ovDrawArcLabel(double rp, double cp, double wd);
// A filled circle at the centre of cell (rp, cp); radius missing or below 1: 6 pixels.
void ovDrawBullet(double rp, double cp, platform::Color colr, std::optional<double> radius = std::nullopt);
// A 3-pixel slash from the lower left to the upper right of the cell.
void ovDrawSlash(double row, double column, platform::Color colour);
