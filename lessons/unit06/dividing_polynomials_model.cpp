/*
 * Draws a binomial over a monomial and turns it into answer texts, everything kept in the
 * Problem's numbered table. generateProblem fills 1 to 10, computeQuotients fills 13 to 18, and
 * factoredAnswer divides 13 to 18 down and sets 20 to 22, so each factoredAnswer call needs a
 * fresh computeQuotients before it. makeChoices works on a copy and recomputes the quotients
 * before every answer it builds.
 */
#include "lessons/unit06/dividing_polynomials_model.h"

#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace dividing_polynomials {

namespace {

int drawInt(double k)
{
    return static_cast<int>(std::floor(static_cast<double>(platform::random().next()) * k));
}

std::string raised(int e)
{
    return std::string(1, static_cast<char>(143 + e));
}

const std::string Letters = "abcdfghjkmnpqrstuvwxyz";

} // namespace

Problem generateProblem()
{
    for (;;) {
        Problem p;
        p.n(7) = drawInt(9) + 2;
        p.n(8) = drawInt(5);
        p.n(9) = drawInt(5);
        // Each numerator coefficient is a multiple of the divisor's, so the quotient coefficients
        // come out whole.
        p.n(1) = p.n(7) * (drawInt(5) + 2);
        p.n(4) = p.n(7) * (drawInt(5) + 2);
        do {
            p.n(2) = drawInt(6) + 2;
            p.n(3) = drawInt(6) + 2;
        } while (p.n(2) < p.n(8) || p.n(3) < p.n(9));
        do {
            p.n(5) = drawInt(7) + 1;
            p.n(6) = drawInt(7) + 1;
        } while (p.n(5) < p.n(8) || p.n(6) < p.n(9));
        do {
            p.var1 = Letters.substr(static_cast<std::size_t>(drawInt(22)), 1);
            p.var2 = Letters.substr(static_cast<std::size_t>(drawInt(22)), 1);
        } while (!(p.var2 > p.var1));
        // From here a rejected draw starts over: like numerator terms, a divisor exponent below 2,
        // the listed quotient exponents below 1, numerator coefficients below 10 or a divisor
        // coefficient above 9.
        if (p.n(5) == p.n(2) && p.n(6) == p.n(3))
            continue;
        if (p.n(9) == 0)
            continue;
        // The sign is +1 or -1: a draw minus 1 that gives 0 is drawn again.
        do
            p.n(10) = drawInt(3) - 1;
        while (p.n(10) == 0);
        if (p.n(8) < 2 || p.n(9) < 2)
            continue;
        if (p.n(2) - p.n(8) < 1 || p.n(3) - p.n(9) < 1 || p.n(5) - p.n(8) < 1 || p.n(6) - p.n(8) < 1)
            continue;
        if (p.n(1) < 10 || p.n(4) < 10)
            continue;
        if (p.n(7) > 9)
            continue;
        return p;
    }
}

std::string termText(const Problem &p, int i)
{
    std::string s;
    // The coefficient is left out only when it is 1 or -1 and a letter follows; a letter with
    // exponent 0 is left out and exponent 1 is shown bare, so coefficient 5 with exponents 1 and 0
    // gives 5 and var1.
    if (std::abs(p.n(i)) != 1 || (p.n(i + 1) == 0 && p.n(i + 2) == 0))
        s += NumStr(p.n(i));
    if (p.n(i + 1) > 0)
        s += p.var1 + (p.n(i + 1) > 1 ? raised(p.n(i + 1)) : "");
    if (p.n(i + 2) > 0)
        s += p.var2 + (p.n(i + 2) > 1 ? raised(p.n(i + 2)) : "");
    return s;
}

void computeQuotients(Problem &p)
{
    p.n(13) = p.n(1) / p.n(7);
    p.n(14) = p.n(2) - p.n(8);
    p.n(15) = p.n(3) - p.n(9);
    p.n(16) = p.n(4) / p.n(7);
    p.n(17) = p.n(5) - p.n(8);
    p.n(18) = p.n(6) - p.n(9);
}

std::string plainAnswer(const Problem &p)
{
    return termText(p, 13) + " " + p.sign() + " " + termText(p, 16);
}

std::string factoredAnswer(Problem &p)
{
    int g = 1;
    const int limit = std::min(p.n(13), p.n(16));
    // Trial division moves every shared factor into g: 12 and 18 give g = 2 and then 6, leaving 2
    // and 3. The shared letter exponents move into 21 and 22 the same way.
    for (int d = 2; d <= limit; ++d)
        while (p.n(13) % d == 0 && p.n(16) % d == 0) {
            g *= d;
            p.n(13) /= d;
            p.n(16) /= d;
        }
    p.n(20) = g;
    p.n(21) = std::min(p.n(14), p.n(17));
    p.n(22) = std::min(p.n(15), p.n(18));
    p.n(14) -= p.n(21);
    p.n(17) -= p.n(21);
    p.n(15) -= p.n(22);
    p.n(18) -= p.n(22);
    return termText(p, 20) + "(" + termText(p, 13) + " " + p.sign() + " " + termText(p, 16) + ")";
}

Choices makeChoices(Problem p, bool factored)
{
    Choices c;
    auto answer = [&p, factored] { return factored ? factoredAnswer(p) : plainAnswer(p); };
    computeQuotients(p);
    c.text[1] = answer();
    std::size_t next = 2;
    // Four wrong answers, each with one quotient exponent raised by 1 (14, 15, 17 and 18 into
    // texts 2 to 5); 16, the second coefficient, is skipped, and the computeQuotients before each
    // one undoes the last factoring.
    for (int j = 14; j <= 18; ++j) {
        computeQuotients(p);
        if (j == 16)
            continue;
        p.n(j) += 1;
        c.text[next++] = answer();
        p.n(j) -= 1;
    }
    c.right = 1;
    // One draw: below 0.2 the right text is replaced by the fifth, a wrong one, and "None of the
    // above" becomes right.
    if (platform::random().next() < 0.2f) {
        c.text[1] = c.text[5];
        c.right = 5;
    }
    return c;
}

} // namespace dividing_polynomials
