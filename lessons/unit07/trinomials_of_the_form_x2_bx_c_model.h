#pragma once

// The mathematics of "Trinomials of the Form x²+bx+c": a trinomial x² + bx + c = (x + m)(x + n)
// with m and n from -10 to 10 other than 0, |m| <= |n|, b = m + n never -1, 0 or 1; and the
// five factorizations a problem offers: the right one, the one with both signs changed, a
// random trinomial's factorization and its sign change, and a second random one that stands in
// box A-D only when "None of the above" is right. All drawn from the shared random generator in
// a fixed order. The square is the lesson font's superscript two (code 145).

#include <array>
#include <string>

namespace trinomials_x2_bx_c {

// The answer boxes' width in lesson columns.
constexpr double AnswerBoxColumns = 19;

struct Trinomial {
    int m = 0, n = 0; // the constants of the factors, |m| <= |n|
    int b = 0, c = 0; // m + n and m * n
    std::string text; // "x" + square + " - 2x - 15"

    // Its length for centring: the square counts as one character.
    int length() const { return static_cast<int>(text.size()); }
};

struct Problem {
    Trinomial t;
    Trinomial a, b; // the random candidates (after their redraws)

    std::array<std::string, 6> choice{}; // 1 to 5
    int rightChoice = 1;                 // 1, or 5 for "None of the above"
};

// The draws of one trinomial: m, n, the sign of m, the sign of n; again while m = -n or
// |m + n| = 1.
Trinomial generateTrinomial();

// "(x + 3)(x - 2)" for the constants p of the first factor and q of the second.
std::string formatBinomialFactors(int p, int q);

// The draws after the problem's trinomial: candidate A (again while its trinomial is the
// problem's or the sign-changed problem's), candidate B (again while it is one of those or A's
// or the sign-changed A's), then the "None of the above" draw.
void makeChoices(Problem &p);

// The answer font's size: 20, or 19 when a choice shown in boxes A-D ("(x - 10)(x - 10)") would
// not stand whole inside its box of 19 columns at 20.
int answerFontSize(const Problem &p);

// The problem: its trinomial, then its choices.
Problem generateProblem();

} // namespace trinomials_x2_bx_c
