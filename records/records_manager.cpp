/*
 * Erases activity records and runs the teacher's records window. EraseStudentRecords rewrites the
 * activity records file under RetryRecordFileAccess, keeping each record by a test chosen from the
 * mode and allCourses. Afterwards it reloads the logged-in student's progress codes, summarizes
 * unit progress and calls the menu hook, whether or not the rewrite worked. FrmRecords lays out
 * its controls in the constructor and routes their events to the handlers. The selected-student
 * actions read the student's number and name back out of the list line that FillRosterList built,
 * and the passing-percent options write the shared gTestPassingPercent.
 */
#include "records/records_manager.h"

#include "engine/flow/layer_hooks.h"
#include "engine/text/frmpr.h"
#include "records/activity_records.h"
#include "records/layer_hooks.h"
#include "records/progress_codes.h"
#include "records/records_list.h"
#include "records/report_print.h"
#include "records/retry.h"
#include "records/roster.h"
#include "records/state.h"

#include "platform/basic.h"
#include "platform/recordfile.h"
#include "platform/runtime.h"

#include <functional>
#include <optional>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;
using platform::makeFont;

namespace {

// A record belongs to this course when its first two characters equal ThisCourseCode.
bool isThisCourse(const std::string &record)
{
    return platform::Left(record, 2) == ThisCourseCode;
}

// The student number of a record; a field that is no number names nobody, so its record is
// kept by every erasure of one student.
std::optional<int> studentOf(const std::string &record)
{
    return RecordNumberField(record, 5, 2);
}

} // namespace

bool EraseStudentRecords(int studentNumber, int mode, bool allCourses)
{
    // A station that is appending holds the file for a moment: the erasure waits for it as
    // the writers do.
    const platform::FileStatus status = RetryRecordFileAccess([&] {
        // Any other mode leaves the file untouched and counts as success, yet the reload and menu
        // redraw below still run.
        if (mode != 1 && mode != 2)
            return platform::FileStatus::success();
        // Erasing every student of every course needs no filter: the whole file is emptied.
        if (mode == 2 && allCourses)
            return platform::RecordFile::truncate(gRecordsPath, ActivityRecordsFile);
        std::function<bool(const std::string &)> keep;
        if (mode == 1)
            keep = [&](const std::string &r) {
                // An empty optional compares unequal to any int, so a record with no readable
                // number is always kept. Example: erasing student 3 with allCourses false drops
                // student 3's records of this course, but keeps student 3's records of other
                // courses and every other student's records.
                return studentOf(r) != studentNumber || !(allCourses || isThisCourse(r));
            };
        else
            keep = [](const std::string &r) { return !isThisCourse(r); };
        // The kept records are written through the work file at the fixed record length, and only
        // the resulting status is handed back to the retry loop.
        return platform::removeRecords(gRecordsPath, ActivityRecordsFile, ActivityRecordsWorkFile,
                                       ActivityRecordLength, keep, platform::ReplaceOptions{true})
            .status();
    });
    // A failed rewrite is reported here, and the caller also gets false.
    if (!status.ok())
        platform::msgBox("The records could not be erased.\r\n\r\n" + status.description(),
                         MsgButtons::Ok, MsgIcon::Exclamation);

    // Progress codes are reloaded only while record keeping is on, and always for the logged-in
    // class and student, not for the erased one.
    if (gRecordKeepingEnabled == 1)
        LoadProgressCodes(gClassNum, gStudentNum);
    SummarizeUnitProgress();
    // The hook has to be set, because it is called unconditionally; Required is given its name.
    Required(gRecordsHooks.menuLessonDataChanged, "menuLessonDataChanged")();
    return status.ok();
}

