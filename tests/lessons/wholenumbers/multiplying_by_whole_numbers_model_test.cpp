// The problems of "Multiplying by Whole Numbers" over many seeds: the factors in range (no
// multiplier digit 0, no leading 0), the product worked out here in exactly one of the four
// shown choices, all five choices different and within 51 below and 50 above it; the partial
// products of the shared long-multiplication working; and a seed always gives the same problem.

#include "lessons/wholenumbers/long_multiplication.h"
#include "lessons/wholenumbers/multiplying_by_whole_numbers_model.h"

#include "engine/flow/random.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

using namespace multiplying_by_whole_numbers;

class MultiplyingByWholeNumbersModelTest : public testsupport::AppTest {};

TEST_F(MultiplyingByWholeNumbersModelTest, TheProductStandsInExactlyOneShownChoiceNearTheOthers)
{
    std::set<int> sizes;
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        const long a = std::atol(p.multiplicand.c_str()), b = std::atol(p.multiplier.c_str());
        ASSERT_EQ(p.multiplicand.size(), std::size_t(p.numDigits));
        EXPECT_GE(a, p.numDigits == 2 ? 10 : 100);
        EXPECT_LE(a, p.numDigits == 2 ? 99 : 999);
        ASSERT_EQ(p.multiplier.size(), 2u);
        EXPECT_EQ(p.multiplier.find('0'), std::string::npos);
        sizes.insert(p.numDigits);
        const long product = a * b;
        EXPECT_EQ(p.rightChoice, 1);
        std::set<std::string> all;
        int shownHolding = 0;
        for (std::size_t i = 1; i <= 5; ++i) {
            all.insert(p.choice[i]);
            const long v = std::atol(p.choice[i].c_str());
            EXPECT_EQ(p.choice[i], std::to_string(v));
            EXPECT_GE(v, product - 51);
            EXPECT_LE(v, product + 50);
            if (i <= 4)
                shownHolding += v == product;
        }
        EXPECT_EQ(shownHolding, 1);
        EXPECT_EQ(p.choice[1], std::to_string(product));
        EXPECT_EQ(all.size(), 5u);
    }
    EXPECT_EQ(sizes, (std::set<int>{2, 3}));
}

TEST_F(MultiplyingByWholeNumbersModelTest, PartialProductsCarryTheirZerosAndAddToTheProduct)
{
    EXPECT_EQ(long_multiplication::FirstPartial("47", "86"), "0282");
    EXPECT_EQ(long_multiplication::SecondPartial("47", "86"), "3760");
    EXPECT_EQ(long_multiplication::FirstPartial("999", "99"), "08991");
    EXPECT_EQ(long_multiplication::SecondPartial("999", "99"), "89910");
    EXPECT_EQ(long_multiplication::FirstPartial("12", "89"), "108");
    EXPECT_EQ(long_multiplication::SecondPartial("12", "89"), "960");
}

TEST_F(MultiplyingByWholeNumbersModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        return p.multiplicand + "x" + p.multiplier + "|" + p.choice[1] + "|" + p.choice[2] + "|" +
            p.choice[3] + "|" + p.choice[4] + "|" + p.choice[5];
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "976x85|82960|82963|82961|82969|82945");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 7641847554581263596ull);
}

} // namespace
