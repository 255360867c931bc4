#pragma once

// The test's own reading of a system of two linear equations as the lessons of unit 9 print it
// ("4x + 2y = -2", "-x + y = 0"), its exact solution by Cramer's rule in whole-number fractions,
// the reading of an ordered pair "(2,-1)", and the checks every unit-9 problem's four answers must
// pass: four different pairs, the solution in exactly one box.

#include "engine/flow/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <regex>
#include <set>
#include <string>

namespace systemscheck {

// Every system that systems::drawSystemOfMultiples can draw (graphing's and elimination's): the
// solution and the y coefficients from -4 to 4, each x coefficient a multiple (-3 to 3) of its y
// coefficient, set in a fresh System and handed to `each` until it returns false.
template <class System, class Each>
void forEveryDrawableSystem(Each each)
{
    for (int x = -4; x <= 4; ++x)
        for (int y = -4; y <= 4; ++y)
            for (int b1 = -4; b1 <= 4; ++b1)
                for (int b2 = -4; b2 <= 4; ++b2)
                    for (int k1 = -3; k1 <= 3; ++k1)
                        for (int k2 = -3; k2 <= 3; ++k2) {
                            System p;
                            p.solX = x;
                            p.solY = y;
                            p.b1 = b1;
                            p.b2 = b2;
                            p.a1 = b1 * k1;
                            p.a2 = b2 * k2;
                            if (!each(p))
                                return;
                        }
}

struct Equation {
    long a = 0, b = 0, c = 0; // a x + b y = c
};

// A coefficient text: "" is 1, "-" is -1, else the number.
inline long coefficient(const std::string &sign, const std::string &digits)
{
    const long size = digits.empty() ? 1 : std::stol(digits);
    return sign == "-" ? -size : size;
}

// "a x + b y = c" in standard form, the x term first; none when the text is not one.
inline std::optional<Equation> readEquation(const std::string &text)
{
    static const std::regex form(R"(^\s*(-?)(\d*)x ([+-]) (\d*)y = (-?\d+)\s*$)");
    std::smatch m;
    if (!std::regex_match(text, m, form))
        return std::nullopt;
    Equation e;
    e.a = coefficient(m[1], m[2]);
    e.b = coefficient(m[3], m[4]);
    e.c = std::stol(m[5]);
    // A coefficient of 1 is never written out.
    if (m[2] == "1" || m[4] == "1")
        return std::nullopt;
    return e;
}

// "y = m x + b" as the graphing lesson writes it ("y = 2x - 2", "y = -x", "y = x + 3").
struct SlopeForm {
    long m = 0, b = 0;
};
inline std::optional<SlopeForm> readSlopeForm(const std::string &text)
{
    static const std::regex form(R"(^y = (-?)(\d*)x(?: ([+-]) (\d+))?$)");
    std::smatch m;
    if (!std::regex_match(text, m, form) || m[2] == "1" || m[4] == "0")
        return std::nullopt;
    SlopeForm s;
    s.m = coefficient(m[1], m[2]);
    s.b = m[3].matched ? coefficient(m[3], m[4]) : 0;
    return s;
}

struct Fraction {
    long num = 0, den = 1;
    bool whole() const { return den == 1; }
};
inline Fraction fraction(long num, long den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const long g = std::gcd(std::labs(num), den);
    return {num / (g ? g : 1), den / (g ? g : 1)};
}

// The one solution of the two equations; none when the lines are parallel or the same.
inline std::optional<std::array<Fraction, 2>> solve(const Equation &e1, const Equation &e2)
{
    const long det = e1.a * e2.b - e2.a * e1.b;
    if (det == 0)
        return std::nullopt;
    return std::array<Fraction, 2>{fraction(e1.c * e2.b - e2.c * e1.b, det),
                                   fraction(e1.a * e2.c - e2.a * e1.c, det)};
}

// "(2,-1)" -> {2, -1}; none when the text is not a pair of whole numbers written plainly.
inline std::optional<std::array<long, 2>> readPair(const std::string &text)
{
    static const std::regex form(R"(^\((-?\d+),(-?\d+)\)$)");
    std::smatch m;
    if (!std::regex_match(text, m, form))
        return std::nullopt;
    const long x = std::stol(m[1]), y = std::stol(m[2]);
    if ((m[1] == "-0") || (m[2] == "-0"))
        return std::nullopt;
    return std::array<long, 2>{x, y};
}

// Boxes 1 to 4 read as pairs: four different pairs, the solution (x, y) in exactly one of them;
// that box (0 when none).
inline int expectSolutionInOneBox(const std::array<std::string, 6> &box, long x, long y)
{
    int found = 0, count = 0;
    for (int k = 1; k <= 4; ++k) {
        const auto p = readPair(box[std::size_t(k)]);
        EXPECT_TRUE(p.has_value()) << "box " << k << " " << box[std::size_t(k)];
        if (!p)
            continue;
        for (int j = 1; j < k; ++j) {
            const auto q = readPair(box[std::size_t(j)]);
            EXPECT_FALSE(q && *q == *p) << "boxes " << j << " and " << k << " both show "
                                        << box[std::size_t(k)];
        }
        if ((*p)[0] == x && (*p)[1] == y) {
            found = k;
            ++count;
        }
    }
    EXPECT_EQ(count, 1) << "the solution (" << x << "," << y << ") stands in one box";
    return count == 1 ? found : 0;
}

// Over seeds 0 to `seeds` - 1: the problem `draw` gives for the seed, checked by `check`, shows its
// solution `solution(p)` (x and y) in exactly one box, the box it calls right, and the seed drawn
// again gives the same system texts `texts(p)` and the same boxes; every box A to D is right for
// some seed.
template <class Draw, class Check, class Solution, class Texts>
void expectEverySeedsSolutionInOneBox(int seeds, Draw draw, Check check, Solution solution,
                                      Texts texts)
{
    std::set<int> rightBoxes;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const auto p = draw();
        check(p);
        const auto [x, y] = solution(p);
        const int box = expectSolutionInOneBox(p.choices.choice, x, y);
        EXPECT_EQ(box, p.choices.rightChoice);
        rightBoxes.insert(box);
        UseRandomSeed(seed);
        const auto again = draw();
        EXPECT_EQ(texts(again), texts(p)) << "the same seed, the same system";
        EXPECT_EQ(again.choices.choice, p.choices.choice) << "the same seed, the same boxes";
    }
    EXPECT_EQ(rightBoxes, (std::set<int>{1, 2, 3, 4}));
}

