// The problems of "Using the Percent Equation" over many seeds: the amount is below the base and
// the percent has at most two decimals, the number asked for (worked out here in exact decimal
// arithmetic from the question's text) is choice 1 or, when a decoy took its place, in no box,
// no two boxes hold the same number, every number shown is its exact value to seven digits, and a
// seed always gives the same problem.

#include "lessons/decimals/using_the_percent_equation_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/decimals/percent_reading.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>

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
        p.amount = a;
        p.base = b;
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

// Every number the lesson shows is the exact value of the arithmetic its problem implies, rounded
// once to the seven significant digits the lesson writes, without a 0 before the point: a box
// reading "720.0001" or ".9499999" would tell a student it is a wrong answer. The values are
// worked out here as fractions of whole numbers from the amount and the base alone.
TEST_F(UsingThePercentEquationModelTest, EveryNumberShownIsItsExactValueToSevenDigits)
{
    int rounded = 0; // shown values that are not exact in decimal
    // n / d rounded half up to seven significant digits, in whole-number arithmetic.
    const auto sevenDigits = [&rounded](long long n, long long d) {
        int scale = 0;
        while (n < 1000000 * d) {
            n *= 10;
            ++scale;
        }
        rounded += n % d != 0;
        long long units = (2 * n + d) / (2 * d);
        if (units == 10000000) {
            units /= 10;
            --scale;
        }
        return decimal_text::write(units, scale);
    };
    for (int seed = 0; seed <= 32766; ++seed) {
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        const long long a = p.amount, b = p.base;
        const std::string q = problemText(p) + " (seed " + std::to_string(seed) + ")";
        // The right number, then the kind's three slips: P x b, b / P / 100, b / P x 100;
        // a / b, a x b / 100, a x b x 100; a / P, a x P, a x P / 100 (P = 100 a / b).
        std::array<std::pair<long long, long long>, 5> v{};
        switch (p.problemKind) {
        case 1: v = {{{0, 1}, {a, 1}, {100 * a, 1}, {b * b, 10000 * a}, {b * b, a}}}; break;
        case 2: v = {{{0, 1}, {100 * a, b}, {a, b}, {a * b, 100}, {100 * a * b, 1}}}; break;
        default: v = {{{0, 1}, {b, 1}, {b, 100}, {100 * a * a, b}, {a * a, b}}}; break;
        }
        // Choice 1 is a decoy when "None of the above" is right.
        for (std::size_t i = p.rightChoice == 1 ? 1 : 2; i <= 4; ++i)
            EXPECT_EQ(p.choice[i], sevenDigits(v[i].first, v[i].second)) << q << ", choice " << i;
        EXPECT_EQ(p.percentText, sevenDigits(100 * a, b)) << q;
        EXPECT_EQ(percentNumberText(p), p.percentText) << q;
        EXPECT_EQ(percentDecimalText(p), sevenDigits(a, b)) << q;
    }
    EXPECT_GT(rounded, 0) << "some slips are not exact in decimal and are rounded";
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
    // Slips once worked on singles now read their exact values (seed 42: 720 and 7.2, not
    // 720.0001 and 7.200001); every problem, right answer and draw stayed as it was.
    EXPECT_EQ(testsupport::seedFingerprint(300, problem), 0x26393BD38BC92FF6ull);
}

} // namespace
