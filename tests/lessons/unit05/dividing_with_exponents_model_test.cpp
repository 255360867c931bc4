// The Dividing with Exponents problems over many seeds: the quotient b^m / b^n is worked out here
// with exact whole numbers and matched against the choices read back as powers of the base (a
// power, one over a power, 1, the bare base); exactly one of the four choices is the quotient, no
// two read alike, and the kinds and ranges hold.

#include "lessons/unit05/dividing_with_exponents_model.h"

#include "model_checks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace {

using namespace dividing_with_exponents;

unsigned long long power(unsigned long long b, int e)
{
    unsigned long long v = 1;
    for (int i = 0; i < e; ++i)
        v *= b;
    return v;
}

// The exponent k of a choice read as b^k: "7^5^" 5, "1/7^5^" -5, "1" 0, "7" 1, "1/7" -1.
std::optional<int> readExponent(const std::string &s, int b)
{
    const std::string base = std::to_string(b);
    bool reciprocal = false;
    std::string t = s;
    if (t == "1")
        return 0;
    if (t.rfind("1/", 0) == 0) {
        reciprocal = true;
        t = t.substr(2);
    }
    if (t.rfind(base, 0) != 0)
        return std::nullopt;
    t = t.substr(base.size());
    int k = 1;
    if (!t.empty()) {
        if (t.size() < 3 || t.front() != '^' || t.back() != '^')
            return std::nullopt;
        k = std::stoi(t.substr(1, t.size() - 2));
        if (k == 1)
            return std::nullopt; // a first power is never written out
    }
    return reciprocal ? -k : k;
}

TEST(DividingWithExponentsModel, TheQuotientStandsInExactlyOneOfFourDistinctChoices)
{
    std::map<int, int> kinds;
    for (int seed = 0; seed < 4000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        ++kinds[p.kind];
        for (int v : {p.b, p.m, p.n}) {
            EXPECT_GE(v, 2);
            EXPECT_LE(v, 15);
        }
        EXPECT_NE(std::abs(p.m - p.n), 1);
        // The quotient as b^k: b^k * b^n = b^m for k >= 0, b^m * b^-k = b^n for k < 0.
        int right = 0;
        if (p.m >= p.n) {
            while (power(p.b, right) * power(p.b, p.n) < power(p.b, p.m))
                ++right;
            ASSERT_EQ(power(p.b, right) * power(p.b, p.n), power(p.b, p.m));
        } else {
            while (power(p.b, p.m) * power(p.b, -right) < power(p.b, p.n))
                --right;
            ASSERT_EQ(power(p.b, p.m) * power(p.b, -right), power(p.b, p.n));
        }
        EXPECT_EQ(p.kind == 1, right > 0);
        EXPECT_EQ(p.kind == 2, right == 0);
        EXPECT_EQ(p.kind == 3, right < 0);
        std::set<int> exponents;
        int rightCount = 0;
        for (int k = 1; k <= 4; ++k) {
            const auto e = readExponent(p.choice[static_cast<std::size_t>(k)], p.b);
            ASSERT_TRUE(e.has_value()) << p.choice[static_cast<std::size_t>(k)];
            exponents.insert(*e);
            rightCount += *e == right;
        }
        EXPECT_EQ(*readExponent(p.choice[1], p.b), right);
        EXPECT_EQ(rightCount, 1);
        EXPECT_EQ(exponents.size(), 4u) << "four different powers";
        EXPECT_EQ(answerMarkup(p), p.choice[1]);
    }
    EXPECT_GT(kinds[1], kinds[2]);
    EXPECT_GT(kinds[3], kinds[2]);
    EXPECT_GT(kinds[2], 0);
}

TEST(DividingWithExponentsModel, RuleChoicesForTheCasesTheLessonNames)
{
    struct Case {
        int b, m, n;
        std::set<std::string> choices; // without the fillers
    };
    const Case cases[] = {
        // The sum, m - 2n and the product: four rule choices, no filler.
        {3, 15, 4, {"3^11^", "3^19^", "3^7^", "3^60^"}},
        // m = n = 8: 1, the sum and one over b^m; the product is skipped.
        {5, 8, 8, {"1", "5^16^", "1/5^8^"}},
        // m = n = 2: the sum equals the product, so only 1 and b^4.
        {5, 2, 2, {"1", "5^4^"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.b) + "^" + std::to_string(c.m) + "/" + std::to_string(c.b) +
                     "^" + std::to_string(c.n));
        Problem p;
        p.kind = c.m > c.n ? 1 : (c.m == c.n ? 2 : 3);
        p.b = c.b;
        p.m = c.m;
        p.n = c.n;
        UseRandomSeed(9);
        makeChoices(p);
        std::set<std::string> all(p.choice.begin() + 1, p.choice.end());
        for (const std::string &s : c.choices)
            EXPECT_EQ(all.count(s), 1u) << s;
        EXPECT_EQ(all.size(), 4u);
    }
}

TEST(DividingWithExponentsModel, ASeedRebuildsTheSameProblemAndBoxes)
{
    const auto draw = [] {
        Problem p = generateProblem();
        makeChoices(p);
        return p;
    };
    for (const auto &order : unit05test::expectSeedsReplay({3, 4242}, draw, boxOrder))
        EXPECT_EQ(order[5], 5);
}

} // namespace
