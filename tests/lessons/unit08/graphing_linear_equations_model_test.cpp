// The problems of "Graphing Linear Equations" over many seeds: the equation's slope and
// intercept read back from its text as exact fractions here (not by the model), the values the
// lesson may show, the table's point on the line, the solved form and the worked rows written
// here from the fractions and kept inside the work area, the ends of the drawn lines on the line
// and inside the box, and a seed always giving the same problem.

#include "lessons/unit08/graphing_linear_equations_model.h"

#include "engine/flow/random.h"

#include "tests/support/polynomial.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <set>
#include <string>

namespace {

using namespace graphing_linear_equations;

class GraphingLinearEquationsModelTest : public testsupport::AppTest {};

// An exact fraction in lowest terms with a positive denominator.
struct Frac {
    long long n = 0, d = 1;
    Frac(long long num = 0, long long den = 1)
    {
        if (den < 0) {
            num = -num;
            den = -den;
        }
        const long long g = std::gcd(num, den);
        n = g ? num / g : 0;
        d = g ? den / g : 1;
    }
    bool operator==(const Frac &) const = default;
    bool operator<(const Frac &o) const { return n * o.d < o.n * d; }
    double value() const { return double(n) / double(d); }
};
Frac operator*(Frac a, Frac b) { return Frac(a.n * b.n, a.d * b.d); }
Frac operator+(Frac a, Frac b) { return Frac(a.n * b.d + b.n * a.d, a.d * b.d); }

// A fraction as the lesson writes numbers: no zero before the point (.5, -1.25), whole numbers
// without a point.
std::string text(Frac f)
{
    std::string s = f.n < 0 ? "-" : "";
    const long long a = std::llabs(f.n);
    if (a / f.d != 0 || f.d == 1)
        s += std::to_string(a / f.d);
    const long long rest = a % f.d;
    if (rest) {
        EXPECT_TRUE(f.d == 2 || f.d == 4) << f.n << "/" << f.d;
        s += f.d == 2 ? ".5" : rest == 1 ? ".25" : ".75";
    }
    return s;
}

// Slope and intercept of the line an equation text describes, read from its two sides.
struct Line {
    Frac m, k;
};
Line lineOf(const std::string &equation)
{
    const std::size_t at = equation.find(" = ");
    const polytest::Poly both =
        polytest::read(equation.substr(0, at)) - polytest::read(equation.substr(at + 3));
    EXPECT_TRUE(both.readable) << equation;
    const long long a = both.coefficient('x', 1), b = both.coefficient('y', 1),
                    c = both.coefficient('x', 0);
    EXPECT_NE(b, 0) << equation;
    return {Frac(-a, b), Frac(-c, b)};
}

const std::string H = "\xFF";

std::string sign(Frac k)
{
    return k.n < 0 ? H + "-" + H + text(Frac(-k.n, k.d)) : H + "+" + H + text(k);
}

TEST_F(GraphingLinearEquationsModelTest, TheLineShownIsTheLineTheLessonWorksWith)
{
    const std::set<Frac> slopes1{Frac(-2), Frac(-3, 2), Frac(-3, 4), Frac(-1, 2), Frac(1, 2),
                                 Frac(3, 4), Frac(1),   Frac(3, 2),  Frac(2)};
    const std::set<Frac> cuts1{Frac(-1), Frac(-1, 2), Frac(-1, 4), Frac(1, 4), Frac(1, 2), Frac(1)};
    const std::set<Frac> slopes3{Frac(-3), Frac(-2), Frac(2), Frac(3)};
    const std::set<Frac> cuts3{Frac(-2), Frac(-1), Frac(1), Frac(2)};
    std::set<Frac> seenSlopes1, seenSlopes3;
    int kind1 = 0, rightA = 0;
    const int seeds = 3000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        ASSERT_TRUE(p.kind == 1 || p.kind == 3);
        kind1 += p.kind == 1;
        rightA += p.rightIsA;
        const std::string eq = equationText(p);
        const Line l = lineOf(eq);
        if (p.kind == 1) {
            EXPECT_TRUE(slopes1.count(l.m)) << eq;
            EXPECT_TRUE(cuts1.count(l.k)) << eq;
            seenSlopes1.insert(l.m);
            EXPECT_NE(eq.find("y = "), 0u) << eq;
        } else {
            EXPECT_TRUE(slopes3.count(l.m)) << eq;
            EXPECT_TRUE(cuts3.count(l.k)) << eq;
            seenSlopes3.insert(l.m);
            EXPECT_EQ(eq.find("y = "), 0u) << eq;
        }
        EXPECT_EQ(slope(p), l.m.value()) << eq;
        EXPECT_EQ(intercept(p), l.k.value()) << eq;
        EXPECT_EQ(l.m * Frac(p.baseX) + l.k, Frac(p.baseY)) << "the base point lies on " << eq;
        EXPECT_EQ(eq.find("+ -"), std::string::npos) << eq;

        if (p.kind == 1) {
            EXPECT_EQ(solvedForm(p), "y" + H + "=" + H + text(l.m) + "x" + sign(l.k)) << eq;
        }
        // The table: x values -|baseX|, 0, |baseX|; each worked row fits the work area (columns
        // 18 to 37) and each y value the table's column.
        const std::array<double, 4> xs = tableX(p);
        const int b = std::abs(p.baseX);
        EXPECT_EQ(xs[1], -b);
        EXPECT_EQ(xs[2], 0);
        EXPECT_EQ(xs[3], b);
        for (std::size_t i = 1; i <= 3; ++i) {
            const Frac x(static_cast<long long>(xs[i]));
            const Frac y = l.m * x + l.k;
            EXPECT_TRUE(y.d == 1 || y.d == 2 || y.d == 4);
            const std::string row = "y = " + text(l.m) + "(" + text(x) + ")" + sign(l.k);
            EXPECT_LE(18 + int(row.size()) - 1, 37) << row;
            EXPECT_LE((y.n < 0 ? 7 : 8) + int(text(y).size()) - 1, 12) << text(y);
            EXPECT_LE(std::fabs(y.value()), 6.0);
        }

        // The drawn lines: their ends on the line, inside the box; the example's searched in by
        // tenths from the grid's edges, a problem's from the left only.
        for (const Frac m : {l.m, Frac(-l.m.n, l.m.d)}) {
            const Segment e = exampleLine(m.value(), l.k.value());
            for (const auto &[x, y] : {std::pair{e.x1, e.y1}, std::pair{e.x2, e.y2}}) {
                EXPECT_NEAR(y, m.value() * x + l.k.value(), 1e-9);
                EXPECT_LE(std::fabs(y), 6.5);
            }
            EXPECT_GE(e.x1, -5.5 - 1e-9);
            EXPECT_LE(e.x2, 5.5 + 1e-9);
            if (e.x1 > -5.5) {
                EXPECT_GT(std::fabs(m.value() * (e.x1 - 0.1) + l.k.value()), 6.5);
            }
            if (e.x2 < 5.5) {
                EXPECT_GT(std::fabs(m.value() * (e.x2 + 0.1) + l.k.value()), 6.5);
            }
            const Segment s = problemLine(m.value(), l.k.value());
            EXPECT_EQ(s.x1, e.x1);
            EXPECT_EQ(s.x2, 5.5);
            EXPECT_NEAR(s.y2, m.value() * 5.5 + l.k.value(), 1e-9);
        }
    }
    EXPECT_EQ(seenSlopes1, slopes1);
    EXPECT_EQ(seenSlopes3, slopes3);
    EXPECT_GT(kind1, seeds * 45 / 100);
    EXPECT_LT(kind1, seeds * 55 / 100);
    EXPECT_GT(rightA, seeds * 45 / 100);
    EXPECT_LT(rightA, seeds * 55 / 100);
}

