#pragma once

// What the tests of unit 6 read from the lesson window: an answer box's polynomial (its raised
// characters told apart by their height), the box holding a given polynomial, and the student's
// steps through an explanation.

#include "tests/support/box_lesson_play.h"

#include "tests/support/polynomial.h"
#include "screen_reading.h"

#include <functional>
#include <string>

namespace unit06play {

// The text of answer box k with its raised characters between "^" ("" when hidden).
inline std::string boxMarkup(int k)
{
    if (!frmPR().picAnswer(k).visible())
        return {};
    const auto &records = frmPR().picAnswer(k).surface().transcript();
    if (records.empty())
        return {};
    const int base = records.front().y;
    std::string s;
    for (const auto &r : records)
        s += r.y < base ? "^" + r.text + "^" : r.text;
    return s;
}

// How a box's text reads as a polynomial.
using BoxReading = std::function<polytest::Poly(const std::string &)>;

// The last of boxes A to D that shows the polynomial p as `readBox` reads them, and E when none
// of them does; *holding counts the boxes that show it.
inline int boxOf(const polytest::Poly &p, int *holding = nullptr,
                 const BoxReading &readBox = polytest::read)
{
    int box = 0, count = 0;
    for (int k = 1; k <= 4; ++k)
        if (readBox(boxMarkup(k)) == p) {
            box = k;
            ++count;
        }
    if (holding)
        *holding = count;
    return box == 0 ? 5 : box;
}

// Box E says "None of the above" and no two of boxes A to D show one polynomial as `readBox`
// reads them.
inline void expectBoxesApart(const BoxReading &readBox = polytest::read)
{
    EXPECT_EQ(boxMarkup(5), "None of the above");
    for (int j = 1; j <= 4; ++j)
        for (int k = j + 1; k <= 4; ++k)
            EXPECT_NE(readBox(boxMarkup(j)), readBox(boxMarkup(k)))
                << boxMarkup(j) << " / " << boxMarkup(k);
}

} // namespace unit06play

