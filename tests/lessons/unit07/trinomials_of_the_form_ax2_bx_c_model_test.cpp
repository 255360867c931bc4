// Trinomials of the Form ax^2+bx+c over many seeds: the trinomial is rebuilt here from its
// binomials and read back from its text; the factor lists hold every pair and nothing else; the
// example's trials stop at the first one whose product is the trinomial; the four boxes show the
// right factorisation exactly once (or not at all when "None of the above" is right), no two boxes
// stand for the same polynomial, and every answer fits its box.

#include "lessons/unit07/trinomials_of_the_form_ax2_bx_c_model.h"

#include "engine/flow/random.h"

#include "platform/fonts.h"

#include "trinomial_model_checks.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace {

using namespace trinomials_of_the_form_ax2_bx_c;
using polytest::Poly;
using namespace trinomialchecks;

TEST(TrinomialsAx2Model, TheTrinomialItsListsItsTrialsAndItsChoices)
{
    int lateMatches = 0;
    const auto checks = [&](const Problem &p, const Poly &trinomial) {
        const auto &f = p.f;
        const long long a = p.a, b = p.b, c = p.c;
        EXPECT_NE(b, 0);
        // The binomials are written with the larger product outside.
        EXPECT_GT(std::abs(f.p * f.n), std::abs(f.q * f.m));

        // Every pair of a with the larger factor first, largest first; every signed pair of c.
        std::vector<Pair> pairsA, pairsC;
        for (int i = static_cast<int>(a); i >= 1; --i)
            if (i * (a / i) == a && a / i < i)
                pairsA.push_back({i, static_cast<int>(a / i)});
        for (int i = static_cast<int>(std::abs(c)); i >= 1; --i)
            if (std::abs(c) % i == 0) {
                pairsC.push_back({i, static_cast<int>(c / i)});
                pairsC.push_back({-i, static_cast<int>(-c / i)});
            }
        EXPECT_EQ(p.factorsOfA, pairsA);
        EXPECT_EQ(p.factorsOfC, pairsC);
        EXPECT_LE(pairsC.size(), 12u);

        const std::vector<Trial> tried = trials(p);
        ASSERT_FALSE(tried.empty());
        for (std::size_t k = 0; k < tried.size(); ++k) {
            const Trial &t = tried[k];
            const Poly product = binomial(t.A1, t.C1) * binomial(t.A2, t.C2);
            EXPECT_EQ(product == trinomial, k + 1 == tried.size()) << k;
            EXPECT_EQ(readPoly(trialFactorsText(t)), product);
        }
        lateMatches += tried.size() > 12;
    };
    expectProblemsOverSeeds(generateProblem, makeChoices, 9, checks);
    EXPECT_GT(lateMatches, 0) << "some examples need more than twelve trials";
}

TEST(TrinomialsAx2Model, EveryAnswerEndsInsideItsBoxAtTheSizeTheBoxesUse)
{
    // Boxes of 19.5 columns (312 pixels, 308 inside their edges); a text starts 55 pixels in and
    // takes the width of its characters in Courier New bold. A 16-character answer at 20 points
    // ends at 311: such problems use a smaller size, the others keep 20 points.
    int smaller = 0;
    for (int seed = 0; seed < 4000; ++seed) {
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        const int size = trinomial_choices::answerFontSize(p.choices, 19.5);
        bool fitAt20 = true;
        for (int k = 1; k <= 5; ++k) {
            const std::string &t = p.choices.text[std::size_t(k)];
            const auto right = [&](int points) {
                return 55 + platform::fonts::textWidth(platform::makeFont("Courier New", points, true), t);
            };
            EXPECT_LE(right(size), 308) << "seed " << seed << ": " << t << " at " << size;
            fitAt20 = fitAt20 && right(20) <= 308;
        }
        EXPECT_EQ(size == 20, fitAt20) << "seed " << seed;
        EXPECT_GE(size, 18);
        smaller += size < 20;
    }
    EXPECT_GT(smaller, 1000) << "most problems have a 16-character answer";
}

TEST(TrinomialsAx2Model, ASeedRebuildsTheSameProblemAndChoices)
{
    expectSeedsRebuildProblems(generateProblem, makeChoices, {3, 777, 32766});
}

TEST(TrinomialsAx2Model, TextsListsAndTrialsOfKnownTrinomials)
{
    trinomial_choices::Binomials f{2, 1, 3, -1}; // (2x + 1)(3x - 1) = 6x^2 + x - 1
    EXPECT_EQ(trinomial_choices::buildTrinomialText(f), "6x\x91 + x - 1");
    const trinomial_choices::Slot s = trinomial_choices::slotOf(f);
    EXPECT_EQ(trinomial_choices::formatBinomialFactors(s), "(3x - 1)(2x + 1)");
    EXPECT_EQ(trinomial_choices::formatBinomialFactors(trinomial_choices::signChanged(s)),
              "(3x + 1)(2x - 1)");
    EXPECT_EQ(trinomial_choices::trinomialText(6, 5, 1), "6x\x91 + 5x + 1");
    EXPECT_EQ(trinomial_choices::trinomialText(10, -13, -3), "10x\x91 - 13x - 3");

    EXPECT_EQ(factorPairsOfA(4), (std::vector<Pair>{{4, 1}}));
    EXPECT_EQ(factorPairsOfA(36), (std::vector<Pair>{{36, 1}, {18, 2}, {12, 3}, {9, 4}}));
    EXPECT_EQ(factorPairsOfC(6),
              (std::vector<Pair>{{6, 1}, {-6, -1}, {3, 2}, {-3, -2}, {2, 3}, {-2, -3}, {1, 6}, {-1, -6}}));
    EXPECT_EQ(factorPairsOfC(-6),
              (std::vector<Pair>{{6, -1}, {-6, 1}, {3, -2}, {-3, 2}, {2, -3}, {-2, 3}, {1, -6}, {-1, 6}}));
    EXPECT_EQ(factorPairsOfC(-1), (std::vector<Pair>{{1, -1}, {-1, 1}}));

    EXPECT_EQ(pairText({6, 1}), "  6,  1");
    EXPECT_EQ(pairText({-6, -1}), " -6, -1");
    // Products that cancel give a middle term 0x.
    EXPECT_EQ(trialMiddleText(Trial{1, 1, 2, -2}), "-2x\xFF+\xFF" "2x = 0x");
    EXPECT_EQ(trialMiddleText(Trial{3, 2, 1, -1}), "-3x\xFF+\xFF" "2x = -x");
    EXPECT_EQ(trialFactorsText(Trial{3, 2, 1, -1}), "(3x +\xFF" "1)(2x -\xFF" "1)");
}

} // namespace
