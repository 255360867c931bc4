// The Order of Operations expressions and choices: over many seeds the expressions keep their
// shape, their value is the one the usual order of operations gives (computed here by a parser of
// the displayed text), and the choices show the right value exactly where the right choice is.

#include "lessons/unit01/order_of_operations_model.h"

#include "order_of_operations_eval.h"

#include "engine/flow/random.h"
#include "engine/flow/answer_boxes.h"

#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace {

using ootest::evaluateText;

class OrderOfOperationsModelTest : public testsupport::AppTest {
protected:
    OrderOfOperationsExpression expr;
    platform::Array<std::string> choices{0, 5, "choiceText"};
    double rightChoice = 0;
};

// ---- shape of the expressions ------------------------------------------------------------

TEST_F(OrderOfOperationsModelTest, EveryExpressionKeepsItsShapeOverManySeeds)
{
    int withPower = 0, withParens = 0, withDivision = 0, fourTerms = 0;
    for (int seed = 0; seed < 1500; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        expr.GenerateProblem();
        const int n = expr.GenCount;
        ASSERT_TRUE(n == 3 || n == 4);
        fourTerms += n == 4;
        int parens = 0, powers = 0, times = 0;
        for (int i = 1; i <= n; ++i) {
            const TermRecord &t = expr.GenTerms(i);
            if (t.Num2 != 0) {
                ++parens;
                ASSERT_TRUE(t.InnerOp == "+" || t.InnerOp == "-");
                if (t.InnerOp == "+") {
                    EXPECT_EQ(t.Value, t.Num1 + t.Num2);
                    EXPECT_LE(t.Value, 9);
                } else {
                    EXPECT_EQ(t.Value, t.Num1 - t.Num2);
                    EXPECT_GE(t.Value, 1);
                    EXPECT_LE(t.Value, 5);
                }
            } else {
                EXPECT_EQ(t.InnerOp, " ");
                EXPECT_EQ(t.Value, t.Num1);
            }
            EXPECT_GE(t.Power, 1);
            if (t.Power > 1) {
                ++powers;
                EXPECT_NE(t.Value, 1) << "a term of value 1 shows no exponent";
            }
            if (i < n) {
                const std::string &op = expr.GenOps(i);
                ASSERT_TRUE(op == "+" || op == "-" || op == kTimesSign || op == kDivisionSign);
                times += op == kTimesSign;
                if (op == kDivisionSign) {
                    ++withDivision;
                    if (i + 1 < n) {
                        EXPECT_NE(expr.GenOps(i + 1), kDivisionSign);
                    }
                    // The dividend is a plain whole multiple, 2 to 8 times, of the divisor's power.
                    const TermRecord &d = expr.GenTerms(i + 1);
                    long long divisor = 1;
                    for (int k = 0; k < d.Power; ++k)
                        divisor *= d.Value;
                    EXPECT_EQ(t.Num2, 0);
                    EXPECT_EQ(t.Power, 1);
                    EXPECT_EQ(t.Value % divisor, 0);
                    EXPECT_GE(t.Value / divisor, 2);
                    EXPECT_LE(t.Value / divisor, 8);
                }
            }
        }
        EXPECT_LE(parens, 1);
        EXPECT_LE(powers, 1);
        EXPECT_LE(times, 1);
        if (expr.GenPowersAllowed == 0) {
            EXPECT_EQ(powers, 0);
        }
        withPower += powers;
        withParens += parens;
    }
    // Every kind of expression turns up.
    EXPECT_GT(withPower, 50);
    EXPECT_GT(withParens, 300);
    EXPECT_GT(withDivision, 300);
    EXPECT_GT(fourTerms, 500);
}

TEST_F(OrderOfOperationsModelTest, TheValueIsTheOneTheOrderOfOperationsGivesOverManySeeds)
{
    std::set<long long> values;
    for (int seed = 0; seed < 1500; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        expr.GenerateProblem();
        expr.RestoreExpression();
        const std::string text = expr.ExpressionText();
        long long expected = 0;
        ASSERT_NO_THROW(expected = evaluateText(text)) << text;
        EXPECT_EQ(expr.EvaluateExpression(), std::to_string(expected)) << text;
        EXPECT_EQ(expr.WorkCount, 1);
        // A second evaluation from the same expression gives the same text.
        expr.RestoreExpression();
        EXPECT_EQ(expr.ExpressionText(), text);
        EXPECT_EQ(expr.EvaluateExpression(), std::to_string(expected));
        values.insert(expected);
    }
    EXPECT_LT(*values.begin(), 0) << "some results are negative";
}

