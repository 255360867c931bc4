// The equations of "Solving Linear Equations with 2 Operations" over many seeds: each is read
// back from its printed sides and solved here in exact fractions; the solution is whole and not
// 0, it is right in exactly one box (a box A to D, or E when none of them holds it), no two boxes
// hold the same value, and every choice reads back from its seven-digit text as the fraction it
// stands for. The mixed-number splitter is checked on the texts NumStr writes.

#include "lessons/unit03/linear_equation_text.h"
#include "lessons/unit03/solving_linear_equations_with_2_operations_model.h"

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

using namespace solving_linear_equations_2;

class TwoOperationsModelTest : public testsupport::AppTest {};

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

TEST_F(TwoOperationsModelTest, TheSolutionIsRightInExactlyOneBoxAndNoTwoBoxesAgree)
{
    static const std::regex left(R"((-?)(\d*)([mnrtxy]) ([+-]) (\d+))");
    int minusOne = 0, fractions = 0, boxE = 0;
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        std::smatch m;
        const std::string l = leftSide(p);
        ASSERT_TRUE(std::regex_match(l, m, left)) << l;
        long a = m[2].length() ? std::stol(m[2]) : 1;
        if (m[1].length())
            a = -a;
        const long c = (m[4] == "-" ? -1 : 1) * std::stol(m[5]);
        const long d = std::stol(rightSide(p));
        EXPECT_NE(a, 0);
        EXPECT_NE(a, 1);
        EXPECT_LE(std::labs(a), 9);
        EXPECT_NE(std::labs(c), std::labs(d));
        EXPECT_LE(std::labs(c), 15);
        EXPECT_LE(std::labs(d), 15);
        minusOne += a == -1;
        const Fraction solution = Fraction{d - c, a}.reduced();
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
    EXPECT_GT(minusOne, 0);
    EXPECT_GT(fractions, 100) << "wrong choices with a fraction part turn up";
    EXPECT_GT(boxE, 250);
    EXPECT_LT(boxE, 600);
}

TEST_F(TwoOperationsModelTest, MixedNumbersReadBackTheSingleTextsNumStrWrites)
{
    struct Case {
        float value;
        const char *whole, *numerator, *denominator;
    };
    const Case cases[] = {
        {-8.0f / 3, "-2", "2", "3"}, {-1.0f / 3, "", "-1", "3"}, {4.0f, "4", "", ""},
        {0.0f, "0", "", ""},         {13.0f / 9, "1", "4", "9"}, {-15.0f / 7, "-2", "1", "7"},
        {0.5f, "", "1", "2"},
    };
    for (const Case &k : cases) {
        const std::string text = NumStr(k.value);
        const linear_equation::MixedNumber m =
            linear_equation::SplitMixedNumber(platform::Val(text));
        EXPECT_EQ(m.whole, k.whole) << text;
        EXPECT_EQ(m.numerator, k.numerator) << text;
        EXPECT_EQ(m.denominator, k.denominator) << text;
    }
    EXPECT_TRUE(shown(NumStr(-8.0f / 3)) == (Fraction{-8, 3}));
    EXPECT_TRUE(shown(NumStr(-1.0f / 3)) == (Fraction{-1, 3}));
    EXPECT_TRUE(shown("-7") == (Fraction{-7, 1}));
}

TEST_F(TwoOperationsModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        std::string s = leftSide(p) + "=" + rightSide(p);
        for (std::size_t k = 1; k <= 5; ++k)
            s += "|" + p.choice[k] + "@" + std::to_string(p.order[k]);
        return s + "|" + std::to_string(p.rightChoice);
    };
    UseRandomSeed(16678);
    EXPECT_EQ(problem(), "-m + 7=5|2@4|12@1|-27@3|9@2|27@5|1");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 9768456983871017734ull);
}

} // namespace
