#pragma once

// A factoring lesson of unit 7 played whole by the scripted student: it reads the problem off the
// lesson panel, multiplies out what every answer box says with the test's own polynomial type and
// clicks the box that answers the problem (box E when none of A to D does); it checks that no two
// boxes stand for the same polynomial and that an explanation ends in an answer to the problem it
// explains.

#include "tests/lessons/unit05/unit05_play.h"
#include "tests/support/lesson_play.h"

#include "tests/support/polynomial.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace factoringplay {

using namespace lessonplay;
using unit05play::boxMarkup;
using unit05play::panelMarkup;

struct LessonPlay {
    void (*main)() = nullptr;
    int lesson = 0; // its number in unit 7
    std::string title;
    int screens = 0;
    std::string png; // prefix of the pictures saved
    std::string boxE; // what box E says
    // The problem as the screen shows it (markup).
    std::function<std::string()> problem;
    // Whether a box's text answers that problem.
    std::function<bool(const std::string &problem, const std::string &box)> answers;
    // What an explanation's pause shows of the answer, and whether that answers the problem.
    std::function<std::string()> finalShown;
    std::function<bool(const std::string &problem, const std::string &final)> finalRight;
};

class FactoringLessonTest : public LessonPlayTest {
protected:
    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(7, 7);
    }

    // The box that answers the problem on the screen, checked on the way: at most one of A to D
    // answers it, no two of A to D are one polynomial, box E says what it should.
    int rightBox(const LessonPlay &s)
    {
        const std::string problem = s.problem();
        int box = 5, holding = 0;
        std::set<polytest::Poly> seen;
        for (int k = 1; k <= 4; ++k) {
            const std::string t = boxMarkup(k);
            const polytest::Poly poly = polytest::read(t);
            EXPECT_TRUE(poly.readable) << t;
            EXPECT_TRUE(seen.insert(poly).second) << "box " << k << " " << t << " repeats a polynomial";
            if (s.answers(problem, t)) {
                box = k;
                ++holding;
            }
        }
        EXPECT_LE(holding, 1) << problem;
        EXPECT_EQ(boxMarkup(5), s.boxE);
        return box;
    }

    void answerWhenAsked(const LessonPlay &s, int type, bool right, std::string *shown,
                         std::vector<std::string> *boxes, const std::string &what,
                         std::function<void()> look = {})
    {
        student.when([type] { return atAnswerWait() && gScreenType == type; },
                     [=, this] {
                         if (shown)
                             *shown = s.problem();
                         if (boxes) {
                             boxes->clear();
                             for (int k = 1; k <= 5; ++k)
                                 boxes->push_back(boxMarkup(k));
                         }
                         const int box = rightBox(s);
                         if (look)
                             look();
                         testsupport::click(frmPR().picAnswer(right ? box : box % 5 + 1));
                     },
                     what);
    }

    // An example or explanation to its end: *explained the problem at its first pause, *final
    // what its last pause shows of the answer.
    void explainThrough(const LessonPlay &s, int type, std::function<bool()> done,
                        std::string *explained, std::string *final, const std::string &png)
    {
        auto first = std::make_shared<bool>(true);
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 60,
                        "continue the explanation", [=] {
                            if (*first)
                                *explained = s.problem();
                            *first = false;
                            *final = s.finalShown();
                            if (!png.empty())
                                testsupport::savePng(frmPR(), QString::fromStdString(png));
                        });
    }

    // The concept screens, an example, practice answered wrong, tried again right and explained,
    // a lesson test of five (three right) with a problem reviewed and explained, the records.
    void playWholeLesson(const LessonPlay &s)
    {
        std::map<int, int> pauses;
        std::string caption, screenBox;
        continueThrough([] { return atPause() && gScreenType == 9; },
                        [] { return gScreenType != 9; }, 60, "continue the concept screens", [&] {
                            const int p = ++pauses[gScreenNum];
                            if (gScreenNum == 1 && p == 1) {
                                caption = frmPR().caption();
                                screenBox = frmPR().lblScreenNumber.caption();
                            }
                            testsupport::savePng(frmPR(), QString::fromStdString(
                                                              s.png + "_concept" +
                                                              std::to_string(gScreenNum) + ".png"));
                        });
        std::string example, exampleFinal;
        explainThrough(s, 4, [this] { return !dialogs.requests().empty(); }, &example,
                       &exampleFinal, s.png + "_example.png");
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
                       s.png + "_explanation.png");
        feedback(1, &optionsOnly, "a different problem");
        student.when([] { return atAnswerWait() && gScreenType == 2; },
                     [] { testsupport::click(frmPR().picNav(4)); }, "start the lesson test");
        std::string tests[6];
        for (int i = 1; i <= 5; ++i)
            answerWhenAsked(s, 6, i % 2 == 1, &tests[i], nullptr,
                            "lesson-test problem " + std::to_string(i));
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

        playRun(7, s.lesson, s.main);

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
        EXPECT_EQ(records.substr(14, 2), "0" + std::to_string(s.lesson)) << records;
        EXPECT_EQ(records.substr(16, 6), "001" "000") << records;
        EXPECT_EQ(records.substr(25 + 16, 6), "005" "003") << records;
    }

    // Explanations of unit-test items from the given seeds, each played to its end and ending in
    // an answer to its problem; with png, each one's last pause saved as png_<seed>.png.
    void explainUnitTestItems(const LessonPlay &s, const std::vector<int> &seeds,
                              const std::string &png = {})
    {
        gStartSection = 5;
        gChapterTestMode = 1;
        gChapterTestStatus = 2;
        gChapterTestNumProbs = 10;
        gChapterTestItems(1, 1) = s.title;
        for (int seed : seeds) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            gChapterTestItem = 1;
            gChapterTestItems(1, 2) = std::to_string(seed);
            gChapterTestReviewItem = 1;
            gChapterTestExplain = 1;
            std::string problem, final;
            explainThrough(s, 12, [] { return gChapterTestReviewItem == 0; }, &problem, &final,
                           png.empty() ? png : png + "_" + std::to_string(seed) + ".png");
            playOneCall(s.main);
            dropFinishedContinues();
            EXPECT_FALSE(problem.empty());
            EXPECT_TRUE(s.finalRight(problem, final)) << final << " for " << problem;
        }
    }
};

} // namespace factoringplay
