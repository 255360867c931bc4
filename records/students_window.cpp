/*
 * Runs the teacher's student names window and its name-entry dialog. The window lists the roster
 * sorted by name, each entry ending in the student's number, and its four buttons add, rename,
 * delete or clear students. Each change is written to STUDENTS.DAT, after which the list is filled
 * again from the file. The dialog serves both adding and renaming: the caller sets its caption and
 * editedEntry, shows it modally, and reads the outcome from gDialogOK and gDialogText. A watcher
 * on the dialog's text box refuses characters that Windows-1252 cannot hold.
 */
#include "records/students_window.h"

#include "engine/text/frmpr.h"
#include "records/diagnostic_records.h"
#include "records/records_manager.h"
#include "records/roster.h"
#include "records/state.h"

#include "platform/basic.h"
#include "platform/fonts.h"
#include "platform/recordfile.h"
#include "platform/runtime.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;
using platform::makeFont;

namespace {

const char *const UnencodableMessage =
    "That character cannot be stored in a student name.\r\n\r\n"
    "Please use letters, digits and the usual signs of Western European languages.";
const char *const RosterFullMessage =
    "The list of student names is full: it holds 99 students, the most it can hold.\r\n\r\n"
    "Delete a student before adding another.";
// A student's number goes to the next student added, so the roster keeps the student while any
// record of that number remains.
const char *const NotDeletedMessage =
    "The student has not been deleted, because the student's records could not all be erased.";
const char *const NotClearedMessage =
    "The student names have not been cleared, because the records could not all be erased.";

// Reports a roster failure with the status's own description; it is used for failed reads of the
// roster as well as failed writes.
void tellWriteFailure(const platform::FileStatus &status)
{
    platform::msgBox("The list of student names could not be saved.\r\n\r\n" +
                         status.description(),
                     MsgButtons::Ok, MsgIcon::Exclamation);
}

bool encodable(const QString &text)
{
    return platform::fonts::toCp1252(text).has_value();
}

// Typed or pasted text that Windows-1252 cannot hold would vanish without a word in the text
// box; this watcher tells the user instead. It sees the keys before the program's own key
// handling (application filters installed later run first).
class UnencodableKeyWatcher : public QObject {
public:
    explicit UnencodableKeyWatcher(platform::TextBox &box) : m_box(box) {}

protected:
    // The filter sees every event of the application, so only those of the name box are examined.
    // Returning true swallows the key or input, so the refused text never reaches the box.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box.widget())
            return false;
        bool refused = false;
        if (event->type() == QEvent::KeyPress) {
            auto *e = static_cast<QKeyEvent *>(event);
            // A paste is judged by the clipboard's text, and other keys by the text they type.
            // That text is empty for keys such as arrows, and such keys always pass.
            if (e->matches(QKeySequence::Paste)) {
                const QClipboard *clip = QGuiApplication::clipboard();
                refused = clip && !encodable(clip->text());
            } else {
                refused = !e->text().isEmpty() && !encodable(e->text());
            }
        } else if (event->type() == QEvent::InputMethod) {
            // Text composed through an input method is checked when it is committed.
            refused = !encodable(static_cast<QInputMethodEvent *>(event)->commitString());
        }
        if (refused)
            platform::msgBox(UnencodableMessage, MsgButtons::Ok, MsgIcon::Exclamation,
                             std::string());
        return refused;
    }

private:
    platform::TextBox &m_box;
};

// Reads the number field that FillRosterList puts at the entry's end: a name followed by blanks
// and "7 " gives 7.
int entryNumber(const std::string &entry)
{
    return static_cast<int>(platform::Val(platform::Right(entry, 2)));
}

} // namespace

// ---- the student names window ----------------------------------------------------------------