TEST_F(OrderOfOperationsModelTest, ASeedGivesTheSameExpressionWhateverTheModuleHeldBefore)
{
    // Find a three-term expression, then make a four-term one leave its last operator behind.
    int threeTermSeed = -1, fourTermSeed = -1;
    for (int seed = 1; seed < 200 && (threeTermSeed < 0 || fourTermSeed < 0); ++seed) {
        UseRandomSeed(seed);
        expr.GenerateProblem();
        (expr.GenCount == 3 ? threeTermSeed : fourTermSeed) = seed;
    }
    ASSERT_GE(threeTermSeed, 0);
    ASSERT_GE(fourTermSeed, 0);
    OrderOfOperationsExpression fresh;
    UseRandomSeed(threeTermSeed);
    fresh.GenerateProblem();
    fresh.RestoreExpression();
    const std::string first = fresh.ExpressionText();

    for (const std::string &leftover : {std::string("+"), kDivisionSign, kTimesSign}) {
        OrderOfOperationsExpression used;
        UseRandomSeed(fourTermSeed);
        used.GenerateProblem();
        used.GenOps(3) = leftover;
        UseRandomSeed(threeTermSeed);
        used.GenerateProblem();
        used.RestoreExpression();
        EXPECT_EQ(used.ExpressionText(), first) << "left over: " << leftover;
    }
}

// ---- text and evaluation of given expressions ------------------------------------------------

TermRecord plain(int n, int power = 1)
{
    TermRecord t;
    t.Num1 = n;
    t.Value = n;
    t.Power = power;
    return t;
}

TermRecord parens(int a, const std::string &op, int b, int power = 1)
{
    TermRecord t;
    t.Num1 = a;
    t.Num2 = b;
    t.InnerOp = op;
    t.Value = op == "+" ? a + b : a - b;
    t.Power = power;
    return t;
}

void setExpression(OrderOfOperationsExpression &e, const std::vector<TermRecord> &terms,
                   const std::vector<std::string> &ops)
{
    e.GenCount = int(terms.size());
    for (int i = 1; i <= e.GenCount; ++i)
        e.GenTerms(i) = terms[std::size_t(i - 1)];
    for (int i = 1; i < e.GenCount; ++i)
        e.GenOps(i) = ops[std::size_t(i - 1)];
}

TEST_F(OrderOfOperationsModelTest, GivenExpressionsPrintAndEvaluateByTheRules)
{
    struct Case {
        std::vector<TermRecord> terms;
        std::vector<std::string> ops;
        std::string text;
        std::string value;
    };
    const std::string squared = "\x91"; // the raised 2
    const Case cases[] = {
        {{plain(24), plain(2), plain(3)}, {kDivisionSign, "-"}, "24" + kDivisionSign + "2-3 = ?", "9"},
        {{plain(2), plain(3), plain(4)}, {"+", kTimesSign}, "2+3" + kTimesSign + "4 = ?", "14"},
        {{plain(8), plain(3), plain(2)}, {"-", "-"}, "8-3-2 = ?", "3"},
        {{plain(2), plain(9), plain(1)}, {"-", kTimesSign}, "2-9" + kTimesSign + "1 = ?", "-7"},
        {{plain(7), parens(2, "+", 3, 2), plain(4)}, {"-", kTimesSign},
         "7-(2+3)" + squared + kTimesSign + "4 = ?", "-93"},
        {{parens(5, "-", 4), plain(6), plain(3)}, {"+", kDivisionSign},
         "(5-4)+6" + kDivisionSign + "3 = ?", "3"},
        {{plain(48), plain(6), plain(2)}, {kDivisionSign, "+"}, "48" + kDivisionSign + "6+2 = ?", "10"},
        {{plain(9), plain(648), plain(3, 4), plain(5)}, {kTimesSign, kDivisionSign, "-"},
         "9" + kTimesSign + "648" + kDivisionSign + "3" + "\x93" + "-5 = ?", "67"},
    };
    for (const Case &c : cases) {
        setExpression(expr, c.terms, c.ops);
        expr.RestoreExpression();
        EXPECT_EQ(expr.ExpressionText(), c.text);
        EXPECT_EQ(expr.EvaluateExpression(), c.value) << c.text;
        expr.RestoreExpression();
        EXPECT_EQ(expr.EvaluateExpression(), c.value) << "evaluated again: " << c.text;
    }
}

