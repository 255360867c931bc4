/*
 * The course's start window: it performs the program's start-up, then lists the units and the
 * chosen unit's lessons with their progress codes. LoadInstallationSetting must set gversion
 * before frmMenu() is first touched. The constructor lays out the controls and binds their
 * handlers. Form_Load then sets the defaults, the records folder and the login, loads the
 * catalogue and the progress codes, gates the menus and fills the unit list. Clicking a unit calls
 * DisplayLessonData, and Start or a double-click runs the lesson. The column's visibility comes
 * from gRecordKeepingEnabled and gShowProgressCodes through ShowMenuProgress, which the Records
 * menu's toggle calls again.
 */
#include "shell/frmmenu.h"

#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "platform/basic.h"
#include "platform/fonts.h"
#include "platform/runtime.h"
#include "records/activity_records.h"
#include "records/diagnostics_manager.h"
#include "records/login.h"
#include "records/network_login.h"
#include "records/progress_codes.h"
#include "records/records_manager.h"
#include "records/session_results.h"
#include "records/state.h"
#include "records/students_window.h"
#include "shell/catalogue.h"
#include "engine/flow/course_info.h"
#include "shell/display_checks.h"
#include "shell/info_windows.h"
#include "shell/run_lesson.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "shell/tour.h"

#include <cmath>

using platform::makeFont;

namespace {

// Splits the student label into two lines: "Student:" above the name.
const std::string CRLF = "\r\n";

// The product family line: the menu's caption and the About box's first line.
const char *const kFamilyLine = "Quillona Mathematics Courseware";
const char *const kSeriesLine = "Fendrix Series";

// The window's background, the navy of rules, frames and title text, and the lighter fill of the
// inner panels.
const platform::Color kBack = platform::rgb(214, 226, 242);
const platform::Color kNavy = platform::rgb(0, 0, 128);
const platform::Color kPanel = platform::rgb(236, 242, 250);

// The lists' font; the progress pictures use it too, so that one unit of their height is one
// list row.
platform::Font listFont()
{
    return makeFont("Arial", 11, true);
}

// A rule is a label filled navy. Its thickness is whichever side is small, for example 30 twips
// high for Line2 or 2 pixels wide for linLessons1.
void rule(platform::Label &l, double left, double top, double width, double height)
{
    l.setBackColor(kNavy);
    l.move(left, top, width, height);
}

// Transparent so the label shows the panel colour behind it. The font is set here, but the colour
// is left to the caller.
void title(platform::Label &l, const std::string &caption, const platform::Font &f)
{
    l.setCaption(caption);
    l.setFont(f);
    l.setBackTransparent(true);
}

// The legend of the progress codes: a blue check mark, a red W and a red T.
QImage legendPicture()
{
    // A 206 x 92 pixel card in pixel coordinates, so the box from (0,0) to (205,91) traces its
    // outermost pixels.
    platform::Surface s(206, 92, platform::rgb(192, 255, 255));
    s.setPixelScale();
    s.line(0, 0, 205, 91, platform::colors::Black, platform::LineBox::Box);
    s.textOut(8, 4, "Progress Code Legend", makeFont("Arial", 9, true, true), platform::colors::Black);
    const platform::Font mark = makeFont("Arial", 11, true);
    const platform::Font text = makeFont("Arial", 8.25, false);
    const platform::Color blue = platform::rgb(0, 0, 255);
    // Each stroke of the check mark is drawn twice, one pixel apart, to make it two pixels thick.
    s.line(10, 34, 14, 41, blue);
    s.line(14, 41, 23, 27, blue);
    s.line(11, 34, 15, 41, blue);
    s.line(15, 41, 24, 27, blue);
    s.textOut(36, 27, "Test passed", text, platform::colors::Black);
    s.textOut(8, 46, "W", mark, platform::colors::Red);
    s.textOut(36, 49, "Work in progress", text, platform::colors::Black);
    s.textOut(10, 68, "T", mark, platform::colors::Red);
    s.textOut(36, 71, "Test attempted, not passed", text, platform::colors::Black);
    return s.image();
}

} // namespace

