// The systems of Solving Systems by Graphing: every system the generator accepts (all of them,
// enumerated, and those of many seeds) is solved here by Cramer's rule in exact fractions from
// the texts the lesson prints; it has one whole solution, the one the lesson shows, with one
// rising and one falling line whose slope-intercept texts say the same lines; the table of label
// positions holds a row for each, and the four answers hold the solution in exactly one box.

#include "lessons/unit09/solving_systems_by_graphing_model.h"

#include "engine/flow/random.h"

#include "tests/support/choice_fit.h"
#include "tests/support/services.h"

#include "systems_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

namespace g = solving_systems_by_graphing;
using namespace systemscheck;

class SolvingSystemsByGraphingModelTest : public testsupport::AppTest {};

// The line of a slope-intercept text is the line of its standard-form equation.
void expectSameLine(const std::string &standard, const std::string &slopeForm)
{
    const auto e = readEquation(standard);
    const auto s = readSlopeForm(slopeForm);
    // A failed ASSERT in this void helper returns from it, so the optionals are never dereferenced
    // empty.
    ASSERT_TRUE(e && s) << standard << " / " << slopeForm;
    // a x + b y = c is y = -(a/b) x + c/b.
    EXPECT_EQ(-e->a, s->m * e->b) << standard << " / " << slopeForm;
    EXPECT_EQ(e->c, s->b * e->b) << standard << " / " << slopeForm;
}

TEST_F(SolvingSystemsByGraphingModelTest, EverySeedsSystemHasOneWholeSolutionShownInExactlyOneBox)
{
    g::SystemTable table;
    table.fill();
    // The solution is worked out again from the printed texts by Cramer's rule, not taken from
    // solX and solY, so a text that says a different system than the one drawn is caught.
    const auto check = [&table](const g::Problem &p) {
        const auto e1 = readEquation(p.equation1), e2 = readEquation(p.equation2);
        ASSERT_TRUE(e1 && e2) << p.equation1 << " / " << p.equation2;
        const auto sol = solve(*e1, *e2);
        ASSERT_TRUE(sol.has_value()) << "one solution";
        ASSERT_TRUE((*sol)[0].whole() && (*sol)[1].whole());
        const long x = (*sol)[0].num, y = (*sol)[1].num;
        EXPECT_EQ(x, p.solX);
        EXPECT_EQ(y, p.solY);
        // The solution lies in the square from -2 to 2 on both axes and is never the origin.
        EXPECT_TRUE(std::labs(x) <= 2 && std::labs(y) <= 2 && (x != 0 || y != 0));
        expectSameLine(p.equation1, p.slopeForm1);
        expectSameLine(p.equation2, p.slopeForm2);
        const std::set<int> slopes{p.lineSlope1, p.lineSlope2};
        // Exactly one slope is 1 or 2 and exactly one is -1 or -2; two equal slopes leave a
        // one-element set and fail the falling count.
        EXPECT_TRUE(slopes.count(1) + slopes.count(2) == 1 && slopes.count(-1) + slopes.count(-2) == 1);
        EXPECT_TRUE(std::abs(p.lineB1) <= 3 && std::abs(p.lineB2) <= 3);
        EXPECT_TRUE(table.findLabelPositions(x, y, p.keySlope1, p.keySlope2).has_value());
    };
    // Runs the check for seeds 0 to 2999, redraws each seed to confirm the same system and boxes,
    // and requires each of boxes 1 to 4 to be right for some seed.
    expectEverySeedsSolutionInOneBox(
        3000, g::generateProblem, check,
        [](const g::Problem &p) { return std::pair{p.solX, p.solY}; },
        [](const g::Problem &p) { return p.equation1 + " / " + p.equation2; });
}

TEST_F(SolvingSystemsByGraphingModelTest, EveryAcceptedSystemHasALabelRowAndOnlyFiftyRowsAreReached)
{
    g::SystemTable table;
    table.fill();
    std::set<int> rows;
    int accepted = 0;
    forEveryDrawableSystem<g::Problem>([&](g::Problem &p) {
        // The constants are set from the solution so that (solX, solY) satisfies both equations
        // before acceptSystem judges the system.
        p.c1 = p.a1 * p.solX + p.b1 * p.solY;
        p.c2 = p.a2 * p.solX + p.b2 * p.solY;
        // Returning true goes on to the next system; the false below stops the enumeration at the
        // first accepted system with no label row.
        if (!g::acceptSystem(p))
            return true;
        ++accepted;
        const auto found = table.findLabelPositions(p.solX, p.solY, p.keySlope1, p.keySlope2);
        EXPECT_TRUE(found.has_value()) << p.solX << "," << p.solY;
        if (!found)
            return false;
        rows.insert(found->row);
        return true;
    });
    EXPECT_GT(accepted, 0);
    // Compared for equality, so a row that becomes reachable or stops being reached both fail the
    // test.
    const std::set<int> reachable{1,  2,  3,  4,  5,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                  21, 25, 26, 27, 28, 29, 30, 31, 32, 35, 36, 37, 39, 41, 43, 46, 48,
                                  49, 50, 53, 54, 59, 60, 61, 63, 65, 67, 70, 72, 73, 74, 77, 78};
    EXPECT_EQ(rows, reachable);
}

