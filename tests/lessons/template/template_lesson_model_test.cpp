// The problems of "Adding Two Numbers" over many seeds: the numbers keep their range, the right
// value (worked out here from the question's text, not by the model) stands in exactly one of
// the four choices, the choices differ, and a seed always gives the same problem.

#include "lessons/template/template_lesson_model.h"

#include "engine/flow/random.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

using namespace template_lesson;

class TemplateLessonModelTest : public testsupport::AppTest {};

// The sum that the question asks for, read from its text.
int askedSum(const std::string &question)
{
    int a = 0, b = 0;
    EXPECT_EQ(std::sscanf(question.c_str(), "What is %d + %d?", &a, &b), 2) << question;
    return a + b;
}

TEST_F(TemplateLessonModelTest, TheRightValueStandsInExactlyOneOfFourDistinctChoices)
{
    std::set<int> firstNumbers;
    for (int seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        EXPECT_GE(p.a, 2);
        EXPECT_LE(p.a, 40);
        EXPECT_GE(p.b, 2);
        EXPECT_LE(p.b, 40);
        firstNumbers.insert(p.a);
        const std::string right = std::to_string(askedSum(question(p)));
        std::set<std::string> shown;
        int holding = 0;
        for (std::size_t i = 1; i <= 4; ++i) {
            shown.insert(p.choice[i]);
            holding += p.choice[i] == right;
        }
        EXPECT_EQ(holding, 1);
        EXPECT_EQ(p.choice[static_cast<std::size_t>(p.rightChoice)], right);
        EXPECT_EQ(shown.size(), 4u);
        EXPECT_TRUE(p.choice[5].empty()) << "box E says \"None of the above\" itself";
    }
    EXPECT_EQ(firstNumbers.size(), 39u) << "every number from 2 to 40 turns up";
}

TEST_F(TemplateLessonModelTest, TheWorkedLinesExplainTheProblemAsked)
{
    Problem p;
    p.a = 12;
    p.b = 30;
    EXPECT_EQ(question(p), "What is 12 + 30?");
    EXPECT_EQ(countOnLine(p), "Start at 12 and count on 30.");
    EXPECT_EQ(sumLine(p), "12 + 30 = 42");
}

// A seed gives the same problem every time: the retry, the explanation and a test item of the
// seed show what the student saw. The problems of seeds 0 to 499 are pinned, so that a change of
// the generator that gives a seed another problem shows here (pin a lesson's own numbers once its
// generator is final).
TEST_F(TemplateLessonModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        return question(p) + "|" + p.choice[1] + "|" + p.choice[2] + "|" + p.choice[3] + "|" +
            p.choice[4];
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "What is 39 + 38?|77|78|76|87");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 0x652086B0BC78D413ull);
}

} // namespace
