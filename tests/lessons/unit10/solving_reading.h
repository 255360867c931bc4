#pragma once

// How the scripted student and the model tests read "Solving Inequalities": an inequality
// "5y + 3 >= 2y - 9" (sides k y + m with whole or mixed numbers) is solved here with exact
// fractions, and the solved form "y >= -4" is checked by trying points on both sides of the
// value in the inequality itself; an answer box's solved form is read from its texts (the letter
// and the sign on the main line, a minus sign and a whole part, a stacked fraction's numerator
// above and denominator below).

#include "tests/support/glyph_reading.h"
#include "tests/support/lesson_play.h"

#include "inequality_reading.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace solvingreading {

struct Frac {
    long n = 0, d = 1;
    Frac(long num = 0, long den = 1) : n(num), d(den)
    {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const long g = std::gcd(n, d);
        if (g > 1) {
            n /= g;
            d /= g;
        }
    }
    friend Frac operator+(Frac a, Frac b) { return {a.n * b.d + b.n * a.d, a.d * b.d}; }
    friend Frac operator-(Frac a, Frac b) { return {a.n * b.d - b.n * a.d, a.d * b.d}; }
    friend Frac operator*(Frac a, Frac b) { return {a.n * b.n, a.d * b.d}; }
    friend Frac operator/(Frac a, Frac b) { return {a.n * b.d, a.d * b.n}; }
    friend bool operator==(Frac a, Frac b) { return a.n == b.n && a.d == b.d; }
    friend bool operator<(Frac a, Frac b) { return a.n * b.d < b.n * a.d; }
    std::string text() const { return std::to_string(n) + (d == 1 ? "" : "/" + std::to_string(d)); }
};

inline bool holds(Frac l, char sign, Frac r)
{
    switch (static_cast<unsigned char>(sign)) {
    case '<':
        return l < r;
    case '>':
        return r < l;
    case 0x84:
        return !(r < l);
    case 0x83:
        return !(l < r);
    }
    ADD_FAILURE() << "no sign " << int(static_cast<unsigned char>(sign));
    return false;
}

// A side "3x + 5", "-x - 2 1/2", "7", "0" in the letter: coefficient and constant.
struct Side {
    Frac k, m;
    bool ok = false;
};

// A number "12", "2 1/3" (with a blank or Chr(255)), "1/3", unsigned.
inline std::optional<Frac> readNumber(std::string s)
{
    for (char &c : s)
        if (c == '\xFF')
            c = ' ';
    long w = 0, n = 0, d = 1;
    char slash = 0;
    if (std::sscanf(s.c_str(), " %ld %ld %c %ld", &w, &n, &slash, &d) == 4 && slash == '/')
        return Frac(w) + Frac(n, d);
    if (std::sscanf(s.c_str(), " %ld %c %ld", &n, &slash, &d) == 3 && slash == '/')
        return Frac(n, d);
    char *end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (end == s.c_str())
        return std::nullopt;
    for (; *end; ++end)
        if (*end != ' ')
            return std::nullopt;
    return Frac(v);
}

inline Side readSide(std::string s, char letter)
{
    Side side;
    while (!s.empty() && s.front() == ' ')
        s.erase(0, 1);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    const auto at = s.find(letter);
    std::string constant = s;
    if (at != std::string::npos) {
        const std::string coef = s.substr(0, at);
        if (coef.empty())
            side.k = 1;
        else if (coef == "-")
            side.k = -1;
        else if (auto v = readNumber(coef[0] == '-' ? coef.substr(1) : coef))
            side.k = coef[0] == '-' ? Frac(0) - *v : *v;
        else
            return side;
        constant = s.substr(at + 1);
    }
    while (!constant.empty() && constant.front() == ' ')
        constant.erase(0, 1);
    if (constant.empty()) {
        side.ok = true;
        return side;
    }
    int sign = 1;
    if (constant[0] == '+' || constant[0] == '-') {
        sign = constant[0] == '-' ? -1 : 1;
        constant.erase(0, 1);
    }
    const auto v = readNumber(constant);
    if (!v)
        return side;
    side.m = sign < 0 ? Frac(0) - *v : *v;
    side.ok = true;
    return side;
}

