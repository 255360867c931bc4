#pragma once

// A course installed in a temporary folder with a single-user roster of one student, Pat Doe
// (number 7), on 12 March 2024 at 9:30, and a scripted student who continues past the splash
// window and logs in as Pat Doe: the start of every test that plays the course from its menu.

#include "engine/text/frmpr.h"
#include "platform/basic.h"
#include "platform/recordfile.h"
#include "records/login.h"
#include "records/roster.h"
#include "shell/frmmenu.h"
#include "shell/info_windows.h"
#include "shell/settings.h"

#include "tests/support/lesson_play.h"
#include "tests/support/services.h"
#include "tests/support/ui.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

// The program's start as main() makes it: the installation's setting read, the course menu
// shown (its load is the whole start-up, the login among it) and the pending events delivered.
inline FrmMenu &startCourseProgram()
{
    LoadInstallationSetting();
    FrmMenu &menu = frmMenu();
    menu.show();
    platform::doEvents();
    return menu;
}

class InstalledCourseTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        lessonplay::resetAllState();
        ASSERT_TRUE(dir.isValid());
        program = dir.path().toStdString() + "/course";
        QDir().mkpath(QString::fromStdString(program));
        SetProgramFolder(program);
        SetSettingsFilePath({});
        clock.setToday(QDate(2024, 3, 12));
        clock.setTime(9, 30, 0);
        auto roster = platform::RecordFile::open(program + "/", "STUDENTS.DAT", RosterRecordLength);
        ASSERT_TRUE(roster);
        ASSERT_TRUE(roster->append(MakeRosterRecord("Pat Doe", 7)));
        if (!scriptedLogin())
            return;
        student.when([] { return frmLogoLoaded() && frmLogo().visible(); },
                     [] { testsupport::click(frmLogo().Command1); }, "continue past the splash");
        student.when([] { return frmLoginLoaded() && frmLogin().visible(); },
                     [] {
                         FrmLogin &f = frmLogin();
                         for (int i = 0; i < f.lstStudents.listCount(); ++i)
                             if (platform::Trim(platform::Left(f.lstStudents.list(i), 21)) == "Pat Doe")
                                 testsupport::clickListItem(f.lstStudents, i);
                         testsupport::click(f.cmdLogin);
                     },
                     "log in as Pat Doe");
    }
    void TearDown() override
    {
        testsupport::closeAllForms();
        SetProgramFolder({});
        SetSettingsFilePath({});
        lessonplay::resetAllState();
        AppTest::TearDown();
    }

    // Whether the scripted student gets past the splash and logs in as Pat Doe; a test that
    // drives the login itself says no.
    virtual bool scriptedLogin() const { return true; }

    std::string records() const
    {
        const auto path = platform::findFile(program + "/", "records.dat");
        if (!path)
            return {};
        std::ifstream in(*path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    QTemporaryDir dir;
    std::string program;
};

} // namespace testsupport
