// The problems of "Dividing by Whole Numbers" over many seeds: the divisor of two or three
// digits, the dividend of three to five digits divided evenly, the quotient (worked out here)
// without a digit 0 in exactly one of the four shown choices, all five choices different and
// each the quotient's distance from an offset of -51 to +50 (a negative one without its sign);
// the first partial dividend of the long division; and a seed always gives the same problem.

#include "lessons/wholenumbers/dividing_by_whole_numbers_model.h"
#include "lessons/wholenumbers/long_division.h"

#include "engine/flow/random.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

using namespace dividing_by_whole_numbers;

class DividingByWholeNumbersModelTest : public testsupport::AppTest {};

TEST_F(DividingByWholeNumbersModelTest, TheQuotientStandsInExactlyOneShownChoice)
{
    std::set<std::size_t> divisorSizes, dividendSizes;
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        const long dv = std::atol(p.divisor.c_str()), dd = std::atol(p.dividend.c_str());
        ASSERT_GE(dv, 10);
        ASSERT_LE(dv, 999);
        EXPECT_EQ(p.divisor, std::to_string(dv));
        EXPECT_EQ(p.dividend, std::to_string(dd));
        EXPECT_LE(dd, 99999);
        ASSERT_EQ(dd % dv, 0);
        const std::string q = std::to_string(dd / dv);
        EXPECT_EQ(q.find('0'), std::string::npos);
        EXPECT_GE(q.size(), 2u);
        divisorSizes.insert(p.divisor.size());
        dividendSizes.insert(p.dividend.size());
        EXPECT_EQ(p.rightChoice, 1);
        EXPECT_EQ(p.choice[1], q);
        std::set<std::string> all;
        int shownHolding = 0;
        for (std::size_t i = 1; i <= 5; ++i) {
            all.insert(p.choice[i]);
            const long v = std::atol(p.choice[i].c_str());
            EXPECT_GT(v, 0);
            const long signedOff = v - (dd / dv), flippedOff = -v - (dd / dv);
            EXPECT_TRUE((signedOff >= -51 && signedOff <= 50) || (flippedOff >= -51 && flippedOff <= 50))
                << p.choice[i] << " for " << q;
            if (i <= 4)
                shownHolding += p.choice[i] == q;
        }
        EXPECT_EQ(shownHolding, 1);
        EXPECT_EQ(all.size(), 5u);
    }
    EXPECT_EQ(divisorSizes, (std::set<std::size_t>{2, 3}));
    EXPECT_EQ(dividendSizes, (std::set<std::size_t>{3, 4, 5}));
}

TEST_F(DividingByWholeNumbersModelTest, TheFirstPartialDividendIsTheShortestTheDivisorGoesInto)
{
    const auto f = long_division::firstPartial(12328, 23);
    EXPECT_EQ(f.partial, 123);
    EXPECT_EQ(f.tooSmall, 12);
    const auto g = long_division::firstPartial(4551, 123);
    EXPECT_EQ(g.partial, 455);
    EXPECT_EQ(g.tooSmall, 45);
    const auto h = long_division::firstPartial(253, 11);
    EXPECT_EQ(h.partial, 25);
    EXPECT_EQ(h.tooSmall, 2);
}

TEST_F(DividingByWholeNumbersModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        return p.dividend + "/" + p.divisor + "|" + p.choice[1] + "|" + p.choice[2] + "|" +
            p.choice[3] + "|" + p.choice[4] + "|" + p.choice[5];
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "24969/87|287|248|318|292|329");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 11280814447595535447ull);
}

} // namespace
