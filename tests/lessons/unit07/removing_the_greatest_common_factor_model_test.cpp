// The mathematics of Removing the Greatest Common Factor over many seeds: the binomial's
// coefficients factored and their greatest common factor found here by the test's own
// arithmetic, every answer text multiplied out with the test's polynomial type, the binomial in
// exactly one box (none when "None of the above" is right), no two boxes alike as polynomials,
// eleven draws a try; and the worked cases of the lesson's texts.

#include "lessons/unit07/removing_the_greatest_common_factor_model.h"

#include "engine/flow/random.h"

#include "tests/support/services.h"

#include "tests/support/polynomial.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace {

using namespace removing_the_greatest_common_factor;
using polytest::Poly;

// The prime factors of n in ascending order.
std::vector<int> primesOf(int n)
{
    std::vector<int> f;
    for (int d = 2; n > 1; ++d)
        while (n % d == 0) {
            f.push_back(d);
            n /= d;
        }
    return f;
}

// c1 a^e1 +/- c2 a^e2.
Poly binomial(const Problem &p)
{
    const long sign = p.signCode == '+' ? 1 : -1;
    return Poly::term({{'a', p.exp1}}, p.c1()) + Poly::term({{'a', p.exp2}}, sign * p.c2());
}

// Columns a text takes: every character, a raised exponent included, one.
int columns(const std::string &s)
{
    return static_cast<int>(s.size());
}

class RemovingTheGcfModelTest : public testsupport::AppTest {};

TEST_F(RemovingTheGcfModelTest, EverySeedGivesABinomialWhoseFactoringIsInExactlyOneBox)
{
    int noneRight = 0, equalCoefficients = 0, clashes = 0, coprime = 0;
    for (int seed = 0; seed < 6000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        ASSERT_TRUE(p.exp1 >= 1 && p.exp1 <= 5);
        ASSERT_TRUE(p.exp2 > p.exp1 && p.exp2 <= 6);
        ASSERT_TRUE(p.signCode == '+' || p.signCode == '-');
        for (int k : {6, 7}) {
            const std::vector<int> f = primesOf(p.n(k));
            ASSERT_TRUE(f.size() >= 1 && f.size() <= 4) << p.n(k);
            ASSERT_EQ(p.n(k * 10 - 50), int(f.size()));
            for (std::size_t i = 0; i < f.size(); ++i) {
                EXPECT_TRUE(f[i] == 2 || f[i] == 3 || f[i] == 5 || f[i] == 7);
                EXPECT_EQ(p.n(k * 10 - 49 + int(i)), f[i]);
            }
        }
        ASSERT_EQ(p.g(), std::gcd(p.c1(), p.c2()));
        EXPECT_EQ(primesOf(p.g()).size(), std::size_t(p.n(25)));
        EXPECT_FALSE(p.n(25) == 4 && p.exp1 == 5);
        coprime += p.g() == 1;
        equalCoefficients += p.c1() == p.c2();

        const Poly P = binomial(p);
        ASSERT_EQ(polytest::read(problemText(p)), P) << problemText(p);
        ASSERT_EQ(polytest::read(rightText(p)), P) << rightText(p);
        const Choices c = makeChoices(p);
        int holding = 0;
        std::set<Poly> polys;
        std::set<std::string> texts;
        for (int k = 1; k <= 4; ++k) {
            const std::string &t = c.text[std::size_t(k)];
            const Poly q = polytest::read(t);
            ASSERT_TRUE(q.readable) << t;
            holding += q == P;
            polys.insert(q);
            texts.insert(t);
            // Whole inside an answer box of 18.5 columns (296 pixels): 55 pixels of margin and
            // letter, 16 pixels a cell, the last cell ending inside the box's 2-pixel edges.
            EXPECT_LE(55 + 16 * columns(t), 296 - 4) << t;
        }
        EXPECT_EQ(polys.size(), 4u) << "two boxes stand for one polynomial";
        EXPECT_EQ(texts.size(), 4u);
        if (c.right == 1) {
            EXPECT_EQ(c.text[1], rightText(p));
            EXPECT_EQ(holding, 1);
        } else {
            ASSERT_EQ(c.right, 5);
            EXPECT_EQ(holding, 0);
            EXPECT_EQ(c.text[1], c.text[5]);
            ++noneRight;
            clashes += p.c1() == p.c2();
        }

        UseRandomSeed(seed);
        const Problem again = generateProblem();
        EXPECT_EQ(again.num, p.num);
        EXPECT_EQ(makeChoices(again).text, c.text);
    }
    EXPECT_GT(noneRight, 900);
    EXPECT_LT(noneRight, 1500);
    EXPECT_GT(coprime, 100);
    EXPECT_GT(equalCoefficients, 20);
    EXPECT_GT(clashes, 2) << "the case of texts 4 and 5 alike is met";
}

