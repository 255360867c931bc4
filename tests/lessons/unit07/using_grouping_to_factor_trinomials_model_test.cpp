// Using Grouping to Factor Trinomials over many seeds: the trinomial is rebuilt here from its
// binomials and read back from its text; the list of pairs m, n holds every signed pair with
// m*n = a*c once; the first pair whose sum is b is p*n and q*m, so the grouping the example
// writes is the factorisation; the boxes show the right factorisation exactly once (or not at all
// when "None of the above" is right) and no two boxes stand for the same polynomial.

#include "lessons/unit07/using_grouping_to_factor_trinomials_model.h"

#include "engine/flow/random.h"

#include "trinomial_model_checks.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace using_grouping_to_factor_trinomials;
using polytest::Poly;
using namespace trinomialchecks;

TEST(UsingGroupingModel, TheTrinomialItsPairsItsGroupingAndItsChoices)
{
    int eightPairs = 0;
    const auto checks = [&](const Problem &p, const Poly &) {
        const auto &f = p.f;
        const long long a = p.a, b = p.b, c = p.c;
        EXPECT_GT(std::abs(b), 1);

        // Every (x, y) with x*y = ac and |x| >= |y|, once, larger sizes first, the positive
        // first number before its negative twin.
        const long long ac = a * c;
        std::vector<Pair> pairs;
        for (long long i = std::abs(ac); i >= 1; --i)
            if (std::abs(ac) % i == 0 && i * i >= std::abs(ac)) {
                pairs.push_back({static_cast<int>(i), static_cast<int>(ac / i)});
                pairs.push_back({static_cast<int>(-i), static_cast<int>(-ac / i)});
            }
        EXPECT_EQ(p.pairsOfAC, pairs);
        EXPECT_LE(pairs.size(), 10u);
        // The rules leave at most eight pairs (a*c = -30 and the like).
        eightPairs += pairs.size() == 8;

        // The match: m + n = b with m*n = ac, and the grouping written with it factors.
        const std::size_t k = matchingPair(p);
        ASSERT_LT(k, pairs.size());
        const auto [m, n] = pairs[k];
        EXPECT_EQ(m + n, b);
        for (std::size_t j = 0; j < k; ++j)
            EXPECT_NE(pairs[j].first + pairs[j].second, b);
        const Poly x = Poly::letter('x');
        const Poly common = binomial(f.q, f.n);
        EXPECT_EQ(Poly::constant(a) * x * x + Poly::constant(m) * x,
                  Poly::constant(f.p) * x * common);
        EXPECT_EQ(Poly::constant(n) * x + Poly::constant(c), Poly::constant(f.m) * common);
    };
    expectProblemsOverSeeds(generateProblem, makeChoices, 5, checks);
    EXPECT_GT(eightPairs, 0) << "some examples list eight pairs";
}

TEST(UsingGroupingModel, ASeedRebuildsTheSameProblemAndChoices)
{
    expectSeedsRebuildProblems(generateProblem, makeChoices, {5, 4242, 32766});
}

TEST(UsingGroupingModel, PairsOfKnownProducts)
{
    EXPECT_EQ(pairsOf(6), (std::vector<Pair>{{6, 1}, {-6, -1}, {3, 2}, {-3, -2}}));
    EXPECT_EQ(pairsOf(-6), (std::vector<Pair>{{6, -1}, {-6, 1}, {3, -2}, {-3, 2}}));
    EXPECT_EQ(pairsOf(4), (std::vector<Pair>{{4, 1}, {-4, -1}, {2, 2}, {-2, -2}}));
    EXPECT_EQ(pairText({10, -3}), " 10 and  -3");
    EXPECT_EQ(pairText({-30, 1}), "-30 and   1");

    // Drawn as (5x - 1)(3x + 2): 15x^2 + 7x - 2, a*c = -30, eight pairs, the match (10, -3)
    // on the fifth row.
    Problem p;
    p.f = {5, -1, 3, 2};
    p.text = trinomial_choices::buildTrinomialText(p.f);
    p.a = 15;
    p.b = 7;
    p.c = -2;
    p.pairsOfAC = pairsOf(p.ac());
    EXPECT_EQ(p.text, "15x\x91 + 7x - 2");
    EXPECT_EQ(p.pairsOfAC.size(), 8u);
    EXPECT_EQ(matchingPair(p), 4u);
    EXPECT_EQ(p.pairsOfAC[4], (Pair{10, -3}));
    EXPECT_EQ(trinomial_choices::formatBinomialFactors(trinomial_choices::slotOf(p.f)),
              "(5x - 1)(3x + 2)");
}

} // namespace
