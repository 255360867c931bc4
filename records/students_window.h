#pragma once

// The student names window of the single-user setting: add a student, rename one, delete one
// or clear the roster STUDENTS.DAT, with the name-entry dialog frmAddStudent. Deleting a student
// also erases that student's activity records of every course and the diagnostic record, since
// the number is given to the next student added; clearing the roster erases all of them.
//
// Names are Windows-1252 text of at most 21 bytes; a typed character that Windows-1252 cannot
// hold is refused with a message. The roster holds at most 99 students.

#include "platform/forms.h"

#include <memory>
#include <string>

class QObject;

class FrmStudents : public platform::Form {
public:
    FrmStudents();

    void Form_Load() override;
    void cmdStudent_Click(int index);
    void lstStudents_Click();
    void cmdMenu_Click();
    void UpdateStudentList();
    // 0 disables, 1 enables, any other value leaves the button as it is.
    void SetButtonStates(int add, int edit, int remove, int clear);

    // The roster file operations; false when the file could not be written (the user was told)
    // or, for an addition, when the roster is full.
    bool FileAddStudent(const std::string &name);
    bool FileEditStudent(int number, const std::string &name);
    bool FileDeleteStudent(int number, int mode);

    void AddStudent();
    void EditStudent();
    void DeleteStudent();
    void EraseAllStudents();

    platform::Label Label1;
    platform::ListBox lstStudents;
    platform::ControlArray<platform::CommandButton> cmdStudent; // 1..4
    platform::CommandButton cmdMenu;
};
FrmStudents &frmStudents();
bool frmStudentsLoaded();

// The name-entry dialog: its caller sets the caption and the prompt, shows it modally and then
// reads gDialogOK and gDialogText.
class FrmAddStudent : public platform::Form {
public:
    FrmAddStudent();
    ~FrmAddStudent() override;

    void Form_Load() override;
    void cmdOK_Click();
    void cmdCancel_Click();

    platform::Label Label2; // the prompt
    platform::TextBox txtName;
    platform::Label Label1; // "(Max 21 characters)"
    platform::CommandButton cmdOK;
    platform::CommandButton cmdCancel;

    // The entry of the student names list whose name is being edited: the check for a name
    // already on the roster does not count that student's own name. -1 when adding.
    int editedEntry = -1;

private:
    std::unique_ptr<QObject> m_keyWatcher;
};
FrmAddStudent &frmAddStudent();
bool frmAddStudentLoaded();
