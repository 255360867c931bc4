// The problems of "The Equation of a Line" over many seeds: the line (worked out here with exact
// fractions from the problem's rows, not by the model) stands in exactly one of the four shown
// equations, or in none when "None of the above" is right; no two equations are one line; the
// given values keep their ranges; a seed always draws the same problem.

#include "lessons/unit08/equation_of_a_line_model.h"

#include "engine/flow/random.h"

#include "equation_question.h"

#include "tests/support/choice_fit.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace equation_of_a_line;
using linecheck::Frac;
using linecheck::Line;

class EquationOfALineModelTest : public testsupport::AppTest {};

TEST_F(EquationOfALineModelTest, TheLineStandsInExactlyOneShownEquationOrInNone)
{
    int none = 0, points = 0;
    const int seeds = 4000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        EXPECT_TRUE(p.a() >= -5 && p.a() <= 5 && p.a() != 0) << p.a();
        EXPECT_TRUE(p.b() >= -3 && p.b() <= 3 && p.b() != 0) << p.b();

        const std::vector<std::string> rows = givenRows(p);
        ASSERT_EQ(rows.size(), 3u);
        for (const std::string &r : rows)
            EXPECT_LE(r.size(), 40u) << r;
        const equationcheck::Given g = equationcheck::readGiven(rows[0], rows[2]);
        points += g.points;

        std::vector<Line> lines;
        int holding = 0;
        for (std::size_t k = 1; k <= 5; ++k) {
            const std::optional<Line> l = linecheck::readLine(boxText(p.choice[k]));
            ASSERT_TRUE(l.has_value()) << p.choice[k];
            for (const Line &earlier : lines)
                EXPECT_FALSE(earlier == *l) << p.choice[k] << " is one line with another choice";
            lines.push_back(*l);
            if (k <= 4 && *l == g.line)
                ++holding;
        }
        if (p.rightChoice == 5) {
            ++none;
            EXPECT_EQ(holding, 0) << "no box A to D holds the line";
            EXPECT_EQ(p.choice[5], equationcheck::equationOf(g.line));
        } else {
            EXPECT_EQ(p.rightChoice, 1);
            EXPECT_EQ(holding, 1);
            EXPECT_EQ(p.choice[1], equationcheck::equationOf(g.line));
        }
    }
    EXPECT_GT(none, seeds / 7);
    EXPECT_LT(none, seeds / 4);
    EXPECT_GT(points, seeds / 3);
    EXPECT_LT(points, 2 * seeds / 3);
}

TEST_F(EquationOfALineModelTest, ChoicesAreWrittenInSlopeInterceptForm)
{
    // a = 4, b = 3, r = 2, s = -1, t = 0.
    Problem p;
    p.coord = {0, 4, 0, 0, 3, -4, 0, 0, 2, -3, 0, 0, 2, 2, 0, 0, -1, 0, 0, 0, 1};
    EXPECT_EQ(choiceEquation(p, 1), "y=(-3/4)x+3");
    EXPECT_EQ(choiceEquation(p, 2), "y=(1/2)x+2");
    EXPECT_EQ(choiceEquation(p, 3), "y=(2/3)x+2");
    EXPECT_EQ(choiceEquation(p, 4), "y=(1/2)x-1");
    EXPECT_EQ(choiceEquation(p, 5), "x=0");
    EXPECT_EQ(boxText("y=(-3/4)x+3"), "y = (-3/4)x+3");
    EXPECT_EQ(boxText("x=0"), "x = 0");

    const struct {
        int x1, y2;
        const char *text;
    } cases[] = {{-2, -2, "y=-x-2"}, {1, 1, "y=-x+1"}, {-1, 1, "y=x+1"}, {1, -3, "y=3x-3"},
                 {3, 0, "y=0"},      {0, 2, "x=0"},   {4, -2, "y=(1/2)x-2"}, {-4, 2, "y=(1/2)x+2"}};
    for (const auto &c : cases) {
        p.coord = {};
        p.coord[1] = c.x1;
        p.coord[4] = c.y2;
        EXPECT_EQ(choiceEquation(p, 1), c.text) << c.x1 << ", " << c.y2;
    }
}

TEST_F(EquationOfALineModelTest, TheGivenRowsAndTheWorkedSlope)
{
    Problem p;
    p.kind = SlopeAndIntercept;
    p.coord[1] = 4;
    p.coord[4] = 3;
    p.slopeText = "-3/4";
    p.bText = "3";
    EXPECT_EQ(givenRows(p)[0], "For a line the slope = -3/4,");
    EXPECT_EQ(givenRows(p)[2], "and the y-intercept = 3.");
    p.kind = TwoPoints;
    EXPECT_EQ(givenRows(p)[0], "A line passes through the points");
    EXPECT_EQ(givenRows(p)[2], "(4,0) and (0,3).");
    EXPECT_EQ(questionRow(), "What is the equation of the line?");
    EXPECT_EQ(slopeNumerator(p), "3-0");
    EXPECT_EQ(slopeDenominator(p), "0-4");
    p.coord[1] = -2;
    EXPECT_EQ(slopeDenominator(p), "0+2");
}

TEST_F(EquationOfALineModelTest, EveryShownEquationFitsItsBox)
{
    // Measured in the lesson font, wider than the boxes' own Times New Roman.
    testsupport::expectChoicesFit(4, [] {
        std::array<std::string, 6> shown = generateProblem().choice;
        for (std::string &t : shown)
            t = boxText(t);
        return shown;
    }, 17);
}

// Seeds 0 to 499 keep their problems: a retry, a review and a unit-test item depend on it.
TEST_F(EquationOfALineModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        const Problem p = generateProblem();
        std::string s;
        for (const std::string &r : givenRows(p))
            s += r + "|";
        for (std::size_t i = 1; i <= 5; ++i)
            s += p.choice[i] + "|";
        return s + std::to_string(p.rightChoice);
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "For a line the slope = 3/2,||and the y-intercept = -3.|y=(3/2)x-3|y=x+2|"
                         "y=-4x-4|y=(1/5)x+1|y=(1/4)x-1|1");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 5829772632927390218ull);
}

} // namespace
