#pragma once

// The scripted student of the whole-number lessons: each lesson is started through the
// dispatcher by its title and played whole (concept screens, an example, practice with "Try
// problem again" and the explanation, a lesson test with a review), and its diagnostic item is
// asked twice with the item's fixed seed, the same problem and boxes both times.

#include "engine/flow/state.h"
#include "engine/text/frmpr.h"
#include "lessons/lessons.h"
#include "records/state.h"

#include "platform/basic.h"

#include "tests/support/lesson_play.h"

#include <cstdlib>
#include <string>

namespace wholenumbersplay {

using namespace lessonplay;

// These lessons stand in no unit: their records carry unit 1, entry 1.
constexpr int kUnit = 1;
constexpr int kLesson = 1;

// The texts of the lesson panel written on `row` from column `from` to column `to`, left to
// right, the last write at each place winning.
inline std::string rowText(double row, double from = 1, double to = 40)
{
    std::string s;
    for (const std::vector<platform::TextRecord> &line : textLines(panelRecords(row, row, from, to, 2)))
        for (const platform::TextRecord &r : line)
            s += r.text;
    return s;
}

// The character the lesson panel shows in one cell of `row` by the texts written there: the last
// text that covers the cell wins (a line of blanks clears what it covers); ' ' when none does.
// *colour gets its colour.
inline char cellChar(double row, int column, platform::Color *colour = nullptr)
{
    char c = ' ';
    const int x = cellX(column);
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript()) {
        if (std::abs(r.y - cellY(row)) > 2 || r.x > x + 2 || x >= r.x + 16 * int(r.text.size()))
            continue;
        c = r.text[std::size_t((x - r.x + 8) / 16)];
        if (colour)
            *colour = r.color;
    }
    return c;
}

// Only the digits of a text.
inline std::string digitsOf(const std::string &s)
{
    std::string d;
    for (char c : s)
        if (c >= '0' && c <= '9')
            d += c;
    return d;
}

// What the wiper box says now, its lines joined by blanks ("" while it is hidden).
inline std::string wiperText()
{
    std::string s;
    if (!frmPR().picWiperBox.visible())
        return s;
    for (const platform::TextRecord &r : frmPR().picWiperBox.surface().transcript())
        s += (s.empty() ? "" : " ") + r.text;
    return s;
}

// Whether any of the cells of `row` from c1 to c2 holds ink on the lesson panel.
inline bool inkAt(double row, double c1, double c2)
{
    return countPanelInk(cellsOfRow(row, c1, c2, 3, 20)) > 0;
}

class WholeNumbersPlayTest : public LessonPlayTest {
protected:
    // The lesson `title` played whole through the dispatcher, read with `reader`; what its run
    // showed is returned for the lesson's own checks.
    WholeLessonRun playWholeLesson(const std::string &title, int screens,
                                   const ScreenReader &reader, const std::string &png)
    {
        LessonMain main = FindLessonMain(platform::UCase(title));
        EXPECT_NE(main, nullptr) << title;
        WholeLessonRun run;
        if (main == nullptr)
            return run;
        scriptWholeLesson(wholeLessonSteps(png, reader), &run);
        playRun(kUnit, kLesson, main);
        expectWholeLesson(run, title, screens, kLesson);
        return run;
    }

    // Diagnostic item `item` asked twice (its seed fixed): the heading, the same problem and the
    // same boxes both times, the right box clicked, and the test moving on to the next item.
    void expectDiagnosticItem(int item, const std::string &title, const ScreenReader &reader,
                              std::string *problem = nullptr)
    {
        LessonMain main = FindLessonMain(platform::UCase(title));
        ASSERT_NE(main, nullptr) << title;
        std::string shown[2];
        std::vector<std::string> boxes[2];
        for (int k = 0; k < 2; ++k) {
            startDiagnosticItem(item);
            answerWhenAsked(reader, 13, true, &shown[k], &boxes[k],
                            "answer diagnostic item " + std::to_string(item), [item] {
                                EXPECT_NE(panelText().find("Diagnostic Test Problem " +
                                                           std::to_string(item)),
                                          std::string::npos);
                            });
            playOneCall(main);
            EXPECT_EQ(gRestartLesson, 1) << "the dispatcher moves on to the next item";
            EXPECT_EQ(gDiagnosticItem, item + 1);
            EXPECT_EQ(gDiagnosticItems(item, 3), gDiagnosticItems(item, 4)) << "answered right";
        }
        EXPECT_FALSE(shown[0].empty());
        EXPECT_EQ(shown[1], shown[0]);
        EXPECT_EQ(boxes[1], boxes[0]);
        if (problem)
            *problem = shown[0];
    }
};

} // namespace wholenumbersplay
