// The answer choices both ax^2 + bx + c lessons share: a random wrong choice is drawn again while
// it stands for the same polynomial as the right answer or the sign-changed twin of an earlier
// choice, not only as the choices a narrower check would compare. Seeds where that narrower check
// lets two boxes stand for one polynomial (or puts the right factorisation in a box when "None of
// the above" is right) occur, and there the boxes are still all different.

#include "lessons/unit07/trinomial_choices.h"

#include "engine/flow/random.h"

#include "trinomial_model_checks.h"

#include <gtest/gtest.h>

namespace {

using namespace trinomial_choices;
using polytest::Poly;
using trinomialchecks::product;

// The wrong choices as a check against choice 2 only (for choice 3) and choices 2 and 3 (for
// choice 5) would draw them: the polynomials of choices 1 to 5.
std::vector<Poly> narrowChoices(const Binomials &problem)
{
    const Poly right = product(problem);
    auto flip = [](Binomials f) {
        f.m = -f.m;
        f.n = -f.n;
        return f;
    };
    std::vector<Poly> polys = {right, product(flip(problem))};
    Binomials third;
    do
        third = generateOtherTrinomial();
    while (product(third) == polys[1]);
    polys.push_back(product(third));
    polys.push_back(product(flip(third)));
    Binomials fifth;
    do
        fifth = generateOtherTrinomial();
    while (product(fifth) == polys[1] || product(fifth) == polys[2]);
    polys.push_back(product(fifth));
    return polys;
}

TEST(TrinomialChoices, NoChoiceStandsForTheRightAnswerOrAnEarlierChoice)
{
    int narrowClashes = 0;
    for (int seed = 0; seed < 20000; ++seed) {
        // A problem of either lesson's kind: the generator of the wrong choices itself.
        UseRandomSeed(seed);
        const Binomials problem = generateOtherTrinomial();
        const std::vector<Poly> narrow = narrowChoices(problem);
        bool clash = false;
        for (std::size_t i = 0; i < narrow.size(); ++i)
            for (std::size_t j = i + 1; j < narrow.size(); ++j)
                clash = clash || narrow[i] == narrow[j];
        narrowClashes += clash;

        UseRandomSeed(seed);
        const Binomials again = generateOtherTrinomial();
        const Choices ch = makeChoices(again);
        std::vector<Poly> all;
        for (int k = 1; k <= 5; ++k)
            all.push_back(polytest::read(ch.text[static_cast<std::size_t>(k)]));
        if (ch.right == 5)
            all[0] = product(again);
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = i + 1; j < all.size(); ++j)
                EXPECT_NE(all[i], all[j]) << "seed " << seed << ": choices " << i + 1 << " and "
                                          << j + 1;
    }
    EXPECT_GT(narrowClashes, 0);
}

TEST(TrinomialChoices, FactorTextsAndTheOrderOfTheBinomials)
{
    // |q*m| > |p*n|: the binomials trade places.
    Binomials f{2, 1, 3, -1};
    orderBinomials(f);
    EXPECT_EQ(f.p, 3);
    EXPECT_EQ(f.m, -1);
    EXPECT_EQ(f.q, 2);
    EXPECT_EQ(f.n, 1);
    EXPECT_EQ(formatBinomialFactors(Slot{1, 1, -9, 7, 4}), "(7x + 4)(x - 9)");
    EXPECT_EQ(formatBinomialFactors(Slot{2, 3, 5, -1, -2}), "2(-x - 2)(3x + 5)");
    EXPECT_EQ(trinomialText(6, -1, 1), "6x\x91 - x + 1");
}

} // namespace
