// The problems of "Subtracting Whole Numbers" over many seeds: the minuend the larger, no
// leading zero, every column above the ones with a margin of at least 2 (so only the ones column
// borrows), the difference worked out here in exactly one of five distinct choices, each wrong
// choice as long as it and off by one in some digits; and a seed always gives the same problem.

#include "lessons/wholenumbers/subtracting_whole_numbers_model.h"

#include "engine/flow/random.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

using namespace subtracting_whole_numbers;

class SubtractingWholeNumbersModelTest : public testsupport::AppTest {};

// A digit of a wrong choice may be the right one's, one more or one less (9 up gives 0, 0 down
// gives 1); a leading digit that would be 0 is 8.
bool nearDigit(char right, char wrong, bool leading)
{
    const int r = right - '0', w = wrong - '0';
    if (leading && w == 8 && r == 1)
        return true;
    return w == r || w == r + 1 || w == r - 1 || (r == 9 && w == 0) || (r == 0 && w == 1);
}

TEST_F(SubtractingWholeNumbersModelTest, TheDifferenceStandsInExactlyOneOfFiveChoicesNearIt)
{
    std::set<int> shapes;
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        const std::string &m = p.minuend, &s = p.subtrahend;
        ASSERT_TRUE(p.numDigits == 2 || p.numDigits == 3);
        ASSERT_EQ(m.size(), std::size_t(p.numDigits));
        ASSERT_EQ(s.size(), m.size());
        EXPECT_NE(m[0], '0');
        EXPECT_NE(s[0], '0');
        const long a = std::atol(m.c_str()), b = std::atol(s.c_str());
        EXPECT_GT(a, b);
        for (std::size_t k = 0; k + 1 < m.size(); ++k)
            EXPECT_GE(m[k] - s[k], 2) << m << " - " << s;
        shapes.insert(p.numDigits * 10 + (m.back() < s.back()));

        const std::string right = std::to_string(a - b);
        EXPECT_EQ(right.size(), m.size()) << "the difference keeps every column";
        EXPECT_EQ(p.choice[std::size_t(p.rightChoice)], right);
        std::set<std::string> shown;
        int holding = 0;
        for (std::size_t i = 1; i <= 5; ++i) {
            const std::string &c = p.choice[i];
            shown.insert(c);
            holding += c == right;
            ASSERT_EQ(c.size(), right.size()) << c;
            EXPECT_NE(c[0], '0') << c;
            for (std::size_t k = 0; k < c.size(); ++k)
                EXPECT_TRUE(nearDigit(right[k], c[k], k == 0)) << c << " for " << right;
        }
        EXPECT_EQ(holding, 1);
        EXPECT_EQ(shown.size(), 5u);
    }
    EXPECT_EQ(shapes, (std::set<int>{20, 21, 30, 31})) << "with and without a borrow";
}

TEST_F(SubtractingWholeNumbersModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        return p.minuend + "-" + p.subtrahend + "|" + p.choice[1] + "|" + p.choice[2] + "|" +
            p.choice[3] + "|" + p.choice[4] + "|" + p.choice[5];
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "999-676|323|333|312|422|413");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 7102681343790199991ull);
}

} // namespace
