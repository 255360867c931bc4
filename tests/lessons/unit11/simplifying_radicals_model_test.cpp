// The radicals of "Simplifying Radicals" over many seeds: each radicand is the product of its
// drawn primes and a perfect square; the simplified form, read back from its text and evaluated
// at negative and positive values of a and b, equals the square root of the radicand's value
// (so |a| stands where the root of a^2 is taken); the right value stands in exactly one of boxes
// A to D (in none when "None of the above" is right); no two boxes read alike or are equal as
// values; every choice fits its box; and a seed always gives the same problem.

#include "lessons/unit11/simplifying_radicals_model.h"

#include "engine/flow/random.h"

#include "tests/support/choice_fit.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

using namespace simplifying_radicals;

class SimplifyingRadicalsModelTest : public testsupport::AppTest {};

constexpr char kRoot = '\x85';
constexpr char kDot = '\xF8';

// The value of a simplified form such as 6.|a|.b^2 (a raised digit after a letter), read from
// its text, at the values a and b.
double valueOf(const std::string &s, double a, double b)
{
    std::size_t i = 0;
    double v = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        v = v * 10 + (s[i++] - '0');
    EXPECT_GT(i, 0u) << "a simplified form starts with its number: " << s;
    while (i < s.size()) {
        if (s[i] == kDot) {
            ++i;
            continue;
        }
        if (s[i] == '|') {
            EXPECT_LE(i + 2, s.size() - 1) << s;
            EXPECT_EQ(s[i + 2], '|') << s;
            v *= std::fabs(s[i + 1] == 'a' ? a : b);
            i += 3;
            continue;
        }
        EXPECT_TRUE(s[i] == 'a' || s[i] == 'b') << s;
        const double x = s[i] == 'a' ? a : b;
        ++i;
        int e = 1;
        if (i < s.size() && static_cast<unsigned char>(s[i]) >= 143 &&
            static_cast<unsigned char>(s[i]) <= 152)
            e = static_cast<unsigned char>(s[i++]) - 143;
        v *= std::pow(x, e);
    }
    return v;
}

// The value under the radical of the problem text at a and b.
double radicandValue(const std::string &text, double a, double b)
{
    EXPECT_EQ(text[0], kRoot);
    return valueOf(text.substr(1), a, b);
}

const double kPoints[][2] = {{-2, 3}, {3, -5}, {-7, -2}};

bool sameValue(const std::string &x, const std::string &y)
{
    for (const auto &pt : kPoints)
        if (std::fabs(valueOf(x, pt[0], pt[1]) - valueOf(y, pt[0], pt[1])) > 1e-6)
            return false;
    return true;
}

TEST_F(SimplifyingRadicalsModelTest, EachRadicalIsAPerfectSquareSimplifiedRight)
{
    int withoutVariables = 0, radicals = 0, aOnly = 0, both = 0;
    long long largest = 0;
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        for (std::size_t k = 1; k <= 5; ++k) {
            const Radical &r = p.drawn[k];
            ++radicals;
            long long product = 1;
            for (int f : r.factorList) {
                EXPECT_TRUE(f == 2 || f == 3 || f == 5 || f == 7) << f;
                product *= f;
            }
            EXPECT_EQ(product, r.radicand);
            EXPECT_GE(r.factorList.size(), 2u);
            EXPECT_LE(r.factorList.size(), 8u);
            for (std::size_t i = 1; i <= 5; ++i)
                EXPECT_EQ(r.factorCount[i] % 2, 0) << "factor " << i << " (the factor 1 too)";
            // The square of the outside factor times the inside equals the radicand; the inside
            // has no square factor left.
            EXPECT_EQ(r.outsideFactor * r.outsideFactor * r.insideFactor, r.radicand);
            for (long long d = 2; d * d <= r.insideFactor; ++d)
                EXPECT_NE(r.insideFactor % (d * d), 0);
            EXPECT_EQ(r.insideFactor, 1);
            EXPECT_GE(r.radicand, 4);
            EXPECT_LE(r.radicand, 5764801);
            largest = std::max(largest, r.radicand);
            EXPECT_TRUE(r.expA == 0 || r.expA == 2 || r.expA == 4);
            EXPECT_TRUE(r.expB == 0 || r.expB == 2 || r.expB == 4);
            EXPECT_TRUE(r.expB == 0 || r.expA > 0);
            if (r.factorList.size() == 8) {
                EXPECT_EQ(r.expA, 0) << "seven factors besides the first: no variables";
            }
            withoutVariables += r.expA == 0;
            aOnly += r.expA > 0 && r.expB == 0;
            both += r.expB > 0;
            // The shown form against the square root of the radical's value.
            const std::string shown = shownAnswer(r);
            EXPECT_NE(shown.back(), kDot) << shown;
            for (const auto &pt : kPoints)
                EXPECT_NEAR(valueOf(shown, pt[0], pt[1]),
                            std::sqrt(radicandValue(r.radicalText, pt[0], pt[1])), 1e-6)
                    << shown;
            // No radical is left, and the number in front is the whole root.
            EXPECT_EQ(shown.find(kRoot), std::string::npos);
            EXPECT_EQ(std::stoll(shown), std::llround(std::sqrt(double(r.radicand))));
        }
    }
    // 13 % of the radicals have no variables, and every one of eight factors (a good many);
    // a third of the others have no b.
    EXPECT_GT(withoutVariables, radicals * 13 / 100);
    EXPECT_LT(withoutVariables, radicals * 40 / 100);
    EXPECT_GT(aOnly, 0);
    EXPECT_GT(both, aOnly);
    EXPECT_GE(largest, 1000000);
}

