/*
 * Draws the letter and the four numbers of a·v + c = b·v + d from the shared generator, redrawing
 * until the equation has a whole, non-zero solution. The five choices and the text of each side
 * come from the linear_equation helpers. makeChoices fills the Problem's choice, rightChoice and
 * order, so generateProblem runs first.
 */
#include "lessons/unit03/solving_more_complex_linear_equations_model.h"

#include "lessons/unit03/linear_equation_text.h"

#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>

namespace solving_more_complex_linear_equations {

namespace {

// A whole number from lo to lo + n - 1: draw(19, -9) gives -9 to 9 and draw(31, -15) gives -15 to
// 15.
int draw(int n, int lo)
{
    return static_cast<int>(std::floor(platform::random().next() * n)) + lo;
}

} // namespace

Problem generateProblem()
{
    Problem p;
    p.letter = std::string(1, "mnrtxy"[draw(6, 0)]);
    for (;;) {
        p.a = draw(19, -9);
        p.b = draw(19, -9);
        p.c = draw(31, -15);
        p.d = draw(31, -15);
        if (p.a == 0 || p.b == 0 || p.c == 0 || p.d == 0)
            continue;
        // Keeps |a| at least |b| + 2, so a - b is never 0 and the remainder below is defined.
        if (std::abs(p.a) - std::abs(p.b) < 2)
            continue;
        // Since |c| differs from |d|, c never equals d, so the solution is never 0.
        if (std::abs(p.c) == std::abs(p.d) || std::abs(p.a) == std::abs(p.b))
            continue;
        // Only a whole quotient is kept: with a = 5, b = 3, c = 7, d = 11 the remainder is 0 and
        // solution() gives (11 - 7) / (5 - 3) = 2.
        if ((p.c - p.d) % (p.a - p.b) != 0)
            continue;
        return p;
    }
}

void makeChoices(Problem &p)
{
    linear_equation::MakeChoices(p.a, p.b, p.c, p.d, p.choice, p.rightChoice, p.order);
}

std::string leftSide(const Problem &p)
{
    return linear_equation::TermText(p.a, p.c, p.letter).text;
}

std::string rightSide(const Problem &p)
{
    return linear_equation::TermText(p.b, p.d, p.letter).text;
}

} // namespace solving_more_complex_linear_equations
