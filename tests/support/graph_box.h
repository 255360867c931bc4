#pragma once

// Reading the graph boxes picGraph2D(1..5) as a student looks at them: where solid dots of a
// colour sit, whether a line of a colour passes a point, in the box's own coordinates.
//
//   graphbox::dotAt(1, 3, 2, colors::Black);                  // a solid dot centred at (3, 2)
//   graphbox::dotsOn(1, colors::Black, -5, 5, -5, 5, 0.25);   // every dot on a 0.25 lattice
//   graphbox::inkNear(1, 0, 1, colors::Red, 2);               // red within 2 pixels of (0, 1)

#include "platform/color.h"

#include <optional>
#include <utility>
#include <vector>

namespace graphbox {

// A solid dot of colour c centred at (x, y) of box `indx`: the 5 x 5 pixels around the point's
// pixel are all c (a line or a letter of the box is thinner than that), or `over`, the colour of
// a line drawn over the dot, when given.
bool dotAt(int indx, double x, double y, platform::Color c,
           std::optional<platform::Color> over = std::nullopt);
// The centres of the solid dots of colour c (or `over`, as above) on the lattice x0, x0 + step,
// ... x1 by y0 ... y1.
std::vector<std::pair<double, double>> dotsOn(int indx, platform::Color c, double x0, double x1,
                                              double y0, double y1, double step,
                                              std::optional<platform::Color> over = std::nullopt);
// A pixel of colour c within `reach` pixels of the point (x, y) of box `indx`.
bool inkNear(int indx, double x, double y, platform::Color c, int reach);

} // namespace graphbox
