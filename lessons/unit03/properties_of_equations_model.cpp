/*
 * Builds one "Properties of Equations" item from the shared random generator and turns it into
 * text. generateProblem draws the amounts, the solutions, the given equation's numbers, the
 * operations, the letter and the box order, in that fixed sequence. transformed applies choice i's
 * operation to the given equation; choiceText renders the result with either the true solution or
 * a spoiled one; makeChoices lays the five texts into boxes. Every Equation is rendered through
 * equationText, which builds the right-hand constant from a solution w, so each text has w as its
 * only solution.
 */
#include "lessons/unit03/properties_of_equations_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>

namespace properties_of_equations {

// Element 0 is a blank filler, so that operation codes 1 to 4 index the table directly.
const std::array<Phrase, 5> OperationPhrase = {{
    {"", ""},
    {"Adding", " to both sides of the given,"},
    {"Multiplying both sides of the given by", ","},
    {"Dividing the two sides of the given by ", ","},
    {"Subtracting", " from both sides of the given,"},
}};

namespace {

float Rnd()
{
    return platform::random().next();
}

int Int(float x)
{
    return static_cast<int>(std::floor(x));
}

// The five amounts by shuffle position.
int amountOf(int pick)
{
    // For a pick of 1 to 5 this gives -1, -2, -3, 2 or 3; element 0 is 0.
    static const int F[] = {0, -1, -2, -3, 2, 3};
    return F[pick];
}

std::string coefficientText(long a)
{
    if (a == 1)
        return "";
    if (a == -1)
        return "-";
    return NumStr(a);
}

std::string signOf(long x)
{
    return x < 0 ? "-" : "+";
}

} // namespace

Problem generateProblem()
{
    Problem p;
    int picks[5];
    ShuffleInto(5, 5, picks);
    for (int i = 1; i <= 5; ++i)
        p.k[static_cast<std::size_t>(i)] = amountOf(picks[i - 1]);
    ShuffleInto(5, 5, picks);
    for (int i = 1; i <= 5; ++i)
        p.s[static_cast<std::size_t>(i)] = amountOf(picks[i - 1]);
    // For draws in [0, 1), each of b, c, e and t spans -6 to 6. If e were 0, both sides would
    // share one coefficient and every value would solve the equation. If c + e were 0, the left
    // side would have no variable.
    do {
        p.b = Int(Rnd() * 13) - 6;
        p.c = Int(Rnd() * 13) - 6;
        p.e = Int(Rnd() * 13) - 6;
        p.t = Int(Rnd() * 13) - 6;
    } while (p.e == 0 || p.c + p.e == 0);
    // m is reset on every try, and only divisions feed it. For example, dividing by 2 and -2 gives
    // m = -4 and is kept, while dividing by 2 and 3 gives 6 and the operations are redrawn.
    do {
        p.m = 1;
        for (int i = 1; i <= 5; ++i) {
            p.op[static_cast<std::size_t>(i)] = Int(Rnd() * 3 + 1);
            if (p.op[static_cast<std::size_t>(i)] == 3)
                p.m *= p.k[static_cast<std::size_t>(i)];
        }
    } while (std::abs(p.m) > 4);
    p.given = {long(p.m) * p.b, long(p.m) * p.c, long(p.m) * p.e};
    // Codes 112 to 121 are the ASCII letters p to y.
    p.letter = static_cast<char>(Int(Rnd() * 10 + 112));
    ShuffleInto(5, 5, picks);
    for (int i = 1; i <= 5; ++i)
        p.box[static_cast<std::size_t>(i)] = picks[i - 1];
    return p;
}

std::string equationText(char letter, const Equation &q, long w)
{
    // With a = C + E and D = E·w + B, the equation reduces to E·v = E·w, so w is its solution
    // whenever E is not 0. Trace: letter x, q = {3, -1, 2} and w = 2 give a = 1 and D = 7,
    // rendered as "x + 3 = -x + 7".
    const long a = q.C + q.E;
    const long D = q.E * w + q.B;
    std::string t = coefficientText(a) + letter + " ";
    if (q.B != 0)
        t += signOf(q.B) + " " + NumStr(std::labs(q.B)) + " ";
    t += "= ";
    if (q.C != 0)
        t += coefficientText(q.C) + letter + " ";
    if (D != 0) {
        if (q.C != 0)
            t += signOf(D) + " " + NumStr(std::labs(D));
        else
            t += (D < 0 ? "- " : "") + NumStr(std::labs(D));
    }
    if (q.C == 0 && D == 0)
        t += "0";
    return t;
}

std::string givenText(const Problem &p)
{
    return equationText(p.letter, p.given, p.solution());
}

Equation transformed(const Problem &p, int i)
{
    Equation q = p.given;
    const long k = p.k[static_cast<std::size_t>(i)];
    switch (p.op[static_cast<std::size_t>(i)]) {
    case 1:
        q.B += k;
        break;
    case 2:
        q = {q.B * k, q.C * k, q.E * k};
        break;
    default:
        // Exact: every divisor is a factor of the scale m.
        q = {q.B / k, q.C / k, q.E / k};
        break;
    }
    return q;
}

bool spoiled(const Problem &p, int i)
{
    // In the plain form only choice 1 keeps the true solution. In the negated form only choice 5
    // is spoiled.
    return p.negated() ? i == 5 : i != 1;
}

std::string choiceText(const Problem &p, int i, bool walkthrough)
{
    const int w = !walkthrough && spoiled(p, i) ? p.s[static_cast<std::size_t>(i)] : p.solution();
    return equationText(p.letter, transformed(p, i), w);
}

void makeChoices(Problem &p, bool example)
{
    for (int i = 1; i <= 5; ++i)
        p.boxText[static_cast<std::size_t>(p.box[static_cast<std::size_t>(i)])] = choiceText(p, i);
    // The right choice is 1 in the plain form and 5 in the negated form, in whichever box the
    // shuffle put it.
    p.correctBox = p.negated() ? p.box[5] : p.box[1];
    if (example)
        return;
    if (p.correctBox == 5) {
        // The right answer moves to box B; the choice shown there is dropped with box E.
        const int right = p.negated() ? 5 : 1;
        const int inB = choiceInBox(p, 2);
        p.boxText[2] = p.boxText[5];
        p.box[static_cast<std::size_t>(right)] = 2;
        p.box[static_cast<std::size_t>(inB)] = 5;
        p.correctBox = 2;
    }
    p.boxText[5] = "None of the above";
}

int choiceInBox(const Problem &p, int n)
{
    for (int i = 1; i <= 5; ++i)
        if (p.box[static_cast<std::size_t>(i)] == n)
            return i;
    return 0;
}

std::pair<int, int> toldOperation(const Problem &p, int i)
{
    const int code = p.op[static_cast<std::size_t>(i)];
    const int k = p.k[static_cast<std::size_t>(i)];
    // For example, adding -3 is told as code 4 with amount 3, "Subtracting 3 from both sides".
    // Negative multipliers and divisors keep their sign.
    if (code == 1 && k < 0)
        return {4, -k};
    return {code, k};
}

} // namespace properties_of_equations
