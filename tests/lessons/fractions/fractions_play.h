#pragma once

// What the scripted student reads of the fraction lessons' own answer boxes: a built-up fraction
// (numerator above the bar, denominator below), a whole number, or a mixed number (the whole
// number on the bar's row, the fraction beside it), read as an exact value.

#include "tests/support/lesson_play.h"
#include "tests/support/rational.h"

#include "platform/basic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace fractionsplay {

using namespace lessonplay;
using testsupport::Rational;

// Box k as the student reads it: "3/4", "5", "1 3/4"; "none" for "None of the above".
inline std::string boxReading(int k)
{
    std::vector<platform::TextRecord> recs;
    for (const platform::TextRecord &r : boxRecords(k))
        if (!platform::Trim(r.text).empty())
            recs.push_back(r);
    if (recs.empty())
        return "";
    std::string all;
    for (const platform::TextRecord &r : recs)
        all += r.text;
    if (all.find("None of") != std::string::npos)
        return "none";
    std::sort(recs.begin(), recs.end(), [](const auto &a, const auto &b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
    const int top = recs.front().y, bottom = recs.back().y;
    if (top == bottom) {
        std::string s;
        for (const auto &r : recs)
            s += platform::Trim(r.text);
        return s;
    }
    std::string whole, num, den;
    for (const auto &r : recs) {
        const std::string t = platform::Trim(r.text);
        if (r.y == top)
            num += t;
        else if (r.y == bottom)
            den += t;
        else
            whole += t;
    }
    return (whole.empty() ? "" : whole + " ") + num + "/" + den;
}

// The box A to D whose value is `right`, checking on the way that no two of A to D are equal
// in value and that box E says "None of the above"; 5 when none of A to D holds it.
inline int boxOfValue(Rational right)
{
    EXPECT_EQ(boxReading(5), "none");
    int box = 5, holding = 0;
    std::vector<Rational> seen;
    for (int k = 1; k <= 4; ++k) {
        const std::string t = boxReading(k);
        const Rational v = Rational::parse(t);
        EXPECT_NE(v.den, 0) << "box " << k << " reads " << t;
        for (const Rational &s : seen)
            EXPECT_FALSE(s == v) << "box " << k << " " << t << " repeats a value";
        seen.push_back(v);
        if (v == right) {
            box = k;
            ++holding;
        }
    }
    EXPECT_LE(holding, 1);
    return box;
}

// The lesson-panel texts whose top is at `row` and whose left is in columns from..to, left to
// right, joined.
inline std::string panelAt(double row, double from = 1, double to = 41)
{
    const int y = int(std::lround(5 + 25 * (row - 2)));
    std::string s;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (std::abs(r.y - y) <= 1 && r.x >= cellX(from) && r.x < cellX(to))
            s += r.text;
    return s;
}

// The non-blank texts of the lesson panel whose top is at `row`, left to right.
inline std::vector<platform::TextRecord> rowRecords(double row)
{
    const int y = int(std::lround(5 + 25 * (row - 2)));
    std::vector<platform::TextRecord> recs;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (std::abs(r.y - y) <= 1 && !platform::Trim(r.text).empty())
            recs.push_back(r);
    std::stable_sort(recs.begin(), recs.end(), [](const auto &a, const auto &b) { return a.x < b.x; });
    return recs;
}

// Texts of the lesson panel printed over an earlier text of the same row and size, one line
// each ("" when none): a text that runs on into rows printed later loses its end. Blanks at
// either end of a text are not counted (they only clear).
inline std::string overprintedTexts()
{
    struct Span {
        int y, from, to;
        double size;
        std::string text;
    };
    std::vector<Span> spans;
    std::string found;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript()) {
        const std::size_t first = r.text.find_first_not_of(' ');
        if (first == std::string::npos)
            continue;
        const std::size_t last = r.text.find_last_not_of(' ');
        const double cell = 16.0 * (r.size > 0 ? r.size : 20) / 20;
        const Span s{r.y, r.x + int(cell * double(first)), r.x + int(cell * double(last + 1)), r.size,
                     r.text.substr(first, last + 1 - first)};
        for (const Span &e : spans)
            if (std::abs(e.y - s.y) <= 2 && e.size == s.size && s.from < e.to - 4 && e.from < s.to - 4)
                found += "'" + s.text + "' over '" + e.text + "'\n";
        spans.push_back(s);
    }
    return found;
}

class FractionsPlayTest : public LessonPlayTest {
protected:
    // Diagnostic item `item` played twice (main called once each time): both times the problem
    // (read by `problem`) and the five boxes (read by `box`) are the same, and the student clicks
    // the box rightBox(problem) names. `look`, when given, sees the waiting screen first. The
    // problem shown goes to *shown when asked.
    void replayDiagnosticItem(int item, void (*main)(), const std::function<std::string()> &problem,
                              const std::function<std::string(int)> &box,
                              const std::function<int(const std::string &)> &rightBox,
                              const std::function<void()> &look = {}, std::string *shown = nullptr)
    {
        std::string seen[2], boxes[2];
        for (int run = 0; run < 2; ++run) {
            startDiagnosticItem(item);
            student.when(atAnswerWait, [&, run] {
                seen[run] = problem();
                for (int k = 1; k <= 5; ++k)
                    boxes[run] += box(k) + "|";
                if (look && !seen[run].empty())
                    look();
                testsupport::click(frmPR().picAnswer(rightBox(seen[run])));
            }, "answer diagnostic item " + std::to_string(item));
            playOneCall(main);
            ASSERT_TRUE(student.finished());
        }
        EXPECT_FALSE(seen[0].empty());
        EXPECT_EQ(seen[1], seen[0]);
        EXPECT_EQ(boxes[1], boxes[0]);
        if (shown)
            *shown = seen[0];
    }
};

} // namespace fractionsplay
