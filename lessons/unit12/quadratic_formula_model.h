#pragma once

// The mathematics of "The Quadratic Formula": an equation ax² + bx + c = 0 with a from -9 to 9
// other than 0 and b, c from -9 to 9 not both 0 (one without two real roots is kept only 44 times
// in 100); its roots x = (p ± k√m)/r as the formula gives them, reduced; and the four choices a
// problem offers (the formula's and three made from typical slips), shuffled into boxes A to D,
// with "No real roots" in box E. An equation without real roots is shown with the choices of
// another equation drawn after it, so that they look like real roots; a problem two of whose
// choices name the same roots is drawn again as a whole. All from the shared random generator in
// a fixed order. The square is the lesson font's superscript two (code 145), the radical sign
// code 133, ± code 191.

#include "lessons/unit12/radical_text.h"

#include <array>
#include <string>

namespace quadratic_formula {

using unit12::AnswerBoxColumns;
using unit12::RootColumn;

struct Equation {
    int a = 0, b = 0, c = 0;
    int d = 0;                // b² - 4ac
    std::string equationText; // "2x" + square + " - 3x - 2 = 0"
};

struct Problem {
    Equation shown;  // the equation the student solves
    Equation source; // the equation the choices 1 to 4 are made from (shown unless it has no
                     // real roots)
    std::array<unit12::WrittenRoots, 5> choice{}; // 1 to 4
    std::array<int, 6> order{};                   // box k shows choice order[k]; order[5] = 5
    int rightChoice = 1;                          // 1, or 5 when the equation has no real roots
};

// x = (p ± √q)/r reduced: the largest square taken out of q, the common factor of that root's
// coefficient, p and r divided out, the denominator made positive; p = 0 writes the ± alone.
unit12::WrittenRoots RootFractionText(int p, int q, int r);

// "2x" + square + " - 3x - 2 = 0", coefficients 1 left out, zero terms left out.
std::string equationText(int a, int b, int c);

// The five draws of one equation (the sign and size of a, b, c, one more), again while b and c
// are both 0, or while the equation has no two real roots and the last draw is below 0.56.
Equation generateProblem();

// The four choices of an equation (no draws).
void makeChoices(const Equation &e, Problem &p);

// The problem part's draws: an equation (with the equations drawn for its choices when it has no
// real roots), its choices and the shuffle of boxes A to D; all again while two choices name
// the same roots.
Problem drawProblem();

// The box that is right: the one whose order names the right choice.
int rightBox(const Problem &p);

// Digits of a whole number's text ("-12" has three).
int digits(int x);

} // namespace quadratic_formula
