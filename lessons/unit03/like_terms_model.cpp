/*
 * Draws a "Like Terms" item through randomUpTo and works out what the script prints.
 * generateProblem picks the letters and redraws whole expressions until one fits in 30 characters,
 * then computes the centring column, each term's middle column and the sets of like terms.
 * makeStatementsAndChoices continues the same random sequence for the statements and boxes.
 * Changing the number or order of randomUpTo calls changes what a given seed produces.
 */
#include "lessons/unit03/like_terms_model.h"

#include "engine/flow/utilities.h"

#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace like_terms {

const std::array<std::string, 7> ChoiceText = {"",         "I only",  "II only", "I & II",
                                               "III only", "I & III", "II & III"};

int randomUpTo(int n)
{
    const float r = platform::random().next();
    return static_cast<int>(std::floor(r * static_cast<float>(n))) + 1;
}

namespace {

char randomLetter()
{
    return LetterPool[randomUpTo(static_cast<int>(std::strlen(LetterPool))) - 1];
}

void makeVariableParts(Problem &p)
{
    p.a = randomLetter();
    do
        p.b = randomLetter();
    while (p.b == p.a);
    do
        p.c = randomLetter();
    while (p.c == p.a || p.c == p.b);
    const std::string a(1, p.a), b(1, p.b), c(1, p.c);
    // Index 7 holds the empty part of a constant, so the part codes 1 to 7 index this array
    // directly.
    p.part = {"", a, b, c, a + b, a + c, b + c, ""};
}

// Groups the terms into sets by their first term; a term already in a set starts none.
void locateLikeTerms(Problem &p)
{
    p.sets.clear();
    p.links.clear();
    std::array<bool, 8> marked{};
    // The last term starts no set, since nothing follows it. Example: parts 2, 5, 2, 7, 5 give
    // links (1, 3, 0) and (2, 5, 1) and sets starting at terms 1 and 2; the constant, term 4,
    // joins none.
    for (int i = 1; i < p.n; ++i) {
        if (marked[static_cast<std::size_t>(i)])
            continue;
        bool found = false;
        for (int k = i + 1; k <= p.n; ++k) {
            const auto ku = static_cast<std::size_t>(k);
            if (!marked[ku] && p.v[ku] == p.v[static_cast<std::size_t>(i)]) {
                // The level is the count of sets already pushed, which is this set's own index,
                // because the set is pushed after its links.
                p.links.push_back({i, k, p.setCount()});
                marked[ku] = true;
                found = true;
            }
        }
        if (found)
            p.sets.push_back({i, p.v[static_cast<std::size_t>(i)]});
    }
}

std::string setsStatement(int count)
{
    if (count == 0)
        return "III  There are no sets of like terms.";
    if (count == 1)
        return "III  There is 1 set of like terms.";
    return "III  There are " + NumStr(count) + " sets of like terms.";
}

} // namespace

Problem generateProblem()
{
    Problem p;
    makeVariableParts(p);
    // A too-long expression is drawn again in full, keeping the same letters.
    do {
        p.n = randomUpTo(5) + 2;
        std::string e;
        for (int k = 1; k <= p.n; ++k) {
            const auto ku = static_cast<std::size_t>(k);
            p.v[ku] = randomUpTo(7);
            p.coef[ku] = randomUpTo(99);
            p.sign[ku] = "+-"[randomUpTo(2) - 1];
            e += p.sign[ku];
            e += ' ';
            // A coefficient of 1 is left out before a letter part but kept for a constant, and
            // width records 0 for it so that the middle columns stay right.
            const bool omitted = p.coef[ku] == 1 && p.v[ku] != 7;
            if (!omitted)
                e += NumStr(p.coef[ku]);
            p.width[ku] = omitted ? 0 : static_cast<int>(NumStr(p.coef[ku]).size());
            e += p.part[static_cast<std::size_t>(p.v[ku])];
            e += ' ';
        }
        // Drops the first term's sign and space and the trailing space, so "+ 3a - b " becomes "3a
        // - b".
        p.expression = e.substr(2, e.size() - 3);
    } while (p.expression.size() > 30);

    const int length = static_cast<int>(p.expression.size());
    // Centres the expression on 40 columns: a 6-character expression gives col 17, so its
    // characters stand in columns 18 to 23.
    p.col = 20 - static_cast<int>(std::floor(length / 2.0 + 0.5));
    int end = 0;
    for (int k = 1; k <= p.n; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        const int partLength = static_cast<int>(p.part[static_cast<std::size_t>(p.v[ku])].size());
        // end is the position just past term k, counting the " - " before later terms, and the
        // middle is taken halfway across the term, rounded down. For "3a - b" with col 17, term 1
        // gives end 3 and middle 19 (the a), and term 2 gives end 7 and middle 23 (the b).
        end += p.width[ku] + partLength + 1 + (k > 1 ? 2 : 0);
        p.middle[ku] = p.col + static_cast<int>(std::floor((2.0 * end - partLength - p.width[ku] + 0.5) / 2));
    }
    locateLikeTerms(p);
    return p;
}

