// The equations of "Solving More Complex Linear Equations" over many seeds: each is read back
// from its printed sides and solved here in exact fractions; the solution is whole and not 0, it
// is right in exactly one box (a box A to D, or E when none of them holds it), and no two boxes
// hold the same value.

#include "lessons/unit03/linear_equation_text.h"
#include "lessons/unit03/solving_more_complex_linear_equations_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"
#include "platform/basic.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <regex>
#include <set>
#include <string>

namespace {

using namespace solving_more_complex_linear_equations;

class MoreComplexModelTest : public testsupport::AppTest {};

struct Fraction {
    long n = 0, d = 1;
    Fraction reduced() const
    {
        const long g = std::gcd(std::labs(n), std::labs(d));
        Fraction f{n / g, d / g};
        if (f.d < 0) {
            f.n = -f.n;
            f.d = -f.d;
        }
        return f;
    }
    bool operator==(const Fraction &o) const
    {
        const Fraction a = reduced(), b = o.reduced();
        return a.n == b.n && a.d == b.d;
    }
};

Fraction shown(const std::string &choiceText)
{
    Fraction f;
    linear_equation::ChoiceFraction(choiceText, f.n, f.d);
    return f;
}

TEST_F(MoreComplexModelTest, TheSolutionIsRightInExactlyOneBoxAndNoTwoBoxesAgree)
{
    static const std::regex side(R"((-?)(\d*)([mnrtxy]) ([+-]) (\d+))");
    int minusOne = 0, fractions = 0, boxE = 0;
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        long k[2] = {0, 0}, m[2] = {0, 0};
        const std::string sides[2] = {leftSide(p), rightSide(p)};
        for (int i = 0; i < 2; ++i) {
            std::smatch sm;
            ASSERT_TRUE(std::regex_match(sides[i], sm, side)) << sides[i];
            k[i] = sm[2].length() ? std::stol(sm[2]) : 1;
            if (sm[1].length())
                k[i] = -k[i];
            m[i] = (sm[4] == "-" ? -1 : 1) * std::stol(sm[5]);
        }
        const long a = k[0], b = k[1], c = m[0], d = m[1];
        EXPECT_GE(std::labs(a) - std::labs(b), 2);
        EXPECT_NE(b, 0);
        EXPECT_LE(std::labs(a), 9);
        EXPECT_NE(std::labs(c), std::labs(d));
        minusOne += b == 1 || b == -1;
        const Fraction solution = Fraction{d - c, a - b}.reduced();
        ASSERT_EQ(solution.d, 1) << "a whole solution";
        EXPECT_NE(solution.n, 0);

        // Boxes A to D as ordered, box E for entry 5.
        std::set<int> orderSeen;
        int right = 0;
        std::vector<Fraction> boxes;
        for (std::size_t k = 1; k <= 4; ++k) {
            orderSeen.insert(p.order[k]);
            const Fraction f = shown(p.choice[static_cast<std::size_t>(p.order[k])]);
            fractions += f.reduced().d != 1;
            for (const Fraction &g : boxes)
                EXPECT_FALSE(f == g) << "two boxes show the same value";
            boxes.push_back(f);
            if (f == solution)
                right = static_cast<int>(k);
        }
        EXPECT_EQ(orderSeen, (std::set<int>{1, 2, 3, 4}));
        EXPECT_EQ(p.order[5], 5);
        if (p.rightChoice == 5) {
            ++boxE;
            EXPECT_EQ(right, 0) << "no box A to D holds the solution";
            EXPECT_TRUE(shown(p.choice[5]) == solution);
        } else {
            ASSERT_NE(right, 0);
            EXPECT_EQ(p.order[static_cast<std::size_t>(right)], p.rightChoice);
        }
    }
    EXPECT_GT(minusOne, 0) << "b = 1 and b = -1 turn up";
    EXPECT_GT(fractions, 100) << "wrong choices with a fraction part turn up";
    EXPECT_GT(boxE, 250);
    EXPECT_LT(boxE, 600);
}

TEST_F(MoreComplexModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        std::string s = leftSide(p) + "=" + rightSide(p);
        for (std::size_t k = 1; k <= 5; ++k)
            s += "|" + p.choice[k] + "@" + std::to_string(p.order[k]);
        return s + "|" + std::to_string(p.rightChoice);
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "8y + 3=5y + 12|3@3|-5@1|-3@2|-1.153846@4|-1@5|1");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 4078817722524492815ull);
}

} // namespace
