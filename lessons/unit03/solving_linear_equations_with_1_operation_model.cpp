/*
 * Draws a one-operation equation and its five answer choices from the shared random generator.
 * generateProblem takes the letter once, then redraws kind, coefficient and constants until the
 * equation has a whole solution other than 0. makeChoices reads solution(), so it has to run after
 * generateProblem.
 */
#include "lessons/unit03/solving_linear_equations_with_1_operation_model.h"

#include "lessons/unit03/linear_equation_text.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace solving_linear_equations_1 {

namespace {

double Rnd()
{
    return platform::random().next();
}

using linear_equation::Draw;

} // namespace

Problem generateProblem()
{
    Problem p;
    p.letter = linear_equation::DrawLetter();
    for (;;) {
        p.kind = static_cast<int>(Rand(1, 2));
        if (p.kind == 1) {
            p.a = 1;
        } else {
            // Kind 2 needs a real coefficient. A coefficient of ±1 is redrawn here, and 0 is
            // caught below by restarting the loop.
            do
                p.a = Draw(19, -9);
            while (std::abs(p.a) == 1);
        }
        if (p.a == 0)
            continue;
        if (p.kind == 1) {
            do {
                p.c = Draw(31, -15);
                p.d = Draw(31, -15);
            } while (p.c == 0 || p.d == 0);
        } else {
            p.c = 0;
            do
                p.d = Draw(31, -15);
            while (p.d == 0);
        }
        // For kind 1, c = d would give the solution 0. Kind 2 never hits this check, since its c
        // is 0 and its d is not.
        if (std::abs(p.c) == std::abs(p.d))
            continue;
        // Keeps solution() whole. For example, kind 2 with a = -3 and d = 12 gives (0 - 12) % -3 =
        // 0, and the solution is -4.
        if ((p.c - p.d) % p.a != 0)
            continue;
        return p;
    }
}

void makeChoices(Problem &p)
{
    p.choice[1] = NumStr(p.solution());
    for (;;) {
        for (std::size_t k = 2; k <= 5; ++k)
            p.choice[k] = NumStr(static_cast<int>(std::floor(Rnd() * 77 - 38)));
        // The solution takes part in the check, so no distractor can equal it. Any clash redraws
        // all four distractors.
        const std::vector<std::string> all(p.choice.begin() + 1, p.choice.end());
        bool clash = false;
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = i + 1; j < all.size(); ++j)
                clash = clash || all[i] == all[j];
        if (!clash)
            break;
    }
    p.rightChoice = 1;
    if (Rnd() < 0.2) {
        p.rightChoice = 5;
        // The solution moves behind "None of the above", and the distractor from entry 5 takes its
        // place in entry 1.
        std::swap(p.choice[1], p.choice[5]);
    }
}

std::string leftSide(const Problem &p)
{
    return linear_equation::TermText(p.a, p.c, p.letter).text;
}

std::string rightSide(const Problem &p)
{
    return linear_equation::TermText(0, p.d, p.letter).text;
}

} // namespace solving_linear_equations_1
