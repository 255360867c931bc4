// Advanced Distance-Rate-Time Problems over many seeds: the test reads rates, times and
// distances back from the statement, solves the problem itself in quarter hours and quarter
// miles, and finds the answer as choice 1 and in no other choice (hard blanks read as blanks).

#include "lessons/unit04/advanced_distance_rate_time_problems_model.h"

#include "engine/flow/random.h"

#include "adrt_reader.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace advanced_distance_rate_time_problems;
using namespace unit04test;

// Rows the statement takes wrapped at 38 columns, broken at blanks only.
int rowsAt38(const std::string &s)
{
    int rows = 1;
    std::size_t col = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t j = s.find(' ', i);
        if (j == std::string::npos)
            j = s.size();
        const std::size_t word = j - i;
        if (col > 0 && col + word > 38) {
            ++rows;
            col = 0;
        }
        col += word;
        if (j < s.size())
            ++col;
        i = j + 1;
    }
    return rows;
}

TEST(AdvancedDistanceRateTimeModel, TheAnswerIsChoiceOneAndNoOtherChoiceReadsLikeIt)
{
    std::map<int, int> kinds;
    std::set<std::string> movers;
    int fractionalDistances = 0, shortOvertakes = 0;
    for (int seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        // The lesson draws a whole new problem while the statement takes more than six rows.
        while (rowsAt38(statement(p)) > 6)
            p = generateProblem();
        const std::string text = plain(statement(p));
        const AdrtRead r = readStatement(text);
        ASSERT_TRUE(r.ok) << text;
        ++kinds[r.kind];
        movers.insert(r.word);
        const auto [lo, hi] = rateRange(r.word);
        for (int rate : {r.rA, r.rB}) {
            EXPECT_EQ(rate % 5, 0);
            EXPECT_GE(rate, lo);
            EXPECT_LE(rate, r.kind == 1 && rate == r.rB ? hi + 50 : hi);
        }
        if (r.kind == 1) {
            EXPECT_GE(r.rB - r.rA, 5);
            EXPECT_LE(r.rB - r.rA, 50);
            EXPECT_GE(r.quarters, 1);
            EXPECT_LE(r.quarters, 11);
        } else {
            EXPECT_NE(r.rA, r.rB);
        }
        if (r.kind == 4) {
            EXPECT_GE(r.quarters, 1);
            EXPECT_LE(r.quarters, 39);
        }
        const std::string right = rightAnswer(r);
        ASSERT_FALSE(right.empty()) << text;
        fractionalDistances += r.kind == 4 && right.find('.') != std::string::npos;
        shortOvertakes += r.kind == 1 && right.find("hour") == std::string::npos;
        EXPECT_EQ(plain(p.choice[1]), right) << text;
        std::set<std::string> all;
        for (int k = 1; k <= 5; ++k)
            all.insert(plain(p.choice[static_cast<std::size_t>(k)]));
        EXPECT_EQ(all.size(), 5u) << "no two choices alike";
    }
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_EQ(movers.size(), 3u);
    EXPECT_GT(fractionalDistances, 10);
    EXPECT_GT(shortOvertakes, 0);
}

TEST(AdvancedDistanceRateTimeModel, TimeTextsAndDecimals)
{
    EXPECT_EQ(timeText(2, 30, '\xFF'), "2\xFFhours 30\xFFminutes");
    EXPECT_EQ(timeText(1, 0, ' '), "1 hour");
    EXPECT_EQ(timeText(0, 45, ' '), "45 minutes");
    EXPECT_EQ(decimalText(1312.5), "1312.5");
    EXPECT_EQ(decimalText(0.25), "0.25");
    EXPECT_EQ(decimalText(-50), "-50");
}

TEST(AdvancedDistanceRateTimeModel, ASeedRebuildsTheSameProblem)
{
    for (int seed : {5, 4242, 31000}) {
        UseRandomSeed(seed);
        const Problem a = generateProblem();
        UseRandomSeed(seed);
        const Problem b = generateProblem();
        EXPECT_EQ(statement(a), statement(b));
        EXPECT_EQ(a.choice, b.choice);
    }
}

} // namespace
