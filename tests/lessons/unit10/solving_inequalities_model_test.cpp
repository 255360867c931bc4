// The problems of "Solving Inequalities" over many seeds: the numbers keep their ranges and the
// inequality is always sound (a coefficient left after gathering the letter terms, never 1 or -1,
// a solution other than 0, whole in the first seven generations); its solved form, worked out
// here with exact fractions and checked on points on both sides, stands in exactly one of boxes A
// to D as the boxes write it (letter, sign, mixed number), or in none when "None of the above" is
// right; no two boxes show one value and none shows 0; and a seed always gives the same problem.

#include "lessons/unit10/solving_inequalities_model.h"

#include "engine/flow/random.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include "solving_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

using namespace solving_inequalities;
namespace sr = solvingreading;

class SolvingInequalitiesModelTest : public testsupport::AppTest {};

// The inequality as the screen writes it.
std::string shown(const Problem &p)
{
    return buildSide(p.a, p.b, p.letter).text + " " + p.sign + " " + buildSide(p.c, p.d, p.letter).text;
}

// What box `k` shows, as the box writes it: the letter, the choice's sign and its value as the
// mixed number of its numerator over its denominator.
sr::Solved boxShows(const Problem &p, int k)
{
    const std::string &choice = p.choice[std::size_t(p.boxOrder[std::size_t(k)])];
    const BoxNumber n = boxNumber(choiceValue(choice));
    sr::Solved s;
    s.letter = p.letter[0];
    s.sign = choice.back();
    s.value = sr::Frac(std::stol(n.num), std::stol(n.den));
    s.ok = true;
    return s;
}

TEST_F(SolvingInequalitiesModelTest, TheSolvedFormStandsInExactlyOneBoxOrInNone)
{
    const int seeds = 3000;
    int noneRight = 0, redrawn = 0, reversed = 0, constantRight = 0;
    std::set<std::string> signs, letters;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = drawProblem();
        ASSERT_GE(p.a, -9);
        ASSERT_LE(p.a, 9);
        ASSERT_GE(p.c, -9);
        ASSERT_LE(p.c, 9);
        ASSERT_GE(p.b, -15);
        ASSERT_LE(p.b, 15);
        ASSERT_GE(p.d, -15);
        ASSERT_LE(p.d, 15);
        EXPECT_NE(p.a, 0);
        EXPECT_NE(std::fabs(p.a - p.c), 1);
        EXPECT_NE(std::fabs(p.b), std::fabs(p.d));
        EXPECT_NE(std::fabs(p.a), std::fabs(p.c));
        signs.insert(p.sign);
        letters.insert(p.letter);
        redrawn += p.genCount > 0;
        constantRight += p.c == 0;

        const sr::Solved right = sr::solve(sr::readInequality(shown(p)));
        ASSERT_TRUE(right.ok) << shown(p);
        EXPECT_FALSE(right.value == sr::Frac(0));
        if (p.genCount < 7) {
            EXPECT_EQ(right.value.d, 1) << "a whole solution for " << shown(p);
        }
        reversed += right.sign != p.sign[0];

        int holding = 0;
        std::vector<sr::Frac> values;
        for (int k = 1; k <= 4; ++k) {
            const sr::Solved box = boxShows(p, k);
            holding += box == right;
            EXPECT_FALSE(box.value == sr::Frac(0)) << "box " << k << " shows 0";
            for (const sr::Frac &v : values)
                EXPECT_FALSE(v == box.value) << "two boxes show " << v.text();
            values.push_back(box.value);
        }
        EXPECT_EQ(p.boxOrder[5], 5);
        if (p.rightChoice == 5) {
            ++noneRight;
            EXPECT_EQ(holding, 0) << right.text() << " stands in a box though E is right";
            for (const sr::Frac &v : values)
                EXPECT_FALSE(v == right.value) << "the right value stands in a box, with another sign";
        } else {
            EXPECT_EQ(holding, 1) << right.text() << " in " << shown(p);
        }
    }
    EXPECT_EQ(signs.size(), 4u);
    EXPECT_EQ(letters.size(), 6u);
    EXPECT_NEAR(double(noneRight) / seeds, 0.2, 0.03);
    EXPECT_GT(redrawn, 0) << "some first draws would show 0 and are drawn again";
    EXPECT_GT(reversed, seeds / 5) << "a negative coefficient reverses the sign";
    EXPECT_GT(constantRight, seeds / 4);
}

