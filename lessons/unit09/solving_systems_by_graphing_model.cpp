/*
 * Builds and checks the graphing lesson's systems. generateSystem draws coefficients and a
 * solution through the shared generator, derives c1 and c2 from that solution, and repeats until
 * acceptSystem passes; acceptSystem also records the key slopes and intercepts. formatEquations
 * then turns the coefficients into standard-form and slope-intercept texts, and generateProblem
 * adds the four answer pairs. SystemTable holds the label-position rows that fill() loads from
 * LabelTable and that findLabelPositions searches by point and slope pair. conceptSystem gives the
 * one hand-set system of the concept screens.
 */
#include "lessons/unit09/solving_systems_by_graphing_model.h"

#include "engine/flow/utilities.h"

#include <cstdlib>
#include <stdexcept>

namespace solving_systems_by_graphing {

namespace {

// The 80 rows: 20 points, each with the slope pairs (1,-1), (1,-2), (2,-1), (2,-2).
constexpr double LabelTable[80][8] = {
    {1, 0, 1, -1, 2.5, 3, 4, -1.5},       {1, 0, 1, -2, 2.5, 3, 2.8, -1.3},
    {1, 0, 2, -1, 1.5, 3.3, 4, -1.5},     {1, 0, 2, -2, 1.5, 3.3, 2.8, -1.3},
    {2, 0, 1, -1, 3.5, 3, 4.5, -1},       {2, 0, 1, -2, 2.5, 4, 3.3, -1.3},
    {2, 0, 2, -1, 1, 3.5, 4.5, -1},       {2, 0, 2, -2, 1, 3.5, 3.3, -1.3},
    {0, 1, 1, -1, 1.5, 4.3, 4, -1.5},     {0, 1, 1, -2, 1.5, 4.3, 2.6, -1.8},
    {0, 1, 2, -1, 0, 3.6, 4, -1.5},       {0, 1, 2, -2, 0, 3.6, 2.6, -1.8},
    {0, 2, 1, -1, 0.5, 4.3, 4.2, -0.8},   {0, 2, 1, -2, 0.5, 4.3, 3.1, -1.8},
    {0, 2, 2, -1, -4.5, -4, 4.2, -0.8},   {0, 2, 2, -2, -4.5, -4, 3.1, -1.8},
    {-1, 0, 1, -1, 1.5, 4.3, 2, -1.5},    {-1, 0, 1, -2, 1.5, 4.3, -2.6, 5.5},
    {-1, 0, 2, -1, -4.5, -4, 2, -1.5},    {-1, 0, 2, -2, -4.5, -4, -2.6, 5.5},
    {-2, 0, 1, -1, 0.5, 4.3, 2, -2.5},    {-2, 0, 1, -2, 0.5, 4.3, 3, -3},
    {-2, 0, 2, -1, 3, 3, 2, -2.5},        {-2, 0, 2, -2, 3, 3, 3, -3},
    {0, -1, 1, -1, 2.5, 3, 2, -1.5},      {0, -1, 1, -2, 2.5, 3, -2.1, 5.5},
    {0, -1, 2, -1, 1, 3.3, 2, -1.5},      {0, -1, 2, -2, 1, 3.3, -2.1, 5.5},
    {0, -2, 1, -1, 3.5, 3, 2, -2.5},      {0, -2, 1, -2, 3.5, 3, -2.6, 5.5},
    {0, -2, 2, -1, 1.5, 3.3, 2, -2.5},    {0, -2, 2, -2, 1.5, 3.3, -2.6, 5.5},
    {1, 1, 1, -1, 2.5, 4, 4.5, -1},       {1, 1, 1, -2, 2.5, 4, 3.3, -1.3},
    {1, 1, 2, -1, 1, 3.5, 4.5, -1},       {1, 1, 2, -2, 1, 3.5, 3.3, -1.3},
    {2, 1, 1, -1, 2.5, 3, 4, -1},         {2, 1, 1, -2, 2.5, 3, 4.3, -1.3},
    {2, 1, 2, -1, 2, 3.3, 4, -1},         {2, 1, 2, -2, 2, 3.3, 4.3, -1.3},
    {1, 2, 1, -1, 1.5, 4.3, 4, -1},       {1, 2, 1, -2, 1.5, 4.3, 3, -3},
    {1, 2, 2, -1, -3.3, -4, 4, -1},       {1, 2, 2, -2, -3.3, -4, 3, -3},
    {-1, 1, 1, -1, 0.7, 4.1, 2, -0.5},    {-1, 1, 1, -2, 0.7, 4.1, 1.8, -2.3},
    {-1, 1, 2, -1, -5, -4.5, 2, -0.5},    {-1, 1, 2, -2, -5, -4.5, 1.8, -2.3},
    {-2, 1, 1, -1, 1.2, 4.1, 2, -1.5},    {-2, 1, 1, -2, 1.2, 4.1, -3.1, 5.5},
    {-2, 1, 2, -1, 3, 3, 3, -3},          {-2, 1, 2, -2, 3, 3, 3, -3},
    {-1, 2, 1, -1, 1.2, 4.1, 4, -1.5},    {-1, 2, 1, -2, 1.2, 4.1, 2.1, -1.8},
    {-1, 2, 2, -1, 3, 3, 3, -3},          {-1, 2, 2, -2, 3, 3, 3, -3},
    {-1, -1, 1, -1, 1.5, 3.3, 2, -2.5},   {-1, -1, 1, -2, 1.5, 3.3, -3.1, 5.5},
    {-1, -1, 2, -1, 0, 3.6, 2, -2.5},     {-1, -1, 2, -2, 0, 3.6, -3.1, 5.5},
    {-2, -1, 1, -1, 1.5, 4.3, 2, -3.2},   {-2, -1, 1, -2, 1.5, 4.3, 3, -3},
    {-2, -1, 2, -1, -5, -4.5, 2, -3.2},   {-2, -1, 2, -2, -5, -4.5, 3, -3},
    {-1, -2, 1, -1, 2.5, 3, 2, -3.2},     {-1, -2, 1, -2, 2.5, 3, 3, -3},
    {-1, -2, 2, -1, -3.3, -4, 2, -3.2},   {-1, -2, 2, -2, -3.3, -4, 3, -3},
    {1, -1, 1, -1, 3.5, 3, 2, -0.5},      {1, -1, 1, -2, 3.5, 3, 2.6, -1.8},
    {1, -1, 2, -1, 2, 3.3, 2, -0.5},      {1, -1, 2, -2, 2, 3.3, 2.6, -1.8},
    {2, -1, 1, -1, 3.5, 2.2, 4, -1.5},    {2, -1, 1, -2, 3.5, 2.2, 3.3, -1.3},
    {2, -1, 2, -1, 3, 3, 3, -3},          {2, -1, 2, -2, 3, 3, 3, -3},
    {1, -2, 1, -1, 3.5, 2.2, 4, -3.5},    {1, -2, 1, -2, 3.5, 2.2, 3.1, -3.8},
    {1, -2, 2, -1, 3, 3, 3, -3},          {1, -2, 2, -2, 3, 3, 3, -3},
};

} // namespace

void SystemTable::fill()
{
    // Emptying first lets fill() run again: without it, a second call would reach the 96-row limit
    // after 16 more rows, and addSystem would throw.
    m_rows.clear();
    // Rows are added in LabelTable's order, so row numbers 1 to 80 follow that order.
    for (const auto &row : LabelTable) {
        std::array<double, 8> values{};
        for (int k = 0; k < 8; ++k)
            values[static_cast<std::size_t>(k)] = row[k];
        addSystem(values);
    }
}

void SystemTable::addSystem(const std::array<double, 8> &v)
{
    // The limit is Rows (96), not the 80 that fill() loads, so up to 16 more rows fit after a
    // fill.
    if (count() >= Rows)
        throw std::out_of_range("SystemTable: no room for another row");
    // The eight values map in order to x, y, slopeA, slopeB, labelAX, labelAY, labelBX and
    // labelBY.
    m_rows.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
}

std::optional<SystemTable::Labels> SystemTable::findLabelPositions(double solX, double solY,
                                                                   double keySlope1,
                                                                   double keySlope2) const
{
    // Rows are numbered from 1, as row() expects, and the first match wins. The comparisons are
    // exact, which works because every point and slope here is a small whole number held exactly
    // in a double.
    for (int r = 1; r <= count(); ++r) {
        const LabelRow &t = row(r);
        if (t.x != solX || t.y != solY)
            continue;
        // Equation 1 is the rising line, so its label takes the A columns. For the concept system
        // (point (0,-2), slopes 2 and -1) this matches row 31 and gives (1.5,3.3) for equation 1
        // and (2,-2.5) for equation 2.
        if (keySlope1 == t.slopeA && keySlope2 == t.slopeB)
            return Labels{t.labelAX, t.labelAY, t.labelBX, t.labelBY, r};
        // Equation 1 is the falling line: the B and A positions are swapped so that x1,y1 still
        // belong to equation 1.
        if (keySlope1 == t.slopeB && keySlope2 == t.slopeA)
            return Labels{t.labelBX, t.labelBY, t.labelAX, t.labelAY, r};
    }
    // Reached for any point with no row, such as (2,2), which acceptSystem allows; the caller then
    // gets an empty optional.
    return std::nullopt;
}

Problem conceptSystem()
{
    Problem p;
    p.a1 = 2;
    p.b1 = -1;
    p.a2 = 1;
    p.b2 = 1;
    p.c1 = 2;
    p.c2 = -2;
    p.solX = 0;
    p.solY = -2;
    // The key fields are set by hand instead of through acceptSystem, with the values it would
    // compute: slopes -(2/-1) = 2 and -(1/1) = -1, intercepts 2/-1 = -2 and -2/1 = -2.
    p.keySlope1 = 2;
    p.keySlope2 = -1;
    p.keyB1 = -2;
    p.keyB2 = -2;
    formatEquations(p);
    return p;
}

bool acceptSystem(Problem &p)
{
    // This test comes first because the divisions below need b1 and b2 non-zero, and a zero a
    // would give slope 0.
    if (p.a1 == 0 || p.b1 == 0 || p.a2 == 0 || p.b2 == 0)
        return false;
    // a = b x factor, so every slope and y-intercept below is whole.
    const int slope1 = -(p.a1 / p.b1), slope2 = -(p.a2 / p.b2);
    // Equal slopes mean parallel or identical lines, which have no single meeting point.
    if (slope1 == slope2)
        return false;
    // |c| <= 5|b| is the same as |c/b| <= 5, a first bound on each y-intercept; the last test
    // tightens it to 3.
    if (std::abs(p.c1) > 5 * std::abs(p.b1) || std::abs(p.c2) > 5 * std::abs(p.b2))
        return false;
    if (std::abs(p.solX) > 2 || std::abs(p.solY) > 2)
        return false;
    if (p.solX == 0 && p.solY == 0)
        return false;
    // These are stored before the remaining tests, so a rejected draw can leave them set; the next
    // attempt in generateSystem overwrites them.
    p.keySlope1 = slope1;
    p.keySlope2 = slope2;
    if (std::abs(slope1) > 2 || std::abs(slope2) > 2)
        return false;
    // Slopes 1 and -1 differ by 2 and pass. Together with the bound of 2 above and the sign test
    // below, the only survivors are 1 or 2 paired with -1 or -2, the four slope pairs of
    // LabelTable.
    if (std::abs(slope1 - slope2) <= 1)
        return false;
    if ((slope1 > 0) == (slope2 > 0))
        return false;
    p.keyB1 = p.c1 / p.b1;
    p.keyB2 = p.c2 / p.b2;
    // Rejects y = x and y = -x. A line of slope 2 or -2 through the origin can still pass.
    if ((p.keyB1 == 0 && std::abs(slope1) == 1) || (p.keyB2 == 0 && std::abs(slope2) == 1))
        return false;
    // The final test: both y-intercepts must lie from -3 to 3.
    return std::abs(p.keyB1) <= 3 && std::abs(p.keyB2) <= 3;
}

void generateSystem(Problem &p)
{
    p.attempts = 0;
    do {
        ++p.attempts;
        // The draw order is fixed by drawSystemOfMultiples, so one seed always reproduces the same
        // sequence of attempts.
        systems::drawSystemOfMultiples(p);
        // c is computed from the drawn solution, so (solX, solY) satisfies both equations by
        // construction.
        p.c1 = p.a1 * p.solX + p.b1 * p.solY;
        p.c2 = p.a2 * p.solX + p.b2 * p.solY;
    } while (!acceptSystem(p));
}

std::string slopeInterceptText(int m, int b)
{
    // A coefficient of 1 or -1 prints no digit. m = -1, b = -2 gives "y = -x - 2"; m = 2, b = 0
    // gives "y = 2x", because a zero intercept is left off.
    std::string t = std::abs(m) > 1 ? NumStr(std::abs(m)) : "";
    if (m < 0)
        t = "-" + t;
    std::string s = "y = " + t + "x";
    if (b != 0)
        s += (b < 0 ? " - " : " + ") + NumStr(std::abs(b));
    return s;
}

void formatEquations(Problem &p)
{
    p.equation1 = systems::equationText(p.a1, p.b1, p.c1);
    p.equation2 = systems::equationText(p.a2, p.b2, p.c2);
    // The integer divisions are exact for accepted systems, since a is a multiple of b and c =
    // b(factor·solX + solY). For 2x - y = 2 they give slope 2 and intercept -2, so the text is "y
    // = 2x - 2".
    p.lineSlope1 = -(p.a1 / p.b1);
    p.lineB1 = p.c1 / p.b1;
    p.lineSlope2 = -(p.a2 / p.b2);
    p.lineB2 = p.c2 / p.b2;
    p.slopeForm1 = slopeInterceptText(p.lineSlope1, p.lineB1);
    p.slopeForm2 = slopeInterceptText(p.lineSlope2, p.lineB2);
}

Problem generateProblem()
{
    Problem p;
    generateSystem(p);
    formatEquations(p);
    // Passing true makes makePairChoices take one extra, unused draw before its shuffle, which
    // moves the values the shuffle gets.
    p.choices = systems::makePairChoices(p.solX, p.solY, true);
    return p;
}

} // namespace solving_systems_by_graphing
