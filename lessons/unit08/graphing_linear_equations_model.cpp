/*
 * Draws and reads the equations of Graphing Linear Equations. generateProblem draws coefficients
 * and a point on the line until the constant is small, then decides which graph is right. slope
 * and intercept turn either kind into y = m x + k for the table and the drawing. exampleLine and
 * problemLine find where such a line lies inside the graph box.
 */
#include "lessons/unit08/graphing_linear_equations_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>

namespace graphing_linear_equations {

namespace {

int draw(int lo, int hi)
{
    return static_cast<int>(Rand(lo, hi));
}

// Inside the graph box's y range, -6.5 to 6.5, as the box's rows count it.
bool inRange(double y)
{
    // y = 6.5 gives 48 and y = -6.5 gives 152, the limits; y = 7 gives 44, which is outside.
    const double v = 100 - 8 * y;
    return !(v < 48) && !(v > 152);
}

const std::string H(1, HardBlank);

} // namespace

Problem generateProblem()
{
    Problem p;
    do
        p.kind = draw(1, 3);
    while (p.kind == 2);
    for (;;) {
        do
            p.coefA = draw(-4, 4);
        while (std::abs(p.coefA) < 2);
        do
            p.coefB = draw(-4, 4);
        while (std::abs(p.coefB) < 2 || p.coefB == p.coefA);
        do
            p.baseX = draw(-2, 2);
        while (p.baseX == 0);
        do
            p.baseY = draw(-2, 2);
        while (p.baseY == 0);
        // The point lies on the line; c is kept small so that every line crosses the grid.
        if (p.kind == 1) {
            if (std::abs(p.coefB) == 3)
                continue;
            // For example, a = 3, b = -2 and point (1, 1) give c = 3 - 2 = 1: the equation 3x - 2y
            // = 1, with slope 1.5 and intercept -.5.
            p.coefC = p.coefA * p.baseX + p.coefB * p.baseY;
        } else {
            // b is still drawn before it is set to 1, so both kinds take the same draws up to this
            // point.
            p.coefB = 1;
            if (std::abs(p.coefA) > 3)
                continue;
            // For example, a = -3 and point (-1, 1) give c = 1 - 3 = -2, so y = -3x - 2.
            p.coefC = p.baseY - p.coefA * p.baseX;
        }
        // A c of 0, or of size 3 or more, draws a, b and the point again; the kind is kept.
        if (p.coefC != 0 && std::abs(p.coefC) <= 2)
            break;
    }
    p.rightIsA = platform::random().next() > 0.5 ? 1 : 0;
    return p;
}

double slope(const Problem &p)
{
    // Kind 1 solves a x + b y = c for y, which gives slope -a/b; kind 3 has b = 1.
    return p.kind == 1 ? -static_cast<double>(p.coefA) / p.coefB
                       : static_cast<double>(p.coefA) / p.coefB;
}

double intercept(const Problem &p)
{
    return static_cast<double>(p.coefC) / p.coefB;
}

std::string equationText(const Problem &p)
{
    if (p.kind == 1)
        return NumStr(p.coefA) + "x " + (p.coefB > 0 ? "+ " : "- ") + NumStr(std::abs(p.coefB)) +
            "y = " + NumStr(p.coefC);
    return "y = " + NumStr(p.coefA) + "x " + (p.coefC > 0 ? "+ " : "- ") +
        NumStr(std::abs(p.coefC));
}

std::string signText(double k)
{
    return k < 0 ? H + "-" + H + NumStr(std::fabs(k)) : H + "+" + H + NumStr(k);
}

std::string solvedForm(const Problem &p)
{
    return "y" + H + "=" + H + NumStr(slope(p)) + "x" + signText(intercept(p));
}

std::array<double, 4> tableX(const Problem &p)
{
    const double b = std::abs(p.baseX);
    // Element 0 is unused; elements 1 to 3 hold the table's x values.
    return {0, -b, 0, b};
}

Segment exampleLine(double m, double k)
{
    Segment s;
    s.x1 = -5.5;
    s.y1 = m * s.x1 + k;
    // For example, m = -3 and k = -2 give y = 14.5 at x = -5.5. The first x inside the box is
    // about -2.8, where y = 6.4.
    while (!inRange(s.y1)) {
        s.x1 += 0.1;
        s.y1 = m * s.x1 + k;
    }
    s.x2 = 5.5;
    s.y2 = m * s.x2 + k;
    while (!inRange(s.y2)) {
        s.x2 -= 0.1;
        s.y2 = m * s.x2 + k;
    }
    return s;
}

Segment problemLine(double m, double k)
{
    Segment s = exampleLine(m, k);
    // Only the left end is searched; the right end stays at x = 5.5 even when y there is outside
    // the box.
    s.x2 = 5.5;
    s.y2 = m * 5.5 + k;
    return s;
}

} // namespace graphing_linear_equations
