// The systems of Solving Systems by Substitution: all 216 systems the generator accepts,
// enumerated, solved here in exact fractions from the texts the lesson prints, each with one whole
// solution; every worked line of the explanation is an equation in one letter whose one solution
// is that x or y, and fits before its arrow; over many seeds the solution stands in exactly one of
// the four boxes, and the same seed draws the same system and boxes.

#include "lessons/unit09/solving_systems_by_substitution_model.h"

#include "engine/flow/random.h"

#include "tests/support/choice_fit.h"
#include "tests/support/services.h"

#include "systems_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

namespace su = solving_systems_by_substitution;
using namespace systemscheck;

class SolvingSystemsBySubstitutionModelTest : public testsupport::AppTest {};

void expectSoundExplanation(const su::Problem &p)
{
    const auto e1 = readEquation(p.eq1), e2 = readEquation(p.eq2);
    ASSERT_TRUE(e1 && e2) << p.eq1 << " / " << p.eq2;
    const auto sol = solve(*e1, *e2);
    ASSERT_TRUE(sol && (*sol)[0].whole() && (*sol)[1].whole()) << p.eq1 << " / " << p.eq2;
    const long x = (*sol)[0].num, y = (*sol)[1].num;
    EXPECT_TRUE(x == p.x0 && y == p.y0);
    const su::Explanation e = su::explanation(p);
    // y = -a1 x + a5 is equation 1 solved for y.
    const Linear rhs = LinearReader(e.substExpr, 'x').read();
    EXPECT_TRUE(rhs.ok && rhs.a == -e1->a && rhs.b == e1->c) << e.rewritten;
    EXPECT_EQ(e.rewritten.find("+-"), std::string::npos);
    const int eqnColumn = su::EquationColumn(e);
    EXPECT_LE(eqnColumn - static_cast<int>(e.substituted.find('=')), 2);
    for (const std::string &line : {e.substituted, e.multipliedOut, e.combined, e.added, e.xLine}) {
        const auto v = solveLine(line, 'x');
        EXPECT_TRUE(v && v->whole() && v->num == x) << line;
        // Aligned under the "=" of the substituted line, ending before the arrow at column 21.
        const int p0 = static_cast<int>(line.find('=')) + 1;
        EXPECT_GE(eqnColumn - p0, 0) << line;
        EXPECT_LE(eqnColumn - p0 + static_cast<int>(line.size()), 20) << line;
    }
    EXPECT_EQ(e.xValue, x);
    for (const std::string &line : {p.eq1, e.withX, e.product, e.yLine}) {
        if (line == p.eq1)
            continue;
        const auto v = solveLine(line, 'y');
        EXPECT_TRUE(v && v->whole() && v->num == y) << line;
        EXPECT_LE(13 - static_cast<int>(line.find('=')) + static_cast<int>(line.size()), 18) << line;
    }
    EXPECT_EQ(e.product.find('('), std::string::npos) << e.product;
    // The slide left ends at column 1: the box starts at eqnColumn - 3 >= 1.
    EXPECT_GE(eqnColumn - 4, 0);
}

TEST_F(SolvingSystemsBySubstitutionModelTest, All216AcceptedSystemsAndTheirExplanations)
{
    int accepted = 0;
    for (int x0 = -4; x0 <= 4; ++x0)
        for (int y0 = -4; y0 <= 4; ++y0)
            for (int a4 = -4; a4 <= 4; ++a4)
                for (int k1 = -3; k1 <= 3; ++k1)
                    for (int k3 = -3; k3 <= 3; ++k3) {
                        su::Problem p;
                        p.x0 = x0;
                        p.y0 = y0;
                        p.a4 = a4;
                        p.a1 = k1;
                        p.a3 = k3 * a4;
                        if (!su::checkSystem(p))
                            continue;
                        ++accepted;
                        p.eq1 = systems::equationText(p.a1, p.a2, p.a5);
                        p.eq2 = systems::equationText(p.a3, p.a4, p.a6);
                        SCOPED_TRACE(p.eq1 + " / " + p.eq2);
                        expectSoundExplanation(p);
                        if (HasFailure())
                            return;
                    }
    EXPECT_EQ(accepted, 216);
}

TEST_F(SolvingSystemsBySubstitutionModelTest, EverySeedsSolutionStandsInExactlyOneBox)
{
    expectEverySeedsSolutionInOneBox(
        2000, su::generateProblem, [](const su::Problem &p) { expectSoundExplanation(p); },
        [](const su::Problem &p) { return std::pair{p.x0, p.y0}; },
        [](const su::Problem &p) { return p.eq1 + " / " + p.eq2; });
}

TEST_F(SolvingSystemsBySubstitutionModelTest, TheConceptSystemsExplanation)
{
    const su::Problem p = su::conceptSystem();
    EXPECT_EQ(p.eq1, "2x + y = 1");
    EXPECT_EQ(p.eq2, "9x + 3y = 9");
    const su::Explanation e = su::explanation(p);
    EXPECT_EQ(e.rewritten, "y = -2x+1");
    EXPECT_EQ(e.substituted, "9x + 3(-2x+1) = 9");
    EXPECT_EQ(e.multipliedOut, "9x - 6x + 3 = 9");
    EXPECT_EQ(e.combined, "3x + 3 = 9");
    EXPECT_EQ(e.added, "3x = 6");
    EXPECT_EQ(e.adding, -3);
    EXPECT_EQ(e.xLine, "x = 2");
    EXPECT_EQ(e.factor, "(1/3)");
    EXPECT_EQ(e.withX, "2(2) + y = 1");
    EXPECT_EQ(e.product, "4 + y = 1");
    EXPECT_EQ(e.yLine, "y = -3");
    EXPECT_EQ(e.addingForY, -4);
    EXPECT_EQ(su::leadingX(-1), "-x");
    EXPECT_EQ(su::laterX(1), " + x");
}

TEST_F(SolvingSystemsBySubstitutionModelTest, EveryPairFitsItsFifteenColumnBox)
{
    const std::string longest =
        testsupport::expectChoicesFit(4, [] { return su::generateProblem().choices.choice; }, 15);
    EXPECT_GE(longest.size(), 6u);
}

} // namespace