FrmStudents::FrmStudents()
    : platform::Form("frmStudents"),
      Label1(this, "Label1"),
      lstStudents(this, "lstStudents"),
      cmdStudent(this, "cmdStudent", 1, 4),
      cmdMenu(this, "cmdMenu")
{
    setCaption("Managing Student Names");
    setWidth(8280);
    setHeight(6660);
    setBackColor(platform::rgb(192, 192, 192));

    Label1.setCaption("Student List");
    Label1.setFont(makeFont("MS Sans Serif", 9.75, true));
    Label1.setBackTransparent(true);
    Label1.move(2205, 195, 1335, 240);

    // The list is sorted by name, so a list index does not match a record's place in the file; the
    // student is found by the number at the entry's end instead.
    lstStudents.setSorted(true);
    lstStudents.setFont(makeFont("Courier New", 12, true));
    lstStudents.move(2160, 480, 3855, 2490);

    struct Place {
        const char *caption;
        int left, top;
    };
    const Place places[] = {{"&Add a Student", 480, 3360},
                            {"&Edit Selected Student's Name", 480, 4200},
                            {"&Delete Selected Student", 4560, 3360},
                            {"&Clear List of Student Names", 4560, 4200}};
    // Button i takes places[i - 1], and cmdStudent_Click depends on this order: 1 add, 2 edit, 3
    // delete, 4 clear.
    for (int i = 1; i <= 4; ++i) {
        cmdStudent(i).setCaption(places[i - 1].caption);
        cmdStudent(i).setFont(makeFont("MS Sans Serif", 9.75, true));
        cmdStudent(i).move(places[i - 1].left, places[i - 1].top, 3135, 615);
    }
    cmdMenu.setCaption("&Return to Menu");
    cmdMenu.setFont(makeFont("MS Sans Serif", 9.75, true));
    cmdMenu.move(3000, 5400, 2055, 615);

    lstStudents.onClick = [this] { lstStudents_Click(); };
    cmdStudent.setOnClick([this](int i) { cmdStudent_Click(i); });
    cmdMenu.onClick = [this] { cmdMenu_Click(); };
}

void FrmStudents::Form_Load()
{
    CenterForm(*this);
    UpdateStudentList();
    cmdStudent(1).setFocus(); // not the list, which would select its top name by itself
}

void FrmStudents::cmdStudent_Click(int index)
{
    switch (index) {
    case 1: AddStudent(); break;
    case 2: EditStudent(); break;
    case 3: DeleteStudent(); break;
    case 4: EraseAllStudents(); break;
    default: break;
    }
}

void FrmStudents::lstStudents_Click()
{
    // A click that leaves nothing selected changes no button.
    if (lstStudents.listIndex() >= 0)
        SetButtonStates(1, 1, 1, 1);
}

void FrmStudents::cmdMenu_Click()
{
    unload();
}

void FrmStudents::UpdateStudentList()
{
    FillRosterList(lstStudents);
    // Filling leaves nothing selected, so edit and delete stay off until a name is clicked; clear
    // is on only when some name is listed.
    SetButtonStates(1, 0, 0, lstStudents.listCount() > 0 ? 1 : 0);
}

void FrmStudents::SetButtonStates(int add, int edit, int remove, int clear)
{
    // 0 disables a button, 1 enables it, and any other value leaves that button as it is.
    const int states[] = {add, edit, remove, clear};
    for (int i = 1; i <= 4; ++i) {
        if (states[i - 1] == 0)
            cmdStudent(i).setEnabled(false);
        else if (states[i - 1] == 1)
            cmdStudent(i).setEnabled(true);
    }
}

bool FrmStudents::FileAddStudent(const std::string &name)
{
    // The new number is the lowest that no record of the file holds; a failed read is reported and
    // nothing is added.
    const RecordFileContents roster = ReadRoster(gRecordsPath);
    if (!roster.status.ok()) {
        tellWriteFailure(roster.status);
        return false;
    }
    const int number = LowestFreeStudentNumber(roster.records);
    if (number == 0) {
        platform::msgBox(RosterFullMessage, MsgButtons::Ok, MsgIcon::Exclamation, std::string());
        return false;
    }
    auto file = platform::RecordFile::open(gRecordsPath, RosterFileName, RosterRecordLength);
    if (!file) {
        tellWriteFailure(file.status());
        return false;
    }
    // Record numbers count from 1, so writing at count + 1 appends; a failed count is reported
    // with its own status.
    auto count = file->count();
    const platform::FileStatus written =
        count ? file->write(*count + 1, MakeRosterRecord(name, number)) : count.status();
    if (!written) {
        tellWriteFailure(written);
        return false;
    }
    return true;
}

bool FrmStudents::FileEditStudent(int number, const std::string &name)
{
    auto file = platform::RecordFile::open(gRecordsPath, RosterFileName, RosterRecordLength);
    if (!file) {
        tellWriteFailure(file.status());
        return false;
    }
    auto records = file->readAll();
    if (!records) {
        tellWriteFailure(records.status());
        return false;
    }
    // Every record with the number is renamed, not only the first, and its number and class fields
    // (from character 22) are kept. Damaged records have no number and are passed over. A failed
    // write stops the loop, with earlier records already rewritten.
    for (std::size_t i = 0; i < records->size(); ++i) {
        const std::string &r = (*records)[i];
        if (RosterNumber(r) != number)
            continue;
        const platform::FileStatus written =
            file->write(static_cast<int>(i) + 1, PadField(name, RosterNameLength) + r.substr(21));
        if (!written) {
            tellWriteFailure(written);
            return false;
        }
    }
    return true;
}

