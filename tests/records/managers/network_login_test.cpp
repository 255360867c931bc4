// The network login: classes and their students from the class-management program's files,
// the class's passing percent, the password dialog (its key filter, its three attempts) and
// the rule that only a login that succeeded sets the student's identity.

#include "records/network_login.h"
#include "shell/info_windows.h"

#include "records_fixture.h"

#include <QTest>

#include <cstdio>

using namespace recordstest;
using platform::MsgResult;

namespace {

// The files as the class-management program writes them.
std::string classRecord(const std::string &name, const std::string &percent, int number)
{
    // The fields follow one another with no separator: the name in 25 columns, two filler letters,
    // the passing percent as three characters written exactly as given (so blank or damaged values
    // can be fed in), and the class number in two digits.
    return PadField(name, 25) + "zz" + PadField(percent, 3) + platform::Format(number, "00");
}

// Each password character is raised by the shift. With a shift of 5, "K9X" becomes "P>]", as the
// settings test decodes below. An empty password leaves nothing to scramble, and its field is only
// padding.
std::string studentRecord(const std::string &name, int number, int classNumber,
                          const std::string &password, int shift = DefaultPasswordShift)
{
    std::string scrambled;
    for (char c : password)
        scrambled.push_back(static_cast<char>(c + shift));
    // Name in 21 columns, student number and class number in two digits each, then the scrambled
    // password in six columns. This is the width the password box allows.
    return PadField(name, 21) + platform::Format(number, "00") + platform::Format(classNumber, "00") +
        PadField(scrambled, 6);
}

class NetworkLoginTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        // The fixture leaves gversion at 2. These tests raise it to 3 before any window opens, as
        // the pipe test in the non-regular files test does before it opens the network login.
        gversion = 3;
        // The file lists Period 2 before Algebra A, so the first test can see the classes sorted.
        // Algebra A's blank percent gives the default 60.
        write("classes.dat", classRecord("Period 2", " 70", 2) + classRecord("Algebra A", "   ", 5));
        // Three of the students are in class 2 and are not in alphabetical order. Ann Lee is in
        // class 5, so choosing Period 2 must leave her out. Only Zoe Park has no password, so only
        // she logs in without the dialog.
        write("students.dat", studentRecord("Zoe Park", 3, 2, "") +
                                  studentRecord("Pat Doe", 7, 2, "K9X") +
                                  studentRecord("Ann Lee", 4, 5, "") +
                                  studentRecord("Bob Stone", 8, 2, "QQ1"));
    }

    // This queues a step for the modal loop to run when its condition holds. It does not click
    // anything now.
    void dismissSplash()
    {
        student.when([] { return frmLogoLoaded() && frmLogo().visible(); },
                     [] { testsupport::click(frmLogo().Command1); }, "close the splash");
    }

    // Each predicate checks the Loaded flag first. Calling the accessor itself creates the window,
    // as the death test below relies on, so a bare visible() check would load the form just by
    // asking.
    static bool loginShown() { return frmNetworkLoginLoaded() && frmNetworkLogin().visible(); }
    static bool passwordShown() { return frmPasswordLoaded() && frmPassword().visible(); }

    // This is a prefix match because entries are padded well past the name. The first matching
    // entry is clicked. A missing name is a non-fatal failure, so the queued step still finishes.
    static void choose(platform::ListBox &list, const std::string &name)
    {
        for (int i = 0; i < list.listCount(); ++i)
            if (list.list(i).rfind(name, 0) == 0) {
                testsupport::clickListItem(list, i);
                return;
            }
        ADD_FAILURE() << name << " is not listed";
    }

    // Opens the login, picks the class and the name and presses Login.
    void loginAs(const std::string &className, const std::string &name)
    {
        dismissSplash();
        student.when(loginShown,
                     [className, name] {
                         FrmNetworkLogin &w = frmNetworkLogin();
                         // The class is chosen first because the student list is filled only when
                         // a class is clicked.
                         choose(w.lstClasses, className);
                         choose(w.lstStudents, name);
                         testsupport::click(w.cmdLogin);
                     },
                     "log in as " + name);
    }

    void typePassword(const std::string &typed)
    {
        // Each call queues one step, which is used by one showing of the dialog. Three calls
        // answer three attempts in order.
        student.when(passwordShown,
                     [typed] {
                         // Nothing of the identity is set while the password is asked.
                         EXPECT_EQ(gStudentName, "");
                         EXPECT_EQ(gClassName, "");
                         testsupport::typeText(frmPassword().txtPassword, typed);
                         testsupport::click(frmPassword().cmdOK);
                     },
                     "type " + typed);
    }

    // This is the state after Skip. Record keeping is off and every part of the identity is empty
    // or zero, even when a test set record keeping to 1 beforehand.
    void expectSkipped()
    {
        EXPECT_EQ(gRecordKeepingEnabled, 0);
        EXPECT_EQ(gClassName, "");
        EXPECT_EQ(gStudentName, "");
        EXPECT_EQ(gClassNum, 0);
        EXPECT_EQ(gStudentNum, 0);
        EXPECT_EQ(gStudentPassword, "");
    }
};

