// The Order of Operations expressions and choices: over many seeds the expressions keep their
// shape, their value is the one the usual order of operations gives (computed here by a parser of
// the displayed text), and the choices show the right value exactly where the right choice is.

#include "lessons/unit01/order_of_operations_model.h"

#include "order_of_operations_eval.h"

#include "engine/flow/random.h"
#include "engine/flow/answer_boxes.h"

#include "tests/support/choice_fit.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace {

using ootest::evaluateText;
using namespace order_of_operations;

// Each test reseeds the generator with UseRandomSeed before calling generateProblem, so what lands
// in the shared Problem p depends only on the seed and on the calls made after it.
class OrderOfOperationsModelTest : public testsupport::AppTest {
protected:
    Problem p;
};

// ---- shape of the expressions ------------------------------------------------------------

TEST_F(OrderOfOperationsModelTest, EveryExpressionKeepsItsShapeOverManySeeds)
{
    // These counters add up over all 1500 seeds and feed the coverage checks at the end; the
    // per-seed counts below are reset for every seed.
    int withPower = 0, withParens = 0, withDivision = 0, fourTerms = 0;
    for (int seed = 0; seed < 1500; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        p = generateProblem();
        const int n = p.expression.count;
        // ASSERT rather than EXPECT: the loops below index terms up to n, so a seed with another
        // count ends the test at once.
        ASSERT_TRUE(n == 3 || n == 4);
        fourTerms += n == 4;
        int parens = 0, powers = 0, times = 0;
        // Terms are numbered from 1, and ops(i) is the operator between term i and term i+1, so
        // only n-1 operators are looked at.
        for (int i = 1; i <= n; ++i) {
            const Term &t = p.expression.terms(i);
            // A nonzero Num2 marks a parenthesized pair; its stored Value must be the pair's
            // result, with sums no more than 9 and differences from 1 to 5.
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
                // A plain term carries a single space as its inner operator, and its value is just
                // Num1.
                EXPECT_EQ(t.InnerOp, " ");
                EXPECT_EQ(t.Value, t.Num1);
            }
            EXPECT_GE(t.Power, 1);
            // A Power of 1 shows no exponent, so only powers above 1 are counted.
            if (t.Power > 1) {
                ++powers;
                EXPECT_NE(t.Value, 1) << "a term of value 1 shows no exponent";
            }
            if (i < n) {
                const std::string &op = p.expression.ops(i);
                ASSERT_TRUE(op == "+" || op == "-" || op == kTimesSign || op == kDivisionSign);
                times += op == kTimesSign;
                // After a division the next operator is never another division, and the dividend
                // is a plain term with no exponent.
                if (op == kDivisionSign) {
                    ++withDivision;
                    if (i + 1 < n) {
                        EXPECT_NE(p.expression.ops(i + 1), kDivisionSign);
                    }
                    // The dividend is a plain whole multiple, 2 to 8 times, of the divisor's power.
                    const Term &d = p.expression.terms(i + 1);
                    // The divisor is the next term's value raised to its power by repeated
                    // multiplication. For example, Value 3 with Power 2 gives 9, and a dividend of
                    // 36 then gives the quotient 4, which lies within 2 to 8.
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
        // Each expression holds at most one parenthesized term, at most one exponent and at most
        // one times sign.
        EXPECT_LE(parens, 1);
        EXPECT_LE(powers, 1);
        EXPECT_LE(times, 1);
        if (p.powersAllowed == 0) {
            EXPECT_EQ(powers, 0);
        }
        withPower += powers;
        withParens += parens;
    }
    // Every kind of expression turns up.
    EXPECT_GT(withPower, 50);
    // The seeds are fixed, so these lower bounds are checked against the same 1500 problems on
    // every run.
    EXPECT_GT(withParens, 300);
    EXPECT_GT(withDivision, 300);
    EXPECT_GT(fourTerms, 500);
}

// evaluate returns text, so the oracle's number is turned into a string before the two are
// compared.
TEST_F(OrderOfOperationsModelTest, TheValueIsTheOneTheOrderOfOperationsGivesOverManySeeds)
{
    std::set<long long> values;
    for (int seed = 0; seed < 1500; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        p = generateProblem();
        const std::string text = expressionText(p.expression);
        long long expected = 0;
        // The parser throws on text it cannot read: a missing " = ?", leftover characters, a
        // missing ")" or an inexact division. ASSERT_NO_THROW then stops the test and prints that
        // text.
        ASSERT_NO_THROW(expected = evaluateText(text)) << text;
        EXPECT_EQ(evaluate(p.expression), std::to_string(expected)) << text;
        // Evaluating leaves the expression as it was: a second evaluation gives the same.
        EXPECT_EQ(expressionText(p.expression), text);
        EXPECT_EQ(evaluate(p.expression), std::to_string(expected));
        values.insert(expected);
    }
    // A std::set keeps its values ordered, so begin() is the smallest result seen.
    EXPECT_LT(*values.begin(), 0) << "some results are negative";
}

TEST_F(OrderOfOperationsModelTest, AnOperatorLeftAfterTheLastTermIsNeitherPrintedNorUsed)
{
    // A three-term expression whose slot after the last term holds each operator in turn.
    int threeTermSeed = -1;
    // This finds the first seed from 1 upward that draws three terms; the ASSERT below catches the
    // case where none of seeds 1 to 199 does.
    for (int seed = 1; seed < 200 && threeTermSeed < 0; ++seed) {
        UseRandomSeed(seed);
        if (generateProblem().expression.count == 3)
            threeTermSeed = seed;
    }
    ASSERT_GE(threeTermSeed, 0);
    // Reseeding with the same seed rebuilds exactly that problem, which is kept as the unchanged
    // reference.
    UseRandomSeed(threeTermSeed);
    const Problem fresh = generateProblem();
    const std::string first = expressionText(fresh.expression);
    const std::string value = evaluate(fresh.expression);

    // With count 3, only ops(1) and ops(2) sit between terms, so ops(3) is past the end. Whatever
    // it holds must change neither the printed text nor the value.
    for (const std::string &leftover : {std::string("+"), kDivisionSign, kTimesSign}) {
        Expression used = fresh.expression;
        used.ops(3) = leftover;
        EXPECT_EQ(expressionText(used), first) << "left over: " << leftover;
        EXPECT_EQ(evaluate(used), value) << "left over: " << leftover;
    }
}

// ---- text and evaluation of given expressions ------------------------------------------------

Term plain(int n, int power = 1)
{
    // Builds a term with no parentheses whose Value equals its number; Num2 and InnerOp are left
    // as Term default-constructs them.
    Term t;
    t.Num1 = n;
    t.Value = n;
    t.Power = power;
    return t;
}

Term parens(int a, const std::string &op, int b, int power = 1)
{
    Term t;
    t.Num1 = a;
    t.Num2 = b;
    t.InnerOp = op;
    // Value is computed here the same way the model stores it, so parens(5, "-", 4) holds 1.
    t.Value = op == "+" ? a + b : a - b;
    t.Power = power;
    return t;
}

// Copies the terms and operators into the expression's 1-based slots. ops must supply at least
// count-1 entries, and any extra entries are ignored.
Expression expressionOf(const std::vector<Term> &terms, const std::vector<std::string> &ops)
{
    Expression e;
    e.count = int(terms.size());
    for (int i = 1; i <= e.count; ++i)
        e.terms(i) = terms[std::size_t(i - 1)];
    for (int i = 1; i < e.count; ++i)
        e.ops(i) = ops[std::size_t(i - 1)];
    return e;
}

TEST_F(OrderOfOperationsModelTest, GivenExpressionsPrintAndEvaluateByTheRules)
{
    struct Case {
        std::vector<Term> terms;
        std::vector<std::string> ops;
        std::string text;
        std::string value;
    };
    const std::string squared = "\x91"; // the raised 2
    // Trace of two cases. In 7-(2+3)²×4, the parentheses give 5, squaring gives 25, times 4 gives
    // 100, and 7-100 is -93. In the last case, 3 raised to 4 is 81, 9×648 is 5832, dividing by 81
    // gives 72, and 72-5 is 67.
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
    // Each case is evaluated twice, which checks that evaluate leaves e unchanged.
    for (const Case &c : cases) {
        const Expression e = expressionOf(c.terms, c.ops);
        EXPECT_EQ(expressionText(e), c.text);
        EXPECT_EQ(evaluate(e), c.value) << c.text;
        EXPECT_EQ(evaluate(e), c.value) << "evaluated again: " << c.text;
    }
}

TEST_F(OrderOfOperationsModelTest, RemovingATermTakesTheOperatorBeforeIt)
{
    Expression e = expressionOf({plain(1), plain(2), plain(3), plain(4)}, {"+", kTimesSign, "-"});
    // Removing term 3 also drops ops(2), the times sign before it, so 1+2×3-4 becomes 1+2-4. The
    // second removal takes the 4 and its minus.
    removeTerm(e, 3);
    EXPECT_EQ(e.count, 3);
    EXPECT_EQ(expressionText(e), "1+2-4 = ?");
    removeTerm(e, 3);
    EXPECT_EQ(expressionText(e), "1+2 = ?");
}

// ---- choices ------------------------------------------------------------------------------

TEST_F(OrderOfOperationsModelTest, TheRightValueStandsOnlyInTheRightChoiceOverManySeeds)
{
    int noneRight = 0;
    const int seeds = 2000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        p = generateProblem();
        makeChoices(p);
        const std::string right = std::to_string(evaluateText(expressionText(p.expression)));
        // choice is read from index 1 upward, matching rightChoice; slot 0 is never read.
        const auto choices = [&](int i) { return p.choice[std::size_t(i)]; };
        const int rightChoice = p.rightChoice;
        // The right value is either in box 1 or nowhere; 5 stands for "None of the above", so
        // boxes 2 to 4 never hold it.
        ASSERT_TRUE(rightChoice == 1 || rightChoice == 5);
        std::set<std::string> shown;
        // All four shown boxes must differ, and the right value may appear only in box
        // rightChoice, or in none of them when that is 5.
        for (int i = 1; i <= 4; ++i) {
            shown.insert(choices(i));
            if (i == rightChoice)
                EXPECT_EQ(choices(i), right);
            else
                EXPECT_NE(choices(i), right) << "choice " << i;
        }
        EXPECT_EQ(shown.size(), 4u) << "the four shown choices differ";
        // When no box is right, box 1 holds a decoy between -49 and 79. Otherwise each of boxes 2
        // to 4 lies within -50 to +49 of the right value.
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
    // With 2000 seeds the bounds are 300 and 500, strictly, around the expected 400.
    EXPECT_LT(noneRight, seeds / 5 + seeds / 20);
}

TEST_F(OrderOfOperationsModelTest, TheChoicesFollowTheExpressionOfTheSameSeed)
{
    // The problem and its explanation rebuild the same expression; the choices draw after it.
    for (int seed : {2950, 1, 777, 32766}) {
        // The problem and its choices are built under the seed; the seed is then reset and the
        // same two calls are repeated. The choices come out equal only if they are drawn after the
        // expression, in the same order.
        UseRandomSeed(seed);
        p = generateProblem();
        const std::string text = expressionText(p.expression);
        makeChoices(p);

        UseRandomSeed(seed);
        Problem again = generateProblem();
        EXPECT_EQ(expressionText(again.expression), text);
        makeChoices(again);
        EXPECT_EQ(again.choice, p.choice);
        EXPECT_EQ(again.rightChoice, p.rightChoice);
    }
}

// The expressions and choices of seeds 0 to 1999, as this lesson has always drawn them.
TEST_F(OrderOfOperationsModelTest, SeedsKeepTheProblemsTheyAlwaysGave)
{
    // Builds one string from a problem: its text, choices 1 to 5, the right choice and
    // powersAllowed, joined by "|". It reads the generator's current state, so whatever seed is
    // set before the call decides the result.
    const auto problem = [] {
        Problem q = generateProblem();
        makeChoices(q);
        std::string s = expressionText(q.expression);
        for (std::size_t i = 1; i <= 5; ++i)
            s += "|" + q.choice[i];
        return s + "|" + std::to_string(q.rightChoice) + "|" + std::to_string(q.powersAllowed);
    };
    UseRandomSeed(1);
    // The exact problem that seed 1 draws.
    EXPECT_EQ(problem(), "125\x86" "5\x91-30\x86" "5 = ?|-26|-46|35|-23|15|5|-1");
    // The lambda's results over 2000 seeds are folded into one 64-bit value, so any change in what
    // or how the seeds draw changes it.
    EXPECT_EQ(testsupport::seedFingerprint(2000, problem), 0x65C3B42C9E226FF5ull);
}

TEST_F(OrderOfOperationsModelTest, EveryChoiceFitsWholeInsideItsBox)
{
    // The lesson's boxes are 16 columns wide; box E says "None of the above".
    const std::string longest = testsupport::expectChoicesFit(4, [] {
        Problem q = generateProblem();
        makeChoices(q);
        return q.choice;
    });
    // Besides fitting, the longest choice seen must be at least 3 characters long.
    EXPECT_GE(longest.size(), 3u) << longest;
}

} // namespace
