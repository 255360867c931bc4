#pragma once

// The answer box that holds a question's answer as a value, for the lesson tests of unit 8 whose
// boxes A to D hold values and box E "None of the above".

#include "tests/support/lesson_play.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace boxvalues {

// The box among A to D whose value, as `read` gives it, is `want`; 5 when none is. Checked on the
// way: no two boxes hold one value, at most one holds `want`, box E says `noneText`. `look` sees
// each box and its value first (may be empty).
template <class Value>
int boxHolding(const std::function<std::optional<Value>(int k)> &read, const Value &want,
               const std::string &noneText,
               const std::function<void(int k, const std::optional<Value> &v)> &look = {})
{
    int box = 5, holding = 0;
    std::vector<std::optional<Value>> seen;
    for (int k = 1; k <= 4; ++k) {
        const std::optional<Value> v = read(k);
        if (look)
            look(k, v);
        for (const auto &s : seen)
            EXPECT_FALSE(s == v) << "box " << k << " " << lessonplay::boxText(k)
                                 << " repeats a value";
        seen.push_back(v);
        if (v && *v == want) {
            box = k;
            ++holding;
        }
    }
    EXPECT_LE(holding, 1);
    EXPECT_EQ(lessonplay::boxText(5), noneText);
    return box;
}

} // namespace boxvalues
