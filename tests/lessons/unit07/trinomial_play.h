#pragma once

// The scripted student of the two lessons that factor ax^2 + bx + c: it reads the trinomial off
// the lesson panel, multiplies out the factorisation in every answer box (tests/support/polynomial.h) to find
// the right one itself, reads the factored form that an explanation ends on, and plays a whole
// lesson run: concept screens, an example, practice with "Try problem again" and the explanation,
// and a lesson test with a reviewed and explained problem and its records.

#include "tests/support/lesson_play.h"

#include "tests/support/polynomial.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trinomialplay {

using namespace lessonplay;
using polytest::Poly;

// The texts of a surface on one line (tops from y0 - 12 to y0 + 4), left to right, raised
// (smaller) parts between "^"; only those written since the last text that starts at pixel x
// `fromX` (all of them when `fromX` is negative), since the transcript keeps what a filled box or
// an animation has covered since.
inline std::string lineMarkup(const platform::Surface &s, int y0, int fromX = -1)
{
    const std::vector<platform::TextRecord> &all = s.transcript();
    auto onLine = [y0](const platform::TextRecord &r) {
        return !r.text.empty() && r.y >= y0 - 12 && r.y <= y0 + 4;
    };
    std::size_t first = 0;
    if (fromX >= 0)
        for (std::size_t k = 0; k < all.size(); ++k)
            if (onLine(all[k]) && all[k].x == fromX && all[k].size >= 20)
                first = k;
    std::vector<platform::TextRecord> recs;
    for (std::size_t k = first; k < all.size(); ++k)
        if (onLine(all[k]))
            recs.push_back(all[k]);
    std::stable_sort(recs.begin(), recs.end(), [](const auto &a, const auto &b) { return a.x < b.x; });
    std::string out;
    for (const auto &r : recs)
        out += r.size < 20 ? "^" + r.text + "^" : r.text;
    return out;
}

// What a row of the lesson panel says.
inline std::string panelRow(double row)
{
    return lineMarkup(frmPR().pnlLesson.surface(), cellY(row));
}

// What a row of the lesson panel says from `column` on, as last written there.
inline std::string panelRowFrom(double row, double column)
{
    return lineMarkup(frmPR().pnlLesson.surface(), cellY(row), cellX(column));
}

// Everything the wiper box says, its lines joined by blanks, raised parts between "^" ("" while
// it is hidden).
inline std::string wiperMarkup()
{
    if (!frmPR().picWiperBox.visible())
        return {};
    const platform::Surface &s = frmPR().picWiperBox.surface();
    std::vector<int> tops;
    for (const platform::TextRecord &r : s.transcript())
        if (r.size >= 20 && std::find(tops.begin(), tops.end(), r.y) == tops.end())
            tops.push_back(r.y);
    std::sort(tops.begin(), tops.end());
    std::string out;
    for (int y : tops)
        out += (out.empty() ? "" : " ") + lineMarkup(s, y);
    return out;
}

// The text of answer box k ("" when hidden).
inline std::string boxMarkup(int k)
{
    if (!frmPR().picAnswer(k).visible())
        return {};
    std::string s;
    for (const platform::TextRecord &r : frmPR().picAnswer(k).surface().transcript())
        s += r.text;
    return s;
}

using polytest::read;

// What one of the lessons gives the student to play it whole.
struct LessonPlay {
    void (*main)() = nullptr;
    int lesson = 0; // its number in unit 7
    std::string title;
    int screens = 0;
    std::string png; // prefix of the pictures saved
    // The trinomial as the problem screen and the example show it.
    double problemRow = 6, exampleRow = 5;
    // The factored form the explanation ends on ("" before its end).
    std::function<std::string()> factoredShown;
};

