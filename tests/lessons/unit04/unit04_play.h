#pragma once

// What the scripted student of unit 4 reads off the screen (a line of text cells rebuilt from
// what was written there, the problem text from a range of rows, the wiper box) and a play of a
// whole lesson run for a unit-4 lesson: concept screens, an example, practice answered wrong,
// tried again and explained, a lesson test with a reviewed and explained problem, the records.

#include "tests/support/lesson_play.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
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
inline std::string boxCells(int k)
{
    if (!frmPR().picAnswer(k).visible())
        return {};
    return cellsOf(frmPR().picAnswer(k).surface().transcript());
}

// The lesson panel's lines (the problem heading left out) from row `top` to row `bottom` whose text starts at or right of
// column `from`, later writes over a line replacing earlier ones, joined by `joint`; blanks at
// the ends of each line trimmed.
inline std::string panelLines(double top, double bottom, double from = 1,
                              const std::string &joint = " ")
{
    // Drawn signs stand a pixel or two off their row's text: a record belongs to the nearest row.
    std::map<int, std::vector<platform::TextRecord>> lines;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript()) {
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

// What a lesson of the unit gives the scripted student to play it whole.
struct LessonPlay {
    void (*main)() = nullptr;
    int lesson = 0; // its number in the unit
    std::string title;
    int screens = 0;
    std::string png; // prefix of the pictures saved
    // The problem as the screen shows it.
    std::function<std::string()> problem;
    // Whether a box's cells are the right answer of the problem, worked out from the problem.
    std::function<bool(const std::string &problem, const std::string &box)> isRight;
    // What the end of an explanation shows, and whether it is the problem's answer.
    std::function<std::string()> finalShown;
    std::function<bool(const std::string &problem, const std::string &final)> finalRight;
};

class Unit4LessonTest : public LessonPlayTest {
protected:
    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(4, 6);
    }

    // The box of the right answer: the one of A to D that holds it, or E ("None of the above")
    // when none does; *shownCount counts the boxes A to D that hold it.
    int rightBox(const LessonPlay &s, const std::string &problem, int *shownCount)
    {
        int box = 0, n = 0;
        for (int k = 1; k <= 4; ++k)
            if (s.isRight(problem, boxCells(k))) {
                box = k;
                ++n;
            }
        *shownCount = n;
        if (box == 0 && frmPR().picAnswer(5).visible() && boxText(5) == "None of the above")
            box = 5;
        return box;
    }

    void answerWhenAsked(const LessonPlay &s, int type, bool right, std::string *shown,
                         std::vector<std::string> *boxes, const std::string &what,
                         std::function<void()> look = {})
    {
        student.when([type] { return atAnswerWait() && gScreenType == type; },
                     [=, this] {
                         *shown = s.problem();
                         std::vector<std::string> all;
                         for (int k = 1; k <= 5; ++k)
                             all.push_back(boxCells(k));
                         if (boxes)
                             *boxes = all;
                         std::sort(all.begin(), all.end());
                         EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end())
                             << "no two boxes alike";
                         int n = 0;
                         const int box = rightBox(s, *shown, &n);
                         EXPECT_LE(n, 1) << "the right answer in one box at most: " << *shown;
                         if (look)
                             look();
                         ASSERT_NE(box, 0) << *shown;
                         testsupport::click(frmPR().picAnswer(right ? box : otherBox(box)));
                     },
                     what);
    }

    // Plays an example or explanation to its end: *explained is the problem at its first pause,
    // *final what its last pause shows of the answer.
    void explainThrough(const LessonPlay &s, int type, std::function<bool()> done,
                        std::string *explained, std::string *final, const std::string &png)
    {
        auto first = std::make_shared<bool>(true);
        auto count = std::make_shared<int>(0);
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 80,
                        "continue the explanation", [=] {
                            if (*first)
                                *explained = s.problem();
                            *first = false;
                            *final = s.finalShown();
                            if (!png.empty())
                                testsupport::savePng(
                                    frmPR(), QString::fromStdString(png + "_" +
                                                                    std::to_string(++*count) +
                                                                    ".png"));
                        });
    }

    // The whole lesson: its concept screens, an example, practice with "Try problem again" and
    // the explanation, a lesson test with a reviewed and explained problem, the records.
    void playWholeLesson(const LessonPlay &s)
    {
        std::map<int, int> pauses;
        std::string caption, screenBox;
        continueThrough([] { return atPause() && gScreenType == 9; },
                        [] { return gScreenType != 9; }, 60, "continue the concept screens",
                        [&] {
                            const int p = ++pauses[gScreenNum];
                            if (gScreenNum == 1 && p == 1) {
                                caption = frmPR().caption();
                                screenBox = frmPR().lblScreenNumber.caption();
                            }
                            testsupport::savePng(frmPR(),
                                                 QString::fromStdString(s.png + "_concept" +
                                                                        std::to_string(gScreenNum) +
                                                                        ".png"));
                        });
        std::string example, exampleFinal;
        explainThrough(s, 4, [this] { return !dialogs.requests().empty(); }, &example,
                       &exampleFinal, s.png + "_example");
        dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

        std::string p1, p1again, explained, explainedFinal, v1, v2, optionsOnly;
        std::vector<std::string> boxes1, boxes1again;
        answerWhenAsked(s, 2, false, &p1, &boxes1, "answer the first problem wrong", [&] {
            testsupport::savePng(frmPR(), QString::fromStdString(s.png + "_problem.png"));
        });
        feedback(0, &v1, "try the problem again");
        answerWhenAsked(s, 1, true, &p1again, &boxes1again, "answer the second try right");
        feedback(2, &v2, "see the explanation");
        explainThrough(s, 3, feedbackShown, &explained, &explainedFinal, s.png + "_explanation");
        feedback(1, &optionsOnly, "a different problem");
        student.when([] { return atAnswerWait() && gScreenType == 2; },
                     [] { testsupport::click(frmPR().picNav(4)); }, "start the lesson test");
        std::string tests[6];
        for (int i = 1; i <= 5; ++i)
            answerWhenAsked(s, 6, i % 2 == 1, &tests[i], nullptr,
                            "lesson-test problem " + std::to_string(i), [i] {
                                EXPECT_NE(panelText().find("Lesson Test Problem " +
                                                           std::to_string(i)),
                                          std::string::npos);
                            });
        std::string percent, reviewed, testExplained;
        student.when(resultsShown,
                     [&] {
                         percent = frmLessonTestResults().lblPercent.caption();
                         testsupport::click(frmLessonTestResults().cmdReview(2));
                     },
                     "review problem 2");
        student.when(reviewShown,
                     [&] {
                         reviewed = s.problem();
                         testsupport::click(frmTestProbReview().cmdExplanation);
                     },
                     "see the explanation of problem 2");
        student.when([] { return atPause() && gScreenType == 8; },
                     [&] {
                         testExplained = s.problem();
                         clickButton(7);
                     },
                     "END EXPLANATION");
        student.when(resultsShown, [] { testsupport::click(frmLessonTestResults().cmdContinue); },
                     "leave the results");
        student.when([] { return atPause() && gScreenType == 9; }, [this] { clickButton(3); },
                     "Return to Menu");

        playRun(4, s.lesson, s.main);

        EXPECT_EQ(caption, s.title);
        EXPECT_EQ(screenBox, "Lesson\rConcept\rScreen\r1 of " + std::to_string(s.screens));
        EXPECT_EQ(int(pauses.size()), s.screens);
        EXPECT_FALSE(example.empty());
        EXPECT_TRUE(s.finalRight(example, exampleFinal)) << exampleFinal << " for " << example;
        EXPECT_EQ(v1, "Incorrect");
        EXPECT_FALSE(p1.empty());
        EXPECT_EQ(p1again, p1);
        EXPECT_EQ(boxes1again, boxes1) << "the same boxes in the same order";
        EXPECT_EQ(v2, "Correct");
        EXPECT_EQ(explained, p1);
        EXPECT_TRUE(s.finalRight(p1, explainedFinal)) << explainedFinal << " for " << p1;
        EXPECT_EQ(optionsOnly, "(options only)");
        EXPECT_EQ(percent, "Percent Correct: 60% (3 out of 5)");
        EXPECT_EQ(reviewed, tests[2]);
        EXPECT_EQ(testExplained, tests[2]);
        // The practice record (one problem counted, the retry not), then the test's: 3 of 5.
        const std::string records = activityFile();
        ASSERT_EQ(records.size(), 50u) << records;
        EXPECT_EQ(records.substr(16, 6), "001" "000") << records;
        EXPECT_EQ(records.substr(25 + 16, 6), "005" "003") << records;
    }
};

} // namespace unit04play
