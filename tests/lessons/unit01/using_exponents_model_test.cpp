// The Using Exponents problems and choices: over many seeds the powers keep their ranges, the
// right choice is the value of the power (computed here as an exact fraction) and no other choice
// has that value; and the texts the lesson writes for a power.

#include "lessons/unit01/using_exponents_model.h"

#include "engine/flow/random.h"
#include "engine/flow/answer_boxes.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <utility>

namespace {

using namespace using_exponents;

// An exact fraction in lowest terms, denominator positive.
using Fraction = std::pair<long long, long long>;

Fraction reduced(long long n, long long d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const long long g = std::gcd(std::llabs(n), d);
    return {n / g, d / g};
}

// b to the e as an exact fraction, by repeated multiplication.
Fraction powerValue(int b, int e)
{
    long long p = 1;
    for (int i = 0; i < std::abs(e); ++i)
        p *= b;
    return e >= 0 ? reduced(p, 1) : reduced(1, p);
}

// A choice text "17", "-8", "1/8" or "-1/8" read as a fraction.
Fraction readChoice(const std::string &s)
{
    const auto slash = s.find('/');
    if (slash == std::string::npos)
        return reduced(std::stoll(s), 1);
    return reduced(std::stoll(s.substr(0, slash)), std::stoll(s.substr(slash + 1)));
}

class UsingExponentsModelTest : public testsupport::AppTest {
protected:
    // The choices of p into the boxes' texts, as the lesson takes them; returns the neighbouring
    // exponent.
    int choose(Problem p)
    {
        makeChoices(p);
        for (int i = 1; i <= 5; ++i)
            choices(i) = p.choice[static_cast<std::size_t>(i)];
        rightChoice = p.rightChoice;
        return p.otherExponent;
    }
    platform::Array<std::string> choices{0, 5};
    double rightChoice = 0;
};

TEST_F(UsingExponentsModelTest, ProblemsKeepTheirRangesOverManySeeds)
{
    std::map<int, std::set<int>> exponentsByBase;
    int zero = 0;
    const int seeds = 3000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        EXPECT_GE(std::abs(p.b), 2);
        EXPECT_LE(std::abs(p.b), 9);
        EXPECT_NE(std::abs(p.e), 1);
        EXPECT_GE(p.e, -3);
        EXPECT_LE(p.e, maxExponent(std::abs(p.b)));
        if (p.b < 0) {
            EXPECT_NE(p.e, -3) << "a negative base never gets an odd negative exponent";
        }
        exponentsByBase[p.b].insert(p.e);
        zero += p.e == 0;
    }
    // Every base turns up with every exponent it may have.
    for (int b = -9; b <= 9; ++b) {
        if (std::abs(b) < 2)
            continue;
        std::set<int> allowed{-2, 0};
        if (b > 0)
            allowed.insert(-3);
        for (int e = 2; e <= maxExponent(std::abs(b)); ++e)
            allowed.insert(e);
        EXPECT_EQ(exponentsByBase[b], allowed) << "base " << b;
    }
    EXPECT_GT(zero, 0);
    EXPECT_LT(zero, seeds / 8) << "a zero exponent survives only three draws in ten";
}

TEST_F(UsingExponentsModelTest, OnlyTheFirstChoiceHasTheValueOfThePowerOverManySeeds)
{
    for (int seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        const int ePrime = choose(p);
        ASSERT_EQ(rightChoice, 1);
        const Fraction right = powerValue(p.b, p.e);
        std::set<std::string> texts;
        for (int i = 1; i <= 4; ++i) {
            texts.insert(choices(i));
            if (i == 1)
                EXPECT_EQ(readChoice(choices(i)), right) << choices(i);
            else
                EXPECT_NE(readChoice(choices(i)), right) << "choice " << i << " " << choices(i);
        }
        EXPECT_EQ(texts.size(), 4u);
        // The neighbouring exponent is one away (1 for a zero exponent).
        if (p.e == 0)
            EXPECT_EQ(ePrime, 1);
        else
            EXPECT_EQ(std::abs(ePrime - p.e), 1);
        EXPECT_EQ(readChoice(choices(2)), powerValue(p.b, ePrime));
    }
}

