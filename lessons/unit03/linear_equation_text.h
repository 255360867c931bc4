#pragma once

// The side texts of the equations that the equation-solving lessons of unit 3 print: one side
// a·v + c written as the lessons write it ("-3m", "x + 5", "7", "0"), with the lengths that
// place the animated steps under its parts. No drawing: the lessons' scripts print these.

#include <array>
#include <string>

namespace linear_equation {

struct SideText {
    std::string text;  // "x + 5", "-3m", "-7", "0"
    int termLength = 0;  // characters of the variable term ("x": 1, "-3m": 3, none: 0)
    // Characters after the variable term less one: sign, blank and digits of a constant after a
    // term ("x + 5": 3), or one less than a lone constant's length ("12": 1).
    int constLength = 0;
};

// The side coef·letter + constant; a coefficient of 1 or -1 writes the letter alone.
SideText TermText(int coef, int constant, const std::string &letter);

} // namespace linear_equation

namespace linear_equation {

// A number as a whole part, numerator and denominator texts ("-2", "2", "3" for -2.666667;
// "", "-1", "3" for -.3333333; "4", "", "" for 4), the denominator the first of 1 to 18 that
// fits within 0.0001, so that the seven-digit texts NumStr writes of a single read back whole.
struct MixedNumber {
    std::string whole, numerator, denominator;
};
MixedNumber SplitMixedNumber(double x);

// The improper fraction of a choice text as the answer boxes print it: numerator and denominator
// (denominator 1 for a whole number).
void ChoiceFraction(const std::string &text, long &numerator, long &denominator);

} // namespace linear_equation

namespace linear_equation {

// The five choices of a·v + c = b·v + d: the solution (d - c)/(a - b), then -(c + d)/(a - b), the
// solution's opposite (one time in two a whole number from -38 to 38 instead), -(c + d)/(a + b)
// and a whole number from -38 to 38, each written as NumStr writes a single; a later choice equal
// in value to an earlier one is redrawn; one time in five the solution moves to entry 5 ("None
// of the above" is right, rightChoice 5); order[1..4] the choices shown in boxes A to D.
void MakeChoices(int a, int b, int c, int d, std::array<std::string, 6> &choice, int &rightChoice,
                 std::array<int, 6> &order);

} // namespace linear_equation

namespace linear_equation {

// Int(Rnd * n) + lo: a whole number from lo to lo + n - 1, one draw.
int Draw(int n, int lo);
// The letter of an equation, one draw: m, n, r, t, x or y.
std::string DrawLetter();

} // namespace linear_equation
