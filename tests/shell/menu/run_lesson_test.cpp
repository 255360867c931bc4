// The dispatcher: one lesson run from the menu and back, restarts on navigation, the per-run and
// per-call resets, titles without a lesson, the unit test's items, and the documentation key.

#include "menu_fixture.h"

#include "engine/text/frmcorrect.h"
#include "records/chapter_test.h"
#include "records/test_windows.h"
#include "shell/catalogue.h"
#include "shell/run_lesson.h"

#include <QFile>

#include <set>

namespace {

using menutest::atAnswerWait;
using menutest::atPause;
using menutest::MenuTest;

class RunLessonTest : public MenuTest {
protected:
    // RECORDS.DAT as it is now; empty when missing.
    std::string activityFile() const
    {
        // Empty when the file is missing, so a test can assert that no record was written.
        auto path = platform::findFile(program + "/", "records.dat");
        return path ? menutest::readFile(*path) : std::string();
    }
};

TEST_F(RunLessonTest, ALessonRestartsOnNavigationAndComesBackToTheMenu)
{
    // Only this title plays the counting lesson; other titles keep their own lessons.
    lessons_testing::overrideLesson("ORDER OF OPERATIONS", Counting_Lesson);
    FrmMenu &m = startSingleUser();
    // Both are set before the run so the checks below can show that every call sees them reset to
    // 0.
    gTestingCounter = 25;  // left by the authors' lesson: no student lesson may answer itself
    gTestInProgress = -1;  // left by an earlier test: a lesson shows its section bar
    // The start time 10:15:30.4 gives lessonStartTime 36930 (10*3600 + 15*60 + 30); the fraction
    // is dropped.
    clock.setTime(10, 15, 30.4);

    bool menuHidden = false;
    // At the first pause on screen type 9, notes whether the menu is hidden and clicks navigation
    // picture 3; the next call starts at section 3.
    student.when([] { return atPause() && gScreenType == 9; },
                 [&] {
                     menuHidden = !m.visible();
                     EXPECT_EQ(frmPR().caption(), "Adding Two Numbers");
                     clickLater(frmPR().picNav(3));
                 },
                 "go to the practice problems");
    student.when([] { return atAnswerWait() && gScreenType == 2; },
                 [&] {
                     clock.advance(1);
                     // The clock moves before the click; the box clicked is the one that shows the
                     // computed sum.
                     testsupport::click(frmPR().picAnswer(boxShowing(std::to_string(shownSum()))));
                 },
                 "answer the practice problem right");
    // Asking for a different problem causes the third call, which also starts at section 3.
    student.when([] { return frmCorrectLoaded() && frmCorrect().visible(); },
                 [] { testsupport::click(frmCorrect().cmdOption(1)); }, "a different problem");
    student.when([] { return atAnswerWait() && gScreenType == 2; },
                 [&] { clickLater(frmPR().cmdNavigate(3)); }, "return to the menu");
    // The whole run, its two restarts and the return happen inside this click.
    testsupport::click(m.cmdStart);

    EXPECT_TRUE(student.finished());
    EXPECT_TRUE(menuHidden);
    // Three calls: the first start and two restarts.
    ASSERT_EQ(lessonCalls().size(), 3u);
    const int sections[3] = {0, 3, 3};
    for (std::size_t k = 0; k < 3; ++k) {
        const LessonCall &c = lessonCalls()[k];
        SCOPED_TRACE("call " + std::to_string(k + 1));
        EXPECT_EQ(c.selected, "Order of Operations");
        EXPECT_EQ(c.startSection, sections[k]);
        EXPECT_EQ(c.chapter, 1);
        EXPECT_EQ(c.lesson, 1);
        EXPECT_EQ(c.lessonStartTime, 36930); // 10:15:30, set once for the whole run
        // Each call sees the counter, test flag, choice count and restart flag at 0 and every
        // answer control hidden, despite the values set before the run.
        EXPECT_EQ(c.testingCounter, 0);
        EXPECT_EQ(c.testInProgress, 0);
        EXPECT_EQ(c.choiceCount, 0);
        EXPECT_EQ(c.restartLesson, 0);
        EXPECT_TRUE(c.answersHidden);
    }
    EXPECT_EQ(lessonCalls()[0].screenNum, 0);
    EXPECT_EQ(gChapterTestType, 1);

    // Back at the menu: the practice stored and marked, the lesson window gone.
    EXPECT_TRUE(m.visible());
    EXPECT_FALSE(frmPRLoaded());
    const std::string records = activityFile();
    // One 25-character record; it starts with the student key and the fixture's date of 12 March
    // 2024 as 031224.
    ASSERT_EQ(records.size(), 25u);
    EXPECT_EQ(records.substr(0, 16), "Q59907031224" "0101");
    EXPECT_EQ(records.substr(16, 6), "001001");
    EXPECT_EQ(gProgressCode(1, 1), "W");
    const platform::Surface &p = m.picProgress2.surface();
    bool red = false;
    // Looks for any red pixel in the rows above the pixel y of 1 on the progress picture, where
    // the mark for the entry is drawn.
    for (int y = 0; y < int(p.toPixelY(1)); ++y)
        for (int x = 0; x < p.width(); ++x)
            red = red || p.pixel(x, y) == platform::colors::Red;
    EXPECT_TRUE(red);
}

TEST_F(RunLessonTest, DoubleClickStartsAnEntryAndATitleWithoutALessonRunsNothing)
{
    lessons_testing::overrideLesson("USING EXPONENTS", Counting_Lesson);
    FrmMenu &m = startSingleUser();
    student.when([] { return atPause(); }, [&] { clickLater(frmPR().cmdNavigate(3)); }, "return to the menu");
    // Entry index 1 is the unit's second lesson, so the call sees lesson 2.
    testsupport::doubleClickListItem(m.lstLesson, 1);
    ASSERT_EQ(lessonCalls().size(), 1u);
    EXPECT_EQ(lessonCalls()[0].selected, "Using Exponents");
    EXPECT_EQ(lessonCalls()[0].lesson, 2);
    EXPECT_TRUE(m.visible());
    EXPECT_FALSE(frmPRLoaded());

    // An entry no lesson answers to (the hidden unit's) comes straight back.
    m.lstLesson.addItem("Rational Expressions 1");
    m.lstLesson.setListIndex(m.lstLesson.listCount() - 1);
    testsupport::click(m.cmdStart);
    EXPECT_EQ(lessonCalls().size(), 1u);
    EXPECT_EQ(gSelectedLesson, "Rational Expressions 1");
    EXPECT_TRUE(m.visible());
    EXPECT_FALSE(frmPRLoaded());
    EXPECT_EQ(activityFile(), "");
}

TEST_F(RunLessonTest, TheDocumentationKeyRunsTheAuthorsLessonWithItsTestingCounter)
{
    lessons_testing::overrideLesson("OURDOCUMENTATION", Counting_Lesson);
    FrmMenu &m = startSingleUser();
    // Index 2 is unit 3 and index 4 is entry 5, which the call records as chapter 3, lesson 5.
    testsupport::clickListItem(m.lstChapter, 2);
    testsupport::clickListItem(m.lstLesson, 4);
    // With focus on the list, the test checks below that the key is handled by the menu and never
    // moves the list's selection.
    m.lstLesson.setFocus();
    gTestingCounter = 25;
    student.when([] { return atPause(); }, [&] { clickLater(frmPR().cmdNavigate(3)); }, "leave the lesson");
    testsupport::pressKey(m, Qt::Key_onequarter, Qt::NoModifier, QString(QChar(0xBC)));
    ASSERT_EQ(lessonCalls().size(), 1u);
    EXPECT_EQ(lessonCalls()[0].selected, "OurDocumentation");
    // Unlike a student lesson, the authors' lesson keeps the testing counter it was given.
    EXPECT_EQ(lessonCalls()[0].testingCounter, 25);
    EXPECT_EQ(lessonCalls()[0].chapter, 3); // the unit and entry the menu has selected
    EXPECT_EQ(lessonCalls()[0].lesson, 5);
    EXPECT_EQ(gDocumentationKey, 0);
    EXPECT_EQ(m.lstLesson.listIndex(), 4); // the key did not reach the list
    EXPECT_TRUE(m.visible());
}

TEST_F(RunLessonTest, UnitTestItemsRunLessonByLessonThenTheResultsAndAReview)
{
    lessons_testing::overrideLesson("SIMPLIFYING RADICALS", Counting_Lesson);
    lessons_testing::overrideLesson("SIMPLIFYING RADICAL EXPRESSIONS", Counting_Lesson);
    FrmMenu &m = startSingleUser();
    // Index 10 is unit 11; index 2 of its list is its unit test.
    testsupport::clickListItem(m.lstChapter, 10); // unit 11: two lessons and the unit test
    testsupport::clickListItem(m.lstLesson, 2);
    ASSERT_EQ(m.lstLesson.list(2), "Unit Test");

    std::vector<int> inProgress;
    student.when([] { return frmChapterTestStartLoaded() && frmChapterTestStart().visible(); },
                 [] {
                     // Option 1 is the "2 problems per lesson" choice; the click lands at 120,120
                     // inside the option.
                     testsupport::click(frmChapterTestStart().optNumProbs(1), 120, 120); // "2"
                     testsupport::click(frmChapterTestStart().cmdStart);
                 },
                 "two problems per lesson");
    // Four items, two for each of the unit's two lessons; odd items click the right sum, even ones
    // the box showing sum+1.
    for (int item = 1; item <= 4; ++item)
        student.when([] { return atAnswerWait() && gScreenType == 10; },
                     [&, item] {
                         inProgress.push_back(gTestInProgress);
                         const int sum = shownSum();
                         // Items 1 and 3 right, 2 and 4 wrong.
                         testsupport::click(frmPR().picAnswer(boxShowing(std::to_string(item % 2 ? sum : sum + 1))));
                     },
                     "answer item " + std::to_string(item));
    // Reviewing item 2 plays its lesson once more, giving a fifth call.
    student.when([] { return frmChapterTestResultsLoaded() && frmChapterTestResults().visible(); },
                 [] { testsupport::click(frmChapterTestResults().cmdReview(2)); }, "review item 2");
    student.when([] { return frmTestProbReviewLoaded() && frmTestProbReview().visible(); },
                 [] { testsupport::click(frmTestProbReview().cmdContinue); }, "back from the review");
    student.when([] { return frmChapterTestResultsLoaded() && frmChapterTestResults().visible(); },
                 [] { testsupport::click(frmChapterTestResults().cmdContinue); }, "leave the results");
    testsupport::click(m.cmdStart);
    EXPECT_TRUE(student.finished());

    ASSERT_EQ(lessonCalls().size(), 5u);
    const char *titles[4] = {"Simplifying Radicals", "Simplifying Radicals", "Simplifying Radical Expressions",
                             "Simplifying Radical Expressions"};
    for (int k = 0; k < 4; ++k) {
        const LessonCall &c = lessonCalls()[std::size_t(k)];
        EXPECT_EQ(c.selected, titles[k]) << "item " << k + 1;
        // Every test item starts at section 5 with the test flag -1 and its own item number.
        EXPECT_EQ(c.startSection, 5) << "item " << k + 1;
        EXPECT_EQ(c.chapterTestItem, k + 1);
        EXPECT_EQ(c.testInProgress, -1);
        EXPECT_EQ(gChapterTestItems(k + 1, 1), titles[k]);
        // Each item's seed, read with Val, lies from 0 to 32766.
        const double seed = platform::Val(gChapterTestItems(k + 1, 2));
        EXPECT_GE(seed, 0);
        EXPECT_LE(seed, 32766);
    }
    EXPECT_EQ(gChapterTestItems(3, 5), "Simp Radical Expr");
    // The review call carries the reviewed item number and that item's lesson title.
    EXPECT_EQ(lessonCalls()[4].chapterTestReviewItem, 2);
    EXPECT_EQ(lessonCalls()[4].selected, "Simplifying Radicals");
    EXPECT_EQ(inProgress, (std::vector<int>{-1, -1, -1, -1}));

    // The test is over: its record (unit 11 + 50, entry 3), the menu back, no test flags left.
    EXPECT_EQ(gChapterTestMode, 0);
    EXPECT_EQ(gTestInProgress, 0);
    EXPECT_TRUE(m.visible());
    EXPECT_FALSE(frmPRLoaded());
    const std::string records = activityFile();
    ASSERT_EQ(records.size(), 25u);
    // Characters 12 to 21 of the one record; the entry part shows unit 11 + 50 = 61 and entry 3.
    EXPECT_EQ(records.substr(12, 10), "6103004002");
    EXPECT_EQ(gProgressCode(11, 3), "T");
}

TEST_F(RunLessonTest, CancellingTheUnitTestComesBackAfterOneCallOfTheDriver)
{
    FrmMenu &m = startSingleUser();
    testsupport::clickListItem(m.lstLesson, 5); // unit 1's "Unit Test"
    // Counts how many times the start dialog appears; the driver must show it exactly once.
    int dialogs = 0;
    student.when([] { return frmChapterTestStartLoaded() && frmChapterTestStart().visible(); },
                 [&] {
                     ++dialogs;
                     // The test flag is already -1 while the start dialog is showing.
                     EXPECT_EQ(gTestInProgress, -1);
                     testsupport::click(frmChapterTestStart().cmdCancel);
                 },
                 "cancel the unit test");
    testsupport::click(m.cmdStart);
    EXPECT_EQ(dialogs, 1);
    // Cancelling runs no lesson and clears both test flags.
    EXPECT_TRUE(lessonCalls().empty());
    EXPECT_EQ(gChapterTestMode, 0);
    EXPECT_EQ(gTestInProgress, 0);
    EXPECT_TRUE(m.visible());
    EXPECT_FALSE(frmPRLoaded());
}

TEST_F(RunLessonTest, UnitTestItemsComeLessonByLessonEachWithAFreshSeed)
{
    LoadCourseCatalogue();
    gChapter = 5;
    // Unit 5 with 5 lessons and 3 problems each makes 15 items.
    gChapterTestNumLessons = 5;
    gChapterTestProbsPerLesson = 3;
    // Every cell starts as "old", so the checks can show which cells the builder writes and which
    // it leaves.
    for (int k = 1; k <= 30; ++k)
        for (int col = 1; col <= 5; ++col)
            gChapterTestItems(k, col) = "old";
    // A new clock time is set so that the second build can be expected to produce different seeds.
    clock.setTime(11, 0, 0.25);
    BuildChapterTestItems();
    EXPECT_EQ(gChapterTestStatus, 2);
    EXPECT_EQ(gChapterTestItem, 1);
    std::vector<std::string> first;
    for (int k = 1; k <= 15; ++k) {
        // Item k belongs to lesson (k-1)/3+1; e.g. item 7 gives (6/3)+1 = 3.
        const int lesson = (k - 1) / 3 + 1;
        EXPECT_EQ(gChapterTestItems(k, 1), gLessonTitle(5, lesson)) << k;
        EXPECT_EQ(gChapterTestItems(k, 5), gLessonShortTitle(5, lesson)) << k;
        // Columns 3 and 4 are left for the judge to fill, so the builder must not touch them.
        EXPECT_EQ(gChapterTestItems(k, 3), "old") << k; // the answer columns are the judge's
        EXPECT_EQ(gChapterTestItems(k, 4), "old") << k;
        const std::string &seed = gChapterTestItems(k, 2);
        EXPECT_EQ(seed.find_first_not_of("0123456789"), std::string::npos) << seed;
        EXPECT_LE(platform::Val(seed), 32766);
        first.push_back(seed);
    }
    // Row 16 lies beyond the 15 items and stays untouched.
    EXPECT_EQ(gChapterTestItems(16, 1), "old");
    // More than 10 distinct seeds among 15 items shows they are not all the same.
    EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 10u);

    clock.setTime(11, 5, 0.75);
    BuildChapterTestItems();
    std::vector<std::string> second;
    for (int k = 1; k <= 15; ++k)
        second.push_back(gChapterTestItems(k, 2));
    // A build at another time must give a different list of seeds.
    EXPECT_NE(first, second);
}

} // namespace
