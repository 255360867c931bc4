// The single-user login: the first run (splash, welcome, student names), logging in by the
// roster's number, skipping in every way, and rosters that cannot be read.

#include "records/login.h"
#include "records/records_manager.h"
#include "records/students_window.h"
#include "shell/info_windows.h"

#include "records_fixture.h"

#include <filesystem>

using namespace recordstest;
using platform::MsgResult;

namespace {

// Drives the login through queued student steps, and each step runs once its window's condition
// holds.
class LoginTest : public RecordsFixture {
protected:
    // Queues the step that records the splash and closes it with its button.
    void dismissSplash()
    {
        student.when([] { return frmLogoLoaded() && frmLogo().visible(); },
                     [this] {
                         shown.push_back("splash");
                         testsupport::click(frmLogo().Command1);
                     },
                     "close the splash");
    }

    static bool loginShown() { return frmLoginLoaded() && frmLogin().visible(); }

    // Shows the login window and lets `act` act in it once it is up.
    void runLogin(std::function<void(FrmLogin &)> act)
    {
        dismissSplash();
        student.when(loginShown, [act] { act(frmLogin()); }, "act in the login window");
        frmLogin().showModal();
    }

    // Clicks each entry whose text starts with name; if several match, the last click is the one
    // left selected.
    static void choose(FrmLogin &w, const std::string &name)
    {
        for (int i = 0; i < w.lstStudents.listCount(); ++i)
            if (w.lstStudents.list(i).rfind(name, 0) == 0)
                testsupport::clickListItem(w.lstStudents, i);
    }

