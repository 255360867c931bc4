// The Scientific Notation problems: over many seeds the number is written alike in both
// notations (the values are compared here digit by digit, not through the lesson's own
// construction), the right choice is the shown number in the other notation, and every other
// choice is another number; and the texts of powers of ten.

#include "lessons/unit01/scientific_notation_model.h"

#include "engine/flow/random.h"
#include "engine/flow/answer_boxes.h"

#include "platform/chars.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>

namespace {

using namespace scientific_notation;

// A number as its significant digits (no leading or trailing zeros) and the power of ten of the
// last of them: 120. is {"12", 1}, .00123 is {"123", -5}.
using Value = std::pair<std::string, int>;

Value normalised(std::string digits, int exponent)
{
    while (!digits.empty() && digits.front() == '0')
        digits.erase(digits.begin());
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    return {digits, exponent};
}

// "120.", ".00123", "1.23": digits with one point.
Value readDecimal(const std::string &s)
{
    const auto point = s.find('.');
    EXPECT_NE(point, std::string::npos) << s;
    EXPECT_EQ(s.find('.', point + 1), std::string::npos) << s;
    std::string digits = s.substr(0, point) + s.substr(point + 1);
    for (char ch : digits)
        EXPECT_TRUE(ch >= '0' && ch <= '9') << s;
    return normalised(digits, -static_cast<int>(s.size() - point - 1));
}

// "1.23 x 10" and raised codes, the x being the times sign.
Value readScientific(const std::string &s, int *exponentOut = nullptr)
{
    const std::string middle = " " + platform::chars::Times + " 10";
    const auto at = s.find(middle);
    EXPECT_NE(at, std::string::npos) << s;
    const std::string coefficient = s.substr(0, at);
    // One digit 1 to 9 before the point: 1 <= a < 10.
    EXPECT_GE(coefficient.size(), 2u);
    EXPECT_TRUE(coefficient[0] >= '1' && coefficient[0] <= '9') << s;
    EXPECT_EQ(coefficient[1], '.') << s;
    int sign = 1, exponent = 0;
    for (std::size_t i = at + middle.size(); i < s.size(); ++i) {
        const int code = static_cast<unsigned char>(s[i]);
        if (code == 130 && i == at + middle.size())
            sign = -1;
        else {
            EXPECT_TRUE(code >= 143 && code <= 152) << s;
            exponent = exponent * 10 + (code - 143);
        }
    }
    if (exponentOut)
        *exponentOut = sign * exponent;
    Value v = readDecimal(coefficient);
    v.second += sign * exponent;
    return v;
}

class ScientificNotationModelTest : public testsupport::AppTest {};

TEST_F(ScientificNotationModelTest, TheRightChoiceIsTheShownNumberAndNoOtherChoiceIs)
{
    std::set<int> kindsSeen;
    bool twoDigitExponent = false;
    for (int seed = 0; seed < 800; ++seed) {
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + p.decimal);
        kindsSeen.insert(p.kind);

        ASSERT_TRUE(p.zeros >= 1 && p.zeros <= 7);
        ASSERT_TRUE(p.digitCount >= 1 && p.digitCount <= 5);
        EXPECT_LE(p.decimal.size(), 13u);
        if (p.small())
            EXPECT_EQ(p.decimal.front(), '.'); // no 0 before the point
        else
            EXPECT_EQ(p.decimal.back(), '.');

        // The two notations name one number.
        int exponent = 0;
        const Value number = readDecimal(p.decimal);
        EXPECT_EQ(readScientific(p.scientific, &exponent), number);
        EXPECT_EQ(exponent, p.small() ? -(p.zeros + 1) : p.digitCount + p.zeros - 1);
        twoDigitExponent |= std::abs(exponent) >= 10;
        EXPECT_EQ(p.shown(), p.toScientific() ? p.decimal : p.scientific);

        std::set<std::string> texts;
        for (int i = 1; i <= 5; ++i) {
            const std::string &t = p.choice[static_cast<std::size_t>(i)];
            texts.insert(t);
            const Value v = p.toScientific() ? readScientific(t) : readDecimal(t);
            EXPECT_EQ(v == number, i == 1) << "choice " << i << ": " << t;
            if (!p.toScientific()) {
                EXPECT_LE(t.size(), 16u);
                EXPECT_NE(t.front(), '0');
            }
        }
        EXPECT_EQ(texts.size(), 5u);
    }
    EXPECT_EQ(kindsSeen, (std::set<int>{-2, -1, 1, 2}));
    EXPECT_TRUE(twoDigitExponent);
}

