// The equations of "Solving More Complex Linear Equations" over many seeds: each is read back
// from its printed sides and solved here in exact fractions; the solution is whole and not 0, it
// is right in exactly one box (a box A to D, or E when none of them holds it), and no two boxes
// hold the same value.

#include "lessons/unit03/linear_equation_text.h"
#include "lessons/unit03/solving_more_complex_linear_equations_model.h"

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

using namespace solving_more_complex_linear_equations;

class MoreComplexModelTest : public testsupport::AppTest {};

const unit03::FiveBoxModel<Problem> kModel{generateProblem, makeChoices, leftSide, rightSide};

TEST_F(MoreComplexModelTest, TheSolutionIsRightInExactlyOneBoxAndNoTwoBoxesAgree)
{
    int minusOne = 0;
    unit03::checkEquationsOverSeeds(kModel, [&](const eqread::Equation &e) {
        const long a = e.left.k, b = e.right.k, c = e.left.m, d = e.right.m;
        EXPECT_GE(std::labs(a) - std::labs(b), 2);
        EXPECT_NE(b, 0);
        EXPECT_NE(c, 0);
        EXPECT_NE(d, 0);
        EXPECT_LE(std::labs(a), 9);
        EXPECT_NE(std::labs(c), std::labs(d));
        minusOne += b == 1 || b == -1;
    });
    EXPECT_GT(minusOne, 0) << "b = 1 and b = -1 turn up";
}

TEST_F(MoreComplexModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] { return unit03::problemText(kModel); };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "8y + 3=5y + 12|3@3|-5@1|-3@2|-1.153846@4|-1@5|1");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 4078817722524492815ull);
}

} // namespace
