// The equations of "Solving Linear Equations with 2 Operations" over many seeds: each is read
// back from its printed sides and solved here in exact fractions; the solution is whole and not
// 0, it is right in exactly one box (a box A to D, or E when none of them holds it), no two boxes
// hold the same value, and every choice reads back from its seven-digit text as the fraction it
// stands for. The mixed-number splitter is checked on the texts NumStr writes.

#include "lessons/unit03/linear_equation_text.h"
#include "lessons/unit03/solving_linear_equations_with_2_operations_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"
#include "platform/basic.h"

#include "tests/lessons/unit03/unit03_play.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace solving_linear_equations_2;

class TwoOperationsModelTest : public testsupport::AppTest {};

const unit03::FiveBoxModel<Problem> kModel{generateProblem, makeChoices, leftSide, rightSide};

TEST_F(TwoOperationsModelTest, TheSolutionIsRightInExactlyOneBoxAndNoTwoBoxesAgree)
{
    int minusOne = 0;
    unit03::checkEquationsOverSeeds(kModel, [&](const eqread::Equation &e) {
        const long a = e.left.k, c = e.left.m, d = e.right.m;
        EXPECT_EQ(e.right.k, 0) << "a number on the right";
        EXPECT_NE(a, 0);
        EXPECT_NE(a, 1);
        EXPECT_NE(c, 0);
        EXPECT_LE(std::labs(a), 9);
        EXPECT_NE(std::labs(c), std::labs(d));
        EXPECT_LE(std::labs(c), 15);
        EXPECT_LE(std::labs(d), 15);
        minusOne += a == -1;
    });
    EXPECT_GT(minusOne, 0);
}

TEST_F(TwoOperationsModelTest, MixedNumbersReadBackTheSingleTextsNumStrWrites)
{
    struct Case {
        float value;
        const char *whole, *numerator, *denominator;
    };
    const Case cases[] = {
        {-8.0f / 3, "-2", "2", "3"}, {-1.0f / 3, "", "-1", "3"}, {4.0f, "4", "", ""},
        {0.0f, "0", "", ""},         {13.0f / 9, "1", "4", "9"}, {-15.0f / 7, "-2", "1", "7"},
        {0.5f, "", "1", "2"},
    };
    for (const Case &k : cases) {
        const std::string text = NumStr(k.value);
        const linear_equation::MixedNumber m =
            linear_equation::SplitMixedNumber(platform::Val(text));
        EXPECT_EQ(m.whole, k.whole) << text;
        EXPECT_EQ(m.numerator, k.numerator) << text;
        EXPECT_EQ(m.denominator, k.denominator) << text;
    }
    EXPECT_EQ(unit03::choiceValue(NumStr(-8.0f / 3)), eqread::fraction(-8, 3));
    EXPECT_EQ(unit03::choiceValue(NumStr(-1.0f / 3)), eqread::fraction(-1, 3));
    EXPECT_EQ(unit03::choiceValue("-7"), eqread::fraction(-7, 1));
}

TEST_F(TwoOperationsModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] { return unit03::problemText(kModel); };
    UseRandomSeed(16678);
    EXPECT_EQ(problem(), "-m + 7=5|2@4|12@1|-27@3|9@2|27@5|1");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 9768456983871017734ull);
}

} // namespace
