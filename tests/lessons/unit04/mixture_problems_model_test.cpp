// Mixture Problems over many seeds: the test reads quantity and percents back from the problem
// text, works out the amount added as an exact fraction (rounded half up to hundredths) and finds
// it in exactly one shown choice, or in none when "None of the above" is right; the problem is
// sound (the final percent strictly between the two others, at least 10) and fits four lines.

#include "lessons/unit04/mixture_problems_model.h"

#include "engine/flow/random.h"

#include "exact_amounts.h"

#include "tests/support/seed_fingerprint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <regex>
#include <set>

namespace {

using namespace mixture_problems;
using unit04test::roundedAmount;

struct Read {
    std::string added, unit, mixture, substance, finalWord;
    long long Q = 0, p1 = 0, pf = 0, p2 = 0;
};

bool read(const std::string &text, Read &r)
{
    static const std::regex re(" A scientist adds (\\w+) to (\\d+)\xFF(g|mL) of an? ([a-z ]+) that "
                               "is (\\d+)% (\\w+)\\.  How much (\\w+) was added if the final "
                               "(alloy|solution) is (\\d+)% (\\w+)\\?");
    std::smatch m;
    if (!std::regex_match(text, m, re))
        return false;
    r.added = m[1];
    r.Q = std::stoll(m[2]);
    r.unit = m[3];
    r.mixture = m[4];
    r.p1 = std::stoll(m[5]);
    r.substance = m[6];
    r.finalWord = m[8];
    r.pf = std::stoll(m[9]);
    r.p2 = r.added == "water" ? 0 : 100;
    return m[7] == r.added && m[10] == r.substance;
}

TEST(MixtureProblemsModel, TheAmountAddedStandsInExactlyOneShownChoiceOrNoneIsRight)
{
    std::map<std::string, int> mixtures;
    int water = 0, noneRight = 0;
    for (int seed = 0; seed < 4000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        Read r;
        ASSERT_TRUE(read(p.text, r)) << p.text;
        ++mixtures[r.mixture];
        water += r.added == "water";
        EXPECT_LE(problemLines(p.text), 4) << p.text;
        EXPECT_GE(r.Q, 2);
        EXPECT_LE(r.Q, 50);
        EXPECT_GE(r.p1, 11);
        EXPECT_LE(r.p1, 90);
        EXPECT_GE(r.pf, 10);
        EXPECT_LE(r.pf, 95);
        // The final percent lies strictly between the original and the additive.
        EXPECT_TRUE((r.p1 < r.pf && r.pf < r.p2) || (r.p2 < r.pf && r.pf < r.p1)) << p.text;
        if (r.mixture == "alloy") {
            EXPECT_NE(r.added, "water");
            EXPECT_NE(r.substance, "cesium");
            EXPECT_NE(r.substance, "uranium");
            EXPECT_EQ(r.finalWord, "alloy");
        } else {
            EXPECT_EQ(r.finalWord, "solution");
        }
        if (r.mixture == "salt water solution") {
            EXPECT_EQ(r.added, "salt");
        }
        EXPECT_EQ(r.unit, r.mixture == "alloy" || r.mixture == "salt water solution" ? "g" : "mL");

        const std::string right = roundedAmount(r.Q * (r.p1 - r.pf), r.pf - r.p2);
        const std::string unit = "\xFF" + r.unit + " ";
        EXPECT_NE(right, "0");
        std::set<std::string> shown;
        int hits = 0;
        for (int k = 1; k <= 4; ++k) {
            shown.insert(p.choice[static_cast<std::size_t>(k)]);
            hits += p.choice[static_cast<std::size_t>(k)] == right + unit;
        }
        EXPECT_EQ(shown.size(), 4u) << "no two boxes alike";
        EXPECT_EQ(hits, p.correct == 5 ? 0 : 1) << right;
        if (p.correct != 5) {
            EXPECT_EQ(p.choice[static_cast<std::size_t>(p.correct)], right + unit);
        }
        noneRight += p.correct == 5;
        // The explanation ends on the same amount.
        EXPECT_EQ(equationLine(p, 5), p.letter + " = " + right);
    }
    EXPECT_EQ(mixtures.size(), 4u);
    EXPECT_GT(mixtures["alloy"], mixtures["salt water solution"]);
    EXPECT_GT(water, 100);
    EXPECT_GT(noneRight, 500);
    EXPECT_LT(noneRight, 1100);
}

// A problem of kind k set by hand: Q of a p1% mixture brought to pf% with an additive of p2%,
// the amount added called `letter`, its right amount `answer`.
Problem mixture(int k, int Q, int p1, int pf, int p2, const std::string &letter,
                const std::string &answer)
{
    Problem p;
    p.k = k;
    p.Q = Q;
    p.p1 = p1;
    p.pf = pf;
    p.p2 = p2;
    p.letter = letter;
    p.answer = answer;
    return p;
}

TEST(MixtureProblemsModel, TheChartAndTheEquationsOfWaterAddedToAnAcidSolution)
{
    const Problem p = mixture(2, 20, 45, 30, 0, "w", "10");
    EXPECT_EQ(cellText(p, 3), "9");
    EXPECT_EQ(cellText(p, 6), "0");
    EXPECT_EQ(cellText(p, 8), "20+w");
    EXPECT_EQ(cellText(p, 9), ".30(20+w)");
    EXPECT_EQ(equationLine(p, 1), "9+0 = .30(20+w)");
    EXPECT_EQ(equationLine(p, 2), "9+0 = 6+.30w");
    EXPECT_EQ(equationLine(p, 3), "-.30w = 6-9");
    EXPECT_EQ(equationLine(p, 4), "-.30w = -3");
    EXPECT_EQ(equationLine(p, 5), "w = 10");

    // Pure copper added: 10 g of a 20% alloy to reach 50%; decimals keep their leading zero in
    // the equations.
    const Problem c = mixture(1, 10, 21, 50, 100, "c", "6.2");
    EXPECT_EQ(cellText(c, 3), "2.1");
    EXPECT_EQ(equationLine(c, 2), "2.1+c = 5+.50c");
    EXPECT_EQ(equationLine(c, 3), "c-.50c = 5-2.1");
    EXPECT_EQ(equationLine(c, 4), "0.5c = 2.9");
}

TEST(MixtureProblemsModel, AmountsRoundHalfUpBeforeTheirSignIsDropped)
{
    EXPECT_EQ(hundredthsText(-2345, 1000, true), "2.34");
    EXPECT_EQ(hundredthsText(2345, 1000, false), "2.35");
    EXPECT_EQ(hundredthsText(3, 4, false), ".75");
    EXPECT_EQ(hundredthsText(7, 40, false), ".18");
    EXPECT_EQ(hundredthsText(20, 3, false), "6.67");
}

TEST(MixtureProblemsModel, ProblemLinesAreCountedAtThirtyEightColumns)
{
    EXPECT_EQ(problemLines(" " + std::string(38, 'a')), 1);
    EXPECT_EQ(problemLines(std::string(20, 'a') + " " + std::string(20, 'b')), 2);
    EXPECT_EQ(problemLines(std::string(20, 'a') + " " + std::string(17, 'b')), 1);
    // Seven words of five characters to a line.
    const std::string five = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm "
                             "nnnn oooo pppp qqqq rrrr ssss tttt uuuu vvvv wwww xxxx yyyy zzzz "
                             "aaaa bbbb cccc dddd eeee ffff";
    EXPECT_EQ(problemLines(five), 5);
}

TEST(MixtureProblemsModel, ASeedRebuildsTheSameProblemAndChoices)
{
    testsupport::expectSeedsRedraw(
        {3, 999, 32000}, generateProblem, makeChoices,
        [](const Problem &a, const Problem &b) {
            EXPECT_EQ(a.text, b.text);
            EXPECT_EQ(a.choice, b.choice);
            EXPECT_EQ(a.correct, b.correct);
        });
}

} // namespace
