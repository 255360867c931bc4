#pragma once

// What the scripted student of unit 11 reads off the screen: the markup of radicals on the lesson
// panel and in the answer boxes (the radical sign, character 133, standing before its radicand,
// which runs to the end of its line; "^" around raised digits; two lines "top/bottom" for a
// fraction), and the value such a text stands for at given values of a and b, worked out here
// apart from the lessons' own arithmetic.

#include "tests/lessons/unit05/unit05_play.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace unit11play {

using unit05play::boxMarkup;
using unit05play::panelMarkup;

constexpr char kRoot = '\x85';

// The value of one line: a product of a number, letters with raised exponents, |a| and |b|, and
// a radical over everything after its sign. NaN when the text is no such product.
inline double lineValue(const std::string &s, double a, double b)
{
    double v = 1;
    std::size_t i = 0;
    bool any = false;
    while (i < s.size()) {
        const char ch = s[i];
        if (ch == ' ' || ch == '\xF8' || ch == '\xB7') {
            ++i;
        } else if (std::isdigit(static_cast<unsigned char>(ch))) {
            double n = 0;
            while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
                n = n * 10 + (s[i++] - '0');
            v *= n;
            any = true;
        } else if (ch == '|') {
            if (i + 2 >= s.size() || s[i + 2] != '|')
                return NAN;
            v *= std::fabs(s[i + 1] == 'a' ? a : b);
            i += 3;
            any = true;
        } else if (ch == 'a' || ch == 'b') {
            const double x = ch == 'a' ? a : b;
            ++i;
            int e = 1;
            if (i < s.size() && s[i] == '^') {
                const std::size_t end = s.find('^', i + 1);
                if (end == std::string::npos)
                    return NAN;
                e = std::stoi(s.substr(i + 1, end - i - 1));
                i = end + 1;
            }
            v *= std::pow(x, e);
            any = true;
        } else if (ch == kRoot) {
            // The radicand runs to the end of the line.
            return v * std::sqrt(lineValue(s.substr(i + 1), a, b));
        } else {
            return NAN;
        }
    }
    return any ? v : NAN;
}

// The value of a markup text: one line, or "top/bottom".
inline double markupValue(const std::string &s, double a, double b)
{
    const std::size_t bar = s.find('/');
    if (bar == std::string::npos)
        return lineValue(s, a, b);
    return lineValue(s.substr(0, bar), a, b) / lineValue(s.substr(bar + 1), a, b);
}

// Two texts stand for the same value at the three points (a, b) given.
inline bool sameValue(const std::string &x, const std::string &y, const double (&points)[3][2])
{
    for (const auto &p : points) {
        const double u = markupValue(x, p[0], p[1]), v = markupValue(y, p[0], p[1]);
        if (std::isnan(u) || std::isnan(v) || std::fabs(u - v) > 1e-6 * std::max(1.0, std::fabs(v)))
            return false;
    }
    return true;
}

// The radical whose radicand the lesson panel shows on `row` in columns `from` to `to`: the
// radical sign (seen by its ink in the cell before the radicand and by its bar across the middle
// of the row 0.6 rows higher, over the radicand's first cell) and the radicand's markup; the
// markup alone when no sign stands before it.
inline std::string radicalAt(double row, double from, double to)
{
    const auto recs = lessonplay::panelRecords(row, row, from, to, 20);
    const std::string markup = unit05play::markupOf(recs);
    if (recs.empty())
        return markup;
    int left = recs.front().x;
    for (const auto &r : recs)
        if (!r.text.empty() && r.text.find_first_not_of(' ') != std::string::npos)
            left = std::min(left, r.x + int(r.text.find_first_not_of(' ')) * 16);
    const double column = (left - 16) / 16.0 + 1;
    const bool sign = lessonplay::countPanelInk(lessonplay::cellsOfRow(row, column - 1, column - 1, 4, 18)) > 20;
    const bool bar = lessonplay::countPanelInk(lessonplay::cellsOfRow(row - 0.6, column, column, 10, 7)) > 10;
    return sign && bar ? std::string(1, kRoot) + markup : markup;
}