// A linear expression in one letter read from a worked line: coefficient and constant.
struct Linear {
    long a = 0, b = 0;
    bool ok = true;
};

// Reads sums of terms such as "9x + 3(-2x+1)", "-8 + 2y", "2(2) + y" (a term is an optional sign
// and factors written side by side: numbers, the letter, bracketed sums); a product of two
// factors that both hold the letter is not linear and fails.
class LinearReader {
public:
    LinearReader(const std::string &text, char letter) : m_s(text), m_letter(letter) {}
    Linear read()
    {
        Linear e = expr();
        skip();
        if (m_at != m_s.size())
            e.ok = false;
        return e;
    }

private:
    void skip()
    {
        while (m_at < m_s.size() && m_s[m_at] == ' ')
            ++m_at;
    }
    Linear expr()
    {
        Linear e = term();
        for (;;) {
            skip();
            if (m_at >= m_s.size() || (m_s[m_at] != '+' && m_s[m_at] != '-'))
                return e;
            const bool minus = m_s[m_at++] == '-';
            const Linear t = term();
            e.a += minus ? -t.a : t.a;
            e.b += minus ? -t.b : t.b;
            e.ok = e.ok && t.ok;
        }
    }
    Linear term()
    {
        skip();
        long sign = 1;
        if (m_at < m_s.size() && m_s[m_at] == '-') {
            sign = -1;
            ++m_at;
        }
        Linear t{0, sign, true};
        bool any = false;
        for (;;) {
            if (m_at >= m_s.size())
                break;
            const char ch = m_s[m_at];
            Linear f;
            if (ch >= '0' && ch <= '9') {
                long n = 0;
                while (m_at < m_s.size() && m_s[m_at] >= '0' && m_s[m_at] <= '9')
                    n = n * 10 + (m_s[m_at++] - '0');
                f = {0, n, true};
            } else if (ch == m_letter) {
                ++m_at;
                f = {1, 0, true};
            } else if (ch == '(') {
                ++m_at;
                f = expr();
                skip();
                if (m_at >= m_s.size() || m_s[m_at] != ')')
                    f.ok = false;
                else
                    ++m_at;
            } else {
                break;
            }
            if (t.a != 0 && f.a != 0)
                t.ok = false;
            t = {t.a * f.b + t.b * f.a, t.b * f.b, t.ok && f.ok};
            any = true;
        }
        if (!any)
            t.ok = false;
        return t;
    }

    std::string m_s;
    char m_letter;
    std::size_t m_at = 0;
};

// The one solution of a worked line "left = right" in one letter; none when the line does not
// read or does not fix the letter.
inline std::optional<Fraction> solveLine(const std::string &line, char letter)
{
    const auto eq = line.find('=');
    if (eq == std::string::npos)
        return std::nullopt;
    const Linear l = LinearReader(line.substr(0, eq), letter).read();
    const Linear r = LinearReader(line.substr(eq + 1), letter).read();
    if (!l.ok || !r.ok || l.a == r.a)
        return std::nullopt;
    return fraction(r.b - l.b, l.a - r.a);
}

// Blanks trimmed at both ends and runs of blanks made one.
inline std::string squeezed(const std::string &s)
{
    std::string out;
    for (char ch : s)
        if (ch != ' ' || (!out.empty() && out.back() != ' '))
            out += ch;
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

} // namespace systemscheck
