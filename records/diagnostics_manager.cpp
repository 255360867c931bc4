/*
 * Reads Diag.dat's 72-character records, lists each under its student's roster name, and routes
 * the six buttons to showing, printing or erasing diagnostic reports. Clicking a line copies its
 * record into gSelectedDiagnosticRecord, which the single-student display and print pass on; erase
 * instead reads the student number from the selected line. Display clears the report window's list
 * and lets BuildDiagnosticReport append to it; print sets the printer up around
 * PrintDiagnosticReport. Each erase reloads the list afterwards, and every file access goes
 * through RetryRecordFileAccess so that a station writing Diag.dat is waited for.
 */
#include "records/diagnostics_manager.h"

#include "engine/text/frmpr.h"
#include "records/diagnostic_report.h"
#include "records/records_list.h"
#include "records/activity_records.h"
#include "records/report_print.h"
#include "records/retry.h"
#include "records/roster.h"
#include "records/state.h"

#include "platform/basic.h"
#include "platform/printer.h"
#include "platform/recordfile.h"
#include "platform/runtime.h"

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// Every record of Diag.dat has this length: the file is opened with it, and a selected line whose
// tail has any other length ends the program.
constexpr int DiagnosticRecordChars = 72;
const char *const DiagnosticFile = "Diag.dat";
// The work file that removeRecords is given when it rewrites Diag.dat.
const char *const DiagnosticWorkFile = "Diag.TMP";

platform::Font sans(double size, bool bold)
{
    return platform::makeFont("MS Sans Serif", size, bold);
}

// Reads Diag.dat with writers kept out meanwhile, waiting for a station that is writing its
// test as every reader and writer of the file does. A missing file is an empty one (made when
// the folder allows it); nullopt when the file is there but cannot be read (the user was told,
// once).
std::optional<std::vector<std::string>> readDiagnosticRecords()
{
    std::vector<std::string> records;
    const platform::FileStatus status = RetryRecordFileAccess([&] {
        auto file = platform::RecordFile::open(gRecordsPath, DiagnosticFile, DiagnosticRecordChars,
                                               platform::OpenMode::ReadDenyWrite);
        // Any failure other than a lock is retried with an open that never creates the file, so
        // even a folder where the file cannot be made tells a missing file apart: NotFound gives
        // success with records left empty. A Locked error skips this and goes back to
        // RetryRecordFileAccess.
        if (!file && file.error() != platform::FileErrc::Locked) {
            file = platform::RecordFile::open(gRecordsPath, DiagnosticFile, DiagnosticRecordChars,
                                              platform::OpenMode::ReadDenyWrite,
                                              platform::Create::Never);
            if (!file && file.error() == platform::FileErrc::NotFound)
                return platform::FileStatus::success();
        }
        if (!file)
            return file.status();
        auto all = file->readAll();
        if (!all)
            return all.status();
        // Records are taken only from a whole read, so a failed attempt leaves nothing
        // half-filled.
        records = std::move(*all);
        return platform::FileStatus::success();
    });
    if (status.ok())
        return records;
    platform::msgBox("Failed in attempt to read file Diag.dat\r\n\r\n" + status.description());
    return std::nullopt;
}

} // namespace