TEST_F(SolvingSystemsByGraphingModelTest, TheTableAndItsLookUpEitherWayRound)
{
    g::SystemTable table;
    table.fill();
    // The second fill must not add rows: the count stays 80.
    table.fill();
    ASSERT_EQ(table.count(), 80) << "filled again, not added twice";
    const g::LabelRow &last = table.row(80);
    EXPECT_TRUE(last.x == 1 && last.y == -2 && last.slopeA == 2 && last.slopeB == -2 &&
                last.labelAX == 3 && last.labelAY == 3 && last.labelBX == 3 && last.labelBY == -3);
    auto l = table.findLabelPositions(0, -2, 2, -1);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->row, 31);
    EXPECT_TRUE(l->x1 == 1.5 && l->y1 == 3.3 && l->x2 == 2 && l->y2 == -2.5);
    // This look-up gives the falling slope (-1) before the rising one, the reverse order of the
    // one above.
    l = table.findLabelPositions(1, 0, -1, 1);
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->x1 == 4 && l->y1 == -1.5 && l->x2 == 2.5 && l->y2 == 3);
    EXPECT_FALSE(table.findLabelPositions(3, 3, 1, -1));
    // After the 80 filled rows, 16 more empty systems are taken and the 17th throws, so the table
    // holds 96 rows at most.
    for (int k = 0; k < 16; ++k)
        table.addSystem({});
    EXPECT_THROW(table.addSystem({}), std::out_of_range);
}

TEST_F(SolvingSystemsByGraphingModelTest, EquationTexts)
{
    struct Case {
        std::array<int, 6> coef;
        const char *eq1, *eq2, *slope1, *slope2;
    };
    // Coefficients are in the order a1, b1, a2, b2, c1, c2.
    const Case cases[] = {
        {{2, -1, 1, 1, 2, -2}, "2x - y = 2", "x + y = -2", "y = 2x - 2", "y = -x - 2"},
        {{-2, 1, 2, 2, 0, 6}, "-2x + y = 0", "2x + 2y = 6", "y = 2x", "y = -x + 3"},
        {{1, -1, -1, 2, 1, 3}, "x - y = 1", "-x + 2y = 3", "y = x - 1", nullptr},
    };
    for (const Case &c : cases) {
        g::Problem p;
        p.a1 = c.coef[0];
        p.b1 = c.coef[1];
        p.a2 = c.coef[2];
        p.b2 = c.coef[3];
        p.c1 = c.coef[4];
        p.c2 = c.coef[5];
        g::formatEquations(p);
        EXPECT_EQ(p.equation1, c.eq1);
        EXPECT_EQ(p.equation2, c.eq2);
        EXPECT_EQ(p.slopeForm1, c.slope1);
        // The third case's second line, -x + 2y = 3, has slope 1/2, so its slope form is not
        // checked.
        if (c.slope2) {
            EXPECT_EQ(p.slopeForm2, c.slope2);
        }
    }
    const g::Problem fixed = g::conceptSystem();
    EXPECT_EQ(fixed.slopeForm1, "y = 2x - 2");
    EXPECT_EQ(fixed.slopeForm2, "y = -x - 2");
    EXPECT_EQ(g::slopeInterceptText(1, 3), "y = x + 3");
    EXPECT_EQ(g::slopeInterceptText(-2, 0), "y = -2x");
}

TEST_F(SolvingSystemsByGraphingModelTest, EveryPairFitsItsFifteenColumnBox)
{
    const std::string longest =
        testsupport::expectChoicesFit(4, [] { return g::generateProblem().choices.choice; }, 15);
    // A pair such as "(1,-2)" is six characters, so the longest choice seen must reach at least
    // that.
    EXPECT_GE(longest.size(), 6u);
}

} // namespace
