/*
 * Draws place-value problems. makeNumber shuffles seven digits into places 1 to 7, keeps only the
 * drawn whole and decimal places, and builds the number from exact thousandths. generateProblem
 * adds the question kind, the asked place and the trace direction. makeChoices needs all of these
 * and picks five of the number's places as choices. The value texts convert a place or a digit
 * through the same thousandths.
 */
#include "lessons/decimals/place_value_and_decimal_numbers_model.h"

#include "lessons/decimals/draws.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/array.h"
#include "platform/runtime.h"

namespace place_value_and_decimal_numbers {

const std::array<const char *, 8> kPlaceName = {
    "", "thousands", "hundreds", "tens", "ones", "tenths", "hundredths", "thousandths"};

namespace {

// Ten to the power (4 - place), as thousandths, so that the number's value stays exact.
long long placeThousandths(int place)
{
    // Place 1 gives 1000000 (1000), place 4 gives 1000 (1), and place 7 gives 1 (.001).
    long long v = 1;
    for (int i = place; i < 7; ++i)
        v *= 10;
    return v;
}

void makeNumber(Problem &p)
{
    for (;;) {
        // Each pick, less one, becomes a place's digit before the places outside the number are
        // set to 0.
        platform::Array<int> picks(1, 7, "placeDigits");
        Shuffle(10, 7, picks);
        for (int i = 1; i <= 7; ++i)
            p.placeDigit[std::size_t(i)] = picks(i) - 1;
        // The counts are drawn again until together they make at least five digits.
        do {
            p.wholeDigits = decimals::RandomUpTo(4);
            p.decimalDigits = decimals::RandomUpTo(3);
        } while (p.wholeDigits + p.decimalDigits < 5);
        for (int i = 1; i <= 4 - p.wholeDigits; ++i)
            p.placeDigit[std::size_t(i)] = 0;
        for (int i = 5 + p.decimalDigits; i <= 7; ++i)
            p.placeDigit[std::size_t(i)] = 0;
        long long thousandths = 0;
        for (int i = 1; i <= 7; ++i)
            thousandths += p.placeDigit[std::size_t(i)] * placeThousandths(i);
        // A leading 0 makes the number one whole digit short, a trailing decimal 0 one character
        // short: both are drawn again.
        if (p.placeDigit[std::size_t(p.firstPlace())] == 0)
            continue;
        p.numberText = NumStr(double(thousandths) / 1000.0);
        // The text must be the digits plus one point: 4071.36 has 4 + 2 + 1 = 7 characters. A last
        // decimal digit of 0 prints shorter, so the whole number is drawn again.
        if (int(p.numberText.size()) != p.wholeDigits + p.decimalDigits + 1)
            continue;
        return;
    }
}

} // namespace

Problem generateProblem()
{
    Problem p;
    p.questionKind = int(Rand(1, 2));
    makeNumber(p);
    do {
        p.askedPlace = int(Rand(1, 7));
    } while (p.askedPlace < 6 - p.wholeDigits || p.askedPlace > p.lastPlace());
    p.traceDirection = p.questionKind == 1 ? "down" : "up";
    return p;
}

void makeChoices(Problem &p)
{
    for (;;) {
        platform::Array<int> picks(1, 5, "choicePlace");
        // Five of the 7 places are drawn again until all lie within the number and one of them is
        // the asked place. A number has five to seven places, so such a draw exists.
        Shuffle(7, 5, picks);
        bool inside = true, asked = false;
        for (int j = 1; j <= 5; ++j) {
            p.choicePlace[std::size_t(j)] = picks(j);
            inside = inside && picks(j) >= p.firstPlace() && picks(j) <= p.lastPlace();
            asked = asked || picks(j) == p.askedPlace;
        }
        if (inside && asked)
            break;
    }
    p.rightChoice = 0;
    for (int j = 1; j <= 5; ++j) {
        const int place = p.choicePlace[std::size_t(j)];
        if (p.questionKind == 1)
            p.choice[std::size_t(j)] = NumStr(p.placeDigit[std::size_t(place)]);
        else if (p.questionKind == 2)
            p.choice[std::size_t(j)] = kPlaceName[std::size_t(place)];
        else
            platform::endProgram();
        if (place == p.askedPlace && p.rightChoice == 0)
            p.rightChoice = j;
    }
    if (p.rightChoice == 0)
        platform::endProgram();
}

std::string prompt(const Problem &p)
{
    if (p.questionKind == 1)
        return std::string("What is the digit in the ") + kPlaceName[std::size_t(p.askedPlace)] +
            " place?";
    return "In what place is the digit '" + NumStr(p.placeDigit[std::size_t(p.askedPlace)]) + "'?";
}

Problem fixedExample()
{
    Problem p;
    // Index 0 is unused. Places 2 to 6 hold 9, 5, 4, 2, 7, matching three whole digits (places 2
    // to 4) and two decimal digits (places 5 and 6).
    p.placeDigit = {0, 0, 9, 5, 4, 2, 7, 0};
    p.wholeDigits = 3;
    p.decimalDigits = 2;
    p.numberText = "954.27";
    p.traceDirection = "down";
    return p;
}

std::string placeValueText(int place)
{
    // Place 2 gives 100000 / 1000 = 100, and place 6 gives 10 / 1000 = .01.
    return NumStr(double(placeThousandths(place)) / 1000.0);
}

std::string digitValueText(const Problem &p, int place)
{
    // This is the digit times its place value in thousandths: 7 in place 6 gives 70 / 1000 = .07.
    return NumStr(double(p.placeDigit[std::size_t(place)] * placeThousandths(place)) / 1000.0);
}

} // namespace place_value_and_decimal_numbers
