// Random values and seeds: ranges, distinctness, and that a seed replays the same draws.

#include "engine/flow/random.h"
#include "engine/flow/state.h"

#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Fixture for every seeded test below; each test starts from cleared flow state, so a seed or flag
// set by one test does not carry into the next.
class RandomTest : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Runs after the base fixture's set-up, on every test in this fixture.
        resetFlowState();
    }
};

TEST_F(RandomTest, RandStaysWithinItsBoundsInEitherOrder)
{
    // A fixed seed makes the 300 draws the same on every run, so the check that each of 1, 2 and 3
    // turns up cannot fail by chance.
    UseRandomSeed(123);
    std::set<double> seen;
    for (int i = 0; i < 300; ++i) {
        // The bounds are given high-first here; the checks below expect the same inclusive range 1
        // to 3 as Rand(1, 3).
        const double v = Rand(3, 1);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<double>{1, 2, 3}));
    // Equal bounds leave a single possible value.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Rand(2, 2), 2);
    for (int i = 0; i < 200; ++i) {
        const double v = Rand(-5, 5);
        EXPECT_GE(v, -5);
        EXPECT_LE(v, 5);
    }
}

TEST(RandDeathTest, FractionalBoundEndsWithItsMessage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A non-integer bound makes the process exit with code 1 and print this message. The
    // threadsafe style runs the child as a fresh process of the test binary.
    EXPECT_EXIT(Rand(1.5, 3), testing::ExitedWithCode(1), "Parameters for Rand\\(\\) are not integers");
}

TEST_F(RandomTest, ShuffleGivesDistinctNumbersInRange)
{
    UseRandomSeed(7);
    // The array is indexed from 0 to 41; Shuffle fills from index 1, and index 0 is never read.
    platform::Array<int> arr(0, 41, "order");
    for (int round = 0; round < 50; ++round) {
        // Four numbers from a pool of four must be a permutation of 1 to 4; the second call draws
        // two different numbers from 1 to 5.
        Shuffle(4, 4, arr);
        EXPECT_EQ((std::set<int>{arr(1), arr(2), arr(3), arr(4)}), (std::set<int>{1, 2, 3, 4}));
        Shuffle(5, 2, arr);
        EXPECT_NE(arr(1), arr(2));
        for (int k = 1; k <= 2; ++k) {
            EXPECT_GE(arr(k), 1);
            EXPECT_LE(arr(k), 5);
        }
    }
}

TEST_F(RandomTest, ShuffleDrawsExactlyNNumbers)
{
    platform::Array<int> arr(1, 41);
    // Reseeding with 99 and making exactly four raw draws must land on the same next value, so
    // Shuffle(9, 4) consumed exactly four draws: none rejected and none extra.
    UseRandomSeed(99);
    Shuffle(9, 4, arr);
    const float next = platform::random().next();
    UseRandomSeed(99);
    for (int i = 0; i < 4; ++i)
        platform::random().next();
    EXPECT_EQ(platform::random().next(), next);
}

TEST(ShuffleDeathTest, MoreNumbersThanThePoolEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    platform::Array<int> arr(1, 41);
    // Asking for four distinct numbers from a pool of three exits with code 1; the empty pattern
    // accepts any message.
    EXPECT_EXIT(Shuffle(3, 4, arr), testing::ExitedWithCode(1), "");
}

TEST_F(RandomTest, TheSameSeedReplaysTheSameDraws)
{
    // Shuffles 1 to 5 and then draws five values, so both Shuffle and Rand take part in the
    // replay.
    auto draws = [] {
        std::vector<double> v;
        platform::Array<int> arr(1, 5);
        Shuffle(5, 5, arr);
        for (int k = 1; k <= 5; ++k)
            v.push_back(arr(k));
        for (int i = 0; i < 5; ++i)
            v.push_back(Rand(1, 100));
        return v;
    };
    UseRandomSeed(31000);
    const std::vector<double> first = draws();
    // Whatever was drawn in between, the seed gives the same sequence again.
    NewRandomSeed();
    // An extra draw, so the generator state differs from the one right after seeding.
    Rand(1, 1000);
    UseRandomSeed(31000);
    EXPECT_EQ(draws(), first);
    UseRandomSeed(31001);
    // A neighbouring seed must give a different sequence.
    EXPECT_NE(draws(), first);
}

TEST_F(RandomTest, NewSeedsLieInRangeAndDifferOnQuickRequests)
{
    NewRandomSeed();
    const int first = gRandomSeed;
    NewRandomSeed();
    // Two requests made one right after the other must still give different seeds.
    EXPECT_NE(gRandomSeed, first);
    for (int i = 0; i < 100; ++i) {
        NewRandomSeed();
        EXPECT_GE(gRandomSeed, 0);
        // Seeds lie in the range 0 to 32766 inclusive.
        EXPECT_LE(gRandomSeed, 32766);
    }
}

TEST_F(RandomTest, MakeRandomSeedsGivesFiveDifferentSeeds)
{
    for (int round = 0; round < 200; ++round) {
        MakeRandomSeeds();
        std::set<int> s;
        for (int i = 1; i <= 5; ++i) {
            EXPECT_GE(gRandomSeeds(i), 0);
            EXPECT_LE(gRandomSeeds(i), 32766);
            s.insert(gRandomSeeds(i));
        }
        // All five seeds of one call are distinct, checked over 200 calls.
        EXPECT_EQ(s.size(), 5u);
    }
}

TEST_F(RandomTest, DelayRaisesItsArgumentToTheMinimumAndIsBusyMeanwhile)
{
    double secs = 0;
    int busySeen = 0;
    // The callback is expected to run while Delay is waiting, so it sees the busy flag as it is
    // during the delay.
    student.now([&] { busySeen = gDelayBusy; }, "look at the busy flag during the delay");
    Delay(secs);
    // Delay writes its minimum of 0.002 seconds back through the reference when asked for less.
    EXPECT_EQ(secs, 0.002);
    EXPECT_EQ(busySeen, 1);
    EXPECT_EQ(gDelayBusy, 0);
    double longer = 0.5;
    Delay(longer);
    EXPECT_EQ(longer, 0.5);
    // The paused time adds up both delays, 0.002 + 0.5; the 1e-9 allows for rounding in the sum.
    EXPECT_GE(clock.pausedSeconds(), 0.502 - 1e-9);
}

} // namespace
