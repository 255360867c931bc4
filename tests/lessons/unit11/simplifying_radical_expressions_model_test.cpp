// The problems of "Simplifying Radical Expressions" over many seeds: the value of every form
// (the answer, the reduced, cancelled and rationalised forms of the derivation), read back from
// its text, equals the square root of the problem's fraction at several positive values of a and
// b; the answer is fully simplified (coefficient and denominator without a common factor, a
// radicand of at least 2 without a square factor, no radical and no letter left in both parts);
// the right answer is choice 1 in exactly one box, and no wrong choice but the unreduced choice 3
// has its value; the worked examples of the lesson; the widths of the texts; a seed always gives
// the same problem.

#include "lessons/unit11/simplifying_radical_expressions_model.h"

#include "engine/flow/random.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>
#include <string>

namespace {

using namespace simplifying_radical_expressions;

class SimplifyingRadicalExpressionsModelTest : public testsupport::AppTest {};

constexpr char kRoot = '\x85';
const double kPoints[][2] = {{2, 3}, {5, 7}, {1.5, 0.25}};

// A text's parts: the number before the letters, the letters' exponents outside, the radicand's
// number and letters (exponent 0 or 1), read character by character.
struct Side {
    long long number = 1;
    int a = 0, b = 0;
    bool radical = false;
    long long radicand = 1;
    int ra = 0, rb = 0;
    bool readable = true;
};

Side read(const Text &t)
{
    Side s;
    std::size_t i = 0;
    const auto readNumber = [&](long long &n) {
        std::size_t start = i;
        long long v = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
            v = v * 10 + (t[i++] - '0');
        if (i > start)
            n = v;
    };
    const auto readLetters = [&](int &a, int &b) {
        while (i < t.size() && (t[i] == 'a' || t[i] == 'b')) {
            int &e = t[i] == 'a' ? a : b;
            if (e != 0)
                s.readable = false;
            ++i;
            e = 1;
            if (i < t.size() && static_cast<unsigned char>(t[i]) >= 143 &&
                static_cast<unsigned char>(t[i]) <= 152)
                e = static_cast<unsigned char>(t[i++]) - 143;
            if (e < 2 && i > 0 && static_cast<unsigned char>(t[i - 1]) >= 143)
                s.readable = false; // a raised 0 or 1 is never written
        }
    };
    readNumber(s.number);
    readLetters(s.a, s.b);
    if (i < t.size() && t[i] == kRoot) {
        ++i;
        s.radical = true;
        s.radicand = 0;
        readNumber(s.radicand);
        readLetters(s.ra, s.rb);
    }
    if (i != t.size())
        s.readable = false;
    return s;
}

double value(const Side &s, double a, double b)
{
    double v = double(s.number) * std::pow(a, s.a) * std::pow(b, s.b);
    if (s.radical)
        v *= std::sqrt(double(s.radicand) * std::pow(a, s.ra) * std::pow(b, s.rb));
    return v;
}

double value(const Form &f, double a, double b)
{
    const Side n = read(f.num);
    EXPECT_TRUE(n.readable) << f.num;
    if (f.den.empty())
        return value(n, a, b);
    const Side d = read(f.den);
    EXPECT_TRUE(d.readable) << f.den;
    return value(n, a, b) / value(d, a, b);
}

// The square root of the problem's fraction as its two texts show it.
double problemValue(const Problem &p, double a, double b)
{
    const Form f = problemStrings(p);
    const Side n = read(f.num), d = read(f.den);
    EXPECT_FALSE(n.radical || d.radical);
    return std::sqrt(value(n, a, b) / value(d, a, b));
}

bool sameValue(const Form &f, const Problem &p)
{
    for (const auto &pt : kPoints) {
        const double v = problemValue(p, pt[0], pt[1]);
        if (std::fabs(value(f, pt[0], pt[1]) - v) > 1e-9 * std::max(1.0, v))
            return false;
    }
    return true;
}

bool squareFree(long long n)
{
    for (long long d = 2; d * d <= n; ++d)
        if (n % (d * d) == 0)
            return false;
    return true;
}

Problem drawn()
{
    Problem p = generateProblem();
    makeChoices(p);
    return p;
}

TEST_F(SimplifyingRadicalExpressionsModelTest, TheAnswerIsTheSimplifiedRationalisedRoot)
{
    int withoutVariables = 0, wholeDenominator = 0;
    for (int seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = drawn();
        const Form f = problemStrings(p);
        const Side n = read(f.num), d = read(f.den);
        EXPECT_GE(n.number, 2);
        EXPECT_LE(n.number, 4725);
        EXPECT_GE(d.number, 2);
        EXPECT_LE(d.number, 1470);
        for (int e : {n.a, n.b, d.a, d.b})
            EXPECT_LE(e, 6);
        EXPECT_TRUE((n.a == 0 && d.a == 0) || n.a != d.a);
        EXPECT_TRUE((n.b == 0 && d.b == 0) || n.b != d.b);
        withoutVariables += n.a == 0 && d.a == 0;

        const Form right = p.choice[1];
        EXPECT_TRUE(sameValue(right, p)) << right.num << " / " << right.den;
        const Side rn = read(right.num), rd = read(right.den);
        EXPECT_TRUE(rn.radical);
        EXPECT_FALSE(rd.radical) << "no radical in the denominator";
        EXPECT_GE(rn.radicand, 2);
        EXPECT_TRUE(squareFree(rn.radicand)) << rn.radicand;
        EXPECT_EQ(std::gcd(rn.number, rd.number), 1) << right.num << " / " << right.den;
        EXPECT_TRUE(rn.a == 0 || rd.a == 0);
        EXPECT_TRUE(rn.b == 0 || rd.b == 0);
        EXPECT_TRUE(right.num.find("1" + std::string(1, kRoot)) != 0) << "no coefficient 1";
        wholeDenominator += right.den.empty();

        // The forms of the derivation keep the value; the rationalised one has no radical below.
        const Form reduced = reducedForm(p);
        EXPECT_TRUE(sameValue(reduced, p)) << reduced.num << " / " << reduced.den;
        EXPECT_TRUE(sameValue(cancelledForm(p, reduced), p));
        const Form rational = rationalisedForm(p);
        EXPECT_TRUE(sameValue(rational, p)) << rational.num << " / " << rational.den;
        EXPECT_FALSE(read(rational.den).radical);
        const Side m = read(multiplier(p));
        EXPECT_EQ(m.radicand, read(reduced.den).radicand);
    }
    EXPECT_GT(withoutVariables, 800);
    EXPECT_LT(withoutVariables, 1200);
    EXPECT_GT(wholeDenominator, 0);
}

TEST_F(SimplifyingRadicalExpressionsModelTest, TheRightAnswerStandsInExactlyOneBox)
{
    int none = 0;
    for (int seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = drawn();
        std::set<int> positions(p.order.begin() + 1, p.order.end());
        EXPECT_EQ(positions, (std::set<int>{1, 2, 3, 4, 5}));
        int holding = 0;
        std::set<std::pair<std::string, std::string>> texts;
        for (std::size_t k = 1; k <= 4; ++k) {
            const Form &f = p.choice[std::size_t(p.order[k])];
            texts.insert({f.num, f.den});
            holding += f == p.choice[1];
            // Only the unreduced choice 3 has the answer's value besides the answer itself.
            if (p.order[k] != 1 && p.order[k] != 3) {
                EXPECT_FALSE(sameValue(f, p)) << "choice " << p.order[k] << ": " << f.num << " / " << f.den;
            }
        }
        EXPECT_EQ(texts.size(), 4u) << "no two boxes read alike";
        EXPECT_EQ(holding, p.order[5] == 1 ? 0 : 1);
        none += p.order[5] == 1;
        if (p.choice[1].den.empty()) {
            EXPECT_FALSE(p.choice[2].den.empty());
        }
        if (read(problemStrings(p).num).a == 0 && read(problemStrings(p).den).a == 0 &&
            p.choice[1].den.empty()) {
            EXPECT_EQ(p.choice[5].den, "a") << "no variables, denominator 1: choice 5 has a alone";
        }
    }
    EXPECT_GT(none, 450);
    EXPECT_LT(none, 750);
}

TEST_F(SimplifyingRadicalExpressionsModelTest, TheLessonsWorkedExamples)
{
    // The problem the lesson works through: 84a^3 over 150b^5.
    Problem p;
    p(8) = 6;
    p(10) = 5;
    p(7) = 126;
    p(20) = 3;
    p(9) = 2;
    p(21) = 2;
    p(22) = 1;
    p(23) = 3;
    p(11) = 3;
    p(14) = 5;
    UseRandomSeed(1);
    makeChoices(p);
    const std::string r = std::string(1, kRoot);
    EXPECT_EQ(problemStrings(p), (Form{"84a\x92", "150b\x94"}));
    EXPECT_EQ(p.choice[1], (Form{"a" + r + "14ab", "5b\x92"}));
    EXPECT_EQ(p.choice[2], (Form{"a" + r + "14ab", "30b\x92"}));
    EXPECT_EQ(p.choice[3], (Form{"6a" + r + "14ab", "30b\x92"}));
    EXPECT_EQ(p.choice[4], (Form{"6a" + r + "14ab", "5b\x92"}));
    EXPECT_EQ(p.choice[5], (Form{"6" + r + "14ab", "5b\x92"}));

    // The derivation's case: 12a^3 over 18.
    Problem q;
    q(8) = 2;
    q(7) = 6;
    q(9) = 2;
    q(10) = 3;
    q(11) = 3;
    q(20) = q(22) = q(23) = 1;
    q(21) = 2;
    EXPECT_EQ(problemStrings(q), (Form{"12a\x92", "18"}));
    EXPECT_TRUE(somethingToReduce(q));
    EXPECT_EQ(reducedForm(q), (Form{"2a" + r + "3a", "3" + r + "2"}));
    EXPECT_FALSE(cancels(q));
    EXPECT_EQ(multiplier(q), r + "2");
    EXPECT_EQ(rationalisedForm(q), (Form{"2a" + r + "6a", "6"}));
    computeAnswer(q);
    EXPECT_EQ(answerForm(q), (Form{"a" + r + "6a", "3"}));

    // Exponents 3 over 1: a^2 before the radical, no a under it, a below; then a alone in front.
    Problem e = q;
    e(12) = 1;
    EXPECT_EQ(rationalisedForm(e), (Form{"2a\x91" + r + "6", "6a"}));
    computeAnswer(e);
    EXPECT_EQ(answerForm(e), (Form{"a" + r + "6", "3"}));

    // Small differences of the exponents of a.
    EXPECT_EQ(buildChoice(1, 1, 0, 2, 1), (Form{"a" + r + "2", ""}));
    EXPECT_EQ(buildChoice(1, -1, 0, 2, 1), (Form{r + "2", "a"}));
    EXPECT_EQ(buildChoice(1, 0.5, 0, 2, 1), (Form{r + "2a", ""}));
    EXPECT_EQ(buildChoice(1, -0.5, 0, 2, 3), (Form{r + "2a", "3a"}));
    EXPECT_EQ(buildChoice(1, -2.5, 0, 2, 3), (Form{r + "2a", "3a\x92"}));
    EXPECT_EQ(buildChoice(4, 2.5, 0, 2, 3), (Form{"4a\x91" + r + "2a", "3"}));
}

// The texts fit where they are printed: a choice from box column 5.5 (4.5 for the few of 12
// columns) inside its box 16 columns wide, the problem from column 19 back, and each form of the derivation on the 40 columns.
TEST_F(SimplifyingRadicalExpressionsModelTest, TextsFitTheirBoxesAndTheWorkLine)
{
    int widest = 0;
    for (int seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = drawn();
        for (std::size_t k = 1; k <= 5; ++k) {
            const int w = formWidth(p.choice[k]);
            widest = std::max(widest, w);
            const double column = choiceColumn(p.choice[k]);
            EXPECT_LE(column + w - 1, 16) << p.choice[k].num << " / " << p.choice[k].den;
            EXPECT_GE(column, 4.5) << "clear of the box's letter";
            EXPECT_EQ(column, w <= 11 ? 5.5 : 4.5);
        }
        const int col0 = problemColumn(p);
        EXPECT_GE(col0 - 2, 1);
        // Stage 1 is printed from column 40 - col0, the later forms after the form on the line.
        const Form reduced = reducedForm(p);
        EXPECT_LE(40 - col0 + formWidth(reduced) - 1, 40) << reduced.num << " / " << reduced.den;
        int workWidth = somethingToReduce(p) ? formWidth(reduced) : 20 - col0;
        if (somethingToReduce(p) && cancels(p)) {
            const Form next = cancelledForm(p, reduced);
            EXPECT_LE(20 + workWidth + formWidth(next) - 1, 40) << next.num << " / " << next.den;
            workWidth = formWidth(next);
        }
        const int shift = col0 - 8 > 7 ? 0 : col0 - 8;
        const int multWidth = textWidth(multiplier(p)) - 1;
        const Form rational = rationalisedForm(p);
        EXPECT_LE(22 + workWidth + multWidth - shift + formWidth(rational) - 1, 40)
            << rational.num << " / " << rational.den;
        Problem a = p;
        computeAnswer(a);
        EXPECT_LE(20 + formWidth(rational) + formWidth(answerForm(a)) - 1, 40);
    }
    EXPECT_GE(widest, 8);
}

// A seed gives the same problem every time: the retry, the explanation and a test item of the
// seed show what the student saw.
TEST_F(SimplifyingRadicalExpressionsModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        const Problem p = drawn();
        const Form f = problemStrings(p);
        std::string s = f.num + "/" + f.den;
        for (std::size_t k = 1; k <= 5; ++k)
            s += "|" + p.choice[std::size_t(p.order[k])].num + "/" + p.choice[std::size_t(p.order[k])].den;
        return s;
    };
    testsupport::expectSeedsRedraw({1, 77, 4321}, problem,
                                   [](const std::string &a, const std::string &b) { EXPECT_EQ(a, b); });
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 15417309075033596657ull);
}

} // namespace
