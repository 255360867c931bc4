#pragma once

// What the scripted student of the mixture and distance-rate-time lessons reads off the screen
// (the words of lesson-panel rows, the texts of the answer boxes, the wiper box, the chart's
// cells) and a play of a whole lesson run: concept screens, an example, practice with "Try
// problem again" and the explanation, a lesson test with a reviewed and explained problem, and
// the records.

#include "tests/support/lesson_play.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace chartplay {

using namespace lessonplay;

// Records grouped into lines (a gap of more than 15 pixels starts a new one), each line's parts
// in the order of their x, lines joined by one blank; runs of blanks become one.
inline std::string wordsOf(std::vector<platform::TextRecord> recs)
{
    std::stable_sort(recs.begin(), recs.end(),
                     [](const auto &a, const auto &b) { return a.y < b.y; });
    std::vector<std::vector<platform::TextRecord>> lines;
    for (const auto &r : recs) {
        if (lines.empty() || r.y - lines.back().back().y > 15)
            lines.emplace_back();
        lines.back().push_back(r);
    }
    std::string out;
    for (auto &line : lines) {
        std::stable_sort(line.begin(), line.end(),
                         [](const auto &a, const auto &b) { return a.x < b.x; });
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
    std::vector<platform::TextRecord> recs;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.y > cellY(top) - 12 && r.y <= cellY(bottom) + 4 && r.x >= cellX(from) - 8 &&
            r.x < cellX(to + 1))
            recs.push_back(r);
    std::vector<platform::TextRecord> last;
    for (auto it = recs.rbegin(); it != recs.rend(); ++it)
        if (std::none_of(last.begin(), last.end(),
                         [&](const auto &o) { return o.x == it->x && o.y == it->y; }))
            last.push_back(*it);
    return wordsOf(last);
}

// The words of answer box k ("" when hidden).
inline std::string boxWords(int k)
{
    if (!frmPR().picAnswer(k).visible())
        return {};
    return wordsOf(frmPR().picAnswer(k).surface().transcript());
}

// Every text of the wiper box, one per line.
inline std::string wiperText() { return frmPR().picWiperBox.surface().transcriptText(); }
// The words of the wiper box.
inline std::string wiperWords() { return wordsOf(frmPR().picWiperBox.surface().transcript()); }

// The text written into print cell k.
inline std::string cellWords(int k)
{
    return wordsOf(frmPR().picPrintCell(k).surface().transcript());
}

// What a lesson gives the scripted student to play it whole.
struct LessonPlay {
    void (*main)() = nullptr;
    int lesson = 0; // its number in unit 4
    std::string title;
    std::string png; // prefix of the pictures saved
    // The problem as the screen shows it, and the right answer's box words worked out from it
    // ("None of the above" when no other box may show it is left to the caller).
    std::function<std::string()> problem;
    std::function<std::string(const std::string &)> answer;
    // What the last pause of an explanation shows of the answer, and what it must hold.
    std::function<std::string()> finalShown;
    std::function<std::string(const std::string &)> finalExpected;
};

class ChartLessonTest : public LessonPlayTest {
protected:
    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(4, 6);
    }

    // The box whose words are the right answer of the problem on the screen, or box E when no
    // box A to D shows it; *count is the number of boxes A to D that show it.
    int rightBox(const LessonPlay &s, int *count)
    {
        const std::string right = s.answer(s.problem());
        int box = 0, n = 0;
        for (int k = 1; k <= 4; ++k)
            if (boxWords(k) == right) {
                box = k;
                ++n;
            }
        *count = n;
        if (box == 0 && boxWords(5) == "None of the above")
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
                             if (!boxWords(k).empty())
                                 all.push_back(boxWords(k));
                         if (boxes)
                             *boxes = all;
                         EXPECT_GE(all.size(), 4u);
                         std::sort(all.begin(), all.end());
                         EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end())
                             << "no two boxes alike";
                         int n = 0;
                         const int box = rightBox(s, &n);
                         EXPECT_LE(n, 1) << s.answer(*shown) << " in one box at most: " << *shown;
                         if (look)
                             look();
                         ASSERT_NE(box, 0) << s.answer(*shown) << " nowhere for " << *shown;
                         testsupport::click(frmPR().picAnswer(right ? box : otherBox(box)));
                     },
                     what);
    }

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
                            ++*count;
                            if (!png.empty() && *count % 8 == 0)
                                testsupport::savePng(frmPR(), QString::fromStdString(
                                                                  png + std::to_string(*count) +
                                                                  ".png"));
                        });
    }

    // The whole lesson: its concept screen, an example, practice with "Try problem again" and
    // the explanation, a lesson test with a reviewed and explained problem, the records.
    void playWholeLesson(const LessonPlay &s)
    {
        std::string caption, screenBox;
        int conceptPauses = 0;
        continueThrough([] { return atPause() && gScreenType == 9; },
                        [] { return gScreenType != 9; }, 20, "continue the concept screen",
                        [&] {
                            if (++conceptPauses == 1) {
                                caption = frmPR().caption();
                                screenBox = frmPR().lblScreenNumber.caption();
                            }
                            testsupport::savePng(frmPR(),
                                                 QString::fromStdString(s.png + "_concept.png"));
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
        explainThrough(s, 3, feedbackShown, &explained, &explainedFinal,
                       s.png + "_explanation");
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
        EXPECT_EQ(screenBox, "Lesson\rConcept\rScreen\r1 of 1");
        EXPECT_FALSE(example.empty());
        EXPECT_NE(exampleFinal.find(s.finalExpected(example)), std::string::npos)
            << exampleFinal << " for " << example;
        EXPECT_EQ(v1, "Incorrect");
        EXPECT_FALSE(p1.empty());
        EXPECT_EQ(p1again, p1);
        EXPECT_EQ(boxes1again, boxes1) << "the same boxes in the same order";
        EXPECT_EQ(v2, "Correct");
        EXPECT_EQ(explained, p1);
        EXPECT_NE(explainedFinal.find(s.finalExpected(p1)), std::string::npos)
            << explainedFinal << " for " << p1;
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

} // namespace chartplay
