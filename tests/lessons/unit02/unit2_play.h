#pragma once

// Playing the lessons of unit 2 headless: the lesson player with the course set to two units,
// and what a student of unit 2 reads off the screen (the pixels of a text cell, the text of a
// row with the multiplication dot).

#include "tests/support/lesson_play.h"

#include "engine/text/state.h"
#include "engine/text/textgrid.h"

#include <algorithm>
#include <cmath>

#include <vector>

namespace unit2play {

using namespace lessonplay;

// The pixels of one text cell of the lesson panel.
inline std::vector<platform::Color> cell(double row, double column)
{
    const platform::Surface &s = frmPR().pnlLesson.surface();
    std::vector<platform::Color> out;
    for (int y = gridPixelY(row) + 4; y < gridPixelY(row) + 29; ++y)
        for (int x = gridPixelX(column); x < gridPixelX(column) + 16; ++x)
            out.push_back(s.pixel(x, y));
    return out;
}

// True when the cell shows nothing but the panel's blue (in its first `rows` pixel rows).
inline bool blankCell(double row, double column, int rows = 25)
{
    const auto c = cell(row, column);
    const platform::Color blue = gAnimEraseColor;
    for (std::size_t i = 0; i < std::size_t(rows) * 16; ++i)
        if (c[i] != blue)
            return false;
    return true;
}

// The program's own character codes for what a transcript records: the lesson font's dot
// (code 248) is recorded as the Windows-1252 middle dot.
inline std::string programCodes(std::string s)
{
    for (char &ch : s)
        if (ch == '\xB7')
            ch = '\xF8';
    return s;
}

// The text of `row` from `column` on, its pieces joined left to right with the blanks and drawn
// dots between them ("" when nothing starts there).
inline std::string textAt(double row, double column)
{
    // The dot is recorded a few pixels lower than the text around it.
    std::vector<platform::TextRecord> records;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.y >= gridPixelY(row) && r.y <= gridPixelY(row) + 8)
            records.push_back(r);
    std::stable_sort(records.begin(), records.end(),
                     [](const auto &a, const auto &b) { return a.x < b.x; });
    std::string s;
    int x = gridPixelX(column);
    bool started = false;
    for (const auto &r : records) {
        if (r.x < gridPixelX(column) || r.text.empty())
            continue;
        if (!started && r.x != gridPixelX(column))
            return {};
        started = true;
        // A cell between the texts with ink in it holds a drawn character: in unit 2 the dot.
        for (; x < r.x; x += 16)
            s += blankCell(row, 1 + (x - 16) / 16.0, 22) ? ' ' : '\xF8';
        s += r.text;
        x = r.x + 16 * static_cast<int>(r.text.size());
    }
    return programCodes(s);
}

// The text of answer box k, in the program's codes.
inline std::string boxCodes(int k)
{
    std::string s;
    for (const auto &r : frmPR().picAnswer(k).surface().transcript())
        s += r.text;
    return programCodes(s);
}

class Unit2PlayTest : public UnitLessonTest {
protected:
    Unit2PlayTest() : UnitLessonTest(2, 3) {}
};

} // namespace unit2play
