#pragma once

// The diagnostics manager: the teacher's window for the stored diagnostic tests of Diag.dat. It
// lists one line per record under the student's roster name and shows, prints or erases the
// diagnostic report of the selected student or of every student in the list. Erasing here
// removes only this course's records: the sibling course's tests in the same file are that
// course's to manage.
//
// A list line is the roster name padded or cut to 50 characters, then the whole 72-character
// record; the list shows the names only. A record whose student field is no number names nobody:
// it is not listed (Erase All still removes it), and the list says so once.

#include "platform/forms.h"

#include <string>

inline constexpr const char *DamagedDiagnosticRecordsMessage =
    "Diag.dat holds damaged records. They are not listed.";

// Removes this course's diagnostic records of a student number, or of every student (-1); the
// records of other courses stay. False when the file could not be rewritten (the user was told).
bool EraseCourseDiagnosticResults(int studentNumber);

class FrmDiagnostics : public platform::Form {
public:
    FrmDiagnostics();

    void Form_Load() override;
    void UpdateStudentList();
    void lstStudents_Click();
    // 0 disables, 1 enables, any other value leaves the button as it is.
    void SetButtonStates(int allDisplay, int allPrint, int allErase, int selectedDisplay,
                         int selectedPrint, int selectedErase);
    int SelectedStudentNumber() const;
    std::string SelectedStudentName() const;
    void cmdAll_Click(int index);
    void cmdSelected_Click(int index);
    void cmdMenu_Click();

    void DisplayDiagnosticData();
    void DisplayDiagnosticDataAll();
    void PrintDiagnosticData();
    void PrintDiagnosticDataAll();
    void EraseDiagnosticData();
    void EraseDiagnosticDataAll();

    platform::Label Label1;
    platform::ListBox lstStudents;
    platform::ControlArray<platform::CommandButton> cmdSelected; // 0..2
    platform::ControlArray<platform::CommandButton> cmdAll;      // 0..2
    platform::CommandButton cmdMenu;

private:
    std::string selectedLine() const;
};
FrmDiagnostics &frmDiagnostics();
bool frmDiagnosticsLoaded();

// The report window: the report lines in a fixed-pitch list, and a hidden sorted work list
// through which the report orders its plan of study.
class FrmDisplayDiagnostics : public platform::Form {
public:
    FrmDisplayDiagnostics();

    void Form_Load() override;
    void cmdOK_Click();

    platform::Label lblHeading;
    platform::ListBox lstRecords;
    platform::ListBox lstWork;
    platform::CommandButton cmdOK;
};
FrmDisplayDiagnostics &frmDisplayDiagnostics();
bool frmDisplayDiagnosticsLoaded();
