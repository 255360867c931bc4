// The problems of "Solving Quadratic Equations" over many seeds: the equation read back from its
// text is solved here by trying whole numbers, and the roots that the test finds stand in exactly
// one of boxes A to D (in none when "None of the above" is right); no two choices name the same
// roots; every choice fits its box; the factor list and the choices of the worked cases.

#include "lessons/unit12/solving_quadratic_equations_model.h"

#include "engine/flow/answer_boxes.h"
#include "engine/flow/random.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include "whole_roots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

namespace {

using namespace solving_quadratic_equations;

class SolvingQuadraticEquationsModelTest : public testsupport::AppTest {};

// b and c of "x² + 5x - 6" read from the text (the square is code 145).
std::pair<int, int> readEquation(const std::string &text)
{
    char sb = 0, sc = 0;
    int b = 0, c = 0;
    EXPECT_EQ(std::sscanf(text.c_str(), "x\x91 %c %dx %c %d", &sb, &b, &sc, &c), 4) << text;
    return {sb == '-' ? -b : b, sc == '-' ? -c : c};
}

using wholeroots::roots;

// The two roots an answer "x = -2, x = 3" names.
std::multiset<int> named(const std::string &answer)
{
    int r1 = 0, r2 = 0;
    EXPECT_EQ(std::sscanf(answer.c_str(), "x = %d, x = %d", &r1, &r2), 2) << answer;
    return {r1, r2};
}

TEST_F(SolvingQuadraticEquationsModelTest, TheRootsStandInExactlyOneBoxAndNoTwoChoicesAgree)
{
    int noneRight = 0;
    std::set<int> ms, sizes;
    const int seeds = 3000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        EXPECT_NE(p.m, 0);
        EXPECT_NE(p.n, 0);
        EXPECT_LE(std::abs(p.m), std::abs(p.n));
        EXPECT_LE(std::abs(p.n), 10);
        ms.insert(p.m);
        sizes.insert(answerFontSize(p));

        const auto [b, c] = readEquation(p.quadraticText);
        const std::multiset<int> right = roots(b, c);
        ASSERT_EQ(right.size(), 2u) << p.quadraticText;

        int holding = 0;
        std::set<std::multiset<int>> seen;
        for (std::size_t k = 1; k <= 4; ++k) {
            const std::multiset<int> r = named(p.choice[k]);
            holding += r == right;
            EXPECT_TRUE(seen.insert(r).second) << p.choice[k] << " repeats a pair of roots";
            EXPECT_TRUE(picAnswerTextFits(p.choice[k], AnswerBoxColumns, answerFontSize(p)))
                << p.choice[k];
        }
        if (p.rightChoice == 5) {
            ++noneRight;
            EXPECT_EQ(holding, 0) << "no box A-D holds the roots when box E is right";
        } else {
            EXPECT_EQ(p.rightChoice, 1);
            EXPECT_EQ(holding, 1);
            EXPECT_EQ(named(p.choice[1]), right);
        }
    }
    EXPECT_EQ(sizes.size(), 2u) << "a smaller font only where a choice needs it";
    EXPECT_EQ(sizes.count(AnswerFontSize), 1u);
    EXPECT_EQ(ms.size(), 20u) << "every m from -10 to 10 but 0 turns up";
    EXPECT_GT(noneRight, seeds / 20);
    EXPECT_LT(noneRight, seeds / 6);
}

TEST_F(SolvingQuadraticEquationsModelTest, TextsAndTheFactorListOfTheWorkedCases)
{
    Problem p;
    p.m = 2;
    p.n = 3;
    p.b = 5;
    p.c = 6;
    p.quadraticText = quadraticText(5, 6);
    EXPECT_EQ(p.quadraticText, "x\x91 + 5x + 6");
    EXPECT_EQ(quadraticText(1, -2), "x\x91 + 1x - 2") << "the coefficient 1 is written";
    EXPECT_EQ(quadraticText(-7, 10), "x\x91 - 7x + 10");
    EXPECT_EQ(answerText({2, -3}), "x = -2, x = 3");
    EXPECT_EQ(factorText(2), "(x +\xFF" "2)");
    EXPECT_EQ(factorText(-10), "(x -\xFF" "10)");

    UseRandomSeed(5);
    makeChoices(p);
    const std::vector<FactorPair> list = {{3, 2}, {-3, -2}, {6, 1}, {-6, -1}};
    EXPECT_EQ(p.factorPairs, list);
    EXPECT_EQ(p.choice[2], "x = 2, x = 3");
    if (p.rightChoice == 1) {
        EXPECT_EQ(p.choice[1], "x = -2, x = -3");
    }
    EXPECT_EQ(p.choice[3], "x = -6, x = -1");
    EXPECT_EQ(p.choice[4], "x = 6, x = 1");

    // A square c: the pair of its root is never listed.
    p.m = p.n = -4;
    p.b = -8;
    p.c = 16;
    makeChoices(p);
    for (const FactorPair &f : p.factorPairs)
        EXPECT_NE(std::abs(f.m), std::abs(f.n));
    const std::vector<FactorPair> square = {{8, 2}, {-8, -2}, {16, 1}, {-16, -1}};
    EXPECT_EQ(p.factorPairs, square);
    EXPECT_EQ(p.chosenPairs[2], (FactorPair{8, 2}));
}

// A prime c lists only pairs that repeat choices 1 and 2, so choices 3 to 5 are fresh draws,
// drawn again while they repeat an earlier choice.
TEST_F(SolvingQuadraticEquationsModelTest, APrimeConstantTakesItsWrongChoicesFromFreshDraws)
{
    Problem p;
    p.m = -1;
    p.n = 7;
    p.b = 6;
    p.c = -7;
    p.quadraticText = quadraticText(6, -7);
    for (int seed = 0; seed < 200; ++seed) {
        UseRandomSeed(seed);
        makeChoices(p);
        std::set<std::multiset<int>> all;
        for (std::size_t k = 0; k < 5; ++k)
            all.insert({p.chosenPairs[k].m, p.chosenPairs[k].n});
        EXPECT_EQ(all.size(), 5u);
    }
}

// A seed gives the same problem every time: the retry, the explanation and a test item of the
// seed show what the student saw.
TEST_F(SolvingQuadraticEquationsModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        return p.quadraticText + "|" + p.choice[1] + "|" + p.choice[2] + "|" + p.choice[3] + "|" +
            p.choice[4] + "|" + std::to_string(p.rightChoice);
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "x\x91 + 20x + 100|x = -10, x = -10|x = 10, x = 10|x = -20, x = -5|"
                         "x = 20, x = 5|1");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 7067903935657418028ull);
}

} // namespace