// A function-local static, so the name exists on first call whatever the order of static
// initialisation. The reference stays valid for the rest of the run.
const std::string &SingleUserSettingName()
{
    static const std::string name = "Single-User Record Keeping";
    return name;
}

const std::string &NetworkSettingName()
{
    static const std::string name = "Network Record Keeping";
    return name;
}

// Must run before frmMenu() is first touched, because Form_Load reads gversion. When
// CourseSettingInt yields no value, gversion becomes 0, and step 12 of Form_Load then ends the
// program because 0 is neither 2 nor 3.
void LoadInstallationSetting()
{
    // A settings file that is there but cannot be used would silently turn a network
    // installation into a single-user one.
    if (const std::string problem = CourseSettingsProblem(); !problem.empty())
        platform::endProgram(problem);
    // A value that is no whole number ("3 # network") is no setting: the menu's check of the
    // setting stops the program rather than run a network installation single-user.
    gversion = CourseSettingInt("RecordKeeping", 2).value_or(0);
}

// ---- the window -------------------------------------------------------------------------------

FrmMenu::FrmMenu()
    : platform::Form("frmMenu"),
      mnuFile(this, "mnuFile", "&File"),
      mnuFileExit(&mnuFile, "mnuFileExit", "E&xit"),
      mnuRecords(this, "mnuRecords", "&Records"),
      mnuRecordsStudents(&mnuRecords, "mnuRecordsStudents", "Manage Student &Names"),
      mnuRecordsSeparator1(&mnuRecords, "mnuRecordsSeparator1", "-"),
      mnuRecordsRecords(&mnuRecords, "mnuRecordsRecords", "Manage Student &Records"),
      mnuRecordsSeparator2(&mnuRecords, "mnuRecordsSeparator2", "-"),
      mnuRecordsSessionSee(&mnuRecords, "mnuRecordsSessionSee", "&See Session Records"),
      mnuRecordsSessionClear(&mnuRecords, "mnuRecordsSessionClear", "&Clear Session Records"),
      mnuRecordsSeparator3(&mnuRecords, "mnuRecordsSeparator3", "-"),
      mnuRecordsProgress(&mnuRecords, "mnuRecordsProgress", "Hide Student Progress Codes"),
      mnuDiagnostics(this, "mnuDiagnostics", "Diagnostics"),
      mnuDiagnosticsTest(&mnuDiagnostics, "mnuDiagnosticsTest", "Diagnostic Test"),
      mnuDiagnosticsSeparator1(&mnuDiagnostics, "mnuDiagnosticsSeparator1", "-"),
      mnuDiagnosticsResults(&mnuDiagnostics, "mnuDiagnosticsResults", "Manage Diagnostic Test Results"),
      mnuHelp(this, "mnuHelp", "&Help"),
      mnuHelpProgramOverview(&mnuHelp, "mnuHelpProgramOverview", "Program Overview"),
      mnuHelpSeparator1(&mnuHelp, "mnuHelpSeparator1", "-"),
      mnuHelpProgramTour(&mnuHelp, "mnuHelpProgramTour", "Program Tour"),
      mnuHelpSeparator2(&mnuHelp, "mnuHelpSeparator2", "-"),
      mnuHelpTechSupport(&mnuHelp, "mnuHelpTechSupport", "Technical Support"),
      mnuHelpSeparator3(&mnuHelp, "mnuHelpSeparator3", "-"),
      mnuHelpAbout(&mnuHelp, "mnuHelpAbout", "&About"),
      lblStudent(this, "lblStudent"),
      Label1(this, "Label1", 1, 3),
      lblProgramMenu(this, "lblProgramMenu"),
      Line1(this, "Line1"),
      Line2(this, "Line2"),
      Line3(this, "Line3"),
      picBackingLeft(this, "picBackingLeft"),
      picUnits(&picBackingLeft, "picUnits"),
      lstChapter(&picUnits, "lstChapter"),
      picProgress1(&picUnits, "picProgress1"),
      picBackingRight(this, "picBackingRight"),
      picLessons1(&picBackingRight, "picLessons1"),
      picLessons11(&picLessons1, "picLessons11"),
      picLessons12(&picLessons1, "picLessons12"),
      lblLessons1(&picLessons11, "lblLessons1"),
      lblLessons2(&picLessons11, "lblLessons2"),
      lblLessons3(&picLessons11, "lblLessons3"),
      lblLessons5(&picLessons12, "lblLessons5"),
      lblLessons4(&picLessons12, "lblLessons4"),
      linLessons1(&picLessons12, "linLessons1"),
      linLessons2(&picLessons12, "linLessons2"),
      lstLesson(&picLessons12, "lstLesson"),
      picProgress2(&picLessons12, "picProgress2"),
      picLegend(this, "picLegend"),
      picInstructions(this, "picInstructions"),
      lblInstructions(&picInstructions, "lblInstructions"),
      cmdStart(this, "cmdStart"),
      lblTestPassPercent(this, "lblTestPassPercent")
{
    // The window opens at 13005 x 10395 twips. Form_Load sets the same size again and then centres
    // the window.
    setCaption(kFamilyLine);
    setKeyPreview(true);
    setBackColor(kBack);
    move(0, 0, 13005, 10395);

    // Title lines.
    lblStudent.setFont(makeFont("MS Sans Serif", 9.75, true));
    lblStudent.setBackTransparent(true);
    lblStudent.setForeColor(kNavy);
    lblStudent.move(150, 240, 1890, 780);
    lblStudent.setVisible(false);
    // Label1 is a control array indexed 1 to 3. Both title captions start empty and are filled by
    // Form_Load once the course title is known.
    Label1(1).setAlignment(platform::Align::Center);
    Label1(1).setForeColor(kNavy);
    title(Label1(1), "", makeFont("Arial", 24, true));
    Label1(1).move(2100, 150, 8700, 600);
    Label1(2).setAlignment(platform::Align::Center);
    title(Label1(2), "", makeFont("Arial", 10, false, true));
    Label1(2).move(2100, 780, 8700, 330);
    rule(Line1, 4500, 1170, 3900, 15);
    lblProgramMenu.setAlignment(platform::Align::Center);
    title(lblProgramMenu, "Program Menu", makeFont("Arial", 14, true));
    lblProgramMenu.move(2100, 1290, 8700, 420);
    rule(Line2, 300, 1860, 12495, 30);
    title(Label1(3), "Units", makeFont("Arial", 12, true));
    Label1(3).move(300, 2160, 5535, 330);

    // The unit list, framed on the left (picture boxes place their children in pixels).
    const int rowHeight = platform::fonts::textHeight(listFont());
    // From here the children of picture boxes are placed in pixels, while the backing boxes
    // themselves are placed in twips on the form.
    picBackingLeft.setBorderStyle(0);
    picBackingLeft.surface().setBackColor(kNavy);
    picBackingLeft.move(300, 2520, 5535, 4995);
    picUnits.setBorderStyle(0);
    picUnits.surface().setBackColor(kPanel);
    // Inset 6 pixels into the navy backing, so the navy shows as a border around the panel.
    picUnits.move(6, 6, 357, 321);
    picProgress1.setBorderStyle(1);
    picProgress1.surface().setBackColor(platform::colors::White);
    picProgress1.surface().setFont(listFont());
    // Exactly 14 list rows tall (plus the border). Form_Load scales it to 14 units, so one unit is
    // one row of the unit list.
    picProgress1.move(6, 10, 22, 14 * rowHeight + 4);
    // Kept hidden: ShowMenuProgress also hides it every time, so the unit list never shows a
    // progress column.
    picProgress1.setVisible(false);
    lstChapter.setFont(listFont());
    lstChapter.move(32, 8, 317, 305);

    // The lesson area on the right: the unit's heading, then the lesson list with its progress
    // column on its left.
    picBackingRight.setBorderStyle(0);
    picBackingRight.surface().setBackColor(kNavy);
    picBackingRight.move(6270, 2520, 6525, 4995);
    picLessons1.setBorderStyle(0);
    picLessons1.surface().setBackColor(kPanel);
    // The panel is 321 pixels tall. The heading box takes 46 of them and the list box takes the
    // remaining 275 below it.
    picLessons1.move(6, 6, 423, 321);
    picLessons11.setBorderStyle(0);
    picLessons11.surface().setBackColor(kPanel);
    picLessons11.move(0, 0, 423, 46);
    picLessons12.setBorderStyle(0);
    picLessons12.surface().setBackColor(kPanel);
    picLessons12.move(0, 46, 423, 275);
    title(lblLessons1, "Unit", makeFont("Arial", 12, true));
    lblLessons1.move(10, 12, 40, 22);
    title(lblLessons2, "", makeFont("Arial", 12, true));
    lblLessons2.move(50, 12, 30, 22);
    title(lblLessons3, "", makeFont("Arial", 12, true));
    lblLessons3.setForeColor(kNavy);
    lblLessons3.move(82, 12, 335, 22);
    title(lblLessons4, "Progress", makeFont("Arial", 8.25, true));
    lblLessons4.move(4, 6, 60, 16);
    title(lblLessons5, "Lesson", makeFont("Arial", 9.75, true));
    lblLessons5.move(76, 4, 120, 18);
    rule(linLessons2, 4, 24, 415, 2);
    lstLesson.setFont(listFont());
    // Ten rows of the list font plus a few pixels, so the list lines up with picProgress2's
    // ten-row height.
    lstLesson.move(70, 32, 347, 10 * rowHeight + 4 + 2);
    // The progress column beside the list's rows: row n of the list is unit n of its height.
    picProgress2.setBorderStyle(0);
    picProgress2.surface().setBackColor(kPanel);
    picProgress2.surface().setFont(listFont());
    // Exactly ten rows tall to match the scale of 10 that Form_Load sets. Lesson row n then
    // occupies units n-1 to n.
    picProgress2.move(20, 34, 40, 10 * rowHeight);
    // The vertical rule between the progress column and the list runs the list's full height plus
    // 6 pixels.
    rule(linLessons1, 64, 32, 2, 10 * rowHeight + 6);

    // The bottom row: instructions, the start button, the legend and the passing percent.
    rule(Line3, 300, 7680, 12495, 30);
    picInstructions.setBorderStyle(1);
    picInstructions.surface().setBackColor(platform::colors::White);
    picInstructions.move(300, 7920, 2175, 975);
    lblInstructions.setWordWrap(true);
    lblInstructions.setBackTransparent(true);
    lblInstructions.setFont(makeFont("MS Sans Serif", 9.75, false));
    lblInstructions.setCaption("Select a unit and a lesson.  Then click Start Lesson.");
    // Placed in pixels inside the white instruction box, with word wrap so the sentence breaks
    // within 129 pixels.
    lblInstructions.move(6, 6, 129, 50);
    cmdStart.setCaption("Start Lesson");
    cmdStart.setFont(makeFont("MS Sans Serif", 9.75, true));
    cmdStart.move(5040, 8280, 1935, 615);
    picLegend.setBorderStyle(0);
    // With auto-size on, the box takes the legend picture's own size, so move sets only its
    // position.
    picLegend.setAutoSize(true);
    picLegend.move(9570, 7860);
    picLegend.setPicture(legendPicture());
    lblTestPassPercent.setBackTransparent(true);
    // Its position and caption are set in Form_Load, once gTestPassingPercent is known.
    lblTestPassPercent.setFont(makeFont("MS Sans Serif", 9.75, true));

    // Handlers.
    lstChapter.onClick = [this] { lstChapter_Click(); };
    lstLesson.onDblClick = [this] { lstLesson_DblClick(); };
    cmdStart.onClick = [this] { cmdStart_Click(); };
    mnuFileExit.onClick = [this] { mnuFileExit_Click(); };
    mnuRecordsStudents.onClick = [this] { mnuRecordsStudents_Click(); };
    mnuRecordsRecords.onClick = [this] { mnuRecordsRecords_Click(); };
    mnuRecordsSessionSee.onClick = [this] { mnuRecordsSessionSee_Click(); };
    mnuRecordsSessionClear.onClick = [this] { mnuRecordsSessionClear_Click(); };
    mnuRecordsProgress.onClick = [this] { mnuRecordsProgress_Click(); };
    mnuDiagnosticsTest.onClick = [this] { mnuDiagnosticsTest_Click(); };
    mnuDiagnosticsResults.onClick = [this] { mnuDiagnosticsResults_Click(); };
    mnuHelpProgramOverview.onClick = [this] { mnuHelpProgramOverview_Click(); };
    mnuHelpProgramTour.onClick = [this] { mnuHelpProgramTour_Click(); };
    mnuHelpTechSupport.onClick = [this] { mnuHelpTechSupport_Click(); };
    mnuHelpAbout.onClick = [this] { mnuHelpAbout_Click(); };
}

