// The problems of "Simple Inequalities" over many seeds: the endpoint and the direction keep their
// ranges and every case turns up; the ray the draws describe (worked out here from the endpoint,
// the circle and the direction, point by point) is the set of exactly one of the four choices,
// which always read x <= n, x >= n, x < n, x > n in boxes A to D; the worked example's sentences
// speak of the same ray; and a seed always gives the same problem.

#include "lessons/unit10/simple_inequalities_model.h"

#include "engine/flow/random.h"

#include "tests/support/choice_fit.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include "inequality_reading.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace simple_inequalities;
using inequalityreading::textPattern;

class SimpleInequalitiesModelTest : public testsupport::AppTest {};

// The ray on the points -7 to 7: the endpoint belongs to it only when closed.
std::string rayPattern(int n, bool closed, bool right)
{
    std::string out;
    for (double t : inequalityreading::points())
        out += (t == n ? closed : (right ? t > n : t < n)) ? '1' : '0';
    return out;
}

TEST_F(SimpleInequalitiesModelTest, TheRayIsTheSetOfExactlyOneChoice)
{
    std::set<std::string> cases;
    std::set<int> endpoints;
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        const int n = p.n();
        ASSERT_GE(n, -6);
        ASSERT_LE(n, 6);
        ASSERT_TRUE(p.arrowEnd == 8 || p.arrowEnd == -8);
        ASSERT_TRUE(p.endPoint == float(n) || p.endPoint == float(n) + 0.1f);
        const bool closed = p.endPoint == float(n);
        endpoints.insert(n);
        cases.insert(std::string(closed ? "closed" : "open") + (p.arrowEnd == 8 ? " right" : " left"));

        const std::string ray = rayPattern(n, closed, p.arrowEnd == 8);
        const std::string N = std::to_string(n);
        EXPECT_EQ(p.choice[1], "x \x84 " + N);
        EXPECT_EQ(p.choice[2], "x \x83 " + N);
        EXPECT_EQ(p.choice[3], "x < " + N);
        EXPECT_EQ(p.choice[4], "x > " + N);
        int holding = 0;
        for (std::size_t k = 1; k <= 4; ++k)
            holding += textPattern(p.choice[k]) == ray;
        EXPECT_EQ(holding, 1);
        EXPECT_EQ(textPattern(p.choice[std::size_t(p.rightChoice)]), ray);
        EXPECT_EQ(textPattern(inequality(p)), ray) << "the example's answer";
    }
    EXPECT_EQ(endpoints.size(), 13u);
    EXPECT_EQ(cases.size(), 4u);
}

TEST_F(SimpleInequalitiesModelTest, TheExampleSpeaksOfTheRayDrawn)
{
    Problem left;
    left.endPoint = -3.0f + 0.1f;
    left.arrowEnd = -8;
    EXPECT_EQ(directionSentence(left), "We can see that the arrow contains points to the left of -3.");
    EXPECT_EQ(comparisonSentence(left),
              "We know from studying the number line that points to the left of a given point are "
              "less than the point.  So the arrow covers points LESS THAN -3.");
    EXPECT_EQ(includeQuestion(left), "Does the arrow include -3?");
    EXPECT_EQ(includeAnswer(left), "No, because there is an open circle over the number.");
    EXPECT_EQ(rangeSentence(left), "The arrow's range includes all numbers less than -3.");
    EXPECT_EQ(inequality(left), "x < -3");

    Problem right;
    right.endPoint = 0;
    right.arrowEnd = 8;
    EXPECT_EQ(includeAnswer(right), "Yes, because the beginning point is covered.");
    EXPECT_EQ(rangeSentence(right), "The arrow's range includes 0 and all numbers greater than 0.");
    EXPECT_EQ(inequality(right), "x \x83 0");
}

TEST_F(SimpleInequalitiesModelTest, EveryChoiceFitsItsBox)
{
    testsupport::expectChoicesFit(4, [] {
        Problem p = generateProblem();
        makeChoices(p);
        return p.choice;
    });
}

// A seed gives the same ray every time: the retry, the explanation and a test item of the seed
// show what the student saw.
TEST_F(SimpleInequalitiesModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        return inequality(p) + "|" + std::to_string(p.rightChoice);
    };
    testsupport::expectSeedsRedraw({0, 1, 77, 32766}, problem,
                                   [](const std::string &a, const std::string &b) { EXPECT_EQ(a, b); });
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "x \x83 6|2");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 3951761226136100122ull);
}

} // namespace
