// The Distributive Property's problems: over many seeds every identity is read back and its
// truth found by evaluating both sides for several values of the letters (this test's own
// parser: numbers, letters, implied products such as 2x and dx, the dot, parentheses, + and -);
// at most one identity is false, it is the right choice, "All are correct." is right exactly when
// all four hold and always stands in box E; the terms of a choice differ; boxes differ.

#include "lessons/unit02/distributive_property_model.h"

#include "engine/flow/random.h"

#include "platform/runtime.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include "identity_eval.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using namespace distributive_property;
using identityeval::holds;

// The three different terms of a choice, read from its factored side "c . (a op b)".
std::set<std::string> factoredTerms(const std::string &identity)
{
    const auto dot = identity.find(Dot);
    const std::string side = identity.find('(') < identity.find('=')
        ? identity.substr(0, identity.find(" = "))
        : identity.substr(identity.find(" = ") + 3);
    const auto d = side.find(Dot);
    const auto open = side.find('(');
    const auto close = side.find(')');
    (void)dot;
    std::set<std::string> out;
    out.insert(side.substr(0, d - 1));
    const std::string inside = side.substr(open + 1, close - open - 1);
    out.insert(inside.substr(0, inside.find(' ')));
    out.insert(inside.substr(inside.rfind(' ') + 1));
    return out;
}

class DistributivePropertyModelTest : public testsupport::AppTest {};

TEST_F(DistributivePropertyModelTest, AtMostOneIdentityIsFalseAndItIsTheRightChoice)
{
    std::set<int> rights;
    std::set<std::string> shapes;
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        rights.insert(p.rightChoice);
        ASSERT_GE(p.rightChoice, 1);
        ASSERT_LE(p.rightChoice, 5);
        EXPECT_EQ(p.choice[5], "All are correct.");
        EXPECT_EQ(p.order[5], 5) << "box E is always All are correct.";
        std::set<int> order(p.order.begin() + 1, p.order.begin() + 5);
        EXPECT_EQ(order, (std::set<int>{1, 2, 3, 4}));
        std::set<std::string> texts;
        int falseOnes = 0;
        for (int i = 1; i <= 4; ++i) {
            const std::string &c = p.choice[std::size_t(i)];
            texts.insert(c);
            EXPECT_TRUE(identityeval::readable(c)) << c;
            const bool ok = holds(c);
            falseOnes += !ok;
            EXPECT_EQ(ok, i != p.rightChoice) << c;
            EXPECT_EQ(factoredTerms(c).size(), 3u) << "three different terms: " << c;
            // Every side reads "t . (t op t)" or "t op t", fitting the box.
            EXPECT_LE(c.size(), 22u) << c;
            shapes.insert(c.find('(') < c.find('=') ? "factored first" : "expanded first");
        }
        EXPECT_EQ(texts.size(), 4u) << "no two boxes read alike";
        EXPECT_EQ(falseOnes, p.rightChoice == 5 ? 0 : 1);
    }
    EXPECT_EQ(rights, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(shapes.size(), 2u);
}

// The value of one side for the trial values of the letters.
long long sideValue(const std::string &side, int trial)
{
    std::map<char, long long> values;
    int k = 0;
    for (char c : std::string("defxyz"))
        values[c] = 5 + trial * 13 + k++ * 17;
    identityeval::Evaluator e(side, values);
    return e.sum();
}

// Two choices are one identity when both their sides are equal as values, and they are made of
// the same three terms (2 . (5 - 3) and 3 . (4 - 2) stay two identities).
bool sameIdentity(const std::string &a, const std::string &b)
{
    const auto ea = a.find(" = "), eb = b.find(" = ");
    if (factoredTerms(a) != factoredTerms(b))
        return false;
    for (int trial = 0; trial < 4; ++trial)
        if (sideValue(a.substr(0, ea), trial) != sideValue(b.substr(0, eb), trial) ||
            sideValue(a.substr(ea + 3), trial) != sideValue(b.substr(eb + 3), trial))
            return false;
    return true;
}

TEST_F(DistributivePropertyModelTest, NoTwoBoxesShowOneIdentityInAnotherOrder)
{
    int found = 0;
    for (int seed = 0; seed < 32768; ++seed) {
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        for (int i = 1; i <= 4; ++i)
            for (int j = i + 1; j <= 4; ++j) {
                const bool same = sameIdentity(p.choice[std::size_t(i)], p.choice[std::size_t(j)]);
                found += same;
                EXPECT_FALSE(same) << "seed " << seed << ": " << p.choice[std::size_t(i)] << " and "
                                   << p.choice[std::size_t(j)];
            }
    }
    EXPECT_EQ(found, 0);
    // The clash found at seed 24083 (72 + 9d = 9 . (8 + d) and 9d + 72 = 9 . (d + 8)) is gone.
    EXPECT_TRUE(sameIdentity("72 + 9d = 9 \xF8 (8 + d)", "9d + 72 = 9 \xF8 (d + 8)"));
    EXPECT_FALSE(sameIdentity("2 \xF8 (5 - 3) = 10 - 6", "3 \xF8 (4 - 2) = 12 - 6"));
}

TEST_F(DistributivePropertyModelTest, ThirtyDrawsInTheirOrderAndTheSameSeedGivesTheSameChoices)
{
    for (int seed : {2, 99, 12345}) {
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        const std::uint32_t after = platform::random().state();
        UseRandomSeed(seed);
        for (int i = 0; i < 30; ++i)
            platform::random().next();
        EXPECT_EQ(platform::random().state(), after) << "seed " << seed;
        UseRandomSeed(seed);
        const Problem q = generateProblem();
        EXPECT_EQ(q.choice, p.choice);
        EXPECT_EQ(q.order, p.order);
    }
}

TEST_F(DistributivePropertyModelTest, SidesWriteProductsAsTheLessonShowsThem)
{
    const std::array<Term, 3> numbers{Term{3, 0}, Term{0, 4}, Term{2, 0}}; // 3, x, 2
    EXPECT_EQ(buildSide(numbers, "123", -1, 0), "2 \xF8 (3 - x)");
    EXPECT_EQ(buildSide(numbers, "123", -1, 1), "6 - 2x");
    EXPECT_EQ(buildSide(numbers, "213", 1, 0), "2 \xF8 (x + 3)");
    const std::array<Term, 3> letters{Term{0, 1}, Term{5, 0}, Term{0, 4}}; // d, 5, x
    EXPECT_EQ(buildSide(letters, "123", 1, 1), "dx + 5x");
}

TEST_F(DistributivePropertyModelTest, SeedsKeepTheirProblems)
{
    // Retries, reviews and unit-test items replay a seed: a change that gives any of these seeds
    // other choices or another order fails here.
    const std::uint64_t print = testsupport::seedFingerprint(500, [] {
        const Problem p = generateProblem();
        std::string line = std::to_string(p.rightChoice);
        for (int k = 1; k <= 5; ++k)
            line += "|" + p.choice[std::size_t(k)] + "@" + std::to_string(p.order[std::size_t(k)]);
        return line;
    });
    EXPECT_EQ(print, 16627670733207893194ull);
}

} // namespace
