/*
 * Builds one Yes/No problem and the texts that show and explain it. generateProblem makes every
 * random draw: the shape, the coefficients and the pair. It then sets C so that the pair lies on
 * the line, and may shift x by one so that the pair misses it. The other functions only read the
 * finished Problem. verdictSentence rechecks the pair by comparing lhs() with rhs().
 */
#include "lessons/unit08/linear_equations_in_two_variables_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cstdlib>

namespace linear_equations_in_two_variables {

namespace {

int draw(int lo, int hi)
{
    return static_cast<int>(Rand(lo, hi));
}

// A coefficient and its variable: "3(2)", "-4(-1)".
std::string term(int coef, int value)
{
    return NumStr(coef) + "(" + NumStr(value) + ")";
}

// The constant after a term: " + 5", or " - 5" for 0 and below.
std::string signOf(int c)
{
    return c > 0 ? " + " : " - ";
}

} // namespace

// Gives the side that holds the x term, or for kind 3 the By side; rhs() gives the other side, so
// the pair solves the equation exactly when they are equal.
int Problem::lhs() const
{
    switch (kind) {
    case 1:
        return A * x + B * y;
    case 2:
        return A * x;
    default:
        return B * y;
    }
}

int Problem::rhs() const
{
    switch (kind) {
    case 1:
        return C;
    case 2:
        return B * y + C;
    default:
        return A * x + C;
    }
}

Problem generateProblem()
{
    Problem p;
    p.kind = draw(1, 3);
    do
        p.A = draw(-6, 6);
    while (std::abs(p.A) < 2);
    do
        p.B = draw(-6, 6);
    while (std::abs(p.B) < 2 || p.B == p.A);
    // The inner loops keep x and y off zero; the outer loop redraws both until they differ.
    do {
        do
            p.x = draw(-6, 6);
        while (p.x == 0);
        do
            p.y = draw(-6, 6);
        while (p.y == 0);
    } while (p.y == p.x);
    // C is solved from the drawn pair. For example, kind 2 with A=3, x=2, B=4, y=-1 gives C = 6 -
    // (-4) = 10, so "3x = 4y + 10" holds at 6 = 6.
    switch (p.kind) {
    case 1:
        p.C = p.A * p.x + p.B * p.y;
        break;
    case 2:
        p.C = p.A * p.x - p.B * p.y;
        break;
    default:
        p.C = p.B * p.y - p.A * p.x;
        break;
    }
    if (platform::random().next() > 0.5) {
        p.pairIsSolution = 1;
    } else {
        // Moving x by one misses the line by A, never 0.
        p.pairIsSolution = 0;
        p.x += 1;
    }
    return p;
}

std::string equationText(const Problem &p)
{
    switch (p.kind) {
    case 1:
        return NumStr(p.A) + "x " + (p.B > 0 ? "+ " : "- ") + NumStr(std::abs(p.B)) + "y = " +
            NumStr(p.C);
    case 2:
        return NumStr(p.A) + "x = " + NumStr(p.B) + "y " + (p.C > 0 ? "+ " : "- ") +
            NumStr(std::abs(p.C));
    default:
        return NumStr(p.B) + "y = " + NumStr(p.A) + "x " + (p.C > 0 ? "+ " : "- ") +
            NumStr(std::abs(p.C));
    }
}

std::string questionLine(const Problem &p)
{
    return "Is the ordered pair (" + NumStr(p.x) + "," + NumStr(p.y) + ") a solution";
}

Substituted substituted(const Problem &p)
{
    switch (p.kind) {
    case 1:
        return {term(p.A, p.x), p.B > 0 ? " + " : " - ", term(std::abs(p.B), p.y), " = ",
                NumStr(p.C)};
    case 2:
        return {term(p.A, p.x), " = ", term(p.B, p.y), signOf(p.C), NumStr(std::abs(p.C))};
    default:
        return {term(p.B, p.y), " = ", term(p.A, p.x), signOf(p.C), NumStr(std::abs(p.C))};
    }
}

// Worked for kind 1 with 3(2) + 4(-1): y < 0 gives column 7, so "3(2)" fills 7–10, " + " fills
// 11–13, "4(-1)" fills 14–18 and "=" lands on 20. The bases fit one-digit coefficients and values.
int substitutedColumn(const Problem &p)
{
    // Each minus sign left of the "=" takes one column more on the left.
    switch (p.kind) {
    case 1:
        return 8 - (p.x < 0) - (p.y < 0) - (p.A < 0);
    case 2:
        return 15 - (p.x < 0) - (p.A < 0);
    default:
        return 15 - (p.y < 0) - (p.B < 0);
    }
}

std::string verdictSentence(const Problem &p)
{
    // The verdict is recomputed from the two sides rather than read from pairIsSolution; a moved x
    // misses the line by A, so both agree.
    const bool holds = p.lhs() == p.rhs();
    return "Since the final statement " + NumStr(p.lhs()) + " = " + NumStr(p.rhs()) +
        (holds ? " is true, " : " is false, ") + " we know the ordered pair (" + NumStr(p.x) +
        "," + NumStr(p.y) + (holds ? ") \\rIS\\z a solution." : ") \\rIS NOT\\z a solution.");
}

} // namespace linear_equations_in_two_variables
