#pragma once

// The mathematics of "Multiplying Decimal Numbers": a three-digit factor with one or two decimal
// places times a two-digit factor with none or one, and five choices: the product with every
// decimal place kept, the point one place too far either way, the product shifted by a whole
// number, and the first factor misread by a tenth; in about one problem in five the product
// stands in no box and "None of the above" is right.

#include <array>
#include <string>

namespace multiplying_decimal_numbers {

struct Problem {
    std::string digits1, digits2; // the factors' digits, no point ("345", "27")
    int places1 = 0;              // 1 or 2
    int places2 = 0;              // 0 or 1

    // Filled by makeChoices.
    int totalPlaces = 0;
    std::array<std::string, 6> choice{}; // choices 1 to 5; 1 right unless rightChoice is 5
    int rightChoice = 0;

    long long product() const { return std::stoll(digits1) * std::stoll(digits2); }
};

// digits with `gap` blanks before every digit, except that the digit which starts the last
// `places` digits gets a "." instead: ("345", 2, 0) -> "3.45", ("345", 2, 1) -> " 3.4 5".
std::string SpaceDigits(const std::string &digits, int places, int gap);

Problem generateProblem();
void makeChoices(Problem &p);

// The factors as the problem shows them: "3.45", "2.7", "27".
std::string factor1Text(const Problem &p);
std::string factor2Text(const Problem &p);
// The product as the final sentence writes it, trailing zeros dropped: "9.315", "70".
std::string productValueText(const Problem &p);

} // namespace multiplying_decimal_numbers
