// A lesson test and a unit test played through the course menu by a logged-in student, as the
// program runs them: the records they leave in RECORDS.DAT, the progress codes the menu then
// shows, and the session list.

#include "records/chapter_test.h"
#include "records/test_windows.h"

#include "engine/flow/state.h"
#include "engine/graphics/state.h"
#include "engine/panels/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "lessons/lessons.h"
#include "lessons/template/template_lesson.h"
#include "records/login.h"
#include "records/roster.h"
#include "records/state.h"
#include "shell/frmmenu.h"
#include "shell/info_windows.h"
#include "shell/settings.h"
#include "shell/state.h"

#include "engine/flow/utilities.h"
#include "platform/recordfile.h"

#include "tests/records/records_fixture.h"
#include "tests/support/installed_course.h"

#include <QDir>

#include <cstdio>

namespace {

const char *const UnitOneLessons[] = {"ORDER OF OPERATIONS", "USING EXPONENTS",
                                      "VARIABLES AND EXPRESSIONS",
                                      "THE NUMBER LINE AND ABSOLUTE VALUE", "SCIENTIFIC NOTATION"};

// Tests wait on this together with gScreenType: the lesson window is loaded and visible, gContinue
// is 0 and navigation button 2 is showing, which is the state in which a navigation click is
// taken.
bool atPause()
{
    return frmPRLoaded() && frmPR().visible() && gContinue == 0 && frmPR().cmdNavigate(2).visible();
}

// The problem the lesson panel shows ("What is 3 + 4?"), "" when none.
std::string shownProblem()
{
    // Scans the lesson panel's transcript in order and returns the first line that starts with
    // "What is "; rfind from position 0 matches only at the start of the text.
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.text.rfind("What is ", 0) == 0)
            return r.text;
    return {};
}

// The sum it asks for; 0 when none is shown.
int shownSum()
{
    int a = 0, b = 0;
    // Both numbers must be read: "What is 3 + 4?" gives 2 fields and returns 7, while an empty or
    // differently worded line returns 0, and no answer box will show that.
    if (std::sscanf(shownProblem().c_str(), "What is %d + %d?", &a, &b) == 2)
        return a + b;
    return 0;
}

// The visible answer box that shows `text`; 0 when none does.
int boxShowing(const std::string &text)
{
    // Checks boxes 1 to 5 in order. A box counts only when it is visible and the first line of its
    // transcript equals text exactly, so the lowest matching box wins.
    for (int k = 1; k <= 5; ++k) {
        const auto &t = frmPR().picAnswer(k).surface().transcript();
        if (frmPR().picAnswer(k).visible() && !t.empty() && t.front().text == text)
            return k;
    }
    return 0;
}

// The lesson window shows the select label and the first answer box, and no answer, restart or
// return to the menu is pending: the moment a click on an answer box is expected.
bool atAnswerWait()
{
    return frmPRLoaded() && frmPR().visible() && frmPR().lblSelect.visible() &&
        frmPR().picAnswer(1).visible() && gAnswerChosen == 0 && gRestartLesson == 0 &&
        gReturnToMenu == 0;
}

class EndToEndTest : public testsupport::InstalledCourseTest {
protected:
    void SetUp() override
    {
        // Stops here if the installed course could not be set up, so the lesson overrides and the
        // login never run on a half-made installation.
        ASSERT_NO_FATAL_FAILURE(InstalledCourseTest::SetUp());
        // The lessons of unit 1 are all the template lesson here, whose sums the student works
        // out from the screen.
        for (const char *title : UnitOneLessons)
            lessons_testing::overrideLesson(title, Template_Lesson);
        // Pat Doe (7) logs in on a single-user installation.
        LoadInstallationSetting();
        // Showing the menu and letting events run is what makes a student current; the assertion
        // requires student number 7 before any test plays.
        frmMenu().show();
        platform::doEvents();
        ASSERT_EQ(gStudentNum, 7);
    }
    void TearDown() override
    {
        // The overrides are cleared before the base teardown so that later tests get the real
        // lessons back.
        lessons_testing::clearLessonOverrides();
        InstalledCourseTest::TearDown();
    }

