#pragma once

// Reading a written solution "(-5 ± 7√2)/6" back into exact numbers for the unit 12 tests: the
// numerator P ± K√R (the radical sign code 133 or a backquoted radicand, ± code 191) over N, and
// the two roots of ax² + bx + c as the same kind of value, compared without the lessons' own
// arithmetic: two answers agree when their centres P/N and the squares of their half-spreads
// K²R/N² agree.

#include <cstdio>
#include <numeric>
#include <regex>
#include <string>

namespace radicalanswers {

struct Roots {
    bool readable = false;
    long p = 0, k = 0, r = 1, n = 1;

    bool operator==(const Roots &o) const
    {
        return readable && o.readable && p * o.n == o.p * n &&
               k * k * r * o.n * o.n == o.k * o.k * o.r * n * n;
    }
};

// The numerator and denominator texts of a written solution; the denominator "" for 1.
inline Roots read(const std::string &num, const std::string &den)
{
    static const std::regex form(
        "^(-?[0-9]+)?(?: ?\xBF ?([0-9]+)?(?:[`\x85]([0-9]+)`?)?)?$");
    std::smatch m;
    Roots out;
    if (!std::regex_match(num, m, form))
        return out;
    if (!m[1].matched && num.find('\xBF') == std::string::npos)
        return out;
    out.p = m[1].matched ? std::stol(m[1]) : 0;
    if (num.find('\xBF') != std::string::npos) {
        out.k = m[2].matched ? std::stol(m[2]) : 1;
        out.r = m[3].matched ? std::stol(m[3]) : 1;
        if (!m[2].matched && !m[3].matched)
            return out; // a ± with nothing after it
    }
    if (!den.empty() && !std::regex_match(den, std::regex("^[0-9]+$")))
        return out;
    out.n = den.empty() ? 1 : std::stol(den);
    out.readable = out.n > 0;
    return out;
}

// The roots of ax² + bx + c = 0 (b² - 4ac >= 0): (-b ± √(b² - 4ac)) / 2a.
inline Roots solve(long a, long b, long c)
{
    Roots out;
    out.readable = true;
    out.p = -b;
    out.k = 1;
    out.r = b * b - 4 * a * c;
    out.n = 2 * a;
    if (out.n < 0) {
        out.n = -out.n;
        out.p = -out.p;
    }
    return out;
}

// The numerator has no common factor with the root's coefficient and the denominator, and no
// square is left under the radical.
inline bool lowestTerms(const Roots &x)
{
    long g = std::gcd(std::gcd(std::labs(x.p), x.k), x.n);
    if (x.k == 0)
        g = std::gcd(std::labs(x.p), x.n);
    for (long i = 2; i * i <= x.r; ++i)
        if (x.r % (i * i) == 0)
            return false;
    return g == 1;
}

} // namespace radicalanswers

// ---- reading a written solution off the screen ---------------------------------------------------

#include "tests/lessons/unit05/unit05_play.h"
#include "tests/support/lesson_play.h"

#include "platform/surface.h"

#include <algorithm>
#include <vector>

namespace radicalanswers {

// The records of one written solution (numerator pieces above, denominator below, or one line)
// as "num|den", read off `surface`. The special signs are drawn, not written, so they show as
// cells between the written pieces: the first such cell of a line (or ink just before its first
// piece) is the ± sign, a later one the radical sign, written here as a backquote.
inline std::string writtenFrom(std::vector<platform::TextRecord> recs,
                               const platform::Surface &surface)
{
    if (recs.empty())
        return {};
    int top = recs.front().y, bottom = recs.front().y;
    for (const auto &r : recs) {
        top = std::min(top, r.y);
        bottom = std::max(bottom, r.y);
    }
    const bool twoLines = bottom - top > 15;
    // A cell with more than one colour holds ink.
    const auto inked = [&surface](int x, int y) {
        const platform::Color first = surface.pixel(x, y + 4);
        for (int yy = y + 4; yy < y + 22; ++yy)
            for (int xx = x + 1; xx < x + 15; ++xx)
                if (surface.pixel(xx, yy) != first)
                    return true;
        return false;
    };
    const auto line = [&](bool upper) {
        std::vector<platform::TextRecord> mine;
        for (const auto &r : recs)
            if (!twoLines || (r.y < top + 15) == upper)
                mine.push_back(r);
        std::sort(mine.begin(), mine.end(),
                  [](const platform::TextRecord &a, const platform::TextRecord &b) { return a.x < b.x; });
        std::string s;
        if (mine.empty())
            return s;
        int signs = 0;
        const auto sign = [&] { s += signs++ == 0 ? "\xBF" : "`"; };
        // Up to two drawn cells may stand before the first piece ("±√42" with no P before them).
        const std::size_t lead = mine.front().text.find_first_not_of(' ');
        if (lead != std::string::npos) {
            const int first = mine.front().x + 16 * static_cast<int>(lead);
            const bool one = inked(first - 16, mine.front().y);
            if (one && inked(first - 32, mine.front().y))
                sign();
            if (one)
                sign();
        }
        int end = mine.front().x;
        for (const auto &r : mine) {
            for (int cells = (r.x - end + 8) / 16; cells > 0; --cells)
                sign();
            s += r.text;
            end = r.x + 16 * static_cast<int>(r.text.size());
        }
        // The blanks around a centred piece are no part of the number.
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        while (!s.empty() && s.front() == ' ')
            s.erase(s.begin());
        return s;
    };
    // A denominator is a plain number (the bar above it leaves no text).
    std::string den;
    if (twoLines)
        for (char ch : line(false))
            if (ch >= '0' && ch <= '9')
                den += ch;
    return line(true) + "|" + den;
}

// "num|den" read back into numbers.
inline Roots readWritten(const std::string &written)
{
    const auto bar = written.find('|');
    if (bar == std::string::npos)
        return {};
    return read(written.substr(0, bar), written.substr(bar + 1));
}

// The last solution the lesson panel writes: the records after the last one that reads `marker`,
// as "num|den" ("" when none reads it).
inline std::string panelWrittenAfter(const std::string &marker)
{
    const auto &recs = frmPR().pnlLesson.surface().transcript();
    std::size_t at = recs.size();
    for (std::size_t i = 0; i < recs.size(); ++i)
        if (recs[i].text == marker)
            at = i;
    if (at == recs.size())
        return {};
    return writtenFrom({recs.begin() + static_cast<long>(at) + 1, recs.end()},
                       frmPR().pnlLesson.surface());
}

// What answer box k says: the solution after its "=" as "num|den" (its markup when it has no
// "=").
inline std::string boxSolution(int k)
{
    const std::vector<platform::TextRecord> recs = lessonplay::boxRecords(k);
    const auto eq = std::find_if(recs.begin(), recs.end(),
                                 [](const platform::TextRecord &r) { return r.text == "="; });
    if (eq == recs.end())
        return unit05play::boxMarkup(k);
    return writtenFrom({eq + 1, recs.end()}, frmPR().picAnswer(k).surface());
}

} // namespace radicalanswers
