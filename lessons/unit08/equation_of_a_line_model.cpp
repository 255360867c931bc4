/*
 * Builds the items of The Equation of a Line. generateProblem draws a line through (a, 0) and (0,
 * b) and four other lines from the shared generator. choiceEquation turns each pair of points into
 * a slope-intercept equation, and the draws repeat until all five equations differ. givenRows and
 * the slope helpers then read choice 1's points and texts, so a Problem has to come from
 * generateProblem before they are called.
 */
#include "lessons/unit08/equation_of_a_line_model.h"

#include "lessons/unit08/slope_of_a_line_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>

namespace equation_of_a_line {

namespace {

// Int(Rnd * n): 0 to n - 1, one draw.
int drawBelow(int n)
{
    return static_cast<int>(std::floor(double(platform::random().next()) * n));
}

// A subtraction of the second coordinate from the first, a negative one written as adding its
// size.
std::string minus(int later, int earlier)
{
    // Keeps a double minus off the screen: minus(3, -2) gives "3+2" and minus(0, 4) gives "0-4".
    if (earlier < 0)
        return NumStr(later) + "+" + NumStr(-earlier);
    return NumStr(later) + "-" + NumStr(earlier);
}

} // namespace

std::string choiceEquation(const Problem &p, int k)
{
    // Choice k reads coord[4k-3] to coord[4k], so k = 2 reads elements 5 to 8.
    const auto at = [&](int i) { return p.coord[static_cast<std::size_t>(4 * k - 4 + i)]; };
    const int x1 = at(1), y1 = at(2), x2 = at(3), y2 = at(4);
    const std::string t = NumStr(y2);
    const int d = x2 - x1;
    // generateProblem never sets x2, so d is 0 exactly when x1 is 0, as for choice 3 when a = 1,
    // and the line is vertical.
    if (d == 0)
        return "x=" + NumStr(x1);
    const std::string mt = slope_of_a_line::slopeText(y2 - y1, d);
    if (mt == "0")
        return "y=" + t;
    std::string s = "y=";
    // A slope that is not whole goes in brackets. With a = 4 and b = 3, 3 % -4 is 3, not 0, so the
    // result has the form y=(...)x+3.
    const bool whole = (y2 - y1) % d == 0;
    if (!whole)
        s += "(" + mt + ")x";
    else if (mt == "1")
        s += "x";
    else if (mt == "-1")
        s += "-x";
    else
        s += mt + "x";
    // A zero intercept adds nothing, and a negative one already carries its minus sign in t.
    if (y2 > 0)
        s += "+" + t;
    else if (y2 < 0)
        s += t;
    return s;
}

Problem generateProblem(int numChoices)
{
    Problem p;
    auto &c = p.coord;
    bool drawNone = true;
    for (;;) {
        if (drawNone) {
            p.rightChoice = 1;
            // The choice is made only on a fresh draw: when next() is below 0.2, the line's own
            // equation will move to box E.
            if (platform::random().next() < 0.2f)
                p.rightChoice = 5;
        }
        p.kind = static_cast<int>(Rand(0, 1));
        c = {};
        // a runs from -5 to 5 and b from -3 to 3. coord[2] and coord[3] stay 0, so choice 1 runs
        // through (a, 0) and (0, b).
        c[1] = drawBelow(11) - 5;
        c[4] = drawBelow(7) - 3;
        // A line through the origin or a level line is no problem of this lesson.
        if (c[1] == 0 || c[4] == 0) {
            drawNone = true;
            continue;
        }
        // The four wrong lines run through (-a, 0) and (0, |b|-1); (1-a, 0) and (0, b-1); a random
        // x-intercept with a random y-intercept; and a further random x-intercept with the fourth
        // line's y-intercept negated.
        c[5] = -c[1];
        c[8] = std::abs(c[4]) - 1;
        c[9] = -c[1] + 1;
        c[12] = c[4] - 1;
        c[13] = drawBelow(11) - 5;
        c[16] = drawBelow(7) - 3;
        c[17] = drawBelow(11) - 5;
        c[20] = -c[16];
        // This is the slope of choice 1, b over -a: a = 4 and b = 3 call slopeText(3, -4).
        p.slopeText = slope_of_a_line::slopeText(c[4] - c[2], c[3] - c[1]);
        p.bText = NumStr(c[4]);
        p.choice = {};
        for (int k = 1; k <= numChoices; ++k)
            p.choice[static_cast<std::size_t>(k)] = choiceEquation(p, k);
        bool alike = false;
        // All ten pairs among slots 1 to 5 are compared.
        for (std::size_t i = 1; i <= 4; ++i)
            for (std::size_t j = i + 1; j <= 5; ++j)
                alike = alike || p.choice[i] == p.choice[j];
        if (!alike)
            break;
        // Two equations alike: the same decision for box E, everything else drawn again.
        drawNone = false;
    }
    // Slot 5 gets the line's equation and slot 1 gets the fifth line's. Because all five differ,
    // slots 1 to 4 then hold no right answer.
    if (p.rightChoice == 5)
        std::swap(p.choice[1], p.choice[5]);
    return p;
}

std::string boxText(const std::string &equation)
{
    std::string s;
    for (char ch : equation)
        s += ch == '=' ? std::string(" = ") : std::string(1, ch);
    return s;
}

std::vector<std::string> givenRows(const Problem &p)
{
    if (p.kind == SlopeAndIntercept)
        return {"For a line the slope = " + p.slopeText + ",", "",
                "and the y-intercept = " + p.bText + "."};
    // The two-point form prints choice 1's points, (a,0) and (0,b), with an empty middle row.
    return {"A line passes through the points", "",
            "(" + NumStr(p.coord[1]) + "," + NumStr(p.coord[2]) + ") and (" + NumStr(p.coord[3]) +
                "," + NumStr(p.coord[4]) + ")."};
}

std::string questionRow()
{
    return "What is the equation of the line?";
}

std::string slopeNumerator(const Problem &p)
{
    // Both helpers read choice 1: the numerator is b minus 0 and the denominator is 0 minus a.
    return minus(p.coord[4], p.coord[2]);
}

std::string slopeDenominator(const Problem &p)
{
    return minus(p.coord[3], p.coord[1]);
}

} // namespace equation_of_a_line
