/*
 * Builds the age problems of Simple Word Problems. generateProblem draws two different names, a
 * kind k from 0 to 7, and an N and A that fit the kind. It then writes the two sentences, the
 * texts Explain reuses, and the five choice entries. equalsAnother and replaceEntry keep the
 * entries apart: a wrong entry is redrawn in its kind's form, either an expression in N or a whole
 * number, until it matches no other entry.
 */
#include "lessons/unit04/simple_word_problems_model.h"

#include "lessons/unit04/draws.h"

#include "engine/flow/utilities.h"

#include <cmath>

namespace simple_word_problems {

using unit04::drawInt;
using unit04::generalNumber;
using unit04::Rnd;

namespace {

// Fifteen letters from which N is drawn for kinds 0 to 3.
const std::string Letters = "ACEFGHKLNRUVWYZ";

// True when entry i reads the same as any other entry from 1 to 5, including entry 5, the right
// answer's text.
bool equalsAnother(const std::array<std::string, 6> &c, int i)
{
    for (int j = 1; j <= 5; ++j)
        if (j != i && c[static_cast<std::size_t>(j)] == c[static_cast<std::size_t>(i)])
            return true;
    return false;
}

// A new wrong entry i, drawn until it reads like no other entry of 1 to 5.
void replaceEntry(Problem &p, int i)
{
    std::string &entry = p.choice[static_cast<std::size_t>(i)];
    do {
        if (p.k >= 4) {
            entry = generalNumber(drawInt(100) + 1);
        } else {
            const double r1 = Rnd();
            const int m = drawInt(9) + 1;
            // floor(r1 * 3) is 0, 1 or 2, picking "/", "+" or "-". For example, m = 7 with r1 =
            // 0.5 and N = x gives "7 + x". A quarter of the time the entry is cut to "7x", the
            // product form.
            entry = std::to_string(m) + " " + "/+-"[static_cast<int>(std::floor(r1 * 3))] + " " +
                    p.n;
            if (Rnd() < 0.25)
                entry = entry.substr(0, 1) + p.n;
        }
    } while (equalsAnother(p.choice, i));
}

} // namespace

NameTable fillPersonNames()
{
    return NameTable{"", "Suzy", "Mary", "Jill", "Dave", "Paul", "Bill"};
}

std::string Problem::aText() const
{
    return NumStr(a);
}

Problem generateProblem(const NameTable &table)
{
    const NameTable names = table;
    Problem p;
    p.n = std::string(1, Letters[static_cast<std::size_t>(drawInt(15))]);
    int i = 0, j = 0;
    do {
        i = drawInt(6) + 1;
        j = drawInt(6) + 1;
    } while (i == j);
    p.p1 = names[static_cast<std::size_t>(i)];
    p.p2 = names[static_cast<std::size_t>(j)];
    p.k = drawInt(8);
    // k / 2 picks the comparison and the form of N. Values 0 and 1 give "times" with a letter, 2
    // and 3 give "years" with a letter, 4 and 5 give "times" with a number, and 6 and 7 give
    // "years" with a number. An odd k is "older".
    switch (p.k / 2) {
    case 0:
        p.comparison = "times";
        p.a = drawInt(5) + 5;
        p.direction = p.k == 1 ? "older" : "younger";
        break;
    case 1:
        p.comparison = "years";
        p.a = drawInt(9) + 1;
        p.direction = p.k == 3 ? "older" : "younger";
        break;
    case 2:
        p.comparison = "times";
        p.direction = "younger";
        p.number = drawInt(5) + 2;
        // A is a multiple of N, so the kind 4 answer A / N is whole. For example, N = 3 with
        // drawInt(6) = 2 gives A = 21 and the answer 7. Kind 5 divides back to drawInt(6) + 5.
        p.a = (drawInt(6) + 5) * p.number;
        if (p.k == 5) {
            p.direction = "older";
            p.a = p.a / p.number;
        }
        p.n = NumStr(p.number);
        break;
    default:
        p.comparison = "years";
        p.direction = "younger";
        p.number = drawInt(8) + 2;
        // A exceeds N by drawInt(8) + 2, so the kind 6 answer, A - N, is exactly that amount.
        p.a = p.number + drawInt(8) + 2;
        if (p.k == 7) {
            p.direction = "older";
            p.a = drawInt(9) + 1;
        }
        p.n = NumStr(p.number);
        break;
    }
    const std::string first = " " + p.p1 + " is " + p.n + " " + p.comparison + " " +
                              p.direction + " than " + p.p2 + ".";
    p.firstLineWidth = static_cast<int>(first.size());
    p.text = first + "\r " + p.p2 + "'s age is " + p.aText() + ".  What is " + p.p1 + "'s age?";
    p.p2Age = p.p2 + "'s age";
    p.isA = "is " + p.aText();

    if (p.k >= 4) {
        const double n = p.number;
        // For kind 4 with N = 3 and A = 21, the entries stand for 7, 63, 18 and 24, and correct =
        // 4 - 3 = 1.
        p.choice[1] = generalNumber(std::floor(1000 * (p.a / n)) / 1000);
        p.choice[2] = generalNumber(n * p.a);
        p.choice[3] = generalNumber(std::fabs(p.a - n));
        p.choice[4] = generalNumber(n + p.a);
        p.correct = p.k - 3;
    } else {
        const std::string a = p.aText();
        p.choice[1] = a + " / " + p.n;
        p.choice[2] = a + p.n;
        p.choice[3] = a + " - " + p.n;
        p.choice[4] = a + " + " + p.n;
        // correct = k + 1 follows the order of the entries. For example, k = 1 (times older) with
        // A = 7 and N = x has "7x" as entry 2.
        p.correct = p.k + 1;
    }
    // Copied before any replacement, so equalsAnother also catches a wrong entry that equals the
    // right answer. choice[5] keeps this text even after the right box is replaced.
    p.choice[5] = p.choice[static_cast<std::size_t>(p.correct)];
    // A wrong entry that reads like the right answer or like another entry (such as quotient and
    // difference both 2) is replaced first, so that no two boxes read alike.
    for (int e = 1; e <= 4; ++e)
        if (e != p.correct && equalsAnother(p.choice, e))
            replaceEntry(p, e);
    // One of entries 1 to 5 is drawn. An entry from 1 to 4 gets a new wrong value, and if it was
    // the right one, entry 5, "None of the above", becomes correct.
    const int s = drawInt(5) + 1;
    if (s != 5) {
        replaceEntry(p, s);
        if (s == p.correct)
            p.correct = 5;
    }
    return p;
}

} // namespace simple_word_problems