TEST_F(NetworkLoginTest, ClassesThenTheirStudentsInAlphabeticalOrder)
{
    dismissSplash();
    student.when(loginShown,
                 [this] {
                     FrmNetworkLogin &w = frmNetworkLogin();
                     EXPECT_EQ(w.caption(), "Student Login");
                     ASSERT_EQ(w.lstClasses.listCount(), 2);
                     // Algebra A comes first although the file holds Period 2 first, so the
                     // classes are sorted. Its entry is 130 columns wide.
                     EXPECT_EQ(w.lstClasses.list(0).substr(0, 9), "Algebra A");
                     EXPECT_EQ(w.lstClasses.list(0).size(), 130u);
                     // Login stays disabled until a class is chosen.
                     EXPECT_FALSE(w.cmdLogin.enabled());
                     choose(w.lstClasses, "Period 2");
                     // Clicking a class sets the passing percent at once, before anyone logs in.
                     EXPECT_EQ(gTestPassingPercent, 70);
                     std::vector<std::string> names;
                     for (const std::string &e : listEntries(w.lstStudents)) {
                         names.push_back(platform::Trim(e.substr(0, 21)));
                         // Student entries are 129 columns wide. Columns 123 to 128, where the
                         // password would sit, are blank.
                         EXPECT_EQ(e.size(), 129u);
                         // No password, scrambled or not, is kept in the list.
                         EXPECT_EQ(e.substr(123), "      ");
                     }
                     EXPECT_EQ(names, (std::vector<std::string>{"Bob Stone", "Pat Doe", "Zoe Park"}));
                     testsupport::savePng(w, "r2_network_login.png");
                     testsupport::click(w.cmdSkip);
                 },
                 "look at the lists");
    frmNetworkLogin().showModal();
    expectSkipped();
    // Skip does not undo the percent taken from the class clicked last.
    EXPECT_EQ(gTestPassingPercent, 70); // the last class clicked
}

TEST_F(NetworkLoginTest, PassingPercentOfAClass)
{
    struct Case {
        const char *field;
        int percent;
    };
    // Spaces around the digits are ignored and 100 is accepted. Anything else falls back to 60: a
    // blank field, a value above 100, zero, a negative value, letters, or a space between the
    // digits.
    const Case cases[] = {{"   ", 60}, {" 70", 70}, {"70 ", 70}, {"100", 100}, {"150", 60},
                          {"  0", 60}, {"abc", 60}, {"7 0", 60}, {"-50", 60}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        write("classes.dat", classRecord("Period 2", c.field, 2));
        dismissSplash();
        student.when(loginShown,
                     [] {
                         choose(frmNetworkLogin().lstClasses, "Period 2");
                         testsupport::click(frmNetworkLogin().cmdSkip);
                     },
                     "choose the class");
        frmNetworkLogin().showModal();
        EXPECT_EQ(gTestPassingPercent, c.percent);
        // The windows are closed after each round, so the next showModal loads a fresh window that
        // reads the classes file rewritten for that round.
        testsupport::closeAllForms();
    }
}

TEST_F(NetworkLoginTest, StudentWithoutPasswordLogsInAtOnce)
{
    loginAs("Period 2", "Zoe Park");
    frmNetworkLogin().showModal();
    EXPECT_FALSE(frmPasswordLoaded());
    // The class name and student name are kept padded to their field widths, 25 and 21 columns.
    EXPECT_EQ(gClassName, PadField("Period 2", 25));
    EXPECT_EQ(gClassNum, 2);
    EXPECT_EQ(gStudentName, PadField("Zoe Park", 21));
    EXPECT_EQ(gStudentNum, 3);
    EXPECT_EQ(gRecordKeepingEnabled, 1);
}

