#pragma once

// The information windows: About, Program Overview and Technical Support (opened from the Help
// menus of the course menu and of the lesson window), the splash window and the first-run
// welcome window (opened by the login windows), and the authors' chart of the special
// characters. Each fills its texts when it loads and is unloaded by its one button.

#include "platform/forms.h"

class FrmAbout : public platform::Form {
public:
    FrmAbout();
    void Form_Load() override;
    platform::ControlArray<platform::Label> Label1; // 0..5
    platform::CommandButton cmdOK;
};

class FrmHelp : public platform::Form {
public:
    FrmHelp();
    void Form_Load() override;
    platform::TabbedDialog sstabHelp;
    platform::ControlArray<platform::Label> lblOverview; // 0..2, tab 0
    platform::ControlArray<platform::Label> lblMenu;     // 0..2, tab 1
    platform::ControlArray<platform::Label> lblLesson;   // 0..3, tab 2
    platform::Label lblTip;                              // tab 2
    platform::Label linLesson;                           // tab 2, the rule above the tip
    platform::ControlArray<platform::Label> lblRecords;  // 0..2, tab 3
    platform::CommandButton cmdOK;
};

class FrmTechSupport : public platform::Form {
public:
    FrmTechSupport();
    void Form_Load() override;
    platform::ControlArray<platform::Label> Label1; // 0..3
    platform::CommandButton cmdOK;
};

// The splash window the login windows show first. Start-up fills lblProgramName, Label2(0),
// Label1 and lblVersion before a login window shows it.
class FrmLogo : public platform::Form {
public:
    FrmLogo();
    void Form_Load() override;
    platform::Frame Frame1;
    platform::PictureBox Picture1; // inside Frame1
    platform::Label lblProgramName;
    platform::ControlArray<platform::Label> Label2; // 0 series line, 1 notice line
    platform::Label Label1;                         // release line
    platform::Label lblVersion;                     // the record-keeping setting's name
    platform::CommandButton Command1;
};

// The welcome window of the first run (the student list is still empty).
class FrmWelcome : public platform::Form {
public:
    FrmWelcome();
    void Form_Load() override;
    platform::Label Label1;
    platform::PictureBox Picture1;
    platform::Label Label2; // inside Picture1
    platform::CommandButton cmdOK;
};

class FrmZemboCharsDisplay : public platform::Form {
public:
    FrmZemboCharsDisplay();
    void Form_Load() override;
    void Form_Activate() override;
    // Scans every cell of the chart for its first black point; shows nothing (an authors' aid
    // behind a button that is never shown).
    void Command1_Click();
    platform::PictureBox Picture1;
    platform::CommandButton cmdOK;
    platform::CommandButton Command1; // "Analyze Cells", never shown
};

FrmAbout &frmAbout();
FrmHelp &frmHelp();
FrmTechSupport &frmTechSupport();
FrmLogo &frmLogo();
FrmWelcome &frmWelcome();
bool frmLogoLoaded();
bool frmWelcomeLoaded();
FrmZemboCharsDisplay &frmZemboCharsDisplay();