TEST_F(RemovingTheGcfModelTest, ATryDrawsElevenNumbers)
{
    for (int seed : {1, 77, 4321}) {
        UseRandomSeed(seed);
        generateOnce();
        const float next = platform::random().next();
        UseRandomSeed(seed);
        for (int i = 0; i < 11; ++i)
            platform::random().next();
        EXPECT_EQ(platform::random().next(), next) << seed;
    }
}

// A problem made by hand: c1 a^e1 s c2 a^e2.
Problem made(int c1, int e1, char sign, int c2, int e2)
{
    Problem p;
    p.n(6) = c1;
    p.n(7) = c2;
    p.n(8) = std::gcd(c1, c2);
    p.exp1 = e1;
    p.exp2 = e2;
    p.signCode = sign;
    return p;
}

TEST_F(RemovingTheGcfModelTest, TheTextsOfTheLessonsCases)
{
    const std::string a2 = "a\x91", a3 = "a\x92", a5 = "a\x94";
    struct Case {
        Problem p;
        std::array<const char *, 6> text; // 2 to 5 (1 may be replaced by 5)
    };
    const Case cases[] = {
        {made(12, 3, '+', 18, 5), {"", "", "2a\x92(6 + 3a\x91)", "6a\x92(2 + 3a\x94)", "6a\x92(3 - 2a\x91)", "6a\x92(2 - 3a\x91)"}},
        // Equal coefficients: the first inner term is 1, written; text 2 without its 1.
        {made(6, 2, '-', 6, 5), {"", "", "a\x91(6 - a\x92)", "6a\x91(1 - a\x94)", "6a\x91(1 + a\x92)", "6a\x91(1 + a\x92)"}},
        // No shared prime: the answer has no coefficient in front.
        {made(5, 1, '+', 6, 2), {"", "", "5a(1 + 6a)", "a(5 + 6a\x91)", "a(6 - 5a)", "a(5 - 6a)"}},
        // g equal to c1/g: text 2 exchanges the inner coefficients instead.
        {made(4, 1, '+', 6, 2), {"", "", "2a(3 + 2a)", "2a(2 + 3a\x91)", "2a(3 - 2a)", "2a(2 - 3a)"}},
    };
    for (const Case &k : cases) {
        UseRandomSeed(1);
        const Choices c = makeChoices(k.p);
        for (int j = 2; j <= 5; ++j) {
            if (!(j == 4 && c.right == 5)) {
                EXPECT_EQ(c.text[std::size_t(j)], k.text[std::size_t(j)]) << j;
            }
        }
    }
    EXPECT_EQ(rightText(made(12, 3, '+', 18, 5)), "6" + a3 + "(2 + 3" + a2 + ")");
    EXPECT_EQ(rightText(made(6, 2, '-', 6, 5)), "6a\x91(1 - " + a3 + ")");
    EXPECT_EQ(rightText(made(5, 1, '+', 6, 2)), "a(5 + 6a)");
    EXPECT_EQ(problemText(made(5, 1, '+', 6, 2)), " 5a + 6" + a2);
    EXPECT_EQ(problemText(made(12, 3, '-', 18, 5)), "12" + a3 + " - 18" + a5);
}

TEST_F(RemovingTheGcfModelTest, WhenNoneOfTheAboveIsRightEqualCoefficientsGetAnotherFourthText)
{
    // Draw 12 below 0.2 for some seed: texts 4 and 5 would both read 6a^2(1 + a^3).
    int met = 0;
    for (int seed = 0; seed < 200 && met < 3; ++seed) {
        UseRandomSeed(seed);
        const Choices c = makeChoices(made(6, 2, '-', 6, 5));
        if (c.right != 5)
            continue;
        ++met;
        EXPECT_EQ(c.text[5], "6a\x91(1 + a\x92)");
        EXPECT_EQ(c.text[4], "6a\x91(1 + a\x94)");
        EXPECT_NE(polytest::read(c.text[4]), polytest::read(c.text[5]));
    }
    EXPECT_EQ(met, 3);
}

} // namespace
