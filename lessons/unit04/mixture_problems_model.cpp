/*
 * Draws mixture problems and writes every text the lesson shows about them. generateProblem
 * repeats its draws until the percents, the additive and the text length pass; makeChoices builds
 * five answer texts from the drawn integers and marks the right one. cellText and equationLine
 * turn the same fields into the chart and the five explanation lines, so they expect a generated
 * Problem. The answer and the computed choices are rounded from exact integer quotients through
 * hundredthsText.
 */
#include "lessons/unit04/mixture_problems_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>

namespace mixture_problems {

namespace {

// Every draw of the lesson: a whole number from 1 to n.
int RandomUpTo(int n)
{
    // With r in [0, 1), floor(r n) runs from 0 to n - 1, shifted here to 1 to n.
    const float r = platform::random().next();
    return static_cast<int>(std::floor(r * static_cast<float>(n))) + 1;
}

// The lesson's word list as the script copies it: 1 to 14 the metals, substances and mixtures,
// 17 to 25 the people; 26 is the person a problem may name anew.
struct Words {
    // Indexes 0, 15 and 16 stay empty; 26 is filled only by generateProblem, when the person drawn
    // is 26.
    std::array<std::string, 27> w{};
    Words()
    {
        const char *table[] = {"copper", "gold", "silver", "tin", "gold", "cesium", "uranium",
                               "alloy", "acid", "acid solution", "salt", "salt water solution",
                               "alcohol", "alcohol solution"};
        for (int i = 1; i <= 14; ++i)
            w[static_cast<std::size_t>(i)] = table[i - 1];
        for (int i = 17; i <= 25; ++i)
            w[static_cast<std::size_t>(i)] = "scientist";
    }
    std::string &operator[](int i) { return w[static_cast<std::size_t>(i)]; }
};

int sign(int v) { return (v > 0) - (v < 0); }

// Rounds the quotient toward minus infinity, where C++ division truncates: floorDiv(-7, 2) gives
// -4 where -7 / 2 gives -3.
long long floorDiv(long long a, long long b)
{
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

std::string hundredthsText(long long num, long long den, bool absolute)
{
    // A positive denominator lets one floor formula round both signs the same way.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // Int(100 v + 0.5) = floor((200 num + den) / (2 den)).
    long long cents = floorDiv(200 * num + den, 2 * den);
    if (absolute)
        cents = std::llabs(cents);
    return NumStr(double(cents) / 100);
}

std::string generalText(double v)
{
    return platform::Format(v);
}

int problemLines(const std::string &text)
{
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return 0;
    const std::string t = text.substr(start);
    // Counted at the 38 columns the problem is printed at (its leading blank is not printed):
    // counted at 36, every alcohol problem would take five lines and never be shown.
    const std::size_t width = 38;
    std::size_t pos = 0;
    int lines = 0;
    while (pos < t.size()) {
        // Each line ends just after the last blank within 38 characters, or is cut hard at 38 when
        // it has none; whatever is left when 38 or fewer characters remain counts as one last
        // line.
        ++lines;
        if (t.size() - pos <= width)
            break;
        // The longest line that ends with a blank.
        std::size_t end = pos + width; // one past the line's last character
        while (end > pos && t[end - 1] != ' ')
            --end;
        if (end == pos)
            end = pos + width;
        pos = end;
    }
    return lines;
}

Problem generateProblem()
{
    Words word;
    Problem p;
    for (;;) {
        // G0: kind, person, substance.
        p.k = RandomUpTo(5);
        // A draw of 5 becomes an alloy, so alloys come up 2 times in 5 and each other kind 1 time
        // in 5.
        if (p.k == 5)
            p.k = 1;
        // 21 to 28, with 26 to 28 folded to 26: each listed person 1 time in 8, the person named
        // anew 3 times in 8.
        p.a = RandomUpTo(8) + 20;
        if (p.a > 25)
            p.a = 26;
        // Acid, salt and alcohol take substance word 9, 11 or 13; an alloy draws a metal from 1 to
        // 7.
        p.s = 2 * p.k + 5;
        if (p.k == 1)
            p.s = RandomUpTo(7);
        bool restartAll = false;
        for (;;) {
            // G1: additive, percents, quantity.
            p.d = RandomUpTo(100) - 1;
            // p1 runs 11 to 90, pf 5 to 95 and Q 2 to 50; a pf below 10 restarts from the kind
            // draw.
            p.p1 = RandomUpTo(80) + 10;
            p.pf = RandomUpTo(91) + 4;
            p.Q = RandomUpTo(49) + 1;
            if (p.p1 < 10 || p.pf < 10) {
                restartAll = true;
                break;
            }
            if (p.a == 26) {
                word[26] = word[p.k + 16];
                if (p.s > 4 && p.k == 1) {
                    p.s = 7;
                    word[26] = "scientist";
                }
            }
            // Salt always adds the pure substance; acid and alcohol add water when d is below 20
            // (one time in five); metals 1 to 5 are always added pure.
            if (p.k == 3)
                p.p2 = 100;
            else
                p.p2 = p.d < 20 ? 0 : 100;
            if (p.s < 6)
                p.p2 = 100;
            p.addedName = word[p.s];
            if (p.k == 1 && p.p2 == 0)
                continue; // no water is added to an alloy
            if (p.p2 == 0)
                p.addedName = "water";
            // pf equal to either percent would put a zero denominator into x or a choice, so the
            // whole draw restarts.
            if (p.pf == p.p2 || p.pf == p.p1) {
                restartAll = true;
                break;
            }
            // Passes only when pf lies strictly between p2 and p1: p1 30, p2 100 and pf 40 give
            // sign(-60) = sign(-10) = -1.
            if (sign(p.pf - p.p2) != sign(p.p1 - p.pf))
                continue;
            // With the water test above, an alloy of word 6 or 7 fails both tests, so it leaves
            // this loop only through a restart.
            if ((p.s == 6 || p.s == 7) && p.p2 == 100)
                continue;
            break;
        }
        if (restartAll)
            continue;

        p.person = word[p.a];
        p.substance = word[p.s];
        p.mixture = word[2 * p.k + 6];
        p.letter = p.addedName.substr(0, 1);
        // Alloy and salt amounts are in grams, acid and alcohol in mL; the hard blank comes before
        // the unit and a space after it.
        p.unit = std::string(1, HardBlank) + ((p.k == 1 || p.k == 3) ? "g " : "mL ");
        const std::string article = p.k == 3 ? " a " : " an ";
        p.text = " A " + p.person + " adds " + p.addedName + " to " + NumStr(p.Q) + p.unit +
                 "of" + article + p.mixture + " that is " + NumStr(p.p1) + "% " + p.substance +
                 ".  How much " + p.addedName + " was added if the final " +
                 (p.k == 1 ? "alloy" : "solution") + " is " + NumStr(p.pf) + "% " + p.substance +
                 "?";
        if (problemLines(p.text) > 4)
            continue;
        // Q 20, p1 30, pf 40 and p2 100 give -200 / -60, so "3.33".
        p.answer = hundredthsText(static_cast<long long>(p.Q) * (p.p1 - p.pf), p.pf - p.p2, false);
        return p;
    }
}

void makeChoices(Problem &p)
{
    const long long Q = p.Q, p1 = p.p1, pf = p.pf, p2 = p.p2;
    std::array<std::string, 6> &c = p.choice;
    // Every denominator here is nonzero: generation keeps pf at least 10 and different from p1 and
    // p2.
    c[5] = hundredthsText(Q * (p1 - pf), pf - p2, false);
    if (p.water())
        c[4] = hundredthsText(Q * p1, pf, false);
    else
        c[4] = hundredthsText(Q * (p1 - pf), pf, true);
    c[3] = hundredthsText(Q * (pf - p2), p1 - pf, false);
    c[2] = hundredthsText(Q * (100 - pf), pf - p2, true);
    c[1] = hundredthsText(p1 * (Q - pf), pf - p2, true);
    // A repeated text gives way to a random amount; the right answer (entry 5) stays.
    for (bool found = true; found;) {
        found = false;
        for (int i = 1; i <= 4; ++i)
            for (int j = i + 1; j <= 5; ++j)
                if (c[static_cast<std::size_t>(i)] == c[static_cast<std::size_t>(j)]) {
                    c[static_cast<std::size_t>(i)] = NumStr(RandomUpTo(10000) / 100.0);
                    found = true;
                }
    }
    // correct is 1 to 5; the right text in entry 5 overwrites the entry at correct, and when
    // correct is 5 nothing moves.
    p.correct = RandomUpTo(5);
    for (std::string &e : c)
        if (&e != &c[0])
            e += p.unit;
    c[static_cast<std::size_t>(p.correct)] = c[5];
}

std::string cellText(const Problem &p, int cell)
{
    switch (cell) {
    case 1:
        return NumStr(p.p1) + "%";
    case 2:
        return NumStr(p.Q);
    case 3:
        // Q p1 / 100, the amount of the substance in the original mixture.
        return generalText(double(p.Q) * p.p1 / 100);
    case 4:
        return NumStr(p.p2) + "%";
    case 5:
        return p.letter;
    case 6:
        // A pure additive holds 100% of its quantity, so its amount is the letter itself; water
        // holds none.
        return p.water() ? "0" : p.letter;
    case 7:
        return NumStr(p.pf) + "%";
    case 8:
        return NumStr(p.Q) + "+" + p.letter;
    case 9:
        // pf is 10 to 95, always two digits, so the dot before it reads as the decimal: pf 40 and
        // Q 20 give ".40(20+c)".
        return "." + NumStr(p.pf) + "(" + NumStr(p.Q) + "+" + p.letter + ")";
    default:
        return {};
    }
}

std::string equationLine(const Problem &p, int line)
{
    // t and u are the substance amounts at pf and p1 percent of Q: Q 20, pf 40 and p1 30 give t 8
    // and u 6.
    const double t = RoundHundredths(double(p.Q) * p.pf / 100);
    const double u = RoundHundredths(double(p.Q) * p.p1 / 100);
    const std::string &v = p.letter;
    const std::string left = cellText(p, 3) + "+" + cellText(p, 6);
    // E3's left side is the additive's term less .pf times the letter; with water the additive has
    // no term, so only the negative one is left.
    const std::string e3Left = (p.water() ? "" : v) + "-." + NumStr(p.pf) + v;
    switch (line) {
    case 1:
        return left + " = " + cellText(p, 9);
    case 2:
        return left + " = " + generalText(t) + "+." + NumStr(p.pf) + v;
    case 3:
        return e3Left + " = " + generalText(t) + "-" + generalText(u);
    case 4:
        // E4 gathers the letter under 1 - pf/100 for a pure additive (0.6 in the example, with
        // right side 8 - 6 = 2); with water E3's left side is kept.
        return (p.water() ? e3Left : generalText(RoundHundredths(1 - p.pf / 100.0)) + v) + " = " +
               generalText(RoundHundredths(t - u));
    case 5:
        return v + " = " + p.answer;
    default:
        return {};
    }
}

} // namespace mixture_problems
