// The lesson-test results, the review of one test problem and the unit-test start dialog: what
// they show and the globals their buttons leave for the next lesson run.

#include "records/test_windows.h"

#include "engine/flow/state.h"
#include "engine/text/state.h"
#include "records/state.h"
#include "shell/state.h"

#include "tests/support/services.h"
#include "tests/support/ui.h"

#include <gtest/gtest.h>

namespace {

// Resets the records, shell, flow and text globals before each test, so answers and modes set by
// one test never reach the next. Closes any form still open afterwards.
class TestWindowsTest : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        resetRecordsState();
        resetShellState();
        resetFlowState();
        resetTextState();
    }
    void TearDown() override
    {
        testsupport::closeAllForms();
        AppTest::TearDown();
    }
};

// Each argument must hold at least five letters. Letter i goes into row i: the right answer in
// column 1, the student's in column 2, one character each.
void setAnswers(const char *right, const char *chosen)
{
    for (int i = 1; i <= 5; ++i) {
        gLessonTestAnswers(i, 1) = std::string(1, right[i - 1]);
        gLessonTestAnswers(i, 2) = std::string(1, chosen[i - 1]);
    }
}

TEST_F(TestWindowsTest, LessonTestResultsListTheFiveProblems)
{
    // Problems 1, 3 and 4 match, so 3 of 5 are right (60%). Each row joins number, right letter,
    // chosen letter and Yes or No.
    setAnswers("ABDEC", "ACDEA");
    gLessonName = "Like Terms";
    // Both are set non-zero to show that loading the results window clears them; the action checks
    // this before clicking.
    gLessonTestReviewItem = 2;
    gLessonTestExplain = 1;
    std::vector<std::string> rows;
    std::string percent, lesson;
    student.when([] { return frmLessonTestResultsLoaded() && frmLessonTestResults().visible(); },
                 [&] {
                     FrmLessonTestResults &r = frmLessonTestResults();
                     for (int i = 1; i <= 5; ++i)
                         rows.push_back(r.lblTestProbNo(i).caption() + r.lblCorrectAns(i).caption() +
                                        r.lblYourAns(i).caption() + r.lblIsCorrect(i).caption());
                     percent = r.lblPercent.caption();
                     lesson = r.lblLessonName.caption();
                     EXPECT_EQ(gLessonTestReviewItem, 0);
                     EXPECT_EQ(gLessonTestExplain, 0);
                     EXPECT_EQ(r.caption(), "Lesson Test");
                     testsupport::savePng(r, "flow_lesson_test_results.png");
                     // Review on row 4 closes the window and leaves 4 as the item to review; the
                     // other globals stay for the review window.
                     testsupport::click(r.cmdReview(4));
                 },
                 "review problem 4");
    frmLessonTestResults().showModal();
    EXPECT_EQ(rows, (std::vector<std::string>{"1AAYes", "2BCNo", "3DDYes", "4EEYes", "5CANo"}));
    EXPECT_EQ(percent, "Percent Correct: 60% (3 out of 5)");
    EXPECT_EQ(lesson, "Like Terms");
    EXPECT_EQ(gLessonTestReviewItem, 4);
    EXPECT_FALSE(frmLessonTestResultsLoaded());

    // Every chosen letter is shifted by one from the right one, so none match and the percent
    // reads 0 of 5.
    setAnswers("ABCDE", "BCDEA");
    student.when([] { return frmLessonTestResultsLoaded() && frmLessonTestResults().visible(); },
                 [&] {
                     percent = frmLessonTestResults().lblPercent.caption();
                     testsupport::click(frmLessonTestResults().cmdContinue);
                 },
                 "continue");
    // Continue ends the lesson test. Mode, item, review item and start section are all set here so
    // each can be seen returning to 0.
    gLessonTestMode = 1;
    gLessonTestItem = 6;
    gStartSection = 4;
    frmLessonTestResults().showModal();
    EXPECT_EQ(percent, "Percent Correct: 0% (0 out of 5)");
    EXPECT_EQ(gLessonTestMode, 0);
    EXPECT_EQ(gLessonTestItem, 0);
    EXPECT_EQ(gLessonTestReviewItem, 0);
    EXPECT_EQ(gStartSection, 0);
}

TEST_F(TestWindowsTest, ClosingTheResultsEndsTheTestLikeContinue)
{
    // Closing with the window's own close box must end the test just as Continue does, clearing
    // mode and item.
    setAnswers("AAAAA", "AAAAA");
    gLessonTestMode = 1;
    gLessonTestItem = 6;
    student.when([] { return frmLessonTestResultsLoaded() && frmLessonTestResults().visible(); },
                 [] { frmLessonTestResults().closeByUser(); },
                 "close the window");
    frmLessonTestResults().showModal();
    EXPECT_EQ(gLessonTestMode, 0);
    EXPECT_EQ(gLessonTestItem, 0);
}

