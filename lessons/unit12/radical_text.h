#pragma once

// What the two radical lessons of unit 12 share: a solution x = (P ± K√R)/N as the lesson
// writes it, its exact value for comparing two answers, and the text the radical writers take.

#include <string>

namespace unit12 {

// The answer boxes that show solutions: their width in lesson columns and the column where a
// solution starts after "x =".
constexpr double AnswerBoxColumns = 19;
constexpr double RootColumn = 8;

// A written solution: numerator and denominator texts (the denominator "" when it is 1; the
// radical sign is code 133 and stands before the radicand, at the end of the numerator), and the
// numbers they show: P ± K√R over N (K 0 when there is no ± part, R 1 when there is no radical).
struct WrittenRoots {
    std::string num, den;
    long p = 0, k = 0, r = 1, n = 1;

    // The two values (P ± K√R) / N as exact numbers: the centre P/N and the square of the
    // half-spread K²R/N². Two answers name the same roots when both agree.
    bool sameRootsAs(const WrittenRoots &o) const;
};

// s with the radical sign (code 133) turned into the radicand's opening backquote and, when it
// then holds one, a closing backquote at its end: the radical writers' marks.
std::string radicalMarks(const std::string &s);

// The whole-number square root of the largest square that divides q (q >= 1), by trying
// every number.
long largestSquareRootFactor(long q);

// The whole number k taken out of √q: 0 for q = 0, else the root of the largest square that
// divides q (1 for q below 4).
int rootFactor(int q);

// The solution (p ± √q)/r written with k = rootFactor(q) taken out of the radical and p, k and r
// divided by g (g negative when r is, so that the denominator is positive). With bareZero a
// numerator whose p is 0 reads "±K√R" alone, else "0 ± K√R".
WrittenRoots writtenRoots(int p, int q, int r, int k, int g, bool bareZero);

} // namespace unit12
