// The problems of "The Slope of a Line" over many seeds: the points keep their ranges, the answer
// (worked out here with exact fractions from the question's text, not by the model) stands in
// exactly one box or, when "None of the above" is right, in none; no two boxes are one value; a
// seed always draws the same problem, its choice redraws included.

#include "lessons/unit08/slope_of_a_line_model.h"

#include "engine/flow/random.h"

#include "slope_question.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <vector>
#include <set>
#include <string>

namespace {

using namespace slope_of_a_line;
using linecheck::Frac;
using slopecheck::answerOf;
using slopecheck::boxValue;

class SlopeOfALineModelTest : public testsupport::AppTest {};

TEST_F(SlopeOfALineModelTest, SlopeTextsAreWholeOrInLowestTermsWithTheSignOnTop)
{
    const struct {
        int n, d;
        const char *text;
    } cases[] = {{2, 1, "2"},   {-1, 1, "-1"},    {1, 2, "1/2"}, {-3, 5, "-3/5"}, {2, 7, "2/7"},
                 {5, 4, "5/4"}, {4, -10, "-2/5"}, {6, 4, "3/2"}, {-6, -3, "2"},   {0, -4, "0"}};
    for (const auto &c : cases)
        EXPECT_EQ(slopeText(c.n, c.d), c.text) << c.n << "/" << c.d;
}

TEST_F(SlopeOfALineModelTest, EveryProblemIsAnsweredInExactlyOneBoxOrByNoneOfTheAbove)
{
    std::map<int, int> kinds, hidden;
    int none = 0;
    const int seeds = 4000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = drawProblem();
        ++kinds[p.kind];
        const int x1 = p.coord[1], y1 = p.coord[2], x2 = p.coord[3], y2 = p.coord[4];
        EXPECT_TRUE(x1 >= -5 && x1 <= 5 && x2 >= -5 && x2 <= 5);
        EXPECT_TRUE(y1 >= -3 && y1 <= 3 && y2 >= -3 && y2 <= 3);
        EXPECT_NE(x1, x2);
        EXPECT_NE(y1, y2);
        if (p.kind == GraphQuestion)
            EXPECT_GT(x1 * y1 * x2 * y2, 0) << "a graph question's points lie off the axes";
        else
            ++hidden[p.hiddenCoord];

        const std::vector<std::string> rows = questionRows(p);
        ASSERT_EQ(rows.size(), 5u);
        for (const std::string &r : rows)
            EXPECT_LE(r.size(), 36u) << r;
        const Frac answer = answerOf(rows).answer;
        EXPECT_TRUE(p.kind == GraphQuestion || answer.whole()) << "a coordinate is whole";

        EXPECT_EQ(p.choice[5], "None of the above");
        std::vector<std::optional<Frac>> values;
        int holding = 0;
        for (std::size_t i = 1; i <= 4; ++i) {
            const std::optional<Frac> v = boxValue(p.choice[i]);
            for (const auto &earlier : values)
                EXPECT_FALSE(earlier == v) << p.choice[i] << " stands twice";
            values.push_back(v);
            if (v && *v == answer)
                ++holding;
            if (p.kind == MissingCoordinate) {
                ASSERT_TRUE(v.has_value());
                EXPECT_TRUE(v->whole() && v->n >= -5 && v->n <= 5) << p.choice[i];
            }
        }
        if (p.rightChoice == 5) {
            ++none;
            EXPECT_EQ(holding, 0) << "no box A to D shows the answer";
        } else {
            EXPECT_EQ(p.rightChoice, 1);
            EXPECT_EQ(holding, 1);
            EXPECT_EQ(*boxValue(p.choice[1]), answer);
        }
    }
    EXPECT_GT(kinds[GraphQuestion], seeds / 4);
    EXPECT_GT(kinds[MissingCoordinate], seeds / 4);
    EXPECT_EQ(hidden.size(), 4u) << "each coordinate is hidden in turn";
    EXPECT_GT(none, seeds / 7);
    EXPECT_LT(none, seeds / 4);
}

TEST_F(SlopeOfALineModelTest, AGraphQuestionOffersItsSlopeTheNegativeAFillerAndUndefined)
{
    for (int seed = 0; seed < 500; ++seed) {
        UseRandomSeed(seed);
        const Problem p = drawProblem();
        if (p.kind != GraphQuestion || p.rightChoice != 1)
            continue;
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(p.choice[1], p.slopeText);
        EXPECT_EQ(p.choice[2], slopeText(-p.slopeNum, p.slopeDen));
        const std::regex filler(R"((\d)/(\d))");
        std::smatch m;
        ASSERT_TRUE(std::regex_match(p.choice[3], m, filler)) << p.choice[3];
        EXPECT_EQ(std::stoi(m[2]), std::stoi(m[1]) + 1);
        EXPECT_EQ(p.choice[4], "Undefined");
    }
}

TEST_F(SlopeOfALineModelTest, ANoneOfTheAboveQuestionShowsNothingTheOthersDoNot)
{
    // With "None of the above" right, a missing-coordinate question's four values come from the
    // range every other question draws its wrong values from: no -6 gives it away.
    int seen = 0;
    for (int seed = 0; seed < 3000; ++seed) {
        UseRandomSeed(seed);
        const Problem p = drawProblem();
        if (p.kind != MissingCoordinate || p.rightChoice != 5)
            continue;
        ++seen;
        for (std::size_t i = 1; i <= 4; ++i)
            EXPECT_NE(p.choice[i], "-6") << "seed " << seed;
    }
    EXPECT_GT(seen, 100);
}

