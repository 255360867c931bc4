// The problems of "Using the Percent Equation" over many seeds: the amount is below the base and
// the percent has at most two decimals, the number asked for (worked out here in exact decimal
// arithmetic from the question's text) is choice 1 or, when a decoy took its place, in no box,
// no two boxes hold the same number, and a seed always gives the same problem.

#include "lessons/decimals/using_the_percent_equation_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/decimals/percent_reading.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace using_the_percent_equation;

class UsingThePercentEquationModelTest : public testsupport::AppTest {};

TEST_F(UsingThePercentEquationModelTest, TheAskedNumberIsChoiceOneOrInNoBox)
{
    std::set<int> kinds;
    int decoys = 0;
    const int seeds = 3000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        kinds.insert(p.problemKind);
        EXPECT_LT(p.amount, p.base);
        EXPECT_GE(p.amount, 10);
        EXPECT_LE(p.base, 99);
        const std::string q = problemText(p);
        const std::string right = percent_reading::rightAnswer(q);
        ASSERT_FALSE(right.empty() || right == "?") << q;
        int holding = 0;
        for (std::size_t i = 1; i <= 4; ++i) {
            holding += decimal_text::sameValue(p.choice[i], right);
            EXPECT_EQ(p.choice[i].find('E'), std::string::npos) << p.choice[i];
            for (std::size_t j = 1; j < i; ++j)
                EXPECT_FALSE(decimal_text::sameValue(p.choice[i], p.choice[j]))
                    << q << ": " << p.choice[i] << " twice";
        }
        if (p.rightChoice == 1) {
            EXPECT_EQ(p.choice[1], right) << q;
            EXPECT_EQ(holding, 1) << q;
        } else {
            ASSERT_EQ(p.rightChoice, 5);
            EXPECT_EQ(holding, 0) << q;
            ++decoys;
        }
    }
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_GT(decoys, seeds / 7);
    EXPECT_LT(decoys, seeds / 4);
}

TEST_F(UsingThePercentEquationModelTest, TheSlipsOfEachKind)
{
    const auto choicesOf = [](int kind, int a, int b) {
        UseRandomSeed(3); // no decoy for this seed's draw
        Problem p;
        p.amount = float(a);
        p.base = float(b);
        p.percent = p.amount / p.base * 100;
        p.problemKind = kind;
        makeChoices(p);
        return p.rightChoice == 1 ? p.choice[1] + " " + p.choice[2] + " " + p.choice[3] + " " + p.choice[4]
                                  : std::string("decoy");
    };
    EXPECT_EQ(choicesOf(1, 20, 80), "20 2000 .032 320");
    EXPECT_EQ(choicesOf(2, 20, 80), "25 .25 16 160000");
    EXPECT_EQ(choicesOf(3, 20, 80), "80 .8 500 5");
    Problem p;
    p.problemKind = 1;
    p.percentText = "81.25";
    p.baseText = "16";
    EXPECT_EQ(problemText(p), "What number is 81.25% of 16?");
}

// A decoy never shows a number that a wrong answer shows too: amount 16 and base 20 in kind 1
// give the slip 25, and a decoy of 25 is drawn again.
TEST_F(UsingThePercentEquationModelTest, ADecoyNeverRepeatsAWrongAnswer)
{
    for (int seed = 0; seed < 3000; ++seed) {
        UseRandomSeed(seed);
        Problem p;
        p.amount = 16;
        p.base = 20;
        p.percent = 80;
        p.problemKind = 1;
        makeChoices(p);
        for (std::size_t i = 2; i <= 4; ++i)
            ASSERT_NE(p.choice[1], p.choice[i]) << "seed " << seed;
    }
}

TEST_F(UsingThePercentEquationModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        return problemText(p) + "|" + p.choice[1] + "|" + p.choice[2] + "|" + p.choice[3] + "|" +
            p.choice[4] + "|" + std::to_string(p.rightChoice);
    };
    EXPECT_EQ(testsupport::seedFingerprint(300, problem), 0x294109D55992B8A2ull);
}

} // namespace
