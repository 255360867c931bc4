// The Variables and Expressions problems and choices: over many seeds the expression is written
// as the lesson writes it, its value (read back from the text with the variables' values) is the
// right choice, and no other box shows that value; and the texts of single terms.

#include "lessons/unit01/variables_and_expressions_model.h"

#include "engine/flow/random.h"
#include "engine/flow/answer_boxes.h"

#include "tests/support/choice_fit.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include "variables_and_expressions_eval.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace {

using namespace variables_and_expressions;
using varexpr_eval::evaluate;

std::map<char, int> valuesOf(const Problem &p)
{
    std::map<char, int> m;
    for (int j = 1; j <= 3; ++j)
        m[p.letter[static_cast<std::size_t>(j)][0]] = p.value[static_cast<std::size_t>(j)];
    return m;
}

class VariablesAndExpressionsModelTest : public testsupport::AppTest {};

TEST_F(VariablesAndExpressionsModelTest, ProblemsKeepTheirRangesAndTheirValueIsTheRightChoice)
{
    std::set<int> patternsSeen;
    int noneRight = 0;
    for (int seed = 0; seed < 600; ++seed) {
        UseRandomSeed(seed);
        Problem p = generateAskedProblem();
        makeChoices(p);
        const Problem &c = p;
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + p.text);

        std::set<std::string> letters;
        for (int j = 1; j <= 3; ++j) {
            const auto &l = p.letter[static_cast<std::size_t>(j)];
            ASSERT_EQ(l.size(), 1u);
            EXPECT_NE(std::string("abcdekmnxz").find(l), std::string::npos);
            letters.insert(l);
            const int v = p.value[static_cast<std::size_t>(j)];
            EXPECT_TRUE(v != 0 && std::abs(v) <= 9);
        }
        EXPECT_EQ(letters.size(), 3u);
        for (int i = 1; i <= 3; ++i) {
            const int k = p.coefficient[static_cast<std::size_t>(i)];
            EXPECT_TRUE(k != 0 && std::abs(k) <= 9);
            patternsSeen.insert(p.pattern[static_cast<std::size_t>(i)]);
        }
        ASSERT_FALSE(p.text.empty());
        EXPECT_EQ(p.text.back(), ' ');
        EXPECT_NE(p.text.substr(p.text.size() - 2, 1), " ");

        const long long value = evaluate(p.text, valuesOf(p));
        EXPECT_EQ(value, p.answer());
        EXPECT_GE(std::llabs(value), 10);

        // The right value shows in its own box only, or in no box when "None of the above" is
        // right; the four boxes differ and the wrong values lie within twice the answer.
        ASSERT_GE(c.rightChoice, 1);
        ASSERT_LE(c.rightChoice, 5);
        std::set<std::string> distinct(c.choice.begin() + 1, c.choice.begin() + 5);
        EXPECT_EQ(distinct.size(), 4u);
        for (int i = 1; i <= 4; ++i) {
            const std::string &t = c.choice[static_cast<std::size_t>(i)];
            const long long shown = std::stoll(t[0] == '-' ? t : t.substr(1));
            EXPECT_TRUE(t[0] == '-' || t[0] == ' ') << t;
            EXPECT_EQ(shown == value, i == c.rightChoice) << "box " << i << " shows " << t;
            EXPECT_LE(std::llabs(shown), 2 * std::llabs(value));
        }
        if (c.rightChoice == 5) {
            ++noneRight;
            EXPECT_EQ(c.choiceValue[5], value);
        }
    }
    EXPECT_EQ(patternsSeen, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_GT(noneRight, 0);
}

TEST_F(VariablesAndExpressionsModelTest, TheSameSeedGivesTheSameProblemAndChoices)
{
    testsupport::expectSeedsRedraw(
        {1, 77, 32766}, generateAskedProblem, makeChoices,
        [](const Problem &a, const Problem &b) {
            EXPECT_EQ(a.text, b.text);
            EXPECT_EQ(a.value, b.value);
            EXPECT_EQ(a.choiceValue, b.choiceValue);
            EXPECT_EQ(a.rightChoice, b.rightChoice);
        });
}

