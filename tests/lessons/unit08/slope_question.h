#pragma once

// A question of "The Slope of a Line" read from its five rows as the screen shows them, and its
// answer worked out with exact fractions: the slope of a graphed line, or the missing coordinate.

#include "line_lessons_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace slopecheck {

using linecheck::Frac;

struct Question {
    bool graph = false;
    long x[5] = {};  // x1, y1, x2, y2 in 1..4, the hidden one filled with the answer
    int hidden = 0;  // 1..4, 0 for a graph question
    Frac slope;
    Frac answer;     // the slope, or the hidden coordinate
};

// The value a box stands for: a number, or nullopt for "Undefined".
inline std::optional<Frac> boxValue(const std::string &s)
{
    if (s == "Undefined")
        return std::nullopt;
    const std::optional<Frac> v = linecheck::evaluate(s);
    EXPECT_TRUE(v.has_value()) << s;
    return v;
}

inline Question answerOf(const std::vector<std::string> &rows)
{
    Question q;
    std::smatch m;
    if (rows.size() != 5) {
        ADD_FAILURE() << "no question of five rows";
        return q;
    }
    if (rows[0] == "What is the slope of the line shown?") {
        q.graph = true;
        const std::regex points(R"(\((-?\d),(-?\d)\) and \((-?\d),(-?\d)\)\.)");
        if (!std::regex_match(rows[4], m, points)) {
            ADD_FAILURE() << rows[4];
            return q;
        }
        for (int i = 1; i <= 4; ++i)
            q.x[i] = std::stol(m[i]);
        q.slope = q.answer = Frac(q.x[4] - q.x[2], q.x[3] - q.x[1]);
        return q;
    }
    EXPECT_EQ(rows[4], "What is a?");
    const std::regex points(R"(points \((-?\w),(-?\w)\) and \((-?\w),(-?\w)\) is (\S+)\.)");
    if (!std::regex_match(rows[2], m, points)) {
        ADD_FAILURE() << rows[2];
        return q;
    }
    for (int i = 1; i <= 4; ++i) {
        if (m[i] == "a")
            q.hidden = i;
        else
            q.x[i] = std::stol(m[i]);
    }
    EXPECT_NE(q.hidden, 0) << rows[2];
    q.slope = *linecheck::evaluate(m[5]);
    const Frac x1 = q.x[1], y1 = q.x[2], x2 = q.x[3], y2 = q.x[4];
    switch (q.hidden) {
    case 1: q.answer = x2 - (y2 - y1) / q.slope; break;
    case 2: q.answer = y2 - q.slope * (x2 - x1); break;
    case 3: q.answer = x1 + (y2 - y1) / q.slope; break;
    default: q.answer = y1 + q.slope * (x2 - x1); break;
    }
    q.x[q.hidden] = q.answer.n;
    return q;
}

} // namespace slopecheck
