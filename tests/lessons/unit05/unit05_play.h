#pragma once

// What the scripted student of unit 5 reads off the screen: the character standing in one cell
// of the lesson panel (on the row's baseline or raised above it), its markup of the panel and the
// boxes, and how it finds the right box of a unit-5 lesson, for the whole lesson run of
// tests/support/box_lesson_play.h.

#include "tests/support/box_lesson_play.h"

#include <string>

namespace unit05play {

using namespace lessonplay;

// The character last written into cell (row, column) of the lesson panel in the lesson font
// (raised = false) or smaller, as an exponent (raised = true); ' ' when none.
inline char cellChar(double row, double column, bool raised = false)
{
    const int y0 = cellY(row);
    const int x = cellX(column);
    char found = ' ';
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript()) {
        const bool small = r.size < 20;
        // Symbols such as the centred dot stand a few pixels lower.
        const bool onRow = r.y <= y0 + 4 && r.y > y0 - 20 && small == raised;
        // Raised characters stand a few pixels off their cell's left edge.
        if (!onRow || x + 8 < r.x)
            continue;
        const std::size_t i = static_cast<std::size_t>((x - r.x + 8) / 16);
        if (i < r.text.size())
            found = r.text[i];
    }
    return found;
}

// Every text of the wiper box, one per line.
inline std::string wiperText()
{
    return frmPR().picWiperBox.surface().transcriptText();
}

} // namespace unit05play

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <vector>

namespace unit05play {

// Texts as markup: records grouped into lines (lessonplay::textLines), raised records of a line
// (above its lowest baseline) wrapped in "^"; two lines are a fraction "top/bottom". Blanks at
// the ends of a line are trimmed.
inline std::string markupOf(std::vector<platform::TextRecord> recs)
{
    recs.erase(std::remove_if(recs.begin(), recs.end(),
                              [](const platform::TextRecord &r) { return r.text.empty(); }),
               recs.end());
    std::string out;
    for (const auto &line : lessonplay::textLines(recs)) {
        // Raised parts are written smaller than their line (or a little higher, in the sizes
        // that lift them).
        double size = 0;
        int base = 0;
        for (const auto &r : line) {
            size = std::max(size, r.size);
            base = std::max(base, r.y);
        }
        std::string s;
        bool raised = false;
        for (const auto &r : line) {
            const bool up = r.size < size || r.y < base - 2;
            if (up != raised)
                s += "^";
            raised = up;
            s += r.text;
        }
        if (raised)
            s += "^";
        const auto a = s.find_first_not_of(' ');
        const auto b = s.find_last_not_of(' ');
        s = a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
        // A line of blanks only (cleared cells) says nothing.
        if (s.empty())
            continue;
        if (!out.empty())
            out += "/";
        out += s;
    }
    return out;
}

// The markup of what the lesson panel shows from row `top` (raised parts above it included) to
// row `bottom`, in columns `from` to `to`.
inline std::string panelMarkup(double top, double bottom, double from, double to)
{
    // Symbols such as the centred dot stand a few pixels below their row.
    return markupOf(panelRecords(top, bottom, from, to, 20));
}

// The markup of answer box k ("" when hidden).
inline std::string boxMarkup(int k) { return markupOf(boxRecords(k)); }

// What a lesson of the unit gives the scripted student to play it whole.
struct LessonPlay : BoxLesson {
    // The problem as the screen shows it, and the right answer's box markup worked out from it.
    std::function<std::string()> problem;
    std::function<std::string(const std::string &)> answer;
    // What the end of an explanation shows of the answer, and what it must hold for a problem.
    std::function<std::string()> finalShown;
    std::function<std::string(const std::string &)> finalExpected;
    // What answer box k says.
    std::function<std::string(int k)> box = boxMarkup;
};

class Unit5LessonTest : public BoxLessonTest<LessonPlay> {
protected:
    // A wrong answer is the box after the right one, counting round from D to A; an explanation
    // takes up to 30 pauses; every lesson-test problem shows its heading.
    Unit5LessonTest() : BoxLessonTest(5, 5)
    {
        wrongBox = [](int box) { return box % 4 + 1; };
        explanationPauses = 30;
        testHeadings = true;
    }

    // The box whose markup is the right answer of the problem on the screen (0 when none): the
    // right answer in exactly one box, no two boxes alike.
    int rightBox(const LessonPlay &s) override
    {
        std::vector<std::string> all;
        for (int k = 1; k <= 5; ++k)
            all.push_back(boxMarkup(k));
        std::sort(all.begin(), all.end());
        EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "no two boxes alike";
        const std::string shown = s.problem();
        const std::string right = s.answer(shown);
        int box = 0, n = 0;
        for (int k = 1; k <= 5; ++k)
            if (boxMarkup(k) == right) {
                box = k;
                ++n;
            }
        EXPECT_EQ(n, 1) << right << " in exactly one box of " << shown;
        return box;
    }

    // The end of an explanation holds what it must for the problem it explained.
    void expectFinal(const LessonPlay &s, const std::string &problem,
                     const std::string &final) override
    {
        EXPECT_NE(final.find(s.finalExpected(problem)), std::string::npos)
            << final << " for " << problem;
    }
};

} // namespace unit05play
