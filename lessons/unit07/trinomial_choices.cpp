/*
 * Draws binomial pairs from the platform generator and rejects those whose trinomial has a = 1, c
 * below -12 or two coefficients sharing a factor. The rest become trinomial and factorisation
 * texts. makeChoices builds on slotOf, signChanged and samePolynomial, and redraws wrong
 * factorisations through generateOtherTrinomial until none repeats a taken polynomial.
 * answerFontSize then sizes the boxes from the finished texts. All randomness passes through Rnd,
 * so the number and order of calls decide every later draw.
 */
#include "lessons/unit07/trinomial_choices.h"

#include "engine/flow/answer_boxes.h"
#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace trinomial_choices {

namespace {

float Rnd()
{
    return platform::random().next();
}

// Int(Rnd * range) + 1.
int draw(int range)
{
    // With range 9, a draw of 0.62 gives floor(5.58) + 1 = 6.
    return static_cast<int>(std::floor(Rnd() * static_cast<float>(range))) + 1;
}

bool commonFactor(int x, int y)
{
    return std::labs(GreatestCommonDivisor(x, y)) != 1;
}

} // namespace

Binomials drawBinomials(int range)
{
    Binomials f;
    f.p = draw(range);
    f.q = draw(range);
    // Each retry draws m, n and both sign coins again while p and q stay: p = q = 1, m = 2, n = -2
    // gives b = -2 + 2 = 0 and is redrawn.
    do {
        f.m = draw(range);
        f.n = draw(range);
        if (Rnd() < 0.5f)
            f.m = -f.m;
        if (Rnd() < 0.5f)
            f.n = -f.n;
    } while (f.b() == 0);
    return f;
}

bool rejected(const Binomials &f)
{
    const int a = f.a(), b = f.b(), c = f.c();
    return a == 1 || (c < 0 && std::abs(c) > 12) || commonFactor(a, c) || commonFactor(a, b) ||
        commonFactor(c, b);
}

void orderBinomials(Binomials &f)
{
    // Swapping both pairs exchanges the whole binomials, so a, b and c stay the same and only
    // outer and inner trade: p = 2, m = 3, q = 1, n = 1 (outer 2, inner 3) becomes p = 1, m = 1, q
    // = 2, n = 3.
    if (std::abs(f.inner()) > std::abs(f.outer())) {
        std::swap(f.m, f.n);
        std::swap(f.p, f.q);
    }
}

std::string trinomialText(int a, int b, int c)
{
    std::string s;
    if (std::abs(a) != 1)
        s += NumStr(a);
    s += "x\x91 ";
    s += b < 0 ? "-" : "+";
    s += " ";
    if (std::abs(b) != 1)
        s += NumStr(std::abs(b));
    s += "x ";
    s += c >= 0 ? "+" : "-";
    s += " " + NumStr(std::abs(c));
    return s;
}

std::string buildTrinomialText(Binomials &f)
{
    orderBinomials(f);
    return trinomialText(f.a(), f.b(), f.c());
}

Binomials generateOtherTrinomial()
{
    Binomials f;
    do
        f = drawBinomials(9);
    while (rejected(f));
    orderBinomials(f);
    return f;
}

Slot slotOf(const Binomials &f)
{
    const int g1 = std::gcd(f.p, f.m);
    const int g2 = std::gcd(f.q, f.n);
    // The fields are listed as g, Q, N, P, M, so P and M come from the first binomial: p = 2, m =
    // 4, q = 3, n = -1 gives g1 = 2, g2 = 1 and 2(x + 2)(3x - 1).
    return Slot{g1 * g2, f.q / g2, f.n / g2, f.p / g1, f.m / g1};
}

Slot signChanged(Slot s)
{
    s.N = -s.N;
    s.M = -s.M;
    return s;
}

std::string formatBinomialFactors(const Slot &s)
{
    auto binomial = [](int x, int k) {
        std::string t;
        if (x < 0)
            t += "-";
        if (std::abs(x) != 1)
            t += NumStr(std::abs(x));
        t += "x ";
        t += k < 0 ? "-" : "+";
        return t + " " + NumStr(std::abs(k));
    };
    std::string t = s.g != 1 ? NumStr(s.g) : std::string();
    return t + "(" + binomial(s.P, s.M) + ")(" + binomial(s.Q, s.N) + ")";
}

bool samePolynomial(const Slot &s, const Slot &t)
{
    // Comparing products and the middle sum lets the factors stand in either order: (2x + 1)(3x -
    // 1) and (3x - 1)(2x + 1) match, while the sign-changed (2x - 1)(3x + 1) has middle term -1,
    // not 1.
    return s.g == t.g && s.P * s.Q == t.P * t.Q && s.M * s.N == t.M * t.N &&
        s.P * s.N + s.M * s.Q == t.P * t.N + t.M * t.Q;
}

Choices makeChoices(const Binomials &problem)
{
    Choices ch;
    // Every choice made so far; a random candidate is drawn again while it stands for the
    // polynomial of any of them (the right answer and the sign-changed twins included).
    std::vector<Slot> taken;
    const Slot right = slotOf(problem);
    ch.text[1] = formatBinomialFactors(right);
    taken.push_back(right);
    ch.text[2] = formatBinomialFactors(signChanged(right));
    taken.push_back(signChanged(right));
    for (int k : {3, 5}) {
        Slot candidate;
        bool duplicate = true;
        while (duplicate) {
            candidate = slotOf(generateOtherTrinomial());
            duplicate = false;
            for (const Slot &s : taken)
                duplicate = duplicate || samePolynomial(candidate, s);
        }
        ch.text[static_cast<std::size_t>(k)] = formatBinomialFactors(candidate);
        taken.push_back(candidate);
        if (k == 3) {
            ch.text[4] = formatBinomialFactors(signChanged(candidate));
            taken.push_back(signChanged(candidate));
        }
    }
    ch.right = 1;
    // This draw comes after every candidate draw; once taken, the right factorisation no longer
    // appears in choices 1 to 4.
    if (Rnd() < 0.1f) {
        ch.text[1] = ch.text[5];
        ch.right = 5;
    }
    return ch;
}

int answerFontSize(const Choices &c, double columns)
{
    int size = 20;
    // Sizes 20 down to 13 are tested; when 13 still fails the loop ends at 12, which is returned
    // untested. Choice 5 is measured too, since it may take choice 1's place.
    for (; size > 12; --size) {
        bool fits = true;
        for (int k = 1; k <= 5; ++k)
            fits = fits && picAnswerTextFits(c.text[static_cast<std::size_t>(k)], columns, size);
        if (fits)
            break;
    }
    return size;
}

} // namespace trinomial_choices
