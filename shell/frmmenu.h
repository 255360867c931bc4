#pragma once

// The course menu: the program's start window. Its load handler does the whole start-up (the
// defaults, the records folder, the login of the installation's setting, the catalogue, the
// student's progress codes, the menu items the setting allows, the unit list); its first
// activation checks the display. Between lesson runs it lists the units and the chosen unit's
// lessons with their progress codes, and its menus open the records, diagnostics and help
// windows.

#include "platform/forms.h"

#include <string>

class FrmMenu : public platform::Form {
public:
    FrmMenu();

    // --- window events --------------------------------------------------------------------
    void Form_Load() override;     // start-up
    void Form_Activate() override; // display checks, first activation only
    void Form_KeyPress(int &keyAscii) override;
    void Form_Unload(int &cancel) override;

    // --- lists and the start button -------------------------------------------------------
    void FillChapterList();
    void DisplayLessonData();
    void lstChapter_Click();
    void cmdStart_Click();
    void lstLesson_DblClick();

    // --- menus --------------------------------------------------------------------------
    void mnuFileExit_Click();
    void mnuRecordsStudents_Click();
    void mnuRecordsRecords_Click();
    void mnuRecordsSessionSee_Click();
    void mnuRecordsSessionClear_Click();
    void mnuRecordsProgress_Click();
    void mnuDiagnosticsTest_Click();
    void mnuDiagnosticsResults_Click();
    void mnuHelpProgramOverview_Click();
    void mnuHelpProgramTour_Click();
    void mnuHelpTechSupport_Click();
    void mnuHelpAbout_Click();
    // Opens the special-character chart; bound to no menu item.
    void ShowSymbolFontChart();

    platform::MenuItem mnuFile;
    platform::MenuItem mnuFileExit;
    platform::MenuItem mnuRecords;
    platform::MenuItem mnuRecordsStudents;
    platform::MenuItem mnuRecordsSeparator1;
    platform::MenuItem mnuRecordsRecords;
    platform::MenuItem mnuRecordsSeparator2;
    platform::MenuItem mnuRecordsSessionSee;
    platform::MenuItem mnuRecordsSessionClear;
    platform::MenuItem mnuRecordsSeparator3;
    platform::MenuItem mnuRecordsProgress;
    platform::MenuItem mnuDiagnostics;
    platform::MenuItem mnuDiagnosticsTest;
    platform::MenuItem mnuDiagnosticsSeparator1;
    platform::MenuItem mnuDiagnosticsResults;
    platform::MenuItem mnuHelp;
    platform::MenuItem mnuHelpProgramOverview;
    platform::MenuItem mnuHelpSeparator1;
    platform::MenuItem mnuHelpProgramTour;
    platform::MenuItem mnuHelpSeparator2;
    platform::MenuItem mnuHelpTechSupport;
    platform::MenuItem mnuHelpSeparator3;
    platform::MenuItem mnuHelpAbout;

    // --- controls (containers before what they hold) ------------------------------------
    platform::Label lblStudent;
    platform::ControlArray<platform::Label> Label1; // 1 course title, 2 series line, 3 "Units"
    platform::Label lblProgramMenu;
    platform::Label Line1; // decoration rules
    platform::Label Line2;
    platform::Label Line3;
    platform::PictureBox picBackingLeft;
    platform::PictureBox picUnits;   // inside picBackingLeft
    platform::ListBox lstChapter;    // inside picUnits
    platform::PictureBox picProgress1; // inside picUnits, beside the unit list; kept hidden
    platform::PictureBox picBackingRight;
    platform::PictureBox picLessons1;  // inside picBackingRight
    platform::PictureBox picLessons11; // inside picLessons1: the unit heading
    platform::PictureBox picLessons12; // inside picLessons1: the lesson list and progress column
    platform::Label lblLessons1; // "Unit", inside picLessons11
    platform::Label lblLessons2; // the unit's number
    platform::Label lblLessons3; // the unit's title
    platform::Label lblLessons5; // "Lesson", inside picLessons12
    platform::Label lblLessons4; // "Progress"
    platform::Label linLessons1; // rule of the progress column
    platform::Label linLessons2; // rule under the column headings
    platform::ListBox lstLesson;       // inside picLessons12
    platform::PictureBox picProgress2; // inside picLessons12, beside the lesson list
    platform::PictureBox picLegend;
    platform::PictureBox picInstructions;
    platform::Label lblInstructions; // inside picInstructions
    platform::CommandButton cmdStart;
    platform::Label lblTestPassPercent;
};

// The menu window's single instance; touching it loads it (and so runs the start-up).
FrmMenu &frmMenu();
bool frmMenuLoaded();

// Clears both progress pictures of the course menu, then draws the codes of the unit's lesson
// lines beside the lesson list and every unit's summary beside the unit list.
void ShowProgressCodes(double unit);

// Shows or hides the progress column by gRecordKeepingEnabled and gShowProgressCodes.
void ShowMenuProgress();

// Reads the installation's record-keeping setting (gversion) from the settings file; called
// before the menu window is first touched.
void LoadInstallationSetting();

// The names of the two record-keeping settings, as the splash window shows them.
const std::string &SingleUserSettingName();
const std::string &NetworkSettingName();