// ---- start-up ---------------------------------------------------------------------------------

void FrmMenu::Form_Load()
{
    // Read once and reused for the title, the splash window and the About menu caption.
    const std::string courseTitle = CourseTitle();

    // 1. Defaults.
    gAnimSpeedOption = 1;
    gAnimDelay = 0.005;
    gLineWidth = 40;
    // Nonzero means the codes are shown. -1 is the value mnuRecordsProgress_Click toggles against
    // 0.
    gShowProgressCodes = -1;
    gTestPassingPercent = 60;

    // 2. Size and place.
    setHeight(10395);
    setWidth(13005);
    // Centred after the size is set, so centring uses the final width and height.
    CenterForm(*this);

    // 3. The records folder: the program's own folder, or its parent in the network setting.
    gRecordsPath = ProgramFolder() + "/";
    // In the network setting the records sit one folder up, for example "<program folder>/../".
    if (gversion == 3)
        gRecordsPath += "../";

    // 4. Title lines.
    Label1(1).setFont(makeFont("Arial", courseTitle.size() >= 28 ? 22 : 24, true));
    Label1(1).setCaption(courseTitle);
    Label1(2).setCaption(kSeriesLine);

    // 5.
    gRecordKeepingEnabled = 1;

    // 6. The splash window's labels; a login window shows it.
    FrmLogo &logo = frmLogo();
    // Touching frmLogo() creates the splash window. Its captions are filled here, before the login
    // window shows it.
    logo.lblProgramName.setCaption(courseTitle);
    logo.Label2(0).setCaption(platform::UCase(kSeriesLine));
    logo.Label1.setCaption("Release 5.0");

    // 7.
    mnuHelpAbout.setCaption("&About Quillona " + courseTitle);

    // 8. The login of the installation's setting.
    if (gversion == 2) {
        // The login is modal, so start-up waits here until it closes. Step 11 then reads
        // gRecordKeepingEnabled as the login left it.
        logo.lblVersion.setCaption(SingleUserSettingName());
        frmLogin().showModal();
    } else if (gversion == 3) {
        // The class-management program keeps the roster and the records in this setting.
        mnuRecordsRecords.setEnabled(false);
        mnuRecordsStudents.setEnabled(false);
        logo.lblVersion.setCaption(NetworkSettingName());
        frmNetworkLogin().showModal();
    }

    // 9. Progress pictures: one vertical unit per list row.
    picProgress1.setBorderStyle(0);
    picProgress2.setBorderStyle(0);
    // The x range 0 to 1 and the y range 0 to 14 make each list row one unit high; for example,
    // row 3 spans y 2 to 3.
    picProgress1.surface().setScale(0, 0, 1, 14);
    picProgress2.surface().setScale(0, 0, 1, 10);

    // 10.
    LoadCourseCatalogue();

    // 11. The student's progress codes.
    if (gRecordKeepingEnabled != 1) {
        // With records off there are no codes to toggle, so the Show/Hide item is disabled.
        mnuRecordsProgress.setEnabled(false);
    } else {
        // Read by the login window while it was still on screen.
        LoadLoggedInProgressCodes();
        SummarizeUnitProgress();
        // CRLF puts the name on the label's second line.
        lblStudent.setCaption("Student: " + CRLF + gStudentName);
        lblStudent.setVisible(true);
    }

    // 12. The Diagnostics menu by the setting and the login.
    if (gversion == 2 && (gRecordKeepingEnabled == 1 || gRecordKeepingEnabled == 0)) {
        const bool on = gRecordKeepingEnabled == 1;
        mnuDiagnosticsTest.setEnabled(on);
        mnuDiagnosticsSeparator1.setVisible(true);
        mnuDiagnosticsResults.setEnabled(on);
    } else if (gversion == 3 && (gRecordKeepingEnabled == 1 || gRecordKeepingEnabled == 0)) {
        mnuDiagnosticsTest.setEnabled(gRecordKeepingEnabled == 1);
        mnuDiagnosticsSeparator1.setVisible(false);
        mnuDiagnosticsResults.setVisible(false);
    } else {
        platform::endProgram("Incorrect value for gversion% or gRecordKeepingEnabled%");
    }

    // 13. The tour is not offered.
    mnuHelpProgramTour.setVisible(false);
    mnuHelpSeparator2.setVisible(false);

    // 14.
    lblTestPassPercent.move(9570, 9250, 3000, 2000);
    // With the default of 60 the caption reads "Test Passing Percent: 60%". CInt rounds a
    // fractional percent before it is shown.
    lblTestPassPercent.setCaption("Test Passing Percent: " +
                                  platform::NumStr(static_cast<long long>(platform::CInt(gTestPassingPercent))) +
                                  "%");

    // 15, 16.
    ShowMenuProgress();
    // Fills the unit list and selects its first entry.
    FillChapterList();
}