    // Records the order in which the first-run windows appeared.
    std::vector<std::string> shown;
};

// No roster is written, so this run is a first run.
TEST_F(LoginTest, FirstRunAsksForNamesBeforeTheList)
{
    dismissSplash();
    student.when([] { return frmWelcomeLoaded() && frmWelcome().visible(); },
                 [this] {
                     shown.push_back("welcome");
                     testsupport::click(frmWelcome().cmdOK);
                 },
                 "close the welcome");
    student.when([] { return frmStudentsLoaded() && frmStudents().visible(); },
                 [this] {
                     shown.push_back("names");
                     testsupport::click(frmStudents().cmdStudent(1));
                 },
                 "add a student");
    student.when([] { return frmAddStudentLoaded() && frmAddStudent().visible(); },
                 [] {
                     EXPECT_EQ(frmAddStudent().caption(), "Add Student");
                     testsupport::typeText(frmAddStudent().txtName, std::string("Pat Doe"));
                     testsupport::click(frmAddStudent().cmdOK);
                 },
                 "type the name");
    // Waits until the Add Student window has unloaded, so the click on the menu button goes to the
    // names window.
    student.when([] { return frmStudentsLoaded() && frmStudents().visible() && !frmAddStudentLoaded(); },
                 [] { testsupport::click(frmStudents().cmdMenu); }, "back to the login");
    student.when(loginShown,
                 [this] {
                     shown.push_back("login");
                     FrmLogin &w = frmLogin();
                     ASSERT_EQ(w.lstStudents.listCount(), 1);
                     // Login stays disabled until a name is chosen.
                     EXPECT_FALSE(w.cmdLogin.enabled());
                     testsupport::savePng(w, "r2_login.png");
                     choose(w, "Pat Doe");
                     EXPECT_TRUE(w.cmdLogin.enabled());
                     testsupport::click(w.cmdLogin);
                 },
                 "log in");
    frmLogin().showModal();
    EXPECT_EQ(shown, (std::vector<std::string>{"splash", "welcome", "names", "login"}));
    // The global name is padded to 21 characters, and the first student added gets number 1.
    EXPECT_EQ(gStudentName, "Pat Doe              ");
    EXPECT_EQ(gStudentNum, 1);
}

TEST_F(LoginTest, LoginTakesTheRostersNumber)
{
    writeRoster({{"Zoe Park", 2}, {"Pat Doe", 7}});
    runLogin([](FrmLogin &w) {
        EXPECT_EQ(w.caption(), "Student Login");
        // Pat is listed ahead of Zoe, by name rather than by roster order.
        EXPECT_EQ(platform::Trim(w.lstStudents.list(0).substr(0, 21)), "Pat Doe");
        choose(w, "Pat Doe");
        testsupport::click(w.cmdLogin);
    });
    // A successful login also sets the class to "Non-Network" with number 99.
    EXPECT_EQ(gClassName, "Non-Network");
    EXPECT_EQ(gClassNum, 99);
    EXPECT_EQ(gStudentName, "Pat Doe              ");
    EXPECT_EQ(gStudentNum, 7);
    EXPECT_EQ(gRecordKeepingEnabled, 1);
    EXPECT_EQ(gStudentList(2).substr(121), "7 ");
}

TEST_F(LoginTest, SkippingInAnyWayTurnsRecordKeepingOff)
{
    struct Case {
        const char *how;
        std::function<void(FrmLogin &)> act;
    };
    const Case cases[] = {
        {"Skip Login", [](FrmLogin &w) { testsupport::click(w.cmdSkip); }},
        {"close box", [](FrmLogin &w) { w.closeByUser(); }},
    };
    writeRoster({{"Pat Doe", 7}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        // The flag is reset to 1 for each case so that the 0 checked after it comes from that way
        // of skipping.
        gRecordKeepingEnabled = 1;
        runLogin([&c](FrmLogin &w) {
            choose(w, "Pat Doe");
            c.act(w);
        });
        EXPECT_EQ(gRecordKeepingEnabled, 0);
        EXPECT_EQ(gStudentName, "");
        EXPECT_EQ(gStudentNum, 0);
        // Closes every window so that the next case starts with a fresh login window.
        testsupport::closeAllForms();
    }
}

TEST_F(LoginTest, FailedLoginsKeepTheWindowOpenUntilARightChoice)
{
    writeRoster({{"Pat Doe", 7}, {"Zoe Park", 2}});
    // Queues one warning answer for each of the three failed attempts.
    for (int i = 0; i < 3; ++i)
        dialogs.answerMessageWith(
            [](const platform::MessageRequest &r) {
                EXPECT_EQ(r.text, "Be sure to select a student before clicking the LOGIN button");
                EXPECT_EQ(r.title, std::optional<std::string>("Login Warning"));
                EXPECT_EQ(r.icon, platform::MsgIcon::Exclamation);
                return MsgResult::Ok;
            },
            "Be sure to select");
    runLogin([](FrmLogin &w) {
        // Three times Login with no name chosen: a warning each time, the window stays, and
        // nobody is logged in.
        for (int i = 0; i < 3; ++i) {
            // The handler is called directly because the Login button is disabled while no name is
            // chosen.
            w.cmdLogin_Click();
            EXPECT_TRUE(w.visible());
            EXPECT_EQ(gStudentName, "");
            EXPECT_EQ(gStudentNum, 0);
        }
        choose(w, "Zoe Park");
        testsupport::click(w.cmdLogin);
    });
    // All three queued warnings were used, one per empty attempt.
    EXPECT_EQ(dialogs.pendingAnswers(), 0u);
    // A successful login unloads the window.
    EXPECT_FALSE(frmLoginLoaded());
    EXPECT_EQ(gStudentName, PadField("Zoe Park", 21));
    EXPECT_EQ(gStudentNum, 2);
    EXPECT_EQ(gRecordKeepingEnabled, 1);
}

TEST_F(LoginTest, NobodyAddedLeavesOnlySkip)
{
    dismissSplash();
    student.when([] { return frmWelcomeLoaded() && frmWelcome().visible(); },
                 [] { testsupport::click(frmWelcome().cmdOK); }, "close the welcome");
    student.when([] { return frmStudentsLoaded() && frmStudents().visible(); },
                 [] { testsupport::click(frmStudents().cmdMenu); }, "add nobody");
    student.when(loginShown,
                 [] {
                     EXPECT_EQ(frmLogin().lstStudents.listCount(), 0);
                     EXPECT_FALSE(frmLogin().cmdLogin.enabled());
                     testsupport::click(frmLogin().cmdSkip);
                 },
                 "skip");
    frmLogin().showModal();
    EXPECT_EQ(gRecordKeepingEnabled, 0);
}

TEST_F(LoginTest, PartialRosterRecordIsNotListed)
{
    // The six trailing bytes are an incomplete second record.
    write("STUDENTS.DAT", MakeRosterRecord("Pat Doe", 7) + "Zoe Pa");
    runLogin([](FrmLogin &w) {
        EXPECT_EQ(w.lstStudents.listCount(), 1);
        testsupport::click(w.cmdSkip);
    });
}

TEST_F(LoginTest, ARosterRecordWithADamagedNumberIsNeitherListedNorTakenForStudentZero)
{
    // Ann's number field is "AB": she is not offered (a login as her would be student 0), the
    // lists that show the roster say so once, and her record takes no number.
    write("STUDENTS.DAT", "Ann Example          AB99" + MakeRosterRecord("Bob Stone", 2));
    dialogs.answerMessage(MsgResult::Ok, "STUDENTS.DAT holds damaged records. They are not listed.");
    runLogin([](FrmLogin &w) {
        ASSERT_EQ(w.lstStudents.listCount(), 1);
        EXPECT_EQ(w.lstStudents.list(0).substr(0, 9), "Bob Stone");
        testsupport::click(w.cmdSkip);
    });
    EXPECT_EQ(dialogs.requests().size(), 1u);

    dialogs.answerMessage(MsgResult::Ok, "STUDENTS.DAT holds damaged records. They are not listed.");
    // A second list built from the same roster gives the same notice again.
    EXPECT_EQ(frmRecords().lstStudents.listCount(), 1); // the records manager's roster list
    EXPECT_EQ(dialogs.requests().size(), 2u);

    // Only Bob appears, keyed by his number, with his name padded to 21 characters.
    EXPECT_EQ(RosterNames(folder), (std::map<int, std::string>{{2, PadField("Bob Stone", 21)}}));
    EXPECT_FALSE(StudentNumberInUse(0));
    EXPECT_EQ(StudentName(0), "");
    // The damaged record takes no number, so 1 is the lowest free number next to Bob's 2.
    EXPECT_EQ(LowestFreeStudentNumber(ReadRoster(folder).records), 1);
}

using LoginDeathTest = LoginTest;

TEST_F(LoginDeathTest, UnreadableOrOverfullRosterEndsTheProgram)
{
    // The threadsafe style runs the death test in a freshly started child process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::filesystem::create_directory(folder + "STUDENTS.DAT");
    dismissSplash();
    // Creating the login window ends the program with code 1 and writes this text.
    EXPECT_EXIT(frmLogin(), testing::ExitedWithCode(1), "Failed in attempt to read file STUDENTS.DAT");
    // Clears the queued steps left over in this process.
    student.clear();
}

TEST_F(LoginDeathTest, MoreThan99RecordsEndTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string bytes;
    // The numbers run 1 to 99 and then 0 for the 100th record, so the count alone exceeds the
    // limit.
    for (int i = 1; i <= 100; ++i)
        bytes += MakeRosterRecord("Student " + std::to_string(i), i % 100);
    write("STUDENTS.DAT", bytes);
    dismissSplash();
    EXPECT_EXIT(frmLogin(), testing::ExitedWithCode(1), "Failed in attempt to read file STUDENTS.DAT");
    student.clear();
}

} // namespace
