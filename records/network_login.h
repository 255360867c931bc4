#pragma once

// The login window of the network setting and its password dialog. The class-management program
// (outside this program) writes classes.dat and students.dat into the shared records folder;
// this program only reads them:
//   classes.dat  32-character records: class name (1-25), two characters this program ignores
//                (26-27), test passing percent (28-30), class number (31-32);
//   students.dat 31-character records: student name (1-21), student number (22-23), class number
//                (24-25), password (26-31), each character's code raised by the class-management
//                program's shift (course.ini key PasswordShift); blank: no password.
//
// A missing file reads as an empty list, with a message; neither file is ever created or
// changed here. A record whose class or student number is no number is damaged: it is not
// listed, and the reading says so once.

inline constexpr const char *DamagedClassesMessage =
    "classes.dat holds damaged records. They are not listed.";
inline constexpr const char *DamagedNetworkRosterMessage =
    "students.dat holds damaged records. They are not listed.";
//
// The student picks a class, then a name, and types the password when there is one. The
// identity is set only when the login has succeeded. Cancel in the password dialog, or the
// third wrong password, leaves the identity empty and the window open for another choice; only
// Skip Login, or closing the window by its close box, leaves the login without a student and
// turns record keeping off for the run. Only the chosen student's password is ever decoded; it
// is compared and cleared at once, and never shown or written anywhere.

#include "records/login.h"

#include "platform/forms.h"

#include <string>

// The amount by which the class-management program raises password characters, when course.ini
// does not say otherwise.
inline constexpr int DefaultPasswordShift = 3;

// The stored (raised) password without its surrounding blanks, each character lowered by the
// shift; empty for a blank field.
std::string DecodePassword(const std::string &text);

class FrmNetworkLogin : public LoginWindow {
public:
    FrmNetworkLogin();

    void Form_Load() override;
    void ReadClasses();
    void FillClassList();
    void lstClasses_Click();
    void ReadStudents(int classNumber);
    void FillStudentList();
    void lstStudents_Click();
    void cmdLogin_Click();

    platform::Label Label3; // "CLASSES"
    platform::ListBox lstClasses;
    platform::Label Label4; // "STUDENTS"
    platform::ListBox lstStudents;
    platform::Label Label1;
    platform::Label Label2;
    platform::CommandButton cmdLogin;
    platform::CommandButton cmdSkip;
    platform::Label lblWaiting; // "Waiting for another station..." while the records wait

private:
    void skip() override;
    int m_classCount = 0;
    int m_studentCount = 0;
    int m_chosenClass = 0; // class number of the class clicked last
};
FrmNetworkLogin &frmNetworkLogin();
bool frmNetworkLoginLoaded();

class FrmPassword : public platform::Form {
public:
    FrmPassword();

    void Form_Load() override;
    void txtPassword_KeyPress(int &keyAscii);
    void cmdOK_Click();
    void cmdCancel_Click();

    platform::Label Label1; // the prompt
    platform::TextBox txtPassword;
    platform::Label lblAllowed;
    platform::CommandButton cmdOK;
    platform::CommandButton cmdCancel;
};
FrmPassword &frmPassword();
bool frmPasswordLoaded();

// The presses of OK in the password dialog since the program started (they outlive the dialog);
// tests put the count back to 0.
int PasswordAttempts();
void ResetPasswordAttempts();
