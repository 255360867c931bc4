/*
 * Shared fixtures for the forms tests. SampleForm builds one of each control kind in its
 * initializer list and places them in its constructor body; it counts its Load, Activate, Paint,
 * QueryUnload and Unload events and carries fields a test sets to cancel either unload step.
 * SampleDialog is a small form whose OK hides it and whose Close unloads it, so a modal show has
 * something to wait on and end. SilentDialogs answers every message box and input box without
 * showing anything.
 */
#pragma once

// Small forms used by the forms tests: one with one of each control, and a dialog that a
// modal show can wait for.

#include "platform/forms.h"
#include "platform/runtime.h"

#include <optional>
#include <string>
#include <vector>

namespace formstest {

// Answers every message box with OK, so a program end in a death test does not wait for one.
class SilentDialogs : public platform::Dialogs {
public:
    // Returns Ok for any request and shows nothing, so nothing blocks waiting for a user.
    platform::MsgResult message(const platform::MessageRequest &) override
    {
        return platform::MsgResult::Ok;
    }
    // Returns no value for every input request.
    std::optional<std::string> input(const platform::InputRequest &) override
    {
        return std::nullopt;
    }
};

// Counts Form_Load across every SampleForm, and inline gives it one instance across all files.
// Tests compare it before and after, because earlier tests may already have loaded forms.
inline int g_sampleLoads = 0;

class SampleForm : public platform::Form {
public:
    // Members are built in declaration order, which puts each parent before its children: mnuFile
    // before its items, picBox before lblChild, fraSpeed before optSpeed, and tabHelp before
    // lblOnPage on its page 1. optSpeed holds indices 1 to 3 and optOther 1 to 2.
    SampleForm()
        : platform::Form("frmSample"),
          mnuFile(this, "mnuFile", "&File"),
          mnuFileOpen(&mnuFile, "mnuFileOpen", "&Open"),
          mnuFileSep(&mnuFile, "mnuFileSep", "-"),
          mnuFileHidden(&mnuFile, "mnuFileHidden", "&Hidden"),
          mnuFileDisabled(&mnuFile, "mnuFileDisabled", "&Disabled"),
          mnuFileExit(&mnuFile, "mnuFileExit", "E&xit"),
          picBox(this, "picBox"),
          lblChild(&picBox, "lblChild"),
          lblNote(this, "lblNote"),
          cmdOK(this, "cmdOK"),
          cmdCancel(this, "cmdCancel"),
          fraSpeed(this, "fraSpeed"),
          optSpeed(&fraSpeed, "optSpeed", 1, 3),
          optOther(this, "optOther", 1, 2),
          chkSound(this, "chkSound"),
          lstNames(this, "lstNames"),
          txtName(this, "txtName"),
          tabHelp(this, "tabHelp", 3),
          lblOnPage(tabHelp.page(1), "lblOnPage")
    {
        setCaption("Sample");
        move(0, 0, 9000, 7500); // 600 x 500 pixels outside
        setBackColor(platform::rgb(192, 192, 192));
        mnuFileHidden.setVisible(false);
        mnuFileDisabled.setEnabled(false);

        picBox.move(1500, 60, 3000, 1500); // 200 x 100 pixels
        picBox.setBorderStyle(0);
        picBox.surface().setBackColor(platform::colors::Blue);
        lblChild.move(10, 20, 60, 17);
        lblChild.setCaption("child");
        lblChild.setBackColor(platform::colors::Yellow);

        lblNote.move(150, 1800, 2400, 600);
        // CR LF in a caption breaks the label's text onto two lines.
        lblNote.setCaption("Click\r\nthe box");
        lblNote.setAlignment(platform::Align::Center);
        lblNote.setBackColor(platform::rgb(255, 255, 192));
        lblNote.setForeColor(platform::colors::Blue);

        cmdOK.setCaption("&OK");
        cmdOK.move(4800, 60, 1200, 450);
        cmdOK.setDefault(true);
        cmdCancel.setCaption("Cancel");
        cmdCancel.move(4800, 600, 1200, 450);
        cmdCancel.setCancel(true);

        fraSpeed.setCaption("Animation");
        fraSpeed.move(150, 2550, 1500, 1350);
        // Captions are indexed i - 1 because the control array starts at 1.
        const char *speeds[] = {"Slower", "Faster", "Turbo"};
        optSpeed.forEach([&](int i, platform::OptionButton &o) {
            o.setCaption(speeds[i - 1]);
            // Options stack 330 units apart: i = 1 sits at 300, i = 2 at 630 and i = 3 at 960.
            o.move(150, 300 + (i - 1) * 330, 1200, 270);
        });
        optOther.forEach([](int i, platform::OptionButton &o) {
            o.setCaption("Other " + std::to_string(i));
            o.move(1800, 2550 + (i - 1) * 330, 1200, 270);
        });
        chkSound.setCaption("Sound");
        chkSound.move(1800, 3300, 1200, 270);

        lstNames.move(4800, 1200, 2400, 1500);
        txtName.move(4800, 3000, 2400, 375);
        tabHelp.move(150, 4050, 6000, 2400);
        tabHelp.setTabCaption(0, "&Overview");
        // The & marks the access key of each tab caption.
        tabHelp.setTabCaption(1, "Using the &Menu");
        tabHelp.setTabCaption(2, "Student &Records");
        lblOnPage.move(300, 300, 1500, 300);
        lblOnPage.setCaption("On page 1");
    }

