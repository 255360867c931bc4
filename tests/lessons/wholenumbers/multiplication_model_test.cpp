// The problems of "Multiplication" over many seeds: both numbers from -20 to 20 of size at least
// 2, every combination of signs; five different choices written with a raised sign, the wrong
// ones 1 to 20 from the product (worked out here) and never 0; the product in exactly one of
// boxes A to D, or, about one time in ten, in none of them with "None of the above" right; the
// problem text; and a seed always gives the same problem.

#include "lessons/wholenumbers/multiplication_model.h"

#include "engine/flow/random.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

using namespace multiplication;

int valueOf(const std::string &c)
{
    EXPECT_TRUE(c[0] == '\x82' || c[0] == '\x9D') << c;
    return (c[0] == '\x82' ? -1 : 1) * std::atoi(c.c_str() + 1);
}

class MultiplicationModelTest : public testsupport::AppTest {};

TEST_F(MultiplicationModelTest, TheProductStandsInOneBoxOrNoneOfTheAboveIsRight)
{
    std::set<int> signs;
    int noneRight = 0;
    const int seeds = 3000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        ASSERT_GE(std::abs(p.a), 2);
        ASSERT_GE(std::abs(p.b), 2);
        EXPECT_LE(std::abs(p.a), 20);
        EXPECT_LE(std::abs(p.b), 20);
        signs.insert((p.a > 0) * 2 + (p.b > 0));
        const int product = p.a * p.b;
        std::set<std::string> shown;
        int holding = 0;
        for (std::size_t i = 1; i <= 4; ++i) {
            const int v = valueOf(p.choice[i]);
            shown.insert(p.choice[i]);
            holding += v == product;
            if (v != product) {
                EXPECT_NE(v, 0);
                EXPECT_LE(std::abs(v - product), 20);
            }
        }
        EXPECT_EQ(shown.size(), 4u);
        if (p.rightChoice == 5) {
            ++noneRight;
            EXPECT_EQ(holding, 0) << "no box shows the product when none is right";
        } else {
            EXPECT_EQ(p.rightChoice, 1);
            EXPECT_EQ(holding, 1);
            EXPECT_EQ(valueOf(p.choice[1]), product);
        }
    }
    EXPECT_EQ(signs.size(), 4u);
    EXPECT_GT(noneRight, seeds / 20);
    EXPECT_LT(noneRight, seeds / 6);
}

TEST_F(MultiplicationModelTest, TheProblemTextUsesTheDotAndRaisedSigns)
{
    Problem p;
    p.a = 3;
    p.b = -4;
    EXPECT_EQ(p.text(), "3 \xF8 \x82" "4");
    EXPECT_EQ(p.text().size(), 6u);
    p.a = -6;
    p.b = -7;
    EXPECT_EQ(p.text(), "\x82" "6 \xF8 \x82" "7");
}

TEST_F(MultiplicationModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        return std::to_string(p.a) + "*" + std::to_string(p.b) + "|" + std::to_string(p.rightChoice);
    };
    UseRandomSeed(32329);
    EXPECT_EQ(problem(), "7*11|1");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 13646554135515763044ull);
}

} // namespace