bool EraseCourseDiagnosticResults(int studentNumber)
{
    // Waits for a station that is writing its test, as the writers do.
    const platform::FileStatus erased = RetryRecordFileAccess([&] {
        return platform::removeRecords(
                   gRecordsPath, DiagnosticFile, DiagnosticWorkFile, DiagnosticRecordChars,
                   [studentNumber](const std::string &r) {
                       // The predicate keeps a record by returning true, so other courses' records
                       // always stay, and with -1 every record of this course goes, damaged ones
                       // too. For student 7, a record of this course whose student field is 7 is
                       // removed, one whose field is 12 stays, and one whose field is no number
                       // compares unequal to 7 and stays.
                       if (platform::Left(r, 2) != ThisCourseCode)
                           return true;
                       return studentNumber != -1 && RecordNumberField(r, 5, 2) != studentNumber;
                   },
                   platform::ReplaceOptions{true})
            .status();
    });
    if (erased.ok())
        return true;
    platform::msgBox("The diagnostic test results could not be erased.\r\n\r\n" +
                         erased.description(),
                     MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
}

// ---- the manager window ----------------------------------------------------------------------

FrmDiagnostics::FrmDiagnostics()
    : platform::Form("frmDiagnostics"),
      Label1(this, "Label1"),
      lstStudents(this, "lstStudents"),
      cmdSelected(this, "cmdSelected", 0, 2),
      cmdAll(this, "cmdAll", 0, 2),
      cmdMenu(this, "cmdMenu")
{
    setCaption("Managing Diagnostic Test Results");
    setWidth(10200);
    setHeight(6300);
    setBackColor(platform::rgb(192, 192, 192));

    Label1.setCaption("Diagnostic Test Results");
    Label1.setFont(sans(9.75, true));
    Label1.setAlignment(platform::Align::Center);
    Label1.setBackTransparent(true);
    Label1.move(360, 180, 3600, 300);

    lstStudents.setSorted(true);
    // Fixed pitch, so that the record after the 50 characters of the name stays out of sight.
    lstStudents.setFont(platform::makeFont("Courier New", 9.75, true));
    lstStudents.move(360, 540, 3600, 4200);

    const char *selectedCaptions[] = {"Display Diagnostic Test Results for Selected Student",
                                      "Print Diagnostic Test Results for Selected Student",
                                      "Erase Diagnostic Test Results for Selected Student"};
    const char *allCaptions[] = {"Display Diagnostic Test Results for All Students Shown In List",
                                 "Print Diagnostic Test Results for All Students Shown In List",
                                 "Erase Diagnostic Test Results for All Students Shown In List"};
    // Button index i means the same in both stacks (0 display, 1 print, 2 erase), the order the
    // click handlers switch on. The selected-student stack starts at 540 and the all-students
    // stack at 2700, with buttons 660 twips apart.
    for (int i = 0; i <= 2; ++i) {
        cmdSelected(i).setCaption(selectedCaptions[i]);
        cmdSelected(i).setFont(sans(8.25, true));
        cmdSelected(i).move(4320, 540 + i * 660, 5400, 495);
        cmdAll(i).setCaption(allCaptions[i]);
        cmdAll(i).setFont(sans(8.25, true));
        cmdAll(i).move(4320, 2700 + i * 660, 5400, 495);
    }
    cmdMenu.setCaption("Return to Menu");
    cmdMenu.setFont(sans(8.25, true));
    cmdMenu.move(4320 + 1800, 5040 - 180, 1800, 495);

    lstStudents.onClick = [this] { lstStudents_Click(); };
    cmdSelected.setOnClick([this](int i) { cmdSelected_Click(i); });
    cmdAll.setOnClick([this](int i) { cmdAll_Click(i); });
    cmdMenu.onClick = [this] { cmdMenu_Click(); };
}

void FrmDiagnostics::Form_Load()
{
    CenterForm(*this);
    UpdateStudentList();
    cmdMenu.setFocus(); // not the list, which would select its top line by itself
}

void FrmDiagnostics::UpdateStudentList()
{
    lstStudents.clear();
    // On a failed read the list stays empty, so all six buttons below end up disabled.
    const auto records = readDiagnosticRecords();
    if (records) {
        const std::map<int, std::string> names = RosterNames(gRecordsPath);
        bool damaged = false;
        for (const std::string &record : *records) {
            // A student field that is no number names nobody (not student 0): not listed.
            const std::optional<int> number = RecordNumberField(record, 5, 2);
            if (!number) {
                damaged = true;
                continue;
            }
            const auto found = names.find(*number);
            // A number missing from the roster still gets a line, under a blank name of 50 spaces.
            const std::string name = found != names.end() ? found->second : std::string();
            lstStudents.addItem(PadField(name, 50) + record);
        }
        if (damaged)
            platform::msgBox(DamagedDiagnosticRecordsMessage);
    }
    // Reloading drops any selection, so the selected-student buttons stay off until the next
    // click; the all-students buttons are on only when at least one line was listed.
    lstStudents.setListIndex(-1);
    const int any = lstStudents.listCount() > 0 ? 1 : 0;
    SetButtonStates(any, any, any, 0, 0, 0);
}

std::string FrmDiagnostics::selectedLine() const
{
    const int i = lstStudents.listIndex();
    return i >= 0 ? lstStudents.list(i) : std::string();
}

void FrmDiagnostics::lstStudents_Click()
{
    if (lstStudents.listIndex() < 0)
        return; // the selection was cleared, not made
    // The characters from 51 onward are the record, after the 50-character padded name.
    gSelectedDiagnosticRecord = platform::Mid(selectedLine(), 51);
    if (static_cast<int>(gSelectedDiagnosticRecord.size()) != DiagnosticRecordChars)
        platform::endProgram("Diagnostic record of the wrong length");
    // Another course's test can be shown and printed here but is that course's to erase.
    const int erasable = platform::Left(gSelectedDiagnosticRecord, 2) == ThisCourseCode ? 1 : 0;
    SetButtonStates(1, 1, 1, 1, 1, erasable);
}

void FrmDiagnostics::SetButtonStates(int allDisplay, int allPrint, int allErase,
                                     int selectedDisplay, int selectedPrint, int selectedErase)
{
    const int states[] = {allDisplay, allPrint, allErase, selectedDisplay, selectedPrint,
                          selectedErase};
    for (int i = 0; i < 6; ++i) {
        platform::CommandButton &b = i < 3 ? cmdAll(i) : cmdSelected(i - 3);
        if (states[i] == 0)
            b.setEnabled(false);
        else if (states[i] == 1)
            b.setEnabled(true);
    }
}

int FrmDiagnostics::SelectedStudentNumber() const
{
    // Only records whose student field is a number are listed.
    return RecordNumberField(selectedLine(), 55, 2).value_or(-2);
}

std::string FrmDiagnostics::SelectedStudentName() const
{
    // Only the first 21 characters of the padded name, trimmed, go into captions and the erase
    // prompt.
    return platform::Trim(platform::Left(selectedLine(), 21));
}

void FrmDiagnostics::cmdAll_Click(int index)
{
    switch (index) {
    case 0: DisplayDiagnosticDataAll(); break;
    case 1: PrintDiagnosticDataAll(); break;
    case 2: EraseDiagnosticDataAll(); break;
    default: break;
    }
}

void FrmDiagnostics::cmdSelected_Click(int index)
{
    switch (index) {
    case 0: DisplayDiagnosticData(); break;
    case 1: PrintDiagnosticData(); break;
    case 2: EraseDiagnosticData(); break;
    default: break;
    }
}

void FrmDiagnostics::cmdMenu_Click()
{
    unload();
}

void FrmDiagnostics::DisplayDiagnosticDataAll()
{
    FrmDisplayDiagnostics &w = frmDisplayDiagnostics();
    w.setCaption("STUDENT DIAGNOSTICS: All Students");
    w.lblHeading.setCaption("Diagnostic Test Results");
    // BuildDiagnosticReport appends, so the old lines are cleared first; the caption and heading
    // are set before it, and the window is shown after.
    w.lstRecords.clear();
    BuildDiagnosticReport("ALL");
    w.showModal();
}

void FrmDiagnostics::DisplayDiagnosticData()
{
    FrmDisplayDiagnostics &w = frmDisplayDiagnostics();
    w.setCaption("STUDENT DIAGNOSTICS: " + SelectedStudentName());
    w.lblHeading.setCaption("Diagnostic Test Results");
    w.lstRecords.clear();
    BuildDiagnosticReport(gSelectedDiagnosticRecord);
    w.showModal();
}

namespace {
// This is the order PrintDiagnosticReport needs: portrait, then BeginPrintout(11), then the
// report. The document is finished only when the report says it printed.
void printDiagnostics(const std::string &recordOrAll)
{
    PrintJob job("Diagnostic Test Results");
    platform::printer().setOrientation(platform::Orientation::Portrait);
    BeginPrintout(11);
    if (PrintDiagnosticReport(recordOrAll, job))
        job.finish();
}
} // namespace

void FrmDiagnostics::PrintDiagnosticDataAll()
{
    printDiagnostics("ALL");
}

void FrmDiagnostics::PrintDiagnosticData()
{
    printDiagnostics(gSelectedDiagnosticRecord);
}

void FrmDiagnostics::EraseDiagnosticDataAll()
{
    if (platform::msgBox(
            "Are you sure you want to erase the Diagnostic Test results for ALL students?",
            MsgButtons::YesNo, MsgIcon::Exclamation, std::string()) == MsgResult::Yes)
        EraseCourseDiagnosticResults(-1);
    // The list is reloaded whatever the answer, and whether or not the erase succeeded.
    UpdateStudentList();
}

void FrmDiagnostics::EraseDiagnosticData()
{
    // The number and name come from the selected line before the prompt. A failed erase has
    // already told the user, and the reload below shows what is left.
    const int number = SelectedStudentNumber();
    const std::string name = SelectedStudentName();
    if (platform::msgBox("Are you sure you want to erase this student's Diagnostic Test "
                         "results?\r\n\r\n" + name,
                         MsgButtons::YesNo, MsgIcon::Exclamation,
                         std::string()) == MsgResult::Yes) {
        // A negative number must not be taken for "every student".
        if (number >= 0)
            EraseCourseDiagnosticResults(number);
    }
    UpdateStudentList();
}

FrmDiagnostics &frmDiagnostics()
{
    return platform::DefaultInstance<FrmDiagnostics>::get();
}

bool frmDiagnosticsLoaded()
{
    return platform::DefaultInstance<FrmDiagnostics>::exists();
}

// ---- the report window -----------------------------------------------------------------------

FrmDisplayDiagnostics::FrmDisplayDiagnostics()
    : platform::Form("frmDisplayDiagnostics"),
      lblHeading(this, "lblHeading"),
      lstRecords(this, "lstRecords"),
      lstWork(this, "lstWork"),
      cmdOK(this, "cmdOK")
{
    const platform::Font courier = platform::makeFont("Courier New", 9.75, false);
    const int charPixels = platform::fonts::charAdvance(courier, 'M');
    // The list fits 94 characters of the fixed-pitch font, measured by 'M', plus 22 pixels,
    // converted to twips. With an 8-pixel character and 15 twips per pixel that is (752 + 22) * 15
    // = 11610.
    const double listWidth = (94 * charPixels + 4 + 18) * platform::TwipsPerPixel;

    // The form adds a 240-twip margin on each side of the list and both window borders.
    setWidth(listWidth + 480 + 2 * platform::frame::Border * platform::TwipsPerPixel);
    setHeight(8400);
    setBackColor(platform::rgb(192, 192, 192));

    lblHeading.setFont(sans(12, true));
    lblHeading.setAlignment(platform::Align::Center);
    lblHeading.setBackTransparent(true);
    lblHeading.move(240, 120, listWidth, 360);

    lstRecords.setFont(courier);
    lstRecords.move(240, 540, listWidth, 6600);

    lstWork.setSorted(true);
    lstWork.setVisible(false);
    lstWork.move(240, 540, 1200, 600);

    cmdOK.setCaption("Close");
    cmdOK.setFont(sans(8.25, true));
    // 735 is half of the button's 1470 width, which centres the button under the list.
    cmdOK.move(240 + listWidth / 2 - 735, 7320, 1470, 495);
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void FrmDisplayDiagnostics::Form_Load()
{
    CenterForm(*this);
    cmdOK.setFocus(); // not the list, which would mark its top line by itself
}

void FrmDisplayDiagnostics::cmdOK_Click()
{
    unload();
}

FrmDisplayDiagnostics &frmDisplayDiagnostics()
{
    return platform::DefaultInstance<FrmDisplayDiagnostics>::get();
}

bool frmDisplayDiagnosticsLoaded()
{
    return platform::DefaultInstance<FrmDisplayDiagnostics>::exists();
}
