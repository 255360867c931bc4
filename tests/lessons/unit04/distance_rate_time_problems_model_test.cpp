// Distance-Rate-Time Problems over many seeds: the test reads the mover, the current or wind, the
// rate, the time and the distance back from the statement, works out the answer itself in
// quarter hours and quarter miles, and finds it in exactly one shown choice, or in none when
// "None of the above" is right; rates, currents and times keep their ranges.

#include "lessons/unit04/distance_rate_time_problems_model.h"

#include "engine/flow/random.h"

#include "drt_reader.h"

#include "tests/support/seed_fingerprint.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace distance_rate_time_problems;
using namespace unit04test;

TEST(DistanceRateTimeModel, TheAnswerStandsInExactlyOneShownChoiceOrNoneIsRight)
{
    std::map<std::string, int> movers;
    std::map<int, int> kinds;
    int noneRight = 0, withCurrent = 0;
    for (int seed = 0; seed < 4000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        const std::string text = problemText(p);
        EXPECT_EQ(text.substr(0, 3), " A ");
        const DrtRead r = readDrt(text);
        ASSERT_TRUE(r.ok) << text;
        ++movers[r.mover];
        ++kinds[r.kind];
        withCurrent += r.current != 0;
        if (r.current != 0) {
            EXPECT_EQ(r.currentWord,
                      r.mover == "boat" || r.mover == "fish" ? "current" : "wind");
            const int most = r.mover == "plane" || r.mover == "jet" ? 50 : 10;
            EXPECT_LE(std::abs(r.current), most);
            EXPECT_TRUE(r.mover != "car" && r.mover != "jogger" && r.mover != "skater");
        }
        if (r.kind != 2 && r.mover == "plane") {
            EXPECT_GE(r.rate, 150);
            EXPECT_LE(r.rate, 250);
        }
        if (r.kind != 3 && (r.mover == "jogger" || r.mover == "skater")) {
            EXPECT_TRUE(r.quarters == 1 || r.quarters == 2 || r.quarters == 3 || r.quarters == 5)
                << text;
        }
        const std::string right = drtAnswer(r);
        ASSERT_FALSE(right.empty()) << text;
        std::set<std::string> shown;
        int hits = 0;
        for (int k = 1; k <= 4; ++k) {
            const std::string c = plain(p.choice[static_cast<std::size_t>(k)]);
            shown.insert(c);
            hits += c == right;
            // A wrong choice is never nothing.
            EXPECT_NE(c.substr(0, 2), "0 ") << c;
        }
        EXPECT_EQ(shown.size(), 4u) << "no two boxes alike";
        // Wrong rates lie between 1 and 19 above the rate, wrong times between a quarter hour
        // and 9 hours 45 minutes.
        for (int k = 2; k <= 5; ++k) {
            // With "None of the above" right, the right answer stands in slot 5.
            const int slot = p.correct == 5 && k == 5 ? 1 : k;
            const std::string c = plain(p.choice[static_cast<std::size_t>(slot)]);
            if (r.kind == 2) {
                const int w = std::stoi(c);
                EXPECT_GE(w, 1) << c;
                EXPECT_LE(w, p.rate + 19) << c;
            } else if (r.kind == 3) {
                const int q = drtQuartersOf(c);
                EXPECT_GE(q, 1) << c;
                EXPECT_LE(q, 39) << c;
            }
        }
        EXPECT_EQ(hits, p.correct == 5 ? 0 : 1) << right << " for " << text;
        if (p.correct == 5) {
            EXPECT_EQ(plain(p.choice[5]), right);
        }
        noneRight += p.correct == 5;
    }
    EXPECT_EQ(movers.size(), 8u);
    EXPECT_GT(movers["jogger"], movers["skater"]);
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_GT(withCurrent, 700);
    EXPECT_GT(noneRight, 600);
    EXPECT_LT(noneRight, 1000);
}

TEST(DistanceRateTimeModel, TimeTexts)
{
    EXPECT_EQ(timeText(2, 30), "2\xFFhours & 30\xFFminutes");
    EXPECT_EQ(timeText(1, 15), "1\xFFhour & 15\xFFminutes");
    EXPECT_EQ(timeText(0, 45), "45\xFFminutes");
    EXPECT_EQ(timeText(3, 0), "3\xFFhours");
}

TEST(DistanceRateTimeModel, ASeedRebuildsTheSameProblemAndChoices)
{
    testsupport::expectSeedsRedraw(
        {11, 2024, 30500}, generateProblem, makeChoices,
        [](const Problem &a, const Problem &b) {
            EXPECT_EQ(problemText(a), problemText(b));
            EXPECT_EQ(a.choice, b.choice);
            EXPECT_EQ(a.correct, b.correct);
        });
}

} // namespace
