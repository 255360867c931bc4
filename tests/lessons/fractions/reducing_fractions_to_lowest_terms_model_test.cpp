// The problems of "Reducing Fractions to Lowest Terms" over many seeds: the fraction is proper,
// made of three or four small primes above and below with at least two in common; its lowest
// terms (worked out here with the greatest common divisor) stand in exactly one of four choices
// of different values; the factor lines multiply out; a seed always gives the same problem.

#include "lessons/fractions/reducing_fractions_to_lowest_terms_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/fractions/box_columns.h"
#include "tests/support/rational.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>

namespace {

using namespace reducing_fractions_to_lowest_terms;
using testsupport::Rational;

class ReducingFractionsModelTest : public testsupport::AppTest {};

// Multiplies the factors out from a start of 1, so an empty list gives 1; for {2, 3, 5} it gives
// 30.
int productOf(const std::vector<int> &v)
{
    return std::accumulate(v.begin(), v.end(), 1, std::multiplies<int>());
}

TEST_F(ReducingFractionsModelTest, TheLowestTermsStandInExactlyOneOfFourDifferentChoices)
{
    std::set<std::pair<int, int>> asked;
    // Each seed is set before the problem is drawn, so a failure reports the seed that reproduces
    // it.
    for (int seed = 0; seed < 30000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        // Collects each distinct fraction asked, for the count checked after the loop.
        asked.insert({p.numerator, p.denominator});
        ASSERT_LT(p.numerator, p.denominator);
        EXPECT_LE(p.denominator, 1000);
        EXPECT_EQ(productOf(p.numFactors), p.numerator);
        EXPECT_EQ(productOf(p.denFactors), p.denominator);
        EXPECT_GE(p.numFactors.size(), 3u);
        EXPECT_LE(p.numFactors.size(), 4u);
        EXPECT_GE(p.denFactors.size(), 3u);
        EXPECT_LE(p.denFactors.size(), 4u);
        EXPECT_TRUE(std::is_sorted(p.numFactors.begin(), p.numFactors.end()));
        // The gcd found here is independent of the model, so gcf and the common factors are
        // checked against it; for 30/42 it is 6 = 2 · 3.
        const int g = std::gcd(p.numerator, p.denominator);
        EXPECT_EQ(p.gcf, g);
        EXPECT_EQ(productOf(p.commonFactors), g);
        EXPECT_GE(p.commonFactors.size(), 2u);
        EXPECT_LE(p.commonFactors.size(), 3u);
        // Rational keeps lowest terms, so right is the reduced fraction: 30/42 becomes 5/7, which
        // has a numerator of 5 and a gap of 2 to its denominator.
        const Rational right(p.numerator, p.denominator);
        EXPECT_GE(right.num, 2);
        EXPECT_GE(right.den - right.num, 2);
        int holding = 0;
        std::set<std::pair<std::int64_t, std::int64_t>> values;
        for (int i = 1; i <= 4; ++i) {
            const Rational v = Rational::parse(p.choice[std::size_t(i)]);
            ASSERT_NE(v.den, 0) << p.choice[std::size_t(i)];
            EXPECT_GT(v.num, 0);
            EXPECT_LT(v.num, v.den) << "a proper fraction";
            // Written as drawn, numerator over denominator.
            const std::string &text = p.choice[std::size_t(i)];
            // The box width is the longer of the numerator and denominator texts, with a floor of
            // 2 columns; "5/7" gives max(2, 1, 1) = 2.
            const double columns = double(std::max<std::size_t>({2, text.find('/'), text.size() - text.find('/') - 1}));
            EXPECT_LE(fractionboxes::kFirstColumn + columns, fractionboxes::kLastColumn) << text << " fits its box";
            values.insert({v.num, v.den});
            holding += v == right;
        }
        EXPECT_EQ(holding, 1);
        // The set holds reduced pairs, so four entries means no two choices share a value, even
        // when they are written differently.
        EXPECT_EQ(values.size(), 4u);
        EXPECT_EQ(Rational::parse(p.choice[std::size_t(p.rightChoice)]), right);
        // The right choice is written in lowest terms.
        EXPECT_EQ(p.choice[1], std::to_string(right.num) + "/" + std::to_string(right.den));
    }
    // The 30000 seeds yield exactly 277 distinct fractions, and since the set orders pairs by
    // numerator first, the smallest numerator asked is 30.
    EXPECT_EQ(asked.size(), 277u);
    EXPECT_EQ(asked.begin()->first, 30);
}

TEST_F(ReducingFractionsModelTest, TheExplanationLinesOfThirtyOverFortyTwo)
{
    Problem p;
    p.numerator = 30;
    p.denominator = 42;
    p.numFactors = {2, 3, 5};
    p.denFactors = {2, 3, 7};
    p.commonFactors = {2, 3};
    p.gcf = 6;
    p.reducedNum = 5;
    p.reducedDen = 7;
    makeChoices(p);
    EXPECT_EQ(factorLine(30, p.numFactors), "30 = 2 \xF8 3 \xF8 5");
    EXPECT_EQ(gcfLine(p), "GCF = 2 \xF8 3 = 6");
    // Index 0 stays empty; choice 1 holds the lowest terms 5/7.
    EXPECT_EQ(p.choice, (std::array<std::string, 5>{"", "5/7", "4/7", "6/7", "5/6"}));
}

TEST_F(ReducingFractionsModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        // The box order is drawn after the choices from the same random stream, so the pinned
        // string depends on this order of calls.
        const std::array<int, 5> order = drawBoxOrder();
        std::string s = std::to_string(p.numerator) + "/" + std::to_string(p.denominator);
        for (int i = 1; i <= 4; ++i)
            s += "|" + p.choice[std::size_t(order[std::size_t(i)])];
        return s;
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "42/490|2/35|3/35|4/35|3/34");
    // Folds the problems of seeds 0 to 499 into one value, so any change in the problem a seed
    // gives changes it.
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 0x99E4C775F4A269EAull);
}

} // namespace
