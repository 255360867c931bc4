// The program as a student meets it, headless: the course menu starts (its loading is the whole
// start-up), the student gets past the splash and logs in, opens the first lesson, comes back to
// the menu from its first screen, and leaves the program through Exit.

#include "engine/flow/state.h"
#include "engine/graphics/state.h"
#include "engine/panels/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "platform/basic.h"
#include "platform/recordfile.h"
#include "records/login.h"
#include "records/roster.h"
#include "records/state.h"
#include "shell/frmmenu.h"
#include "shell/info_windows.h"
#include "shell/settings.h"
#include "shell/state.h"

#include "tests/support/installed_course.h"
#include "tests/support/services.h"
#include "tests/support/ui.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The installed course with a second student on the roster, at 9:00.
class CourseEndToEnd : public testsupport::InstalledCourseTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(InstalledCourseTest::SetUp());
        auto roster = platform::RecordFile::open(program + "/", "STUDENTS.DAT", RosterRecordLength);
        ASSERT_TRUE(roster);
        ASSERT_TRUE(roster->append(MakeRosterRecord("Lee Ray", 3)));
        clock.setTime(9, 0, 0);
    }
};

TEST_F(CourseEndToEnd, LogInOpenALessonComeBackAndExit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");

    // The student gets past the splash and logs in as Pat Doe (the fixture's script), as main()
    // starts the program.
    FrmMenu &menu = testsupport::startCourseProgram();
    ASSERT_TRUE(student.finished());
    EXPECT_EQ(gversion, 2);
    EXPECT_EQ(menu.lblStudent.caption(), "Student: \r\n" + gStudentName);
    EXPECT_EQ(menu.lstChapter.listCount(), 12);
    testsupport::savePng(menu, "shell_e2e_menu.png");

    // The first lesson of the first unit, left from its first screen.
    std::string caption;
    bool sawText = false;
    student.when([] {
        // Waiting for the student at the first screen's Continue, nothing moving.
        return frmPRLoaded() && frmPR().visible() && gScreenType == 9 && gContinue == 0 &&
            frmPR().cmdNavigate(2).visible() && gDelayBusy == 0 && gAnimBusy == 0;
    },
                 [&] {
                     caption = frmPR().caption();
                     sawText = !frmPR().pnlLesson.surface().transcript().empty();
                     testsupport::savePng(frmPR(), "shell_e2e_lesson.png");
                     clock.advance(2);
                     testsupport::click(frmPR().cmdNavigate(3));
                 },
                 "return to the menu from the first screen");
    testsupport::clickListItem(menu.lstLesson, 0);
    testsupport::click(menu.cmdStart);
    EXPECT_TRUE(student.finished());
    EXPECT_EQ(caption, "Order of Operations");
    EXPECT_TRUE(sawText);
    EXPECT_TRUE(menu.visible());
    EXPECT_FALSE(frmPRLoaded());

    // Exit ends the program normally (no series menu program is installed here).
    EXPECT_EXIT(testsupport::click(menu.mnuFileExit), ::testing::ExitedWithCode(0), "");
}

} // namespace
