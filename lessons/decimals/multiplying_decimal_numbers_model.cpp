/*
 * Draws the factors of the multiplication problem as digit strings, each with a count of decimal
 * places, and builds five choices from their product. SpaceDigits inserts the point, and optional
 * blanks, into a digit string. The factor texts, the first choice and the lesson's example layout
 * all go through it. makeChoices redraws its four wrong choices together until all five are
 * distinct positive values.
 */
#include "lessons/decimals/multiplying_decimal_numbers_model.h"

#include "lessons/decimals/draws.h"

#include "engine/flow/utilities.h"

#include "platform/basic.h"

#include <cmath>

namespace multiplying_decimal_numbers {

using decimals::Rnd;

std::string SpaceDigits(const std::string &digits, int places, int gap)
{
    std::string result;
    const int n = int(digits.size());
    for (int i = 1; i <= n; ++i) {
        // The point replaces the gap before digit n - places + 1. With places 0 that index is n +
        // 1, so no point is written ("27").
        if (i == n - places + 1)
            result += ".";
        else
            result += std::string(std::size_t(gap), ' ');
        result += digits[std::size_t(i - 1)];
    }
    return result;
}

namespace {

std::string drawDigits(int count)
{
    std::string s;
    for (int i = 0; i < count; ++i)
        s += char('0' + int(std::floor(Rnd() * 10)));
    return s;
}

double power10(int n)
{
    return std::pow(10.0, n);
}

} // namespace

Problem generateProblem()
{
    Problem p;
    p.places1 = int(std::floor(2 * Rnd())) + 1;
    p.places2 = int(std::floor(2 * Rnd()));
    p.digits1 = drawDigits(3);
    p.digits2 = drawDigits(2);
    // A leading 0 becomes 1, so the first factor's digits are at least 100 and the second's at
    // least 10. The product then has at least four digits, more than the at most three decimal
    // places counted off.
    if (p.digits1[0] == '0')
        p.digits1[0] = '1';
    if (p.digits2[0] == '0')
        p.digits2[0] = '1';
    return p;
}

std::string factor1Text(const Problem &p)
{
    return SpaceDigits(p.digits1, p.places1, 0);
}

std::string factor2Text(const Problem &p)
{
    return SpaceDigits(p.digits2, p.places2, 0);
}

std::string productValueText(const Problem &p)
{
    // Example: 345 x 27 = 9315, divided by 10^(2 + 1), gives 9.315.
    return NumStr(double(p.product()) / power10(p.places1 + p.places2));
}

void makeChoices(Problem &p)
{
    p.rightChoice = 1;
    p.totalPlaces = p.places1 + p.places2;
    p.choice[1] = SpaceDigits(NumStr(p.product()), p.totalPlaces, 0);
    const double a = std::stod(p.digits1) / power10(p.places1);
    const double b = std::stod(p.digits2) / power10(p.places2);
    for (;;) {
        const double v = platform::Val(p.choice[1]);
        if (Rnd() < 0.5) {
            p.choice[2] = NumStr(v / 10);
            p.choice[5] = NumStr(v * 10);
        } else {
            p.choice[2] = NumStr(v * 10);
            p.choice[5] = NumStr(v / 10);
        }
        // The shift is made on the product's digits: in binary the subtraction would leave a
        // tail of noise digits on a small result (.310000000000002).
        const long long shift = 50 - static_cast<long long>(std::floor(102 * Rnd()));
        p.choice[3] = NumStr(double(p.product() + shift * static_cast<long long>(power10(p.totalPlaces))) /
                             power10(p.totalPlaces));
        const double d = Rnd() < 0.5 ? 0.1 : -0.1;
        // The first factor read a tenth too high or too low, times the second factor.
        p.choice[4] = platform::Format((a + d) * b);
        bool valid = true;
        // If any two choices are equal as text or as value, or any choice from 2 on is at or below
        // 0, the loop redraws choices 2 to 5.
        for (std::size_t i = 2; i <= 5; ++i)
            for (std::size_t j = 1; j < i; ++j)
                if (p.choice[j] == p.choice[i] ||
                    platform::Val(p.choice[j]) == platform::Val(p.choice[i]) ||
                    platform::Val(p.choice[i]) <= 0)
                    valid = false;
        if (valid)
            break;
    }
    // About one time in five, choice 1 takes choice 5's text and choice 5 becomes the right one.
    if (Rnd() < 0.2) {
        p.choice[1] = p.choice[5];
        p.rightChoice = 5;
    }
}

} // namespace multiplying_decimal_numbers
