/*
 * Builds one division-of-powers problem and its answer texts: generateProblem draws the kind, then
 * b, m and n so that r = m - n has that kind's sign, and makeChoices fills Problem::choice from
 * those three values, so it must run after generateProblem. Choices are built as "b^e^" markup and
 * have their first powers dropped only once a set of four has been accepted. The markup helpers
 * render the fraction and its result.
 */
#include "lessons/unit05/dividing_with_exponents_model.h"

#include "lessons/unit05/exponent_codes.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cstdlib>

namespace dividing_with_exponents {

namespace {

std::string powerMarkup(int b, int e)
{
    return NumStr(b) + "^" + NumStr(e) + "^";
}

std::string reciprocalMarkup(int b, int e)
{
    return "1/" + powerMarkup(b, e);
}

// Every "^1^" dropped: a first power is written as its base alone.
std::string withoutFirstPowers(std::string s)
{
    for (std::size_t at = s.find("^1^"); at != std::string::npos; at = s.find("^1^"))
        s.erase(at, 3);
    return s;
}

} // namespace

Problem generateProblem()
{
    Problem p;
    // Values up to 3 give kind 1, 4 gives kind 2 and anything higher gives kind 3.
    const int k = static_cast<int>(Rand(1, 7));
    p.kind = k <= 3 ? 1 : (k == 4 ? 2 : 3);
    int picks[3];
    // Only the two exponents are compared. Because |m - n| is never 1, r is never 1 or -1, so only
    // wrong choices can turn into first powers.
    do {
        ShuffleInto(14, 3, picks);
        for (int &v : picks)
            ++v;
    } while (std::abs(picks[1] - picks[2]) == 1);
    // Kind 1 orders the exponents so that m > n, kind 2 copies m into n so that r is 0, and kind 3
    // puts the larger exponent in n. For example, picks 5, 9, 4 under kind 1 stay as b = 5, m = 9,
    // n = 4, which gives r = 5.
    if (p.kind == 1 && picks[2] > picks[1])
        std::swap(picks[1], picks[2]);
    else if (p.kind == 2)
        picks[2] = picks[1];
    else if (p.kind == 3 && picks[2] < picks[1])
        std::swap(picks[1], picks[2]);
    p.b = picks[0];
    p.m = picks[1];
    p.n = picks[2];
    return p;
}

void makeChoices(Problem &p)
{
    const int b = p.b, m = p.m, n = p.n, r = p.r();
    for (;;) {
        std::array<std::string, 5> c{};
        int next = 1;
        const auto add = [&](const std::string &s) {
            // More than four choices cannot come from these rules.
            if (next > 4)
                platform::endProgram();
            c[static_cast<std::size_t>(next++)] = s;
        };
        add(r > 0 ? powerMarkup(b, r) : (r < 0 ? reciprocalMarkup(b, -r) : "1"));
        // The exponents added.
        if (r != m + n)
            add(powerMarkup(b, m + n));
        bool productToo = true;
        // Example b = 3, m = 12, n = 5: r = 7, m + n = 17 and m·n = 60, so d = 2 gives 3^2, then
        // the product gives 3^60, making four choices with no fillers. With m = 5, n = 12, d = -19
        // gives 1/3^19 and the product is left out.
        if (m * n >= 60) {
            // The denominator's exponent taken away twice.
            const int d = r - n;
            if (d > 0) {
                add(powerMarkup(b, d));
            } else if (d < 0) {
                add(reciprocalMarkup(b, -d));
                productToo = false;
            }
        }
        // The exponents multiplied.
        if (productToo && m * n != r && m + n != m * n)
            add(powerMarkup(b, m * n));
        // Fillers take the right answer's form, a plain power or a reciprocal, and skip r and -r
        // so that no filler's exponent matches the answer's.
        while (next <= 4) {
            int e = 0;
            do {
                int pick[1];
                ShuffleInto(14, 1, pick);
                e = pick[0] + 1;
            } while (e == r || e == -r);
            add(r >= 0 ? powerMarkup(b, e) : reciprocalMarkup(b, e));
        }
        // A set with a repeat is thrown away whole and rebuilt. Only the filler draws change from
        // one pass to the next.
        if (AllDifferent(4, std::vector<std::string>(c.begin(), c.end())) != 0) {
            for (int i = 1; i <= 4; ++i)
                p.choice[static_cast<std::size_t>(i)] =
                    withoutFirstPowers(c[static_cast<std::size_t>(i)]);
            return;
        }
    }
}

std::string numeratorMarkup(const Problem &p)
{
    return powerMarkup(p.b, p.m);
}

std::string denominatorMarkup(const Problem &p)
{
    return powerMarkup(p.b, p.n);
}

std::string answerMarkup(const Problem &p)
{
    const int r = p.r();
    if (r > 0)
        return powerMarkup(p.b, r);
    if (r < 0)
        return reciprocalMarkup(p.b, -r);
    return "1";
}

} // namespace dividing_with_exponents
