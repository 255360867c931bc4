#pragma once

// What the model tests of the two lessons that factor ax^2 + bx + c check alike: the problem's
// trinomial rebuilt from its binomials and read back from its text, and the four answer boxes
// (the right factorisation in box A exactly once, or in no box when "None of the above" is
// right; no two boxes one polynomial; every choice fits its box).

#include "lessons/unit07/trinomial_choices.h"

#include "engine/flow/random.h"

#include "tests/support/polynomial.h"
#include "tests/support/seed_fingerprint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <numeric>
#include <string>
#include <vector>

namespace trinomialchecks {

using polytest::Poly;

// px + m.
inline Poly binomial(long long p, long long m)
{
    return Poly::constant(p) * Poly::letter('x') + Poly::constant(m);
}

// (px + m)(qx + n).
inline Poly product(const trinomial_choices::Binomials &f)
{
    return binomial(f.p, f.m) * binomial(f.q, f.n);
}

// A text the lessons write, which must read.
inline Poly readPoly(const std::string &text)
{
    const polytest::Poly p = polytest::read(text);
    EXPECT_TRUE(p.readable) << text;
    return p;
}

// The problem's trinomial from its binomials (p and q from 1 to `most`, m and n nonzero and at
// most `most` in size): its text reads as it, its a, b, c are the problem's, a is not 1, c is
// -12 or more and no two of a, b, c share a factor.
template <class Problem>
Poly checkedTrinomial(const Problem &p, int most)
{
    const auto &f = p.f;
    for (int k : {f.p, f.q}) {
        EXPECT_GE(k, 1);
        EXPECT_LE(k, most);
    }
    for (int k : {f.m, f.n}) {
        EXPECT_NE(k, 0);
        EXPECT_LE(std::abs(k), most);
    }
    const Poly trinomial = product(f);
    EXPECT_EQ(readPoly(p.text), trinomial) << p.text;
    const long long a = trinomial.coefficient('x', 2), b = trinomial.coefficient('x', 1),
                    c = trinomial.coefficient('x', 0);
    EXPECT_EQ(a, p.a);
    EXPECT_EQ(b, p.b);
    EXPECT_EQ(c, p.c);
    EXPECT_NE(a, 1);
    EXPECT_GE(c, -12);
    EXPECT_EQ(std::gcd(a, c), 1);
    EXPECT_EQ(std::gcd(a, b), 1);
    EXPECT_EQ(std::gcd(b, c), 1);
    return trinomial;
}

// Boxes A to D of the choices for `trinomial`; true when "None of the above" is the right one.
inline bool checkChoices(const trinomial_choices::Choices &ch, const Poly &trinomial)
{
    int holding = 0;
    std::vector<Poly> shown;
    for (int k = 1; k <= 4; ++k) {
        const std::string &text = ch.text[static_cast<std::size_t>(k)];
        EXPECT_LE(text.size(), 16u) << text << " fits its box";
        shown.push_back(readPoly(text));
        holding += shown.back() == trinomial;
    }
    EXPECT_EQ(holding, ch.right == 1 ? 1 : 0);
    if (ch.right == 1)
        EXPECT_EQ(shown[0], trinomial);
    else
        EXPECT_EQ(ch.right, 5);
    for (std::size_t j = 0; j < shown.size(); ++j)
        for (std::size_t k = j + 1; k < shown.size(); ++k)
            EXPECT_NE(shown[j], shown[k]) << ch.text[j + 1] << " / " << ch.text[k + 1];
    return ch.right == 5;
}

// Over seeds 0 to 3999: the problem drawn, its trinomial checked (checkedTrinomial up to `most`),
// the lesson's own checks `more(p, trinomial)`, then its choices made and checked; "None of the
// above" is right on 5% to 15% of the seeds. A fatal failure in `more` ends the run.
template <class Problem, class More>
void expectProblemsOverSeeds(Problem (*generate)(), void (*choose)(Problem &), int most, More more)
{
    int noneRight = 0;
    const int seeds = 4000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generate();
        const Poly trinomial = checkedTrinomial(p, most);
        more(p, trinomial);
        if (::testing::Test::HasFatalFailure())
            return;
        choose(p);
        noneRight += checkChoices(p.choices, trinomial);
    }
    EXPECT_GT(noneRight, seeds / 20);
    EXPECT_LT(noneRight, seeds * 3 / 20);
}

// Each seed draws the same problem and the same choices again (an explanation or a second try
// shows what the student saw).
template <class Problem>
void expectSeedsRebuildProblems(Problem (*generate)(), void (*choose)(Problem &),
                                std::initializer_list<int> seeds)
{
    testsupport::expectSeedsRedraw(
        seeds, generate, choose,
        [](const Problem &a, const Problem &b) {
            EXPECT_EQ(a.text, b.text);
            EXPECT_EQ(a.choices.text, b.choices.text);
            EXPECT_EQ(a.choices.right, b.choices.right);
        });
}

} // namespace trinomialchecks