// A graph question shows the same kinds of choice whichever box is right: two opposite values, a
// filler k/(k+1) and "Undefined". With "None of the above" right the odd choice used to be the
// slope's negative and never a filler, which told those problems from the others.
TEST_F(SlopeOfALineModelTest, AGraphQuestionLooksAlikeWhicheverBoxIsRight)
{
    const std::regex filler(R"((\d)/(\d))");
    std::map<int, int> seen;
    for (int seed = 0; seed < 3000; ++seed) {
        UseRandomSeed(seed);
        const Problem p = drawProblem();
        if (p.kind != GraphQuestion)
            continue;
        SCOPED_TRACE("seed " + std::to_string(seed) + ", right box " + std::to_string(p.rightChoice));
        ++seen[p.rightChoice];
        std::vector<std::string> values;
        int undefined = 0;
        for (std::size_t i = 1; i <= 4; ++i) {
            if (p.choice[i] == "Undefined")
                ++undefined;
            else
                values.push_back(p.choice[i]);
        }
        ASSERT_EQ(undefined, 1);
        ASSERT_EQ(values.size(), 3u);
        bool shaped = false;
        for (std::size_t odd = 0; odd < 3 && !shaped; ++odd) {
            const std::string &a = values[(odd + 1) % 3], &b = values[(odd + 2) % 3];
            std::smatch m;
            shaped = *boxValue(a) == -*boxValue(b) &&
                     std::regex_match(values[odd], m, filler) &&
                     std::stoi(m[2]) == std::stoi(m[1]) + 1;
        }
        EXPECT_TRUE(shaped) << p.choice[1] << " | " << p.choice[2] << " | " << p.choice[3] << " | "
                            << p.choice[4];
    }
    EXPECT_GT(seen[5], 50);
    EXPECT_GT(seen[1], 200);
}

TEST_F(SlopeOfALineModelTest, ClashingChoicesDrawAWholeNewProblemThatEverySeedReplays)
{
    // A graph question with "None of the above" right whose stand-in repeats a choice (or is
    // "Undefined" twice) is drawn again; the seed draws the same final problem every time.
    std::vector<int> redrawn;
    for (int seed = 0; seed < 3000 && redrawn.size() < 5; ++seed) {
        UseRandomSeed(seed);
        Problem first = generateProblem();
        makeChoices(first);
        if (!choicesClash(first))
            continue;
        EXPECT_EQ(first.kind, GraphQuestion);
        EXPECT_EQ(first.rightChoice, 5);
        redrawn.push_back(seed);
        UseRandomSeed(seed);
        const Problem p = drawProblem();
        EXPECT_FALSE(choicesClash(p));
        UseRandomSeed(seed);
        const Problem again = drawProblem();
        EXPECT_EQ(again.choice, p.choice);
        EXPECT_EQ(again.coord, p.coord);
    }
    EXPECT_EQ(redrawn.size(), 5u);
}

TEST_F(SlopeOfALineModelTest, TheTableWritesEachChangeAsASubtraction)
{
    Problem p = conceptProblem();
    EXPECT_EQ(subtraction(p, 3, 1), "3+4") << "a negative first coordinate is added";
    EXPECT_EQ(subtraction(p, 4, 2), "-1-2");
    EXPECT_EQ(changeInX(p), "7");
    EXPECT_EQ(changeInY(p), "-3");
    EXPECT_EQ(p.slopeText, "-3/7");

    // A missing-coordinate question keeps the subtraction of its hidden coordinate.
    p.kind = MissingCoordinate;
    p.coord = {0, 2, 0, 4, 3};
    p.coordText = {"", "a", "0", "4", "3"};
    p.hiddenCoord = 1;
    EXPECT_EQ(changeInX(p), "4-a");
    EXPECT_EQ(changeInY(p), "3");
    p.coordText = {"", "2", "0", "a", "3"};
    p.hiddenCoord = 3;
    EXPECT_EQ(subtraction(p, 4, 2), "3-0") << "0 is written 0";
    EXPECT_EQ(changeInX(p), "a-2");
    p.coord = {0, 1, -2, 4, 1};
    p.coordText = {"", "1", "-2", "a", "1"};
    p.slopeText = "1";
    EXPECT_EQ(questionRows(p)[2], "points (1,-2) and (a,1) is 1.");
    p.coordText = {"", "1", "a", "4", "1"};
    p.hiddenCoord = 2;
    EXPECT_EQ(changeInY(p), "1-a");
}

// Seeds 0 to 499 keep their problems: a retry, a review and a unit-test item depend on it.
TEST_F(SlopeOfALineModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        const Problem p = drawProblem();
        std::string s;
        for (const std::string &r : questionRows(p))
            s += r + "|";
        for (std::size_t i = 1; i <= 5; ++i)
            s += p.choice[i] + "|";
        return s + std::to_string(p.rightChoice);
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "The slope of the line connecting the||points (5,2) and (a,3) is -1/4.||"
                         "What is a?|1|-1|2|-4|None of the above|1");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 100322768577143516ull);
}

} // namespace
