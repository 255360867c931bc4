#pragma once

// A problem of "The Equation of a Line" read from its rows as the screen shows them, and the line
// it asks for worked out with exact fractions.

#include "line_lessons_reading.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace equationcheck {

using linecheck::Frac;
using linecheck::Line;

struct Given {
    bool points = false;
    long a = 0, b = 0; // the crossings (a, 0) and (0, b) when two points are given
    Line line;
};

// Rows 5 and 7 of the problem.
inline Given readGiven(const std::string &row5, const std::string &row7)
{
    Given g;
    std::smatch m;
    if (row5 == "A line passes through the points") {
        g.points = true;
        const std::regex points(R"(\((-?\d),(-?\d)\) and \((-?\d),(-?\d)\)\.)");
        if (!std::regex_match(row7, m, points)) {
            ADD_FAILURE() << row7;
            return g;
        }
        EXPECT_EQ(m[2], "0");
        EXPECT_EQ(m[3], "0");
        g.a = std::stol(m[1]);
        g.b = std::stol(m[4]);
        g.line.m = Frac(0 - g.b, g.a - 0);
        g.line.b = Frac(g.b);
        return g;
    }
    const std::regex slope(R"(For a line the slope = (\S+),)");
    const std::regex intercept(R"(and the y-intercept = (-?\d)\.)");
    std::smatch n;
    if (!std::regex_match(row5, m, slope) || !std::regex_match(row7, n, intercept)) {
        ADD_FAILURE() << row5 << " / " << row7;
        return g;
    }
    g.line.m = *linecheck::evaluate(m[1]);
    g.line.b = Frac(std::stol(n[1]));
    return g;
}

// The equation in slope-intercept form as the lesson must write it: y=(-3/4)x+3, y=3x-3, y=-x-2.
inline std::string equationOf(const Line &l)
{
    std::string s = "y=";
    if (!l.m.whole())
        s += "(" + linecheck::text(l.m) + ")";
    else if (l.m.n == -1)
        s += "-";
    else if (l.m.n != 1)
        s += linecheck::text(l.m);
    s += "x";
    if (l.b.n > 0)
        s += "+";
    if (l.b.n != 0)
        s += linecheck::text(l.b);
    return s;
}

} // namespace equationcheck