// Runs on every activation, but the display checks happen only once per run, because nothing here
// resets gMenuActivated.
void FrmMenu::Form_Activate()
{
    // Marked first: closing the display-setting window activates the menu again, and the checks
    // must not run a second time from inside themselves.
    if (gMenuActivated != 0)
        return;
    gMenuActivated = -1;
    CheckDisplay();
}

// setKeyPreview(true) in the constructor lets the window see key presses before the focused
// control does.
void FrmMenu::Form_KeyPress(int &keyAscii)
{
    // The authors' documentation lesson: a key no student types by chance, named nowhere.
    if (keyAscii == 188) {
        gDocumentationKey = -1;
        RunLesson();
        // The flag is cleared once RunLesson returns. Setting keyAscii to 0 swallows the key so no
        // control receives it.
        gDocumentationKey = 0;
        keyAscii = 0;
    }
}

void FrmMenu::Form_Unload(int &cancel)
{
    // cancel is left untouched: closing the menu always ends the program with status 0.
    platform::endProgram(std::string(), 0);
}

// ---- lists ------------------------------------------------------------------------------------

void FrmMenu::FillChapterList()
{
    lstChapter.clear();
    // Numbers below 10 get a leading space so the dashes line up: unit 7 becomes " 7 - title" and
    // unit 12 becomes "12 - title".
    for (int n = 1; n <= gChapterCount; ++n) {
        const std::string number = std::to_string(n);
        lstChapter.addItem((n < 10 ? " " + number : number) + " - " + gChapterTitle(n));
    }
    lstChapter.setListIndex(0);
}

