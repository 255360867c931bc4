#pragma once

// The lessons of unit 10 played by the scripted student: the problem is read off the screen
// (the graph's pixels, or the inequality's text), every answer box's inequality is tried on the
// points -7 to 7, and the box whose set is the problem's is clicked.

#include "tests/support/glyph_reading.h"
#include "tests/support/lesson_play.h"

#include "inequality_reading.h"

#include <algorithm>
#include <string>
#include <vector>

namespace unit10play {

using namespace lessonplay;

// The signs <= and >= that the writers draw themselves.
inline constexpr std::initializer_list<int> kSigns = {131, 132};

// What lesson row `row` shows from column `from` on (texts starting there, the last written at
// each place), the drawn signs in their cells.
inline std::string rowText(double row, double from)
{
    return testsupport::lineWithSpecials(frmPR().pnlLesson.surface(), glyphs::LessonPanel,
                                         panelRecords(row, row, from, 40, 1), kSigns);
}

// What answer box k says, the drawn signs in their cells.
inline std::string boxLine(int k)
{
    return testsupport::lineWithSpecials(frmPR().picAnswer(k).surface(), glyphs::AnswerBox,
                                         boxRecords(k), kSigns);
}

// The graph of box 1 as the student reads it: the set on the points and the circles.
inline std::string graphShown()
{
    return inequalityreading::graphPattern() + " " + inequalityreading::circlesOnGraph();
}

// The set part of graphShown.
inline std::string setOf(const std::string &shown)
{
    return shown.substr(0, shown.find(' '));
}

class Unit10LessonTest : public UnitLessonTest {
protected:
    Unit10LessonTest() : UnitLessonTest(10, 3) {}

    // The box whose inequality is the graph's set (box E, when it says "None of the above" and
    // none of A to D is); at most one of A to D is, and no two of them have one set.
    static int graphedBox(int boxes)
    {
        const std::string set = setOf(graphShown());
        int right = 0, holding = 0;
        std::vector<std::string> seen;
        for (int k = 1; k <= 4; ++k) {
            const std::string p = inequalityreading::textPattern(boxLine(k));
            EXPECT_FALSE(p.empty()) << "box " << k << " reads " << boxLine(k);
            // No two boxes hold one set, not even the empty set ("-2 >= x >= 4" and
            // "4 <= x <= -2" read differently but are one value); sets are told apart on points
            // beyond the number line too, where a ray such as x > 7 has its numbers.
            const std::string wide = inequalityreading::textPattern(boxLine(k), inequalityreading::points(-9, 9));
            EXPECT_EQ(std::count(seen.begin(), seen.end(), wide), 0) << "box " << k << " repeats a set";
            seen.push_back(wide);
            if (p == set) {
                right = k;
                ++holding;
            }
        }
        EXPECT_LE(holding, 1);
        if (boxes == 5) {
            EXPECT_EQ(boxText(5), "None of the above");
            if (holding == 0)
                right = 5;
        }
        return right;
    }

    // A graph-reading student for a lesson with `boxes` boxes whose explanations end with the
    // answer on `finalRow` from `finalColumn` on.
    static ScreenReader graphReader(int boxes, double finalRow, double finalColumn)
    {
        ScreenReader r;
        r.problem = graphShown;
        r.box = boxLine;
        r.rightBox = [boxes] { return graphedBox(boxes); };
        r.wrongBox = [boxes](int box) { return box % boxes + 1; };
        r.finalShown = [finalRow, finalColumn] { return rowText(finalRow, finalColumn); };
        return r;
    }
};

} // namespace unit10play