// An inequality "left S right" in the letter.
struct Inequality {
    Side left, right;
    char sign = 0;
    char letter = 0;
    bool ok = false;
};

inline Inequality readInequality(const std::string &s)
{
    Inequality q;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (inequalityreading::isSign(s[i])) {
            q.sign = s[i];
            for (char c : s)
                if (std::isalpha(static_cast<unsigned char>(c)))
                    q.letter = c;
            if (!q.letter)
                return q;
            q.left = readSide(s.substr(0, i), q.letter);
            q.right = readSide(s.substr(i + 1), q.letter);
            q.ok = q.left.ok && q.right.ok;
            return q;
        }
    return q;
}

// The solved form: letter, sign and value.
struct Solved {
    char letter = 0;
    char sign = 0;
    Frac value;
    bool ok = false;
    std::string text() const
    {
        return ok ? std::string(1, letter) + " " + std::string(1, sign) + " " + value.text() : "(none)";
    }
    bool operator==(const Solved &o) const
    {
        return ok == o.ok && letter == o.letter && sign == o.sign && value == o.value;
    }
};

// Solves the inequality with exact fractions and checks the solved form on points on both sides
// of its value (and on the value itself) against the inequality as written.
inline Solved solve(const Inequality &q)
{
    Solved s;
    if (!q.ok)
        return s;
    const Frac k = q.left.k - q.right.k, m = q.right.m - q.left.m;
    if (k == Frac(0))
        return s;
    s.letter = q.letter;
    s.value = m / k;
    s.sign = q.sign;
    if (k < Frac(0))
        s.sign = q.sign == '<' ? '>' : q.sign == '>' ? '<' : q.sign == '\x83' ? '\x84' : '\x83';
    s.ok = true;
    for (Frac off : {Frac(-1), Frac(-1, 2), Frac(0), Frac(1, 2), Frac(1)}) {
        const Frac x = s.value + off;
        const bool original = holds(q.left.k * x + q.left.m, q.sign, q.right.k * x + q.right.m);
        EXPECT_EQ(original, holds(x, s.sign, s.value)) << "at " << x.text();
    }
    return s;
}

// A solved form as text: "x >= -4", "y < 2 1/3".
inline Solved readSolved(const std::string &s)
{
    Solved out;
    const Inequality q = readInequality(s);
    if (!q.ok || !(q.left.k == Frac(1)) || !(q.left.m == Frac(0)) || !(q.right.k == Frac(0)))
        return out;
    out.letter = q.letter;
    out.sign = q.sign;
    out.value = q.right.m;
    out.ok = true;
    return out;
}

// The solved form in answer box k: its main line (letter, drawn sign, minus, whole part) and a
// stacked fraction's numerator (above) and denominator (below).
inline Solved boxSolved(int k)
{
    Solved out;
    const auto lines = lessonplay::textLines(lessonplay::boxRecords(k));
    if (lines.empty())
        return out;
    // The main line holds the letter; the fraction's parts stand above and below it.
    std::size_t main = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (const auto &r : lines[i])
            if (r.text.find_first_of("rstxyz") != std::string::npos)
                main = i;
    const std::string line = testsupport::lineWithSpecials(frmPR().picAnswer(k).surface(),
                                                           glyphs::AnswerBox, lines[main], {131, 132});
    std::string s;
    for (char c : line)
        if (c != ' ')
            s += c;
    if (s.size() < 2)
        return out;
    out.letter = s[0];
    out.sign = s[1];
    std::string rest = s.substr(2);
    const bool negative = !rest.empty() && rest[0] == '-';
    if (negative)
        rest.erase(0, 1);
    Frac v = rest.empty() ? Frac(0) : Frac(std::atol(rest.c_str()));
    if (lines.size() == 3 && main == 1) {
        const long num = std::atol(lines[0].front().text.c_str());
        const long den = std::atol(lines[2].front().text.c_str());
        if (den == 0)
            return out;
        v = v + Frac(num, den);
    } else if (lines.size() != 1) {
        return out;
    }
    out.value = negative ? Frac(0) - v : v;
    out.ok = true;
    return out;
}

} // namespace solvingreading
