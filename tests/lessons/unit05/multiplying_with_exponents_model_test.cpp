// The Multiplying with Exponents problems over many seeds: the product of the two powers shown is
// worked out here (exact powers of a digit base, exponent counts of a letter base) and matched
// against the choices read back from their texts; exactly one choice is that power, no two read
// alike, and the ranges of the draws hold.

#include "lessons/unit05/multiplying_with_exponents_model.h"

#include "model_checks.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {

using namespace multiplying_with_exponents;

struct Power {
    char base = 0;
    long exponent = 0;
    bool operator==(const Power &) const = default;
};

// "x-3" -> {'x', -3}: the base character, then a signed whole exponent.
Power readChoice(const std::string &s)
{
    EXPECT_GE(s.size(), 2u) << s;
    Power p;
    p.base = s[0];
    std::size_t used = 0;
    p.exponent = std::stol(s.substr(1), &used);
    EXPECT_EQ(used, s.size() - 1) << s;
    return p;
}

// b^e as an exact whole number (e >= 0).
unsigned long long power(unsigned long long b, long e)
{
    unsigned long long v = 1;
    for (long i = 0; i < e; ++i)
        v *= b;
    return v;
}

TEST(MultiplyingWithExponentsModel, TheRightPowerStandsInExactlyOneOfFiveDistinctChoices)
{
    int letters = 0, negatives = 0, wrongLetters = 0;
    for (int seed = 0; seed < 4000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        ASSERT_EQ(p.base.size(), 1u);
        const char base = p.base[0];
        EXPECT_NE(base, '1');
        EXPECT_TRUE((base >= '2' && base <= '9') ||
                    std::string("bcdfghkmnpqrstuvwxyz").find(base) != std::string::npos);
        letters += std::isalpha(static_cast<unsigned char>(base)) != 0;
        EXPECT_GE(p.m, 2);
        EXPECT_LE(p.m, 7);
        EXPECT_GE(p.n, 2);
        EXPECT_LE(p.n, 7);
        EXPECT_NE(p.m, p.n);

        // The product B^m * B^n as a power of B: for a digit base the exponent whose power equals
        // the product's value, for a letter the number of factors.
        long exponent = 0;
        if (std::isdigit(static_cast<unsigned char>(base))) {
            const unsigned long long value = power(base - '0', p.m) * power(base - '0', p.n);
            while (power(base - '0', exponent) < value)
                ++exponent;
            ASSERT_EQ(power(base - '0', exponent), value);
        } else {
            exponent = p.m + p.n;
        }
        EXPECT_LE(exponent, 9);
        const Power right{base, exponent};

        std::set<std::string> texts;
        int rightCount = 0;
        for (int k = 1; k <= 5; ++k) {
            const std::string &c = p.choice[static_cast<std::size_t>(k)];
            texts.insert(c);
            const Power q = readChoice(c);
            rightCount += q == right;
            if (k <= 4) {
                EXPECT_GE(std::labs(q.exponent), 1);
                EXPECT_LE(std::labs(q.exponent), 9);
                negatives += q.exponent < 0;
                wrongLetters += q.base != base;
            }
        }
        EXPECT_EQ(readChoice(p.choice[5]), right);
        EXPECT_EQ(rightCount, 1);
        EXPECT_EQ(texts.size(), 5u);
    }
    // Every sort of choice the lesson describes does come up.
    EXPECT_GT(letters, 0);
    EXPECT_GT(negatives, 0);
    EXPECT_GT(wrongLetters, 0);
}

TEST(MultiplyingWithExponentsModel, ASeedRebuildsTheSameProblemChoicesAndBoxes)
{
    const auto draw = [] {
        Problem p = generateProblem();
        makeChoices(p);
        return p;
    };
    for (const auto &order : unit05test::expectSeedsReplay({1, 77, 20000}, draw, boxOrder)) {
        std::set<int> boxes(order.begin() + 1, order.end());
        EXPECT_EQ(boxes, (std::set<int>{1, 2, 3, 4, 5}));
    }
}

TEST(MultiplyingWithExponentsModel, MarkupRaisesTheExponents)
{
    Problem p;
    p.base = "5";
    p.m = 3;
    p.n = 4;
    EXPECT_EQ(problemMarkup(p), "5^3^ \xF8 5^4^");
    EXPECT_EQ(choiceMarkup("x-3"), "x^-3^");
    EXPECT_EQ(choiceMarkup("57"), "5^7^");
}

} // namespace
