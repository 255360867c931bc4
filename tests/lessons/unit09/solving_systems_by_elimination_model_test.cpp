// The systems of Solving Systems by Elimination: every system the generator accepts (all of them,
// enumerated) is solved here in exact fractions from the texts the lesson prints, and has one
// whole solution with numbers 2 to 4 in size; the plan's multiplied equations are the given ones
// times their factors, their y terms cancel, and every line of the walk-through (the sum, the x
// line, the substituted lines, the y line) says an equation with that same solution and fits
// before its arrow; over many seeds the solution stands in exactly one of the four boxes.

#include "lessons/unit09/solving_systems_by_elimination_model.h"

#include "engine/flow/random.h"

#include "tests/support/choice_fit.h"
#include "tests/support/services.h"

#include "systems_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

namespace {

namespace el = solving_systems_by_elimination;
using namespace systemscheck;

// Each test builds an app fixture, so the lesson models run with the test services behind them.
class SolvingSystemsByEliminationModelTest : public testsupport::AppTest {};

// Checks one accepted system's texts and walk-through; returns its plan.
int expectSoundWalkThrough(const el::Problem &p)
{
    // Both texts must read back as equations, or nothing below can be checked and the plan is
    // reported as 0.
    const auto e1 = readEquation(p.equation1), e2 = readEquation(p.equation2);
    EXPECT_TRUE(e1 && e2) << p.equation1 << " / " << p.equation2;
    if (!e1 || !e2)
        return 0;
    const auto sol = solve(*e1, *e2);
    EXPECT_TRUE(sol && (*sol)[0].whole() && (*sol)[1].whole()) << p.equation1 << " / " << p.equation2;
    if (!sol)
        return 0;
    // Both values are whole (checked above), so each numerator is the value itself.
    const long x = (*sol)[0].num, y = (*sol)[1].num;
    EXPECT_TRUE(x == p.solX && y == p.solY);
    for (long v : {x, y})
        EXPECT_TRUE(std::labs(v) >= 2 && std::labs(v) <= 4) << v;

    const el::Plan plan = el::chooseMultipliers(p);
    // The rows of the plan read back as the given equations times their factors.
    const auto row1 = readEquation(squeezed(el::formatAlignedEquation(plan.eq1[0], plan.eq1[1], plan.eq1[2])));
    const auto row2 = readEquation(squeezed(el::formatAlignedEquation(plan.eq2[0], plan.eq2[1], plan.eq2[2])));
    EXPECT_TRUE(row1 && row2);
    // The rows are the given equations times these factors: equation 2 keeps factor 1 in plan 5,
    // takes multiplier2 in plan 6, and otherwise takes multiplier1. For b1=4, b2=-2 (plan 4,
    // multiplier 2), the y terms cancel as 4 + (-2)(2) = 0.
    const long f1 = plan.multipliesEquation1() ? plan.multiplier1 : 1;
    const long f2 = plan.elimCase == 6 ? plan.multiplier2 : plan.elimCase == 5 ? 1 : plan.multiplier1;
    // A zero factor would turn a row into 0 = 0, so the read-back checks below would prove
    // nothing.
    EXPECT_NE(f1 * f2, 0);
    if (row1 && row2) {
        EXPECT_TRUE(row1->a == e1->a * f1 && row1->b == e1->b * f1 && row1->c == e1->c * f1);
        EXPECT_TRUE(row2->a == e2->a * f2 && row2->b == e2->b * f2 && row2->c == e2->c * f2);
        EXPECT_EQ(row1->b + row2->b, 0) << "the y terms cancel";
    }
    for (const auto &row : {plan.eq1, plan.eq2, plan.sum}) {
        const std::string t = el::formatAlignedEquation(row[0], row[1], row[2]);
        // Each aligned row puts '=' at column 11 and stays within 17 columns, as in " -8x -  4y =
        // 4".
        EXPECT_EQ(t.find('='), 11u) << t;
        EXPECT_LE(t.size(), 17u) << t;
    }
    const el::Solving s = el::solving(p, plan);
    // A sum coefficient of size 2 or more makes the multiply-by-reciprocal step a real one.
    EXPECT_GE(std::labs(plan.sum[0]), 2) << s.sumEquation;
    for (const std::string &line : {s.sumEquation, s.xSolution}) {
        const auto v = solveLine(line, 'x');
        EXPECT_TRUE(v && v->whole() && v->num == x) << line;
    }
    // In the multiply line, '=' moves right by the reciprocal and one separator character: for
    // "-9x = 18" with "(-1/9)", it moves from 4 to 4 + 6 + 1 = 11.
    EXPECT_EQ(s.multiplyLine.find('='), s.sumEquation.find('=') + el::reciprocalText(plan.sum[0]).size() + 1);
    for (const std::string &line : {s.substituted, s.simplified, s.added, s.ySolution}) {
        const auto v = solveLine(line, 'y');
        EXPECT_TRUE(v && v->whole() && v->num == y) << line;
    }
    EXPECT_EQ(s.substituted.find('x'), std::string::npos);
    EXPECT_EQ(s.simplified.find('('), std::string::npos) << s.simplified;
    // Placing the character after '=' at column 13, a line ends at 13 - eq + size. "4(-2) + 2y =
    // -2" has eq 12 and size 15, so it ends at 16, inside the 18 allowed before the arrow.
    for (const std::string &line : {p.equation1, s.substituted, s.simplified, s.added}) {
        const std::size_t eq = line.find('=') + 1;
        EXPECT_LE(13 - eq + line.size(), 18u) << line << " runs into its arrow";
    }
    // The plan number is returned so the caller can count how many plans occur.
    return plan.elimCase;
}

TEST_F(SolvingSystemsByEliminationModelTest, EveryAcceptedSystemHasOneWholeSolutionAndASoundWalkThrough)
{
    std::map<int, int> plans;
    int accepted = 0;
    // The callback returns true for systems the checker rejects, and false once any failure has
    // been recorded.
    forEveryDrawableSystem<el::Problem>([&](el::Problem &p) {
        if (!el::checkSystem(p))
            return true;
        ++accepted;
        // The checker leaves the texts unset, so they are built from the coefficients before the
        // walk-through reads them.
        p.equation1 = systems::equationText(p.a1, p.b1, p.c1);
        p.equation2 = systems::equationText(p.a2, p.b2, p.c2);
        SCOPED_TRACE(p.equation1 + " / " + p.equation2);
        ++plans[expectSoundWalkThrough(p)];
        return !HasFailure();
    });
    EXPECT_GT(accepted, 1000);
    // The key 0 for an unreadable system would also count here, so only the five plans 2 to 6 give
    // exactly five keys.
    EXPECT_EQ(plans.size(), 5u) << "plans 2 to 6 all occur";
}

TEST_F(SolvingSystemsByEliminationModelTest, EverySeedsSolutionStandsInExactlyOneBox)
{
    expectEverySeedsSolutionInOneBox(
        3000, el::generateProblem, [](const el::Problem &p) { expectSoundWalkThrough(p); },
        [](const el::Problem &p) { return std::pair{p.solX, p.solY}; },
        [](const el::Problem &p) { return p.equation1 + " / " + p.equation2; });
}

TEST_F(SolvingSystemsByEliminationModelTest, PlansAlignedLinesAndTheConceptSystem)
{
    struct Case {
        int b1, b2, plan, m1, m2;
    };
    // Each case is b1, b2, the expected plan and both multipliers. Only the y coefficients are
    // set, since only they steer the choice.
    for (const Case &c : {Case{3, 2, 6, 2, -3}, Case{4, -2, 4, 2, 0}, Case{2, 2, 3, -1, 0},
                          Case{3, -1, 2, 3, 0}, Case{2, 4, 5, -2, 0}}) {
        el::Problem p;
        p.b1 = c.b1;
        p.b2 = c.b2;
        const el::Plan plan = el::chooseMultipliers(p);
        EXPECT_EQ(plan.elimCase, c.plan) << c.b1 << " " << c.b2;
        EXPECT_EQ(plan.multiplier1, c.m1);
        EXPECT_EQ(plan.multiplier2, c.m2);
    }
    EXPECT_EQ(el::formatAlignedEquation(-8, -4, 4), " -8x -  4y = 4");
    EXPECT_EQ(el::formatAlignedEquation(-1, 4, 14), "  -x +  4y = 14");
    EXPECT_EQ(el::formatAlignedEquation(-9, 0, 18), " -9x       = 18");
    EXPECT_EQ(el::formatAlignedEquation(3, 1, 2), "  3x +   y = 2");
    EXPECT_EQ(el::reciprocalText(-9), "(-1/9)");
    EXPECT_EQ(el::reciprocalText(2), "(1/2)");

    // The solution of 4x + 2y = -2 and -x + 4y = 14 is (-2, 3). Equation 1 times -2 is -8x - 4y =
    // 4, and adding it to -x + 4y = 14 gives -9x = 18.
    const el::Problem p = el::conceptSystem();
    EXPECT_EQ(p.equation1, "4x + 2y = -2");
    EXPECT_EQ(p.equation2, "-x + 4y = 14");
    const el::Plan plan = el::chooseMultipliers(p);
    EXPECT_EQ(plan.elimCase, 5);
    EXPECT_EQ(plan.multiplier1, -2);
    // With 0, all three steps are listed. With 2, only the first two are listed, the second with
    // the literal markers shown.
    EXPECT_EQ(el::planList(plan, 0), "(1) Multiply both sides of \r    Equation 1 by -2.\r"
                                     "(2) Leave Equation 2 unchanged.\r"
                                     "(3) Add the two equations together.");
    EXPECT_EQ(el::planList(plan, 2), "(1) Multiply both sides of \r    Equation 1 by -2.\r"
                                     "\\r(2) Leave Equation 2 unchanged.\\z");
    const el::Solving s = el::solving(p, plan);
    EXPECT_EQ(s.sumEquation, "-9x = 18");
    EXPECT_EQ(s.multiplyLine, "(-1/9)\xF8-9x = 18\xF8(-1/9)");
    EXPECT_EQ(s.multiplyLine.find('='), 11u);
    EXPECT_EQ(s.substituted, "4(-2) + 2y = -2");
    EXPECT_EQ(s.simplified, "-8 + 2y = -2");
    EXPECT_EQ(s.added, "2y = 6");
    // `adding` is the number put on both sides: 8 turns -8 + 2y = -2 into 2y = 6.
    EXPECT_EQ(s.adding, 8);
    EXPECT_EQ(s.ySolution, "y = 3");

    // A negative x coefficient in equation 1: -4(3) becomes -12.
    el::Problem q;
    // The system is -4x + 2y = -8 and 3x + 3y = 15, solved by (3, 2), with the right sides
    // computed from that solution.
    q.a1 = -4;
    q.b1 = 2;
    q.c1 = -4 * 3 + 2 * 2;
    q.a2 = 3;
    q.b2 = 3;
    q.c2 = 3 * 3 + 3 * 2;
    q.solX = 3;
    q.solY = 2;
    q.equation1 = systems::equationText(q.a1, q.b1, q.c1);
    const el::Solving t = el::solving(q, el::chooseMultipliers(q));
    EXPECT_EQ(t.substituted, "-4(3) + 2y = -8");
    EXPECT_EQ(t.simplified, "-12 + 2y = -8");
    EXPECT_EQ(t.adding, 12);
}

TEST_F(SolvingSystemsByEliminationModelTest, PairChoicesRepairRepeatedTexts)
{
    // (3,3) reversed is itself: its place gets a pair of 0-6 that is none of the others.
    for (int seed = 0; seed < 300; ++seed) {
        UseRandomSeed(seed);
        // With `true`, the choices include the reversed pair. For (3,3) the reversed pair equals
        // the right one, so the four texts from place 1 on must still come out distinct.
        const systems::PairChoices c = systems::makePairChoices(3, 3, true);
        std::set<std::string> texts(c.pair.begin() + 1, c.pair.end());
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(c.pair[1], "(3,3)");
        const auto second = readPair(c.pair[2]);
        ASSERT_TRUE(second);
        EXPECT_TRUE((*second)[0] >= 0 && (*second)[0] <= 6 && (*second)[1] >= 0 && (*second)[1] <= 6);
        // The solution must stand in exactly one box, and that box is the one the choices name as
        // right.
        EXPECT_EQ(expectSolutionInOneBox(c.choice, 3, 3), c.rightChoice);
    }
}

TEST_F(SolvingSystemsByEliminationModelTest, EveryPairFitsItsFifteenColumnBox)
{
    const std::string longest =
        testsupport::expectChoicesFit(4, [] { return el::generateProblem().choices.choice; }, 15);
    // Requiring a choice of at least 6 characters, such as "(-4,3)", keeps the 15-column check
    // from passing on short pairs alone.
    EXPECT_GE(longest.size(), 6u);
}

} // namespace
