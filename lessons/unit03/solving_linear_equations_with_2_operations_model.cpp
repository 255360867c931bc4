/*
 * Draws a·letter + c = d. The letter is drawn once. Then a is redrawn until it is neither 0 nor 1,
 * and c and d are drawn together until neither is 0; the checks below can restart both. The
 * choices come from the shared linear_equation::MakeChoices, with 0 as the right side's variable
 * coefficient.
 */
#include "lessons/unit03/solving_linear_equations_with_2_operations_model.h"

#include "lessons/unit03/linear_equation_text.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>

namespace solving_linear_equations_2 {

using linear_equation::Draw;

Problem generateProblem()
{
    Problem p;
    p.letter = linear_equation::DrawLetter();
    for (;;) {
        do
            p.a = Draw(19, -9);
        while (p.a == 0 || p.a == 1);
        do {
            p.c = Draw(31, -15);
            p.d = Draw(31, -15);
        } while (p.c == 0 || p.d == 0);
        if (std::abs(p.c) == std::abs(p.d))
            continue;
        // Keeps the solution whole. For example, a = 3, c = 5, d = -7 gives (5 + 7) % 3 = 0, and
        // the solution is -4.
        if ((p.c - p.d) % p.a != 0)
            continue;
        return p;
    }
}

void makeChoices(Problem &p)
{
    linear_equation::MakeChoices(p.a, 0, p.c, p.d, p.choice, p.rightChoice, p.order);
}

std::string leftSide(const Problem &p)
{
    return linear_equation::TermText(p.a, p.c, p.letter).text;
}

std::string rightSide(const Problem &p)
{
    return linear_equation::TermText(0, p.d, p.letter).text;
}

} // namespace solving_linear_equations_2
