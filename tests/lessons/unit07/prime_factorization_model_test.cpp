// The mathematics of Prime Factorization over many seeds: the number and its factors checked by
// multiplication and by trial division here, the right factorization in exactly one box, the
// wrong ones all different and all wrong (no single numbers, none out of order, none too long),
// the prime table, the factor tree's steps, and the cases the lesson's helpers promise.

#include "lessons/unit07/prime_factorization_model.h"

#include "engine/flow/random.h"

#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace prime_factorization;

const std::string Joint = " \xF8 ";

bool isPrime(long long n)
{
    if (n < 2)
        return false;
    for (long long d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

// The numbers of a factor string, in the order written.
std::vector<long long> numbersOf(const std::string &text)
{
    std::vector<long long> out;
    std::size_t from = 0;
    for (;;) {
        const auto at = text.find(Joint, from);
        out.push_back(std::stoll(text.substr(from, at - from)));
        if (at == std::string::npos)
            return out;
        from = at + Joint.size();
    }
}

// True when the text is the prime factorization of n written in non-decreasing order.
bool factorsN(const std::string &text, long long n)
{
    const std::vector<long long> f = numbersOf(text);
    long long product = 1;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (!isPrime(f[i]) || (i > 0 && f[i] < f[i - 1]))
            return false;
        product *= f[i];
    }
    return product == n;
}

class PrimeFactorizationModelTest : public testsupport::AppTest {};

TEST_F(PrimeFactorizationModelTest, ThePrimeTableHoldsTheFirst47PrimesThreeCharactersEach)
{
    const std::string &t = packedPrimeTable();
    ASSERT_EQ(t.size(), 141u);
    EXPECT_EQ(t.substr(0, 3), "  2");
    EXPECT_EQ(t.substr(12, 3), " 11");
    EXPECT_EQ(t.substr(138, 3), "211");
    EXPECT_EQ(primeAt(1), 2);
    EXPECT_EQ(primeAt(6), 13);
    EXPECT_EQ(primeAt(15), 47);
    EXPECT_EQ(primeAt(47), 211);
    int n = 1;
    for (int k = 1; k <= 47; ++k) {
        // Every prime is there, none skipped.
        do
            ++n;
        while (!isPrime(n));
        EXPECT_EQ(primeAt(k), n) << k;
    }
}

TEST_F(PrimeFactorizationModelTest, FactorProductIsNegativeOutOfOrderAndCountingStopsAt13)
{
    const struct {
        const char *text;
        long long product;
    } products[] = {{"2 \xF8 2 \xF8 3", 12}, {"3 \xF8 2", -6}, {"7", 7}, {"2 \xF8 2", 4},
                    {"5 \xF8 13 \xF8 11", -715}};
    for (const auto &c : products)
        EXPECT_EQ(factorProduct(c.text), c.product) << c.text;
    const int counts[][2] = {{60, 4}, {169, 2}, {13, 1}, {17, 99}, {34, 99}, {512, 9}};
    for (const auto &c : counts)
        EXPECT_EQ(countSmallPrimeFactors(c[0]), c[1]) << c[0];
    EXPECT_EQ(factorString({2, 2, 3, 5}), "2 \xF8 2 \xF8 3 \xF8 5");
}

TEST_F(PrimeFactorizationModelTest, EverySeedGivesAFactorizationInExactlyOneBox)
{
    int noneRight = 0, fives = 0;
    std::set<int> numbers;
    for (int seed = 0; seed < 4000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        ASSERT_GE(p.n, 16);
        ASSERT_LE(p.n, 999);
        ASSERT_TRUE(p.factors.size() == 4 || p.factors.size() == 5);
        fives += p.factors.size() == 5;
        numbers.insert(p.n);
        long long product = 1;
        for (std::size_t i = 0; i < p.factors.size(); ++i) {
            EXPECT_TRUE(isPrime(p.factors[i]) && p.factors[i] <= 13) << p.factors[i];
            EXPECT_TRUE(i == 0 || p.factors[i - 1] <= p.factors[i]);
            product *= p.factors[i];
        }
        ASSERT_EQ(product, p.n);

        const Choices c = makeChoices(p);
        // The boxes A to D show texts 1 to 4 (text 1 is text 5 when "None of the above" is right).
        int holding = 0;
        std::set<std::string> shown;
        for (int k = 1; k <= 4; ++k) {
            const std::string &t = c.text[std::size_t(k)];
            holding += factorsN(t, p.n);
            shown.insert(t);
            EXPECT_LE(t.size(), 34u) << t;
            EXPECT_NE(t.find('\xF8'), std::string::npos) << "a single number: " << t;
            EXPECT_LE(numbersOf(t).size(), 7u) << t;
            EXPECT_NE(t.substr(t.size() - 1), " ") << t;
        }
        EXPECT_EQ(shown.size(), 4u) << "two boxes alike";
        if (c.right == 1) {
            EXPECT_TRUE(factorsN(c.text[1], p.n)) << c.text[1];
            EXPECT_EQ(holding, 1);
        } else {
            ASSERT_EQ(c.right, 5);
            EXPECT_EQ(holding, 0) << "None of the above is right, yet a box holds the answer";
            EXPECT_EQ(c.text[1], c.text[5]);
            ++noneRight;
        }
        // Every wrong text is a product of the factors in order, so none is the right answer
        // written in another order.
        for (int k = 2; k <= 5; ++k) {
            const std::vector<long long> f = numbersOf(c.text[std::size_t(k)]);
            EXPECT_TRUE(std::is_sorted(f.begin(), f.end())) << c.text[std::size_t(k)];
        }

        // The same seed gives the same problem and choices.
        UseRandomSeed(seed);
        const Problem again = generateProblem();
        EXPECT_EQ(again.n, p.n);
        EXPECT_EQ(makeChoices(again).text, c.text);
    }
    EXPECT_GT(noneRight, 600);
    EXPECT_LT(noneRight, 1000);
    EXPECT_GT(fives, 200);
    EXPECT_GT(numbers.size(), 60u);
}

TEST_F(PrimeFactorizationModelTest, TheTreeSplitsOffTheSmallestPrimeUntilOneIsLeft)
{
    Problem p;
    p.n = 60;
    p.factors = {2, 2, 3, 5};
    const std::vector<TreeStep> steps = treeSteps(p);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].before, 60);
    EXPECT_EQ(steps[0].prime, 2);
    EXPECT_EQ(steps[0].after, 30);
    EXPECT_EQ(steps[3].after, 1);
    EXPECT_EQ(treeLine(p, 0), " 60");
    EXPECT_EQ(treeLine(p, 1), " 2 \xF8 30");
    EXPECT_EQ(treeLine(p, 3), " 2 \xF8 2 \xF8 3 \xF8 5");
    EXPECT_EQ(treeLine(p, 4), " 2 \xF8 2 \xF8 3 \xF8 5 \xF8 1");
    for (int seed = 0; seed < 300; ++seed) {
        UseRandomSeed(seed);
        const Problem q = generateProblem();
        const std::vector<TreeStep> s = treeSteps(q);
        ASSERT_EQ(s.size(), q.factors.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            EXPECT_TRUE(isPrime(s[i].prime));
            EXPECT_EQ(s[i].before, s[i].prime * s[i].after);
        }
        EXPECT_TRUE(factorsN(treeLine(q, int(s.size()) - 1).substr(1), q.n));
    }
}

} // namespace
