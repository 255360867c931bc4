#pragma once

// The information windows the lesson window's Help menu opens (About, Program Overview,
// Technical Support) and the authors' chart of the special characters. Each fills its texts when
// it loads and is unloaded by its one button.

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

class FrmZemboCharsDisplay : public platform::Form {
public:
    FrmZemboCharsDisplay();
    void Form_Load() override;
    void Form_Activate() override;
    platform::PictureBox Picture1;
    platform::CommandButton cmdOK;
    platform::CommandButton Command1; // "Analyze Cells", never shown
};

FrmAbout &frmAbout();
FrmHelp &frmHelp();
FrmTechSupport &frmTechSupport();
FrmZemboCharsDisplay &frmZemboCharsDisplay();
