// The problems of "The Coordinate System" over many seeds: five different admissible points, the
// texts of their coordinates written here from the numbers (with the short minus stroke), point A
// in exactly one of the four choices or, when it is the fifth point, in none of them, examples
// never showing the fifth point, and a seed always giving the same points.

#include "lessons/unit08/coordinate_system_model.h"

#include "engine/flow/random.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace {

using namespace coordinate_system;

class CoordinateSystemModelTest : public testsupport::AppTest {};

// "(x,y)" with every minus sign as the lesson font's short stroke, code 130.
std::string pairText(int x, int y)
{
    const auto one = [](int v) {
        return (v < 0 ? std::string("\x82") : std::string()) + std::to_string(std::abs(v));
    };
    return "(" + one(x) + "," + one(y) + ")";
}

TEST_F(CoordinateSystemModelTest, PointAStandsInExactlyOneChoiceOrInNoneWhenNoneIsRight)
{
    std::map<int, int> rights;
    std::set<std::pair<int, int>> seen;
    for (int seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = generateProblem(false);
        std::set<std::pair<int, int>> points;
        for (std::size_t i = 1; i <= 5; ++i) {
            const int x = p.pointX[i], y = p.pointY[i];
            EXPECT_TRUE(std::abs(x) >= 2 && std::abs(x) <= 5) << x;
            EXPECT_TRUE(std::abs(y) >= 2 && std::abs(y) <= 3) << y;
            EXPECT_FALSE(x == -2 && (y == -2 || y == -3)) << x << "," << y;
            EXPECT_EQ(p.pointText[i], pairText(x, y));
            points.insert({x, y});
            seen.insert({x, y});
        }
        EXPECT_EQ(points.size(), 5u) << "five different points";
        ASSERT_GE(p.rightChoice, 1);
        ASSERT_LE(p.rightChoice, 5);
        ++rights[p.rightChoice];
        const std::string right = pairText(p.ax(), p.ay());
        int holding = 0;
        std::set<std::string> shown;
        for (std::size_t k = 1; k <= 4; ++k) {
            holding += p.choice[k] == right;
            shown.insert(p.choice[k]);
        }
        EXPECT_EQ(shown.size(), 4u);
        EXPECT_EQ(holding, p.rightChoice == 5 ? 0 : 1);
        if (p.rightChoice < 5) {
            EXPECT_EQ(p.choice[static_cast<std::size_t>(p.rightChoice)], right);
        }
        EXPECT_TRUE(p.choice[5].empty()) << "box E says \"None of the above\" itself";
        const int q = quadrant(p);
        EXPECT_EQ(q, p.ax() > 0 ? (p.ay() > 0 ? 1 : 4) : (p.ay() > 0 ? 2 : 3));
    }
    EXPECT_EQ(seen.size(), 30u) << "every admissible point turns up";
    for (int k = 1; k <= 5; ++k)
        EXPECT_GT(rights[k], 450) << "point " << k << " is A about one time in five";
}

TEST_F(CoordinateSystemModelTest, AnExampleShowsOneOfTheFourChoicesAndKeepsTheProblemsPoints)
{
    for (int seed = 0; seed < 1000; ++seed) {
        UseRandomSeed(seed);
        const Problem asked = generateProblem(false);
        UseRandomSeed(seed);
        const Problem example = generateProblem(true);
        EXPECT_LE(example.rightChoice, 4) << seed;
        EXPECT_EQ(example.pointText, asked.pointText) << seed;
    }
}

// A seed gives the same problem every time: the retry, the explanation and a test item show what
// the student saw. Seeds 0 to 499 are pinned.
TEST_F(CoordinateSystemModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        const Problem p = generateProblem(false);
        std::string s;
        for (std::size_t i = 1; i <= 5; ++i)
            s += p.pointText[i];
        return s + "|" + std::to_string(p.rightChoice);
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "(5,3)(3,\x82" "3)(4,\x82" "2)(2,\x82" "3)(5,2)|3");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 0xABF365E5403C954Eull);
}

} // namespace