bool FrmStudents::FileDeleteStudent(int number, int mode)
{
    platform::FileStatus status;
    // Mode 1 rewrites the roster through STUDENTS.TMP, keeping every record whose number differs,
    // damaged records included. Mode 2 empties the file, and any other mode writes nothing.
    if (mode == 1) {
        auto kept = platform::removeRecords(
            gRecordsPath, RosterFileName, RosterWorkFileName, RosterRecordLength,
            [number](const std::string &r) { return RosterNumber(r) != number; },
            platform::ReplaceOptions{true});
        status = kept ? platform::FileStatus::success() : kept.status();
    } else if (mode == 2) {
        status = platform::RecordFile::truncate(gRecordsPath, RosterFileName);
    }
    if (!status.ok()) {
        tellWriteFailure(status);
        return false;
    }
    return true;
}

void FrmStudents::AddStudent()
{
    // Refused before the teacher types a name that could not be kept.
    if (LowestFreeStudentNumber(ReadRoster(gRecordsPath).records) == 0) {
        platform::msgBox(RosterFullMessage, MsgButtons::Ok, MsgIcon::Exclamation, std::string());
        return;
    }
    FrmAddStudent &dialog = frmAddStudent();
    dialog.setCaption("Add Student");
    dialog.Label2.setCaption("In the box below, enter name of student to add");
    // -1 matches no list index, so the duplicate check in cmdOK_Click compares the new name with
    // every entry.
    dialog.editedEntry = -1;
    dialog.showModal();
    // gDialogOK is -1 only after OK, and an empty name adds nobody. FileAddStudent reports its own
    // failures, so the list is simply reread afterwards.
    if (gDialogOK != 0 && !gDialogText.empty()) {
        FileAddStudent(gDialogText);
        UpdateStudentList();
        SetButtonStates(1, 0, 0, 1);
    }
}

void FrmStudents::EditStudent()
{
    const int at = lstStudents.listIndex();
    if (at < 0) {
        platform::msgBox("You must select a student from the class roster.");
        return;
    }
    const std::string entry = lstStudents.list(at);
    // The first 21 characters of an entry are the name field.
    const std::string name = platform::Trim(platform::Left(entry, 21));
    const int number = entryNumber(entry);
    FrmAddStudent &dialog = frmAddStudent();
    dialog.setCaption("Edit Student Name");
    dialog.Label2.setCaption("In the box below, enter new name of student: " + name);
    // Passing the edited entry's index lets the dialog skip that entry in its duplicate check, so
    // a name can be kept or have its case changed.
    dialog.editedEntry = at;
    dialog.showModal();
    if (gDialogOK != 0 && !gDialogText.empty()) {
        FileEditStudent(number, gDialogText);
        UpdateStudentList();
    }
}

void FrmStudents::DeleteStudent()
{
    const int at = lstStudents.listIndex();
    if (at < 0) {
        platform::msgBox("You must select a student to delete from the class roster.");
        return;
    }
    const std::string entry = lstStudents.list(at);
    int number = entryNumber(entry);
    if (platform::msgBox("Are you sure you want to delete this student?\r\n\r\n" +
                             platform::Left(entry, 21),
                         MsgButtons::YesNo, MsgIcon::Exclamation,
                         std::string()) != MsgResult::Yes) {
        // Declining clears the selection, so edit and delete go off again.
        lstStudents.setListIndex(-1);
        SetButtonStates(1, 0, 0, 1);
        return;
    }
    // The number goes to the next student added, so no record of it may stay behind; while
    // the records cannot be erased, the student stays on the roster.
    const bool erased = EraseStudentRecords(number, 1, true) &&
        (number <= 0 || EraseDiagnosticResults(number));
    // The && stops at the first failure: diagnostic results are erased only after the other
    // records were, and not at all for a number of 0 or less.
    if (erased)
        FileDeleteStudent(number, 1);
    else
        platform::msgBox(NotDeletedMessage, MsgButtons::Ok, MsgIcon::Exclamation, std::string());
    // The list is reread whether or not the student was deleted, which also drops the selection.
    UpdateStudentList();
}

