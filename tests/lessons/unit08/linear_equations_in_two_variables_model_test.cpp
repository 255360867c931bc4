// The problems of "Linear Equations in Two Variables" over many seeds: the equation's two sides
// read back from its text and evaluated at the pair shown decide here (not in the model) whether
// the pair is a solution; the draws keep their ranges, about half the pairs solve their equation,
// the substituted line puts its "=" in column 20 and evaluates to the values the explanation
// shows, and a seed always gives the same problem.

#include "lessons/unit08/linear_equations_in_two_variables_model.h"

#include "engine/flow/random.h"
#include "platform/basic.h"

#include "tests/support/polynomial.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

using namespace linear_equations_in_two_variables;

class LinearEquationsInTwoVariablesModelTest : public testsupport::AppTest {};

// The value of a side of the equation text at (x, y).
long long valueAt(const std::string &side, int x, int y)
{
    const polytest::Poly p = polytest::read(side);
    EXPECT_TRUE(p.readable) << side;
    for (const auto &[m, k] : p.terms)
        EXPECT_TRUE(m.empty() || (m.size() == 1 && m.begin()->second == 1 &&
                                  (m.count('x') || m.count('y'))))
            << side;
    return p.coefficient('x', 1) * x + p.coefficient('y', 1) * y + p.coefficient('x', 0);
}

TEST_F(LinearEquationsInTwoVariablesModelTest, ThePairSolvesTheEquationShownExactlyWhenTheModelSaysSo)
{
    std::set<int> kinds;
    int solutions = 0;
    const int seeds = 3000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        kinds.insert(p.kind);
        EXPECT_GE(std::abs(p.A), 2);
        EXPECT_LE(std::abs(p.A), 6);
        EXPECT_GE(std::abs(p.B), 2);
        EXPECT_LE(std::abs(p.B), 6);
        EXPECT_NE(p.A, p.B);
        EXPECT_NE(p.y, 0);
        EXPECT_GE(p.x, -6);
        EXPECT_LE(p.x, 7);

        const std::string eq = equationText(p);
        const int at = platform::InStr(eq, "=");
        ASSERT_GT(at, 0) << eq;
        const long long left = valueAt(eq.substr(0, at - 1), p.x, p.y);
        const long long right = valueAt(eq.substr(at), p.x, p.y);
        const bool solves = left == right;
        EXPECT_EQ(p.pairIsSolution, solves ? 1 : 0) << eq << " at (" << p.x << "," << p.y << ")";
        solutions += solves;
        // A pair off the line was moved from one on it: one to the left lies on it.
        if (!solves) {
            EXPECT_EQ(valueAt(eq.substr(0, at - 1), p.x - 1, p.y), valueAt(eq.substr(at), p.x - 1, p.y));
            EXPECT_NE(p.x - 1, p.y);
        } else {
            EXPECT_NE(p.x, 0);
            EXPECT_NE(p.x, p.y);
        }

        // The substituted line: its "=" in column 20, the left side ending in column 18, and its
        // two sides worth what the explanation writes under them.
        const Substituted s = substituted(p);
        const int col = substitutedColumn(p);
        const std::string line = s.first + s.op1 + s.second + s.op2 + s.last;
        const int eqAt = platform::InStr(line, "=");
        EXPECT_EQ(col + eqAt - 1, 20) << line;
        EXPECT_EQ(line.substr(static_cast<std::size_t>(eqAt - 2), 3), " = ") << line;
        const long long subLeft = polytest::read(line.substr(0, eqAt - 1)).coefficient('x', 0);
        const long long subRight = polytest::read(line.substr(eqAt)).coefficient('x', 0);
        EXPECT_EQ(subLeft, left) << line;
        EXPECT_EQ(subRight, right) << line;
        EXPECT_EQ(p.lhs(), left);
        EXPECT_EQ(p.rhs(), right);
        EXPECT_LE(platform::Len(questionLine(p)), 40);
        EXPECT_NE(verdictSentence(p).find(solves ? ") \\rIS\\z a solution." : ") \\rIS NOT\\z a solution."),
                  std::string::npos);
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3}));
    EXPECT_GT(solutions, seeds * 45 / 100);
    EXPECT_LT(solutions, seeds * 55 / 100);
}

TEST_F(LinearEquationsInTwoVariablesModelTest, EquationsAndSentencesReadAsTheLessonWritesThem)
{
    Problem p;
    p.kind = 1;
    p.A = 3;
    p.B = -2;
    p.x = 2;
    p.y = -1;
    p.C = 8;
    p.pairIsSolution = 1;
    EXPECT_EQ(equationText(p), "3x - 2y = 8");
    EXPECT_EQ(questionLine(p), "Is the ordered pair (2,-1) a solution");
    const Substituted s = substituted(p);
    EXPECT_EQ(s.first + s.op1 + s.second + s.op2 + s.last, "3(2) - 2(-1) = 8");
    EXPECT_EQ(substitutedColumn(p), 7);
    EXPECT_EQ(verdictSentence(p), "Since the final statement 8 = 8 is true,  we know the ordered "
                                  "pair (2,-1) \\rIS\\z a solution.");
    // A constant of 0 keeps the minus form in kinds 2 and 3.
    p.kind = 3;
    p.A = -4;
    p.B = 2;
    p.x = 1;
    p.y = -2;
    p.C = 0;
    EXPECT_EQ(equationText(p), "2y = -4x - 0");
    const Substituted t = substituted(p);
    EXPECT_EQ(t.first + t.op1 + t.second + t.op2 + t.last, "2(-2) = -4(1) - 0");
    p.kind = 2;
    p.x = 6;
    p.C = -28;
    EXPECT_EQ(equationText(p), "-4x = 2y - 28");
    EXPECT_EQ(verdictSentence(p), "Since the final statement -24 = -32 is false,  we know the "
                                  "ordered pair (6,-2) \\rIS NOT\\z a solution.");
}

// A seed gives the same problem every time: the retry, the explanation and a test item show what
// the student saw. Seeds 0 to 499 are pinned.
TEST_F(LinearEquationsInTwoVariablesModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        const Problem p = generateProblem();
        return questionLine(p) + "|" + equationText(p) + "|" + std::to_string(p.pairIsSolution);
    };
    UseRandomSeed(1);
    const std::string first = problem();
    UseRandomSeed(1);
    EXPECT_EQ(problem(), first);
    EXPECT_EQ(first, "Is the ordered pair (1,5) a solution|3y = 6x + 9|1");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 0xD2680B81D6838A14ull);
}

} // namespace
