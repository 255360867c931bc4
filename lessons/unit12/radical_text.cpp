/*
 * Turns a solution (p ± √q)/r into the numbers and texts a WrittenRoots holds, and compares two
 * solutions exactly. rootFactor finds the square part of q through largestSquareRootFactor.
 * writtenRoots divides by the caller's g and writes the texts. radicalMarks gives the numerator
 * the backquote marks that the radical printers read.
 */
#include "lessons/unit12/radical_text.h"

#include "engine/flow/utilities.h"

#include "platform/chars.h"

#include <cstdlib>

namespace unit12 {

bool WrittenRoots::sameRootsAs(const WrittenRoots &o) const
{
    // P/N = P'/N' and K²R/N² = K'²R'/N'², cross-multiplied.
    return p * o.n == o.p * n && k * k * r * o.n * o.n == o.k * o.k * o.r * n * n;
}

std::string radicalMarks(const std::string &s)
{
    std::string out;
    bool radical = false;
    for (char ch : s) {
        if (std::string(1, ch) == platform::chars::SquareRoot) {
            out += '`';
            radical = true;
        } else {
            out += ch;
        }
    }
    // A single closing mark goes at the very end because the radicand always ends the numerator,
    // so "-1 ± √3" becomes -1 ± `3`.
    if (radical)
        out += '`';
    return out;
}

long largestSquareRootFactor(long q)
{
    long k = 1;
    // Keeps the last i whose square divides q; for q = 72, the values 1, 2, 3 and 6 divide, so the
    // result is 6 (72 = 36 · 2).
    for (long i = 1; i * i <= q; ++i)
        if (q % (i * i) == 0)
            k = i;
    return k;
}

int rootFactor(int q)
{
    int k = 1;
    // q from 1 to 3 and any negative q keep k = 1.
    if (q >= 4)
        k = static_cast<int>(largestSquareRootFactor(q));
    if (q == 0)
        k = 0;
    return k;
}

WrittenRoots writtenRoots(int p, int q, int r, int k, int g, bool bareZero)
{
    const bool bare = bareZero && p == 0;
    WrittenRoots w;
    w.p = p / g;
    w.n = r / g;
    w.num = bare ? "" : NumStr(p / g);
    if (q != 0) {
        w.num += bare ? platform::chars::PlusOrMinus : " " + platform::chars::PlusOrMinus + " ";
        const int coefficient = std::abs(k / g);
        // rootLeft is false when the radicand comes out as 1: q = 16, k = 4, g = 2 writes the
        // coefficient 2 with no radical.
        const bool rootLeft = q > 0 && q / (k * k) > 1;
        if (coefficient != 1 || !rootLeft)
            w.num += NumStr(coefficient);
        w.k = coefficient;
        if (rootLeft) {
            w.r = q / (k * k);
            w.num += platform::chars::SquareRoot + NumStr(w.r);
        }
    } else {
        w.k = 0;
    }
    w.den = w.n == 1 ? "" : NumStr(w.n);
    return w;
}

} // namespace unit12
