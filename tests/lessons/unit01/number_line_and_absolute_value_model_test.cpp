// The Number Line and Absolute Value problems: over many seeds the line, the points and their
// letters keep their ranges and never overprint, and the right choice answers the question as it
// is asked (the letter standing at the asked number, or the number at the one letter), with no
// other box showing that answer.

#include "lessons/unit01/number_line_and_absolute_value_model.h"

#include "engine/flow/random.h"
#include "engine/flow/answer_boxes.h"

#include "tests/support/choice_fit.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

namespace {

using namespace number_line_and_absolute_value;

class NumberLineModelTest : public testsupport::AppTest {};

TEST_F(NumberLineModelTest, PointsStayOnTheLineApartAndTheRightChoiceAnswersTheQuestion)
{
    std::set<int> stepsSeen, kindsSeen;
    for (int seed = 0; seed < 800; ++seed) {
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        const Problem &c = p;
        const std::string q = question(p);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + q);
        stepsSeen.insert(p.markStep);
        kindsSeen.insert(p.kind);
        ASSERT_TRUE(p.markStep == 2 || p.markStep == 4 || p.markStep == 6 || p.markStep == 8);

        // Five different values, none 0, all within the labels -3 markStep to 3 markStep, and no
        // two letters in one place (sixths of a mark apart, rounded).
        std::set<int> values, places;
        for (int k = 1; k <= 5; ++k) {
            const int v = p.value[static_cast<std::size_t>(k)];
            EXPECT_NE(v, 0);
            EXPECT_LE(std::abs(v), 3 * p.markStep);
            values.insert(v);
            places.insert(static_cast<int>(std::floor(6.0 * v / p.markStep + 0.5)));
        }
        EXPECT_EQ(values.size(), 5u);
        EXPECT_EQ(places.size(), 5u);

        ASSERT_GE(c.rightChoice, 1);
        ASSERT_LE(c.rightChoice, 5);
        if (p.kind == 1) {
            // "Which letter represents N?": the right box holds the letter over N.
            EXPECT_EQ(c.answerMode, -3);
            const std::string prefix = "Which letter represents ";
            ASSERT_EQ(q.rfind(prefix, 0), 0u);
            const int asked = std::stoi(q.substr(prefix.size()));
            int marked = 0;
            for (int k = 1; k <= 5; ++k) {
                EXPECT_EQ(c.choice[static_cast<std::size_t>(k)], std::string(1, char('A' + k - 1)));
                if (p.value[static_cast<std::size_t>(k)] == asked)
                    marked = k;
            }
            EXPECT_EQ(marked, c.rightChoice);
        } else {
            // "Which number does X represent?": one letter, five different numbers.
            EXPECT_EQ(c.answerMode, 3);
            EXPECT_EQ(q, "Which number does " + p.letter[1] + " represent?");
            EXPECT_TRUE(p.letter[1][0] >= 'A' && p.letter[1][0] <= 'Z');
            std::set<std::string> texts;
            for (int k = 1; k <= 5; ++k) {
                const std::string &t = c.choice[static_cast<std::size_t>(k)];
                texts.insert(t);
                const int shown = std::stoi(t);
                EXPECT_TRUE(shown < 0 ? t[0] == '-' : t[0] == ' ') << t;
                EXPECT_EQ(shown == p.value[1], k == c.rightChoice) << "choice " << k;
            }
            EXPECT_EQ(texts.size(), 5u);
        }
    }
    EXPECT_EQ(stepsSeen, (std::set<int>{2, 4, 6, 8}));
    EXPECT_EQ(kindsSeen, (std::set<int>{1, 2}));
}

TEST_F(NumberLineModelTest, TheSameSeedGivesTheSameLinePointsAndAnswer)
{
    testsupport::expectSeedsRedraw({1, 500, 32766}, generateProblem,
                                   [](const Problem &a, const Problem &b) {
                                       EXPECT_EQ(a.markStep, b.markStep);
                                       EXPECT_EQ(a.kind, b.kind);
                                       EXPECT_EQ(a.letter, b.letter);
                                       EXPECT_EQ(a.value, b.value);
                                       EXPECT_EQ(a.askedPoint, b.askedPoint);
                                   });
}

TEST_F(NumberLineModelTest, LetterPlacesCoincideOnlyForCloseValuesOnTheWidestLine)
{
    struct Case {
        int a, b, markStep;
        bool same;
    };
    const Case cases[] = {
        {2, 3, 8, true},   {-1, -2, 8, true}, {5, 6, 8, false},
        {1, 2, 2, false},  {1, 2, 4, false},  {-1, -2, 4, false},
        {5, 6, 6, false},  {-3, 3, 8, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(letterPosition(c.a, c.markStep) == letterPosition(c.b, c.markStep), c.same)
            << c.a << " and " << c.b << " on a line of step " << c.markStep;
}


// The line, the points, the choices and the question of seeds 0 to 1999, as this lesson has
// always drawn them.
TEST_F(NumberLineModelTest, SeedsKeepTheProblemsTheyAlwaysGave)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        std::string s = std::to_string(p.markStep) + "," + std::to_string(p.kind);
        for (std::size_t k = 1; k <= 5; ++k)
            s += "," + p.letter[k] + "=" + std::to_string(p.value[k]);
        for (std::size_t k = 1; k <= 5; ++k)
            s += "|" + p.choice[k];
        return s + "|" + std::to_string(p.rightChoice) + "|" + std::to_string(p.answerMode) + "|" +
            question(p);
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "8,2,T=22,B=-22,C=13,D=-15,E=15| 22|-22| 13|-15| 15|1|3|"
                         "Which number does T represent?");
    EXPECT_EQ(testsupport::seedFingerprint(2000, problem), 0x71781A73940885F7ull);
}

TEST_F(NumberLineModelTest, EveryChoiceFitsWholeInsideItsBox)
{
    // The lesson's boxes are 16 columns wide.
    const std::string longest = testsupport::expectChoicesFit(5, [] {
        Problem p = generateProblem();
        makeChoices(p);
        return p.choice;
    });
    EXPECT_GE(longest.size(), 2u) << longest;
}

} // namespace
