// The problems of "Adding Whole Numbers" over many seeds: digits 1 to 9, the carrying rules kept
// (no ones column of exactly 10; a higher column carries only when the ones column does), the sum
// worked out here from the digits in exactly one of four distinct choices, each choice one, a
// place, or both away from it; and a seed always gives the same problem.

#include "lessons/wholenumbers/adding_whole_numbers_model.h"

#include "engine/flow/random.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

using namespace adding_whole_numbers;

class AddingWholeNumbersModelTest : public testsupport::AppTest {};

TEST_F(AddingWholeNumbersModelTest, TheSumStandsInExactlyOneOfFourChoicesNearIt)
{
    std::set<int> shapes; // 2 or 3 digits, with or without carrying
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        ASSERT_TRUE(p.numDigits == 2 || p.numDigits == 3);
        const std::string a = p.addend(1), b = p.addend(2);
        ASSERT_EQ(a.size(), std::size_t(p.numDigits));
        ASSERT_EQ(b.size(), std::size_t(p.numDigits));
        EXPECT_EQ(a.find('0'), std::string::npos);
        EXPECT_EQ(b.find('0'), std::string::npos);
        // The columns, from the digit texts.
        const auto col = [&](std::size_t k) { return (a[k] - '0') + (b[k] - '0'); };
        const std::size_t ones = a.size() - 1;
        EXPECT_NE(col(ones), 10);
        bool higherCarry = false;
        for (std::size_t k = 0; k < ones; ++k)
            higherCarry = higherCarry || col(k) > 9;
        if (higherCarry) {
            EXPECT_GT(col(ones), 10);
        }
        shapes.insert(p.numDigits * 10 + (col(ones) > 9));

        const long sum = std::atol(a.c_str()) + std::atol(b.c_str());
        EXPECT_EQ(p.choice[std::size_t(p.rightChoice)], std::to_string(sum));
        std::set<std::string> shown;
        int holding = 0;
        for (std::size_t i = 1; i <= 4; ++i) {
            shown.insert(p.choice[i]);
            holding += p.choice[i] == std::to_string(sum);
            const long off = std::labs(std::atol(p.choice[i].c_str()) - sum);
            if (i > 1) {
                EXPECT_TRUE(off == 1 || off == 10 || off == 100 || off == 11 || off == 9 ||
                            off == 99 || off == 101)
                    << p.choice[i];
            }
        }
        EXPECT_EQ(holding, 1);
        EXPECT_EQ(shown.size(), 4u);
    }
    EXPECT_EQ(shapes, (std::set<int>{20, 21, 30, 31}));
}

TEST_F(AddingWholeNumbersModelTest, ColumnNamesCountFromTheRight)
{
    EXPECT_EQ(columnName(0), "ones");
    EXPECT_EQ(columnName(1), "tens");
    EXPECT_EQ(columnName(2), "hundreds");
}

TEST_F(AddingWholeNumbersModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        return p.addend(1) + "+" + p.addend(2) + "|" + p.choice[1] + "|" + p.choice[2] + "|" +
            p.choice[3] + "|" + p.choice[4];
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "976+855|1831|1832|1821|1822");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 11161744602177894594ull);
}

} // namespace