void FrmMenu::DisplayLessonData()
{
    // List indices start at 0 and unit numbers at 1, so selected index 2 shows unit 3.
    const int n = lstChapter.listIndex() + 1;
    lblLessons2.setCaption(std::to_string(n));
    lblLessons3.setCaption(gChapterTitle(n));
    lstLesson.clear();
    for (int e = 1; e <= gLessonCount(n); ++e)
        lstLesson.addItem(gLessonTitle(n, e));
    // Codes are drawn for the unit just listed, before its first lesson is selected.
    ShowProgressCodes(n);
    lstLesson.setListIndex(0);
}

void FrmMenu::lstChapter_Click()
{
    DisplayLessonData();
}

void FrmMenu::cmdStart_Click()
{
    // Set on every start from this menu, before RunLesson reads it.
    gChapterTestType = 1;
    RunLesson();
}

void FrmMenu::lstLesson_DblClick()
{
    cmdStart_Click();
}

// Works on the single menu instance. Example: records on (1) but codes toggled off (0) hides the
// column, the legend, the "Progress" heading, its rule and the pass-percent line together.
// picProgress1 is hidden in every case.
void ShowMenuProgress()
{
    FrmMenu &m = frmMenu();
    const bool show = gRecordKeepingEnabled != 0 && gShowProgressCodes != 0;
    m.picProgress1.setVisible(false);
    m.picProgress2.setVisible(show);
    m.picLegend.setVisible(show);
    m.lblLessons4.setVisible(show);
    m.linLessons1.setVisible(show);
    m.lblTestPassPercent.setVisible(show);
}

