#pragma once

// The mathematics of "Solving Systems by Elimination": a system a1 x + b1 y = c1, a2 x + b2 y = c2
// with a whole-number solution whose numbers are 2 to 4 in size, drawn from the shared random
// generator until it passes the lesson's tests; its standard-form texts; the four ordered pairs
// offered as answers; the plan that makes the y terms opposite (multiply equation 1, equation 2
// or both); and the lines of the walk-through, with their x terms, y terms and equals signs in
// columns. No drawing here.

#include "lessons/unit09/systems.h"

#include <array>
#include <string>

namespace solving_systems_by_elimination {

struct Problem {
    int a1 = 0, b1 = 0, a2 = 0, b2 = 0, c1 = 0, c2 = 0;
    int solX = 0, solY = 0;
    int attempts = 0;
    std::string equation1, equation2; // "4x + 2y = -2"
    systems::PairChoices choices;
};

// The eight tests of a system (c1 and c2 computed on the way), in their order.
bool checkSystem(Problem &p);
// Attempts of six draws (solX, solY, b1, b2, the factors of a1 and a2) until one passes.
void generateSystem(Problem &p);
// The equation texts, then the four answers (with one unused draw).
void prepareSystem(Problem &p);
// generateSystem, then prepareSystem.
Problem generateProblem();
// The system of concept screen 4: 4x + 2y = -2, -x + 4y = 14 (solution (-2,3)), checked and
// prepared; its answers are drawn but never shown.
Problem conceptSystem();

// The plan that eliminates y and the working equations after it.
struct Plan {
    int elimCase = 0;                 // 2, 3, 4 multiply equation 2; 5 equation 1; 6 both
    int multiplier1 = 0, multiplier2 = 0;
    std::array<int, 3> eq1{}, eq2{};  // x, y and right-hand side after the multiplication
    std::array<int, 3> orig1{};       // equation 1 as given
    std::array<int, 3> sum{};         // the two added; its y is 0
    bool multipliesEquation1() const { return elimCase == 5 || elimCase == 6; }
    bool multipliesEquation2() const { return elimCase != 5; }
};
Plan chooseMultipliers(const Problem &p);

// An equation in columns: characters 1-3 the x coefficient, 4 "x", 6 the sign and 7-9 the size of
// the y coefficient, 10 "y", 12 "=" ("-8x - 4y = 4", " -x + 4y = 14", " -9x       = 18").
std::string formatAlignedEquation(int x, int y, int c);
// "(1/2)", "(-1/9)".
std::string reciprocalText(int n);
// The plan's list of three steps (wiper-box markup): all of it plain when `red` is 0, else the
// items before item `red` plain and item `red` in red, the items after it left out.
std::string planList(const Plan &plan, int red);

// The lines of the solving for x and y, as the walk-through writes them.
struct Solving {
    std::string sumEquation;  // "-9x = 18"
    std::string multiplyLine; // "(-1/9)·-9x = 18·(-1/9)"
    std::string xSolution;    // "x = -2"
    int xValue = 0;
    std::string substituted;  // "4(-2) + 2y = -2"
    std::string simplified;   // "-8 + 2y = -2"
    std::string added;        // "2y = 6"
    int adding = 0;           // 8: the number added to both sides
    std::string ySolution;    // "y = 3"
};
Solving solving(const Problem &p, const Plan &plan);

} // namespace solving_systems_by_elimination
