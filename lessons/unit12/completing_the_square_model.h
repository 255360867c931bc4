#pragma once

// The mathematics of "Completing the Square": an equation ax² + bx + c = 0 with a and b of one
// sign, |a| from 2 to 9, |b| from 1 to 9, c from -9 to 9 other than 0 and two different real
// roots; its solution written x = (p ± k√m)/r in lowest terms, and four wrong solutions made from
// typical slips; the order of the five boxes (box 5 reads "None of the above" and is right when
// it stands for the right solution). The numbers the worked example places its steps by are
// here too. All drawn from the shared random generator in a fixed order. The square is the lesson
// font's superscript two (code 145), the radical sign code 133, ± code 191.

#include "lessons/unit12/radical_text.h"

#include <array>
#include <string>

namespace completing_the_square {

using unit12::AnswerBoxColumns;
using unit12::RootColumn;

struct Problem {
    int a = 0, b = 0, c = 0;
    int d = 0;                // b² - 4ac, at least 1
    std::string equationText; // "3x" + square + " + 5x - 2 = 0"

    // Filled by makeChoices: the five candidates (1 the right one) and the boxes' order.
    std::array<unit12::WrittenRoots, 6> candidate{};
    std::array<int, 6> order{}; // box k shows candidate order[k]; box 5 reads "None of the above"
};

// The greatest common divisor of two positive whole numbers.
int CommonDivisor(int x, int y);

// x = (p ± √q)/r reduced: the largest square taken out of q, the common factor of that root's
// coefficient, p and r divided out, the denominator made positive.
unit12::WrittenRoots SolutionText(int p, int q, int r);

// "3x" + square + " + 5x - 2 = 0" (the coefficient of x left out when it is 1).
std::string equationText(int a, int b, int c);

// The draws of a problem: five per attempt (the sign and size of a, of b, then c), again while
// |a| is 1, a and b differ in sign, c is 0 or the equation has no two different real roots; and
// again while two of its five candidate solutions name the same roots, so that no two boxes
// stand for one answer.
Problem generateProblem();

// The five candidates (no draws).
void makeCandidates(Problem &p);

// The boxes' order: a shuffle of five and one draw, again while that draw is below one half and
// the right solution would be box 5.
void makeChoices(Problem &p);

// The box that is right: the one whose order names candidate 1.
int rightBox(const Problem &p);

// Columns a written solution takes in a box or on the panel: the radical sign takes one column.
int writtenWidth(const std::string &text);

// The numbers the worked example lays its steps out by.
struct Working {
    int F = 0;          // 1 when |a| != |b| (b/a is written)
    int g1 = 0, g2 = 0; // CommonDivisor(|a|, |b|), CommonDivisor(|a|, |c|)
    int g3 = 0;         // g1, doubled when |b|/g1 is even
    int hn = 0, hd = 0; // half the coefficient of x: |b|/g3 over 2|a|/g3
    int L = 0;          // digits of hd
    int sn = 0, sd = 0; // its square
    int Q = 0;          // digits of sn (and of sd when it is not 1)
    int V = 0, S = 0;   // the column of sn/sd in the work box; where the right side starts
    int W = 0, R = 0;   // where the moved left side starts; the new "=" while combining
    int rn = 0, rd = 0; // the right side D/4a² in lowest terms
    int Q2 = 0;         // digits of the wider of rn, rd
    int k = 0;          // the largest whole number whose square divides D
    int m = 0;          // 2|a|
    int g4 = 0;         // CommonDivisor(k, m)
    std::string dividedText; // the equation divided by a, fractions as a single "-"
};

Working working(const Problem &p);

// Digits of a whole number's text ("-12" has three).
int digits(int x);

} // namespace completing_the_square
