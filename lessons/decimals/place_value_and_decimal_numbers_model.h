#pragma once

// The mathematics of "Place Value and Decimal Numbers": a decimal number of five to seven
// different digits (two to four whole digits, one to three decimal digits), and a question about
// one of its places: the digit in a named place, or the place of a given digit, with five
// choices drawn from the number's own places.

#include <array>
#include <string>

namespace place_value_and_decimal_numbers {

// Places 1 to 7 from left to right: thousands (1000) to thousandths (0.001).
extern const std::array<const char *, 8> kPlaceName; // element 0 unused

struct Problem {
    int questionKind = 1;              // 1 the digit in a place, 2 the place of a digit
    std::array<int, 8> placeDigit{};   // the digit of places 1 to 7; 0 outside the number
    int wholeDigits = 0;               // 2 to 4
    int decimalDigits = 0;             // 1 to 3
    std::string numberText;            // "4071.36"
    int askedPlace = 0;
    std::string traceDirection;        // "down" for a digit question, "up" for a place question

    // Filled by makeChoices.
    std::array<int, 6> choicePlace{};  // five different places of the number
    std::array<std::string, 6> choice{};
    int rightChoice = 0;

    int firstPlace() const { return 5 - wholeDigits; }
    int lastPlace() const { return 4 + decimalDigits; }
};

// The draws: the kind, the number (shuffled digits and the counts, drawn again until the number
// neither starts nor ends in 0), then the asked place.
Problem generateProblem();
// Five places of the number, one of them the asked place (drawn again until so), and their
// digits or names.
void makeChoices(Problem &p);

// The prompt: "What is the digit in the tens place?" or "In what place is the digit '7'?".
std::string prompt(const Problem &p);

// Screen 3's fixed number 954.27, for the labels and the values of its places.
Problem fixedExample();

// The value of place p as the lesson writes it: 100, 10, 1, .1, .01.
std::string placeValueText(int place);
// The value of the digit in place p: 900, 50, 4, .2, .07.
std::string digitValueText(const Problem &p, int place);

} // namespace place_value_and_decimal_numbers
