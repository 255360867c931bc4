#pragma once

// What the scripted student of unit 4 reads off the screen (a line of text cells rebuilt from
// what was written there, the words of lesson-panel rows, the problem text from a range of rows,
// the texts of the answer boxes, the wiper box, the chart's cells) and how it finds the right box
// of a unit-4 lesson, for the whole lesson run of tests/support/box_lesson_play.h.

#include "tests/support/box_lesson_play.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace unit04play {

using namespace lessonplay;

// The texts of `recs` that stand on one line, as the cells read from the first one on: a cell
// with nothing written in it (a drawn sign such as the division sign) reads as code 134, the
// drawn multiplication dot as code 248.
inline std::string cellsOf(std::vector<platform::TextRecord> recs, int cellWidth = 16)
{
    recs.erase(std::remove_if(recs.begin(), recs.end(),
                              [](const platform::TextRecord &r) { return r.text.empty(); }),
               recs.end());
    if (recs.empty())
        return {};
    std::stable_sort(recs.begin(), recs.end(),
                     [](const auto &a, const auto &b) { return a.x < b.x; });
    std::string out;
    const int x0 = recs.front().x;
    for (const auto &r : recs) {
        const std::size_t at = static_cast<std::size_t>((r.x - x0 + cellWidth / 2) / cellWidth);
        if (out.size() < at)
            out.resize(at, '\x86');
        std::string t = r.text;
        for (char &c : t)
            if (c == '\xB7')
                c = '\xF8';
        out.replace(at, std::min(t.size(), out.size() > at ? out.size() - at : 0), t);
    }
    return out;
}

// The cells of answer box k ("" when hidden).
inline std::string boxCells(int k) { return cellsOf(boxRecords(k)); }

// The lesson panel's lines (the problem heading left out) from row `top` to row `bottom` whose text starts at or right of
// column `from`, later writes over a line replacing earlier ones, joined by `joint`; blanks at
// the ends of each line trimmed.
inline std::string panelLines(double top, double bottom, double from = 1,
                              const std::string &joint = " ", std::size_t firstRecord = 0)
{
    // Drawn signs stand a pixel or two off their row's text: a record belongs to the nearest row.
    std::map<int, std::vector<platform::TextRecord>> lines;
    const auto &transcript = frmPR().pnlLesson.surface().transcript();
    for (std::size_t k = firstRecord; k < transcript.size(); ++k) {
        const platform::TextRecord &r = transcript[k];
        const int row = (r.y - 5 + 12) / 25;
        // The problem heading (18 points) is no line of the lesson's text.
        const bool heading = r.size > 17.5 && r.size < 18.5;
        if (row >= (cellY(top) - 5) / 25 && row <= (cellY(bottom) - 5) / 25 &&
            r.x >= cellX(from) - 8 && !heading)
            lines[row].push_back(r);
    }
    std::string out;
    for (auto &[row, recs] : lines) {
        // A cleared line (blanks written over it) starts again.
        std::vector<platform::TextRecord> kept;
        for (const auto &r : recs) {
            if (r.text.find_first_not_of(' ') == std::string::npos && r.text.size() >= 30) {
                kept.clear();
                continue;
            }
            kept.push_back(r);
        }
        std::string s = cellsOf(kept);
        const auto a = s.find_first_not_of(' ');
        const auto b = s.find_last_not_of(' ');
        s = a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
        if (s.empty())
            continue;
        if (!out.empty())
            out += joint;
        out += s;
    }
    return out;
}

// The last text written on the lesson panel's row `row` that holds `part`; "" when none does.
inline std::string lastTextWith(double row, const std::string &part)
{
    std::string found;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if ((r.y - 5 + 12) / 25 == (cellY(row) - 5) / 25 && r.text.find(part) != std::string::npos)
            found = r.text;
    return found;
}

// Every text of the wiper box, joined by blanks.
inline std::string wiperText()
{
    std::string s;
    for (const platform::TextRecord &r : frmPR().picWiperBox.surface().transcript())
        s += (s.empty() ? "" : " ") + r.text;
    return s;
}

// Records grouped into lines (lessonplay::textLines), lines joined by one blank; runs of blanks
// become one.
inline std::string wordsOf(const std::vector<platform::TextRecord> &recs)
{
    std::string out;
    for (const auto &line : lessonplay::textLines(recs)) {
        for (const auto &r : line)
            out += r.text;
        out += " ";
    }
    std::string s;
    for (char c : out) {
        if (c == '\xFF')
            c = ' ';
        if (c == ' ' && (s.empty() || s.back() == ' '))
            continue;
        s += c;
    }
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The words the lesson panel shows from row `top` to row `bottom` (later writes over the same
// place win), in columns `from` to `to`.
inline std::string panelWords(double top, double bottom, double from = 1, double to = 40)
{
    return wordsOf(panelRecords(top, bottom, from, to, 12));
}

// The words of answer box k ("" when hidden).
inline std::string boxWords(int k) { return wordsOf(boxRecords(k)); }

// Every text of the wiper box, one per line.
inline std::string wiperLines() { return frmPR().picWiperBox.surface().transcriptText(); }
// The words of the wiper box.
inline std::string wiperWords() { return wordsOf(frmPR().picWiperBox.surface().transcript()); }

// The text written into print cell k.
inline std::string cellWords(int k)
{
    return wordsOf(frmPR().picPrintCell(k).surface().transcript());
}

// What a lesson of the unit gives the scripted student to play it whole (one concept screen
// unless it says otherwise).
struct LessonPlay : BoxLesson {
    LessonPlay() { screens = 1; }
    // The problem as the screen shows it.
    std::function<std::string()> problem;
    // How the student reads answer box k ("" when hidden).
    std::function<std::string(int k)> box = boxCells;
    // Whether a box's reading is the right answer of the problem, worked out from the problem.
    std::function<bool(const std::string &problem, const std::string &box)> isRight;
    // What the end of an explanation shows, and whether it is the problem's answer.
    std::function<std::string()> finalShown;
    std::function<bool(const std::string &problem, const std::string &final)> finalRight;
};

class Unit4LessonTest : public BoxLessonTest<LessonPlay> {
protected:
    // A wrong answer is the next visible box; an explanation takes up to 80 pauses, every 8th
    // saved; every lesson-test problem shows its heading.
    Unit4LessonTest() : BoxLessonTest(4, 6)
    {
        wrongBox = otherBox;
        explanationPauses = 80;
        pngEvery = 8;
        testHeadings = true;
    }

    // The box of the right answer: the one of A to D that holds it, or E ("None of the above")
    // when none does; at least four boxes shown, no two alike, the right answer in one of A to D
    // at most.
    int rightBox(const LessonPlay &s) override
    {
        const std::string problem = s.problem();
        std::vector<std::string> visible;
        for (int k = 1; k <= 5; ++k) {
            const std::string b = s.box(k);
            if (!b.empty())
                visible.push_back(b);
        }
        EXPECT_GE(visible.size(), 4u);
        std::sort(visible.begin(), visible.end());
        EXPECT_EQ(std::adjacent_find(visible.begin(), visible.end()), visible.end())
            << "no two boxes alike";
        int box = 0, n = 0;
        for (int k = 1; k <= 4; ++k)
            if (s.isRight(problem, s.box(k))) {
                box = k;
                ++n;
            }
        EXPECT_LE(n, 1) << "the right answer in one box at most: " << problem;
        if (box == 0 && frmPR().picAnswer(5).visible() && boxText(5) == "None of the above")
            box = 5;
        return box;
    }
};

} // namespace unit04play
