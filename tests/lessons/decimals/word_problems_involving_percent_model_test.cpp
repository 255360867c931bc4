// The problems of "Word Problems Involving Percent" over many seeds: prices and percents keep their
// ranges and every discount is a whole number of cents, the answer (worked out here in whole
// cents from the prompt's text) is choice 1 or, after the final swap, in no box, the five choices
// differ, and a seed always gives the same problem.

#include "lessons/decimals/word_problems_involving_percent_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/decimals/discount_reading.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace word_problems_involving_percent;

// The fixture adds nothing of its own; each test below works through the model's free functions.
class WordProblemsInvolvingPercentModelTest : public testsupport::AppTest {};

// Each of 3000 seeds is generated, read back from its prompt and checked on its own; the kinds
// seen and the number of swapped problems are checked across all seeds at the end.
TEST_F(WordProblemsInvolvingPercentModelTest, TheAnswerIsChoiceOneOrInNoBox)
{
    std::set<int> kinds;
    int swapped = 0;
    const int seeds = 3000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        // The prompt's own text is read back into a kind and a right answer, so the wording and
        // the model must agree: kind 0 asks what was paid and has money choices, kind 1 asks the
        // percent saved and has percent choices.
        const discount_reading::Reading r = discount_reading::read(prompt(p));
        ASSERT_EQ(r.kind, p.problemKind) << prompt(p);
        kinds.insert(r.kind);
        // Kind 0 regular prices lie from $25.00 to $75.00 (2500 to 7500 cents), kind 1 prices from
        // $100.00 to $200.00.
        if (r.kind == 0) {
            EXPECT_GE(p.regularCents, 2500);
            EXPECT_LE(p.regularCents, 7500);
        } else {
            EXPECT_GE(p.regularCents, 10000);
            EXPECT_LE(p.regularCents, 20000);
        }
        // Percents off are steps of 5 no larger than 50, so 25 passes and 12 or 55 fail.
        EXPECT_EQ(p.percentOff % 5, 0);
        EXPECT_LE(p.percentOff, 50);
        std::set<std::string> texts;
        for (std::size_t i = 1; i <= 5; ++i) {
            texts.insert(p.choice[i]);
            if (r.kind == 0) {
                // A price-paid choice must read as a whole number of cents; a negative result from
                // cents marks a text without two decimals, such as "$35.7".
                EXPECT_GE(discount_reading::cents(p.choice[i]), 0) << p.choice[i] << " has two decimals";
            } else {
                // A percent choice such as "35%" reads as 35 through stoi, which stops at the
                // sign; it must be a step of 5 from 5 to 50 and end in %.
                const int v = std::stoi(p.choice[i]);
                EXPECT_TRUE(v % 5 == 0 && v >= 5 && v <= 50) << p.choice[i];
                EXPECT_EQ(p.choice[i].back(), '%');
            }
        }
        // Five distinct texts leave five members in the set; any repeated text shrinks it.
        EXPECT_EQ(texts.size(), 5u);
        int holding = 0;
        // Only boxes 1 to 4 are counted, because after a swap box 5 holds the right text.
        for (std::size_t i = 1; i <= 4; ++i)
            holding += p.choice[i] == r.right;
        if (p.rightChoice == 1) {
            EXPECT_EQ(p.choice[1], r.right);
            EXPECT_EQ(holding, 1);
        } else {
            EXPECT_EQ(p.rightChoice, 5);
            EXPECT_EQ(holding, 0);
            EXPECT_EQ(p.choice[5], r.right);
            ++swapped;
        }
    }
    EXPECT_EQ(kinds.size(), 2u);
    // Swaps must fall strictly between 150 and 500 of the 3000 seeds.
    EXPECT_GT(swapped, seeds / 20);
    EXPECT_LT(swapped, seeds / 6);
}

TEST_F(WordProblemsInvolvingPercentModelTest, MoneyTextsAndPrompts)
{
    // Amounts are always written with two decimals: 40 gives $40.00 and 35.7 gives $35.70.
    EXPECT_EQ(FormatDollars(40), "$40.00");
    EXPECT_EQ(FormatDollars(35.7), "$35.70");
    EXPECT_EQ(FormatDollars(35.75), "$35.75");
    EXPECT_EQ(FormatDollars(150.4), "$150.40");
    Problem p;
    p.problemKind = 0;
    p.itemName = "jacket";
    p.buyerName = "Karen";
    // 4760 cents appears in the prompt as $47.60.
    p.regularCents = 4760;
    p.percentOff = 25;
    EXPECT_EQ(prompt(p), "A new jacket is usually priced at $47.60.  But Karen bought it when it was "
                         "marked 25% off.  How much did Karen pay for it?");
    p.problemKind = 1;
    p.itemName = "VCR";
    p.regularCents = 15000;
    // Kind 1 also states the sale price: 12750 cents of 15000 reads $127.50 of $150.00.
    p.saleCents = 12750;
    EXPECT_EQ(prompt(p), "Karen buys a VCR for the sale price of $127.50.  The VCR normally costs "
                         "$150.00.  What percent is being saved?");
}

TEST_F(WordProblemsInvolvingPercentModelTest, SeedsKeepTheirProblems)
{
    // The fingerprint covers each prompt and all five choices over 300 seeds, so a change in
    // wording, in a choice or in the order of random draws changes the value.
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        std::string s = prompt(p);
        for (std::size_t i = 1; i <= 5; ++i)
            s += "|" + p.choice[i];
        return s;
    };
    EXPECT_EQ(testsupport::seedFingerprint(300, problem), 0xBA7A8F6D3D7D7DAEull);
}

} // namespace