TEST_F(NetworkLoginTest, TwoWrongPasswordsThenTheRightOne)
{
    loginAs("Period 2", "Pat Doe");
    student.when(passwordShown,
                 [] {
                     FrmPassword &d = frmPassword();
                     EXPECT_EQ(d.caption(), "Password");
                     // The prompt shows the name with its 21-column padding.
                     EXPECT_EQ(d.Label1.caption(), "Enter Password For:\r\nPat Doe              ");
                     EXPECT_EQ(d.txtPassword.displayText(), QString());
                     testsupport::savePng(d, "r2_password.png");
                 },
                 "look at the dialog");
    typePassword("K9Y");
    // The first two attempts fail: "K9Y" has a different last letter, and "k8x" uppercases to
    // "K8X". The third, "k9x", uppercases to "K9X" and matches.
    typePassword("k8x");
    typePassword("k9x");
    // Each of the two failed attempts raises one message. Only the first answer also checks the
    // message box's title.
    dialogs.answerMessageWith(
        [](const platform::MessageRequest &r) {
            EXPECT_EQ(r.title, std::optional<std::string>("Password"));
            return MsgResult::Ok;
        },
        "Password is incorrect.");
    dialogs.answerMessage(MsgResult::Ok, "Password is incorrect.");
    frmNetworkLogin().showModal();
    EXPECT_EQ(gStudentName, PadField("Pat Doe", 21));
    EXPECT_EQ(gStudentNum, 7);
    EXPECT_EQ(gClassNum, 2);
    EXPECT_EQ(gRecordKeepingEnabled, 1);
    EXPECT_EQ(gStudentPassword, ""); // compared, then cleared
    EXPECT_EQ(PasswordAttempts(), 3);
}

