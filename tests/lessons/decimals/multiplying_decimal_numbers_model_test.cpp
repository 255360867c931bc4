// The problems of "Multiplying Decimal Numbers" over many seeds: the factors keep their shapes,
// the product (multiplied here in exact decimal arithmetic from the factors' texts) is choice 1
// with every decimal place kept or, about one time in five, in no box with "None of the above"
// right; no two choices are equal as numbers; and a seed always gives the same problem. The
// partial products of the worked multiplication are checked apart.

#include "lessons/wholenumbers/long_multiplication.h"
#include "lessons/decimals/multiplying_decimal_numbers_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/decimals/decimal_text.h"
#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace multiplying_decimal_numbers;

class MultiplyingDecimalNumbersModelTest : public testsupport::AppTest {};

// The product of two factor texts with every decimal place kept: "3.45" x "2.7" -> "9.315".
std::string exactProduct(const std::string &a, const std::string &b)
{
    const decimal_text::Scaled x = decimal_text::read(a), y = decimal_text::read(b);
    const int scale = x.scale + y.scale;
    std::string digits = std::to_string(x.units * y.units);
    if (scale == 0)
        return digits;
    return digits.substr(0, digits.size() - std::size_t(scale)) + "." +
        digits.substr(digits.size() - std::size_t(scale));
}

TEST_F(MultiplyingDecimalNumbersModelTest, TheProductIsRightInExactlyOneBoxAndNoTwoChoicesAreEqual)
{
    int noneRight = 0;
    const int seeds = 3000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        const std::string a = factor1Text(p), b = factor2Text(p);
        // 1.00 to 99.9 times 1.0 to 99.
        EXPECT_EQ(p.digits1.size(), 3u);
        EXPECT_EQ(p.digits2.size(), 2u);
        EXPECT_NE(a[0], '0');
        EXPECT_NE(b[0], '0');
        EXPECT_TRUE(a.find('.') == 1 || a.find('.') == 2) << a;
        EXPECT_TRUE(b.find('.') == 1 || b.find('.') == std::string::npos) << b;
        const std::string right = exactProduct(a, b);
        int holding = 0;
        for (std::size_t i = 1; i <= 4; ++i) {
            holding += decimal_text::sameValue(p.choice[i], right);
            EXPECT_GT(decimal_text::read(p.choice[i]).units, 0) << p.choice[i];
            for (std::size_t j = 1; j < i; ++j)
                EXPECT_FALSE(decimal_text::sameValue(p.choice[i], p.choice[j]))
                    << p.choice[i] << " " << p.choice[j];
        }
        // The slips read their exact values, without a tail of binary noise: the point one
        // place off either way, the product shifted by a whole number, and the first factor
        // misread by a tenth (written with a 0 before a bare point).
        using decimal_text::write;
        const decimal_text::Scaled r = decimal_text::read(right), x = decimal_text::read(a),
                                   y = decimal_text::read(b), c3 = decimal_text::read(p.choice[3]);
        EXPECT_EQ((std::set<std::string>{p.choice[2], p.choice[5]}),
                  (std::set<std::string>{write(r.units, r.scale + 1), write(r.units * 10, r.scale)}));
        ASSERT_LE(c3.scale, r.scale) << p.choice[3];
        const long long shift = decimal_text::rescale(c3, r.scale) - r.units;
        EXPECT_EQ(p.choice[3], write(r.units + shift, r.scale));
        EXPECT_EQ(shift % decimal_text::rescale({1, 0, true}, r.scale), 0) << p.choice[3];
        std::set<std::string> misread;
        for (int sign : {1, -1}) {
            const std::string t =
                write((x.units + sign * decimal_text::rescale({1, 1, true}, x.scale)) * y.units, x.scale + y.scale);
            misread.insert(t[0] == '.' ? "0" + t : t);
        }
        EXPECT_EQ(misread.count(p.choice[4]), 1u) << a << " x " << b << ": " << p.choice[4];
        if (p.rightChoice == 1) {
            EXPECT_EQ(p.choice[1], right) << "the right answer keeps its trailing zeros";
            EXPECT_EQ(holding, 1);
        } else {
            ASSERT_EQ(p.rightChoice, 5);
            EXPECT_EQ(holding, 0) << "no box A to D shows the product";
            ++noneRight;
        }
    }
    EXPECT_GT(noneRight, seeds / 7);
    EXPECT_LT(noneRight, seeds / 4);
}

TEST_F(MultiplyingDecimalNumbersModelTest, TheWrongAnswersAreTheKnownSlips)
{
    EXPECT_EQ(SpaceDigits("345", 2, 0), "3.45");
    EXPECT_EQ(SpaceDigits("345", 2, 1), " 3.4 5");
    EXPECT_EQ(SpaceDigits("27", 0, 1), " 2 7");
    for (int seed = 0; seed < 40; ++seed) {
        UseRandomSeed(seed);
        Problem p;
        p.digits1 = "345";
        p.digits2 = "27";
        p.places1 = 2;
        p.places2 = 1;
        makeChoices(p);
        if (p.rightChoice == 1) {
            EXPECT_EQ(p.choice[1], "9.315");
        }
        EXPECT_EQ((std::set<std::string>{p.choice[2], p.choice[5]}),
                  (std::set<std::string>{".9315", "93.15"}));
        EXPECT_TRUE(p.choice[4] == "9.585" || p.choice[4] == "9.045") << p.choice[4];
    }
    UseRandomSeed(7);
    Problem p;
    p.digits1 = "350";
    p.digits2 = "20";
    p.places1 = 2;
    p.places2 = 0;
    makeChoices(p);
    EXPECT_EQ(p.rightChoice == 1 ? p.choice[1] : "70.00", "70.00");
    EXPECT_EQ((std::set<std::string>{p.choice[2], p.choice[5]}), (std::set<std::string>{"7", "700"}));
    EXPECT_EQ(productValueText(p), "70");
}

TEST_F(MultiplyingDecimalNumbersModelTest, PartialProductsLineUpForTheAddition)
{
    using namespace long_multiplication;
    EXPECT_EQ(FirstPartial("345", "27"), "2415");
    EXPECT_EQ(SecondPartial("345", "27"), "6900");
    EXPECT_EQ(FirstPartial("350", "20"), "0000");
    EXPECT_EQ(SecondPartial("350", "20"), "7000");
    EXPECT_EQ(FirstPartial("550", "19"), "4950");
    EXPECT_EQ(SecondPartial("550", "19"), "5500");
    EXPECT_EQ(FirstPartial("999", "99"), "08991");
    EXPECT_EQ(SecondPartial("999", "99"), "89910");
    // A multiplier ending in 0 under a five-digit second partial product: the first is all zeros,
    // as long as the second.
    EXPECT_EQ(FirstPartial("250", "40"), "00000");
    EXPECT_EQ(SecondPartial("250", "40"), "10000");
    EXPECT_EQ(FirstPartial("999", "90"), "00000");
}

TEST_F(MultiplyingDecimalNumbersModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        std::string s = factor1Text(p) + "x" + factor2Text(p);
        for (std::size_t i = 1; i <= 5; ++i)
            s += "|" + p.choice[i];
        return s + "|" + std::to_string(p.rightChoice);
    };
    EXPECT_EQ(testsupport::seedFingerprint(300, problem), 0x62E5E7878BADEE38ull);
}

} // namespace