class TrinomialLessonTest : public LessonPlayTest {
protected:
    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(7, 7);
    }

    static std::string trinomialOn(const LessonPlay &s)
    {
        const int t = static_cast<int>(gScreenType);
        const bool example = t == 3 || t == 4 || t == 8 || t == 12;
        return panelRow(example ? s.exampleRow : s.problemRow);
    }

    // The box that holds a factorisation of the trinomial on the screen (E when none of A to D
    // does); every check of the boxes on the way.
    int rightBox(const LessonPlay &s, std::string *shown, std::vector<std::string> *boxes)
    {
        *shown = trinomialOn(s);
        const auto trinomial = polytest::parse(*shown);
        EXPECT_TRUE(trinomial.has_value()) << *shown;
        std::vector<Poly> polys;
        int box = 5, holding = 0;
        for (int k = 1; k <= 4; ++k) {
            const std::string text = boxMarkup(k);
            if (boxes)
                boxes->push_back(text);
            const auto p = polytest::parse(text);
            EXPECT_TRUE(p.has_value()) << text;
            polys.push_back(p.value_or(Poly::constant(-k)));
            if (trinomial && p == trinomial) {
                box = k;
                ++holding;
            }
        }
        EXPECT_LE(holding, 1) << *shown;
        for (std::size_t j = 0; j < polys.size(); ++j)
            for (std::size_t k = j + 1; k < polys.size(); ++k)
                EXPECT_NE(polys[j], polys[k]) << "boxes " << j + 1 << " and " << k + 1;
        EXPECT_EQ(boxMarkup(5), "None of the above");
        return box;
    }

    void answerWhenAsked(const LessonPlay &s, int type, bool right, std::string *shown,
                         std::vector<std::string> *boxes, const std::string &what,
                         std::function<void()> look = {})
    {
        student.when([type] { return atAnswerWait() && gScreenType == type; },
                     [=, this] {
                         const int box = rightBox(s, shown, boxes);
                         if (look)
                             look();
                         testsupport::click(frmPR().picAnswer(right ? box : box % 5 + 1));
                     },
                     what);
    }

    // Plays an example or explanation to its end: *explained is the trinomial at its first
    // pause, *factored the factored form it ends on.
    void explainThrough(const LessonPlay &s, int type, std::function<bool()> done,
                        std::string *explained, std::string *factored, const std::string &png,
                        std::function<void()> look = {})
    {
        auto first = std::make_shared<bool>(true);
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 400,
                        "continue the explanation", [=] {
                            if (*first)
                                *explained = trinomialOn(s);
                            *first = false;
                            if (look)
                                look();
                            const std::string f = s.factoredShown();
                            if (!f.empty() && factored->empty() && !png.empty())
                                testsupport::savePng(frmPR(), QString::fromStdString(png));
                            if (!f.empty())
                                *factored = f;
                        });
    }

    // The factored form multiplies out to the trinomial.
    static void expectFactors(const std::string &trinomial, const std::string &factored)
    {
        const auto t = polytest::parse(trinomial);
        const auto f = polytest::parse(factored);
        ASSERT_TRUE(t.has_value()) << trinomial;
        ASSERT_TRUE(f.has_value()) << factored;
        EXPECT_EQ(polytest::show(*f), polytest::show(*t)) << factored << " for " << trinomial;
        // Two binomials, not the trinomial itself.
        EXPECT_EQ(std::count(factored.begin(), factored.end(), '('), 2) << factored;
    }

    void playWholeLesson(const LessonPlay &s, std::function<void()> lookAtConcept = {})
    {
        std::vector<int> screensSeen;
        std::string caption;
        continueThrough([] { return atPause() && gScreenType == 9; },
                        [] { return gScreenType != 9; }, 40, "continue the concept screens",
                        [&] {
                            if (caption.empty())
                                caption = frmPR().caption();
                            if (std::find(screensSeen.begin(), screensSeen.end(),
                                          int(gScreenNum)) == screensSeen.end())
                                screensSeen.push_back(gScreenNum);
                            if (lookAtConcept)
                                lookAtConcept();
                            testsupport::savePng(frmPR(), QString::fromStdString(
                                                              s.png + "_concept" +
                                                              std::to_string(gScreenNum) + ".png"));
                        });
        std::string example, exampleFactored;
        explainThrough(s, 4, [this] { return !dialogs.requests().empty(); }, &example,
                       &exampleFactored, s.png + "_example.png");
        dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

        std::string p1, p1again, explained, explainedFactored, v1, v2, optionsOnly;
        std::vector<std::string> boxes1, boxes1again;
        answerWhenAsked(s, 2, false, &p1, &boxes1, "answer the first problem wrong", [&] {
            testsupport::savePng(frmPR(), QString::fromStdString(s.png + "_problem.png"));
        });
        feedback(0, &v1, "try the problem again");
        answerWhenAsked(s, 1, true, &p1again, &boxes1again, "answer the second try right");
        feedback(2, &v2, "see the explanation");
        explainThrough(s, 3, feedbackShown, &explained, &explainedFactored,
                       s.png + "_explanation.png");
        feedback(1, &optionsOnly, "a different problem");
        student.when([] { return atAnswerWait() && gScreenType == 2; },
                     [] { testsupport::click(frmPR().picNav(4)); }, "start the lesson test");
        std::string tests[6];
        for (int i = 1; i <= 5; ++i)
            answerWhenAsked(s, 6, i % 2 == 1, &tests[i], nullptr,
                            "lesson-test problem " + std::to_string(i));
        std::string percent, reviewed, testExplained, testFactored;
        student.when(resultsShown,
                     [&] {
                         percent = frmLessonTestResults().lblPercent.caption();
                         testsupport::click(frmLessonTestResults().cmdReview(2));
                     },
                     "review problem 2");
        student.when(reviewShown,
                     [&] {
                         reviewed = trinomialOn(s);
                         testsupport::click(frmTestProbReview().cmdExplanation);
                     },
                     "see the explanation of problem 2");
        explainThrough(s, 8, resultsShown, &testExplained, &testFactored, "");
        student.when(resultsShown, [] { testsupport::click(frmLessonTestResults().cmdContinue); },
                     "leave the results");
        student.when([] { return atPause() && gScreenType == 9; }, [this] { clickButton(3); },
                     "Return to Menu");

        playRun(7, s.lesson, s.main);

        EXPECT_EQ(caption, s.title);
        EXPECT_EQ(int(screensSeen.size()), s.screens);
        EXPECT_FALSE(example.empty());
        expectFactors(example, exampleFactored);
        EXPECT_EQ(v1, "Incorrect");
        EXPECT_FALSE(p1.empty());
        EXPECT_EQ(p1again, p1);
        EXPECT_EQ(boxes1again, boxes1) << "the same boxes in the same order";
        EXPECT_EQ(v2, "Correct");
        EXPECT_EQ(explained, p1) << "the explanation explains the problem asked";
        expectFactors(p1, explainedFactored);
        EXPECT_EQ(optionsOnly, "(options only)");
        EXPECT_EQ(percent, "Percent Correct: 60% (3 out of 5)");
        EXPECT_EQ(reviewed, tests[2]);
        EXPECT_EQ(testExplained, tests[2]);
        expectFactors(tests[2], testFactored);
        // The practice record (one problem counted, the retry not), then the test's: 3 of 5.
        const std::string records = activityFile();
        ASSERT_EQ(records.size(), 50u) << records;
        EXPECT_EQ(records.substr(16, 6), "001" "000") << records;
        EXPECT_EQ(records.substr(25 + 16, 6), "005" "003") << records;
    }

    // The explanation of a unit-test item of `seed`, played to its end; `look` at every pause.
    void explainUnitTestItem(const LessonPlay &s, int seed, std::string *explained,
                             std::string *factored, std::function<void()> look = {})
    {
        startUnitTestItem(1, s.title, seed);
        gChapterTestReviewItem = 1;
        gChapterTestExplain = 1;
        explainThrough(s, 12, [] { return gChapterTestReviewItem == 0; }, explained, factored,
                       "", look);
        playOneCall(s.main);
        dropFinishedContinues();
    }
};

} // namespace trinomialplay
