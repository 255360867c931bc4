// The Properties of Equations problems over many seeds: every equation shown is read back and
// solved here in exact fractions; in the plain form exactly one of boxes A to D has the given
// equation's solution and it is the right box, in the negated form exactly one has not and it is
// the right box; box E reads "None of the above"; no two boxes read alike; the texts of equations
// follow the lesson's writing rules.

#include "lessons/unit03/properties_of_equations_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/unit03/equation_read.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

using namespace properties_of_equations;

class PropertiesOfEquationsModelTest : public testsupport::AppTest {};

TEST_F(PropertiesOfEquationsModelTest, TheRightBoxIsTheOnlyEquivalentOrTheOnlyNonEquivalentOne)
{
    int negatedSeen = 0;
    for (int seed = 0; seed < 3000; ++seed) {
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p, false);
        const std::string given = givenText(p);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + given);

        const auto g = eqread::read(given);
        ASSERT_TRUE(g);
        EXPECT_TRUE(g->letter >= 'p' && g->letter <= 'y');
        const auto solution = eqread::solve(*g);
        ASSERT_TRUE(solution);
        EXPECT_EQ(solution->den, 1);
        EXPECT_LE(std::labs(solution->num), 3);
        EXPECT_LE(std::labs(g->left.k), 48);
        EXPECT_LE(std::labs(g->left.m), 24);
        EXPECT_LE(std::labs(g->right.k), 24);

        EXPECT_EQ(p.boxText[5], "None of the above");
        ASSERT_TRUE(p.correctBox >= 1 && p.correctBox <= 4);
        std::set<std::string> texts;
        int equivalent = 0, notEquivalent = 0, odd = 0;
        for (int n = 1; n <= 4; ++n) {
            const std::string &t = p.boxText[static_cast<std::size_t>(n)];
            texts.insert(t);
            const auto e = eqread::read(t);
            ASSERT_TRUE(e) << t;
            EXPECT_EQ(e->letter, g->letter);
            EXPECT_NE(e->left.k, 0) << t;
            const bool same = eqread::solve(*e) == solution;
            equivalent += same ? 1 : 0;
            notEquivalent += same ? 0 : 1;
            if (same != !p.negated())
                continue;
            odd = n;
        }
        EXPECT_EQ(texts.size(), 4u);
        if (p.negated()) {
            ++negatedSeen;
            EXPECT_EQ(notEquivalent, 1);
        } else {
            EXPECT_EQ(equivalent, 1);
        }
        EXPECT_EQ(odd, p.correctBox);
    }
    EXPECT_GT(negatedSeen, 1000);
    EXPECT_LT(negatedSeen, 2000);
}

TEST_F(PropertiesOfEquationsModelTest, AnExampleWalksFiveBuiltEquationsAndTheWalkthroughKeepsTheSolution)
{
    for (int seed = 0; seed < 500; ++seed) {
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p, true);
        const auto solution = eqread::solve(*eqread::read(givenText(p)));
        std::set<std::string> texts;
        int right = 0;
        for (int n = 1; n <= 5; ++n) {
            const std::string &t = p.boxText[static_cast<std::size_t>(n)];
            texts.insert(t);
            const int i = choiceInBox(p, n);
            ASSERT_GE(i, 1);
            // What the walkthrough builds always solves as the given does; it matches the box
            // exactly when the choice was not spoiled.
            const std::string built = choiceText(p, i, true);
            EXPECT_EQ(eqread::solve(*eqread::read(built)), solution) << built;
            EXPECT_EQ(built == t, !spoiled(p, i)) << built << " / " << t;
            const bool same = eqread::solve(*eqread::read(t)) == solution;
            if (same != !p.negated())
                continue;
            right = n;
        }
        EXPECT_EQ(texts.size(), 5u);
        EXPECT_EQ(right, p.correctBox);
    }
}

TEST_F(PropertiesOfEquationsModelTest, EquationTextsFollowTheWritingRules)
{
    struct Case {
        long B, C, E, w;
        const char *text;
    };
    // a = C + E, D = E·w + B.
    const Case cases[] = {
        {3, -1, 2, 2, "x + 3 = -x + 7"},
        {0, 0, -1, 6, "-x = - 6"},
        {0, 0, 2, 0, "2x = 0"},
        {-4, 3, 2, 2, "5x - 4 = 3x "},
        {5, 0, 3, -1, "3x + 5 = 2"},
        {0, -2, -3, 1, "-5x = -2x - 3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(equationText('x', {c.B, c.C, c.E}, c.w), c.text);
}

TEST_F(PropertiesOfEquationsModelTest, ASubtractionIsToldWithoutItsSign)
{
    Problem p;
    p.op = {0, 1, 1, 2, 3, 1};
    p.k = {0, -3, 2, -2, -1, 3};
    EXPECT_EQ(toldOperation(p, 1), std::make_pair(4, 3));
    EXPECT_EQ(toldOperation(p, 2), std::make_pair(1, 2));
    EXPECT_EQ(toldOperation(p, 3), std::make_pair(2, -2));
    EXPECT_EQ(toldOperation(p, 4), std::make_pair(3, -1));
}

TEST_F(PropertiesOfEquationsModelTest, SeedsKeepTheProblemsTheyAlwaysGave)
{
    const auto line = [] {
        Problem p = generateProblem();
        makeChoices(p, false);
        std::string s = givenText(p);
        for (int n = 1; n <= 5; ++n)
            s += "|" + p.boxText[static_cast<std::size_t>(n)];
        return s + "|" + std::to_string(p.correctBox);
    };
    EXPECT_EQ(testsupport::seedFingerprint(200, line), 6463088790830886674u);
}

} // namespace