    std::string activityFile() const
    {
        // Looked up by the lowercase name in the program folder; when no file is found the result
        // is an empty string, which fails the record comparisons.
        auto path = platform::findFile(program + "/", "records.dat");
        return path ? recordstest::readBytes(*path) : std::string();
    }

    // A click on a button of the lesson window comes a moment after the wait began.
    void clickLater(platform::Control &c)
    {
        clock.advance(1);
        testsupport::click(c);
    }

    // Whether row `row` of the menu's progress column holds a pixel of colour c.
    static bool progressRowHas(int row, platform::Color c)
    {
        const platform::Surface &p = frmMenu().picProgress2.surface();
        // Scans every pixel between the top of row-1 and the top of row, so row 1 covers
        // toPixelY(0) up to toPixelY(1).
        for (int y = int(p.toPixelY(row - 1)); y < int(p.toPixelY(row)); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (p.pixel(x, y) == c)
                    return true;
        return false;
    }
};

TEST_F(EndToEndTest, ALessonTestLeavesItsRecordAndTheCheckMark)
{
    // Each step pairs a condition, an action taken when it holds, and a description; they are
    // listed in the order the run reaches them.
    student.when([] { return atPause() && gScreenType == 9; },
                 [&] { clickLater(frmPR().picNav(4)); }, "go to the lesson test");
    for (int i = 1; i <= 5; ++i) {
        student.when([] { return atAnswerWait() && gScreenType == 6; },
                     [i] {
                         // Items 3 and 5 are answered with the box showing the sum plus one,
                         // leaving 3 of 5 right: the 60% checked below.
                         const bool right = i != 3 && i != 5;
                         const int box = boxShowing(NumStr(shownSum() + (right ? 0 : 1)));
                         ASSERT_NE(box, 0) << shownProblem();
                         testsupport::click(frmPR().picAnswer(box));
                     },
                     "answer lesson-test problem " + std::to_string(i));
    }
    std::string percent;
    student.when([] { return frmLessonTestResultsLoaded() && frmLessonTestResults().visible(); },
                 [&] {
                     percent = frmLessonTestResults().lblPercent.caption();
                     testsupport::click(frmLessonTestResults().cmdContinue);
                 },
                 "read the results and continue");
    student.when([] { return atPause() && gScreenType == 9; },
                 [&] { clickLater(frmPR().cmdNavigate(3)); }, "return to the menu");

    FrmMenu &menu = frmMenu();
    ASSERT_EQ(menu.lstLesson.listIndex(), 0);
    // The queued student steps play out inside this click, so every expectation below sees the
    // finished lesson run and the menu it returns to.
    testsupport::click(menu.cmdStart); // the whole lesson run

    EXPECT_EQ(percent, "Percent Correct: 60% (3 out of 5)");
    // 005 and 003 match the five items and three right answers; the leading fields are course,
    // class, student and date, as built by the fixture.
    EXPECT_EQ(activityFile(), "Q5" "99" "07" "031224" "01" "51" "005" "003" "001");
    EXPECT_EQ(gProgressCode(1, 1), "C");
    EXPECT_EQ(gProgressCode(1, 0), "W");
    EXPECT_TRUE(menu.visible());
    EXPECT_FALSE(frmPRLoaded());
    EXPECT_TRUE(progressRowHas(1, platform::colors::Blue));
    EXPECT_EQ(gSessionRecordCount, 1);
    // The session record starts with the same 25 characters as the activity record, followed by
    // "T".
    EXPECT_EQ(gSessionRecords(1).substr(0, 26), "Q5990703122401510050030" "01" "T");
    testsupport::savePng(menu, "records_menu_after_lesson_test.png");
}

TEST_F(EndToEndTest, AUnitTestLeavesItsRecordAndReviewsAnItemWithItsOwnNumbers)
{
    FrmMenu &menu = frmMenu();
    ASSERT_EQ(menu.lstLesson.list(5), "Unit Test");
    // Item 5 of the lesson list is the unit test, as the assertion above requires.
    testsupport::clickListItem(menu.lstLesson, 5);

    std::vector<bool> offered;
    student.when([] { return frmChapterTestStartLoaded() && frmChapterTestStart().visible(); },
                 [&] {
                     FrmChapterTestStart &s = frmChapterTestStart();
                     for (int i = 1; i <= 3; ++i)
                         offered.push_back(s.optNumProbs(i).enabled());
                     // Option 1 asks two problems from each of the five lessons, hence the ten
                     // items the loop answers.
                     testsupport::click(s.optNumProbs(1)); // 2 per lesson: 10 items
                     testsupport::click(s.cmdStart);
                 },
                 "two problems per lesson, begin");
    // Eleven slots so that items 1 to 10 index directly; slot 0 stays empty.
    std::vector<std::string> problems(11);
    std::vector<std::string> captions(11);
    for (int i = 1; i <= 10; ++i) {
        // Matching gChapterTestItem to i ties each step to its own item, so no step answers
        // another item by mistake.
        student.when([i] { return atAnswerWait() && gScreenType == 10 && gChapterTestItem == i; },
                     [&, i] {
                         problems[i] = shownProblem();
                         captions[i] = frmPR().caption();
                         EXPECT_FALSE(frmPR().fraNav.visible());
                         // Items 3 and 8 get the wrong sum plus one, which gives the 8 of 10 and
                         // the "N" marks at 3 and 8 expected below.
                         const bool right = i != 3 && i != 8;
                         const int box = boxShowing(NumStr(shownSum() + (right ? 0 : 1)));
                         ASSERT_NE(box, 0) << shownProblem();
                         // Each item takes the student a quarter of a minute.
                         clock.advance(15);
                         testsupport::click(frmPR().picAnswer(box));
                     },
                     "answer unit-test item " + std::to_string(i));
    }
    std::string percent;
    std::vector<std::string> marks;
    student.when([] { return frmChapterTestResultsLoaded() && frmChapterTestResults().visible(); },
                 [&] {
                     FrmChapterTestResults &r = frmChapterTestResults();
                     percent = r.lblPercent.caption();
                     for (int i = 1; i <= 10; ++i)
                         marks.push_back(r.lblIsCorrect(i).caption());
                     testsupport::savePng(r, "records_unit_test_played.png");
                     // Item 8 was answered wrong; its review must show the very problem the
                     // student saw as item 8, which is compared at the end.
                     testsupport::click(r.cmdReview(8));
                 },
                 "review item 8");
    std::string reviewed, heading, number;
    student.when([] { return frmTestProbReviewLoaded() && frmTestProbReview().visible(); },
                 [&] {
                     reviewed = shownProblem();
                     heading = frmTestProbReview().lblHeading.caption();
                     number = frmTestProbReview().lblTestProbNo2.caption();
                     testsupport::click(frmTestProbReview().cmdContinue);
                 },
                 "continue from the review");
    // After the review the results window is shown again, and this second step leaves it.
    student.when([] { return frmChapterTestResultsLoaded() && frmChapterTestResults().visible(); },
                 [] { testsupport::click(frmChapterTestResults().cmdContinue); },
                 "leave the results");

    testsupport::click(menu.cmdStart);

    EXPECT_EQ(offered, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(captions[1], "Adding Two Numbers");
    EXPECT_EQ(percent, " Percent Correct: 80% (8 out of 10)");
    EXPECT_EQ(marks, (std::vector<std::string>{"Y", "Y", "N", "Y", "Y", "Y", "Y", "N", "Y", "Y"}));
    EXPECT_EQ(heading, "Unit Test Problem Review");
    EXPECT_EQ(number, "8");
    EXPECT_FALSE(reviewed.empty());
    EXPECT_EQ(reviewed, problems[8]);
    // 150 seconds and a few clicks: 3 minutes.
    EXPECT_EQ(activityFile(), "Q5" "99" "07" "031224" "51" "06" "010" "008" "003");
    EXPECT_EQ(gProgressCode(1, 6), "C");
    EXPECT_EQ(gProgressCode(1, 0), "W");
    EXPECT_EQ(gChapterTestMode, 0);
    // Row 6 of the progress column is the unit test's row, the same index as gProgressCode(1, 6)
    // above.
    EXPECT_TRUE(progressRowHas(6, platform::colors::Blue));
    EXPECT_FALSE(frmPRLoaded());
}

} // namespace
