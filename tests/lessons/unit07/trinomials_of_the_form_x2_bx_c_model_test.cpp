// The problems of Trinomials of the Form x²+bx+c over many seeds: the trinomial read back from
// its text, every factorization multiplied out by the test's own polynomial type, the right one
// in exactly one of boxes A-D (none when "None of the above" is right), no two shown choices the
// same polynomial, every choice whole inside its box; and the worked cases of the lesson.

#include "lessons/unit07/trinomials_of_the_form_x2_bx_c_model.h"

#include "engine/flow/answer_boxes.h"
#include "engine/flow/random.h"

#include "tests/support/services.h"

#include "tests/support/polynomial.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

namespace tx = trinomials_x2_bx_c;
using polytest::read;
using polytest::Poly;

class TrinomialsX2ModelTest : public testsupport::AppTest {};

TEST_F(TrinomialsX2ModelTest, RightFactorizationInExactlyOneBoxAndNoTwoChoicesAlike)
{
    int noneRight = 0, redrawn = 0, smaller = 0;
    const int seeds = 6000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const tx::Problem p = tx::generateProblem();
        const Poly trinomial = read(p.t.text);
        ASSERT_TRUE(trinomial.readable) << p.t.text;
        // x² + bx + c with 2 <= |b| <= 20 and 1 <= |c| <= 100.
        EXPECT_EQ(trinomial.coefficient('x', 2), 1);
        const long long b = trinomial.coefficient('x', 1), c = trinomial.coefficient('x', 0);
        EXPECT_EQ(trinomial.size(), 3u) << p.t.text;
        EXPECT_TRUE(std::abs(b) >= 2 && std::abs(b) <= 20) << p.t.text;
        EXPECT_TRUE(std::abs(c) >= 1 && std::abs(c) <= 100) << p.t.text;
        EXPECT_LE(std::abs(p.t.m), std::abs(p.t.n));

        const bool none = p.rightChoice == 5;
        noneRight += none;
        if (!none) {
            EXPECT_EQ(read(p.choice[1]), trinomial) << p.choice[1] << " for " << p.t.text;
        }
        int holding = 0;
        std::set<Poly> shown;
        for (int k = 1; k <= 4; ++k) {
            const std::string &t = p.choice[std::size_t(k)];
            const Poly q = read(t);
            ASSERT_TRUE(q.readable) << t;
            // Each choice is a product of two monic linear factors.
            EXPECT_EQ(q.coefficient('x', 2), 1) << t;
            holding += q == trinomial;
            EXPECT_TRUE(shown.insert(q).second) << "choice " << k << " " << t;
            EXPECT_TRUE(picAnswerTextFits(t, tx::AnswerBoxColumns, tx::answerFontSize(p))) << t;
        }
        EXPECT_EQ(holding, none ? 0 : 1) << p.t.text;
        smaller += tx::answerFontSize(p) != 20;

        // The first candidate as drawn right after the problem: a clash with the problem's
        // trinomial or its sign change was drawn again.
        UseRandomSeed(seed);
        const tx::Trinomial t = tx::generateTrinomial();
        EXPECT_EQ(t.text, p.t.text) << "the problem's trinomial is the first draw";
        const tx::Trinomial first = tx::generateTrinomial();
        redrawn += first.c == t.c && std::abs(first.b) == std::abs(t.b);
    }
    EXPECT_GT(noneRight, seeds / 20);
    EXPECT_LT(noneRight, seeds / 6);
    EXPECT_GT(redrawn, 0) << "the seeds include candidates drawn again";
    EXPECT_GT(smaller, 0) << "the seeds include a choice of 16 characters";
}

TEST_F(TrinomialsX2ModelTest, WorkedCases)
{
    EXPECT_EQ(tx::formatBinomialFactors(-5, 3), "(x - 5)(x + 3)");
    // The first seed of each pair (m, n): its text, its factors in the right choice and the
    // sign-changed choice.
    struct Case {
        int m, n;
        const char *text, *right, *changed;
    } cases[] = {
        {2, 3, "x\x91 + 5x + 6", "(x + 3)(x + 2)", "(x - 3)(x - 2)"},
        {3, -5, "x\x91 - 2x - 15", "(x - 5)(x + 3)", "(x + 5)(x - 3)"},
        {-4, -4, "x\x91 - 8x + 16", "(x - 4)(x - 4)", "(x + 4)(x + 4)"},
        {6, 10, "x\x91 + 16x + 60", "(x + 10)(x + 6)", "(x - 10)(x - 6)"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.text);
        bool found = false;
        for (int seed = 0; seed < 32767 && !found; ++seed) {
            UseRandomSeed(seed);
            const tx::Problem p = tx::generateProblem();
            if (p.t.m != k.m || p.t.n != k.n)
                continue;
            found = true;
            EXPECT_EQ(p.t.text, k.text);
            EXPECT_EQ(p.t.length(), static_cast<int>(std::string(k.text).size()));
            EXPECT_EQ(p.choice[2], k.changed);
            if (p.rightChoice == 1) {
                EXPECT_EQ(p.choice[1], k.right);
            }
        }
        EXPECT_TRUE(found);
    }
}

} // namespace