TEST_F(GraphingLinearEquationsModelTest, EquationsAndLinesOfTheWorkedCases)
{
    Problem p;
    p.kind = 1;
    p.coefA = 3;
    p.coefB = 2;
    p.coefC = 1;
    p.baseX = 1;
    p.baseY = -1;
    EXPECT_EQ(equationText(p), "3x + 2y = 1");
    EXPECT_EQ(solvedForm(p), "y\xFF=\xFF-1.5x\xFF+\xFF.5");
    p.coefA = -4;
    p.coefB = -2;
    p.coefC = -2;
    EXPECT_EQ(equationText(p), "-4x - 2y = -2");
    p.kind = 3;
    p.coefA = 2;
    p.coefB = 1;
    p.coefC = -1;
    EXPECT_EQ(equationText(p), "y = 2x - 1");
    // y = -2x + 1 runs from about (-2.7, 6.4) to about (3.7, -6.4); a flat line spans the grid.
    const Segment s = exampleLine(-2, 1);
    EXPECT_NEAR(s.x1, -2.7, 1e-9);
    EXPECT_NEAR(s.y1, 6.4, 1e-9);
    EXPECT_NEAR(s.x2, 3.7, 1e-9);
    EXPECT_NEAR(s.y2, -6.4, 1e-9);
    const Segment flat = exampleLine(0.75, 1);
    EXPECT_EQ(flat.x1, -5.5);
    EXPECT_EQ(flat.x2, 5.5);
}

// A seed gives the same problem every time: the retry, the explanation and a test item show what
// the student saw. Seeds 0 to 499 are pinned.
TEST_F(GraphingLinearEquationsModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        const Problem p = generateProblem();
        return equationText(p) + "|" + std::to_string(p.baseX) + "," + std::to_string(p.baseY) +
            "|" + std::to_string(p.rightIsA);
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "y = 2x - 2|2,2|0");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 0xF3ED3668F84470FCull);
}

} // namespace
