// The Like Terms problems over many seeds: the expression shown is read back term by term, its
// like terms are grouped here by their letters (not through the lesson's own marks), each of the
// three statements is judged against that reading, and the combination of true statements stands
// in exactly one box; the worked example's brackets link only terms with the same letters.

#include "lessons/unit03/like_terms_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/unit03/like_terms_read.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace like_terms;

using namespace likeread;

class LikeTermsModelTest : public testsupport::AppTest {};

TEST_F(LikeTermsModelTest, TheStatementsAreJudgedByTheExpressionShownAndTheRightTextIsInOneBox)
{
    std::set<int> truthsSeen;
    for (int seed = 0; seed < 3000; ++seed) {
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeStatementsAndChoices(p);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + p.expression);

        ASSERT_LE(p.expression.size(), 30u);
        const std::vector<Term> terms = readExpression(p.expression);
        ASSERT_GE(terms.size(), 3u);
        ASSERT_LE(terms.size(), 7u);
        for (const Term &t : terms)
            EXPECT_TRUE(t.coefficient >= 1 && t.coefficient <= 99);
        // The letters come from three different letters of the pool, never e, i, l or o.
        std::set<char> letters;
        for (const Term &t : terms)
            for (char ch : t.letters)
                letters.insert(ch);
        EXPECT_LE(letters.size(), 3u);
        for (char ch : letters)
            EXPECT_EQ(std::string("eilo").find(ch), std::string::npos);

        // Statement I: the number of terms.
        int count = 0;
        ASSERT_EQ(std::sscanf(p.statement[1].c_str(), "  I  There are %d terms.", &count), 1)
            << p.statement[1];
        const bool first = count == static_cast<int>(terms.size());
        EXPECT_GE(count, 2);
        // Statement II: two of the terms, by coefficient and letters (both named as shown).
        char t1[16] = {}, t2[16] = {};
        ASSERT_EQ(std::sscanf(p.statement[2].c_str(), " II  %15s and %15s are like terms.", t1, t2),
                  2)
            << p.statement[2];
        const Term a = readExpression(t1).at(0), b = readExpression(t2).at(0);
        const auto named = [&terms](const Term &t) {
            return std::any_of(terms.begin(), terms.end(), [&t](const Term &u) {
                return u.coefficient == t.coefficient && u.letters == t.letters;
            });
        };
        EXPECT_TRUE(named(a)) << t1;
        EXPECT_TRUE(named(b)) << t2;
        const bool second = sortedLetters(a.letters) == sortedLetters(b.letters);
        // Statement III: the number of sets of like terms.
        const int sets = numberIn(p.statement[3]);
        EXPECT_TRUE(p.statement[3].rfind("III  There ", 0) == 0) << p.statement[3];
        const bool third = sets == likeSetCount(terms);
        EXPECT_LE(sets, likeSetCount(terms) + 1);

        const int truth = (first ? 1 : 0) + (second ? 2 : 0) + (third ? 4 : 0);
        truthsSeen.insert(truth);
        const std::string right =
            rightCombination(p.expression, p.statement[1], p.statement[2], p.statement[3]);
        EXPECT_EQ(right, truth == 0   ? "None are correct"
                         : truth == 7 ? "All are correct"
                                      : ChoiceText[static_cast<std::size_t>(truth)]);
        int showing = 0;
        std::set<std::string> distinct;
        for (int k = 1; k <= 5; ++k) {
            distinct.insert(p.choice[static_cast<std::size_t>(k)]);
            showing += p.choice[static_cast<std::size_t>(k)] == right ? 1 : 0;
        }
        EXPECT_EQ(showing, 1);
        EXPECT_EQ(distinct.size(), 5u);
        EXPECT_EQ(p.choice[static_cast<std::size_t>(p.right)], right);
        EXPECT_EQ(p.choice[4], "All are correct");
        EXPECT_EQ(p.choice[5], "None are correct");

        // The example's brackets join terms with the same letters, and their sets are the sets.
        for (const Link &l : p.links)
            EXPECT_EQ(sortedLetters(terms.at(static_cast<std::size_t>(l.from - 1)).letters),
                      sortedLetters(terms.at(static_cast<std::size_t>(l.to - 1)).letters));
        EXPECT_EQ(p.setCount(), likeSetCount(terms));
        int linked = 0;
        for (const auto &[letters, n] : partCounts(terms))
            linked += n >= 2 ? n - 1 : 0;
        EXPECT_EQ(static_cast<int>(p.links.size()), linked);
    }
    EXPECT_EQ(truthsSeen.size(), 8u) << "every combination of true statements occurs";
}

TEST_F(LikeTermsModelTest, TheMiddleOfEachTermIsUnderTheTermAsPrinted)
{
    for (int seed = 0; seed < 500; ++seed) {
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        // Character at position q (1-based) stands in column col + q; each term's middle column
        // lies within the columns of its characters.
        std::size_t at = 0;
        std::istringstream in(p.expression);
        std::string word;
        int k = 0;
        while (in >> word) {
            at = p.expression.find(word, at);
            if (word == "+" || word == "-") {
                at += 1;
                continue;
            }
            ++k;
            const int firstColumn = p.col + static_cast<int>(at) + 1;
            const int lastColumn = firstColumn + static_cast<int>(word.size()) - 1;
            EXPECT_GE(p.middle[static_cast<std::size_t>(k)], firstColumn) << p.expression;
            EXPECT_LE(p.middle[static_cast<std::size_t>(k)], lastColumn) << p.expression;
            at += word.size();
        }
        EXPECT_EQ(k, p.n);
        // Centred on the 40 columns.
        EXPECT_GE(p.col, 4);
        EXPECT_LE(p.col + static_cast<int>(p.expression.size()), 36);
    }
}

TEST_F(LikeTermsModelTest, MessagesOfTheWorkedExample)
{
    Problem p;
    p.n = 4;
    p.part = {"", "a", "b", "c", "ab", "ac", "bc", ""};
    EXPECT_EQ(setMessage(p, {1, 7}), "These terms are like terms because they are all constants.");
    EXPECT_EQ(setMessage(p, {1, 4}), "These terms are like terms because they all contain 'ab.'");
    EXPECT_EQ(termCountMessage(p), "There are 4 terms in this expression.");
    EXPECT_EQ(setCountMessage(p), "There are no sets of like terms in this expression.");
    p.sets = {{1, 4}};
    EXPECT_EQ(setCountMessage(p), "There is one set of like terms in this expression.");
    p.sets = {{1, 4}, {2, 7}};
    EXPECT_EQ(setCountMessage(p), "There are 2 sets of like terms in this expression.");
}

TEST_F(LikeTermsModelTest, SeedsKeepTheProblemsTheyAlwaysGave)
{
    const auto line = [] {
        Problem p = generateProblem();
        makeStatementsAndChoices(p);
        std::string s = p.expression;
        for (int k = 1; k <= 3; ++k)
            s += "|" + p.statement[static_cast<std::size_t>(k)];
        for (int k = 1; k <= 5; ++k)
            s += "|" + p.choice[static_cast<std::size_t>(k)];
        return s + "|" + std::to_string(p.right);
    };
    EXPECT_EQ(testsupport::seedFingerprint(200, line), 1785612138481257171u);
}

} // namespace
