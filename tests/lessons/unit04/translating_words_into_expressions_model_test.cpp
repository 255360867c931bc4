// Translating Words Into Expressions over many seeds: the phrase is read here with the test's own
// grammar of English phrases and compared, as exact fractions for two sets of letter values,
// with every algebraic choice; exactly one choice means what the phrase says, the right one, and
// "None of the above" is right exactly when the four shown choices all mean something else.

#include "lessons/unit04/translating_words_into_expressions_model.h"

#include "engine/flow/random.h"

#include "phrase_reader.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace translating_words;
using namespace unit04test;

TEST(TranslatingWordsModel, ThePhraseMeansExactlyOneOfFiveDistinctChoices)
{
    const PhraseTable table = fillPhraseTable();
    int noneRight = 0, quantityTwice = 0;
    std::set<std::string> outerWords;
    for (int seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = generateProblem(table, 2);
        ASSERT_EQ(p.choiceTotal, 5);
        const std::vector<Value> readings = readSentence(p.phrase);
        ASSERT_EQ(readings.size(), 1u) << p.phrase;
        std::set<std::string> texts;
        int meaning = 0, meaningShown = 0;
        for (int k = 1; k <= 5; ++k) {
            const std::string &a = p.algebraic[static_cast<std::size_t>(k)];
            texts.insert(a);
            EXPECT_EQ(a.find('O'), std::string::npos) << a;
            const auto v = readAlgebraic(a);
            ASSERT_TRUE(v.has_value()) << a;
            if (same(*v, readings[0])) {
                ++meaning;
                meaningShown += k <= 4;
                EXPECT_EQ(k, p.correct);
            }
        }
        EXPECT_EQ(meaning, 1) << p.phrase;
        EXPECT_EQ(meaningShown, p.correct == 5 ? 0 : 1);
        EXPECT_TRUE(p.correct == 1 || p.correct == 5);
        EXPECT_EQ(texts.size(), 5u);
        EXPECT_NE(p.phrase.substr(0, 25), "The quantity the quantity");
        noneRight += p.correct == 5;
        quantityTwice += p.phrase.find("the quantity the quantity") != std::string::npos;
        outerWords.insert(p.phrase.substr(0, p.phrase.find(' ', 4)));
    }
    // About one problem in five has "None of the above" as its answer.
    EXPECT_GT(noneRight, 450);
    EXPECT_LT(noneRight, 750);
    // "the quantity the quantity" could only start a phrase, and such phrases are drawn again.
    EXPECT_EQ(quantityTwice, 0);
    EXPECT_EQ(outerWords, (std::set<std::string>{"The difference", "The product", "The quantity",
                                                 "The quotient", "The ratio", "The sum"}));
}

TEST(TranslatingWordsModel, AnExampleBuildsTheRightExpressionAlone)
{
    const PhraseTable table = fillPhraseTable();
    for (int seed = 0; seed < 500; ++seed) {
        UseRandomSeed(seed);
        const Problem p = generateProblem(table, 4);
        EXPECT_EQ(p.choiceTotal, 1);
        EXPECT_EQ(p.correct, 1);
        EXPECT_EQ(p.algebraic[2], "");
        const std::vector<Value> readings = readSentence(p.phrase);
        ASSERT_EQ(readings.size(), 1u) << p.phrase;
        EXPECT_TRUE(same(*readAlgebraic(p.algebraic[1]), readings[0])) << p.phrase;
        // The explanation's pieces are the example's: the inner phrase inside the outer one.
        EXPECT_NE(p.phrase.find(p.saved[2].english.substr(1)), std::string::npos);
    }
}

TEST(TranslatingWordsModel, AnExplanationRebuildsTheProblemAsked)
{
    const PhraseTable table = fillPhraseTable();
    for (int seed : {3, 777, 25000}) {
        UseRandomSeed(seed);
        const Problem asked = generateProblem(table, 2);
        for (int type : {1, 3, 8, 12}) {
            UseRandomSeed(seed);
            const Problem again = generateProblem(table, type);
            EXPECT_EQ(again.phrase, asked.phrase);
            EXPECT_EQ(again.algebraic, asked.algebraic);
            EXPECT_EQ(again.correct, asked.correct);
        }
    }
}

TEST(TranslatingWordsModel, PiecesShowTheInnerPlaceAsDots)
{
    EXPECT_EQ(elidePiece("1the sum of A and #"), "the sum of A and...");
    EXPECT_EQ(elidePiece("2the quantity # less than A"), "the quantity...less than A");
    EXPECT_EQ(elidePiece("A+#"), "A+...");
    EXPECT_EQ(elidePiece("3the product of B and C"), "the product of B and C");
}

} // namespace
