// The problems of "Addition" over many seeds: both numbers from -20 to 20, never 0, at least one
// negative, of different sizes; the four choices the sum (worked out here), the sum with the
// other sign, a - b and b - a, all different, written with a raised sign; the problem text; and
// a seed always gives the same problem.

#include "lessons/wholenumbers/addition_model.h"

#include "engine/flow/random.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

using namespace addition;

// A choice's value: the raised sign (130 minus, 157 plus) and the digits.
int valueOf(const std::string &c)
{
    EXPECT_TRUE(c[0] == '\x82' || c[0] == '\x9D') << c;
    return (c[0] == '\x82' ? -1 : 1) * std::atoi(c.c_str() + 1);
}

class AdditionModelTest : public testsupport::AppTest {};

TEST_F(AdditionModelTest, TheSumStandsInExactlyOneOfFourDistinctChoices)
{
    std::set<int> as;
    bool bothNegative = false, mixed = false;
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        ASSERT_NE(p.a, 0);
        ASSERT_NE(p.b, 0);
        EXPECT_LE(std::abs(p.a), 20);
        EXPECT_LE(std::abs(p.b), 20);
        EXPECT_FALSE(p.a > 0 && p.b > 0);
        EXPECT_NE(std::abs(p.a), std::abs(p.b));
        as.insert(p.a);
        bothNegative = bothNegative || (p.a < 0 && p.b < 0);
        mixed = mixed || (p.a < 0) != (p.b < 0);
        const int sum = p.a + p.b;
        std::set<int> values;
        int holding = 0;
        for (std::size_t i = 1; i <= 4; ++i) {
            const int v = valueOf(p.choice[i]);
            values.insert(v);
            holding += v == sum;
        }
        EXPECT_EQ(holding, 1);
        EXPECT_EQ(valueOf(p.choice[std::size_t(p.rightChoice)]), sum);
        EXPECT_EQ(values, (std::set<int>{sum, -sum, p.a - p.b, p.b - p.a}));
        EXPECT_EQ(values.size(), 4u);
    }
    EXPECT_EQ(as.size(), 40u) << "every number from -20 to 20 but 0";
    EXPECT_TRUE(bothNegative);
    EXPECT_TRUE(mixed);
}

TEST_F(AdditionModelTest, TheProblemTextRaisesTheMinusOfANegativeNumber)
{
    Problem p;
    p.a = -7;
    p.b = 12;
    EXPECT_EQ(p.text(), "\x82" "7 + 12");
    makeChoices(p);
    EXPECT_EQ(p.choice[1], "\x9D" "5");
    EXPECT_EQ(p.choice[2], "\x82" "5");
    EXPECT_EQ(p.choice[3], "\x82" "19");
    EXPECT_EQ(p.choice[4], "\x9D" "19");
    p.a = -20;
    p.b = -19;
    EXPECT_EQ(p.text(), "\x82" "20 + \x82" "19");
}

TEST_F(AdditionModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        return std::to_string(p.a) + "+" + std::to_string(p.b);
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "11+-10");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 13772761276302551181ull);
}

} // namespace
