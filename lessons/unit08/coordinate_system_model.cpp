/*
 * Draws the coordinate lesson's points. generateProblem draws five distinct points with
 * coordinates off the axes, each redrawn until admissible accepts it, then chooses which one is A.
 * coordinateText writes each coordinate with the short minus stroke for the choice texts. quadrant
 * reads A's signs.
 */
#include "lessons/unit08/coordinate_system_model.h"

#include "engine/flow/utilities.h"

#include "platform/chars.h"
#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>

namespace coordinate_system {

namespace {

// Int(Rnd * n): 0 to n - 1.
int drawInt(int n)
{
    return static_cast<int>(std::floor(platform::random().next() * n));
}

bool admissible(const Problem &p, int i, int x, int y)
{
    if (std::abs(x) < 2 || std::abs(y) < 2)
        return false;
    if (x == -2 && (y == -2 || y == -3))
        return false;
    // Only points already kept (1 to i - 1) are compared, so the five points end up distinct.
    for (int j = 1; j < i; ++j)
        if (p.pointX[static_cast<std::size_t>(j)] == x && p.pointY[static_cast<std::size_t>(j)] == y)
            return false;
    return true;
}

} // namespace

Problem generateProblem(bool example)
{
    Problem p;
    for (std::size_t i = 1; i <= 5; ++i) {
        int x = 0, y = 0;
        do {
            // x runs from -5 to 5 and y from -3 to 3 before admissible narrows them.
            x = drawInt(11) - 5;
            y = drawInt(7) - 3;
        } while (!admissible(p, static_cast<int>(i), x, y));
        p.pointX[i] = x;
        p.pointY[i] = y;
        p.pointText[i] = "(" + coordinateText(x) + "," + coordinateText(y) + ")";
    }
    // Each of 1 to 5 is equally likely; an example draws again from 1 to 4, using one more random
    // value.
    p.rightChoice = drawInt(5) + 1;
    // A plain example shows one of the four points among the choices.
    if (example)
        p.rightChoice = drawInt(4) + 1;
    for (std::size_t k = 1; k <= 4; ++k)
        p.choice[k] = p.pointText[k];
    return p;
}

std::string coordinateText(int v)
{
    std::string s = NumStr(v);
    if (v < 0)
        s = platform::chars::RaisedMinus + s.substr(1);
    return s;
}

int quadrant(const Problem &p)
{
    if (p.ax() > 0)
        return p.ay() > 0 ? 1 : 4;
    return p.ay() > 0 ? 2 : 3;
}

} // namespace coordinate_system
