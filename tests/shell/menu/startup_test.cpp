// Start-up: the defaults, the records folder, the login of each setting, the menu items each
// setting and login allow, the student's progress codes, and the menu's lists and switches.

#include "menu_fixture.h"

#include "records/progress_codes.h"
#include "engine/flow/course_info.h"
#include "shell/display_checks.h"

#include "tests/support/processes.h"

#include <QFile>

#include <filesystem>

namespace {

using menutest::MenuTest;

// Snapshot of the menu items and labels whose enabled or visible state depends on the installation
// setting and on whether a student logged in; the cases table below lists its values in this field
// order.
struct MenuState {
    bool diagnosticTest;
    bool separatorShown;
    bool resultsShown;
    bool resultsEnabled;
    bool studentsEnabled;
    bool recordsEnabled;
    bool progressItemEnabled;
    bool studentShown;
    bool progressShown;
};

// Reads the nine controls in the order MenuState declares its fields, so adding a field means
// adding its control at the same position here.
MenuState menuState(FrmMenu &m)
{
    return {m.mnuDiagnosticsTest.enabled(),  m.mnuDiagnosticsSeparator1.visible(),
            m.mnuDiagnosticsResults.visible(), m.mnuDiagnosticsResults.enabled(),
            m.mnuRecordsStudents.enabled(),  m.mnuRecordsRecords.enabled(),
            m.mnuRecordsProgress.enabled(),  m.lblStudent.visible(),
            m.picProgress2.visible()};
}

// Each field is compared with a label naming the control, so a failure points at the item. The
// results item's enabled flag is compared only when the item is expected to be shown, so a hidden
// item's flag is left unchecked.
void expectState(const MenuState &got, const MenuState &want)
{
    EXPECT_EQ(got.diagnosticTest, want.diagnosticTest) << "Diagnostic Test";
    EXPECT_EQ(got.separatorShown, want.separatorShown) << "diagnostics separator";
    EXPECT_EQ(got.resultsShown, want.resultsShown) << "Manage Diagnostic Test Results shown";
    if (want.resultsShown) {
        EXPECT_EQ(got.resultsEnabled, want.resultsEnabled) << "Manage Diagnostic Test Results enabled";
    }
    EXPECT_EQ(got.studentsEnabled, want.studentsEnabled) << "Manage Student Names";
    EXPECT_EQ(got.recordsEnabled, want.recordsEnabled) << "Manage Student Records";
    EXPECT_EQ(got.progressItemEnabled, want.progressItemEnabled) << "progress codes item";
    EXPECT_EQ(got.studentShown, want.studentShown) << "student label";
    EXPECT_EQ(got.progressShown, want.progressShown) << "progress column";
}

// Runs start-up once per setting and login choice. For each run it checks the menu items, the
// record-keeping globals, the records folder, the student label, the passing-percent label and the
// splash version.
TEST_F(MenuTest, EachSettingAndLoginEnablesItsMenuItems)
{
    struct Case {
        int setting;
        bool login;
        MenuState want;
    };
    // Each want list reads: diagnostic test, separator, results shown, results enabled, students,
    // records, progress item, student label, progress column. Worked case: setting 2 with the
    // login skipped still enables the student and records items and shows the results item, but
    // disabled.
    const Case cases[] = {
        {2, true, {true, true, true, true, true, true, true, true, true}},
        {2, false, {false, true, true, false, true, true, false, false, false}},
        {3, true, {true, false, false, false, false, false, true, true, true}},
        {3, false, {false, false, false, false, false, false, false, false, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("setting " + std::to_string(c.setting) + (c.login ? ", logged in" : ", login skipped"));
        writeSetting("RecordKeeping=" + std::to_string(c.setting) + "\n");
        // The splash is read during start-up by the scripted student, whose action runs once the
        // logo form is loaded and visible; the captured caption is checked after startProgram
        // returns.
        std::string splashVersion;
        student.when([] { return frmLogoLoaded() && frmLogo().visible(); },
                     [&] { splashVersion = frmLogo().lblVersion.caption(); }, "read the splash");
        // Setting 2 gets a local roster and a single-user login; setting 3 gets the class files
        // for the network login, whose 80 is the passing percent expected further down.
        if (c.setting == 2) {
            writeRoster({{"Pat Doe", 7}});
            // An empty name scripts a skipped login.
            scriptSingleUserLogin(c.login ? "Pat Doe" : "");
        } else {
            writeNetworkFiles("Period 3 Algebra", 5, 80, {{"Pat Doe", 7}});
            scriptNetworkLogin(c.login ? "Pat Doe" : "");
        }
        FrmMenu &m = startProgram();
        EXPECT_TRUE(student.finished());
        expectState(menuState(m), c.want);
        // The record-keeping flag follows the login, not the setting: 1 after a login and 0 when
        // it was skipped, under both settings.
        EXPECT_EQ(gRecordKeepingEnabled, c.login ? 1 : 0);
        // Single-user keeps records in the program folder; the network setting uses the folder
        // above it, written with the trailing separator kept.
        EXPECT_EQ(gRecordsPath, c.setting == 2 ? program + "/" : program + "/../");
        // Without a login the label is empty. With one it holds the prefix, a CR LF pair and
        // gStudentName untrimmed, while the name check below trims it.
        EXPECT_EQ(m.lblStudent.caption(), c.login ? "Student: \r\n" + gStudentName : "");
        if (c.login) {
            EXPECT_EQ(platform::Trim(gStudentName), "Pat Doe");
        }
        // The tour is never offered.
        EXPECT_FALSE(m.mnuHelpProgramTour.visible());
        EXPECT_FALSE(m.mnuHelpSeparator2.visible());
        // The passing percent: 60 by default, the class's in the network setting.
        const std::string percent = c.setting == 3 && c.login ? "80" : "60";
        EXPECT_EQ(m.lblTestPassPercent.caption(), "Test Passing Percent: " + percent + "%");
        // The pass-percent label and the legend show only after a login; the small progress
        // picture stays hidden in every case.
        EXPECT_EQ(m.lblTestPassPercent.visible(), c.login);
        EXPECT_EQ(m.picLegend.visible(), c.login);
        EXPECT_FALSE(m.picProgress1.visible());
        // The splash version caption names the setting, so a wrong setting shows up even before
        // the menu does.
        EXPECT_EQ(splashVersion, c.setting == 2 ? SingleUserSettingName() : NetworkSettingName());
        // Every form is closed and shared state reset so the next case starts like a fresh
        // program; removing STUDENTS.DAT from the program folder keeps a file written in one case
        // from reaching the next.
        testsupport::closeAllForms();
        menutest::resetAllState();
        QFile::remove(QString::fromStdString(program + "/STUDENTS.DAT"));
    }
}

TEST_F(MenuTest, StartUpSetsTheDefaultsTitlesAndWindow)
{
    // Non-default values are set first so the checks below show that start-up overwrites them:
    // speed option 3 becomes 1, delay 0.002 becomes 0.005 and line width 30 becomes 40.
    gAnimDelay = 0.002;
    gAnimSpeedOption = 3;
    gLineWidth = 30;
    std::vector<std::string> splash;
    // The splash texts are captured while the logo form is showing: its program-name label, the
    // first Label2 of its array and its Label1.
    student.when([] { return frmLogoLoaded() && frmLogo().visible(); },
                 [&] {
                     const FrmLogo &l = frmLogo();
                     splash = {l.lblProgramName.caption(), l.Label2(0).caption(), l.Label1.caption()};
                 },
                 "read the splash");
    FrmMenu &m = startSingleUser();
    EXPECT_EQ(gAnimSpeedOption, 1);
    EXPECT_EQ(gAnimDelay, 0.005);
    EXPECT_EQ(gLineWidth, 40);
    // With -1 in this flag the progress item starts out offering to hide the column, as the toggle
    // test below shows.
    EXPECT_EQ(gShowProgressCodes, -1);
    EXPECT_EQ(gTestPassingPercent, 60);
    EXPECT_EQ(m.width(), 13005);
    EXPECT_EQ(m.height(), 10395);
    EXPECT_EQ(m.Label1(1).caption(), CourseTitle());
    EXPECT_EQ(m.Label1(1).font().size, 24);
    EXPECT_EQ(m.Label1(2).caption(), "Fendrix Series");
    EXPECT_EQ(m.Label1(3).caption(), "Units");
    EXPECT_EQ(m.mnuHelpAbout.caption(), "&About Quillona " + CourseTitle());
    EXPECT_EQ(splash, (std::vector<std::string>{CourseTitle(), "FENDRIX SERIES", "Release 5.0"}));
    EXPECT_EQ(m.caption(), frmAbout().Label1(0).caption()); // the product family line
    EXPECT_EQ(m.lblTestPassPercent.left(), 9570);
    EXPECT_EQ(m.lblTestPassPercent.top(), 9250);
    // The progress column's scale is 10 units high, which rowHas in the progress-codes test relies
    // on when it maps rows to pixels.
    EXPECT_EQ(m.picProgress2.surface().scaleHeight(), 10);
    EXPECT_EQ(m.picProgress1.surface().scaleHeight(), 14);
    testsupport::savePng(m, "shell_menu.png");
}

// Any record-keeping value other than 2 or 3 makes start-up exit with code 1 and print text
// matching this regular expression.
TEST_F(MenuTest, ASettingOtherThanTwoOrThreeEndsTheProgramWithItsMessage)
{
    // The threadsafe style runs the child as a fresh run of the test binary instead of a bare
    // fork, which matters once the process has threads of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    writeSetting("RecordKeeping=4\n");
    EXPECT_EXIT(startProgram(), ::testing::ExitedWithCode(1),
                "Incorrect value for gversion% or gRecordKeepingEnabled%");
}

TEST_F(MenuTest, ASettingsFileThatCannotBeUsedEndsTheStartWithItsMessage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A network installation whose settings cannot be read must not run single-user unnoticed.
    std::filesystem::create_directory(SettingsFilePath());
    EXPECT_EXIT(LoadInstallationSetting(), ::testing::ExitedWithCode(1),
                "The settings file .*course.ini could not be read");
    // The folder is removed so writeSetting can create the file. The second file reads fine, but
    // its PasswordShift of -2147483648, the smallest int, is outside 0 to 128.
    std::filesystem::remove(SettingsFilePath());
    writeSetting("RecordKeeping=3\nPasswordShift=-2147483648\n");
    EXPECT_EXIT(LoadInstallationSetting(), ::testing::ExitedWithCode(1),
                "PasswordShift in course.ini must be a whole number from 0 to 128");
}

TEST_F(MenuTest, TheSettingComesFromTheSettingsFileOrIsSingleUser)
{
    // Traces the value LoadInstallationSetting leaves in gversion. It is 2 with no file, and the
    // number itself when a comment line comes first and spaces surround the equals sign.
    LoadInstallationSetting();
    EXPECT_EQ(gversion, 2); // no file
    writeSetting("# network installation\nRecordKeeping = 3\n");
    LoadInstallationSetting();
    EXPECT_EQ(gversion, 3);
    writeSetting("RecordKeeping=network\n");
    LoadInstallationSetting();
    EXPECT_EQ(gversion, 0); // no setting the course knows
}

TEST_F(MenuTest, ASettingThatIsNoWholeNumberEndsTheProgramRatherThanRunSingleUser)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each value is judged as a whole, so a number at its start is not enough. Start-up exits with
    // code 1 for each of the three.
    for (const char *value : {"3 # network", "three", "3;"}) {
        SCOPED_TRACE(value);
        writeSetting(std::string("RecordKeeping=") + value + "\n");
        EXPECT_EXIT(startProgram(), ::testing::ExitedWithCode(1),
                    "Incorrect value for gversion% or gRecordKeepingEnabled%");
    }
}

TEST_F(MenuTest, ListsTheUnitsAndTheChosenUnitsEntries)
{
    FrmMenu &m = startSingleUser();
    // Unit captions pad numbers below 10 with a space so that ' 1' and '10' line up. lblLessons2
    // shows the chosen unit's number, which is its list index plus one.
    ASSERT_EQ(m.lstChapter.listCount(), 12);
    EXPECT_EQ(m.lstChapter.list(0), " 1 - Review of Arithmetic");
    EXPECT_EQ(m.lstChapter.list(8), " 9 - Systems of Linear Equations");
    EXPECT_EQ(m.lstChapter.list(9), "10 - Inequalities");
    EXPECT_EQ(m.lstChapter.list(11), "12 - Quadratic Equations");
    EXPECT_EQ(m.lstChapter.listIndex(), 0);
    EXPECT_EQ(m.lblLessons2.caption(), "1");
    EXPECT_EQ(m.lstLesson.listCount(), 6);
    EXPECT_EQ(m.lstLesson.listIndex(), 0);

    // Entry 2 is chosen first to show that switching units puts the entry list back to index 0.
    // Unit index 6 is unit 7, whose eight entries end with its unit test.
    testsupport::clickListItem(m.lstLesson, 2);
    testsupport::clickListItem(m.lstChapter, 6);
    EXPECT_EQ(m.lblLessons2.caption(), "7");
    EXPECT_EQ(m.lblLessons3.caption(), "Factoring");
    ASSERT_EQ(m.lstLesson.listCount(), 8);
    EXPECT_EQ(m.lstLesson.list(2), "Trinomials of the Form x\xB2+bx+c");
    EXPECT_EQ(m.lstLesson.list(7), "Unit Test");
    EXPECT_EQ(m.lstLesson.listIndex(), 0); // a new unit starts at its first entry
}

TEST_F(MenuTest, ShowsTheStudentsProgressCodesFromTheRecordsFile)
{
    // Pat Doe (7) passed the lesson test of unit 1, entry 2, and practised entry 4.
    auto f = platform::RecordFile::open(program + "/", "RECORDS.DAT", 25);
    ASSERT_TRUE(f);
    // course, class, student, date, unit, entry (+ 50 for a test), attempted, correct, minutes
    ASSERT_TRUE(f->append(std::string("Q5") + "99" + "07" + "031224" + "01" + "52" + "005" + "005" + "001"));
    // Entry 04 is practice with 4 of 8 correct; it is expected as W for entry 4.
    ASSERT_TRUE(f->append(std::string("Q5") + "99" + "07" + "031224" + "01" + "04" + "008" + "004" + "002"));
    f->close();
    FrmMenu &m = startSingleUser();
    EXPECT_EQ(gProgressCode(1, 2), "C");
    EXPECT_EQ(gProgressCode(1, 4), "W");
    // Entry 0 of unit 1 is also expected to read W, though no record names it.
    EXPECT_EQ(gProgressCode(1, 0), "W");
    // A blue check mark on row 2 of the progress column, a red W on row 4, nothing on row 1.
    const platform::Surface &p = m.picProgress2.surface();
    // Row r covers scale units r-1 up to r of the column, converted to pixel rows, and the lambda
    // reports whether any pixel in that band has the colour. With the scale height of 10, row 2
    // spans units 1 to 2.
    auto rowHas = [&](int row, platform::Color c) {
        for (int y = int(p.toPixelY(row - 1)); y < int(p.toPixelY(row)); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (p.pixel(x, y) == c)
                    return true;
        return false;
    };
    EXPECT_TRUE(rowHas(2, platform::rgb(0, 0, 255)));
    EXPECT_TRUE(rowHas(4, platform::rgb(255, 0, 0)));
    EXPECT_FALSE(rowHas(1, platform::rgb(0, 0, 255)) || rowHas(1, platform::rgb(255, 0, 0)));
    testsupport::savePng(m, "shell_menu_progress.png");
}

TEST_F(MenuTest, ProgressCodesItemHidesAndShowsTheColumn)
{
    FrmMenu &m = startSingleUser();
    // The caption names the action the next click takes. Each click flips it along with the
    // column, legend, header label, line and pass percent, while picProgress1 stays hidden both
    // times.
    EXPECT_EQ(m.mnuRecordsProgress.caption(), "Hide Student Progress Codes");
    testsupport::click(m.mnuRecordsProgress);
    EXPECT_EQ(m.mnuRecordsProgress.caption(), "Show Student Progress Codes");
    for (platform::Control *c : std::initializer_list<platform::Control *>{
             &m.picProgress2, &m.picLegend, &m.lblLessons4, &m.linLessons1, &m.lblTestPassPercent, &m.picProgress1})
        EXPECT_FALSE(c->visible()) << c->name();
    testsupport::click(m.mnuRecordsProgress);
    EXPECT_EQ(m.mnuRecordsProgress.caption(), "Hide Student Progress Codes");
    for (platform::Control *c : std::initializer_list<platform::Control *>{
             &m.picProgress2, &m.picLegend, &m.lblLessons4, &m.linLessons1, &m.lblTestPassPercent})
        EXPECT_TRUE(c->visible()) << c->name();
    EXPECT_FALSE(m.picProgress1.visible());
}

TEST_F(MenuTest, ClearSessionRecordsAsksFirst)
{
    FrmMenu &m = startSingleUser();
    // Two session records are planted after start-up. Answering No must leave the count and text
    // as they were; answering Yes must zero the count and empty both slots.
    gSessionRecordCount = 2;
    gSessionRecords(1) = "first";
    gSessionRecords(2) = "second";
    // The callback also checks the prompt: a Yes/No exclamation box whose title is given as an
    // empty string rather than left unset.
    dialogs.answerMessageWith([](const platform::MessageRequest &r) {
        EXPECT_EQ(r.text, "Are you sure you want to clear this session's records?");
        EXPECT_EQ(r.buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(r.icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(r.title, std::optional<std::string>(""));
        return platform::MsgResult::No;
    });
    testsupport::click(m.mnuRecordsSessionClear);
    EXPECT_EQ(gSessionRecordCount, 2);
    EXPECT_EQ(gSessionRecords(2), "second");
    dialogs.answerMessage(platform::MsgResult::Yes, "clear this session");
    testsupport::click(m.mnuRecordsSessionClear);
    EXPECT_EQ(gSessionRecordCount, 0);
    EXPECT_EQ(gSessionRecords(1), "");
    EXPECT_EQ(gSessionRecords(2), "");
}

TEST_F(MenuTest, DisplayIsCheckedOnTheFirstActivationOnly)
{
    // A 120 DPI screen override makes the display-setting window appear on the first activation;
    // the scripted student closes it so start-up can finish.
    platform::screen::setOverride(platform::screen::Metrics{1280, 1024, 120});
    writeRoster({{"Pat Doe", 7}});
    scriptSingleUserLogin("Pat Doe");
    student.when([] { return frmDPIAlertLoaded() && frmDPIAlert().visible(); },
                 [] { testsupport::click(frmDPIAlert().cmdClose); }, "close the display-setting window");
    FrmMenu &m = startProgram();
    EXPECT_TRUE(student.finished());
    EXPECT_EQ(gScreenDPI, 120);
    EXPECT_EQ(gWindowsVersion, "NOTA");
    // -1 marks that the first activation has run. Hiding and showing the menu, or returning from
    // About, must not check again, so the alert form stays unloaded.
    EXPECT_EQ(gMenuActivated, -1);
    // Shown again (as after a lesson) and after a dialog: no second check.
    m.hide();
    m.show();
    platform::doEvents();
    // About is modal, so its close is scripted before the click that opens it.
    student.when([] { return frmAbout().visible(); }, [] { testsupport::click(frmAbout().cmdOK); }, "close About");
    testsupport::click(m.mnuHelpAbout);
    platform::doEvents();
    EXPECT_FALSE(frmDPIAlertLoaded());
}

TEST_F(MenuTest, HelpItemsOpenTheirWindowsModally)
{
    FrmMenu &m = startSingleUser();
    // The window and its close button are reached through functions, so they are looked up only
    // when the scripted action runs.
    struct Item {
        platform::MenuItem *item;
        std::function<platform::Form *()> window;
        std::function<platform::CommandButton *()> close;
    };
    const Item items[] = {
        {&m.mnuHelpProgramOverview, [] { return &frmHelp(); }, [] { return &frmHelp().cmdOK; }},
        {&m.mnuHelpTechSupport, [] { return &frmTechSupport(); }, [] { return &frmTechSupport().cmdOK; }},
        {&m.mnuHelpAbout, [] { return &frmAbout(); }, [] { return &frmAbout().cmdOK; }},
    };
    for (const Item &i : items) {
        bool wasModal = false;
        // While each window is showing, the scripted student records whether it is modal and then
        // closes it, which lets the click that opened it return.
        student.when([&] { return i.window()->visible(); },
                     [&] {
                         wasModal = i.window()->isModal();
                         testsupport::click(*i.close());
                     },
                     "close " + i.item->name());
        testsupport::click(*i.item);
        EXPECT_TRUE(wasModal) << i.item->name();
    }
}

TEST_F(MenuTest, ClosingTheMenuEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FrmMenu &m = startSingleUser();
    // Closing the menu as a user would ends the process with code 0, with no output required.
    EXPECT_EXIT(m.closeByUser(), ::testing::ExitedWithCode(0), "");
}

TEST_F(MenuTest, ExitStartsTheSeriesMenuWhenItIsThereAndEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FrmMenu &m = startSingleUser();
    // Without the series menu program the course just ends.
    EXPECT_EXIT(testsupport::click(m.mnuFileExit), ::testing::ExitedWithCode(0), "");

    // With it beside the program's folder it is started first. (The death test's child makes its
    // own folders, so the started program leaves its mark in the test program's folder, which
    // the child shares.)
    const std::string marker = testsupport::scratchDir().toStdString() + "/series-menu-started";
    // Any marker left from an earlier run is removed, so finding it afterwards shows the script
    // ran this time.
    QFile::remove(QString::fromStdString(marker));
    {
        // The script is written beside the program's folder under the name the menu starts; all it
        // does is create the marker file.
        std::ofstream s(parent + "QuillonaMenu");
        s << "#!/bin/sh\ntouch '" << marker << "'\n";
    }
    // These permissions amount to mode 0755, making the script executable.
    QFile::setPermissions(QString::fromStdString(parent + "QuillonaMenu"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                              QFileDevice::ExeOther);
    // It is created before the exit so it can wait for the child and the script that child starts.
    // Without the wait, the marker could be checked before the script had run.
    testsupport::StartedPrograms started; // the death test's child and what it starts
    EXPECT_EXIT(testsupport::click(m.mnuFileExit), ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(started.waitForAllToEnd());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(marker)));
    QFile::remove(QString::fromStdString(marker));
}

} // namespace