void makeStatementsAndChoices(Problem &p)
{
    // Statement I: the number of terms, made false half the time.
    int shownCount = p.n;
    p.truth = 1;
    if (randomUpTo(2) == 1) {
        // A false count runs from 2 to n - 1 and is never n: with 5 terms it is 2, 3 or 4.
        shownCount = randomUpTo(p.n - 2) + 1;
        p.truth = 0;
    }
    p.statement[1] = "  I  There are " + NumStr(shownCount) + " terms.";

    // Statement II: two different terms named with their coefficients, like or not.
    int i1 = 0, i2 = 0;
    do {
        i1 = randomUpTo(p.n);
        i2 = randomUpTo(p.n);
    } while (i1 == i2);
    const auto term = [&p](int k) {
        const auto ku = static_cast<std::size_t>(k);
        return NumStr(p.coef[ku]) + p.part[static_cast<std::size_t>(p.v[ku])];
    };
    p.statement[2] = " II  " + term(i1) + " and " + term(i2) + " are like terms.";
    if (p.v[static_cast<std::size_t>(i1)] == p.v[static_cast<std::size_t>(i2)])
        p.truth += 2;

    // Statement III: the number of sets, made false half the time with another number.
    const int sets = p.setCount();
    p.statement[3] = setsStatement(sets);
    p.truth += 4;
    int f = 0;
    // f is drawn whether or not the next draw uses it. It is any value from 0 to sets + 1 other
    // than sets and not above n, so with no sets f can only be 1.
    do
        f = randomUpTo(sets + 2) - 1;
    while (f == sets || f > p.n);
    if (randomUpTo(2) != 1) {
        p.statement[3] = setsStatement(f);
        p.truth -= 4;
    }

    // Choices: three different wrong combinations, then the right box.
    p.choice[5] = "None are correct";
    p.choice[4] = "All are correct";
    for (int j = 1; j <= 3; ++j) {
        const auto ju = static_cast<std::size_t>(j);
        for (;;) {
            int r = 0;
            do
                r = randomUpTo(6);
            while (r == p.truth);
            p.choice[ju] = ChoiceText[static_cast<std::size_t>(r)];
            if (j > 1 && p.choice[ju] == p.choice[1])
                continue;
            if (j > 2 && p.choice[ju] == p.choice[2])
                continue;
            break;
        }
    }
    // Truth codes 0 and 7 have fixed boxes, so the three wrong texts stay. Otherwise the right
    // text replaces one of the three at random, and it differs from the other two because no wrong
    // code equals truth.
    if (p.truth == 0) {
        p.right = 5;
    } else if (p.truth == 7) {
        p.right = 4;
    } else {
        p.right = randomUpTo(3);
        p.choice[static_cast<std::size_t>(p.right)] = ChoiceText[static_cast<std::size_t>(p.truth)];
    }
}

std::string setMessage(const Problem &p, const LikeSet &s)
{
    std::string m = "These terms are like terms because they ";
    if (s.part == 7)
        return m + "are all constants.";
    return m + "all contain '" + p.part[static_cast<std::size_t>(s.part)] + ".'";
}

std::string termCountMessage(const Problem &p)
{
    return "There are " + NumStr(p.n) + " terms in this expression.";
}

std::string setCountMessage(const Problem &p)
{
    const int sets = p.setCount();
    if (sets == 0)
        return "There are no sets of like terms in this expression.";
    if (sets == 1)
        return "There is one set of like terms in this expression.";
    return "There are " + NumStr(sets) + " sets of like terms in this expression.";
}

} // namespace like_terms
