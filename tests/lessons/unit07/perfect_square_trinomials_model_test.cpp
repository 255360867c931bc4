// The problems of Perfect Square Trinomials over many seeds: whether the trinomial is the square
// of a binomial is decided here by trying every binomial ax + b in range; when it is, exactly one
// of boxes A-D squares to it and is the right box, otherwise no box does and box E ("Not a perfect
// square trinomial") is right; no two boxes are the same binomial; and the texts of the lesson's
// worked cases.

#include "lessons/unit07/perfect_square_trinomials_model.h"

#include "engine/flow/random.h"

#include "tests/support/services.h"
#include "tests/support/seed_fingerprint.h"

#include "tests/support/polynomial.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>

namespace {

namespace pst = perfect_square_trinomials;
using polytest::read;
using polytest::Poly;

class PerfectSquareModelTest : public testsupport::AppTest {};

// Whether some (ax + b)², a > 0, is the polynomial t; the coefficients stay within 11.
bool isSquareOfABinomial(const Poly &t)
{
    for (int a = 1; a <= 11; ++a)
        for (int b = -11; b <= 11; ++b) {
            const Poly root = Poly::constant(a) * Poly::letter('x') + Poly::constant(b);
            if (root * root == t)
                return true;
        }
    return false;
}

TEST_F(PerfectSquareModelTest, TheSquareRootInExactlyOneBoxOrBoxEWhenThereIsNone)
{
    const int seeds = 6000;
    int notSquares = 0;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        pst::Problem p = pst::generateProblem();
        pst::makeChoices(p);
        const Poly t = read(pst::formatTrinomial(p));
        ASSERT_TRUE(t.readable) << pst::formatTrinomial(p);
        EXPECT_GE(p.K1, 1);
        EXPECT_GE(p.K3, 1);
        EXPECT_NE(p.K2, 0);
        const bool square = isSquareOfABinomial(t);
        notSquares += !square;
        int holding = 0, box = 5;
        std::set<Poly> seen;
        std::set<int> order;
        for (int k = 1; k <= 4; ++k) {
            const std::string &c = p.choice[std::size_t(k)];
            const Poly root = read(c);
            ASSERT_TRUE(root.readable) << c;
            EXPECT_TRUE(seen.insert(root).second) << "box " << k << " " << c;
            if (root * root == t) {
                ++holding;
                box = k;
            }
            order.insert(p.order[std::size_t(k)]);
        }
        EXPECT_EQ(order.size(), 4u);
        EXPECT_EQ(p.choice[5], "Not a perfect square trinomial");
        EXPECT_EQ(holding, square ? 1 : 0) << pst::formatTrinomial(p);
        EXPECT_EQ(p.rightChoice, box) << pst::formatTrinomial(p);
        EXPECT_EQ(pst::isPerfectSquareTrinomial(p), square);
    }
    // Each coefficient changes in about 7 problems of 100; squares with a common factor are drawn
    // again, so about a quarter are not squares.
    EXPECT_GT(notSquares, seeds / 10);
    EXPECT_LT(notSquares, seeds / 3);
}

TEST_F(PerfectSquareModelTest, ASquareTrinomialHasNoCommonFactor)
{
    // 64x^2^ + 160x + 100 would be accepted as (8x + 10)^2^, which keeps the factor 2: a
    // trinomial that is a square has coefficients without a common factor.
    int squares = 0;
    for (int seed = 0; seed < 32768; ++seed) {
        UseRandomSeed(seed);
        pst::Problem p = pst::generateProblem();
        const Poly t = read(pst::formatTrinomial(p));
        if (!isSquareOfABinomial(t))
            continue;
        ++squares;
        EXPECT_EQ(polytest::content(t), 1) << "seed " << seed << ": " << pst::formatTrinomial(p);
    }
    EXPECT_GT(squares, 20000);
}

TEST_F(PerfectSquareModelTest, TextsOfTheWorkedCases)
{
    EXPECT_EQ(pst::formatSquareRoot(3, -1, 2), "3x - 2");
    EXPECT_EQ(pst::formatSquareRoot(1, 5, 5), "x + 5");
    bool threeMinusTwo = false, leadingOne = false, middleOne = false, eight = false;
    bool keptSquare = false;
    for (int seed = 0; seed < 32767; ++seed) {
        UseRandomSeed(seed);
        pst::Problem p = pst::generateProblem();
        const std::string t = pst::formatTrinomial(p);
        if (p.K1 == 9 && p.K2 == -12 && p.K3 == 4 && !threeMinusTwo) {
            threeMinusTwo = true;
            EXPECT_EQ(t, "9x\x91 - 12x + 4");
            pst::makeChoices(p);
            EXPECT_EQ(p.choice[std::size_t(p.rightChoice)], "3x - 2");
        }
        if (p.K1 == 1 && !leadingOne) {
            leadingOne = true;
            EXPECT_EQ(t.substr(0, 2), "x\x91") << t;
        }
        if (std::abs(p.K2) == 1 && !middleOne) {
            middleOne = true;
            EXPECT_NE(t.find(" 1x "), std::string::npos) << t;
        }
        const bool changed = !(p.K1 == p.p * p.p && p.K3 == p.q * p.q && p.K2 == 2 * p.p * p.q);
        if (changed && isSquareOfABinomial(read(t)) && !keptSquare) {
            // A change that keeps a square (x² - 2x + 1 becoming x² + 2x + 1): all tests pass.
            keptSquare = true;
            pst::makeChoices(p);
            EXPECT_NE(p.rightChoice, 5) << t;
        }
        if (p.K1 == 8 && !eight) {
            eight = true;
            EXPECT_FALSE(pst::firstTermPasses(p));
            pst::makeChoices(p);
            EXPECT_EQ(p.rightChoice, 5);
            EXPECT_EQ(p.candidate[1].substr(0, 3), "2x ") << "built from the whole root of 8";
        }
    }
    EXPECT_TRUE(threeMinusTwo && leadingOne && middleOne && eight && keptSquare);
}

TEST_F(PerfectSquareModelTest, SeedsKeepTheirProblems)
{
    // Retries, reviews and unit-test items replay a seed: a change that gives any of these seeds
    // another trinomial or other choices fails here.
    const std::uint64_t print = testsupport::seedFingerprint(500, [] {
        pst::Problem p = pst::generateProblem();
        pst::makeChoices(p);
        std::string line = pst::formatTrinomial(p) + " " + std::to_string(p.rightChoice);
        for (int k = 1; k <= 5; ++k)
            line += "|" + p.choice[std::size_t(k)];
        return line;
    });
    EXPECT_EQ(print, 1262697494253494964ull);
}

} // namespace
