// Work Problems over many seeds: the statement is read back here, the unknown time worked out as
// an exact fraction from the two given ones, and written in hours and minutes; exactly the right
// box holds it (one of the four shown, or none of them when "None of the above" is right), and
// the five choices never read alike.

#include "lessons/unit04/work_problems_model.h"

#include "engine/flow/random.h"

#include "work_reader.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace {

using namespace work_problems;
using namespace unit04test;

TEST(WorkProblemsModel, TheUnknownTimeStandsInExactlyTheRightBox)
{
    const WorkTable table = fillWorkTable();
    int none = 0;
    std::set<int> kinds;
    std::set<std::string> jobs, verbs;
    for (int seed = 0; seed < 4000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = generateProblem(table);
        const Choices c = makeChoices(p);
        const std::string text = problemText(p);
        const WorkRead r = readWork(text);
        ASSERT_TRUE(r.read) << text;
        EXPECT_EQ(r.kind, p.kind);
        kinds.insert(r.kind);
        jobs.insert(p.word[4]);
        verbs.insert(p.word[0]);
        // Times alone are quarter hours; the time together whole minutes.
        for (const Fraction &alone : {r.known1, r.kind == 3 ? r.known2 : r.answer})
            EXPECT_EQ((alone * Fraction(4)).den, 1) << text;
        EXPECT_NE(r.known1, r.kind == 3 ? r.known2 : r.answer) << "two different times alone";
        const std::string right = hoursMinutes(r.answer);
        ASSERT_FALSE(right.empty()) << "a whole number of minutes: " << text;
        std::set<std::string> texts;
        int holding = 0;
        for (int k = 1; k <= 5; ++k) {
            texts.insert(c.choice[static_cast<std::size_t>(k)]);
            holding += k <= 4 && c.choice[static_cast<std::size_t>(k)] == right;
        }
        EXPECT_EQ(texts.size(), 5u) << "five different choices";
        if (c.correct == 5) {
            ++none;
            EXPECT_EQ(holding, 0) << right;
            EXPECT_EQ(c.choice[5], right);
        } else {
            EXPECT_EQ(holding, 1) << right;
            EXPECT_EQ(c.choice[static_cast<std::size_t>(c.correct)], right);
            EXPECT_EQ(c.correct, p.kind == 3 ? 2 : 1);
        }
        // The pumps only fill, and only the swimming pool.
        if (p.word[1].find("pump") != std::string::npos) {
            EXPECT_EQ(p.word[0], "fill");
            EXPECT_EQ(p.the, "the ");
        }
        // Never 4 and 6 hours: their time together is a hair off 2 hr. 24 min.
        EXPECT_FALSE(std::set<double>({p.time[1], p.time[2]}) == std::set<double>({4.0, 6.0}));
    }
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_GT(none, 600);
    EXPECT_LT(none, 1000);
    EXPECT_EQ(jobs, (std::set<std::string>{"garden", "house", "mural", "swimming pool", "truck",
                                           "wall"}));
    EXPECT_EQ(verbs.count("cater"), 0u);
}

TEST(WorkProblemsModel, TimeTexts)
{
    EXPECT_EQ(hoursMinutesText(1.2), "1\xFFhr. 12\xFFmin.");
    EXPECT_EQ(hoursMinutesText(0.75), "45\xFFmin.");
    EXPECT_EQ(hoursMinutesText(3), "3\xFFhr.");
    EXPECT_EQ(hoursMinutesText(-2.25), "2\xFFhr. 15\xFFmin.");
    EXPECT_EQ(hoursMinutesText(1.5), "1\xFFhr. 30\xFFmin.");
    EXPECT_EQ(hoursFractionText(1.5).text, "3/2\xFFhr.");
    EXPECT_EQ(hoursFractionText(9).text, "9\xFFhr.");
    EXPECT_EQ(hoursFractionText(2.4).text, "12/5\xFFhr.");
    EXPECT_EQ(hoursFractionText(1.0 / 0.75 * 2).text, "8/3\xFFhr.");
}

TEST(WorkProblemsModel, TheLcdIsTheLeastCommonMultipleOfTheKnownNumerators)
{
    const WorkTable table = fillWorkTable();
    for (int seed = 0; seed < 2000; ++seed) {
        UseRandomSeed(seed);
        const Problem p = generateProblem(table);
        std::array<double, 4> num{};
        long known[2] = {0, 0};
        int j = 0;
        for (int n = 1; n <= 3; ++n) {
            if (n == p.kind)
                continue;
            num[static_cast<std::size_t>(n)] = hoursFractionText(p.time[static_cast<std::size_t>(n)]).num;
            known[j++] = static_cast<long>(num[static_cast<std::size_t>(n)]);
        }
        EXPECT_EQ(findLCD(p.kind, num), std::lcm(known[0], known[1])) << seed;
    }
}

TEST(WorkProblemsModel, ASeedRebuildsTheSameProblemAndChoices)
{
    const WorkTable table = fillWorkTable();
    for (int seed : {9, 1500, 29999}) {
        UseRandomSeed(seed);
        const Problem a = generateProblem(table);
        const Choices ca = makeChoices(a);
        UseRandomSeed(seed);
        const Problem b = generateProblem(table);
        const Choices cb = makeChoices(b);
        EXPECT_EQ(problemText(a), problemText(b));
        EXPECT_EQ(ca.choice, cb.choice);
        EXPECT_EQ(ca.correct, cb.correct);
    }
}

} // namespace