// Over every seed the problem is drawn whole within seven generations, so its solution is a whole
// number, and the explanation's last row (the solved inequality from column 17, one blank, an
// arrow three columns long and " SOLUTION") ends inside the 40 columns.
TEST_F(SolvingInequalitiesModelTest, EverySeedsSolutionRowFitsThePanel)
{
    for (int seed = 0; seed < 32767; ++seed) {
        UseRandomSeed(seed);
        const Problem p = drawProblem();
        ASSERT_LT(p.genCount, 7) << "seed " << seed;
        const Side solved = buildSide(0, (p.d - p.b) / (p.a - p.c), p.letter);
        ASSERT_EQ(solved.text.find('/'), std::string::npos) << "seed " << seed;
        const double arrowEnd = 21 + solved.constLen + 2 + 3.5;
        ASSERT_LE(arrowEnd + 9, 41) << "seed " << seed << ": " << solved.text;
    }
}

TEST_F(SolvingInequalitiesModelTest, SidesMixedNumbersAndTheExplanationsTexts)
{
    struct SideCase {
        float k, m;
        const char *text;
        int termLen, constLen;
    };
    for (const SideCase &c : {SideCase{3, 5, "3x + 5", 2, 3}, SideCase{-1, -2.5f, "-x - 2 1/2", 2, 7},
                              SideCase{0, 7, "7", 0, 0}, SideCase{0, -7, "-7", 0, 1},
                              SideCase{2, -9, "2x - 9", 2, 3}, SideCase{0, 0, "0", 0, 0},
                              SideCase{1, 0, "x", 1, 0}, SideCase{0, 1.0f / 3, "1/3", 0, 2}}) {
        const Side s = buildSide(c.k, c.m, "x");
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.termLen, c.termLen) << c.text;
        EXPECT_EQ(s.constLen, c.constLen) << c.text;
    }
    const Mixed m = mixedParts(choiceValue("2.333333>"));
    EXPECT_EQ(m.whole + "|" + m.num + "|" + m.den, "2|1|3");
    const Mixed n = mixedParts(-1.0 / 3);
    EXPECT_EQ(n.whole + "|" + n.num + "|" + n.den, "|-1|3");
    const BoxNumber b = boxNumber(choiceValue("-2.333333<"));
    EXPECT_EQ(b.num + "/" + b.den, "-7/3");
    EXPECT_TRUE(b.negative);
    EXPECT_EQ(reciprocal(3), "1/3");
    EXPECT_EQ(reciprocal(-4), "-1/4");
    EXPECT_EQ(reciprocal(-1), "-1");
    EXPECT_EQ(quotientText(-4), "-4");
    EXPECT_EQ(quotientText(7.0 / 3), "2\xFF" "1/3");
    EXPECT_EQ(quotientText(-1.0 / 3), "-1/3");
    EXPECT_EQ(term(1, "y"), "y");
    EXPECT_EQ(term(-1, "y"), "-y");
    EXPECT_EQ(term(-3, "y"), "-3y");
    Problem p;
    p.letter = "y";
    EXPECT_EQ(prompt(p), "Solve for \"y\" in the inequality below:");
}

TEST_F(SolvingInequalitiesModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        const Problem p = drawProblem();
        std::string s = shown(p) + "|" + std::to_string(p.rightChoice) + "|";
        for (int k = 1; k <= 5; ++k)
            s += p.choice[std::size_t(p.boxOrder[std::size_t(k)])] + "|";
        return s;
    };
    testsupport::expectSeedsRedraw({0, 1, 77, 32766}, problem,
                                   [](const std::string &a, const std::string &b) { EXPECT_EQ(a, b); });
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "5z + 12 > 2z|1|-7>|-4>|-1.714286<|-28>|11>|");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 8783331637277245372ull);
}

} // namespace
