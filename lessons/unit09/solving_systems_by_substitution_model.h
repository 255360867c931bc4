#pragma once

// The mathematics of "Solving Systems by Substitution": a system a1 x + y = a5, a3 x + a4 y = a6
// built backwards from a drawn whole-number solution and kept only when it passes the lesson's
// tests (216 systems, equally likely); its standard-form texts; the four ordered pairs offered as
// answers; and the lines of the worked explanation (equation 1 solved for y, substituted into
// equation 2, solved for x, x substituted back). No drawing here.

#include "lessons/unit09/systems.h"

#include <string>

namespace solving_systems_by_substitution {

struct Problem {
    // Equation 1: a1 x + a2 y = a5; equation 2: a3 x + a4 y = a6; a2 is always 1.
    int a1 = 0, a2 = 1, a3 = 0, a4 = 0, a5 = 0, a6 = 0;
    int x0 = 0, y0 = 0; // the solution
    int attempts = 0;
    std::string eq1, eq2; // "2x + y = 1", "9x + 3y = 9"
    systems::PairChoices choices;
};

// The ten tests of a system (a5 and a6 computed on the way), in their order.
bool checkSystem(Problem &p);
// Attempts of five draws (x0, y0, a4, the factor of a1, the factor of a3) until one passes.
void generateSystem(Problem &p);
// The equation texts, then the four answers.
void termTextsAndChoices(Problem &p);
Problem generateProblem();
// The system of concept screen 3: 2x + y = 1, 9x + 3y = 9 (solution (2,-3)), checked and
// prepared; its answers are drawn but never shown.
Problem conceptSystem();

// The texts of the worked explanation.
struct Explanation {
    std::string rewritten;       // "y = -2x+1"
    std::string substExpr;       // "-2x+1"
    std::string substituted;     // "9x + 3(-2x+1) = 9"
    std::string multipliedOut;   // "9x - 6x + 3 = 9"
    std::string combined;        // "3x + 3 = 9"
    std::string added;           // "3x = 6"
    int adding = 0;              // -3: the number added to both sides
    std::string xLine;           // "x = 2"
    std::string factor;          // "(1/3)"
    int xValue = 0;
    std::string withX;           // "2(2) + y = 1"
    std::string product;         // "4 + y = 1"
    std::string yLine;           // "y = -3"
    int addingForY = 0;          // -4
};
Explanation explanation(const Problem &p);
// The column of the "=" of the first half's worked lines: the furthest right of their "=" signs
// (the substituted line's, unless multiplying out lengthens the part before "=").
int EquationColumn(const Explanation &e);

// A leading x term ("3x", "-x", "x") and a later one (" - 6x", " + x"), a later constant (" + 3").
std::string leadingX(int v);
std::string laterX(int v);
std::string laterConstant(int v);

} // namespace solving_systems_by_substitution