// The control arrays are built with the bounds 1 to 3, and 1 to 5 for the options, so their
// handlers receive 1-based indexes.
FrmRecords::FrmRecords()
    : platform::Form("frmRecords"),
      Label1(this, "Label1"),
      lstStudents(this, "lstStudents"),
      cmdAll(this, "cmdAll", 1, 3),
      cmdSelected(this, "cmdSelected", 1, 3),
      cmdMenu(this, "cmdMenu"),
      fraTestPassingPercent(this, "fraTestPassingPercent"),
      optTestPassingPercent(&fraTestPassingPercent, "optTestPassingPercent", 1, 5)
{
    setCaption("Managing Student Records");
    setWidth(10080);
    setHeight(6600);
    setBackColor(platform::rgb(192, 192, 192));

    Label1.setCaption("Student List");
    Label1.setFont(makeFont("MS Sans Serif", 9.75, true));
    Label1.setAlignment(platform::Align::Center);
    Label1.setBackTransparent(true);
    Label1.move(360, 180, 3840, 300);

    lstStudents.setSorted(true);
    lstStudents.setFont(makeFont("Courier New", 12, true));
    lstStudents.move(360, 540, 3840, 4500);

    const char *allCaptions[] = {"&Display Records for All Students",
                                 "&Print Records for All Students",
                                 "&Erase Records for All Students"};
    const char *selectedCaptions[] = {"D&isplay Records for Selected Student",
                                      "Pri&nt Records for Selected Student",
                                      "Er&ase Records for Selected Student"};
    // The selected-student buttons stack 600 twips apart from 540 (tops 540, 1140, 1740), and the
    // all-students buttons do the same from 2520 (tops 2520, 3120, 3720), above the frame at 4440.
    for (int i = 1; i <= 3; ++i) {
        cmdSelected(i).setCaption(selectedCaptions[i - 1]);
        cmdSelected(i).setFont(makeFont("MS Sans Serif", 8.25, true));
        cmdSelected(i).move(4560, 540 + (i - 1) * 600, 4920, 495);
        cmdAll(i).setCaption(allCaptions[i - 1]);
        cmdAll(i).setFont(makeFont("MS Sans Serif", 8.25, true));
        cmdAll(i).move(4560, 2520 + (i - 1) * 600, 4920, 495);
    }

    fraTestPassingPercent.setCaption("Test Passing Percent");
    fraTestPassingPercent.setFont(makeFont("MS Sans Serif", 8.25, true));
    fraTestPassingPercent.move(4560, 4440, 4920, 600);
    const char *percents[] = {"60 %", "70 %", "80 %", "90 %", "100 %"};
    for (int i = 1; i <= 5; ++i) {
        optTestPassingPercent(i).setCaption(percents[i - 1]);
        optTestPassingPercent(i).setFont(makeFont("MS Sans Serif", 8.25, true));
        // Options sit 960 apart inside the frame. The fifth starts at 150 + 4 × 960 = 3990 and
        // ends at 4890, within the frame's 4920 width.
        optTestPassingPercent(i).move(150 + (i - 1) * 960, 270, 900, 255);
    }

    cmdMenu.setCaption("&Return to Menu");
    cmdMenu.setFont(makeFont("MS Sans Serif", 8.25, true));
    cmdMenu.move(3960, 5340, 2160, 495);

    lstStudents.onClick = [this] { lstStudents_Click(); };
    cmdAll.setOnClick([this](int i) { cmdAll_Click(i); });
    cmdSelected.setOnClick([this](int i) { cmdSelected_Click(i); });
    cmdMenu.onClick = [this] { cmdMenu_Click(); };
    optTestPassingPercent.setOnClick([this](int i) { optTestPassingPercent_Click(i); });
}

void FrmRecords::Form_Load()
{
    CenterForm(*this);
    UpdateStudentList();
    // Only the three all-students buttons start enabled. The selected-student buttons stay off
    // until a name is clicked.
    SetButtonStates(1, 1, 1, 0, 0, 0);
    cmdMenu.setFocus(); // not the list, which would select its top name by itself
    // The records list sort returns to field 1 and direction 1 each time the window loads.
    gRecordSortField = 1;
    gRecordSortDirection = 1;
    // The option in force is the one shown: the passing percent stays what it was.
    for (int i = 1; i <= 5; ++i)
        if (gTestPassingPercent == 50 + 10 * i)
            optTestPassingPercent(i).setValue(true);
}

void FrmRecords::UpdateStudentList()
{
    FillRosterList(lstStudents);
}

void FrmRecords::SetButtonStates(int displayAll, int printAll, int eraseAll, int displaySelected,
                                 int printSelected, int eraseSelected)
{
    const int states[] = {displayAll, printAll, eraseAll, displaySelected, printSelected,
                          eraseSelected};
    for (int i = 0; i < 6; ++i) {
        // Entries 0 to 2 map to cmdAll(1..3) and entries 3 to 5 to cmdSelected(1..3); i − 2 turns
        // 3, 4, 5 into 1, 2, 3.
        platform::CommandButton &b = i < 3 ? cmdAll(i + 1) : cmdSelected(i - 2);
        if (states[i] == 0)
            b.setEnabled(false);
        else if (states[i] == 1)
            b.setEnabled(true);
    }
}

