#pragma once

// How the scripted student and the model tests of unit 10 read inequalities: a text such as
// "x <= -3" or "-2 < x <= 4" (blanks anywhere, the lesson font's codes for <= and >=) is tried
// on the points -7, -6.5, ..., 7 and written as a row of 29 marks, '1' where the point satisfies
// it; the graph in graph box 1 is read from its pixels into the same row: an integer point is in
// the set when a filled dot stands on it, out when a hollow ring does, and otherwise belongs to
// the set when the shaded bar covers both half-points beside it; a half-point is in the set when
// the bar covers it. Two readings agree when they describe the same set on the points.

#include "engine/text/frmpr.h"

#include "platform/forms.h"
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace inequalityreading {

// The points tried, from -7 to 7 in halves (or from `from` to `to`, whole numbers).
inline std::vector<double> points(int from = -7, int to = 7)
{
    std::vector<double> t;
    for (int k = 2 * from; k <= 2 * to; ++k)
        t.push_back(k / 2.0);
    return t;
}

// Whether `left` sign `right` holds; the sign is one character: <, >, \x84 (<=) or \x83 (>=).
inline bool holds(double left, char sign, double right)
{
    switch (static_cast<unsigned char>(sign)) {
    case '<':
        return left < right;
    case '>':
        return left > right;
    case 0x84:
        return left <= right;
    case 0x83:
        return left >= right;
    default:
        ADD_FAILURE() << "no inequality sign: " << sign;
        return false;
    }
}

inline bool isSign(char c)
{
    return c == '<' || c == '>' || c == '\x84' || c == '\x83';
}

// The set of an inequality text on the points (or on `tried`), or "" when the text is no
// inequality in x of the forms "x S n", "n S x" or "a S x S b" with whole numbers.
inline std::string textPattern(const std::string &text, const std::vector<double> &tried = points())
{
    std::string s;
    for (char c : text)
        if (c != ' ')
            s += c;
    // Pieces: numbers, signs and the letter x, in order.
    struct Piece {
        char kind; // 'n' number, 's' sign, 'x' the letter
        double value = 0;
        char sign = 0;
    };
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == 'x') {
            pieces.push_back({'x'});
            ++i;
        } else if (isSign(s[i])) {
            pieces.push_back({'s', 0, s[i]});
            ++i;
        } else if (s[i] == '-' || std::isdigit(static_cast<unsigned char>(s[i]))) {
            char *end = nullptr;
            const double v = std::strtod(s.c_str() + i, &end);
            if (end == s.c_str() + i)
                return "";
            pieces.push_back({'n', v});
            i = static_cast<std::size_t>(end - s.c_str());
        } else {
            return "";
        }
    }
    std::string kinds;
    for (const Piece &p : pieces)
        kinds += p.kind;
    std::string out;
    for (double t : tried) {
        bool in = false;
        if (kinds == "xsn")
            in = holds(t, pieces[1].sign, pieces[2].value);
        else if (kinds == "nsx")
            in = holds(pieces[0].value, pieces[1].sign, t);
        else if (kinds == "nsxsn")
            in = holds(pieces[0].value, pieces[1].sign, t) && holds(t, pieces[3].sign, pieces[4].value);
        else
            return "";
        out += in ? '1' : '0';
    }
    return out;
}

// Dark pixels three rows above the centre (cx, cy) of a circle's place, 7 either side: a filled
// dot is dark across, a ring (radius 0.2 units, some 6.5 pixels) only at its rim, a bare tick
// only in its middle; an arrowhead's strokes stay further out.
inline int darkAcross(const platform::Surface &g, int cx, int cy)
{
    int dark = 0;
    for (int x = cx - 7; x <= cx + 7; ++x)
        dark += g.contains(x, cy - 3) && g.pixel(x, cy - 3) != 0xFFFFFF;
    return dark;
}

// The graph of graph box 1 on its number line at y = lineY (box units), as a row of marks.
inline std::string graphPattern(double lineY = 0)
{
    const platform::Surface &g = frmPR().picGraph2D(1).surface();
    const auto black = [&g](int x, int y) { return g.contains(x, y) && g.pixel(x, y) != 0xFFFFFF; };
    const int cy = static_cast<int>(std::lround(g.toPixelY(lineY)));
    const auto px = [&g](double x) { return static_cast<int>(std::lround(g.toPixelX(x))); };
    // A bar covers x when the row just above the axis is dark there (the axis is one pixel).
    const auto barAt = [&](double x) { return black(px(x), cy - 1) && black(px(x), cy + 1); };
    std::string out;
    for (double t : points()) {
        bool in = false;
        if (t != std::floor(t)) {
            in = barAt(t);
        } else {
            const int dark = darkAcross(g, px(t), cy);
            if (dark >= 9)
                in = true;
            else if (dark >= 3)
                in = false;
            else
                in = barAt(t - 0.5) && barAt(t + 0.5);
        }
        out += in ? '1' : '0';
    }
    return out;
}

// The circles on the number line at lineY: for each whole number -7 to 7 with a circle, "k:F"
// (filled) or "k:O" (hollow), blank-separated.
inline std::string circlesOnGraph(double lineY = 0)
{
    const platform::Surface &g = frmPR().picGraph2D(1).surface();
    const int cy = static_cast<int>(std::lround(g.toPixelY(lineY)));
    std::string out;
    for (int k = -7; k <= 7; ++k) {
        const int cx = static_cast<int>(std::lround(g.toPixelX(k)));
        const int dark = darkAcross(g, cx, cy);
        if (dark >= 3)
            out += (out.empty() ? "" : " ") + std::to_string(k) + (dark >= 9 ? ":F" : ":O");
    }
    return out;
}

} // namespace inequalityreading
