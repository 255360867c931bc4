/*
 * Draws the problems of the quadratic formula lesson from the shared random generator and writes
 * their roots as text. drawProblem takes an equation from generateProblem; when its discriminant
 * is negative, it keeps drawing a second equation until one has a discriminant of at least 0, so
 * the choices always come from an equation with real roots. makeChoices turns that source equation
 * into choices 1 to 4 through RootFractionText, which reduces the numbers and hands them to
 * unit12::writtenRoots. The draws come in a fixed order, so adding or moving one Rnd call changes
 * every problem drawn after it.
 */
#include "lessons/unit12/quadratic_formula_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace quadratic_formula {

namespace {

float Rnd()
{
    return platform::random().next();
}

int fromMinus9To9()
{
    // For a draw in [0, 1), floor(19 · draw) is 0 to 18, so the result runs from -9 to 9; a draw
    // of 0.5 gives 9 - 9 = 0.
    return static_cast<int>(std::floor(19 * Rnd())) - 9;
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

unit12::WrittenRoots RootFractionText(int p, int q, int r)
{
    // k is the whole number outside √q, and g divides it along with p and r: p = -2, q = 12, r = 4
    // gives k = 2, g = 2 and (-1 ± √3)/2.
    const int k = unit12::rootFactor(q);
    int g = std::gcd(std::gcd(k, std::abs(p)), std::abs(r));
    // g is 0 only when k, p and r are all 0, and 1 keeps the divisions in writtenRoots defined.
    if (g == 0)
        g = 1;
    // A negative g makes the denominator positive: p = 1, q = 5, r = -2 gives g = -1 and (-1 ±
    // √5)/2.
    if (r < 0)
        g = -g;
    return unit12::writtenRoots(p, q, r, k, g, true);
}

std::string equationText(int a, int b, int c)
{
    std::string s;
    if (a < 0)
        s += "-";
    if (std::abs(a) > 1)
        s += NumStr(std::abs(a));
    s += "x\x91 ";
    if (b != 0) {
        s += signOf(b) + " ";
        if (std::abs(b) > 1)
            s += NumStr(std::abs(b));
        s += "x ";
    }
    if (c != 0)
        s += signOf(c) + " " + NumStr(std::abs(c)) + " = 0";
    else
        s += "= 0";
    return s;
}

Equation generateProblem()
{
    Equation e;
    for (;;) {
        const float r1 = Rnd(), r2 = Rnd();
        // The first factor is 1 to 9 and the second is -1 or 1, so a is never 0; r2 = 0.5 and r1 =
        // 0.3 give 5 · -1 = -5.
        e.a = static_cast<int>(std::floor(9 * r2 + 1)) * (2 * static_cast<int>(std::floor(2 * r1)) - 1);
        e.b = fromMinus9To9();
        e.c = fromMinus9To9();
        // r5 is drawn on every pass, whether it is used or not, so each pass takes exactly five
        // draws.
        const float r5 = Rnd();
        e.d = e.b * e.b - 4 * e.a * e.c;
        if (e.b == 0 && e.c == 0)
            continue;
        // d < 1 also catches d = 0, a double root: such an equation is drawn again when r5 < 0.56
        // and kept otherwise.
        if (e.d < 1 && r5 < 0.56f)
            continue;
        break;
    }
    e.equationText = equationText(e.a, e.b, e.c);
    return e;
}

void makeChoices(const Equation &e, Problem &p)
{
    const int a = e.a, b = e.b, c = e.c;
    p.choice[1] = RootFractionText(-b, e.d, 2 * a);

    // r2 is 4ac, or 1 when c is 0, so with a never 0 the denominator of choices 2 and 3 is never
    // 0.
    const int q2 = b * b - 2 * a, r2 = c != 0 ? 4 * a * c : 1;
    p.choice[2] = RootFractionText(-b, q2, r2);

    int p3 = -2 * a, q3 = b * b - b;
    if (2 * a == b) {
        p3 = b * b;
        q3 = std::abs(-b - 2 * a);
    }
    p.choice[3] = RootFractionText(p3, q3, r2);

    int p4 = r2, q4 = q3, r4 = p3;
    if (4 * a * c == b) {
        p4 = b * b;
        q4 = std::abs(-b - 4 * a * c);
        r4 = 2 * a;
    }
    p.choice[4] = RootFractionText(p4, q4, r4);
}

Problem drawProblem()
{
    Problem p;
    for (;;) {
        p.shown = generateProblem();
        p.source = p.shown;
        p.rightChoice = 1;
        if (p.shown.d < 0) {
            p.rightChoice = 5;
            do
                p.source = generateProblem();
            while (p.source.d < 0);
        }
        makeChoices(p.source, p);
        p.order = ShuffledBoxOrder(4);
        // Only boxes 1 to 4 are shuffled; order[5] stays 5, so "No real roots" always sits in box
        // E and a rightChoice of 5 is always found in box 5.
        p.order[5] = 5;
        // Two choices that name the same roots, as text or as numbers, would put one answer in
        // two boxes: the whole problem is drawn again.
        bool clash = false;
        for (int i = 1; i <= 4; ++i)
            for (int j = i + 1; j <= 4; ++j)
                clash = clash || p.choice[static_cast<std::size_t>(i)].num + p.choice[static_cast<std::size_t>(i)].den ==
                                     p.choice[static_cast<std::size_t>(j)].num + p.choice[static_cast<std::size_t>(j)].den ||
                        p.choice[static_cast<std::size_t>(i)].sameRootsAs(p.choice[static_cast<std::size_t>(j)]);
        if (!clash)
            return p;
    }
}

int rightBox(const Problem &p)
{
    // Returns 0 only when no box holds rightChoice.
    for (int k = 1; k <= 5; ++k)
        if (p.order[static_cast<std::size_t>(k)] == p.rightChoice)
            return k;
    return 0;
}

} // namespace quadratic_formula
