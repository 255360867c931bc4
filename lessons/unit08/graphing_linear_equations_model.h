#pragma once

// The mathematics of "Graphing Linear Equations": a linear equation in x and y, given either as
// a x + b y = c or solved for y as y = a x + c, with a point of whole coordinates on its line, and
// which of the two graphs of a problem is the right one; drawn from the shared random generator
// in a fixed order, so that a retry, a review, an explanation and a test item of the same seed
// show the same equation. Also the table of three solutions and the ends of the drawn lines. No
// drawing here.

#include <array>
#include <string>

namespace graphing_linear_equations {

struct Problem {
    int kind = 1;              // 1: a x + b y = c; 3: y = a x + c
    int coefA = 0, coefB = 0;  // a, 2 to 4 in size, and b (2 or 4 in size; 1 for kind 3)
    int coefC = 0;             // c, 1 or 2 in size
    int baseX = 0, baseY = 0;  // a point of the line, each 1 or 2 in size
    int rightIsA = 0;          // 1: graph A of the problem is the right one
};

// The draws: the kind (1 or 3), then a, b and the point until the equation is a fitting one, then
// which graph is right.
Problem generateProblem();

// The line as y = m x + k (every value a multiple of .25, exact in a double).
double slope(const Problem &p);
double intercept(const Problem &p);

// The equation as shown: "3x - 2y = 1", "y = -3x - 2".
std::string equationText(const Problem &p);
// " + .5" or " - 1" with hard blanks round the sign: how the solved form and the worked rows end.
std::string signText(double k);
// The equation solved for y with hard blanks: "y = -1.5x + .5".
std::string solvedForm(const Problem &p);

// The x values of the table: -|baseX|, 0, |baseX| (elements 1 to 3).
std::array<double, 4> tableX(const Problem &p);

// The ends of a drawn line y = m x + k in a graph box of -6.5 to 6.5: the example searches in from
// both sides of the grid (x = -5.5 and 5.5) by tenths until the line is inside the box; a problem
// graph searches only from the left and ends at x = 5.5, leaving the box to clip it.
struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
Segment exampleLine(double m, double k);
Segment problemLine(double m, double k);

} // namespace graphing_linear_equations
