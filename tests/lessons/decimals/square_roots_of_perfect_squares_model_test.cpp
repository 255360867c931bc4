// The problems of "Square Roots of Perfect Squares" over many seeds: the square's root (found here
// by counting up, not by the model) is choice 1, the other choices lie in its own ten, the square
// ends in 1, 4, 5, 6 or 9, and a seed always gives the same problem; the digit cases of the
// explanation name the right candidates.

#include "lessons/decimals/square_roots_of_perfect_squares_model.h"

#include "engine/flow/random.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

using namespace square_roots_of_perfect_squares;

class SquareRootsOfPerfectSquaresModelTest : public testsupport::AppTest {};

TEST_F(SquareRootsOfPerfectSquaresModelTest, TheRootStandsInExactlyOneOfFourChoicesOfItsTen)
{
    std::set<int> roots;
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        int square = 0;
        // sscanf returns 1 only when the integer after "Find the square root of" was read, so a
        // prompt in any other form stops this seed here.
        ASSERT_EQ(std::sscanf(prompt(p).c_str(), "Find the square root of %d.", &square), 1);
        // Counts up from 1 to the first root whose square is not below the square; for 2916 it
        // stops at 54, and for a square that is not perfect it overshoots, which the next
        // assertion catches.
        int root = 1;
        while (root * root < square)
            ++root;
        ASSERT_EQ(root * root, square) << "a perfect square";
        roots.insert(root);
        EXPECT_GE(root, 11);
        EXPECT_LE(root, 69);
        EXPECT_NE(root % 10, 0);
        // Roots that do not end in 0 give a square whose last digit comes from d×d, so only 1, 4,
        // 5, 6 or 9 can occur: 3×3=9, 4×4=16, 5×5=25.
        EXPECT_NE(std::string("14569").find(char('0' + square % 10)), std::string::npos);
        std::set<std::string> shown;
        int holding = 0;
        for (std::size_t i = 1; i <= 4; ++i) {
            shown.insert(p.choice[i]);
            holding += p.choice[i] == std::to_string(root);
            // Integer division compares tens: 57/10 and 54/10 are both 5.
            EXPECT_EQ(std::stoi(p.choice[i]) / 10, root / 10) << p.choice[i];
        }
        EXPECT_EQ(holding, 1);
        EXPECT_EQ(shown.size(), 4u);
        EXPECT_EQ(p.choice[std::size_t(p.rightChoice)], std::to_string(root));
        // The explanation's candidates hold the root.
        const DigitCase c = digitCase(square % 10);
        // digitCase gives one or two last digits for the root, and second is 0 when there is only
        // one (as for 5); so for 2916 with lowerTen 50, 50+4 or 50+6 must equal 54.
        EXPECT_TRUE(p.lowerTen + c.first == root || (c.second && p.lowerTen + c.second == root));
        EXPECT_LT(p.lowerTen, root);
        EXPECT_GT(p.upperTen, root);
    }
    // The roots 11 to 69 are 59 values; leaving out 20, 30, 40, 50 and 60 leaves 54.
    EXPECT_EQ(roots.size(), 54u) << "every root from 11 to 69 but the tens";
}

TEST_F(SquareRootsOfPerfectSquaresModelTest, ChoicesAndSentencesOfKnownRoots)
{
    const auto choicesOf = [](int root) {
        Problem p;
        p.root = root;
        makeChoices(p);
        return p.choice[1] + " " + p.choice[2] + " " + p.choice[3] + " " + p.choice[4];
    };
    // Choice 1 is always the root, and the rest run up or down from it within its own ten, as
    // these strings fix.
    EXPECT_EQ(choicesOf(45), "45 46 47 48");
    EXPECT_EQ(choicesOf(56), "56 55 54 53");
    EXPECT_EQ(choicesOf(11), "11 12 13 14");
    EXPECT_EQ(choicesOf(69), "69 68 67 66");
    EXPECT_EQ(choicesOf(54), "54 55 56 57");
    Problem p;
    p.square = 2916;
    EXPECT_EQ(prompt(p), "Find the square root of 2916.");
    EXPECT_EQ(digitCase(6).tail, " is 6.  So the last digit of the square root must be 4 or 6.");
    EXPECT_EQ(digitCase(9).why, "Why?  Because 3 \x8D 3 = 9 and 7 \x8D 7 = 49 and no other digits "
                                "have a square ending in 9.");
    EXPECT_EQ(digitCase(5).second, 0);
    EXPECT_EQ(digitCase(5).third, "Let's check to be sure we have found the right answer.");
}

TEST_F(SquareRootsOfPerfectSquaresModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        return prompt(p) + "|" + p.choice[1] + "|" + p.choice[4];
    };
    // Prompt and choices 1 and 4 of 300 seeds must keep this fingerprint, so any change to
    // generation or wording shows up here.
    EXPECT_EQ(testsupport::seedFingerprint(300, problem), 0x9C566AFB5B4E35CBull);
}

} // namespace