TEST_F(UsingExponentsModelTest, ChoicesOfGivenPowers)
{
    struct Case {
        Problem p;
        std::set<std::string> choices; // all four, one of each either-or pair
        std::string right;
    };
    // e = 0 draws no neighbour; the others depend on the draw, so both neighbours are allowed.
    const Case cases[] = {
        {{5, 0}, {"1", "5", "1/10", "1/5"}, "1"},
        {{-7, 0}, {"1", "-7", "1/10", "-1/7"}, "1"},
        {{-3, 2}, {"9", "1/9"}, "9"},
        {{2, -3}, {"1/8", "8"}, "1/8"},
        {{-2, -2}, {"1/4", "4"}, "1/4"},
        {{4, 5}, {"1024", "1/1024"}, "1024"},
    };
    for (const Case &c : cases) {
        for (int seed : {3, 4, 5, 6}) {
            UseRandomSeed(seed);
            choose(c.p);
            EXPECT_EQ(choices(1), c.right);
            std::set<std::string> got{choices(1), choices(2), choices(3), choices(4)};
            for (const std::string &s : c.choices)
                EXPECT_TRUE(got.count(s)) << c.p.b << "^" << c.p.e << " lacks " << s;
        }
    }
    // (-2)^-2: the neighbours give -1/2 and -2, or -1/8 and -8.
    std::set<std::set<std::string>> seen;
    for (int seed = 0; seed < 40; ++seed) {
        UseRandomSeed(seed);
        choose({-2, -2});
        seen.insert({choices(2), choices(4)});
    }
    EXPECT_EQ(seen, (std::set<std::set<std::string>>{{"-1/2", "-2"}, {"-1/8", "-8"}}));
    // 9^3 with the neighbour 4: the largest wrong value.
    for (int seed = 0; seed < 40; ++seed) {
        UseRandomSeed(seed);
        if (choose({9, 3}) == 4) {
            EXPECT_EQ(choices(2), "6561");
            break;
        }
    }
}

TEST_F(UsingExponentsModelTest, ASeedReplaysTheSameProblem)
{
    for (int seed : {15380, 28024, 0, 32766}) {
        UseRandomSeed(seed);
        const Problem a = generateProblem();
        const int ea = choose(a);
        UseRandomSeed(seed);
        const Problem b = generateProblem();
        EXPECT_EQ(a.b, b.b);
        EXPECT_EQ(a.e, b.e);
        EXPECT_EQ(choose(b), ea);
    }
}

TEST_F(UsingExponentsModelTest, TextsOfAPower)
{
    struct Case {
        Problem p;
        std::string prompt;
        int equalsColumn;
        std::string factors; // |e| factors
    };
    const Case cases[] = {
        {{2, 3}, "2^3^", 6, "2\xF8" "2\xF8" "2"},
        {{-3, 2}, "(-3)^2^", 9, "(-3)(-3)"},
        {{5, -2}, "5^-2^", 7, "5\xF8" "5"},
        {{-2, -2}, "(-2)^-2^", 10, "(-2)(-2)"},
        {{7, 0}, "7^0^", 6, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(promptMarkup(c.p), c.prompt);
        EXPECT_EQ(promptEqualsColumn(c.p), c.equalsColumn) << c.prompt;
        EXPECT_EQ(factorsText(c.p.b, std::abs(c.p.e)), c.factors) << c.prompt;
    }
    EXPECT_EQ(reciprocalText(8), "1/8");
    EXPECT_EQ(reciprocalText(-27), "-1/27");
}

// The powers and choices of seeds 0 to 1999, as this lesson has always drawn them.
TEST_F(UsingExponentsModelTest, SeedsKeepTheProblemsTheyAlwaysGave)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        std::string s = promptMarkup(p);
        for (std::size_t i = 1; i <= 4; ++i)
            s += "|" + p.choice[i];
        return s + "|" + std::to_string(p.rightChoice) + "|" + std::to_string(p.otherExponent);
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "8^2^|64|8|1/64|1/8|1|1");
    EXPECT_EQ(testsupport::seedFingerprint(2000, problem), 0xE7513718C9156FF6ull);
}

TEST_F(UsingExponentsModelTest, EveryChoiceFitsWholeInsideItsBox)
{
    // The lesson writes its own 16-column boxes from column 5.5 (x 72): a whole number one
    // column per character, a fraction as wide as its longer part (at least 2 columns), its
    // minus sign in front of that column. The inner area ends at x 252.
    int widest = 0;
    std::string widestText;
    for (int seed = 0; seed < 3000; ++seed) {
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        for (std::size_t i = 1; i <= 4; ++i) {
            const std::string t = p.choice[i];
            const auto slash = t.find('/');
            int columns = 0;
            if (slash == std::string::npos) {
                columns = static_cast<int>(t.size());
            } else {
                std::string num = t.substr(0, slash);
                if (!num.empty() && num[0] == '-')
                    num.erase(0, 1);
                columns = std::max<int>({2, static_cast<int>(num.size()),
                                         static_cast<int>(t.size() - slash - 1)});
            }
            EXPECT_LE(72 + 16 * columns, 252) << "seed " << seed << ": " << t;
            if (columns > widest) {
                widest = columns;
                widestText = t;
            }
        }
    }
    EXPECT_GE(widest, 3) << widestText;
}

} // namespace
