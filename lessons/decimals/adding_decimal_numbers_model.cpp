/*
 * Draws the addition problem. Each addend's shape (whole digits 0 or 1, decimal digits 0 to 2) is
 * redrawn until it is valid, and its digits, each 1 to 9, are drawn with Rand. The amount is kept
 * as a whole number of hundredths. generateProblem then splits each addend into ones, tenths and
 * hundredths digits for the lesson's vertical form, and makeChoices builds the choice texts from
 * the sum.
 */
#include "lessons/decimals/adding_decimal_numbers_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include <algorithm>

namespace adding_decimal_numbers {

namespace {

long power10(int n)
{
    long v = 1;
    while (n-- > 0)
        v *= 10;
    return v;
}

// An addend's digits, drawn from the leftmost down, as hundredths.
long drawAddend(int whole, int decimals)
{
    long digits = 0;
    // Digits are added from the highest place down and then scaled to hundredths. Example: whole
    // 1, decimals 1, drawing 3 then 7, gives 37 * 10 = 370, that is 3.70.
    for (int i = whole + decimals; i >= 1; --i)
        digits += long(Rand(1, 9)) * power10(i - 1);
    return digits * power10(2 - decimals);
}

} // namespace

std::string hundredthsText(long hundredths)
{
    return NumStr(double(hundredths) / 100.0);
}

std::string addendText(long hundredths)
{
    const std::string t = hundredthsText(hundredths);
    // hundredthsText writes 45 as ".45", and the prompt shows it as "0.45".
    return t[0] == '.' ? "0" + t : t;
}

std::string prompt(const Problem &p)
{
    return "Add: " + addendText(p.firstHundredths) + " + " + addendText(p.secondHundredths);
}

Problem generateProblem()
{
    Problem p;
    for (;;) {
        do {
            p.firstWhole = int(Rand(0, 1));
            p.firstDecimals = int(Rand(0, 2));
        } while (p.firstWhole == 0 && p.firstDecimals == 0);
        do {
            p.secondWhole = int(Rand(0, 1));
            p.secondDecimals = int(Rand(0, 2));
        } while (p.secondWhole == 0 && p.secondDecimals == 0);
        // Rejected: neither addend has a whole digit, neither has a decimal digit, or both have
        // the same shape.
        if (p.firstWhole + p.secondWhole == 0 || p.firstDecimals + p.secondDecimals == 0 ||
            (p.firstWhole == p.secondWhole && p.firstDecimals == p.secondDecimals))
            continue;
        p.firstHundredths = drawAddend(p.firstWhole, p.firstDecimals);
        p.secondHundredths = drawAddend(p.secondWhole, p.secondDecimals);
        // Whole digits are at most 1 and decimal digits at most 2, so a total of 3 means some
        // addend has a whole digit and some addend has two decimals; the vertical form then spans
        // all three columns. The addends are drawn before this test, so a rejected shape still
        // uses up draws.
        if (std::max(p.firstWhole, p.secondWhole) + std::max(p.firstDecimals, p.secondDecimals) != 3)
            continue;
        // The digits of each addend in the ones, tenths and hundredths columns.
        const long addends[3] = {0, p.firstHundredths, p.secondHundredths};
        for (int r = 1; r <= 2; ++r) {
            const long h = addends[r];
            // Example: 370 gives 3, 7, 0; a place the addend lacks reads as 0.
            const int digit[4] = {0, int(h / 100 % 10), int(h / 10 % 10), int(h % 10)};
            for (int c = 1; c <= 3; ++c) {
                p.digitText[std::size_t(r)][std::size_t(c)] = std::to_string(digit[c]);
                p.digitValue[std::size_t(r)][std::size_t(c)] = digit[c];
            }
        }
        if (p.sumHundredths() < 200)
            continue;
        return p;
    }
}

void makeChoices(Problem &p)
{
    const long s = p.sumHundredths();
    // Example: a sum of 425 gives "4.25", "2.25", "3.25" and "5.25". Because the sum is at least
    // 200, s - 200 never goes below 0.
    p.choice[1] = hundredthsText(s);
    p.choice[2] = hundredthsText(s - 200);
    p.choice[3] = hundredthsText(s - 100);
    p.choice[4] = hundredthsText(s + 100);
    p.rightChoice = 1;
}

} // namespace adding_decimal_numbers