TEST_F(SimplifyingRadicalsModelTest, TheRightValueStandsInExactlyOneBoxAndNoTwoBoxesAreEqual)
{
    int none = 0, replaced = 0;
    for (int seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        const std::string right = shownAnswer(p.asked());
        std::set<int> boxes;
        int holding = 0;
        for (std::size_t i = 1; i <= 4; ++i) {
            const std::string &t = p.choice[std::size_t(p.order[i])];
            boxes.insert(p.order[i]);
            holding += sameValue(t, right);
            for (std::size_t j = i + 1; j <= 4; ++j) {
                const std::string &u = p.choice[std::size_t(p.order[j])];
                EXPECT_NE(t, u);
                EXPECT_FALSE(sameValue(t, u)) << t << " and " << u;
            }
        }
        EXPECT_EQ(boxes, (std::set<int>{1, 2, 3, 4}));
        EXPECT_EQ(p.order[5], 5);
        if (p.rightChoice == 1) {
            EXPECT_EQ(holding, 1) << right;
            EXPECT_EQ(p.choice[1], right);
        } else {
            ASSERT_EQ(p.rightChoice, 5);
            EXPECT_EQ(holding, 0) << "\"None of the above\" is right: no box shows " << right;
            ++none;
        }
        for (std::size_t k = 2; k <= 5; ++k) {
            if (p.choice[k] == shownAnswer(p.drawn[k]))
                continue;
            // A choice that read like an earlier one became a whole number from 2 to 201.
            ++replaced;
            const int n = std::stoi(p.choice[k]);
            EXPECT_EQ(std::to_string(n), p.choice[k]);
            EXPECT_GE(n, 2);
            EXPECT_LE(n, 201);
        }
    }
    EXPECT_GT(none, 400);
    EXPECT_LT(none, 800);
    EXPECT_GT(replaced, 0) << "some seeds draw two radicals with the same simplified form";
}

TEST_F(SimplifyingRadicalsModelTest, ChoicesFitTheirBoxesAndTheProblemItsLine)
{
    const std::string longest = testsupport::expectChoicesFit(
        4,
        [] {
            Problem p = generateProblem();
            makeChoices(p);
            std::array<std::string, 6> shown{};
            for (std::size_t i = 1; i <= 4; ++i)
                shown[i] = p.choice[std::size_t(p.order[i])];
            return shown;
        },
        17.5);
    EXPECT_GE(longest.size(), 8u) << longest;
    for (int seed = 0; seed < 2000; ++seed) {
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        // Centred on column 19 by its length; the radical of the explanation's working line needs
        // up to 15 columns for the product of primes.
        const int L = int(p.asked().radicalText.size());
        EXPECT_LE(19 - L / 2 + L, 40);
        EXPECT_LE(primeText(p.asked()).size(), 15u);
    }
}

TEST_F(SimplifyingRadicalsModelTest, FormsOfTheSimplifiedRadical)
{
    const std::string dot(1, kDot);
    EXPECT_EQ(shownAnswer(6, 2, 2), "6" + dot + "|a|" + dot + "|b|");
    EXPECT_EQ(shownAnswer(6, 4, 4), "6a\x91" "b\x91");
    EXPECT_EQ(formatAnswer(6, 2, 0), "6" + dot + "|a|" + dot) << "built with a dot at its end";
    EXPECT_EQ(shownAnswer(6, 2, 0), "6" + dot + "|a|");
    EXPECT_EQ(shownAnswer(2, 2, 0), "2" + dot + "|a|");
    EXPECT_EQ(shownAnswer(6, 4, 2), "6a\x91" + dot + "|b|");
    EXPECT_EQ(shownAnswer(6, 0, 0), "6");
    Radical r;
    r.factorList = {3, 2, 3, 2};
    EXPECT_EQ(primeText(r), "2" + dot + "2" + dot + "3" + dot + "3");
}

// A seed gives the same problem every time: the retry, the explanation and a test item of the
// seed show what the student saw.
TEST_F(SimplifyingRadicalsModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        std::string s = p.asked().radicalText + "|" + std::to_string(p.rightChoice);
        for (std::size_t i = 1; i <= 4; ++i)
            s += "|" + p.choice[std::size_t(p.order[i])];
        return s;
    };
    testsupport::expectSeedsRedraw({1, 77, 4321}, problem,
                                   [](const std::string &a, const std::string &b) { EXPECT_EQ(a, b); });
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 17995723105891876395ull);
}

} // namespace
