/*
 * Draws a two-digit root that is not a multiple of ten, then derives its square, the tens around
 * it and the square's last digit. From these come the choices, the prompt and the explanation's
 * digit case. digitCase depends only on that last digit.
 */
#include "lessons/decimals/square_roots_of_perfect_squares_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/chars.h"
#include "platform/runtime.h"

namespace square_roots_of_perfect_squares {

Problem generateProblem()
{
    Problem p;
    do {
        // The range 11 to 69 keeps the square between 121 and 4761. Redrawing a root that ends in
        // 0 keeps lowerTen below the root and the square's last digit nonzero.
        p.root = int(Rand(11, 69));
    } while (p.root % 10 == 0);
    p.square = p.root * p.root;
    // For example, 54 gives lowerTen 50 and upperTen 60.
    p.lowerTen = p.root / 10 * 10;
    p.upperTen = p.lowerTen + 10;
    p.squareLastDigit = p.square % 10;
    return p;
}

void makeChoices(Problem &p)
{
    // The wrong answers stay within the root's ten.
    const int step = p.root % 10 <= 5 ? 1 : -1;
    for (int i = 1; i <= 4; ++i)
        p.choice[std::size_t(i)] = NumStr(p.root + step * (i - 1));
    p.rightChoice = 1;
}

std::string prompt(const Problem &p)
{
    return "Find the square root of " + NumStr(p.square) + ".";
}

DigitCase digitCase(int squareLastDigit)
{
    const std::string x = platform::chars::Times;
    const auto pair = [&](int a, int b, int last) {
        const std::string A = std::to_string(a), B = std::to_string(b), L = std::to_string(last);
        DigitCase c;
        c.first = a;
        c.second = b;
        c.tail = " is " + L + ".  " + "So the last digit of the square root must be " + A + " or " +
            B + ".";
        c.line = "The last digit must be " + A + " or " + B;
        c.why = "Why?  Because " + A + " " + x + " " + A + " = " + std::to_string(a * a) + " and " +
            B + " " + x + " " + B + " = " + std::to_string(b * b) +
            " and no other digits have a square ending in " + L + ".";
        c.third = "Let's try both to see which is the right answer.";
        return c;
    };
    // A root ending in 1 or 9 gives a square ending in 1, 2 or 8 gives 4, 4 or 6 gives 6, 3 or 7
    // gives 9, and 5 gives 5. Any other last digit ends the program.
    switch (squareLastDigit) {
    case 1:
        return pair(1, 9, 1);
    case 4:
        return pair(2, 8, 4);
    case 6:
        return pair(4, 6, 6);
    case 9:
        return pair(3, 7, 9);
    case 5: {
        DigitCase c;
        c.first = 5;
        c.tail = " is 5.  So the last digit of the square root must be 5.";
        c.line = "The last digit must be 5";
        c.why = "Why?  Because 5 " + x + " 5 = 25 and no other digit has a square ending in 5.";
        c.third = "Let's check to be sure we have found the right answer.";
        return c;
    }
    default:
        platform::endProgram();
    }
}

} // namespace square_roots_of_perfect_squares
