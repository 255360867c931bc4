#pragma once

// The display checks of the menu's first activation: lessons are drawn on a fixed pixel grid in
// fonts of fixed point sizes, so they need the normal text scaling (96 dots per inch) and a
// screen at least 801 pixels wide. A scaling above 100 dots per inch opens the display-setting
// window, which explains how to set the scaling back and can print the steps; a narrower screen
// gets a message. Neither stops the program.

#include "platform/forms.h"

#include <string>
#include <vector>

// Logical dots per inch across the screen; -1 when the screen cannot be measured.
long GetScreenDPI();
// Width of the primary screen in pixels.
long GetScreenWidth();
// Sets gWindowsVersion: "XP", "VISTA", "7" or "NOTA" (none of the three, and every system that is
// not Windows).
void GetWindowsVersion();
// The version word for a Windows version number: 5.1 "XP", 6.0 "VISTA", 6.1 "7", else "NOTA".
std::string WindowsVersionWord(int major, int minor);

// The checks themselves (the menu's Form_Activate runs them on its first activation).
void CheckDisplay();

// The printed steps for one version (1 XP, 2 Vista, 3 Windows 7): the heading line first.
const std::vector<std::string> &DpiInstructionLines(int version);

// "Screen Display Warning": why the scaling matters and, per Windows version, how to set it back.
class FrmDPIAlert : public platform::Form {
public:
    FrmDPIAlert();
    void Form_Load() override;
    void InitStuff();
    void optWinVersion_Click(int index);
    void cmdPrint_Click();
    void cmdClose_Click();

    platform::PictureBox picAlert;
    platform::Label lblTop;
    platform::Frame frmWinVersion;
    platform::Label lblWinVersion;                               // inside frmWinVersion
    platform::ControlArray<platform::OptionButton> optWinVersion; // 1..3, inside frmWinVersion
    platform::PictureBox picInstructions;
    platform::PictureBox picWinXP; // hidden holders of the three pictures of the steps
    platform::PictureBox picWinVista;
    platform::PictureBox picWin7;
    platform::CommandButton cmdPrint;
    platform::CommandButton cmdClose;

    // The introductory texts, one per version (built by InitStuff).
    std::string textXP;
    std::string textVista;
    std::string text7;
};

FrmDPIAlert &frmDPIAlert();
bool frmDPIAlertLoaded();
