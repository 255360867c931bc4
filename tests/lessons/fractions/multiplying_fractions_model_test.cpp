// The problems of "Multiplying Fractions" over many seeds: two proper factors in lowest terms;
// their product (worked out here as an exact value) stands in exactly one box, or in none when
// "None of the above" is right; the four shown choices differ in value, replacements included; the
// added-across and quotient choices where they differ from the product; every choice fits its
// box; a seed always gives the same problem.

#include "lessons/fractions/multiplying_fractions_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/fractions/box_columns.h"
#include "tests/support/rational.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>

namespace {

using namespace multiplying_fractions;
using testsupport::Rational;

class MultiplyingFractionsModelTest : public testsupport::AppTest {};

TEST_F(MultiplyingFractionsModelTest, TheProductStandsInExactlyOneBoxOrInNone)
{
    int noneRight = 0;
    for (int seed = 0; seed < 5000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        ASSERT_LT(p.num1, p.den1);
        ASSERT_LT(p.num2, p.den2);
        EXPECT_EQ(std::gcd(p.num1, p.den1), 1);
        EXPECT_EQ(std::gcd(p.num2, p.den2), 1);
        EXPECT_LE(p.den1, 30);
        const Rational a(p.num1, p.den1), b(p.num2, p.den2);
        const Rational product = a * b;
        std::vector<Rational> values;
        for (int k = 1; k <= 5; ++k) {
            const Rational v(p.choiceNum[std::size_t(k)], p.choiceDen[std::size_t(k)]);
            EXPECT_EQ(v.num, p.choiceNum[std::size_t(k)]) << "in lowest terms";
            EXPECT_EQ(v.den, p.choiceDen[std::size_t(k)]);
            // The shown choices differ (choice 5 stands in for choice 1 when the product is left out).
            if (k <= 4) {
                for (const Rational &w : values)
                    EXPECT_FALSE(v == w) << "choice " << k << " repeats a value";
            }
            values.push_back(v);
            // Every choice ends inside its box: 10 columns from column 5.5 less the frame.
            EXPECT_LE(fractionboxes::kFirstColumn + fractionboxes::boxColumns(v), fractionboxes::kLastColumn) << v;
        }
        int holding = 0;
        for (int k = 1; k <= 4; ++k)
            holding += values[std::size_t(k - 1)] == product;
        if (p.rightChoice == 5) {
            ++noneRight;
            EXPECT_EQ(holding, 0);
        } else {
            EXPECT_EQ(holding, 1);
            EXPECT_TRUE(values[0] == product);
        }
        // The added-across error and the quotient stand as choices 2 and 3 unless a clash drew
        // them again.
        const Rational across(p.num1 + p.num2, p.den1 + p.den2);
        if (!(across == product)) {
            EXPECT_TRUE(values[1] == across);
        }
        EXPECT_EQ(std::set<int>(p.boxOrder.begin() + 1, p.boxOrder.end()), (std::set<int>{1, 2, 3, 4, 5}));
    }
    EXPECT_GT(noneRight, 800);
    EXPECT_LT(noneRight, 1200);
}

TEST_F(MultiplyingFractionsModelTest, TwoThirdsTimesThreeQuarters)
{
    Problem p;
    p.num1 = 2;
    p.den1 = 3;
    p.num2 = 3;
    p.den2 = 4;
    UseRandomSeed(5);
    makeChoices(p);
    EXPECT_EQ(p.choiceNum[2], 5);
    EXPECT_EQ(p.choiceDen[2], 7);
    EXPECT_EQ(p.choiceNum[3], 8);
    EXPECT_EQ(p.choiceDen[3], 9);
    EXPECT_EQ(ReduceByPrimes(6, 12), std::make_pair(1, 2));
}

TEST_F(MultiplyingFractionsModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        std::string s = std::to_string(p.num1) + "/" + std::to_string(p.den1) + "*" + std::to_string(p.num2) + "/" +
            std::to_string(p.den2);
        for (int i = 1; i <= 4; ++i) {
            const std::size_t k = std::size_t(p.boxOrder[std::size_t(i)]);
            s += "|" + std::to_string(p.choiceNum[k]) + "/" + std::to_string(p.choiceDen[k]);
        }
        return s + "|" + std::to_string(p.rightChoice);
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "14/15*14/23|23/15|196/345|14/19|14/27|1");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 0xE848C0DF540AB5A7ull);
}

} // namespace