TEST_F(TestWindowsTest, ReviewWindowShowsTheLettersOfTheReviewedProblem)
{
    // Only problem 3 differs (C right, D chosen); the window's caption comes from gSelectedLesson.
    setAnswers("ABCDE", "ABDDE");
    gLessonTestMode = 1;
    gLessonTestReviewItem = 3;
    gSelectedLesson = "Like Terms";
    std::vector<std::string> shown;
    student.when([] { return frmTestProbReviewLoaded() && frmTestProbReview().visible(); },
                 [&] {
                     FrmTestProbReview &r = frmTestProbReview();
                     shown = {r.caption(), r.lblHeading.caption(), r.lblTestProbNo2.caption(),
                              r.lblCorrectAns2.caption(), r.lblYourAns2.caption()};
                     testsupport::click(r.cmdContinue);
                 },
                 "continue");
    frmTestProbReview().showModal();
    EXPECT_EQ(shown, (std::vector<std::string>{"Like Terms", "Lesson Test Problem Review", "3",
                                               "C", "D"}));
    EXPECT_EQ(gLessonTestReviewItem, 3); // the results window that follows clears it
    EXPECT_EQ(gLessonTestExplain, 0);

    // A unit test: the item number and columns 3 and 4 of its row; the explanation is asked for.
    gLessonTestMode = 0;
    // In unit test mode the window reads the item's row of gChapterTestItems instead of the five
    // lesson test rows.
    gChapterTestMode = 1;
    gChapterTestReviewItem = 17;
    gChapterTestItems(17, 3) = "B";
    gChapterTestItems(17, 4) = "E";
    student.when([] { return frmTestProbReviewLoaded() && frmTestProbReview().visible(); },
                 [&] {
                     FrmTestProbReview &r = frmTestProbReview();
                     shown = {r.lblHeading.caption(), r.lblTestProbNo2.caption(),
                              r.lblCorrectAns2.caption(), r.lblYourAns2.caption()};
                     // The explanation button sets only the unit test's flag, leaving the lesson
                     // test's at 0.
                     testsupport::click(r.cmdExplanation);
                 },
                 "see the explanation");
    frmTestProbReview().showModal();
    EXPECT_EQ(shown, (std::vector<std::string>{"Unit Test Problem Review", "17", "B", "E"}));
    EXPECT_EQ(gChapterTestExplain, 1);
    EXPECT_EQ(gLessonTestExplain, 0);
}

TEST_F(TestWindowsTest, UnitTestStartOffersTwoToFourProblemsByTheUnitsSize)
{
    gChapter = 2;
    gChapterTitle(2) = "Fundamental Operations";
    struct Case {
        int lessons;
        bool three, four;
    };
    // gLessonCount includes the closing Unit Test entry, so each case stores lessons + 1. Option 1
    // is enabled in every case; option 2 with 6 or 3 lessons; option 3 only with 3 lessons.
    for (const Case &c : {Case{7, false, false}, Case{6, true, false}, Case{3, true, true}}) {
        gLessonCount(2) = c.lessons + 1;
        std::vector<bool> enabled;
        std::string count, title;
        student.when([] { return frmChapterTestStartLoaded() && frmChapterTestStart().visible(); },
                     [&] {
                         FrmChapterTestStart &s = frmChapterTestStart();
                         for (int i = 1; i <= 3; ++i)
                             enabled.push_back(s.optNumProbs(i).enabled());
                         // lblNum1 shows the unit's lesson count, not counting the Unit Test
                         // entry.
                         count = s.lblNum1.caption();
                         title = s.lblChapterName.caption();
                         testsupport::click(s.cmdCancel);
                     },
                     "look and cancel");
        // These are set to the opposite of what Cancel leaves: Cancel clears unit test mode, asks
        // for the menu and does not restart the lesson.
        gReturnToMenu = 0;
        gChapterTestMode = 1;
        frmChapterTestStart().showModal();
        EXPECT_EQ(enabled, (std::vector<bool>{true, c.three, c.four})) << c.lessons;
        EXPECT_EQ(count, std::to_string(c.lessons));
        EXPECT_EQ(title, "Fundamental Operations");
        EXPECT_EQ(gChapterTestMode, 0);
        EXPECT_EQ(gReturnToMenu, 1);
        EXPECT_EQ(gRestartLesson, 0);
    }
}

TEST_F(TestWindowsTest, BeginNeedsAChoiceAndThenStartsTheTest)
{
    gChapter = 1;
    gLessonCount(1) = 4;
    std::string number;
    student.when([] { return frmChapterTestStartLoaded() && frmChapterTestStart().visible(); },
                 [&] {
                     FrmChapterTestStart &s = frmChapterTestStart();
                     // Start with no option chosen brings up the message that
                     // dialogs.answerMessage answers with OK, and the window stays open.
                     testsupport::click(s.cmdStart); // no choice yet
                     testsupport::click(s.optNumProbs(2));
                     // Option 2 and then option 1 leaves option 1 in force, which gives 2 problems
                     // per lesson: 3 lessons times 2 is 6, shown in lblNum2.
                     testsupport::click(s.optNumProbs(1));
                     number = s.lblNum2.caption();
                     testsupport::savePng(s, "flow_unit_test_start.png");
                     testsupport::click(s.cmdStart);
                 },
                 "choose 2 per lesson and begin");
    dialogs.answerMessage(platform::MsgResult::Ok,
                          "You must select the number of problems from each lesson\r\n"
                          "that will appear on the test.");
    gReturnToMenu = 1;
    frmChapterTestStart().showModal();
    EXPECT_EQ(number, "6");
    EXPECT_EQ(gChapterTestProbsPerLesson, 2);
    EXPECT_EQ(gChapterTestNumProbs, 6);
    // A good start leaves start section 5, unit test mode and status 1 and a lesson restart, and
    // does not return to the menu.
    EXPECT_EQ(gStartSection, 5);
    EXPECT_EQ(gChapterTestMode, 1);
    EXPECT_EQ(gChapterTestStatus, 1);
    EXPECT_EQ(gRestartLesson, 1);
    EXPECT_EQ(gReturnToMenu, 0);
}

TEST_F(TestWindowsTest, TheReviewWindowNeedsATest)
{
    // The threadsafe style runs the death test in a freshly started child process instead of a
    // fork of this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With neither lesson nor unit test mode set, building the review window ends the process with
    // exit code 1.
    EXPECT_EXIT(frmTestProbReview(), testing::ExitedWithCode(1), "");
}

} // namespace
