// The problems of "Finding the GCF and LCM" over many seeds: the numbers keep their ranges and
// rules; the GCF and LCM (worked out here by their definitions) are right; the answer stands in
// exactly one of the four shown choices, or in none when "None of the above" is right; the shown
// choices differ; the factor strings multiply out; a seed always gives the same problem.

#include "lessons/fractions/finding_the_gcf_and_lcm_model.h"

#include "engine/flow/random.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace finding_the_gcf_and_lcm;

class GcfAndLcmModelTest : public testsupport::AppTest {};

// Counts down from the smaller number, so the first common divisor found is the greatest; e.g. 12
// and 18 try 12 to 7 and stop at 6, and numbers sharing nothing above 1 fall through to 1.
int gcfByDefinition(int a, int b)
{
    for (int d = std::min(a, b); d > 1; --d)
        if (a % d == 0 && b % d == 0)
            return d;
    return 1;
}

// Steps through multiples of the larger number until the smaller divides one; e.g. 12 and 18
// reject 18 and return 36, and the product always ends the search.
int lcmByDefinition(int a, int b)
{
    for (int m = std::max(a, b);; m += std::max(a, b))
        if (m % a == 0 && m % b == 0)
            return m;
}

// Trial division up to the square root; 0 and 1 come out not prime.
bool isPrime(int n)
{
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return n > 1;
}

// Each of 3000 seeds gives one problem, its choices checked one by one and the counts checked once
// the loop ends.
TEST_F(GcfAndLcmModelTest, TheAnswerStandsInExactlyOneBoxOrInNone)
{
    int noneRight = 0, gcfProblems = 0;
    for (int seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        // LCM problems (kind 0) draw both numbers from 1 to 100 and GCF problems from 201 to 300.
        const int lo = p.kind == 0 ? 1 : 201, hi = p.kind == 0 ? 100 : 300;
        EXPECT_GE(p.numberA, lo);
        EXPECT_LE(p.numberA, hi);
        EXPECT_GE(p.numberB, lo);
        EXPECT_LE(p.numberB, hi);
        EXPECT_NE(p.numberA, p.numberB);
        // Adding kind counts the GCF problems, as kind 1 marks them.
        gcfProblems += p.kind;
        const int g = gcfByDefinition(p.numberA, p.numberB), l = lcmByDefinition(p.numberA, p.numberB);
        EXPECT_EQ(p.gcf, g);
        EXPECT_EQ(p.lcm, l);
        // The GCF must be composite and at least 4, such as 4, 6 or 9.
        EXPECT_GE(g, 4);
        EXPECT_FALSE(isPrime(g));
        // An LCM equal to either number would mean one divides the other, which LCM problems must
        // avoid.
        if (p.kind == 0) {
            EXPECT_NE(l, p.numberA);
            EXPECT_NE(l, p.numberB);
        }
        const std::string right = std::to_string(p.kind == 0 ? l : g);
        std::set<std::string> shown;
        int holding = 0;
        for (int k = 1; k <= 4; ++k) {
            shown.insert(p.choice[std::size_t(k)]);
            holding += p.choice[std::size_t(k)] == right;
        }
        // Four distinct strings in the set prove the shown choices all differ.
        EXPECT_EQ(shown.size(), 4u);
        // Choice 5 being right means no shown box may hold the answer; otherwise it must sit in
        // box 1 alone.
        if (p.rightChoice == 5) {
            ++noneRight;
            EXPECT_EQ(holding, 0);
        } else {
            EXPECT_EQ(p.rightChoice, 1);
            EXPECT_EQ(p.choice[1], right);
            EXPECT_EQ(holding, 1);
        }
    }
    // Roughly half the problems should ask for the GCF and about a fifth should need "None of the
    // above".
    EXPECT_GT(gcfProblems, 1200);
    EXPECT_LT(gcfProblems, 1800);
    EXPECT_GT(noneRight, 450);
    EXPECT_LT(noneRight, 750);
}

TEST_F(GcfAndLcmModelTest, FactorStringsAndPrompts)
{
    int rest = 0;
    // 60 factors fully, so nothing is left over in rest.
    EXPECT_EQ(FactorString(60, &rest), "2\xF8" "2\xF8" "3\xF8" "5");
    EXPECT_EQ(rest, 1);
    // 202 is 2 times 101, and rest receives the 101.
    FactorString(202, &rest);
    EXPECT_EQ(rest, 101);
    EXPECT_EQ(FactorString(1), "");
    Problem p;
    p.numberA = 12;
    p.numberB = 18;
    // The true flag spells the term out; a default Problem is an LCM problem.
    EXPECT_EQ(prompt(p, true), "Find the LCM (least common multiple) of 12 and 18.");
    EXPECT_EQ(prompt(p, false), "Find the LCM of 12 and 18.");
    p.kind = 1;
    EXPECT_EQ(prompt(p, true), "Find the GCF of 12 and 18.");
}

TEST_F(GcfAndLcmModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        std::string s = prompt(p, false);
        for (int k = 1; k <= 5; ++k)
            s += "|" + p.choice[std::size_t(k)];
        return s + "|" + std::to_string(p.rightChoice);
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "Find the GCF of 294 and 276.|6|13524|242|351|202|1");
    // Pins the prompt, choices and answer for seed 1 and a fingerprint over 500 problems, so any
    // change to the random draws shows up.
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 0x63A2A7C3537E5F2Full);
}

} // namespace
