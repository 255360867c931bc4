#pragma once

// What the three lessons of unit 9 share about a system of two linear equations
// a1 x + b1 y = c1, a2 x + b2 y = c2 with a whole-number solution: the standard-form texts of its
// equations, the text of an ordered pair, and the four ordered pairs offered as answers (the
// solution, the solution reversed and a drawn wrong pair with its reverse, repaired until the four
// texts differ, then shuffled). No drawing here.

#include <array>
#include <string>

namespace systems {

// One draw of the shared generator: Int(Rnd x n), 0 to n - 1.
int drawBelow(int n);
// A sign draw then a size draw: (-1)^Int(2 Rnd) x Int(Rnd x n).
int drawSigned(int n);

// One draw of a system as graphing and elimination draw it, into p's solX, solY, b1, b2, a1, a2 in
// that order: the solution and the y coefficients from -4 to 4, each x coefficient a whole
// multiple (-3 to 3) of its y coefficient. Testing the draw is the lesson's.
template <class System>
void drawSystemOfMultiples(System &p)
{
    p.solX = drawBelow(9) - 4;
    p.solY = drawBelow(9) - 4;
    p.b1 = drawBelow(9) - 4;
    p.b2 = drawBelow(9) - 4;
    p.a1 = p.b1 * (drawBelow(7) - 3);
    p.a2 = p.b2 * (drawBelow(7) - 3);
}

// The texts of the coefficients in an equation: the x term that leads ("" for 1, "-" for -1, "-3"),
// the y term that follows (" + " for 1, " - " for -1, " + 2", " - 4"), and the whole equation
// ("4x + 2y = -2", "-x + y = 0").
std::string leadingXTerm(int a);
std::string followingYTerm(int b);
std::string equationText(int a, int b, int c);

// "(2,-1)", "(0,5)".
std::string pairText(int x, int y);

struct PairChoices {
    std::array<std::string, 5> pair{}; // pair[1] the solution, pair[2..4] the others
    int wrongX = 0, wrongY = 0;        // the drawn wrong pair
    std::array<int, 5> order{};        // order[k]: the choice that shows pair[k]
    std::array<std::string, 6> choice{}; // choice[1..4] in box order
    int rightChoice = 0;               // the choice (and box) of the solution
};

// The four answers of the solution (x, y), drawn in this order: the wrong pair's x (sign, size
// 0-9), its y (sign, size 0-6) again until the pair is neither the solution nor its reverse, a
// pair of 0-6 in place of every repeated text (the scan starting over after each), one unused
// draw when `unusedDraw`, then the shuffle of the four.
PairChoices makePairChoices(int x, int y, bool unusedDraw);

} // namespace systems
