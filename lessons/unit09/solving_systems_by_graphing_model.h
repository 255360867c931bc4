#pragma once

// The mathematics of "Solving Systems by Graphing": a system of two linear equations with one
// rising line (slope 1 or 2) and one falling line (slope -1 or -2) that meet at a whole-number
// point with both numbers from -2 to 2 (not both 0); its standard-form and slope-intercept texts;
// the table that says where in the graph box the two angled line labels start, for every point and
// pair of slopes; and the four ordered pairs offered as answers. Drawn from the shared random
// generator in a fixed order, so that an explanation or review of a seed shows the same system.

#include "lessons/unit09/systems.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace solving_systems_by_graphing {

// One row of the table of label positions.
struct LabelRow {
    double x = 0, y = 0;               // the intersection point
    double slopeA = 0, slopeB = 0;     // the rising and the falling slope
    double labelAX = 0, labelAY = 0;   // where the label of the rising line starts
    double labelBX = 0, labelBY = 0;   // where the label of the falling line starts
};

// The table of label positions: room for 96 rows, 80 filled in a fixed order by fill().
class SystemTable {
public:
    static constexpr int Rows = 96;
    // Empties the table and adds the 80 rows again.
    void fill();
    // Adds one row of eight numbers (x, y, slope A, slope B, label A x, y, label B x, y).
    void addSystem(const std::array<double, 8> &values);
    int count() const { return static_cast<int>(m_rows.size()); }
    const LabelRow &row(int r) const { return m_rows.at(static_cast<std::size_t>(r - 1)); }

    struct Labels {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int row = 0; // the row that matched
    };
    // The label starts of equations 1 and 2 for the solution and the slopes of equations 1 and
    // 2: the first row of the point whose slopes match either way round; none when no row does.
    std::optional<Labels> findLabelPositions(double solX, double solY, double keySlope1,
                                             double keySlope2) const;

private:
    std::vector<LabelRow> m_rows;
};

struct Problem {
    // a1 x + b1 y = c1 and a2 x + b2 y = c2 with the solution (solX, solY).
    int a1 = 0, b1 = 0, a2 = 0, b2 = 0, c1 = 0, c2 = 0;
    int solX = 0, solY = 0;
    int keySlope1 = 0, keySlope2 = 0, keyB1 = 0, keyB2 = 0;
    int attempts = 0; // the systems drawn until one passed

    // Filled by formatEquations.
    std::string equation1, equation2;   // "2x - y = 2"
    int lineSlope1 = 0, lineB1 = 0, lineSlope2 = 0, lineB2 = 0;
    std::string slopeForm1, slopeForm2; // "y = 2x - 2"

    // Filled by generateProblem.
    systems::PairChoices choices;
};

// The system of the graphing walk-through on the concept screens: 2x - y = 2, x + y = -2.
Problem conceptSystem();

// Whether a drawn system passes the lesson's ten tests (in their order); sets the key slopes and
// y-intercepts of p on the way.
bool acceptSystem(Problem &p);
// Draws attempts of six numbers until one passes: solX, solY, b1, b2, the factor of a1, the factor
// of a2.
void generateSystem(Problem &p);
// The equation texts, slopes, y-intercepts and slope-intercept texts of p's coefficients.
void formatEquations(Problem &p);
// The slope-intercept text "y = -x - 2", "y = 2x" of slope m and y-intercept b.
std::string slopeInterceptText(int m, int b);
// generateSystem, formatEquations, then the four answers (with the one unused draw).
Problem generateProblem();

} // namespace solving_systems_by_graphing
