// The Simplifying Expressions problems over many seeds: the expression shown is added up term by
// term here, its simplified form stands in exactly one box (or in none when "None of the above"
// is right), the five choices differ, and the ranges and the shape of the expression hold.

#include "lessons/unit03/simplifying_expressions_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/unit03/simplifying_expressions_read.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

using namespace simplifying_expressions;

class SimplifyingExpressionsModelTest : public testsupport::AppTest {};

TEST_F(SimplifyingExpressionsModelTest, TheSimplifiedFormIsInExactlyOneBoxUnlessNoneIsRight)
{
    int noneRight = 0;
    std::set<char> letters;
    const int seeds = 3000;
    for (int seed = 0; seed < seeds; ++seed) {
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + p.expression);

        // Variable term, constant, variable term, constant; 15 characters, 16 after a minus.
        EXPECT_EQ(p.expression.size(), p.A < 0 ? 16u : 15u);
        const auto e = simpread::read(p.expression);
        ASSERT_TRUE(e);
        letters.insert(e->letter);
        EXPECT_NE(std::string("defxrzmn").find(e->letter), std::string::npos);
        EXPECT_GE(std::abs(e->k), 2);
        EXPECT_NE(e->m, 0);
        for (int x : {p.A, p.B, p.C}) {
            EXPECT_GE(std::abs(x), 2);
            EXPECT_LE(std::abs(x), 9);
        }
        EXPECT_TRUE(p.D != 0 && std::abs(p.D) <= 9);
        // The signs stand where the column table says.
        for (int i = 1; i <= 3; ++i) {
            const char sign = p.expression[static_cast<std::size_t>(p.signOffset[static_cast<std::size_t>(i)])];
            EXPECT_TRUE(sign == '+' || sign == '-');
        }

        // The four shown choices (box E says "None of the above").
        int right = 0;
        std::set<std::string> shown;
        for (int k = 1; k <= 4; ++k) {
            const std::string &c = p.choice[static_cast<std::size_t>(k)];
            shown.insert(c);
            const auto value = simpread::read(c);
            ASSERT_TRUE(value) << c;
            EXPECT_EQ(value->letter, e->letter);
            if (*value == *e)
                ++right;
        }
        EXPECT_EQ(shown.size(), 4u);
        if (p.rightChoice == 5) {
            ++noneRight;
            EXPECT_EQ(right, 0);
        } else {
            EXPECT_EQ(p.rightChoice, 1);
            EXPECT_EQ(right, 1);
            EXPECT_EQ(simpread::read(p.choice[1]), e);
            EXPECT_EQ(p.choice[1], simplified(p));
        }
    }
    EXPECT_EQ(letters.size(), 8u);
    EXPECT_GT(noneRight, seeds / 7);
    EXPECT_LT(noneRight, seeds / 3);
}

TEST_F(SimplifyingExpressionsModelTest, ChoiceTextsWriteTheCoefficientAndTheConstant)
{
    Problem p;
    p.v = 'x';
    struct Case {
        int k, m;
        const char *text;
    };
    const Case cases[] = {{6, 3, "6x + 3"}, {-6, -3, "-6x - 3"}, {1, 0, "x"},
                          {0, 7, "x + 7"},  {-1, 14, "-x + 14"}, {12, -5, "12x - 5"}};
    for (const Case &c : cases)
        EXPECT_EQ(choiceText(p, c.k, c.m), c.text);
}

TEST_F(SimplifyingExpressionsModelTest, SeedsKeepTheProblemsTheyAlwaysGave)
{
    const auto line = [] {
        Problem p = generateProblem();
        makeChoices(p);
        std::string s = p.expression;
        for (int k = 1; k <= 5; ++k)
            s += "|" + p.choice[static_cast<std::size_t>(k)];
        return s + "|" + std::to_string(p.rightChoice);
    };
    EXPECT_EQ(testsupport::seedFingerprint(200, line), 16384762859775333377u);
}

} // namespace
