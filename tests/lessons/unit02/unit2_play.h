#pragma once

// Playing the lessons of unit 2 headless: the unit 1 lesson player with the course set to two
// units, a run of a unit 2 lesson as the dispatcher makes it, and what a student reads off the
// screen (the pixels of a text cell, the text written at a cell).

#include "tests/lessons/unit01/lesson_play.h"

#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "records/activity_records.h"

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

// The text of `row` from `column` on, its pieces joined left to right with the blanks between
// them ("" when nothing starts there).
inline std::string textAt(double row, double column)
{
    // The dot is drawn two pixels lower than the text around it.
    std::vector<platform::TextRecord> records;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.y >= gridPixelY(row) && r.y <= gridPixelY(row) + 2)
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
        if (r.x > x)
            s += std::string(static_cast<std::size_t>((r.x - x) / 16), ' ');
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

class Unit2PlayTest : public LessonPlayTest {
protected:
    void SetUp() override
    {
        LessonPlayTest::SetUp();
        gChapterCount = 2;
        gLessonCount(2) = 4;
    }

    // A run of lesson `lesson` of unit 2 as the dispatcher makes it.
    int playUnit2Run(int lesson, void (*main)())
    {
        FrmPR &f = frmPR();
        f.show();
        gStartSection = 0;
        gSmallArrowheads = 0;
        gLessonStartTime = static_cast<int>(std::nearbyint(platform::timer()));
        gPrevSection.clear();
        gProblemRetry = 0;
        gProbsAttempted = 0;
        gProbsCorrect = 0;
        gChapter = 2;
        gLesson = lesson;
        gScreenNum = 0;
        gHasRulesAndReminders = 0;
        gShowRulesAndReminders = 0;
        int calls = 0;
        do {
            frmPR().pnlLesson.surface().cls();
            for (int i = 0; i <= 4; ++i)
                frmPR().cmdAnswer(i).setVisible(false);
            for (int i = 1; i <= 5; ++i)
                frmPR().picAnswer(i).setVisible(false);
            frmPR().lblSelect.setVisible(false);
            gChoiceCount = 0;
            gRestartLesson = 0;
            gDelayBusy = 0;
            main();
            ++calls;
        } while (gRestartLesson == 1 && gReturnToMenu != 1);
        SavePracticeRecord();
        frmPR().unload();
        platform::doEvents();
        return calls;
    }
};

} // namespace unit2play
