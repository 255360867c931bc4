// Power of a Monomial over many seeds: (c u^m·v^k)^p is raised here (the coefficient to the p-th
// power, each letter's exponent times p) and matched against the five choices read back; exactly
// one choice is the power, no two read alike, and the ranges of the draws hold, including c = 2,
// p = 2, where the coefficient multiplied by the power would read like the right one.

#include "lessons/unit05/power_of_a_monomial_model.h"

#include "model_checks.h"

#include <gtest/gtest.h>

namespace {

using namespace power_of_a_monomial;
using namespace unit05test;

TEST(PowerOfAMonomialModel, ThePowerStandsInExactlyOneOfFiveDistinctChoices)
{
    int withCoefficient = 0, twoAndTwo = 0;
    for (int seed = 0; seed < 6000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        EXPECT_NE(p.u, p.v);
        EXPECT_NE(p.p, p.k);
        for (int e : {p.m, p.k, p.p}) {
            EXPECT_GE(e, 2);
            EXPECT_LE(e, 9);
        }
        Monomial right;
        if (p.c != 0) {
            ++withCoefficient;
            EXPECT_GE(p.c, 2);
            EXPECT_LE(p.c, 9);
            right.coefficient = wholePower(p.c, p.p);
            EXPECT_LE(right.coefficient, 999);
            twoAndTwo += p.c == 2 && p.p == 2;
        }
        right.exponents[p.u[0]] = static_cast<long>(p.m) * p.p;
        right.exponents[p.v[0]] = static_cast<long>(p.k) * p.p;
        ASSERT_NO_FATAL_FAILURE(expectRightFirstAndAlone(p.choice, right));
    }
    EXPECT_GT(withCoefficient, 1000);
    EXPECT_GT(twoAndTwo, 0);
}

TEST(PowerOfAMonomialModel, TheFifthCoefficientIsTheCoefficientTimesThePowerOrElseItsNextPower)
{
    Problem p;
    p.c = 3;
    p.p = 4;
    EXPECT_EQ(fifthCoefficient(p), 12);
    p.c = 2;
    p.p = 2;
    EXPECT_EQ(fifthCoefficient(p), 8);
}

TEST(PowerOfAMonomialModel, ASeedRebuildsTheSameProblemAndChoices)
{
    expectSeedsReplay({2, 777, 32000}, generateProblem, boxOrder);
}

} // namespace
