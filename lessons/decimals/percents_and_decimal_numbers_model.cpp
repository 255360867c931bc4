/*
 * Builds one percent-conversion problem. generateProblem draws the direction, the digit count and
 * the places shown, then the digits, and derives the shown value and two text layouts of those
 * digits. makeChoices must run after it, because it reads shownValue to write the four choices.
 * prompt and answerText read only the direction and the value.
 */
#include "lessons/decimals/percents_and_decimal_numbers_model.h"

#include "engine/flow/random.h"

#include "platform/basic.h"

#include <cmath>

namespace percents_and_decimal_numbers {

Problem generateProblem()
{
    Problem p;
    p.convertKind = int(Rand(1, 2));
    p.digitCount = int(Rand(2, 4));
    // Decimal to percent shows two to four places, so the number has at most two whole digits,
    // e.g. .45 or 4.527. Percent to decimal shows at most two places, e.g. 4527 with one place is
    // 452.7.
    if (p.convertKind == 1)
        p.shownPlaces = p.digitCount == 2 ? 2 : p.digitCount == 3 ? int(Rand(2, 3)) : int(Rand(3, 4));
    else
        p.shownPlaces = p.digitCount == 2 ? 0 : p.digitCount == 3 ? int(Rand(0, 1)) : int(Rand(1, 2));
    const double low = std::pow(10.0, p.digitCount - 1);
    do {
        p.digitNumber = int(Rand(low, low * 10 - 1));
    } while (p.digitNumber % 10 == 0);
    p.shownValue = p.digitNumber / std::pow(10.0, p.shownPlaces);
    const std::string digits = std::to_string(p.digitNumber);
    // Padding to four characters keeps each digit in the same column whatever the digit count.
    p.digitText = std::string(4 - digits.size(), ' ') + digits;
    p.spacedText = " ";
    for (char c : p.digitText)
        p.spacedText += std::string(1, c) + " ";
    // The point replaces the blank at index 8 - 2 * shownPlaces, which leaves shownPlaces digits
    // to its right: 4527 with two places gives " 4 5.2 7 ". With no places, no point is written.
    if (p.shownPlaces > 0)
        p.spacedText[std::size_t(9 - 2 * p.shownPlaces - 1)] = '.';
    return p;
}

void makeChoices(Problem &p)
{
    const double v = p.shownValue;
    if (p.convertKind == 1) {
        p.choice[1] = platform::Str(v * 100) + " %";
        p.choice[2] = platform::Str(v * 1) + " %";
        p.choice[3] = platform::Str(v * 0.1) + " %";
        p.choice[4] = platform::Str(v * 10) + " %";
    } else {
        p.choice[1] = platform::Str(v / 100);
        p.choice[2] = platform::Str(v / 0.01);
        p.choice[3] = platform::Str(v / 0.1);
        p.choice[4] = platform::Str(v / 10);
    }
    p.rightChoice = 1;
}

std::string prompt(const Problem &p)
{
    return p.convertKind == 1 ? "Write the following decimal number as a percent:"
                              : "Write the following percent as a decimal number:";
}

std::string answerText(const Problem &p)
{
    return p.convertKind == 1 ? platform::Str(p.shownValue * 100) + " %"
                              : platform::Str(p.shownValue / 100);
}

} // namespace percents_and_decimal_numbers
