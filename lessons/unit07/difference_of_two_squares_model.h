#pragma once

// The mathematics of "Difference of Two Squares": a binomial A - B whose terms are squares,
// A = a² and B = b² (a coefficient 1 or the square of 2, 3, 5, 7, 11 or 13 with a letter to an
// even power; B a square number, with a second letter in some problems), factored by the rule
// a² - b² = (a + b)(a - b); and the five factorizations a problem offers. Drawn from the shared
// random generator in a fixed order. Exponents are written as "^" runs of the lesson markup.

#include <array>
#include <string>
#include <vector>

namespace difference_of_two_squares {

// The letters a term may have, and the square roots of the coefficients, as two-character
// fields.
inline const std::string Letters = "cdefhjkmnpqrtuvwxy";
inline const std::string RootFields = " 2 3 5 71113";
constexpr int RootFieldCount = 6;

struct Problem {
    std::string firstLetter, secondLetter; // the second "" when B has no letter
    int coefA = 1, coefB = 4;              // 1 or 4 to 169; coefB never 1
    int expA = 2, expB = 0;                // even, 2 to 16; expB 0 when B has no letter
    std::string squareA, squareB;          // "9x^2^", "25"
    std::string rootA, rootB;              // "3x", "5"

    std::array<std::string, 6> choice{}; // 1 to 5
    int rightChoice = 1;                 // 1, or 5 for "None of the above"
};

// "^6^": the exponent markup of a whole number.
std::string ExponentMarkup(int x);

// The draws of the binomial, in order: the two letters (again while equal), coefficient A,
// exponent A, coefficient B, B's letter and exponent; then the four texts.
Problem generateProblem();

// The prompt: "Factor: 9x^2^ - 25".
std::string problemText(const Problem &p);

// The choices and the one draw for "None of the above". Choice 4 is (b - a)(a - b): the square
// (b - a)(b - a) would be choice 3's (a - b)(a - b) again, one polynomial in two forms.
void makeChoices(Problem &p);

// The explanation's answer line, "9x^2^ - 25 = (3x + 5)(3x - 5)", as one line, or as two lines
// ("9x^2^ - 25 =" and the factors) when it is longer than the panel's 39 columns can centre.
std::vector<std::string> answerLines(const Problem &p);
// A text's printed length: the "^" marks do not count.
int printedLength(const std::string &s);

} // namespace difference_of_two_squares
