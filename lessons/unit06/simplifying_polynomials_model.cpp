/*
 * Builds the simplifying-polynomials problem: six terms with random coefficients from ±1 to ±9 and
 * variable parts taken from a fixed table. Terms 4 to 6 copy terms 1 to 3 in a shuffled order, and
 * usually one of them is then replaced by an unused part. makeChoices puts five answers together
 * fragment by fragment from the same terms and tidies their leading signs. It then uses
 * asPolynomial to redraw any choice that reads as the same polynomial as an earlier one. Rnd and
 * drawInt read the shared generator, so the order of calls fixes the problem and its choices.
 */
#include "lessons/unit06/simplifying_polynomials_model.h"

#include "lessons/unit06/polynomial_reading.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/array.h"
#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>
#include <cstdlib>
#include <map>

namespace simplifying_polynomials {

namespace {

double Rnd()
{
    return platform::random().next();
}

int drawInt(double n)
{
    return static_cast<int>(std::floor(Rnd() * n));
}

// " + 3", " + ", " - ", " - 3": the coefficient of v as it is written after another term.
std::string coefficientText(int v)
{
    if (v > 1)
        return " + " + NumStr(v);
    if (v == 1)
        return " + ";
    if (v == -1)
        return " - ";
    return " - " + NumStr(-v);
}

// A fragment of a choice: the coefficient and the variable part; a constant 1 keeps its digit.
std::string fragment(int v, const std::string &variablePart)
{
    // A zero coefficient leaves no fragment, so a pair that cancels drops out of the choice;
    // fragment(-1, "") gives " - 1".
    if (v == 0)
        return {};
    std::string s = coefficientText(v) + variablePart;
    if (variablePart.empty() && (v == 1 || v == -1))
        s += "1";
    return s;
}

// Tidies the assembled form by removing the blank after the leading sign, then a leading blank and
// a leading "+". " + 3x - 2y" becomes "3x - 2y" and " - 4x + y" becomes "-4x + y", while an empty
// choice becomes "Zero".
std::string tidy(const std::string &choice)
{
    if (choice.empty())
        return "Zero";
    std::string s = choice;
    if (s.size() >= 2 && s[1] == ' ')
        s.erase(1, 1);
    if (s.size() >= 3 && s[2] == ' ')
        s.erase(2, 1);
    if (!s.empty() && s[0] == ' ')
        s.erase(0, 1);
    if (!s.empty() && s[0] == '+')
        s.erase(0, 1);
    return s;
}


} // namespace

// Index n is the variable part that makeVariablePart(n) builds; the draws below use indices 1 to
// 9.
const std::array<std::string, 10> &variablePartTable()
{
    static const std::array<std::string, 10> table = {"",   "x3", "x2y", "xy2", "y3",
                                                      "x2", "y2", "x",   "y",   ""};
    return table;
}

// Each digit is replaced by one character at a fixed offset, so an entry keeps its length.
std::string makeVariablePart(int n)
{
    std::string s;
    for (char ch : variablePartTable()[static_cast<std::size_t>(n)])
        s += (ch >= '1' && ch <= '9') ? static_cast<char>(143 + (ch - '0')) : ch;
    return s;
}

// Returns the first of terms 4 to 6 whose variable part is the same text as term i's, or 0;
// partnerOf searches terms 1 to 3 in the same way for term k.
int Problem::partner(int i) const
{
    for (int k = 4; k <= 6; ++k)
        if (term[std::size_t(k)].variablePart == term[std::size_t(i)].variablePart)
            return k;
    return 0;
}

int Problem::partnerOf(int k) const
{
    for (int i = 1; i <= 3; ++i)
        if (term[std::size_t(i)].variablePart == term[std::size_t(k)].variablePart)
            return i;
    return 0;
}

Problem generateProblem()
{
    Problem p;
    auto T = [&p](int j) -> Term & { return p.term[static_cast<std::size_t>(j)]; };
    int first[3];
    ShuffleInto(9, 3, first);
    for (int j = 1; j <= 3; ++j)
        T(j).variablePart = makeVariablePart(first[j - 1]);
    for (;;) {
        int order[3];
        // order picks which of terms 1 to 3 each of terms 4 to 6 copies.
        ShuffleInto(3, 3, order);
        for (int m = 1; m <= 3; ++m)
            T(3 + m).variablePart = T(order[m - 1]).variablePart;
        // About one time in five the copies stand. Otherwise a new part from 1 to 9 is drawn and
        // replaces one of terms 4 to 6 at random, which leaves that term and its former partner
        // unpaired. A part already among terms 4 to 6 restarts the loop with a new shuffle.
        if (Rnd() < 0.2f)
            break;
        const std::string fourth = makeVariablePart(drawInt(9) + 1);
        if (fourth == T(4).variablePart || fourth == T(5).variablePart || fourth == T(6).variablePart)
            continue;
        T(drawInt(3) + 4).variablePart = fourth;
        break;
    }
    for (int j = 1; j <= 6; ++j) {
        const int m = drawInt(9) + 1;
        const int s = 2 * drawInt(2) - 1;
        T(j).coefficient = m * s;
    }
    for (int j = 1; j <= 6; ++j) {
        Term &t = T(j);
        // Digits are dropped for ±1 in front of a variable part. Term 1 begins with two blanks or
        // a blank and a minus, and the other terms begin with their sign and a blank; with a
        // variable part x, a coefficient of -1 gives " -x" as term 1 and 4 gives "+ 4x" later on.
        std::string digits = NumStr(std::abs(t.coefficient));
        if (!t.variablePart.empty() && std::abs(t.coefficient) == 1)
            digits.clear();
        const std::string sign = t.coefficient > 0 ? "+" : "-";
        if (j == 1)
            t.text = (t.coefficient > 0 ? "  " : " -") + digits + t.variablePart;
        else
            t.text = sign + " " + digits + t.variablePart;
    }
    return p;
}

// Term 1 starts in column 2, and each later term starts one column after the previous one ends; "
// 3x" followed by "- 4y" gives columns 2, 7 and then 12.
std::array<int, 7> termColumns(const Problem &p)
{
    std::array<int, 7> col{};
    col[1] = 2;
    for (std::size_t j = 2; j <= 6; ++j)
        col[j] = col[j - 1] + static_cast<int>(p.term[j - 1].text.size()) + 1;
    return col;
}

Choices makeChoices(const Problem &p)
{
    Choices c;
    auto T = [&p](int j) -> const Term & { return p.term[static_cast<std::size_t>(j)]; };
    auto C = [&c](int j) -> std::string & { return c.text[static_cast<std::size_t>(j)]; };
    bool paired[7] = {};
    // For each like pair, choice 1 gets the true sum, choice 2 gets k's coefficient minus i's, and
    // choice 5 gets a random coefficient from 2 to 10 that differs from the sum. Choices 3 and 4
    // instead use the first unlike k as if it were a like term.
    for (int i = 1; i <= 3; ++i) {
        bool unlikeSeen = false;
        for (int k = 4; k <= 6; ++k) {
            const int sum = T(i).coefficient + T(k).coefficient;
            const int difference = T(k).coefficient - T(i).coefficient;
            if (T(i).variablePart == T(k).variablePart) {
                int r = 0;
                do
                    r = drawInt(9) + 2;
                while (" + " + NumStr(r) == coefficientText(sum));
                C(5) += " + " + NumStr(r) + T(k).variablePart;
                C(1) += fragment(sum, T(k).variablePart);
                C(2) += fragment(difference, T(i).variablePart);
                paired[i] = paired[k] = true;
            } else if (!unlikeSeen) {
                unlikeSeen = true;
                C(3) += fragment(sum, T(i).variablePart);
                C(4) += fragment(difference, T(i).variablePart);
            }
        }
    }
    // Unpaired terms go into choices 1, 2 and 5 as written. Term 1 takes " + " or " - " in place
    // of its leading blanks and minus, because it can now follow other terms.
    for (int j = 1; j <= 6; ++j) {
        if (paired[j])
            continue;
        std::string text = " " + T(j).text;
        if (j == 1)
            text = std::string(T(1).coefficient > 0 ? " + " : " - ") +
                T(1).text.substr(T(1).text.find_first_not_of(" -"));
        C(1) += text;
        C(2) += text;
        C(5) += text;
    }
    for (int j = 1; j <= 5; ++j)
        C(j) = tidy(C(j));
    // Two choices that read alike: the later one gets a new first coefficient. They are compared
    // as polynomials, so that a reordering of the same terms also counts as alike.
    for (bool changed = true; changed;) {
        changed = false;
        for (int j = 1; j <= 4 && !changed; ++j)
            for (int i = j + 1; i <= 5 && !changed; ++i) {
                if (unit06::asPolynomial(C(j)) != unit06::asPolynomial(C(i)))
                    continue;
                // "Zero" is tested first because its lowercase letters would otherwise be found. A
                // change restarts the scan, since the new text can match another choice.
                const int d = drawInt(9) + 1;
                const std::size_t letter = C(i).find_first_of("abcdefghijklmnopqrstuvwxyz");
                if (C(i) == "Zero" || letter == std::string::npos)
                    C(i) = NumStr(d);
                else
                    C(i) = NumStr(d) + C(i).substr(letter);
                changed = true;
            }
    }
    c.right = 1;
    // Choice 1 holds the true sums, so the swap puts the right answer at 5.
    if (Rnd() < 0.2f) {
        std::swap(C(1), C(5));
        c.right = 5;
    }
    return c;
}

} // namespace simplifying_polynomials
