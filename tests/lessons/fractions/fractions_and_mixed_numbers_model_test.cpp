// The problems of "Fractions and Mixed Numbers" over many seeds: the pie keeps its range and never
// asks one half or a reducible fraction; the fraction eaten (worked out here as an exact value)
// stands in exactly one box, or in none when "None of the above" is right; no two choices are
// equal in value; a seed always gives the same problem.

#include "lessons/fractions/fractions_and_mixed_numbers_model.h"

#include "engine/flow/random.h"

#include "tests/support/rational.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace fractions_and_mixed_numbers;
using testsupport::Rational;

class FractionsAndMixedNumbersModelTest : public testsupport::AppTest {};

Rational choiceValue(const Problem &p, int k)
{
    return Rational::parse(p.num[std::size_t(k)] + "/" + p.den[std::size_t(k)]);
}

TEST_F(FractionsAndMixedNumbersModelTest, TheFractionEatenStandsInExactlyOneBoxOrInNone)
{
    std::set<std::string> asked;
    int noneRight = 0;
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        ASSERT_GE(p.pieces, 3);
        ASSERT_LE(p.pieces, 7);
        ASSERT_GE(p.eaten, 1);
        ASSERT_LT(p.eaten, p.pieces);
        const Rational eaten(p.eaten, p.pieces);
        EXPECT_EQ(eaten.den, p.pieces) << "asked in lowest terms";
        EXPECT_FALSE(eaten == Rational(1, 2));
        asked.insert(std::to_string(p.eaten) + "/" + std::to_string(p.pieces));
        EXPECT_GE(p.person, 1);
        EXPECT_LE(p.person, 6);
        EXPECT_GE(p.food, 1);
        EXPECT_LE(p.food, 3);

        int holding = 0;
        for (int i = 1; i <= 4; ++i) {
            holding += choiceValue(p, i) == eaten;
            for (int j = i + 1; j <= 4; ++j)
                EXPECT_FALSE(choiceValue(p, i) == choiceValue(p, j)) << i << " " << j;
        }
        if (p.rightChoice == 5) {
            ++noneRight;
            EXPECT_EQ(holding, 0);
        } else {
            EXPECT_EQ(p.rightChoice, 1);
            EXPECT_EQ(holding, 1);
            EXPECT_TRUE(choiceValue(p, 1) == eaten);
        }
        std::set<int> boxes(p.boxOrder.begin() + 1, p.boxOrder.end());
        EXPECT_EQ(boxes, (std::set<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(p.boxOrder[5], 5);
        // Every choice fits its box: at most two digits over two.
        for (int i = 1; i <= 4; ++i) {
            EXPECT_LE(p.num[std::size_t(i)].size(), 2u);
            EXPECT_LE(p.den[std::size_t(i)].size(), 2u);
        }
    }
    EXPECT_EQ(asked, (std::set<std::string>{"1/3", "2/3", "1/4", "3/4", "1/5", "2/5", "3/5", "4/5", "1/6",
                                            "5/6", "1/7", "2/7", "3/7", "4/7", "5/7", "6/7"}));
    EXPECT_GT(noneRight, 100);
    EXPECT_LT(noneRight, 350);
}

TEST_F(FractionsAndMixedNumbersModelTest, TheStoryNamesThePersonThePiecesAndTheFood)
{
    Problem p;
    p.pieces = 6;
    p.eaten = 5;
    p.person = 4;
    p.food = 2;
    const auto lines = storyLines(p);
    EXPECT_EQ(lines[0], "If Sue ate 5");
    EXPECT_EQ(lines[1], "of the 6 pieces,");
    EXPECT_EQ(lines[2], "what fraction of the");
    EXPECT_EQ(lines[3], "pizza did she eat?");
    p.person = 2;
    p.food = 3;
    EXPECT_EQ(storyLines(p)[3], "cake did he eat?");
}

// The problems of seeds 0 to 499 are pinned: a retry, a review and diagnostic item 5 depend on a
// seed keeping its problem.
TEST_F(FractionsAndMixedNumbersModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        std::string s = std::to_string(p.eaten) + "/" + std::to_string(p.pieces) + " " + p.name() + " " +
            p.foodName();
        for (int i = 1; i <= 5; ++i) {
            const std::size_t k = std::size_t(p.boxOrder[std::size_t(i)]);
            s += "|" + (k == 5 ? std::string("none") : p.num[k] + "/" + p.den[k]);
        }
        return s + "|" + std::to_string(p.rightChoice);
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "6/7 Cindy pizza|4/7|7/6|6/7|1/7|none|1");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 0x6ACE6F246D300C19ull);
}

} // namespace
