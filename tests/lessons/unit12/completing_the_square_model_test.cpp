// The problems of "Completing the Square" over many seeds: the equation read back from its text
// is solved here as (-b ± √D)/2a, and the written candidates read back into exact numbers; the
// right solution stands in exactly one box (box E when "None of the above" is right, in about one
// problem in nine), no two candidates name the same roots, the right one is in lowest terms and
// every candidate fits its box; the worked cases of the solution texts and of the example's
// layout numbers.

#include "lessons/unit12/completing_the_square_model.h"

#include "engine/flow/random.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include "radical_answers.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace {

using namespace completing_the_square;
namespace ra = radicalanswers;

class CompletingTheSquareModelTest : public testsupport::AppTest {};

struct Abc {
    int a = 0, b = 0, c = 0;
};

// a, b, c of "3x² + 5x - 2 = 0" (the coefficient of x may be missing: 1).
Abc readEquation(const std::string &text)
{
    static const std::regex form("^(-?[0-9]+)x\x91 ([+-]) ([0-9]*)x ([+-]) ([0-9]+) = 0$");
    std::smatch m;
    EXPECT_TRUE(std::regex_match(text, m, form)) << text;
    if (m.empty())
        return {};
    Abc e;
    e.a = std::stoi(m[1]);
    e.b = (m[3].length() ? std::stoi(m[3]) : 1) * (m[2] == "-" ? -1 : 1);
    e.c = std::stoi(m[5]) * (m[4] == "-" ? -1 : 1);
    return e;
}

TEST_F(CompletingTheSquareModelTest, TheSolutionStandsInExactlyOneBoxAndNoTwoCandidatesAgree)
{
    int boxE = 0, widest = 0;
    std::set<int> as, bs, cs;
    const int seeds = 3000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        const Abc e = readEquation(p.equationText);
        as.insert(e.a);
        bs.insert(e.b);
        cs.insert(e.c);
        EXPECT_GE(std::abs(e.a), 2);
        EXPECT_LE(std::abs(e.a), 9);
        EXPECT_EQ(e.a < 0, e.b < 0);
        EXPECT_NE(e.c, 0);
        const long d = long(e.b) * e.b - 4L * e.a * e.c;
        EXPECT_GE(d, 1);
        const ra::Roots right = ra::solve(e.a, e.b, e.c);

        std::vector<ra::Roots> values;
        for (int j = 1; j <= 5; ++j) {
            const unit12::WrittenRoots &w = p.candidate[static_cast<std::size_t>(j)];
            const ra::Roots v = ra::read(w.num, w.den);
            EXPECT_TRUE(v.readable) << w.num << " / " << w.den;
            for (const ra::Roots &u : values)
                EXPECT_FALSE(u == v) << "candidate " << j << " " << w.num << " / " << w.den
                                     << " repeats another";
            values.push_back(v);
            const int width = std::max(writtenWidth(w.num), writtenWidth(w.den));
            widest = std::max(widest, width);
            EXPECT_LE(RootColumn + width - 1, AnswerBoxColumns - 0.5) << w.num;
        }
        EXPECT_TRUE(values[0] == right) << p.candidate[1].num << " / " << p.candidate[1].den;
        EXPECT_TRUE(ra::lowestTerms(values[0])) << p.candidate[1].num << " / " << p.candidate[1].den;

        // Boxes A to D show the candidates their order names; the right box is the one with
        // candidate 1, or E.
        int holding = 0;
        for (int k = 1; k <= 4; ++k)
            holding += values[static_cast<std::size_t>(p.order[static_cast<std::size_t>(k)] - 1)] == right;
        std::set<int> order(p.order.begin() + 1, p.order.end());
        EXPECT_EQ(order, (std::set<int>{1, 2, 3, 4, 5}));
        if (rightBox(p) == 5) {
            ++boxE;
            EXPECT_EQ(holding, 0);
        } else {
            EXPECT_EQ(holding, 1);
        }
    }
    EXPECT_EQ(as.size(), 16u);
    EXPECT_EQ(bs.size(), 18u);
    EXPECT_EQ(cs.size(), 18u);
    EXPECT_GT(boxE, seeds / 14);
    EXPECT_LT(boxE, seeds / 6);
    EXPECT_GE(widest, 9);
}

TEST_F(CompletingTheSquareModelTest, SolutionTextsOfTheWorkedCases)
{
    const std::string pm = " \xBF ";
    const struct {
        int p, q, r;
        const char *num, *den;
    } cases[] = {
        {-5, 49, 6, "-5 \xBF 7", "6"},      // a perfect square stays unresolved
        {-4, 32, 4, "-1 \xBF \x85" "2", ""}, // 4√2 / 4
        {3, 17, -4, "-3 \xBF \x85" "17", "4"},
        {-2, 40, 4, "-1 \xBF \x85" "10", "2"},
        {-5, 50, 6, "-5 \xBF 5\x85" "2", "6"},
        {-4, 40, 4, "-2 \xBF \x85" "10", "2"},
        {-1, -1, 2, "-1 \xBF 1", "2"}, // a negative radicand writes "± 1"
        {-2, 0, 2, "-2", "2"}, // no root: nothing to divide out
    };
    for (const auto &t : cases) {
        const unit12::WrittenRoots w = SolutionText(t.p, t.q, t.r);
        EXPECT_EQ(w.num, t.num) << t.p << " " << t.q << " " << t.r;
        EXPECT_EQ(w.den, t.den) << t.p << " " << t.q << " " << t.r;
    }
    EXPECT_EQ(equationText(3, 5, -2), "3x\x91 + 5x - 2 = 0");
    EXPECT_EQ(equationText(-3, -1, 2), "-3x\x91 - x + 2 = 0");

    Problem p;
    p.a = 3;
    p.b = 5;
    p.c = -2;
    p.d = 49;
    makeCandidates(p);
    const char *expected[][2] = {{"-5 \xBF 7", "6"},
                                 {"-5 \xBF 5\x85" "2", "6"},
                                 {"-10 \xBF 7", "6"},
                                 {"5 \xBF 7", "6"},
                                 {"-5 \xBF \x85" "19", "3"}};
    for (int j = 1; j <= 5; ++j) {
        EXPECT_EQ(p.candidate[static_cast<std::size_t>(j)].num, expected[j - 1][0]);
        EXPECT_EQ(p.candidate[static_cast<std::size_t>(j)].den, expected[j - 1][1]);
    }
}

