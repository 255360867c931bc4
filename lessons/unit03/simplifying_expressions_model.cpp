/*
 * Draws a Simplifying Expressions problem and makes its text and answer choices. generateProblem
 * repeats whole rounds of draws until the numbers suit. It then builds the expression in the order
 * A, C, B, D and records where its operator signs fall. choiceText writes one "kv ± m" form, which
 * both simplified and makeChoices use.
 */
#include "lessons/unit03/simplifying_expressions_model.h"

#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>

namespace simplifying_expressions {

namespace {

float Rnd()
{
    return platform::random().next();
}

int Int(float x)
{
    return static_cast<int>(std::floor(x));
}

} // namespace

std::string signOf(int x)
{
    return x < 0 ? "-" : "+";
}

Problem generateProblem()
{
    Problem p;
    for (;;) {
        int value[3];
        for (int &x : value) {
            const float r = Rnd();
            const int g = Int(8 * Rnd() + 2);
            // The sign draw r comes before the size draw g. For draws in [0, 1) this gives -9 to
            // -2 or 2 to 9.
            x = (2 * Int(2 * r) - 1) * g;
        }
        p.A = value[0];
        p.B = value[1];
        p.C = value[2];
        p.D = Int(19 * Rnd() - 9);
        p.v = "defxrzmn"[Int(8 * Rnd())];
        // A rejected round has still used its draws, and the closing coin adds one more per round.
        // A seed therefore yields the same problem only when this loop is replayed exactly.
        if (std::abs(p.A + p.B) < 2 || p.D == 0 || p.C + p.D == 0)
            continue;
        if (Int(2 * Rnd()) == 1)
            break;
    }

    const std::string v(1, p.v);
    std::string e = NumStr(p.A) + v;
    // Each offset counts the characters before a sign: "2x" gives 3, "2x + 5" gives 7 and "2x + 5
    // + 4x" gives 12.
    p.signOffset[1] = static_cast<int>(e.size()) + 1;
    e += " " + signOf(p.C) + " " + NumStr(std::abs(p.C));
    p.signOffset[2] = static_cast<int>(e.size()) + 1;
    e += " " + signOf(p.B) + " " + NumStr(std::abs(p.B)) + v;
    p.signOffset[3] = static_cast<int>(e.size()) + 1;
    e += " " + signOf(p.D) + " " + NumStr(std::abs(p.D));
    p.expression = e;
    return p;
}

std::string choiceText(const Problem &p, int k, int m)
{
    std::string s;
    if (k < 0)
        s += "-";
    if (std::abs(k) > 1)
        s += NumStr(std::abs(k));
    s += p.v;
    if (m != 0)
        s += " " + signOf(m) + " " + NumStr(std::abs(m));
    return s;
}

std::string simplified(const Problem &p)
{
    return choiceText(p, p.A + p.B, p.C + p.D);
}

void makeChoices(Problem &p)
{
    const int A = p.A, B = p.B, C = p.C, D = p.D;
    p.choice[1] = choiceText(p, A + B, C + D);
    p.choice[2] = choiceText(p, A - B, C + D);
    p.choice[3] = choiceText(p, -(A + B), C + D);
    p.choice[4] = choiceText(p, B - A, D - C);
    p.choice[5] = choiceText(p, -(A + B), D - C);
    p.rightChoice = 1;
    // One time in five, choice 1 takes choice 5's text, so the simplified form is absent and
    // choice 5 is right.
    if (Rnd() < 0.2f) {
        p.rightChoice = 5;
        p.choice[1] = p.choice[5];
    }
}

} // namespace simplifying_expressions
