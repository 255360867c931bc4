// Order of Operations and Using Exponents started from the course menu as a student starts them:
// the program starts, the student logs in, picks the lesson in unit 1 and plays a stretch; the
// lesson window gives way to the menu again, and the practice is in the records and in the menu's
// progress codes.

#include "lessons/unit01/order_of_operations_model.h"

#include "engine/flow/random.h"
#include "shell/frmmenu.h"
#include "shell/settings.h"

#include "tests/support/installed_course.h"
#include "tests/support/lesson_play.h"
#include "order_of_operations_eval.h"

namespace {

using namespace lessonplay;

class FirstLessonsFromMenuTest : public testsupport::InstalledCourseTest {
protected:
    FrmMenu &startProgram()
    {
        FrmMenu &m = testsupport::startCourseProgram();
        return m;
    }

    void clickLater(platform::Control &c)
    {
        clock.advance(1);
        testsupport::click(c);
    }
};

TEST_F(FirstLessonsFromMenuTest, EachLessonPlaysFromTheMenuAndLeavesItsPracticeInTheRecords)
{
    FrmMenu &m = startProgram();
    ASSERT_TRUE(m.visible());
    ASSERT_EQ(m.lstChapter.listIndex(), 0);
    ASSERT_EQ(m.lstLesson.list(0), "Order of Operations");
    ASSERT_EQ(m.lstLesson.list(1), "Using Exponents");

    // Order of Operations: from the concept screen to a practice problem, answered right, then
    // "Leave Lesson".
    std::string caption, asked, verdict;
    bool menuHidden = false;
    student.when([] { return atPause() && gScreenType == 9 && frmPR().visible(); },
                 [&] {
                     caption = frmPR().caption();
                     menuHidden = !frmMenu().visible();
                     clickLater(frmPR().picNav(3));
                 },
                 "go to the practice problems");
    student.when([] { return atAnswerWait() && gScreenType == 2; },
                 [&] {
                     const std::uint32_t state = platform::random().state();
                     UseRandomSeed(gRandomSeed);
                     const order_of_operations::Problem e = order_of_operations::generateProblem();
                     platform::random().setState(state);
                     asked = order_of_operations::expressionText(e.expression);
                     const int k = boxShowing(std::to_string(ootest::evaluateText(asked)));
                     testsupport::click(frmPR().picAnswer(k == 0 ? 5 : k));
                 },
                 "answer the problem right");
    student.when(feedbackShown,
                 [&] {
                     verdict = frmCorrect().lblInfo2.caption();
                     testsupport::click(frmCorrect().cmdOption(4));
                 },
                 "Leave Lesson");
    testsupport::clickListItem(m.lstLesson, 0);
    testsupport::click(m.cmdStart);

    EXPECT_EQ(caption, "Order of Operations");
    EXPECT_TRUE(menuHidden);
    EXPECT_FALSE(asked.empty());
    EXPECT_EQ(verdict, "Correct");
    EXPECT_TRUE(m.visible());
    EXPECT_FALSE(frmPRLoaded());
    EXPECT_EQ(gProgressCode(1, 1), "W");

    // Using Exponents by a double click: its first concept screen, then Return to Menu.
    student.when([] { return atPause() && gScreenType == 9 && frmPR().visible(); },
                 [&] {
                     caption = frmPR().caption();
                     clickLater(frmPR().cmdNavigate(3));
                 },
                 "Return to Menu");
    testsupport::clickListItem(m.lstLesson, 1);
    testsupport::doubleClickListItem(m.lstLesson, 1);
    EXPECT_EQ(caption, "Using Exponents");
    EXPECT_TRUE(m.visible());
    EXPECT_FALSE(frmPRLoaded());

    // One practice record: Pat Doe (7) of the single-user class 99, unit 1 lesson 1, 1 of 1.
    const std::string r = records();
    ASSERT_EQ(r.size(), 25u) << r;
    EXPECT_EQ(r.substr(0, 22), "Q5" "99" "07" "031224" "01" "01" "001" "001");
}

} // namespace
