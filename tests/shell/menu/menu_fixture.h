#pragma once

// The course menu started as the program starts it, headless: a program folder and its parent
// in a temporary folder, course.ini there, a roster (single-user) or the class-management
// program's files (network), and a scripted student who gets through the splash and the login.

#include "counting_lesson.h"

#include "engine/flow/state.h"
#include "engine/graphics/state.h"
#include "engine/panels/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "lessons/lessons.h"
#include "platform/basic.h"
#include "platform/recordfile.h"
#include "records/login.h"
#include "records/network_login.h"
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

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace menutest {

using testsupport::resetAllState;

inline std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class MenuTest : public testsupport::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        resetAllState();
        lessonCalls().clear();
        ASSERT_TRUE(dir.isValid());
        parent = dir.path().toStdString() + "/";
        program = parent + "course";
        QDir().mkpath(QString::fromStdString(program));
        SetProgramFolder(program);
        SetSettingsFilePath({});
        clock.setToday(QDate(2024, 3, 12));
        clock.setTime(9, 30, 0);
    }
    void TearDown() override
    {
        testsupport::closeAllForms();
        lessons_testing::clearLessonOverrides();
        platform::screen::setOverride(std::nullopt);
        SetProgramFolder({});
        SetSettingsFilePath({});
        resetAllState();
        AppTest::TearDown();
    }

    void writeSetting(const std::string &text) { std::ofstream(program + "/course.ini") << text; }

    // Single-user roster in the program's folder.
    void writeRoster(const std::vector<std::pair<std::string, int>> &students)
    {
        auto f = platform::RecordFile::open(program + "/", "STUDENTS.DAT", RosterRecordLength);
        ASSERT_TRUE(f);
        for (const auto &[name, number] : students)
            ASSERT_TRUE(f->append(MakeRosterRecord(name, number)));
    }

    // The class-management program's files in the parent folder: one class, its students.
    void writeNetworkFiles(const std::string &className, int classNumber, int percent,
                           const std::vector<std::pair<std::string, int>> &students)
    {
        auto classes = platform::RecordFile::open(parent, "classes.dat", 32);
        ASSERT_TRUE(classes);
        char tail[8];
        std::snprintf(tail, sizeof tail, "%3d%02d", percent, classNumber);
        ASSERT_TRUE(classes->append(platform::fitField(className, 25) + "  " + tail));
        auto roster = platform::RecordFile::open(parent, "students.dat", 31);
        ASSERT_TRUE(roster);
        for (const auto &[name, number] : students) {
            char fields[8];
            std::snprintf(fields, sizeof fields, "%-2d%02d", number, classNumber);
            ASSERT_TRUE(roster->append(platform::fitField(name, 21) + fields + std::string(6, ' ')));
        }
    }

    // Gets through the splash; then logs `name` in, or skips the login when it is empty.
    void scriptSingleUserLogin(const std::string &name)
    {
        student.when([] { return frmLogoLoaded() && frmLogo().visible(); },
                     [] { testsupport::click(frmLogo().Command1); }, "continue past the splash");
        student.when([] { return frmLoginLoaded() && frmLogin().visible(); },
                     [name] {
                         FrmLogin &f = frmLogin();
                         if (name.empty()) {
                             testsupport::click(f.cmdSkip);
                             return;
                         }
                         for (int i = 0; i < f.lstStudents.listCount(); ++i)
                             if (platform::Trim(platform::Left(f.lstStudents.list(i), 21)) == name)
                                 testsupport::clickListItem(f.lstStudents, i);
                         testsupport::click(f.cmdLogin);
                     },
                     name.empty() ? "skip the login" : "log in as " + name);
    }

    void scriptNetworkLogin(const std::string &name)
    {
        student.when([] { return frmLogoLoaded() && frmLogo().visible(); },
                     [] { testsupport::click(frmLogo().Command1); }, "continue past the splash");
        student.when([] { return frmNetworkLoginLoaded() && frmNetworkLogin().visible(); },
                     [name] {
                         FrmNetworkLogin &f = frmNetworkLogin();
                         if (name.empty()) {
                             testsupport::click(f.cmdSkip);
                             return;
                         }
                         testsupport::clickListItem(f.lstClasses, 0);
                         for (int i = 0; i < f.lstStudents.listCount(); ++i)
                             if (platform::Trim(platform::Left(f.lstStudents.list(i), 21)) == name)
                                 testsupport::clickListItem(f.lstStudents, i);
                         testsupport::click(f.cmdLogin);
                     },
                     name.empty() ? "skip the network login" : "log in to the class as " + name);
    }

    // Starts the program as main() does: the setting, then the menu (whose loading is the
    // start-up), shown.
    FrmMenu &startProgram()
    {
        FrmMenu &m = testsupport::startCourseProgram();
        return m;
    }

    // Single-user start with "Pat Doe" (7) logged in, or the login skipped.
    FrmMenu &startSingleUser(bool login = true)
    {
        writeRoster({{"Pat Doe", 7}, {"Lee Ray", 3}});
        scriptSingleUserLogin(login ? "Pat Doe" : "");
        return startProgram();
    }

    // A navigation click comes a moment after the wait began (earlier clicks are ignored).
    void clickLater(platform::Control &c)
    {
        clock.advance(1);
        testsupport::click(c);
    }

    QTemporaryDir dir;
    std::string parent;  // records folder of the network setting, with a trailing separator
    std::string program; // the program's folder
};

inline bool atPause()
{
    return frmPRLoaded() && frmPR().visible() && gContinue == 0 && frmPR().cmdNavigate(2).visible();
}

inline bool atAnswerWait()
{
    return frmPRLoaded() && frmPR().visible() && frmPR().lblSelect.visible() && frmPR().picAnswer(1).visible() &&
        gAnswerChosen == 0 && gRestartLesson == 0 && gReturnToMenu == 0;
}

} // namespace menutest