TEST_F(ScientificNotationModelTest, TheSameSeedGivesTheSameNumberAndChoices)
{
    testsupport::expectSeedsRedraw({1, 4242, 32766}, generateProblem,
                                   [](const Problem &a, const Problem &b) {
                                       EXPECT_EQ(a.kind, b.kind);
                                       EXPECT_EQ(a.decimal, b.decimal);
                                       EXPECT_EQ(a.choice, b.choice);
                                   });
}

TEST_F(ScientificNotationModelTest, OneSignificantDigitKeepsThePointOfTheCoefficient)
{
    int seen = 0;
    for (int seed = 0; seed < 400 && seen < 5; ++seed) {
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        if (p.digitCount != 1)
            continue;
        ++seen;
        EXPECT_EQ(p.coefficient, p.digits + ".");
        if (p.toScientific()) {
            for (int i = 1; i <= 5; ++i)
                EXPECT_EQ(p.choice[static_cast<std::size_t>(i)].substr(0, 3), p.digits + ". ");
        }
    }
    EXPECT_EQ(seen, 5);
}

TEST_F(ScientificNotationModelTest, PowersOfTenCarryRaisedSignAndDigits)
{
    struct Case {
        int t;
        std::string text;
    };
    const Case cases[] = {
        {0, "10\x8F"},
        {1, "10\x90"},
        {-3, "10\x82\x92"},
        {11, "10\x90\x90"},
        {-12, "10\x82\x90\x91"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(powerText(c.t), c.text) << c.t;
}


// The numbers and choices of seeds 0 to 1999, as this lesson has always drawn them.
TEST_F(ScientificNotationModelTest, SeedsKeepTheProblemsTheyAlwaysGave)
{
    const auto problem = [] {
        const Problem p = generateProblem();
        std::string s = p.shown();
        for (std::size_t i = 1; i <= 5; ++i)
            s += "|" + p.choice[i];
        return s;
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "5.558 \x8D 10\x98|5558000000.|555800000.|55580000000.|555800.|"
                         ".000000005558");
    EXPECT_EQ(testsupport::seedFingerprint(2000, problem), 0x4E518A11525A14F2ull);
}

TEST_F(ScientificNotationModelTest, EveryChoiceFitsWholeInsideItsBox)
{
    bool longestSeen = false;
    int shrunk = 0;
    const int seeds = 3000;
    for (int seed = 0; seed < seeds; ++seed) {
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + p.decimal);
        const int size = answerFontSize(p);
        bool allFitAt20 = true;
        for (int i = 1; i <= 5; ++i) {
            const std::string &t = p.choice[static_cast<std::size_t>(i)];
            EXPECT_TRUE(picAnswerTextFits(t, AnswerBoxColumns, size))
                << "choice " << i << " " << t << " ends at " << picAnswerTextRight(t, size);
            allFitAt20 &= picAnswerTextFits(t, AnswerBoxColumns, 20);
            longestSeen |= t.size() == 16u;
        }
        // Only a problem with a choice too long for the lesson font leaves its size, and then by
        // as little as it must.
        if (allFitAt20) {
            EXPECT_EQ(size, 20);
        } else {
            ++shrunk;
            EXPECT_FALSE(p.toScientific());
            EXPECT_EQ(size, 19);
        }
    }
    EXPECT_TRUE(longestSeen);
    EXPECT_GT(shrunk, 0);
    EXPECT_LT(shrunk, seeds / 10);
}

} // namespace
