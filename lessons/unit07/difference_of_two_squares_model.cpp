/*
 * Builds the binomial, its factorization and the answer text from the shared random generator.
 * generateProblem draws letters, coefficients and exponents in a fixed order and derives the
 * square and root texts from them. makeChoices turns the roots into five factorizations with one
 * more draw, and answerLines lays out the explanation's answer. The draw order is part of the
 * result, since later draws come from the same generator.
 */
#include "lessons/unit07/difference_of_two_squares_model.h"

#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cmath>

namespace difference_of_two_squares {

namespace {

float Rnd()
{
    return platform::random().next();
}

std::string letterDraw()
{
    // Letters holds 18 letters, so for a draw below 1 the index runs from 0 to 17.
    const int k = static_cast<int>(std::floor(Rnd() * 18.0f));
    return Letters.substr(static_cast<std::size_t>(k), 1);
}

// One draw: the square of a field of RootFields.
int squareDraw()
{
    // field is 0 to 5. stoi skips the leading space of the one-digit fields, so field 0 reads " 2"
    // and gives 4, and field 4 reads "11" and gives 121.
    const int field = static_cast<int>(std::floor(float(RootFieldCount) * Rnd()));
    const int root = std::stoi(RootFields.substr(static_cast<std::size_t>(2 * field), 2));
    return root * root;
}

int evenExponent()
{
    // One of 2, 4, ..., 16.
    return 2 * (static_cast<int>(std::floor(Rnd() * 8.0f)) + 1);
}

std::string binomial(const std::string &x, const char *op, const std::string &y)
{
    return "(" + x + " " + op + " " + y + ")";
}

} // namespace

std::string ExponentMarkup(int x)
{
    return "^" + NumStr(x) + "^";
}

Problem generateProblem()
{
    Problem p;
    // Equal coefficients would leave a common factor in both binomials: the factorization would
    // not be complete, so such a binomial is drawn again.
    do {
        p = Problem();
        // The letters are drawn distinct even though B then drops its letter when the next B draw
        // falls below 0.75.
        do {
            p.firstLetter = letterDraw();
            p.secondLetter = letterDraw();
        } while (p.firstLetter == p.secondLetter);
        // When a draw falls below 0.75, A keeps coefficient 1 and exponent 2, as in x^2^.
        p.coefA = Rnd() < 0.75f ? 1 : squareDraw();
        p.expA = Rnd() < 0.75f ? 2 : evenExponent();
        // coefB is always a drawn square of at least 4, so the outer loop repeats only when coefA
        // also came from squareDraw and matched it.
        p.coefB = squareDraw();
        if (Rnd() < 0.75f) {
            p.secondLetter.clear();
            p.expB = 0;
        } else {
            p.expB = Rnd() < 0.75f ? 2 : evenExponent();
        }
    } while (p.coefA == p.coefB);

    p.squareA = CoefText(p.coefA) + p.firstLetter + ExponentMarkup(p.expA);
    p.squareB = CoefText(p.coefB) + p.secondLetter + (p.expB != 0 ? ExponentMarkup(p.expB) : "");
    // Both coefficients are perfect squares, so rounding only removes floating error: 169 gives
    // 13.
    const int rootCoefA = static_cast<int>(std::lround(std::sqrt(double(p.coefA))));
    const int rootCoefB = static_cast<int>(std::lround(std::sqrt(double(p.coefB))));
    // A coefficient of 1 and an exponent of 1 are not written. coefA 9 with expA 6 gives "3x^3^",
    // and coefA 1 with expA 2 gives "x"; rootB writes no exponent when expB is 0 or 2.
    p.rootA = (p.coefA != 1 ? NumStr(rootCoefA) : "") + p.firstLetter +
              (p.expA != 2 ? ExponentMarkup(p.expA / 2) : "");
    p.rootB = (p.coefB != 1 ? NumStr(rootCoefB) : "") + p.secondLetter +
              (p.expB > 2 ? ExponentMarkup(p.expB / 2) : "");
    return p;
}

std::string problemText(const Problem &p)
{
    return "Factor: " + p.squareA + " - " + p.squareB;
}

void makeChoices(Problem &p)
{
    const std::string &a = p.rootA, &b = p.rootB;
    // Choice 1 is the true factorization; the others swap the roots, repeat a factor or change its
    // sign.
    p.rightChoice = 1;
    p.choice[1] = binomial(a, "+", b) + binomial(a, "-", b);
    p.choice[2] = binomial(b, "+", a) + binomial(b, "-", a);
    p.choice[3] = binomial(a, "-", b) + binomial(a, "-", b);
    p.choice[4] = binomial(b, "-", a) + binomial(a, "-", b);
    p.choice[5] = binomial(a, "+", b) + binomial(a, "+", b);
    // One draw below 0.1 replaces box 1's text with choice 5's and marks 5 right, so the true
    // factorization is no longer offered.
    if (Rnd() < 0.1f) {
        p.choice[1] = p.choice[5];
        p.rightChoice = 5;
    }
}

int printedLength(const std::string &s)
{
    int n = 0;
    // Each character other than "^" counts as one.
    for (char ch : s)
        n += ch != '^';
    return n;
}

std::vector<std::string> answerLines(const Problem &p)
{
    const std::string factors = binomial(p.rootA, "+", p.rootB) + binomial(p.rootA, "-", p.rootB);
    const std::string line = p.squareA + " - " + p.squareB + " = " + factors;
    // Up to 39 printed characters fit on the panel's one line; a longer answer breaks after the
    // "=".
    if (printedLength(line) <= 39)
        return {line};
    return {p.squareA + " - " + p.squareB + " =", factors};
}

} // namespace difference_of_two_squares
