// Power of a Power over many seeds: (b^m)^n is raised here (the value for a numeric base, the
// letter's exponent for a letter) and matched against the five choices read back; exactly one
// choice is the power, no two read alike, and a numeric base gives only the six small problems.

#include "lessons/unit05/power_of_a_power_model.h"

#include "model_checks.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using namespace power_of_a_power;
using namespace unit05test;

TEST(PowerOfAPowerModel, ThePowerStandsInExactlyOneOfFiveDistinctChoices)
{
    std::set<std::tuple<int, int, int>> numeric;
    int letters = 0;
    for (int seed = 0; seed < 5000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        EXPECT_NE(p.m, p.n);
        EXPECT_GE(std::min(p.m, p.n), 2);
        EXPECT_LE(std::max(p.m, p.n), 9);
        Monomial right;
        if (p.kind == 1) {
            numeric.insert({p.b, p.m, p.n});
            // (b^m)^n: n factors b^m.
            right.coefficient = 1;
            for (int i = 0; i < p.n; ++i)
                right.coefficient *= wholePower(p.b, p.m);
        } else {
            ++letters;
            ASSERT_EQ(p.base.size(), 1u);
            right.exponents[p.base[0]] = static_cast<long>(p.m) * p.n;
        }
        ASSERT_NO_FATAL_FAILURE(expectRightFirstAndAlone(p.choice, right));
    }
    EXPECT_EQ(numeric, (std::set<std::tuple<int, int, int>>{
                           {2, 3, 4}, {2, 4, 3}, {3, 2, 4}, {3, 4, 2}, {4, 2, 3}, {4, 3, 2}}));
    EXPECT_GT(letters, 1000);
}

TEST(PowerOfAPowerModel, ASeedRebuildsTheSameProblemAndChoices)
{
    expectSeedsReplay({8, 1234, 30001}, generateProblem, boxOrder);
}

} // namespace