TEST_F(OrderOfOperationsModelTest, RemovingATermTakesTheOperatorBeforeIt)
{
    setExpression(expr, {plain(1), plain(2), plain(3), plain(4)}, {"+", kTimesSign, "-"});
    expr.RestoreExpression();
    expr.RemoveTerm(3);
    --expr.WorkCount;
    EXPECT_EQ(expr.ExpressionText(), "1+2-4 = ?");
    expr.RemoveTerm(3);
    --expr.WorkCount;
    EXPECT_EQ(expr.ExpressionText(), "1+2 = ?");
}

// ---- choices ------------------------------------------------------------------------------

TEST_F(OrderOfOperationsModelTest, TheRightValueStandsOnlyInTheRightChoiceOverManySeeds)
{
    int noneRight = 0;
    const int seeds = 2000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        expr.GenerateProblem();
        MakeOrderOfOperationsChoices(expr, choices, rightChoice);
        expr.RestoreExpression();
        const std::string right = std::to_string(evaluateText(expr.ExpressionText()));
        ASSERT_TRUE(rightChoice == 1 || rightChoice == 5);
        std::set<std::string> shown;
        for (int i = 1; i <= 4; ++i) {
            shown.insert(choices(i));
            if (i == rightChoice)
                EXPECT_EQ(choices(i), right);
            else
                EXPECT_NE(choices(i), right) << "choice " << i;
        }
        EXPECT_EQ(shown.size(), 4u) << "the four shown choices differ";
        if (rightChoice == 5) {
            ++noneRight;
            const int v = std::stoi(choices(1));
            EXPECT_GE(v, -49);
            EXPECT_LE(v, 79);
        } else {
            for (int i = 2; i <= 4; ++i) {
                const int d = std::stoi(choices(i)) - std::stoi(right);
                EXPECT_GE(d, -50);
                EXPECT_LE(d, 49);
            }
        }
    }
    // About one problem in five has "None of the above" right.
    EXPECT_GT(noneRight, seeds / 5 - seeds / 20);
    EXPECT_LT(noneRight, seeds / 5 + seeds / 20);
}

TEST_F(OrderOfOperationsModelTest, TheChoicesFollowTheExpressionOfTheSameSeed)
{
    // The problem and its explanation rebuild the same expression; the choices draw after it.
    for (int seed : {2950, 1, 777, 32766}) {
        UseRandomSeed(seed);
        expr.GenerateProblem();
        expr.RestoreExpression();
        const std::string text = expr.ExpressionText();
        MakeOrderOfOperationsChoices(expr, choices, rightChoice);
        const std::string first = choices(1) + choices(2) + choices(3) + choices(4);

        OrderOfOperationsExpression again;
        UseRandomSeed(seed);
        again.GenerateProblem();
        again.RestoreExpression();
        EXPECT_EQ(again.ExpressionText(), text);
        platform::Array<std::string> other{0, 5};
        double otherRight = 0;
        MakeOrderOfOperationsChoices(again, other, otherRight);
        EXPECT_EQ(other(1) + other(2) + other(3) + other(4), first);
        EXPECT_EQ(otherRight, rightChoice);
    }
}

TEST_F(OrderOfOperationsModelTest, EveryChoiceFitsWholeInsideItsBox)
{
    // The lesson's boxes are 16 columns wide; box E says "None of the above".
    std::string longest;
    for (int seed = 0; seed < 2000; ++seed) {
        UseRandomSeed(seed);
        expr.GenerateProblem();
        MakeOrderOfOperationsChoices(expr, choices, rightChoice);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_TRUE(picAnswerTextFits(choices(i), 16)) << "seed " << seed << ": " << choices(i);
            if (choices(i).size() > longest.size())
                longest = choices(i);
        }
    }
    EXPECT_GE(longest.size(), 3u) << longest;
}

} // namespace
