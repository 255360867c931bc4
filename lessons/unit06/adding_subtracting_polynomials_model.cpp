/*
 * Builds the addition-or-subtraction problem, its answer choices and the step-by-step
 * simplification from the shared random picks. generateProblem fills the Problem's term table and
 * writes P and Q. makeChoices reads that table, turning Q's signs over only while it merges a
 * subtraction and turning them back after, so the table is as before on return. mergedAnswer walks
 * both polynomials from their first-written term down, and simplifyAnswer cleans the merged and
 * the wrong texts, reporting each removal to an optional callback.
 */
#include "lessons/unit06/adding_subtracting_polynomials_model.h"

#include "lessons/unit06/polynomial_reading.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"

#include "platform/basic.h"

#include <cstdlib>
#include <map>

namespace adding_subtracting_polynomials {

namespace {

// One Shuffle of 1 of m: a single pick.
int pickOne(int m)
{
    int pick[1];
    ShuffleInto(m, 1, pick);
    return pick[0];
}

// True for a sign followed by at least one digit; the first character is not checked because
// constantTerm always passes a text starting at a sign, so "+7" passes while "+" and "-3x" do not.
bool isNumber(const std::string &s)
{
    if (s.size() < 2)
        return false;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

// The constant term of a polynomial text: its last term when that is a signed number.
int constantTerm(const std::string &text)
{
    const std::string t = platform::Trim(text);
    // The last sign starts the last term; with no sign at all the text is one unsigned term and 0
    // is returned. For "3x+5" the rest is "+5" and the result 5; a text ending in "-4x" gives 0.
    const auto at = t.find_last_of("+-");
    if (at == std::string::npos)
        return 0;
    const std::string rest = t.substr(at);
    return isNumber(rest) ? static_cast<int>(platform::Val(rest)) : 0;
}

// Flag 1 gives "+" and flag 0 gives "-" through partText(11) and partText(10); flag 0, coefficient
// 3 and part 2 give "-3x".
std::string termText(int flag, int coefficient, int part)
{
    return partText(flag + 10) + NumStr(coefficient) + partText(part);
}


} // namespace

// Any number not listed, the constant part 1 included, gives an empty text.
std::string partText(int n)
{
    switch (n) {
    case 2:
        return "x";
    case 3:
        return "x\x91";
    case 4:
        return "x\x91y";
    case 5:
        return "x\x92";
    case 6:
        return "x\x93";
    case 10:
        return "-";
    case 11:
        return "+";
    default:
        return "";
    }
}

Problem generateProblem()
{
    for (;;) {
        Problem p;
        // Subtraction when the pick is above 4, addition otherwise.
        p.kind = pickOne(8) > 4 ? 0 : 1;
        int counts[2];
        // Two picks from one shuffle, so P and Q differ in term count; each count is its pick plus
        // 1.
        ShuffleInto(4, 2, counts);
        p.nP = counts[0] + 1;
        p.nQ = counts[1] + 1;
        int picks[8];
        // The coefficients of one polynomial come from one shuffle, so they differ from each
        // other; each is its pick plus 1.
        ShuffleInto(8, p.nP, picks);
        for (int j = 1; j <= p.nP; ++j)
            p.td(j) = picks[j - 1] + 1;
        ShuffleInto(8, p.nQ, picks);
        for (int j = 1; j <= p.nQ; ++j)
            p.td(5 + j) = picks[j - 1] + 1;
        // Every sign flag starts as plus and turns minus when its pick is above 4.
        for (int i = 11; i <= 20; ++i)
            p.td(i) = 1;
        for (int i = 11; i <= 20; ++i)
            if (pickOne(8) > 4)
                p.td(i) = 0;
        p.prompt = p.kind == 1 ? "Add" : "Subtract";
        auto write = [&p](int n, int coefficientAt, int flagAt, int partAt, std::string &text) {
            text.clear();
            // Terms are written from j = n down to 1. The redraw keeps each variable part at least
            // j and, after the first, below the part just written, so parts strictly fall along
            // the text and the last terms keep room; with n = 3 the first part is 3 or more and
            // the next at least 2 and smaller.
            for (int j = n; j >= 1; --j) {
                const int flag = p.td(flagAt + j);
                // Only the first written term drops its "+"; a leading minus stays.
                if (!(j == n && flag == 1))
                    text += partText(flag + 10);
                int v = 0;
                do
                    v = pickOne(6);
                while (!(v >= j && (j == n || v < p.td(partAt + j + 1))));
                text += NumStr(p.td(coefficientAt + j)) + partText(v);
                p.td(partAt + j) = v;
            }
        };
        write(p.nP, 0, 10, 20, p.P);
        write(p.nQ, 5, 15, 25, p.Q);
        p.c1 = constantTerm(p.P);
        p.c2 = constantTerm(p.Q);
        // Restart when P and Q together pass 32 characters, or when both constant terms are
        // nonzero with the same size, such as +4 and -4.
        if (p.P.size() + p.Q.size() > 32)
            continue;
        if (p.c1 != 0 && p.c2 != 0 && std::abs(p.c1) == std::abs(p.c2))
            continue;
        return p;
    }
}

void flipSecondSigns(Problem &p)
{
    // Applied twice the flags are back as they were, which makeChoices relies on.
    for (int j = p.nQ; j >= 1; --j)
        p.td(15 + j) = 1 - p.td(15 + j);
}

std::string mergedAnswer(const Problem &p)
{
    std::string s;
    int a = p.nP, b = p.nQ;
    // A merge by variable part: the higher part is written first, and equal parts, at most one
    // pair per part since each polynomial's parts strictly fall, are combined. With P "3x+2" and Q
    // "5x+4" added, the result is "+8x+6".
    while (a != 0 || b != 0) {
        if (b == 0 || (a > 0 && p.td(20 + a) > p.td(25 + b))) {
            s += termText(p.td(10 + a), p.td(a), p.td(20 + a));
            --a;
        } else if (a == 0 || p.td(25 + b) > p.td(20 + a)) {
            s += termText(p.td(15 + b), p.td(5 + b), p.td(25 + b));
            --b;
        } else {
            // A sum of 0 is still written, as "+0" and the part, and later removed by
            // simplifyAnswer; a negative sum gets no "+" here.
            const int q = (p.td(15 + b) == 1 ? 1 : -1) * p.td(5 + b);
            const int r = (p.td(10 + a) == 1 ? 1 : -1) * p.td(a);
            const int sum = q + r;
            s += (sum >= 0 ? "+" : "") + NumStr(sum) + partText(p.td(20 + a));
            --a;
            --b;
        }
    }
    return s;
}

Choices makeChoices(Problem &p)
{
    Choices c;
    auto C = [&c](int j) -> std::string & { return c.text[static_cast<std::size_t>(j)]; };
    if (p.subtraction())
        flipSecondSigns(p);
    // For a subtraction, Q's signs are turned over only around this merge. The raw text is kept in
    // unsimplified before the last loop simplifies it.
    C(1) = mergedAnswer(p);
    c.unsimplified = C(1);
    if (p.subtraction())
        flipSecondSigns(p);
    for (int j = 2; j <= 4; ++j) {
        for (;;) {
            C(j).clear();
            // u holds the part just used so parts strictly fall; starting at 6 keeps every part of
            // a wrong choice below 6, and w ≥ i leaves room for the remaining terms.
            int u = 6;
            const int t = pickOne(5);
            for (int i = t; i >= 1; --i) {
                const std::string sign = pickOne(8) <= 4 ? "+" : "-";
                const std::string coefficient = NumStr(pickOne(8));
                int w = 0;
                do
                    w = pickOne(6);
                while (!(w >= i && w < u));
                u = w;
                C(j) += sign + coefficient + partText(w);
            }
            // A choice equal to an earlier one, also once both are simplified, is built again:
            // the same polynomial must not stand in two boxes.
            bool same = false;
            for (int k = 1; k < j; ++k)
                same = same || C(j) == C(k) ||
                    unit06::asPolynomial(simplifyAnswer(C(j))) == unit06::asPolynomial(simplifyAnswer(C(k)));
            if (!same)
                break;
        }
    }
    // All four are simplified only now, the right answer included, and a leading "+" is dropped.
    for (int j = 1; j <= 4; ++j) {
        C(j) = simplifyAnswer(C(j));
        if (!C(j).empty() && C(j)[0] == '+')
            C(j).erase(0, 1);
    }
    return c;
}

std::string simplifyAnswer(const std::string &text,
                           const std::function<void(const Removal &, const std::string &)> &step)
{
    // Two blanks are appended so a zero term at the end still ends at a column. at() gives '\0'
    // outside the text, because length is taken before removals shrink s.
    std::string s = text + "  ";
    auto at = [&s](int i) -> char {
        return i >= 1 && i <= static_cast<int>(s.size()) ? s[static_cast<std::size_t>(i - 1)] : '\0';
    };
    const int length = static_cast<int>(s.size());
    for (int i = 2; i <= length; ++i) {
        // Two zero terms side by side: the second is tested again at the same place.
        for (bool again = true; again;) {
            again = false;
            for (int test = 1; test <= 2; ++test) {
                if (!(at(i) == '0' && at(i - 1) == (test == 1 ? '+' : '-')))
                    continue;
                // The zero term runs from its sign to the next sign, or to the polynomial's end.
                int end = i + 1;
                while (end <= static_cast<int>(s.size()) - 2 && at(end) != '+' && at(end) != '-')
                    ++end;
                if (step)
                    step({Removal::ZeroTerm, i, end}, s);
                // Erases from the sign through the character before end: in "+3x+0x+2" the 0 is at
                // 5, end stops at the "+" at 7, and "+0x" goes, leaving "+3x+2".
                s.erase(static_cast<std::size_t>(i - 2), static_cast<std::size_t>(end - i + 1));
                again = true;
            }
        }
        // A coefficient 1 before x is dropped unless another 1 comes before it, so "+1x" becomes
        // "+x" while "+11x" stays.
        if (at(i) == '1' && at(i + 1) == 'x' && at(i - 1) != '1') {
            if (step)
                step({Removal::CoefficientOne, i, i + 1}, s);
            s.erase(static_cast<std::size_t>(i - 1), 1);
        }
    }
    return s;
}

} // namespace adding_subtracting_polynomials
