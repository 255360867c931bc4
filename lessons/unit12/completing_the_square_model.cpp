/*
 * Draws and works out the "Completing the Square" problem. generateProblem takes five values per
 * attempt from the shared generator and keeps the first equation that has same-signed a and b, a
 * non-zero c, a positive discriminant and five distinct candidates. makeCandidates builds the
 * right solution and four wrong ones through SolutionText, makeChoices shuffles the boxes, and
 * working derives the layout numbers for the explanation. The order of the draws decides which
 * problem a seed yields.
 */
#include "lessons/unit12/completing_the_square_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace completing_the_square {

namespace {

float Rnd()
{
    return platform::random().next();
}

// A coefficient from two draws: its sign (negative below one half), then its size 1 to 9.
int signedCoefficient()
{
    const float r1 = Rnd(), r2 = Rnd();
    // floor(2·r1) is 0 or 1, which gives the sign -1 or +1, and floor(9·r2 + 1) gives 1 to 9. For
    // example, r1 = 0.3 and r2 = 0.5 give -5.
    return (2 * static_cast<int>(std::floor(2 * r1)) - 1) * static_cast<int>(std::floor(9 * r2 + 1));
}

std::string signOf(int v)
{
    return v < 0 ? "-" : "+";
}

} // namespace

int digits(int x)
{
    return static_cast<int>(NumStr(x).size());
}

int CommonDivisor(int x, int y)
{
    return std::gcd(x, y);
}

unit12::WrittenRoots SolutionText(int p, int q, int r)
{
    // The common factor is taken only when a square came out of q (k ≥ 2), and it takes the sign
    // of r when r is negative.
    const int k = unit12::rootFactor(q);
    int g = 1;
    if (k >= 2)
        g = CommonDivisor(CommonDivisor(k, std::abs(p)), std::abs(r));
    if (r < 0)
        g = -g;
    return unit12::writtenRoots(p, q, r, k, g, false);
}

std::string equationText(int a, int b, int c)
{
    // The coefficient of x is left out when |b| is 1, while a keeps its own sign. For example, a =
    // -3, b = -1, c = 4 gives "-3x", the square code, then " - x + 4 = 0".
    return NumStr(a) + "x\x91 " + signOf(b) + " " + (std::abs(b) == 1 ? "" : NumStr(std::abs(b))) +
           "x " + signOf(c) + " " + NumStr(std::abs(c)) + " = 0";
}

void makeCandidates(Problem &p)
{
    const int a = p.a, b = p.b, c = p.c, d = p.d;
    // Candidate 1 is the right solution, (-b ± √D)/2a. Each of the other four changes one piece: D
    // + 1, -2b, b not negated, or b² + ac over a.
    p.candidate[1] = SolutionText(-b, d, 2 * a);
    p.candidate[2] = SolutionText(-b, d + 1, 2 * a);
    p.candidate[3] = SolutionText(-2 * b, d, 2 * a);
    p.candidate[4] = SolutionText(b, d, 2 * a);
    p.candidate[5] = SolutionText(-b, b * b + a * c, a);
}

Problem generateProblem()
{
    Problem p;
    for (;;) {
        p.a = signedCoefficient();
        p.b = signedCoefficient();
        // c = floor(19r) - 9 ranges from -9 to 9; a c of 0 is rejected below.
        p.c = static_cast<int>(std::floor(19 * Rnd())) - 9;
        if (std::abs(p.a) == 1 || (p.a < 0) != (p.b < 0))
            continue;
        p.d = p.b * p.b - 4 * p.a * p.c;
        // d < 1 rejects both a double root and an equation with no real root.
        if (p.c == 0 || p.d < 1)
            continue;
        // Two candidates that name the same roots (the doubled -b and the wrong discriminant
        // over a agree when 8ac = -3b²) would put one answer in two boxes.
        makeCandidates(p);
        bool clash = false;
        for (int i = 1; i <= 5; ++i)
            for (int j = i + 1; j <= 5; ++j)
                clash = clash || p.candidate[i].sameRootsAs(p.candidate[j]);
        if (!clash)
            break;
    }
    p.equationText = equationText(p.a, p.b, p.c);
    return p;
}

void makeChoices(Problem &p)
{
    makeCandidates(p);
    float r = 0;
    do {
        // Each attempt draws a shuffle and one more value. The right answer is kept in box 5 only
        // when that value is at least one half, so it lands there less often than in the other
        // boxes.
        p.order = ShuffledBoxOrder(5);
        r = Rnd();
    } while (r < 0.5f && p.order[5] == 1);
}

int rightBox(const Problem &p)
{
    for (int k = 1; k <= 5; ++k)
        if (p.order[static_cast<std::size_t>(k)] == 1)
            return k;
    // Returns 0 when no box names candidate 1, as happens before makeChoices has filled order.
    return 0;
}

int writtenWidth(const std::string &text)
{
    return static_cast<int>(text.size());
}

Working working(const Problem &p)
{
    Working w;
    const int a = std::abs(p.a), b = std::abs(p.b), c = std::abs(p.c);
    // For a = 3, b = 5, c = -2: F = 1, g1 = g2 = g3 = 1, half is 5/6 and its square 25/36 (L = 1,
    // Q = 2), V = 24, S = 23, W = 8, R = 30, and D/36 stays 49/36 (Q2 = 2).
    w.F = a != b ? 1 : 0;
    w.g1 = CommonDivisor(a, b);
    w.g2 = CommonDivisor(a, c);
    // Doubling g1 when |b|/g1 is even also takes out the factor 2 of the halving. For example, a =
    // 2, b = 4 gives g3 = 4 and a half of 1/1, while a = 2, b = 6 gives g3 = 2 and 3/2.
    w.g3 = (b / w.g1) % 2 == 0 ? 2 * w.g1 : w.g1;
    w.hn = b / w.g3;
    w.hd = 2 * a / w.g3;
    w.L = digits(w.hd);
    w.sn = p.b * p.b / (w.g3 * w.g3);
    w.sd = 4 * a * a / (w.g3 * w.g3);
    w.Q = w.sd == 1 ? digits(w.sn) : std::max(digits(w.sn), digits(w.sd));
    w.V = 22 + 2 * w.L;
    w.S = 22 + w.F;
    w.W = 10 - w.Q;
    w.R = w.S + w.Q + 5;
    const int G = CommonDivisor(p.d, 4 * a * a);
    w.rn = p.d / G;
    w.rd = 4 * a * a / G;
    w.Q2 = std::max(digits(w.rn), digits(w.rd));
    w.k = static_cast<int>(unit12::largestSquareRootFactor(p.d));
    w.m = 2 * a;
    w.g4 = CommonDivisor(w.k, w.m);

    // Division by a: a coefficient that is no whole number is written as a single "-", its
    // numerator and denominator above and below it.
    const int ca = p.c * (p.a < 0 ? -1 : 1); // the sign of c/a
    // For a = 3, b = 5, c = -2 the text is "x", the square code, then " + -x - - = 0", with one
    // "-" standing for each fraction.
    w.dividedText = "x\x91 + ";
    if (b != a)
        w.dividedText += a / w.g1 == 1 ? NumStr(b / w.g1) : "-";
    w.dividedText += std::string("x ") + (ca < 0 ? "-" : "+") + " ";
    w.dividedText += a / w.g2 == 1 ? NumStr(c / w.g2) : "-";
    w.dividedText += " = 0";
    return w;
}

} // namespace completing_the_square
