// The problems that "Adding Fractions" and "Subtracting Fractions" draw, over many seeds: two
// proper fractions in lowest terms with unlike denominators; their sum or difference (worked out
// here as an exact value) stands in exactly one box, or in none when "None of the above" is
// right; no two choices are equal; the worked line of the explanation fits the 40 columns; the
// reduction and the prime powers; a seed always gives the same problem, however fast the
// machine.

#include "lessons/fractions/fraction_sums_model.h"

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

using namespace fraction_sums;
using testsupport::Rational;

class FractionSumsModelTest : public testsupport::AppTest {};

int digits(std::int64_t n)
{
    return int(std::to_string(n).size());
}

// The last column the explanation's finished line takes: a/b + c/d = A/L + C/L = S/L [= s/l]
// [= w r/l], each fraction as wide as its longer part, one blank around every sign.
int finishedLineEnd(const Problem &p)
{
    const auto lcm = std::lcm(p.den1, p.den2);
    const auto term = [](std::int64_t n, std::int64_t d) { return std::max(digits(n), digits(d)) + 1; };
    int col = 2;
    col += term(p.num1, p.den1) + 2 + term(p.num2, p.den2) + 2;
    const std::int64_t a = p.num1 * (lcm / p.den1), c = p.num2 * (lcm / p.den2);
    col += term(a, lcm) + 2 + term(c, lcm) + 2;
    const std::int64_t s = a + p.opSign * c;
    col += term(s, lcm);
    const Rational r(s, lcm);
    if (r.den != lcm)
        col += 2 + term(r.num, r.den);
    if (r.num > r.den)
        col += 2 + digits(r.num / r.den) + 1 + term(r.num % r.den, r.den);
    return col - 2;
}

TEST_F(FractionSumsModelTest, TheAnswerStandsInExactlyOneBoxOrInNone)
{
    for (int op : {1, -1}) {
        int noneRight = 0;
        const int seeds = 3000;
        for (int seed = 0; seed < seeds; ++seed) {
            SCOPED_TRACE("op " + std::to_string(op) + " seed " + std::to_string(seed));
            UseRandomSeed(seed);
            const Problem p = drawProblem(op);
            EXPECT_EQ(std::gcd(p.num1, p.den1), 1);
            EXPECT_EQ(std::gcd(p.num2, p.den2), 1);
            ASSERT_LT(p.num1, p.den1);
            ASSERT_LT(p.num2, p.den2);
            EXPECT_LE(p.den1, 15);
            EXPECT_LE(p.den2, 15);
            EXPECT_NE(p.den1 % p.den2, 0) << "unlike denominators, neither a multiple of the other";
            EXPECT_NE(p.den2 % p.den1, 0);
            const Rational right = op > 0 ? Rational(p.num1, p.den1) + Rational(p.num2, p.den2)
                                          : Rational(p.num1, p.den1) - Rational(p.num2, p.den2);
            ASSERT_GT(right.num, 0);
            if (op < 0) {
                EXPECT_LT(right.num, right.den);
            }
            int holding = 0;
            for (int i = 1; i <= 4; ++i) {
                const Rational v(p.choiceNum[std::size_t(i)], p.choiceDen[std::size_t(i)]);
                EXPECT_EQ(v.num, p.choiceNum[std::size_t(i)]) << "choices in lowest terms";
                EXPECT_EQ(v.den, p.choiceDen[std::size_t(i)]);
                EXPECT_GT(v.num, 0);
                EXPECT_LE(fractionboxes::kFirstColumn + fractionboxes::boxColumns(v), fractionboxes::kLastColumn)
                    << "choice " << i << " fits its box";
                holding += v == right;
                for (int j = i + 1; j <= 4; ++j)
                    EXPECT_FALSE(v == Rational(p.choiceNum[std::size_t(j)], p.choiceDen[std::size_t(j)]));
            }
            for (int i = 3; i <= 4; ++i)
                EXPECT_GT(p.choiceNum[std::size_t(i)], p.choiceDen[std::size_t(i)]) << "an improper fraction";
            if (p.rightChoice == 5) {
                ++noneRight;
                EXPECT_EQ(holding, 0);
            } else {
                EXPECT_EQ(p.rightChoice, 1);
                EXPECT_EQ(holding, 1);
                EXPECT_TRUE(Rational(p.choiceNum[1], p.choiceDen[1]) == right);
            }
            EXPECT_EQ(std::set<int>(p.boxOrder.begin() + 1, p.boxOrder.end()), (std::set<int>{1, 2, 3, 4, 5}));
            EXPECT_EQ(p.boxOrder[5], 5);
            EXPECT_LE(finishedLineEnd(p), 40);
        }
        // One problem in ten (adding) or five (subtracting) leaves the answer out.
        EXPECT_GT(noneRight, seeds * (op > 0 ? 5 : 13) / 100);
        EXPECT_LT(noneRight, seeds * (op > 0 ? 15 : 27) / 100);
    }
}

TEST_F(FractionSumsModelTest, ReducesByPrimesAndFactorsIntoPrimePowers)
{
    const Reduced r = ReduceByPrimes(38, 24);
    EXPECT_EQ(r.num, 19);
    EXPECT_EQ(r.den, 12);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(ReduceByPrimes(5, 12).count, -1);
    const Reduced z = ReduceByPrimes(0, 30);
    EXPECT_EQ(z.den, 1);
    EXPECT_EQ(z.count, -1);
    const Reduced big = ReduceByPrimes(8, 30);
    EXPECT_EQ(big.num, 4);
    EXPECT_EQ(big.den, 15);
    EXPECT_EQ(FactorPowers(12), (std::vector<std::pair<int, int>>{{2, 2}, {3, 1}}));
    EXPECT_EQ(FactorText(FactorPowers(12)), "2^2^\xF8" "3");
    EXPECT_EQ(FactorText(FactorPowers(13)), "13");
}

// The problems of seeds 0 to 499 are pinned: a retry, a review, an explanation and diagnostic
// items 7 and 8 depend on a seed keeping its problem.
TEST_F(FractionSumsModelTest, SeedsKeepTheirProblems)
{
    for (int op : {1, -1}) {
        const auto problem = [op] {
            const Problem p = drawProblem(op);
            std::string s = std::to_string(p.num1) + "/" + std::to_string(p.den1) + p.opText() +
                std::to_string(p.num2) + "/" + std::to_string(p.den2);
            for (int i = 1; i <= 4; ++i) {
                const std::size_t k = std::size_t(p.boxOrder[std::size_t(i)]);
                s += "|" + std::to_string(p.choiceNum[k]) + "/" + std::to_string(p.choiceDen[k]);
            }
            return s + "|" + std::to_string(p.rightChoice);
        };
        UseRandomSeed(1);
        EXPECT_EQ(problem(), op > 0 ? "11/12+2/7|101/84|3/2|103/84|10/3|1" : "2/3-1/2|14/17|3/1|1/2|4/3|5") << op;
        EXPECT_EQ(testsupport::seedFingerprint(500, problem), op > 0 ? 0x865E71A4C89590D7ull : 0xF00E48B2E93CD906ull) << op;
    }
}

} // namespace