namespace unit06play {

using lessonplay::exampleScreen;

inline std::string trimmed(std::string s)
{
    const auto from = s.find_first_not_of(' ');
    if (from == std::string::npos)
        return {};
    s = s.substr(from);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The right answers of the four lessons, worked out from their problems on the screen.
inline polytest::Poly simplifyingAnswer()
{
    return polytest::read(screenread::readRowTrimmed(7));
}

inline polytest::Poly addingAnswer()
{
    const std::string row = screenread::readRowTrimmed(6);
    const auto from = row.find(" from ");
    if (from != std::string::npos)
        return polytest::read(row.substr(from + 6)) - polytest::read(row.substr(0, from));
    const auto plus = row.find(" and ");
    if (plus == std::string::npos)
        return polytest::Poly::unreadable();
    return polytest::read(row.substr(0, plus)) + polytest::read(row.substr(plus + 5));
}

inline polytest::Poly multiplyingAnswer()
{
    const std::string row = trimmed(screenread::readRow(exampleScreen() ? 5 : 6));
    const auto dot = row.find(" \xF8 ");
    if (dot == std::string::npos)
        return polytest::Poly::unreadable();
    return polytest::read(row.substr(0, dot)) * polytest::read(row.substr(dot + 3));
}

inline polytest::Poly dividingAnswer()
{
    const polytest::Poly numerator = polytest::read(screenread::readRow(7));
    const polytest::Poly divisor = polytest::read(screenread::readRow(9));
    if (divisor.size() != 1 || numerator.size() != 2)
        return polytest::Poly::unreadable();
    return polytest::divide(numerator, divisor).value_or(polytest::Poly::unreadable());
}

// One lesson played end to end by the scripted student: its concept screens, one example worked
// to its end, practice answered right, again (the same problem) wrong, explained, then a new
// problem answered wrong, and a lesson test of five problems (three right) with its results.
struct LessonPlan {
    void (*main)() = nullptr;
    int lesson = 0;
    std::string title;
    std::string prefix; // of the PNG files
    // The right answer worked out from the problem on the screen.
    std::function<polytest::Poly()> readProblem;
    // A box's text as a polynomial.
    std::function<polytest::Poly(const std::string &)> readBox = polytest::read;
    // At each pause of an explanation: true once its end is on the screen; then *result is the
    // final answer the screen shows.
    std::function<bool(std::string *result)> explanationEnd;
    // The final answer's text as a polynomial.
    std::function<polytest::Poly(const std::string &)> readResult = polytest::read;
};

class Unit06LessonTest : public lessonplay::LessonPlayTest {
protected:
    void answerWhenAsked(const LessonPlan &plan, int type, bool right, std::string *shown,
                         const std::string &what)
    {
        student.when([type] { return lessonplay::atAnswerWait() && gScreenType == type; },
                     [=] {
                         const polytest::Poly expected = plan.readProblem();
                         if (shown)
                             *shown = polytest::show(expected);
                         int holding = 0;
                         const int box = boxOf(expected, &holding, plan.readBox);
                         EXPECT_LE(holding, 1) << polytest::show(expected);
                         expectBoxesApart(plan.readBox);
                         testsupport::click(frmPR().picAnswer(right ? box : box % 5 + 1));
                     },
                     what);
    }

    void explainThrough(const LessonPlan &plan, int type, std::function<bool()> done,
                        std::string *problem, std::string *result, const std::string &png)
    {
        continueThrough([type] { return lessonplay::atPause() && gScreenType == type; }, done, 200,
                        "continue the explanation", [=] {
                            if (problem->empty())
                                *problem = polytest::show(plan.readProblem());
                            if (!result->empty() || !plan.explanationEnd(result))
                                return;
                            EXPECT_TRUE(plan.readResult(*result).readable) << *result;
                            EXPECT_EQ(polytest::show(plan.readResult(*result)), *problem)
                                << "explained: " << *result;
                            testsupport::savePng(frmPR(), QString::fromStdString(png));
                        });
    }

    void playEndToEnd(const LessonPlan &plan)
    {
        continueThrough([] { return lessonplay::atPause() && gScreenType == 9; },
                        [] { return gScreenType != 9; }, 40, "continue the concept screen", [&] {
                            EXPECT_EQ(frmPR().caption(), plan.title);
                            testsupport::savePng(frmPR(), QString::fromStdString(
                                                              plan.prefix + "_concept.png"));
                        });
        std::string exampleProblem, exampleResult;
        explainThrough(plan, 4, [this] { return !dialogs.requests().empty(); }, &exampleProblem,
                       &exampleResult, plan.prefix + "_example.png");
        dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

        std::string p1, p1again, explainedProblem, explainedResult;
        lessonplay::PracticeRun run;
        scriptPracticeAndLessonTest(
            {.answer =
                 [&, this](int type, lessonplay::Answer a, lessonplay::PracticeStep step,
                           const std::string &what) {
                     answerWhenAsked(plan, type, a == lessonplay::Answer::Right,
                                     lessonplay::seenAt(step, &p1, &p1again), what);
                 },
             .explain =
                 [&, this] {
                     explainThrough(plan, 3, lessonplay::feedbackShown, &explainedProblem,
                                    &explainedResult, plan.prefix + "_explanation.png");
                 },
             .test = "WWRRR",
             .problemPng = plan.prefix + "_problem.png"},
            &run);

        setUnit(6, 4);
        playRun(6, plan.lesson, plan.main);

        EXPECT_FALSE(exampleResult.empty()) << "the example reached its end";
        EXPECT_EQ(p1again, p1);
        EXPECT_EQ(explainedProblem, p1) << "the explanation explains the problem asked";
        EXPECT_FALSE(explainedResult.empty()) << "the explanation reached its end";
        expectPracticeAndLessonTest(run, 6, plan.lesson);
    }

    // Explanations of unit-test items from the given seeds, each to its end.
    void explainUnitTestItems(const LessonPlan &plan, const std::vector<int> &seeds)
    {
        int ended = 0;
        for (int seed : seeds) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            startUnitTestExplanation(plan.title, seed);
            std::string problem, result;
            explainThrough(plan, 12, [] { return gChapterTestReviewItem == 0; }, &problem, &result,
                           plan.prefix + "_unit_item.png");
            playOneCall(plan.main);
            dropFinishedContinues();
            ended += !result.empty();
        }
        EXPECT_EQ(ended, static_cast<int>(seeds.size()));
    }
};

} // namespace unit06play