// ---- menus ------------------------------------------------------------------------------------

void FrmMenu::mnuFileExit_Click()
{
    // The series menu one folder up is started first; this program then ends with status 0.
    platform::startSeriesMenu(ProgramFolder() + "/../QuillonaMenu");
    platform::endProgram(std::string(), 0);
}

void FrmMenu::mnuRecordsStudents_Click()
{
    frmStudents().showModal();
}

void FrmMenu::mnuRecordsRecords_Click()
{
    frmRecords().showModal();
}

void FrmMenu::mnuRecordsSessionSee_Click()
{
    frmDisplaySession().showModal();
}

void FrmMenu::mnuRecordsSessionClear_Click()
{
    // Only a Yes answer clears; No or closing the box leaves the records as they were.
    if (platform::msgBox("Are you sure you want to clear this session's records?", platform::MsgButtons::YesNo,
                         platform::MsgIcon::Exclamation, std::string()) != platform::MsgResult::Yes)
        return;
    // Entries 1 to the count are emptied, then the count drops to 0, so the next record is stored
    // as entry 1.
    for (int i = 1; i <= gSessionRecordCount; ++i)
        gSessionRecords(i) = "";
    gSessionRecordCount = 0;
}

void FrmMenu::mnuRecordsProgress_Click()
{
    // Toggles between 0 and -1. The caption names what the next click will do: while codes show it
    // reads "Hide".
    gShowProgressCodes = gShowProgressCodes != 0 ? 0 : -1;
    mnuRecordsProgress.setCaption(gShowProgressCodes != 0 ? "Hide Student Progress Codes"
                                                          : "Show Student Progress Codes");
    ShowMenuProgress();
}

void FrmMenu::mnuDiagnosticsResults_Click()
{
    frmDiagnostics().showModal();
}

void FrmMenu::mnuHelpProgramOverview_Click()
{
    frmHelp().showModal();
}

// The tour window takes over and the menu hides; the item that calls this is hidden in Form_Load.
void FrmMenu::mnuHelpProgramTour_Click()
{
    frmTour().show();
    hide();
}

void FrmMenu::mnuHelpTechSupport_Click()
{
    frmTechSupport().showModal();
}

void FrmMenu::mnuHelpAbout_Click()
{
    frmAbout().showModal();
}

void FrmMenu::ShowSymbolFontChart()
{
    frmZemboCharsDisplay().showModal();
}

FrmMenu &frmMenu()
{
    // The single instance; its first call creates the window and so runs its load handler.
    return platform::DefaultInstance<FrmMenu>::get();
}

bool frmMenuLoaded()
{
    // Reports whether the instance exists without creating it.
    return platform::DefaultInstance<FrmMenu>::exists();
}
