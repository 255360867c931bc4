// The problems of "Complex Inequalities" over many seeds: the ends keep their ranges and every
// kind turns up; the interval the draws describe (worked out here point by point from the ends
// and their circles) is the set of exactly one of boxes A to D, or of none when "None of the
// above" is right (about one problem in five, a near miss in the right answer's place); no two
// boxes read alike or hold one set; the explanation's lines describe the same interval and its
// two rays; and a seed always gives the same problem.

#include "lessons/unit10/complex_inequalities_model.h"

#include "engine/flow/random.h"

#include "tests/support/choice_fit.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include "inequality_reading.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace complex_inequalities;
using inequalityreading::textPattern;

class ComplexInequalitiesModelTest : public testsupport::AppTest {};

// The interval from a to b on the points -7 to 7, each end in it only when closed.
std::string intervalPattern(int a, bool aClosed, int b, bool bClosed)
{
    std::string out;
    for (double t : inequalityreading::points())
        out += ((t > a || (t == a && aClosed)) && (t < b || (t == b && bClosed))) ? '1' : '0';
    return out;
}

TEST_F(ComplexInequalitiesModelTest, TheIntervalIsTheSetOfExactlyOneBoxOrOfNone)
{
    std::set<std::string> kinds;
    std::set<int> lefts, rights;
    int noneRight = 0;
    const int seeds = 3000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        const int a = p.left(), b = p.right();
        ASSERT_GE(a, -6);
        ASSERT_LE(a, 5);
        ASSERT_GE(b, a + 1);
        ASSERT_LE(b, 7);
        ASSERT_TRUE(p.leftEnd == float(a) || p.leftEnd == float(a) + 0.1f);
        ASSERT_TRUE(p.rightEnd == float(b) || p.rightEnd == float(b) + 0.1f);
        const bool ac = p.leftEnd == float(a), bc = p.rightEnd == float(b);
        lefts.insert(a);
        rights.insert(b);
        kinds.insert(std::string(ac ? "[" : "(") + (bc ? "]" : ")"));

        const std::string set = intervalPattern(a, ac, b, bc);
        // Sets compared on points beyond both ends of every interval, so that a ray such as
        // x > 7 is told from the empty set.
        const std::vector<double> wide = inequalityreading::points(-9, 9);
        const std::string nothing(wide.size(), '0');
        int holding = 0, empty = 0;
        std::set<std::string> texts, sets;
        for (std::size_t k = 1; k <= 4; ++k) {
            const std::string shown = textPattern(p.choice[k], wide);
            holding += textPattern(p.choice[k]) == set;
            empty += shown == nothing;
            texts.insert(p.choice[k]);
            sets.insert(shown);
            EXPECT_FALSE(shown.empty()) << p.choice[k];
        }
        EXPECT_EQ(texts.size(), 4u) << "no two boxes read alike";
        EXPECT_EQ(sets.size(), 4u) << "no two boxes hold one set: " << p.choice[1] << " | "
                                   << p.choice[2] << " | " << p.choice[3] << " | " << p.choice[4];
        // The same kinds of box in every problem (the interval or a near miss, the empty set with
        // both signs turned, two rays), so that nothing tells a "None of the above" problem.
        EXPECT_EQ(empty, 1) << "one box only holds no number";
        if (p.rightChoice == 5) {
            ++noneRight;
            EXPECT_EQ(holding, 0) << "no box shows the interval when \"None of the above\" is right";
            // In the right answer's place: the interval with one end's circle misread.
            const std::string nearMiss = textPattern(p.choice[1]);
            EXPECT_TRUE(nearMiss == intervalPattern(a, !ac, b, bc) ||
                        nearMiss == intervalPattern(a, ac, b, !bc))
                << p.choice[1];
        } else {
            EXPECT_EQ(p.rightChoice, 1);
            EXPECT_EQ(holding, 1);
            EXPECT_EQ(textPattern(p.choice[1]), set);
        }
        // What the explanation writes.
        EXPECT_EQ(textPattern(doubleInequality(p)), set);
        EXPECT_EQ(textPattern(rightRay(p)), intervalPattern(-8, true, b, bc));
        EXPECT_EQ(textPattern(leftRay(p)), intervalPattern(a, ac, 8, true));
        EXPECT_EQ(joined(p), leftRay(p) + " AND " + rightRay(p));
        const double mid = midPoint(p);
        EXPECT_GT(mid, a);
        EXPECT_LT(mid, b);
    }
    EXPECT_EQ(lefts.size(), 12u);
    EXPECT_EQ(rights.size(), 13u);
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_NEAR(double(noneRight) / seeds, 0.2, 0.03);
}

TEST_F(ComplexInequalitiesModelTest, TheTextsOfAnInterval)
{
    Problem p;
    p.leftEnd = -3;
    p.rightEnd = 4.1f;
    p.leftPair = "\x84\x83";
    p.rightPair = "<>";
    EXPECT_EQ(leftRay(p), "-3 \x84 x");
    EXPECT_EQ(rightRay(p), "x < 4");
    EXPECT_EQ(joined(p), "-3 \x84 x AND x < 4");
    EXPECT_EQ(doubleInequality(p), "-3 \x84 x < 4");
    // Where the graph is split: half way, moved 0.1 right by an open left end.
    struct Case {
        float left, right;
        double mid;
    };
    for (const Case &c : {Case{-6, 7, 0.5}, Case{-4, 4, 0}, Case{2.1f, 3, 2.6}}) {
        Problem q;
        q.leftEnd = c.left;
        q.rightEnd = c.right;
        EXPECT_NEAR(midPoint(q), c.mid, 1e-6);
    }
}

TEST_F(ComplexInequalitiesModelTest, EveryChoiceFitsItsBox)
{
    testsupport::expectChoicesFit(5, [] {
        Problem p = generateProblem();
        makeChoices(p);
        return p.choice;
    });
}

TEST_F(ComplexInequalitiesModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        return p.choice[1] + "|" + p.choice[2] + "|" + p.choice[3] + "|" + p.choice[4] + "|" +
            p.choice[5] + "|" + std::to_string(p.rightChoice);
    };
    testsupport::expectSeedsRedraw({0, 1, 77, 32766}, problem,
                                   [](const std::string &a, const std::string &b) { EXPECT_EQ(a, b); });
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "5 \x84 x \x84 7|5 \x83 x \x83 7|5 \x84 x \x83 7|5 \x83 x \x84 7|7 \x84 x \x84 5|1");
    // What each seed draws (the ends, open or closed, and whether "None of the above" is right)
    // is pinned apart from the box a "None" problem puts in the right answer's place.
    const auto drawn = [] {
        Problem p = generateProblem();
        makeChoices(p);
        return (p.rightChoice == 1 ? p.choice[1] : std::string("None")) + "|" + p.choice[2] + "|" +
            p.choice[3] + "|" + p.choice[4] + "|" + p.choice[5];
    };
    EXPECT_EQ(testsupport::seedFingerprint(500, drawn), 16835177024592215566ull);
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 10863438975676577368ull);
}

} // namespace
