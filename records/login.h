#pragma once

// The login window of the single-user setting, shown modally by the start-up: the splash, on an
// empty roster the welcome window and the student names window, then the roster's names. Login
// sets the student's identity; Skip Login, or closing the window any other way, turns record
// keeping off for the run and leaves the identity empty.

#include "platform/forms.h"

class FrmLogin : public platform::Form {
public:
    FrmLogin();

    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void ReadStudents();
    void FillStudentList();
    void lstStudents_Click();
    void cmdLogin_Click();
    void cmdSkip_Click();

    platform::PictureBox picInstructions;
    platform::Label lblInstructions; // inside picInstructions
    platform::ListBox lstStudents;
    platform::CommandButton cmdLogin;
    platform::CommandButton cmdSkip;

private:
    void skip();
    int m_count = 0;      // roster records read into gStudentList
    bool m_decided = false; // Login or Skip has run
};
FrmLogin &frmLogin();
bool frmLoginLoaded();