TEST_F(NetworkLoginTest, FailedOrCancelledPasswordKeepsTheWindowOpenForAnotherChoice)
{
    enum class Failure { Cancel, CloseBox, ThreeWrong };
    struct Case {
        const char *how;
        Failure failure;
        const char *student;
        const char *then; // the right choice that logs in
        const char *password;
        int number;
    };
    const Case cases[] = {
        {"Cancel", Failure::Cancel, "Bob Stone", "Zoe Park", "", 3},
        {"password close box", Failure::CloseBox, "Bob Stone", "Zoe Park", "", 3},
        // The right password is still accepted after three failures.
        {"three wrong passwords", Failure::ThreeWrong, "Pat Doe", "Pat Doe", "K9X", 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        // The attempt counter outlives the windows. Without a reset, the three-failure case would
        // start partly used up.
        ResetPasswordAttempts();
        // Record keeping is switched on before the failure so that the check in the login window
        // can show that a failed login does not turn it off.
        gRecordKeepingEnabled = 1;
        loginAs("Period 2", c.student);
        switch (c.failure) {
        case Failure::Cancel:
            student.when(passwordShown, [] { testsupport::click(frmPassword().cmdCancel); },
                         "Cancel");
            break;
        case Failure::CloseBox:
            student.when(passwordShown, [] { frmPassword().closeByUser(); }, "close box");
            break;
        case Failure::ThreeWrong:
            typePassword("AAA");
            typePassword("BBB");
            typePassword("CCC");
            // The third failure brings a different message from the first two.
            dialogs.answerMessage(MsgResult::Ok, "Password is incorrect.");
            dialogs.answerMessage(MsgResult::Ok, "Password is incorrect.");
            dialogs.answerMessage(MsgResult::Ok, "3 Password attempts have failed.");
            break;
        }
        // The pointer is copied into a string here. Otherwise "then log in as " + c.then would add
        // a pointer to a pointer, and the lambda captures this string by value.
        const std::string then = c.then;
        // This waits until the password dialog is unloaded, not just hidden, so the next choice is
        // made in the login window alone.
        student.when([] { return loginShown() && !frmPasswordLoaded(); },
                     [then] {
                         // Back in the login window, with no student logged in.
                         EXPECT_TRUE(frmNetworkLogin().visible());
                         EXPECT_EQ(gStudentName, "");
                         EXPECT_EQ(gClassName, "");
                         EXPECT_EQ(gStudentNum, 0);
                         EXPECT_EQ(gRecordKeepingEnabled, 1);
                         FrmNetworkLogin &w = frmNetworkLogin();
                         choose(w.lstStudents, then);
                         testsupport::click(w.cmdLogin);
                     },
                     "then log in as " + then);
        // Only the Pat Doe case has a password to type. Zoe Park logs in without the dialog.
        if (*c.password)
            typePassword(c.password);
        frmNetworkLogin().showModal();
        // A successful login unloads the login window.
        EXPECT_FALSE(frmNetworkLoginLoaded());
        EXPECT_EQ(gStudentName, PadField(c.then, 21));
        EXPECT_EQ(gStudentNum, c.number);
        EXPECT_EQ(gClassName, PadField("Period 2", 25));
        EXPECT_EQ(gClassNum, 2);
        EXPECT_EQ(gRecordKeepingEnabled, 1);
        // Every queued step ran, so no choice or password was left unused.
        EXPECT_TRUE(student.finished());
        testsupport::closeAllForms();
    }
}

TEST_F(NetworkLoginTest, SkipOrCloseBoxAfterAFailedPasswordLeavesNoStudent)
{
    struct Case {
        const char *how;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"Skip Login", [] { testsupport::click(frmNetworkLogin().cmdSkip); }},
        {"close box", [] { frmNetworkLogin().closeByUser(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        gRecordKeepingEnabled = 1;
        loginAs("Period 2", "Bob Stone");
        student.when(passwordShown, [] { testsupport::click(frmPassword().cmdCancel); }, "Cancel");
        // The act runs from the login window once the cancelled dialog has unloaded. After it,
        // expectSkipped shows that record keeping was switched off again.
        student.when([] { return loginShown() && !frmPasswordLoaded(); }, c.act, c.how);
        frmNetworkLogin().showModal();
        expectSkipped();
        testsupport::closeAllForms();
    }
}

TEST_F(NetworkLoginTest, PasswordBoxTakesCapitalsAndDigitsOnly)
{
    loginAs("Period 2", "Pat Doe");
    student.when(passwordShown,
                 [] {
                     platform::TextBox &box = frmPassword().txtPassword;
                     // Lowercase letters come out as capitals. The hyphen, space and exclamation
                     // mark are dropped, so "k-9 x!" becomes "K9X", shown as three asterisks.
                     testsupport::typeText(box, std::string("k-9 x!"));
                     EXPECT_EQ(box.text(), "K9X");
                     EXPECT_EQ(box.displayText(), QString("***"));
                     // Backspace takes the last character wherever the caret is.
                     box.setSelStart(0);
                     QTest::keyClick(box.widget(), Qt::Key_Backspace);
                     EXPECT_EQ(box.text(), "K9");
                     // The box stops at six characters, the width of the password field: "K9" plus
                     // "x1234567" keeps "K9X123".
                     testsupport::typeText(box, std::string("x1234567"));
                     EXPECT_EQ(box.text(), "K9X123");
                     testsupport::click(frmPassword().cmdCancel);
                 },
                 "type into the password box");
    student.when([] { return loginShown() && !frmPasswordLoaded(); },
                 [] { testsupport::click(frmNetworkLogin().cmdSkip); }, "skip");
    frmNetworkLogin().showModal();
}

TEST_F(NetworkLoginTest, LoginWithoutANameAsksForOne)
{
    dismissSplash();
    dialogs.answerMessage(MsgResult::Ok, "You must first select a class and then\r\nselect your name");
    student.when(loginShown,
                 [] {
                     FrmNetworkLogin &w = frmNetworkLogin();
                     choose(w.lstClasses, "Period 2");
                     choose(w.lstStudents, "Zoe Park");
                     // Another class: its names, none chosen, Login still enabled.
                     choose(w.lstClasses, "Algebra A");
                     EXPECT_TRUE(w.cmdLogin.enabled());
                     testsupport::click(w.cmdLogin);
                     EXPECT_TRUE(w.visible());
                     testsupport::click(w.cmdSkip);
                 },
                 "log in without a name");
    frmNetworkLogin().showModal();
    expectSkipped();
}

TEST_F(NetworkLoginTest, MissingFilesAreReadAsEmptyWithAMessageAndNotCreated)
{
    // No class list: a message, an empty list, only Skip; nothing is written to the folder.
    std::remove((folder + "classes.dat").c_str());
    dialogs.answerMessage(MsgResult::Ok, "There is no class list (CLASSES.DAT)");
    dismissSplash();
    student.when(loginShown,
                 [] {
                     EXPECT_EQ(frmNetworkLogin().lstClasses.listCount(), 0);
                     EXPECT_FALSE(frmNetworkLogin().cmdLogin.enabled());
                     testsupport::click(frmNetworkLogin().cmdSkip);
                 },
                 "skip");
    frmNetworkLogin().showModal();
    EXPECT_FALSE(exists("classes.dat"));
    // No answers are left pending, so the message about the class list was shown.
    EXPECT_EQ(dialogs.pendingAnswers(), 0u);
    expectSkipped();
    testsupport::closeAllForms();

    // Classes but no student list: choosing a class says so and lists nobody.
    write("classes.dat", classRecord("Period 2", " 70", 2));
    std::remove((folder + "students.dat").c_str());
    dialogs.answerMessage(MsgResult::Ok, "There is no student list (STUDENTS.DAT)");
    dismissSplash();
    student.when(loginShown,
                 [] {
                     choose(frmNetworkLogin().lstClasses, "Period 2");
                     EXPECT_EQ(frmNetworkLogin().lstStudents.listCount(), 0);
                     testsupport::click(frmNetworkLogin().cmdSkip);
                 },
                 "choose the class");
    frmNetworkLogin().showModal();
    EXPECT_FALSE(exists("students.dat"));
    // Both spellings are checked because the message names STUDENTS.DAT while the file written
    // here is students.dat. On a case-sensitive file system these are two different files.
    EXPECT_FALSE(exists("STUDENTS.DAT"));
    expectSkipped();
}

TEST_F(NetworkLoginTest, DamagedRecordsAreReadAsFarAsTheyGoAndNeverTakenForZero)
{
    // A class whose number field holds letters, a student whose number is "AB", one whose class
    // is "?2", and a partial student record at the end: none is offered (a login as them would
    // be student or class 0), and each file's reading says once that it holds damaged records.
    write("classes.dat", classRecord("Period 2", " 70", 2) + PadField("Broken", 25) + "zz 80ab");
    // Ann Example's number is "AB" and Cy Field's class is "?2". The trailing "Pat Doe" is 13
    // bytes, too short for a 31-byte record, so only Zoe Park is left to list.
    write("students.dat", studentRecord("Zoe Park", 3, 2, "") + PadField("Ann Example", 21) +
                              "AB02      " + PadField("Cy Field", 21) + "04?2      " +
                              "Pat Doe      ");
    dialogs.answerMessage(MsgResult::Ok, "classes.dat holds damaged records. They are not listed.");
    dialogs.answerMessage(MsgResult::Ok, "students.dat holds damaged records. They are not listed.");
    dismissSplash();
    student.when(loginShown,
                 [] {
                     FrmNetworkLogin &w = frmNetworkLogin();
                     EXPECT_EQ(w.lstClasses.listCount(), 1);
                     choose(w.lstClasses, "Period 2");
                     ASSERT_EQ(w.lstStudents.listCount(), 1);
                     EXPECT_EQ(w.lstStudents.list(0).substr(0, 8), "Zoe Park");
                     testsupport::click(w.cmdSkip);
                 },
                 "look at damaged files");
    frmNetworkLogin().showModal();
    // One message for each file, however many of its records are damaged.
    EXPECT_EQ(dialogs.requests().size(), 2u);
    EXPECT_EQ(dialogs.pendingAnswers(), 0u);
}

TEST_F(NetworkLoginTest, PasswordShiftComesFromTheSettings)
{
    // Blanks around the scrambled letters are dropped before the shift is taken off, and an
    // all-blank field decodes to nothing.
    EXPECT_EQ(DecodePassword("  NDA "), "KA>");
    EXPECT_EQ(DecodePassword("      "), "");
    // The setting is written after the first decodes and still takes effect, so the shift is read
    // from course.ini at each call. The fixture points the settings at that path.
    write("course.ini", "PasswordShift=5\n");
    EXPECT_EQ(DecodePassword("P>]"), "K9X");
}

using NetworkLoginDeathTest = NetworkLoginTest;

TEST_F(NetworkLoginDeathTest, MoreThan99ClassesEndTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string bytes;
    // These are 100 classes numbered 1 to 99 and then 0 (100 % 100).
    for (int i = 1; i <= 100; ++i)
        bytes += classRecord("Class " + std::to_string(i), " 60", i % 100);
    write("classes.dat", bytes);
    dismissSplash();
    // Calling the accessor alone loads the window and reads the file. The threadsafe style runs
    // this in a freshly started child process.
    EXPECT_EXIT(frmNetworkLogin(), testing::ExitedWithCode(1),
                "Failed in attempt to read file CLASSES.DAT");
    // The splash step was queued in this process but could only be used in the child, so it is
    // dropped here.
    student.clear();
}

} // namespace
