// Simple Word Problems over many seeds: the test reads the two sentences of the problem, works
// out P1's age itself (a number, or an expression in the letter) and checks that exactly the
// right box holds it: one of the four shown choices, or none of them when "None of the above" is
// right; the four shown choices never read alike.

#include "lessons/unit04/simple_word_problems_model.h"

#include "engine/flow/random.h"

#include "age_reader.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace simple_word_problems;
using unit04test::answerOf;

TEST(SimpleWordProblemsModel, TheRightAgeStandsInExactlyTheRightBox)
{
    const NameTable names = fillPersonNames();
    int none = 0, clashesMended = 0;
    std::set<int> kinds;
    for (int seed = 0; seed < 20000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = generateProblem(names);
        kinds.insert(p.k);
        const std::string right = answerOf(p.text);
        std::set<std::string> shown;
        int holding = 0;
        for (int k = 1; k <= 4; ++k) {
            shown.insert(p.choice[static_cast<std::size_t>(k)]);
            holding += p.choice[static_cast<std::size_t>(k)] == right;
        }
        EXPECT_EQ(shown.size(), 4u) << "no two boxes alike";
        if (p.correct == 5) {
            ++none;
            EXPECT_EQ(holding, 0) << right;
        } else {
            EXPECT_EQ(holding, 1) << right;
            EXPECT_EQ(p.choice[static_cast<std::size_t>(p.correct)], right);
        }
        // The explanation's last line shows the right answer.
        EXPECT_EQ(p.choice[5], right);
        if (p.number == 2 && ((p.k == 6 && p.a == 4) || (p.k == 7 && (p.a == 4 || p.a == 2))))
            ++clashesMended;
    }
    EXPECT_EQ(kinds.size(), 8u);
    // s = correct happens for about one problem in five.
    EXPECT_GT(none, 3000);
    EXPECT_LT(none, 5000);
    EXPECT_GT(clashesMended, 0) << "problems whose built choices read alike were met";
}

TEST(SimpleWordProblemsModel, KindsKeepTheirRanges)
{
    const NameTable names = fillPersonNames();
    for (int seed = 0; seed < 3000; ++seed) {
        UseRandomSeed(seed);
        const Problem p = generateProblem(names);
        EXPECT_NE(p.p1, p.p2);
        EXPECT_EQ(p.firstLineWidth, static_cast<int>(p.text.find('\r')));
        switch (p.k) {
        case 0: case 1: EXPECT_TRUE(p.a >= 5 && p.a <= 9); break;
        case 2: case 3: case 7: EXPECT_TRUE(p.a >= 1 && p.a <= 9); break;
        case 4: EXPECT_TRUE(p.number >= 2 && p.number <= 6 && p.a / p.number >= 5 && p.a / p.number <= 10); break;
        case 5: EXPECT_TRUE(p.number >= 2 && p.number <= 6 && p.a >= 5 && p.a <= 10); break;
        case 6: EXPECT_TRUE(p.number >= 2 && p.number <= 9 && p.a >= p.number + 2 && p.a <= p.number + 9); break;
        }
    }
}

TEST(SimpleWordProblemsModel, ASeedRebuildsTheSameProblemAndChoices)
{
    const NameTable names = fillPersonNames();
    for (int seed : {5, 4242, 31000}) {
        UseRandomSeed(seed);
        const Problem a = generateProblem(names);
        UseRandomSeed(seed);
        const Problem b = generateProblem(names);
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(a.choice, b.choice);
        EXPECT_EQ(a.correct, b.correct);
    }
}

} // namespace
