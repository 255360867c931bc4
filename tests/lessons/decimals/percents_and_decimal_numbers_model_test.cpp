// The problems of "Percents and Decimal Numbers" over many seeds: the number shown (read here from
// its spaced text) keeps its ranges and never ends in 0, the converted number (worked out here in
// exact decimal arithmetic) stands in exactly one of four choices that differ as numbers, and a
// seed always gives the same problem.

#include "lessons/decimals/percents_and_decimal_numbers_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/decimals/decimal_text.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

namespace {

using namespace percents_and_decimal_numbers;

class PercentsAndDecimalNumbersModelTest : public testsupport::AppTest {};

std::string withoutBlanks(const std::string &s)
{
    std::string t;
    for (char c : s)
        if (c != ' ')
            t += c;
    return t;
}

// A choice's number without its blank and percent sign.
std::string number(const std::string &choice)
{
    std::string t = withoutBlanks(choice);
    if (!t.empty() && t.back() == '%')
        t.pop_back();
    return t;
}

// The converted number as the lesson writes it, with its leading blank (and " %" for a percent).
std::string converted(int kind, const std::string &shown)
{
    const decimal_text::Scaled s = decimal_text::read(shown);
    if (kind == 1)
        return " " + decimal_text::write(s.units * 100, s.scale) + " %";
    return " " + decimal_text::write(s.units, s.scale + 2);
}

TEST_F(PercentsAndDecimalNumbersModelTest, TheConvertedNumberStandsInExactlyOneOfFourChoices)
{
    std::set<std::pair<int, int>> shapes;
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        ASSERT_EQ(p.spacedText.size(), 9u);
        const std::string shown = withoutBlanks(p.spacedText);
        const decimal_text::Scaled s = decimal_text::read(shown);
        ASSERT_TRUE(s.ok) << p.spacedText;
        EXPECT_NE(p.spacedText[7], ' ') << "the last digit stands at position 8";
        EXPECT_NE(p.spacedText[7], '0');
        shapes.insert({p.convertKind, s.scale * 10 + int(std::to_string(s.units).size())});
        if (p.convertKind == 1) {
            EXPECT_LT(s.units, 10 * std::pow(10, s.scale)) << shown << " is a decimal below 10";
        }
        // Every choice reads its exact value: the number times 100, 1, .1 and 10 as a percent,
        // or divided by 100, .01, .1 and 10 as a decimal.
        using decimal_text::write;
        const std::array<std::string, 4> exact =
            p.convertKind == 1
                ? std::array<std::string, 4>{write(s.units * 100, s.scale) + " %", write(s.units, s.scale) + " %",
                                             write(s.units, s.scale + 1) + " %", write(s.units * 10, s.scale) + " %"}
                : std::array<std::string, 4>{write(s.units, s.scale + 2), write(s.units * 100, s.scale),
                                             write(s.units * 10, s.scale), write(s.units, s.scale + 1)};
        for (std::size_t i = 1; i <= 4; ++i)
            EXPECT_EQ(p.choice[i], " " + exact[i - 1]) << shown;
        const std::string right = converted(p.convertKind, shown);
        int holding = 0;
        for (std::size_t i = 1; i <= 4; ++i) {
            holding += p.choice[i] == right;
            for (std::size_t j = 1; j < i; ++j)
                EXPECT_FALSE(decimal_text::sameValue(number(p.choice[i]), number(p.choice[j])));
        }
        EXPECT_EQ(holding, 1) << shown << " -> " << right;
        EXPECT_EQ(p.choice[std::size_t(p.rightChoice)], right);
        EXPECT_EQ(answerText(p), right);
    }
    EXPECT_EQ(shapes.size(), 10u) << "five shapes of each kind";
}

TEST_F(PercentsAndDecimalNumbersModelTest, ChoicesReadAsTheLessonWritesThem)
{
    Problem p;
    p.convertKind = 1;
    p.shownValue = 0.14;
    makeChoices(p);
    EXPECT_EQ(p.choice[1], " 14 %");
    p.shownValue = 0.11;
    makeChoices(p);
    EXPECT_EQ(p.choice[3], " .011 %");
    p.shownValue = 4.53;
    makeChoices(p);
    EXPECT_EQ(p.choice[1] + p.choice[2] + p.choice[3] + p.choice[4], " 453 % 4.53 % .453 % 45.3 %");
    p.convertKind = 2;
    p.shownValue = 45;
    makeChoices(p);
    EXPECT_EQ(p.choice[1] + p.choice[2] + p.choice[3] + p.choice[4], " .45 4500 450 4.5");
}

TEST_F(PercentsAndDecimalNumbersModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        return prompt(p) + "|" + p.spacedText + "|" + p.choice[1] + "|" + p.choice[3];
    };
    EXPECT_EQ(testsupport::seedFingerprint(300, problem), 0xDF0B10A280C69555ull);
}

} // namespace
