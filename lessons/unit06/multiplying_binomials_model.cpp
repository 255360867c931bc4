/*
 * Draws a product of two binomials and builds its five answer choices. generateProblem takes its
 * values from the shared random generator in a fixed order and uses binomial to record each
 * binomial's text and the columns that the lesson animates. makeChoices continues the same
 * generator, so the choices depend on the calls coming in this order. productText formats any
 * three coefficients as a product, which gives both the right answer and the distractors.
 */
#include "lessons/unit06/multiplying_binomials_model.h"

#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>

namespace multiplying_binomials {

namespace {

float Rnd()
{
    return platform::random().next();
}

int sizeDraw()
{
    // floor(Rnd() * 9 + 1) gives 1 to 9 for any draw in [0, 1).
    return static_cast<int>(std::floor(Rnd() * 9.0f + 1.0f));
}

int signOf(float s)
{
    // A draw below 0.5 gives -1, and a draw from 0.5 up to 1 gives +1.
    return 2 * static_cast<int>(std::floor(2.0f * s)) - 1;
}

// "(", the first term, its sign and blank; the column where the second term starts; the rest.
std::string binomial(const Problem &p, int first, int second, int *secondColumn)
{
    std::string s = "(";
    if (first < 0)
        s += "-";
    if (std::abs(first) > 1)
        s += NumStr(std::abs(first));
    s += p.letter + " " + (second > 0 ? "+" : "-") + " ";
    *secondColumn = static_cast<int>(s.size());
    if (!(!p.second.empty() && std::abs(second) == 1))
        s += NumStr(std::abs(second));
    return s + p.second + ")";
}

} // namespace

Problem generateProblem()
{
    Problem p;
    p.letter = std::string(1, static_cast<char>(static_cast<int>(std::floor(Rnd() * 6.0f)) + 116));
    int *coefficient[4] = {&p.a, &p.b, &p.c, &p.d};
    for (int *k : coefficient) {
        const float s = Rnd();
        *k = signOf(s) * sizeDraw();
    }
    const float r = Rnd();
    // A second letter is drawn in about three problems in ten, and only when b is -1 or positive.
    if (r < 0.3f && p.b > -2)
        p.second = std::string(1, static_cast<char>(p.letter[0] + 1));
    int at = 0;
    p.first = binomial(p, p.a, p.b, &at);
    p.T2 = at - 1;
    // With "(3x + 2)", T1 = 20 - 8 = 12 and T2 = 5 + 12 = 17; with at = 6 in the second binomial,
    // T4 = 28.
    p.T1 = 20 - static_cast<int>(p.first.size());
    p.T2 += p.T1;
    p.T3 = 23;
    p.last = binomial(p, p.c, p.d, &at);
    p.T4 = at + 22;
    return p;
}

std::string productText(const Problem &p, int p1, int p2, int p3)
{
    std::string s;
    if (p1 < 0)
        s += "-";
    if (std::abs(p1) > 1)
        s += NumStr(std::abs(p1));
    s += p.letter + "\x91" + " ";
    if (p2 != 0)
        s += std::string(p2 > 0 ? "+" : "-") + " " + NumStr(std::abs(p2)) + p.letter + p.second + " ";
    s += std::string(p3 > 0 ? "+" : "-") + " " + NumStr(std::abs(p3));
    if (!p.second.empty())
        s += p.second + "\x91";
    return s;
}

Choices makeChoices(const Problem &p)
{
    Choices c;
    auto C = [&c](int j) -> std::string & { return c.text[static_cast<std::size_t>(j)]; };
    const int p1 = p.a * p.c, p3 = p.b * p.d;
    // Choice 1 is the true product; choice 2 subtracts b·c instead of adding it, and choice 3
    // keeps only a·d as the middle term.
    C(1) = productText(p, p1, p.a * p.d + p.b * p.c, p3);
    C(2) = productText(p, p1, p.a * p.d - p.b * p.c, p3);
    int p2 = p.a * p.d;
    C(3) = productText(p, p1, p2, p3);
    for (int j = 4; j <= 5; ++j) {
        for (;;) {
            const float s = Rnd();
            // p2 carries over, so choice 5 steps on from choice 4's middle term. Each attempt
            // redraws until the text differs from every earlier choice.
            p2 += signOf(s) * sizeDraw();
            C(j) = productText(p, p1, p2, p3);
            bool same = false;
            for (int k = 1; k < j; ++k)
                same = same || C(j) == C(k);
            if (!same)
                break;
        }
    }
    c.right = 1;
    // About one time in five, choice 1 takes choice 5's text, so the true product appears in no
    // choice and the right answer becomes 5.
    if (Rnd() < 0.2f) {
        c.right = 5;
        C(1) = C(5);
    }
    return c;
}

} // namespace multiplying_binomials
