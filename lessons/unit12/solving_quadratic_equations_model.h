#pragma once

// The mathematics of "Solving Quadratic Equations": an equation x² + bx + c = 0 with
// b = m + n and c = m·n, m and n from -10 to 10 other than 0, |m| <= |n| and m + n never 0, so
// that it factors into (x + m)(x + n) and has the roots -m and -n; and the five root pairs a
// problem offers: the right one, the one with both signs changed, and pairs made from the factor
// pairs of c (or drawn like the problem's when they run out), never two alike. All drawn from the
// shared random generator in a fixed order. The square is the lesson font's superscript two
// (code 145).

#include <array>
#include <string>
#include <vector>

namespace solving_quadratic_equations {

// The answer boxes' width in lesson columns and their font size.
constexpr double AnswerBoxColumns = 17.5;
constexpr int AnswerFontSize = 18;

// The constants of two factors (x + m)(x + n): the roots are -m and -n.
struct FactorPair {
    int m = 0, n = 0;
    bool operator==(const FactorPair &) const = default;
};

struct Problem {
    int m = 0, n = 0;          // |m| <= |n|, m + n != 0
    int b = 0, c = 0;          // m + n and m·n
    std::string quadraticText; // "x" + square + " + 5x + 6"

    // Filled by makeChoices.
    std::vector<FactorPair> factorPairs;  // (c / i, i) and (-c / i, -i) for i below the root of |c|
    std::array<FactorPair, 5> chosenPairs{}; // the pair behind choice k at k - 1
    std::array<std::string, 6> choice{};     // 1 to 5; box E says "None of the above" itself
    int rightChoice = 1;                     // 1, or 5 for "None of the above"

    // The length of quadraticText for centring: the square counts as one character.
    int length() const { return static_cast<int>(quadraticText.size()); }
};

// The draws of one pair: m, n, the sign of m, the sign of n; again while m = -n; then the smaller
// one first.
FactorPair drawFactorPair();

// The draws of a problem: one pair, then b, c and the text.
Problem generateProblem();

// "x" + square + " - 2x - 15" for the middle coefficient b and the constant c.
std::string quadraticText(int b, int c);

// "x = -2, x = 3" for the pair (2, -3): the roots -m and -n in that order.
std::string answerText(const FactorPair &p);

// "(x + 2)", "(x - 3)": the factor with constant k (a hard blank after the sign).
std::string factorText(int k);

// The factor list, choices 1 and 2, choices 3 to 5 from the list or fresh draws, then the draw for
// "None of the above".
void makeChoices(Problem &p);

// The answer font's size: 18, or the largest smaller size at which every choice shown in boxes
// A to D ("x = -10, x = -10") stands whole inside its box.
int answerFontSize(const Problem &p);

} // namespace solving_quadratic_equations
