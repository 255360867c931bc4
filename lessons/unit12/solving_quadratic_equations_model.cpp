/*
 * Draws a pair of roots, builds the equation from them, and turns the pair into five answer
 * choices. generateProblem calls drawFactorPair once. makeChoices must then run on the same
 * Problem, because it reads m, n and c, fills factorPairs and chosenPairs, and writes the choice
 * texts that answerFontSize measures. Every draw here goes through Rnd, so the order of these
 * calls fixes the sequence of random numbers.
 */
#include "lessons/unit12/solving_quadratic_equations_model.h"

#include "engine/flow/answer_boxes.h"
#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace solving_quadratic_equations {

namespace {

float Rnd()
{
    return platform::random().next();
}

int oneToTen()
{
    // For Rnd in [0, 1), floor(Rnd * 10) is 0 to 9, so the result is 1 to 10.
    return static_cast<int>(std::floor(Rnd() * 10.0f)) + 1;
}

// Two pairs name the same two roots, in either order.
bool samePair(const FactorPair &x, const FactorPair &y)
{
    return (x.m == y.m && x.n == y.n) || (x.m == y.n && x.n == y.m);
}

} // namespace

FactorPair drawFactorPair()
{
    FactorPair p;
    // A pair that sums to zero would make b zero, so it is drawn again; for example, (4, -4) is
    // rejected.
    do {
        p.m = oneToTen();
        p.n = oneToTen();
        if (Rnd() < 0.5f)
            p.m = -p.m;
        if (Rnd() < 0.5f)
            p.n = -p.n;
    } while (p.m + p.n == 0);
    // Swapping on absolute value keeps |m| <= |n|, so (-7, 3) becomes (3, -7). Equal sizes stay in
    // the order they were drawn.
    if (std::abs(p.m) > std::abs(p.n))
        std::swap(p.m, p.n);
    return p;
}

std::string quadraticText(int b, int c)
{
    // b is never 0 and c is never 0, because both sizes are at least 1. A b of size 1 prints as
    // "1x".
    return std::string("x\x91 ") + (b < 0 ? "-" : "+") + " " + NumStr(std::abs(b)) + "x " +
           (c > 0 ? "+" : "-") + " " + NumStr(std::abs(c));
}

Problem generateProblem()
{
    Problem p;
    const FactorPair f = drawFactorPair();
    p.m = f.m;
    p.n = f.n;
    // (x + m)(x + n) expands with b = m + n and c = m·n. For example, m = 2, n = -5 gives b = -3
    // and c = -10.
    p.b = p.m + p.n;
    p.c = p.m * p.n;
    p.quadraticText = quadraticText(p.b, p.c);
    return p;
}

std::string answerText(const FactorPair &p)
{
    return "x = " + NumStr(-p.m) + ", x = " + NumStr(-p.n);
}

std::string factorText(int k)
{
    return "(x " + SignedNumberText(k) + ")";
}

void makeChoices(Problem &p)
{
    // The factor pairs of c, the larger factor first; a square root's pair is never listed.
    p.factorPairs.clear();
    const int ac = std::abs(p.c);
    // Trace for c = 6: i = 6 and i = 3 fail ac / i > i, i = 2 adds (3, 2) and (-3, -2), and i = 1
    // adds (6, 1) and (-6, -1).
    for (int i = ac; i >= 1; --i)
        if (ac % i == 0 && ac / i > i) {
            p.factorPairs.push_back({p.c / i, i});
            p.factorPairs.push_back({-p.c / i, -i});
        }

    p.chosenPairs[0] = {p.m, p.n};
    // The right pair with both signs changed. samePair also keeps it from being chosen a second
    // time.
    p.chosenPairs[1] = {-p.m, -p.n};
    std::size_t next = 0;
    for (int k = 3; k <= 5; ++k) {
        FactorPair candidate;
        bool repeats = true;
        while (repeats) {
            // next advances even when a candidate is rejected, so a list entry that matches an
            // earlier choice is passed over for good.
            candidate = next < p.factorPairs.size() ? p.factorPairs[next++] : drawFactorPair();
            repeats = std::any_of(p.chosenPairs.begin(), p.chosenPairs.begin() + (k - 1),
                                  [&](const FactorPair &e) { return samePair(e, candidate); });
        }
        p.chosenPairs[static_cast<std::size_t>(k - 1)] = candidate;
    }
    for (std::size_t k = 1; k <= 5; ++k)
        p.choice[k] = answerText(p.chosenPairs[k - 1]);

    p.rightChoice = 1;
    // When this draw is below 0.1, box A repeats the fifth pair's text. The right pair then
    // appears in no box, and choice 5, "None of the above", is correct.
    if (Rnd() < 0.1f) {
        p.choice[1] = p.choice[5];
        p.rightChoice = 5;
    }
}

int answerFontSize(const Problem &p)
{
    int size = AnswerFontSize;
    // size carries over from one choice to the next, so it only shrinks. It stops at 10 even if a
    // choice still does not fit, and choice 5 is never measured.
    for (std::size_t k = 1; k <= 4; ++k)
        while (size > 10 && !picAnswerTextFits(p.choice[k], AnswerBoxColumns, size))
            --size;
    return size;
}

} // namespace solving_quadratic_equations
