#pragma once

// The mathematics of "The Equation of a Line": a line given by its slope and y-intercept, or by
// the two points where it crosses the axes, and five equations in slope-intercept form, one of
// them the line's (or, one time in five, none of the four shown: box E "None of the above").
// Everything is drawn from the shared random generator in a fixed order, so a retry, a review, an
// explanation and a test item of one seed rebuild the same line, choices and box order. No
// drawing here: the script shows what these functions give.

#include <array>
#include <string>
#include <vector>

namespace equation_of_a_line {

enum Kind { SlopeAndIntercept = 0, TwoPoints = 1 };

struct Problem {
    int rightChoice = 1; // 1, or 5 when "None of the above" is right
    int kind = SlopeAndIntercept;
    // For choice k (1..5) the points (coord[4k-3], coord[4k-2]) and (coord[4k-1], coord[4k]):
    // (x1, 0) on the x-axis and (0, y2) on the y-axis. Choice 1 is the problem's line, through
    // (a, 0) and (0, b).
    std::array<int, 21> coord{};
    std::string slopeText; // -b/a: "-3/4", "2", "-1"
    std::string bText;     // b
    std::array<std::string, 6> choice{}; // the equations, no blanks: "y=(-3/4)x+3", "x=0"

    int a() const { return coord[1]; }
    int b() const { return coord[4]; }
};

// The draws of a problem: whether "None of the above" is right, the kind, a and b (never 0; a 0
// draws everything again), the two free lines; the kind and the lines drawn again while two
// equations read alike.
Problem generateProblem(int numChoices = 5);

// The equation of choice k of a problem, as the choice texts write it.
std::string choiceEquation(const Problem &p, int k);
// An equation as the boxes show it: a blank on each side of its "=".
std::string boxText(const std::string &equation);

// The rows 5, 6 and 7 of the problem (the given data) and row 9 (the question).
std::vector<std::string> givenRows(const Problem &p);
std::string questionRow();

// The numerator and denominator of the slope formula worked from the two points: "3-0" over
// "0-4" (a = 4, b = 3), "0+2" for a = -2.
std::string slopeNumerator(const Problem &p);
std::string slopeDenominator(const Problem &p);

} // namespace equation_of_a_line
