#pragma once

// The mathematics of "Perfect Square Trinomials": a trinomial K1x² + K2x + K3 made as the square
// of px + q (p and q from -10 to 10 other than 0), each coefficient changed now and then by up
// to 10 so that it may no longer be a square; the three tests of a perfect square; and the
// choices of a problem: four binomials in random order, the square root of the trinomial among
// them, and "Not a perfect square trinomial" in box E, right when a test fails. All drawn from
// the shared random generator in a fixed order. The square is the lesson font's superscript two
// (code 145).

#include <array>
#include <string>

namespace perfect_square_trinomials {

inline const std::string NotASquare = "Not a perfect square trinomial";

struct Problem {
    int p = 0, q = 0;              // the binomial px + q squared
    int K1 = 0, K2 = 0, K3 = 0;    // the coefficients after their changes

    std::array<std::string, 5> candidate{}; // 1 to 4; 1 built from the trinomial's roots
    std::array<int, 5> order{};             // 1 to 4: the candidate in box i
    std::array<std::string, 6> choice{};    // 1 to 5, box order; 5 NotASquare
    int rightChoice = 0;                    // the box of candidate 1, or 5
};

// The draws of the trinomial: p and its sign, q and its sign, then for K1, K2, K3 in turn the
// change test and, when it passes, the direction and the size of the change.
Problem generateProblem();

// "9x" + square + " - 12x + 4" (no 1 before x², the middle coefficient always written).
std::string formatTrinomial(const Problem &p);
// "3x - 2", "x + 5": a, the sign of s, b.
std::string formatSquareRoot(int a, int s, int b);

// The tests of the worked example, in its order.
bool isPerfectSquare(int v);
bool firstTermPasses(const Problem &p);
bool lastTermPasses(const Problem &p);
bool middleTermPasses(const Problem &p);
bool isPerfectSquareTrinomial(const Problem &p);
// The whole part of the square root (of K1 or K3).
int rootOf(int v);

// The draws after the trinomial: candidates 2 to 4 (each again while its text is an earlier
// one's), then the shuffle of the four into boxes A to D.
void makeChoices(Problem &p);

} // namespace perfect_square_trinomials