TEST_F(VariablesAndExpressionsModelTest, AnExampleKeepsItsFirstDrawWhateverItsValue)
{
    int small = 0;
    for (int seed = 0; seed < 300; ++seed) {
        UseRandomSeed(seed);
        const Problem first = generateProblem();
        UseRandomSeed(seed);
        const Problem asked = generateAskedProblem();
        EXPECT_EQ(evaluate(first.text, valuesOf(first)), first.answer());
        if (std::abs(first.answer()) < 10) {
            ++small;
            EXPECT_GE(std::abs(asked.answer()), 10);
        } else {
            EXPECT_EQ(first.text, asked.text);
        }
    }
    EXPECT_GT(small, 0);
}

TEST_F(VariablesAndExpressionsModelTest, TermsAreWrittenWithSignCoefficientAndLettersFromTheLast)
{
    Problem p;
    p.letter = {"", "x", "b", "m"};
    struct Case {
        int term, coefficient, pattern;
        const char *text;
    };
    const Case cases[] = {
        {1, 4, 5, "4mx"},   // variables 3 and 1, the last one first
        {1, -3, 1, "- 3x"}, // a negative first term starts with a minus and a blank
        {1, 1, 2, "b"},     // no 1 before a variable
        {2, -1, 6, "- mb"},
        {2, 1, 0, "+ 1"},   // a constant keeps its 1
        {3, -1, 0, "- 1"},
        {3, 7, 0, "+ 7"},
        {2, 9, 3, "+ 9bx"},
    };
    for (const Case &c : cases) {
        p.coefficient[static_cast<std::size_t>(c.term)] = c.coefficient;
        p.pattern[static_cast<std::size_t>(c.term)] = c.pattern;
        EXPECT_EQ(termText(p, c.term), c.text);
    }
}

TEST_F(VariablesAndExpressionsModelTest, ValueLinesPutTheLastDigitInOneColumn)
{
    Problem p;
    p.letter = {"", "x", "b", "m"};
    p.value = {0, 5, -3, 9};
    EXPECT_EQ(valueLine(p, 1), "x =  5");
    EXPECT_EQ(valueLine(p, 2), "b = -3");
    EXPECT_EQ(valueLine(p, 3), "m =  9");
}


// The examples, and the problems with their choices, of seeds 0 to 1999, as this lesson has
// always drawn them.
TEST_F(VariablesAndExpressionsModelTest, SeedsKeepTheProblemsTheyAlwaysGave)
{
    const auto shown = [](const Problem &p) {
        std::string s = p.text;
        for (int j = 1; j <= 3; ++j)
            s += "|" + valueLine(p, j);
        return s;
    };
    const auto example = [&] { return shown(generateProblem()); };
    const auto asked = [&] {
        Problem p = generateAskedProblem();
        makeChoices(p);
        std::string s = shown(p);
        for (std::size_t i = 1; i <= 5; ++i)
            s += "|" + std::to_string(p.choiceValue[i]);
        for (std::size_t i = 1; i <= 4; ++i)
            s += "|" + p.choice[i];
        return s + "|" + std::to_string(p.rightChoice);
    };
    UseRandomSeed(1);
    EXPECT_EQ(asked(), "9xm + 8xm + 5x |m = -2|x =  7|k =  5|-203|296|-179|137|-203|-203| 296|"
                       "-179| 137|1");
    EXPECT_EQ(testsupport::seedFingerprint(2000, example), 0xF849A09873887773ull);
    EXPECT_EQ(testsupport::seedFingerprint(2000, asked), 0x7B43F4E3AA71EDBDull);
}

TEST_F(VariablesAndExpressionsModelTest, EveryChoiceFitsWholeInsideItsBox)
{
    // The lesson's boxes are 16 columns wide; box E says "None of the above".
    const std::string longest = testsupport::expectChoicesFit(4, [] {
        Problem p = generateAskedProblem();
        makeChoices(p);
        return p.choice;
    });
    EXPECT_GE(longest.size(), 2u) << longest;
}

} // namespace
