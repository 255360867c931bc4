#pragma once

// The records manager: the teacher's window of the single-user setting. It lists the roster and
// displays (records list), prints (records report) or erases the activity records of the
// selected student or of all students, and sets the test passing percent.
//
// Erasing from this window removes only this course's records; records of the other courses
// that share the folder stay. Deleting a student from the roster (or clearing it) removes that
// student's records of every course, since the number is given to the next student added.

#include "platform/forms.h"

#include <string>

// Mode 1 erases the records of one student number, mode 2 those of all students; any other
// mode erases nothing. Only this course's records unless allCourses. Afterwards the logged-in
// student's progress codes are read again and the course menu redrawn. False when the file
// could not be rewritten (the user was told; nothing was lost).
bool EraseStudentRecords(int studentNumber, int mode, bool allCourses = false);

class FrmRecords : public platform::Form {
public:
    FrmRecords();

    void Form_Load() override;
    void UpdateStudentList();
    // 0 disables, 1 enables, any other value leaves the button as it is.
    void SetButtonStates(int displayAll, int printAll, int eraseAll, int displaySelected,
                         int printSelected, int eraseSelected);
    void lstStudents_Click();
    void cmdAll_Click(int index);
    void cmdSelected_Click(int index);
    void cmdMenu_Click();
    void optTestPassingPercent_Click(int index);

    void DisplayAll();
    void DisplayRecords();
    void PrintAll();
    void PrintRecords();
    void EraseAll();
    void EraseRecords();

    platform::Label Label1; // "Student List"
    platform::ListBox lstStudents;
    platform::ControlArray<platform::CommandButton> cmdAll;      // 1..3
    platform::ControlArray<platform::CommandButton> cmdSelected; // 1..3
    platform::CommandButton cmdMenu;
    platform::Frame fraTestPassingPercent;
    platform::ControlArray<platform::OptionButton> optTestPassingPercent; // 1..5

private:
    int selectedNumber() const;
    std::string selectedName() const;
};
FrmRecords &frmRecords();
bool frmRecordsLoaded();