    void Form_Load() override
    {
        ++g_sampleLoads;
        loaded = true;
    }
    void Form_Activate() override { ++activations; }
    void Form_Paint() override { ++paints; }
    // Records each unloadMode it is asked with. Setting cancel from cancelQuery stops the unload
    // before Form_Unload runs.
    void Form_QueryUnload(int &cancel, int unloadMode) override
    {
        queryModes.push_back(unloadMode);
        cancel = cancelQuery;
    }
    // A nonzero cancelUnload keeps the form loaded even after QueryUnload agreed.
    void Form_Unload(int &cancel) override
    {
        ++unloadEvents;
        cancel = cancelUnload;
    }

    bool loaded = false;
    int activations = 0;
    int paints = 0;
    std::vector<int> queryModes;
    int unloadEvents = 0;
    // Both are copied into cancel as they are, and 0 lets the unload go on.
    int cancelQuery = 0;
    int cancelUnload = 0;

    platform::MenuItem mnuFile;
    platform::MenuItem mnuFileOpen;
    platform::MenuItem mnuFileSep;
    platform::MenuItem mnuFileHidden;
    platform::MenuItem mnuFileDisabled;
    platform::MenuItem mnuFileExit;
    platform::PictureBox picBox;
    platform::Label lblChild; // inside picBox
    platform::Label lblNote;
    platform::CommandButton cmdOK;
    platform::CommandButton cmdCancel;
    platform::Frame fraSpeed;
    platform::ControlArray<platform::OptionButton> optSpeed; // 1..3, inside fraSpeed
    platform::ControlArray<platform::OptionButton> optOther; // 1..2, on the form
    platform::CheckBox chkSound;
    platform::ListBox lstNames;
    platform::TextBox txtName;
    platform::TabbedDialog tabHelp;
    platform::Label lblOnPage; // on page 1 of tabHelp
};

// A dialog with an OK button that hides it and a Close button that unloads it.
class SampleDialog : public platform::Form {
public:
    SampleDialog()
        : platform::Form("frmDialog"), cmdHide(this, "cmdHide"), cmdUnload(this, "cmdUnload")
    {
        move(3000, 3000, 4500, 3000);
        cmdHide.setCaption("OK");
        cmdHide.move(300, 300, 1200, 450);
        cmdHide.onClick = [this] { hide(); };
        cmdUnload.setCaption("&Close");
        cmdUnload.move(300, 900, 1200, 450);
        // unload() is called from inside the form's own handler. The lines after it still read a
        // member, which relies on the form staying alive until the handler returns.
        cmdUnload.onClick = [this] {
            unload();
            // The handler goes on after its form was unloaded: the form is still alive here.
            afterUnload = cmdUnload.caption();
        };
    }
    // Counts loads on this instance only, so a fresh instance after an unload starts again at 1.
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }

    int loads = 0;
    int activations = 0;
    std::string afterUnload;
    platform::CommandButton cmdHide;
    platform::CommandButton cmdUnload;
};

} // namespace formstest
