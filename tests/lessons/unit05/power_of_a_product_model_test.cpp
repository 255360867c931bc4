// Power of a Product over many seeds: (c·x)^n and (c·d)^n are raised here factor by factor and
// matched against the five choices read back as monomials; exactly one choice is the power, no
// two read alike, the letters stand in order and the coefficient stays at four digits.

#include "lessons/unit05/power_of_a_product_model.h"

#include "tests/support/seed_fingerprint.h"

#include "model_checks.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace power_of_a_product;
using namespace unit05test;

TEST(PowerOfAProductModel, ThePowerStandsInExactlyOneOfFiveDistinctChoices)
{
    int kinds[3] = {};
    int twoSquared = 0;
    for (int seed = 0; seed < 20000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        ASSERT_TRUE(p.kind == 1 || p.kind == 2);
        ++kinds[p.kind];
        EXPECT_GE(p.n, 2);
        EXPECT_LE(p.n, 9);
        ASSERT_EQ(p.second.size(), 1u);
        Monomial right;
        if (p.kind == 1) {
            EXPECT_GE(p.c, 2);
            EXPECT_LE(p.c, 9);
            EXPECT_EQ(p.first, std::to_string(p.c));
            right.coefficient = wholePower(p.c, p.n);
            EXPECT_LE(right.coefficient, 9999);
            right.exponents[p.second[0]] = p.n;
        } else {
            EXPECT_LT(p.first, p.second) << "letters in alphabetical order";
            right.exponents[p.first[0]] = p.n;
            right.exponents[p.second[0]] = p.n;
        }
        ASSERT_NO_FATAL_FAILURE(expectRightFirstAndAlone(p.choice, right));
        // No coefficient 0 (no plausible mistake, and all such boxes are the one value 0).
        for (int k = 1; k <= 5; ++k)
            EXPECT_NE(readMonomial(p.choice[std::size_t(k)])->coefficient, 0)
                << "choice " << k << " of " << problemMarkup(p);
        // (2·x)^2, where the divisors 9 and 10 would both give the coefficient 1, is among them.
        twoSquared += p.kind == 1 && p.c == 2 && p.n == 2;
    }
    EXPECT_GT(kinds[1], 4000);
    EXPECT_GT(kinds[2], 4000);
    EXPECT_GT(twoSquared, 0);
}

TEST(PowerOfAProductModel, ASeedRebuildsTheSameProblemAndChoices)
{
    expectSeedsReplay({5, 999, 31000}, generateProblem, boxOrder);
}

TEST(PowerOfAProductModel, SeedsKeepTheirProblems)
{
    // Retries, reviews and unit-test items replay a seed: a change that gives any of these seeds
    // another problem, other choices or another box order fails here.
    const std::uint64_t print = testsupport::seedFingerprint(500, [] {
        const Problem p = generateProblem();
        const auto order = boxOrder();
        std::string line = problemMarkup(p);
        for (int k = 1; k <= 5; ++k)
            line += "|" + p.choice[std::size_t(k)] + "@" + std::to_string(order[std::size_t(k)]);
        return line;
    });
    EXPECT_EQ(print, 1065955301050585142ull);
}

} // namespace
