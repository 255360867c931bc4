// The problems of "Adding Decimal Numbers" over many seeds: the addends keep their shapes, the
// sum (added here in exact hundredths from the prompt's text) stands in exactly one of four
// distinct choices, the wrong choices differ from it by whole units, and a seed always gives the
// same problem.

#include "lessons/decimals/adding_decimal_numbers_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/decimals/decimal_text.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>

namespace {

using namespace adding_decimal_numbers;

// The model is tested directly, with no window shown.
class AddingDecimalNumbersModelTest : public testsupport::AppTest {};

TEST_F(AddingDecimalNumbersModelTest, TheSumStandsInExactlyOneOfFourDistinctChoices)
{
    std::set<std::pair<std::string, std::string>> shapes;
    // Each of the 2000 seeds is drawn and checked on its own, and the trace names the seed that
    // fails.
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        const std::string q = prompt(p);
        char a[16] = {}, b[16] = {};
        // Each %15s is limited to 15 characters so that it fits its 16-byte buffer with the
        // terminator.
        ASSERT_EQ(std::sscanf(q.c_str(), "Add: %15s + %15s", a, b), 2) << q;
        // An addend below 1 keeps its 0 before the point in the prompt.
        for (const char *t : {a, b}) {
            EXPECT_NE(t[0], '.') << q;
            EXPECT_EQ(std::string(t).find('0', t[0] == '0' ? 1 : 0), std::string::npos)
                << "no 0 digit inside an addend: " << q;
        }
        const decimal_text::Scaled x = decimal_text::read(a), y = decimal_text::read(b);
        ASSERT_TRUE(x.ok && y.ok) << q;
        // Both addends are brought to hundredths and added. For example, 2.25 + 0.35 gives 225 +
        // 35 = 260, and sums must lie between 2.00 and 19.89.
        const long long sum = decimal_text::rescale(x, 2) + decimal_text::rescale(y, 2);
        EXPECT_GE(sum, 200) << q;
        EXPECT_LE(sum, 1989) << q;
        EXPECT_TRUE(x.scale == 2 || y.scale == 2) << q;
        EXPECT_TRUE(x.units >= std::pow(10, x.scale) || y.units >= std::pow(10, y.scale)) << q;
        // A shape is an addend's scale plus whether it starts with 0. Twelve distinct ordered
        // pairs are expected over all the seeds.
        shapes.insert({std::to_string(x.scale) + (std::string(a)[0] == '0' ? "0" : "1"),
                       std::to_string(y.scale) + (std::string(b)[0] == '0' ? "0" : "1")});
        const std::string right = decimal_text::write(sum, 2);
        int holding = 0;
        std::set<std::string> shown;
        for (std::size_t i = 1; i <= 4; ++i) {
            holding += p.choice[i] == right;
            shown.insert(p.choice[i]);
            const decimal_text::Scaled c = decimal_text::read(p.choice[i]);
            ASSERT_TRUE(c.ok) << p.choice[i];
            // A wrong choice differs from the sum by whole units, that is, by a multiple of 100
            // hundredths.
            EXPECT_EQ((decimal_text::rescale(c, 2) - sum) % 100, 0) << p.choice[i];
            EXPECT_GE(c.units, 0);
        }
        EXPECT_EQ(holding, 1) << q;
        EXPECT_EQ(shown.size(), 4u) << q;
        EXPECT_EQ(p.choice[std::size_t(p.rightChoice)], right);
        // The digits of the vertical form are those of the prompt's addends.
        for (int r = 1; r <= 2; ++r) {
            const long long h = decimal_text::rescale(r == 1 ? x : y, 2);
            EXPECT_EQ(p.digitText[std::size_t(r)][1] + p.digitText[std::size_t(r)][2] +
                          p.digitText[std::size_t(r)][3],
                      std::string(1, char('0' + h / 100)) + char('0' + h / 10 % 10) +
                          char('0' + h % 10));
        }
    }
    EXPECT_EQ(shapes.size(), 12u) << "six shape pairs, in either order";
}

TEST_F(AddingDecimalNumbersModelTest, TextsReadAsTheLessonWritesThem)
{
    // 225 + 35 = 260 is written "2.6", and the wrong choices are one unit either side. In the
    // choices, a value below 1 loses its leading 0 (".6"), while the prompt keeps it ("0.35"). For
    // 150 + 50 = 200, the answer "2" has no point.
    Problem p;
    p.firstHundredths = 225;
    p.secondHundredths = 35;
    makeChoices(p);
    EXPECT_EQ(prompt(p), "Add: 2.25 + 0.35");
    EXPECT_EQ(p.choice[1], "2.6");
    EXPECT_EQ(p.choice[2], ".6");
    EXPECT_EQ(p.choice[3], "1.6");
    EXPECT_EQ(p.choice[4], "3.6");
    p.firstHundredths = 150;
    p.secondHundredths = 50;
    makeChoices(p);
    EXPECT_EQ(p.choice[1], "2");
    EXPECT_EQ(p.choice[2], "0");
}

TEST_F(AddingDecimalNumbersModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        return prompt(p) + "|" + p.choice[1] + "|" + p.choice[2] + "|" + p.choice[3] + "|" +
            p.choice[4];
    };
    // The prompt and choices of 300 seeds fold into one value. Any change to how problems are
    // drawn or written changes it.
    EXPECT_EQ(testsupport::seedFingerprint(300, problem), 0x6DEEBC215052BF2Dull);
}

} // namespace