// a = 2, b = 4, c = -3 makes candidates 3 and 5 both (-4 ± √10)/2: no seed gives it.
TEST_F(CompletingTheSquareModelTest, AnEquationWhoseCandidatesCoincideIsNeverAsked)
{
    Problem p;
    p.a = 2;
    p.b = 4;
    p.c = -3;
    p.d = 40;
    makeCandidates(p);
    EXPECT_EQ(p.candidate[3].num, p.candidate[5].num);
    EXPECT_EQ(p.candidate[3].den, p.candidate[5].den);
    for (int seed = 0; seed < 32767; ++seed) {
        UseRandomSeed(seed);
        const Problem q = generateProblem();
        ASSERT_FALSE(q.a == 2 && q.b == 4 && q.c == -3) << "seed " << seed;
    }
}

TEST_F(CompletingTheSquareModelTest, TheExampleLaysItsStepsOutByTheWorkedNumbers)
{
    const auto workingOf = [](int a, int b, int c) {
        Problem p;
        p.a = a;
        p.b = b;
        p.c = c;
        p.d = b * b - 4 * a * c;
        return working(p);
    };
    Working w = workingOf(3, 5, -2);
    EXPECT_EQ(w.dividedText, "x\x91 + -x - - = 0");
    EXPECT_EQ(w.hn, 5);
    EXPECT_EQ(w.hd, 6);
    EXPECT_EQ(w.sn, 25);
    EXPECT_EQ(w.sd, 36);
    EXPECT_EQ(w.Q, 2);
    EXPECT_EQ(w.V, 24);
    EXPECT_EQ(w.S, 23);
    EXPECT_EQ(w.W, 8);
    EXPECT_EQ(w.R, 30);
    EXPECT_EQ(w.rn, 49);
    EXPECT_EQ(w.rd, 36);
    EXPECT_EQ(w.k, 7);
    EXPECT_EQ(w.m, 6);
    EXPECT_EQ(w.g4, 1);

    w = workingOf(2, 4, -3);
    EXPECT_EQ(w.dividedText, "x\x91 + 2x - - = 0");
    EXPECT_EQ(w.g3, 4);
    EXPECT_EQ(w.hd, 1);
    EXPECT_EQ(w.sd, 1);
    EXPECT_EQ(w.Q, 1);
    EXPECT_EQ(w.rn, 5);
    EXPECT_EQ(w.rd, 2);
    EXPECT_EQ(w.k, 2);
    EXPECT_EQ(w.g4, 2);

    w = workingOf(2, 2, -1);
    EXPECT_EQ(w.F, 0);
    EXPECT_EQ(w.dividedText, "x\x91 + x - - = 0");
    EXPECT_EQ(w.S, 22);

    w = workingOf(9, 1, -9);
    EXPECT_EQ(w.hn, 1);
    EXPECT_EQ(w.hd, 18);
    EXPECT_EQ(w.L, 2);
    EXPECT_EQ(w.sd, 324);
    EXPECT_EQ(w.Q, 3);
}

TEST_F(CompletingTheSquareModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        std::string s = p.equationText;
        for (int k = 1; k <= 5; ++k)
            s += "|" + std::to_string(p.order[static_cast<std::size_t>(k)]);
        for (int j = 1; j <= 5; ++j)
            s += "|" + p.candidate[static_cast<std::size_t>(j)].num + "/" +
                 p.candidate[static_cast<std::size_t>(j)].den;
        return s;
    };
    testsupport::expectSeedsRedraw({3, 77, 5000}, problem,
                                   [](const std::string &x, const std::string &y) { EXPECT_EQ(x, y); });
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 7293594225321716630ull);
}

} // namespace

namespace {

// Over every problem the seeds give, the worked example's pieces stay where they must: the square
// of half the coefficient inside the work box (columns 8 to 32), the combined right side and the
// root line inside the 40 columns, the moved left side right of column 1.
TEST_F(CompletingTheSquareModelTest, TheWorkedExampleFitsForEveryProblem)
{
    for (int seed = 0; seed < 32767; seed += 3) {
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        const Working w = working(p);
        SCOPED_TRACE(p.equationText);
        EXPECT_LE(w.V + w.Q - 1, 32);
        EXPECT_GE(w.W, 1);
        EXPECT_LE(w.R + 2 + w.Q2 - 1, 40);
        EXPECT_GE(w.S - w.W - w.L - 10, 1) << "the factored square moves right";
        // The root line: the coefficient and radical of D from column S.
        const int rest = p.d / (w.k * w.k);
        const int n = (w.g4 != w.k || rest == 1 ? digits(w.k / w.g4) : 0) +
                      (rest != 1 ? 1 + digits(rest) : 0);
        EXPECT_LE(w.S + std::max(n, digits(w.m / w.g4)) - 1, 40);
    }
}

} // namespace