void FrmStudents::EraseAllStudents()
{
    if (platform::msgBox("Are you sure you want to clear ALL student names?", MsgButtons::YesNo,
                         MsgIcon::Exclamation, std::string()) != MsgResult::Yes)
        return;
    int all = -1;
    // Both erasures must succeed before the roster is emptied; if either fails, the names stay and
    // the list is refilled.
    if (!EraseStudentRecords(0, 2, true) || !EraseDiagnosticResults(all)) {
        platform::msgBox(NotClearedMessage, MsgButtons::Ok, MsgIcon::Exclamation, std::string());
        UpdateStudentList();
        return;
    }
    // The list is cleared directly rather than reread, and only Add stays on, since no name is
    // left to select.
    FileDeleteStudent(0, 2);
    lstStudents.clear();
    SetButtonStates(1, 0, 0, 0);
}

FrmStudents &frmStudents()
{
    return platform::DefaultInstance<FrmStudents>::get();
}

bool frmStudentsLoaded()
{
    return platform::DefaultInstance<FrmStudents>::exists();
}

// ---- the name-entry dialog -------------------------------------------------------------------

FrmAddStudent::FrmAddStudent()
    : platform::Form("frmAddStudent"),
      Label2(this, "Label2"),
      txtName(this, "txtName"),
      Label1(this, "Label1"),
      cmdOK(this, "cmdOK"),
      cmdCancel(this, "cmdCancel")
{
    setWidth(5520);
    setHeight(3120);
    setBackColor(platform::rgb(192, 192, 192));

    Label2.setFont(makeFont("MS Sans Serif", 9.75, true));
    Label2.setWordWrap(true);
    Label2.setBackTransparent(true);
    Label2.move(240, 180, 4920, 600);

    txtName.setFont(makeFont("Arial", 12, true));
    // The box holds at most the 21 characters of the roster's name field.
    txtName.setMaxLength(RosterNameLength);
    txtName.move(240, 840, 4920, 420);

    Label1.setCaption("(Max 21 characters)");
    Label1.setFont(makeFont("MS Sans Serif", 8.25, false));
    Label1.setBackTransparent(true);
    Label1.move(240, 1320, 4920, 255);

    cmdOK.setCaption("OK");
    cmdOK.setFont(makeFont("MS Sans Serif", 8.25, true));
    cmdOK.setDefault(true);
    cmdOK.move(1200, 1800, 1215, 435);
    cmdCancel.setCaption("Cancel");
    cmdCancel.setFont(makeFont("MS Sans Serif", 8.25, true));
    cmdCancel.setCancel(true);
    cmdCancel.move(3000, 1800, 1215, 435);

    cmdOK.onClick = [this] { cmdOK_Click(); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };

    // Without a QCoreApplication no watcher is installed. The destructor removes the filter this
    // constructor installed, so the application never calls into a destroyed watcher.
    if (QCoreApplication::instance()) {
        m_keyWatcher = std::make_unique<UnencodableKeyWatcher>(txtName);
        QCoreApplication::instance()->installEventFilter(m_keyWatcher.get());
    }
}

FrmAddStudent::~FrmAddStudent()
{
    if (m_keyWatcher && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(m_keyWatcher.get());
}

void FrmAddStudent::Form_Load()
{
    CenterForm(*this);
    // The box is emptied each time the dialog loads, so a cancelled name does not reappear.
    txtName.setText("");
    // Closing the dialog any way but OK is a cancel.
    gDialogOK = 0;
}

void FrmAddStudent::cmdOK_Click()
{
    // Surrounding blanks are dropped before the name is compared or returned.
    gDialogText = platform::Trim(txtName.text());
    const std::string wanted = platform::UCase(gDialogText);
    // Names are compared, ignoring case, with each entry's trimmed 21-character name field, so
    // "ann lee" matches "Ann Lee". An empty name matches nothing here, and the callers ignore it.
    // When the students window is not loaded, no check is made.
    if (frmStudentsLoaded()) {
        const platform::ListBox &list = frmStudents().lstStudents;
        for (int i = 0; i < list.listCount(); ++i) {
            if (i == editedEntry)
                continue;
            if (platform::UCase(platform::Trim(platform::Left(list.list(i), 21))) == wanted &&
                !wanted.empty()) {
                platform::msgBox("Another student already has the name \"" + gDialogText +
                                     "\".\r\n\r\nPlease try another name.",
                                 MsgButtons::Ok, MsgIcon::Exclamation, std::string());
                return;
            }
        }
    }
    gDialogOK = -1;
    unload();
}

void FrmAddStudent::cmdCancel_Click()
{
    // Cancel leaves gDialogText unchanged; callers look at gDialogOK first.
    gDialogOK = 0;
    unload();
}

FrmAddStudent &frmAddStudent()
{
    return platform::DefaultInstance<FrmAddStudent>::get();
}

bool frmAddStudentLoaded()
{
    return platform::DefaultInstance<FrmAddStudent>::exists();
}