// The markup of what the lesson panel wrote from the last text that starts with `lead` on (the
// lead left out), up to the last `end` (left out); "" when there is none.
inline std::string textAfter(const std::string &lead, const std::string &end)
{
    const auto &all = frmPR().pnlLesson.surface().transcript();
    std::size_t at = all.size();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].text.rfind(lead, 0) == 0)
            at = i;
    if (at == all.size())
        return {};
    std::vector<platform::TextRecord> recs(all.begin() + long(at), all.end());
    recs.front().text = recs.front().text.substr(lead.size());
    recs.front().x += int(lead.size()) * 16;
    std::string s = unit05play::markupOf(recs);
    const std::size_t stop = s.rfind(end);
    return stop == std::string::npos ? std::string() : s.substr(0, stop);
}

// The screen shows a problem (not an example or an explanation).
inline bool problemScreen()
{
    return gScreenType == 1 || gScreenType == 2 || gScreenType == 6 || gScreenType == 7 ||
        gScreenType == 10 || gScreenType == 11 || gScreenType == 13;
}

// The problem fraction as the panel shows it, "84a^3^/150b^5^", after the radical sign when the
// sign's bar runs over it.
inline std::string crossedProblemShown()
{
    const double row = problemScreen() ? 7.5 : 6;
    const std::string fraction = panelMarkup(row - 1, row + 1, 1, 19);
    const bool bar = lessonplay::countPanelInk(lessonplay::cellsOfRow(row - 1.5, 12, 18, 8, 9)) > 50;
    return bar ? std::string(1, kRoot) + fraction : fraction;
}

// The radical of the problem screen (row 6.5) or of an example (row 5): the radicand's text,
// after the radical sign when the sign and its bar stand over it (the sign is a picture of the
// lesson font, so it is seen by its pixels).
inline std::string radicalProblemShown()
{
    const double row = problemScreen() ? 6.5 : 5;
    return radicalAt(row, 9, 40);
}

// The markup of radical texts written by the radical printers: on each line the radical sign (a
// picture, not a text) stands in the empty cell between two texts, or before the line's first
// text when there is no such cell (the lessons write one radical on a main line); a second line
// is a denominator, without a radical, after a "/". Blank texts are left out.
inline std::string radicalMarkupOf(std::vector<platform::TextRecord> recs)
{
    std::vector<platform::TextRecord> kept;
    for (platform::TextRecord r : recs) {
        const auto first = r.text.find_first_not_of(' ');
        if (first == std::string::npos)
            continue;
        r.x += int(first) * 16;
        r.text = r.text.substr(first, r.text.find_last_not_of(' ') - first + 1);
        kept.push_back(r);
    }
    std::string out;
    bool firstLine = true;
    for (const auto &line : lessonplay::textLines(kept)) {
        double size = 0;
        int base = 0;
        for (const auto &r : line) {
            size = std::max(size, r.size);
            base = std::max(base, r.y);
        }
        std::string s;
        bool raised = false, sign = false;
        int end = -1;
        for (const auto &r : line) {
            const bool up = r.size < size || r.y < base - 2;
            if (end >= 0 && r.x >= end + 12) {
                if (raised)
                    s += "^";
                raised = false;
                s += kRoot;
                sign = true;
            }
            if (up != raised)
                s += "^";
            raised = up;
            s += r.text;
            end = r.x + int(r.text.size()) * 16;
        }
        if (raised)
            s += "^";
        if (firstLine && !sign)
            s = std::string(1, kRoot) + s;
        out += (firstLine ? "" : "/") + s;
        firstLine = false;
    }
    return out;
}

// What answer box k shows, read as radical markup.
inline std::string boxRadicalMarkup(int k)
{
    return radicalMarkupOf(lessonplay::boxRecords(k));
}

// The last form printed on the lesson panel after an "=": its radical markup; "" when none.
inline std::string lastFormAfterEquals()
{
    const auto &all = frmPR().pnlLesson.surface().transcript();
    std::size_t at = all.size();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].text == "=")
            at = i;
    if (at == all.size())
        return {};
    return radicalMarkupOf({all.begin() + long(at) + 1, all.end()});
}

} // namespace unit11play
