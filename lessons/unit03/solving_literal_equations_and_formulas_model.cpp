/*
 * Draws a literal equation in one of three forms, builds its four answer texts and the box order,
 * and formats the equation for the lesson. Every draw goes through the shared random generator in
 * a fixed sequence. The form comes first, then the letters and numbers with their redraws, and
 * then, in makeChoices, the four draws of the box shuffle. So the same seed always rebuilds the
 * same problem and the same boxes.
 */
#include "lessons/unit03/solving_literal_equations_and_formulas_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>

namespace solving_literal_equations {

namespace {

std::string letter()
{
    // kLetters has 20 characters, so floor(next · 20) indexes 0 to 19.
    const int k = static_cast<int>(std::floor(platform::random().next() * 20));
    return std::string(1, kLetters[k]);
}

int number()
{
    // floor(next · 19) gives 0 to 18, which the shift turns into -9 to 9.
    return static_cast<int>(std::floor(platform::random().next() * 19)) - 9;
}

// a and b, both again while one is 0 or they have the same size.
void drawAB(Problem &p)
{
    do {
        p.a = number();
        p.b = number();
    } while (p.a * p.b == 0 || std::abs(p.a) == std::abs(p.b));
}

} // namespace

Problem generateProblem()
{
    Problem p;
    p.form = static_cast<int>(std::floor(platform::random().next() * 3)) + 1;
    if (p.form == 1) {
        // All four letters are drawn and kept distinct every time, even when l4 goes unused, so
        // the number of draws stays the same.
        do {
            p.l1 = letter();
            p.l2 = letter();
            p.l3 = letter();
            p.l4 = letter();
        } while (p.l1 == p.l2 || p.l1 == p.l3 || p.l1 == p.l4 || p.l2 == p.l3 || p.l2 == p.l4 ||
                 p.l3 == p.l4);
        drawAB(p);
        // One more draw picks L3's shape: below 0.33 it becomes the product L3L4, below 0.66 it
        // becomes the number b, and otherwise it stays a letter.
        const float r = platform::random().next();
        if (r < 0.33f)
            p.l3 += p.l4;
        else if (r < 0.66f)
            p.l3 = NumStr(p.b);
    } else if (p.form == 2) {
        do {
            p.l1 = letter();
            p.l2 = letter();
            p.l3 = letter();
        } while (p.l1 == p.l2 || p.l1 == p.l3 || p.l2 == p.l3);
        drawAB(p);
    } else {
        for (;;) {
            do {
                p.l1 = letter();
                p.l2 = letter();
            } while (p.l1 == p.l2);
            // A draw with a > 0 and b < 0 is redrawn, so any minus sign in a/b is on a.
            do {
                p.a = number();
                p.b = number();
                p.d = number();
            } while (p.a * p.b * p.d == 0 || std::abs(p.a) == std::abs(p.b) ||
                     (p.a > 0 && p.b < 0));
            double a = p.a, b = p.b;
            // For example, a = 4, b = 6 reduces to 2/3 and is kept. A draw of a = 4, b = 2 reduces
            // to 2 over 1, and the whole form 3 draw, letters included, repeats.
            ReduceFraction(a, b);
            p.a = static_cast<int>(a);
            p.b = static_cast<int>(b);
            // A coefficient or denominator of 1 would make it a different kind of equation.
            if (std::abs(p.a) != 1 && std::abs(p.b) != 1)
                break;
        }
    }
    return p;
}

void makeChoices(Problem &p)
{
    auto &ch = p.choice;
    if (p.form == 1) {
        // Choice 1 moves a·L2 across the "=" with its sign flipped. The distractors keep a's sign,
        // use b in place of a, or do both.
        const std::string sign = p.a < 0 ? " + " : " - ";
        const std::string other = p.a < 0 ? " - " : " + ";
        const std::string head = p.l1 + " = " + p.l3;
        ch[1] = form1Solution(p);
        ch[2] = head + other + CoefText(std::abs(p.a)) + p.l2;
        ch[3] = head + sign + CoefText(std::abs(p.b)) + p.l2;
        ch[4] = head + other + CoefText(std::abs(p.b)) + p.l2;
    } else if (p.form == 2) {
        // k = a - b is never 0 (drawAB makes sure of this). Its sign goes in front, and |k| is the
        // denominator. The distractors flip that sign, L2's sign, or both.
        const int k = p.a - p.b;
        const std::string sg = k < 0 ? "-" : "";
        const std::string other = k < 0 ? "" : "-";
        const std::string den = ")/" + NumStr(std::abs(k));
        ch[1] = sg + "(" + p.l3 + " - " + p.l2 + den;
        ch[2] = other + "(" + p.l3 + " - " + p.l2 + den;
        ch[3] = sg + "(" + p.l3 + " + " + p.l2 + den;
        ch[4] = other + "(" + p.l3 + " + " + p.l2 + den;
    } else {
        // r/s is the inverse b/a and gives the right answer. u/v is a/b itself, the multiplier
        // left uninverted. Each of the two also appears negated.
        double r = p.b, s = p.a, u = p.a, v = p.b;
        ReduceFraction(r, s);
        ReduceFraction(u, v);
        const std::string part = "(" + p.l2 + " " + SignedNumberText(p.d) + ")";
        ch[1] = NumStr(r) + part + "/" + NumStr(s);
        ch[2] = NumStr(-r) + part + "/" + NumStr(s);
        ch[3] = NumStr(u) + part + "/" + NumStr(v);
        ch[4] = NumStr(-u) + part + "/" + NumStr(v);
    }
    // The right answer is always choice 1; only order moves it among the boxes.
    p.rightChoice = 1;
    int picks[4];
    ShuffleInto(4, 4, picks);
    for (int k = 1; k <= 4; ++k)
        p.order[static_cast<std::size_t>(k)] = picks[k - 1];
}

std::string form1Solution(const Problem &p)
{
    return p.l1 + " = " + p.l3 + (p.a < 0 ? " + " : " - ") + CoefText(std::abs(p.a)) + p.l2;
}

std::string prompt(const Problem &p)
{
    return "Solve for " + p.l1 + ":";
}

std::string equationText(const Problem &p)
{
    if (p.form == 1)
        return p.l1 + SignedCoefText(p.a) + p.l2 + " = " + p.l3;
    if (p.form == 2)
        return CoefText(p.a) + p.l1 + " + " + p.l2 + " = " + CoefText(p.b) + p.l1 + " + " + p.l3;
    return " = " + p.l2 + " " + SignedNumberText(p.d);
}

std::string fractionNumerator(const Problem &p)
{
    return NumStr(p.a) + p.l1;
}

std::string fractionDenominator(const Problem &p)
{
    return NumStr(p.b);
}

int equalsPosition(const Problem &p)
{
    return platform::InStr(equationText(p), "=");
}

} // namespace solving_literal_equations
