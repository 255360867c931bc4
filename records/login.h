#pragma once

// The login window of the single-user setting, shown modally by the start-up: the splash, on an
// empty roster the welcome window and the student names window, then the roster's names. Login
// sets the student's identity; Skip Login, or closing the window any other way, turns record
// keeping off for the run and leaves the identity empty.
//
// After a login the student's progress codes are read while the login window is still on
// screen: when another station holds RECORDS.DAT, the window stays up under the wait cursor and
// says that it waits, instead of leaving the screen empty until the course menu appears.

#include "platform/forms.h"

#include <string>
#include <vector>

// What both login windows share: Skip Login, or the close box, ends the login without a
// student; after a login the window stays on screen, and cannot be closed, while the student's
// records are read.
class LoginWindow : public platform::Form {
public:
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void cmdSkip_Click();

protected:
    explicit LoginWindow(std::string name);
    // Skip Login: record keeping off for the run, no identity.
    virtual void skip() = 0;
    // Login decided: reads the student's progress codes, then closes the window. While another
    // station holds the records, waitText shows in place of the instructions and none of the
    // choices can be made.
    void readProgressAndClose(platform::Label &waitText,
                              const std::vector<platform::Control *> &instructions,
                              const std::vector<platform::Control *> &choices);
    bool m_decided = false; // Login or Skip has run

private:
    bool m_reading = false; // the logged-in student's records are being read
};

class FrmLogin : public LoginWindow {
public:
    FrmLogin();

    void Form_Load() override;
    void ReadStudents();
    void FillStudentList();
    void lstStudents_Click();
    void cmdLogin_Click();

    platform::PictureBox picInstructions;
    platform::Label lblInstructions; // inside picInstructions
    platform::ListBox lstStudents;
    platform::CommandButton cmdLogin;
    platform::CommandButton cmdSkip;
    platform::Label lblWaiting; // inside picInstructions, shown while the records wait

private:
    void skip() override;
    int m_count = 0; // roster records read into gStudentList
};
FrmLogin &frmLogin();
bool frmLoginLoaded();

// Both login windows: reads the logged-in student's progress codes (LoadProgressCodes) before
// the window closes.
void ReadProgressAtLogin();
// The start-up's read of the student's progress codes: nothing to do when the login window has
// just read them for the same student and records folder.
void LoadLoggedInProgressCodes();