void FrmRecords::lstStudents_Click()
{
    // A click that leaves no item selected (index −1) changes no button.
    if (lstStudents.listIndex() >= 0)
        SetButtonStates(1, 1, 1, 1, 1, 1);
}

void FrmRecords::cmdAll_Click(int index)
{
    switch (index) {
    case 1: DisplayAll(); break;
    case 2: PrintAll(); break;
    case 3: EraseAll(); break;
    default: break;
    }
}

void FrmRecords::cmdSelected_Click(int index)
{
    // Only reachable with a student selected; a cleared selection does nothing.
    if (lstStudents.listIndex() < 0)
        return;
    switch (index) {
    case 1: DisplayRecords(); break;
    case 2: PrintRecords(); break;
    case 3: EraseRecords(); break;
    default: break;
    }
}

void FrmRecords::cmdMenu_Click()
{
    unload();
}

void FrmRecords::optTestPassingPercent_Click(int index)
{
    if (index < 1 || index > 5)
        return;
    // Option i gives 50 + 10i percent, so option 3 gives 80.
    gTestPassingPercent = 50 + 10 * index;
    Required(gRecordsHooks.menuTestPassingPercentChanged, "menuTestPassingPercentChanged")();
}

int FrmRecords::selectedNumber() const
{
    const int i = lstStudents.listIndex();
    // Each list item ends with the student's number in its last two characters (FillRosterList
    // puts it there after 100 spaces), so Val of those two gives the number. With no selection the
    // result is 0.
    return i >= 0 ? static_cast<int>(platform::Val(platform::Right(lstStudents.list(i), 2))) : 0;
}

std::string FrmRecords::selectedName() const
{
    const int i = lstStudents.listIndex();
    // The name is the item's first 21 characters with trailing spaces trimmed. With no selection
    // it is empty.
    return i >= 0 ? platform::RTrim(platform::Left(lstStudents.list(i), 21)) : std::string();
}

void FrmRecords::DisplayAll()
{
    // −1 loads the records of every student.
    LoadRecordList(-1);
    FrmDisplay &w = frmDisplay();
    w.setCaption("STUDENT RECORDS: All Students");
    w.showModal();
}

void FrmRecords::DisplayRecords()
{
    const int number = selectedNumber();
    // The sort is reset to field 1 before loading. When the list comes back empty, no display
    // window is opened.
    gRecordSortField = 1;
    LoadRecordList(number);
    if (gRecordListCount == 0)
        return;
    FrmDisplay &w = frmDisplay();
    w.setCaption("STUDENT RECORDS: " + selectedName());
    w.showModal();
}

void FrmRecords::PrintAll()
{
    PrintStudentRecords(-1);
}

void FrmRecords::PrintRecords()
{
    PrintStudentRecords(selectedNumber());
}

void FrmRecords::EraseAll()
{
    // Mode 2 with allCourses left at false erases every student's records of this course only; the
    // number passed is not used by that mode.
    if (platform::msgBox("Are you sure you want to erase the records for ALL students?",
                         MsgButtons::YesNo, MsgIcon::Exclamation,
                         std::string()) == MsgResult::Yes)
        EraseStudentRecords(0, 2);
}

void FrmRecords::EraseRecords()
{
    // The confirmation shows the selected name, and mode 1 then erases that student's records of
    // this course.
    if (platform::msgBox("Are you sure you want to erase this student's records?\r\n\r\n" +
                             selectedName(),
                         MsgButtons::YesNo, MsgIcon::Exclamation,
                         std::string()) == MsgResult::Yes)
        EraseStudentRecords(selectedNumber(), 1);
}

FrmRecords &frmRecords()
{
    // frmRecords() hands out the single default instance; frmRecordsLoaded() only asks whether
    // that instance exists.
    return platform::DefaultInstance<FrmRecords>::get();
}

bool frmRecordsLoaded()
{
    return platform::DefaultInstance<FrmRecords>::exists();
}
