// The problems of "Place Value and Decimal Numbers" over many seeds: the number keeps its shape
// (two to four whole digits, one to three decimal digits, all different, no leading 0 and no
// trailing decimal 0), the leading place is never asked, the right answer (read here from the
// number's text and the prompt, not from the model) stands in exactly one of five distinct
// choices, and a seed always gives the same problem.

#include "lessons/decimals/place_value_and_decimal_numbers_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/decimals/place_reading.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace place_value_and_decimal_numbers;

class PlaceValueAndDecimalNumbersModelTest : public testsupport::AppTest {};

using namespace place_reading;

TEST_F(PlaceValueAndDecimalNumbersModelTest, TheRightAnswerStandsInExactlyOneOfFiveDistinctChoices)
{
    std::set<std::pair<int, int>> shapes;
    std::set<int> kinds;
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        const std::string &n = p.numberText;
        shapes.insert({p.wholeDigits, p.decimalDigits});
        kinds.insert(p.questionKind);
        // The shape: whole digits, a point, decimal digits, all digits different.
        ASSERT_EQ(n.find('.'), std::size_t(p.wholeDigits)) << n;
        ASSERT_EQ(n.size(), std::size_t(p.wholeDigits + p.decimalDigits + 1)) << n;
        EXPECT_GE(p.wholeDigits + p.decimalDigits, 5);
        EXPECT_NE(n.front(), '0');
        EXPECT_NE(n.back(), '0');
        std::set<char> digits(n.begin(), n.end());
        digits.erase('.');
        EXPECT_EQ(digits.size(), n.size() - 1) << n;

        const std::string q = prompt(p);
        const std::string right = rightAnswer(q, n);
        ASSERT_FALSE(right.empty() || right == " ") << q;
        // The leading place is never asked.
        if (p.questionKind == 1)
            EXPECT_NE(right[0], n.front()) << q;
        else
            EXPECT_NE(q[28], n.front()) << q;
        int holding = 0;
        std::set<std::string> shown;
        for (std::size_t j = 1; j <= 5; ++j) {
            holding += p.choice[j] == right;
            shown.insert(p.choice[j]);
            // Every choice belongs to the number: one of its digits or one of its places.
            if (p.questionKind == 1)
                EXPECT_NE(n.find(p.choice[j]), std::string::npos) << p.choice[j];
            else
                EXPECT_NE(digitIn(n, p.choice[j]), ' ') << p.choice[j];
        }
        EXPECT_EQ(holding, 1) << q << " " << n;
        EXPECT_EQ(shown.size(), 5u);
        EXPECT_EQ(p.choice[std::size_t(p.rightChoice)], right);
    }
    EXPECT_EQ(shapes.size(), 6u) << "(2,3) (3,2) (3,3) (4,1) (4,2) (4,3)";
    EXPECT_EQ(kinds.size(), 2u);
}

TEST_F(PlaceValueAndDecimalNumbersModelTest, PromptsAndPlaceValuesReadAsTheLessonWritesThem)
{
    Problem p;
    p.placeDigit = {0, 5, 8, 2, 0, 7, 1, 9};
    p.wholeDigits = 4;
    p.decimalDigits = 3;
    p.numberText = "5820.719";
    p.questionKind = 1;
    p.askedPlace = 5;
    EXPECT_EQ(prompt(p), "What is the digit in the tenths place?");
    p.questionKind = 2;
    p.askedPlace = 3;
    EXPECT_EQ(prompt(p), "In what place is the digit '2'?");
    const Problem f = fixedExample();
    EXPECT_EQ(placeValueText(2), "100");
    EXPECT_EQ(placeValueText(6), ".01");
    EXPECT_EQ(digitValueText(f, 2), "900");
    EXPECT_EQ(digitValueText(f, 3), "50");
    EXPECT_EQ(digitValueText(f, 5), ".2");
    EXPECT_EQ(digitValueText(f, 6), ".07");
}

TEST_F(PlaceValueAndDecimalNumbersModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        std::string s = prompt(p) + "|" + p.numberText;
        for (std::size_t j = 1; j <= 5; ++j)
            s += "|" + p.choice[j];
        return s + "|" + std::to_string(p.rightChoice);
    };
    UseRandomSeed(32258);
    const std::string item10 = problem();
    UseRandomSeed(32258);
    EXPECT_EQ(problem(), item10);
    EXPECT_EQ(testsupport::seedFingerprint(300, problem), 0x79E6E0FFCA4C1ABDull);
}

} // namespace
