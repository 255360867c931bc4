/*
 * Small windows the menu opens: About, the tabbed Program Overview, Technical Support, the splash,
 * the Welcome note and a chart of special characters. Each constructor lays out fixed text, and
 * each Form_Load fills the captions that depend on CourseTitle and centres the window. Most close
 * through closeButton, which unloads the window and lets pending events run. The chart redraws its
 * four-column grid from kChart on every activation, and free functions return each window's single
 * instance.
 */
#include "shell/info_windows.h"

#include "engine/text/frmpr.h"
#include "platform/basic.h"
#include "platform/runtime.h"
#include "engine/flow/course_info.h"

#include <QDate>

#include <cmath>

using platform::makeFont;

namespace {

// The button becomes the default, so Enter presses it. The handler captures the window by
// reference, unloads it and then lets pending events run before returning.
void closeButton(platform::Form &form, platform::CommandButton &b, const std::string &caption)
{
    b.setCaption(caption);
    b.setDefault(true);
    b.onClick = [&form] {
        form.unload();
        platform::doEvents();
    };
}

std::string noticeLine()
{
    // The year comes from platform::year at the time the line is built.
    return "Copyright (c) " + std::to_string(platform::year()) + " Quillona Learning Software";
}

// The splash picture: a card with a raised x squared, our course's emblem.
QImage splashPicture()
{
    // A 96 x 96 pixel card. Its two boxes, 3 pixels apart, make a double border.
    platform::Surface s(96, 96, platform::rgb(255, 255, 224));
    s.setPixelScale();
    const platform::Color navy = platform::rgb(0, 0, 128);
    s.line(0, 0, 95, 95, navy, platform::LineBox::Box);
    s.line(3, 3, 92, 92, navy, platform::LineBox::Box);
    s.textOut(22, 18, "x", makeFont("Times New Roman", 36, false), navy);
    s.textOut(54, 12, "2", makeFont("Times New Roman", 18, true), platform::rgb(192, 0, 0));
    s.line(14, 74, 82, 74, navy);
    return s.image();
}

} // namespace

// ---- About ---------------------------------------------------------------------------------------

FrmAbout::FrmAbout()
    : platform::Form("frmAbout"), Label1(this, "Label1", 0, 5), cmdOK(this, "cmdOK")
{
    move(0, 0, 6000, 4200);
    // Top to bottom the labels stand in the order 0, 2, 1, 5, 3, 4.
    static const int order[6] = {0, 2, 1, 5, 3, 4};
    for (int row = 0; row < 6; ++row) {
        platform::Label &l = Label1(order[row]);
        l.setAlignment(platform::Align::Center);
        l.setFont(makeFont("MS Sans Serif", 9.75, false));
        l.move(240, 240 + row * 480, 5400, 400);
    }
    Label1(0).setCaption("Quillona Mathematics Courseware");
    Label1(4).setCaption("All rights reserved.");
    Label1(1).setFont(makeFont("MS Sans Serif", 12, true));
    Label1(1).setForeColor(platform::colors::Blue);
    cmdOK.move(2400, 3240, 1200, 400);
    closeButton(*this, cmdOK, "&OK");
}

void FrmAbout::Form_Load()
{
    // The title, release and notice captions are set on each load, since they depend on
    // CourseTitle and the year.
    CenterForm(*this);
    setCaption("About Quillona " + CourseTitle());
    Label1(2).setCaption("Fendrix Series");
    Label1(1).setCaption(CourseTitle());
    Label1(5).setCaption("Release 5.0");
    Label1(3).setCaption(noticeLine());
}

// ---- Program Overview ----------------------------------------------------------------------------

FrmHelp::FrmHelp()
    : platform::Form("frmHelp"),
      sstabHelp(this, "sstabHelp", 4),
      lblOverview(sstabHelp.page(0), "lblOverview", 0, 2),
      lblMenu(sstabHelp.page(1), "lblMenu", 0, 2),
      lblLesson(sstabHelp.page(2), "lblLesson", 0, 3),
      lblTip(sstabHelp.page(2), "lblTip"),
      linLesson(sstabHelp.page(2), "linLesson"),
      lblRecords(sstabHelp.page(3), "lblRecords", 0, 2),
      cmdOK(this, "cmdOK")
{
    setCaption("Program Overview");
    move(0, 0, 9000, 7200);
    // Four pages. Each label set was created with its page as parent, so it appears only on that
    // page.
    sstabHelp.move(240, 240, 8400, 5900);
    sstabHelp.setTabCaption(0, "&Overview");
    sstabHelp.setTabCaption(1, "Using the &Menu");
    sstabHelp.setTabCaption(2, "Using a &Lesson");
    sstabHelp.setTabCaption(3, "Student &Records");
    // Every help paragraph shares left 240 and width 7800 and wraps; only its top and height
    // differ.
    auto place = [](platform::Label &l, int top, int height) {
        l.setWordWrap(true);
        l.setFont(makeFont("MS Sans Serif", 9.75, false));
        l.move(240, top, 7800, height);
    };
    place(lblOverview(0), 500, 400);
    place(lblOverview(1), 1000, 2000);
    place(lblOverview(2), 3100, 1200);
    // The opening line is the larger heading; its caption waits for the course title in Form_Load.
    lblOverview(0).setFont(makeFont("MS Sans Serif", 12, true));
    lblOverview(2).setCaption(
        "The program also contains a record-keeping system with which students, parents and "
        "teachers can follow each student's use of the program.");
    place(lblMenu(0), 500, 1200);
    place(lblMenu(1), 1800, 1200);
    place(lblMenu(2), 3100, 1200);
    lblMenu(0).setCaption("The course is organized like a textbook. Its main sections are the "
                          "units, listed on the left of the menu screen under the heading "
                          "\"Units\".");
    lblMenu(1).setCaption("Choosing a unit lists its lessons on the right. Click \"Start "
                          "Lesson\" to begin the chosen lesson.");
    lblMenu(2).setCaption("The sections and topics are meant to be worked in order, but they can "
                          "be worked in any order.");
    place(lblLesson(0), 500, 900);
    place(lblLesson(1), 1450, 700);
    place(lblLesson(2), 2200, 700);
    place(lblLesson(3), 2950, 700);
    place(lblTip, 3900, 900);
    linLesson.setBackColor(platform::rgb(128, 128, 128));
    linLesson.move(240, 3750, 7800, 30);
    lblLesson(0).setCaption("Every lesson has four sections: CONCEPT, EXAMPLES, PRACTICE PROBLEMS "
                            "and LESSON TEST. CONCEPT comes first; page through it with the "
                            "\"Continue\" button.");
    lblLesson(1).setCaption("EXAMPLES shows how the concepts apply to problems.");
    lblLesson(2).setCaption("PRACTICE PROBLEMS lets you solve problems of varying difficulty.");
    lblLesson(3).setCaption("The LESSON TEST is a 5-problem test on the lesson's material.");
    lblTip.setForeColor(platform::colors::Blue);
    lblTip.setCaption("Tip: the navigation bar in the right margin moves directly to any of "
                      "the four sections.");
    place(lblRecords(0), 500, 1200);
    place(lblRecords(1), 1800, 1200);
    place(lblRecords(2), 3100, 1200);
    lblRecords(0).setCaption("The record-keeping system needs a student list of one or more names "
                             "first, made through the Records menu.");
    lblRecords(1).setCaption("The Records menu also shows performance summaries per session "
                             "(lesson name, date, minutes spent, results on practice problems and "
                             "lesson tests) on screen or as a printed report.");
    lblRecords(2).setCaption("\"Session Records\" show a student's performance during the current "
                             "session and are reached through the Records menu.");
    cmdOK.move(3900, 6300, 1200, 400);
    closeButton(*this, cmdOK, "&Close");
}

void FrmHelp::Form_Load()
{
    // Centred by hand and then moved 275 twips lower. For example, a 14400-twip-high screen and
    // this 7200-twip window give a top of 7200 - 3600 + 275 = 3875.
    const long sw = platform::screen::widthTwips() / 2;
    const long sh = platform::screen::heightTwips() / 2;
    setLeft(double(sw - std::lround(width()) / 2));
    setTop(double(sh - std::lround(height()) / 2 + 275));
    const std::string title = CourseTitle();
    lblOverview(0).setCaption("Welcome to " + title + ".");
    // The title appears upper-cased at the start of the paragraph and lower-cased in "fundamentals
    // of ...".
    lblOverview(1).setCaption(
        platform::UCase(title) + " is a complete and self-contained " +
        "course designed for students and others engaged in self-study.  " +
        "The lessons in the course teach the fundamentals of " + platform::LCase(title) +
        ".  The program provides a wealth of examples and practice problems for the student.  " +
        "Students can also measure their progress with lesson tests.");
}

// ---- Technical Support ---------------------------------------------------------------------------

FrmTechSupport::FrmTechSupport()
    : platform::Form("frmTechSupport"), Label1(this, "Label1", 0, 3), cmdOK(this, "cmdOK")
{
    setCaption("Technical Support");
    move(0, 0, 6000, 3600);
    for (int i = 0; i <= 3; ++i) {
        Label1(i).setWordWrap(true);
        Label1(i).setAlignment(platform::Align::Center);
        // Labels 1 and 3 are bold; labels 0 and 2 are plain.
        Label1(i).setFont(makeFont("MS Sans Serif", 9.75, i % 2 == 1));
    }
    Label1(0).move(240, 240, 5400, 700);
    Label1(1).move(240, 1000, 5400, 300);
    Label1(2).move(240, 1500, 5400, 500);
    Label1(3).move(240, 2050, 5400, 300);
    Label1(0).setCaption("If you are experiencing problems using your Quillona software, please "
                         "visit our web site for support hints and tips:");
    Label1(1).setCaption("support.quillona.example");
    Label1(2).setCaption("Alternatively, you can call our technical support telephone number:");
    Label1(3).setCaption("(555) 010-0199");
    cmdOK.move(2400, 2600, 1200, 400);
    closeButton(*this, cmdOK, "&OK");
}

void FrmTechSupport::Form_Load()
{
    CenterForm(*this);
}

// ---- Splash -------------------------------------------------------------------------------------

FrmLogo::FrmLogo()
    : platform::Form("frmLogo"),
      Frame1(this, "Frame1"),
      Picture1(&Frame1, "Picture1"),
      lblProgramName(this, "lblProgramName"),
      Label2(this, "Label2", 0, 1),
      Label1(this, "Label1"),
      lblVersion(this, "lblVersion"),
      Command1(this, "Command1")
{
    setCaption("");
    move(0, 0, 7500, 4500);
    Frame1.move(240, 240, 2040, 2160);
    Picture1.setBorderStyle(0);
    // With auto-size on, the box takes the splash picture's size, so move gives only its position.
    Picture1.setAutoSize(true);
    Picture1.move(240, 360);
    Picture1.setPicture(splashPicture());
    // All text labels share one centred column: left 2520, width 4680.
    auto place = [this](platform::Label &l, int top, int height, const platform::Font &f) {
        l.setAlignment(platform::Align::Center);
        l.setFont(f);
        l.move(2520, top, 4680, height);
    };
    place(Label2(0), 240, 330, makeFont("MS Sans Serif", 9.75, true));
    place(lblProgramName, 630, 900, makeFont("Verdana", 20, true));
    lblProgramName.setWordWrap(true);
    lblProgramName.setForeColor(platform::rgb(0, 0, 128));
    place(Label1, 1620, 300, makeFont("MS Sans Serif", 9.75, false));
    place(lblVersion, 2040, 300, makeFont("MS Sans Serif", 9.75, true));
    place(Label2(1), 2640, 300, makeFont("MS Sans Serif", 8.25, false));
    Command1.move(2880, 3300, 1740, 420);
    closeButton(*this, Command1, "Click to Continue");
}

void FrmLogo::Form_Load()
{
    // Only the notice line is set here; the course's name, series, release and setting captions
    // come from the menu's Form_Load.
    Label2(1).setCaption(noticeLine());
    CenterForm(*this);
    // The title's top is reset to 630 on each load, the same place the constructor gives it.
    lblProgramName.setTop(630);
}

// ---- Welcome ------------------------------------------------------------------------------------

FrmWelcome::FrmWelcome()
    : platform::Form("frmWelcome"),
      Label1(this, "Label1"),
      Picture1(this, "Picture1"),
      Label2(&Picture1, "Label2"),
      cmdOK(this, "cmdOK")
{
    setCaption("Welcome");
    move(0, 0, 7200, 5400);
    Label1.setAlignment(platform::Align::Center);
    Label1.setFont(makeFont("MS Sans Serif", 12, true));
    Label1.setForeColor(platform::colors::Red);
    Label1.move(240, 240, 6600, 400);
    Picture1.surface().setBackColor(platform::rgb(255, 255, 192));
    Picture1.move(360, 840, 6360, 3480);
    // Inside the picture box the units are pixels.
    Label2.setBackTransparent(true);
    Label2.setWordWrap(true);
    Label2.setFont(makeFont("MS Sans Serif", 9.75, false));
    Label2.move(12, 10, 400, 210);
    cmdOK.move(3000, 4440, 1200, 400);
    cmdOK.setCaption("OK");
    cmdOK.setDefault(true);
    // This window unloads directly and does not let pending events run afterwards, unlike the
    // windows wired through closeButton.
    cmdOK.onClick = [this] { unload(); };
}

void FrmWelcome::Form_Load()
{
    CenterForm(*this);
    Label1.setCaption("Welcome to " + platform::UCase(CourseTitle()));
    // Two carriage returns separate the paragraphs of the note.
    const std::string twoCR = "\r\r";
    Label2.setCaption(
        "Thank you for purchasing this program.  We sincerely hope you will enjoy using it." + twoCR +
        "In order to keep records on students, you must add names to the student file (which is "
        "currently empty)." + twoCR +
        "The next screen that appears will allow you to add one or more names to the student "
        "file." + twoCR + "When you are done adding student names, click RETURN TO MENU." + twoCR +
        "Now, click OK below to proceed to the next screen.");
}

// ---- Special-character chart ---------------------------------------------------------------------

namespace {

// One chart cell: the character code shown, its name, the point size to draw it at, and a vertical
// shift in row units.
struct ChartRow {
    int code;
    const char *name;
    int size;
    double offset;
};

// 67 entries in a grid of 4 columns by 17 rows (68 cells), so the last cell stays empty.
const ChartRow kChart[67] = {
    {127, "Delta", 16, 0}, {129, "Theta", 16, 0}, {130, "Raised minus", 18, 0},
    {131, "Greater than or equal", 16, 0}, {132, "Less than or equal", 16, 0},
    {133, "Square root", 16, 0}, {134, "Division", 16, 0}, {135, "Left arrow", 20, 0},
    {136, "Right arrow", 20, 0}, {137, "Down arrow", 18, 0}, {138, "Up arrow", 18, 0},
    {141, "Multiplication", 18, 0}, {143, "Exponent 0", 18, 0}, {144, "Exponent 1", 18, 0},
    {145, "Exponent 2", 20, 0}, {146, "Exponent 3", 20, 0}, {147, "Exponent 4", 20, 0},
    {148, "Exponent 5", 20, 0}, {149, "Exponent 6", 20, 0}, {150, "Exponent 7", 20, 0},
    {151, "Exponent 8", 20, 0}, {152, "Exponent 9", 20, 0}, {153, "Exponent m", 18, 0},
    {154, "Exponent n", 18, 0}, {155, "Exponent p", 18, 0}, {156, "Raised dot", 18, 0},
    {157, "Raised +", 18, 0}, {161, "Circle with dot", 20, -0.15}, {162, "a bar", 16, 0},
    {163, "b bar", 16, 0}, {164, "c bar", 16, 0}, {165, "d bar", 16, 0}, {166, "e bar", 16, 0},
    {167, "o bar", 16, 0}, {168, "Congruent", 16, 0}, {169, "Parallel", 16, 0},
    {170, "Perpendicular", 16, 0}, {171, "Parallelogram", 18, -0.05}, {172, "Circle", 18, -0.1},
    {173, "Square", 18, -0.1}, {174, "Trapezoid", 18, -0.1}, {176, "p bar", 14, 0},
    {177, "Similar", 16, 0}, {179, "Raised (", 18, 0}, {180, "Raised )", 18, 0},
    {191, "Plus or minus", 16, 0}, {192, "One half", 16, 0}, {212, "Diagonal arrow 1", 16, 0},
    {213, "Diagonal arrow 2", 16, 0}, {214, "Diagonal arrow 3", 16, 0},
    {215, "Diagonal arrow 4", 16, 0}, {216, "Right arrow", 16, -0.3}, {217, "Angle", 16, 0},
    {218, "Infinity", 16, 0}, {219, "Vertical bar", 12, 0.1}, {220, "Raised x", 16, 0},
    {221, "Not equal", 16, 0}, {223, "Apostrophe", 18, 0}, {224, "Top loop", 16, -0.3},
    {225, "Bottom loop", 16, 0.1}, {226, "Approximately", 16, 0}, {247, "Raised minus", 16, 0},
    {248, "Dot", 20, -0.2}, {249, "Pi", 16, 0}, {251, "Underline", 16, -0.3},
    {252, "Fraction bar", 16, 0}, {253, "Filled box", 16, 0},
};

} // namespace

FrmZemboCharsDisplay::FrmZemboCharsDisplay()
    : platform::Form("frmZemboCharsDisplay"),
      Picture1(this, "Picture1"),
      cmdOK(this, "cmdOK"),
      Command1(this, "Command1")
{
    setCaption("Varnholt Math Symbols");
    move(0, 0, 8700, 6600);
    Picture1.setBorderStyle(0);
    Picture1.surface().setBackColor(platform::rgb(192, 255, 255));
    Picture1.move(120, 120, 8175, 5295);
    cmdOK.move(3600, 5600, 1200, 400);
    closeButton(*this, cmdOK, "Close");
    Command1.setCaption("Analyze Cells");
    Command1.move(5400, 5600, 1500, 400);
    Command1.setVisible(false);
    Command1.onClick = [this] { Command1_Click(); };
}

void FrmZemboCharsDisplay::Form_Load()
{
    CenterForm(*this);
}

void FrmZemboCharsDisplay::Form_Activate()
{
    platform::Surface &s = Picture1.surface();
    // 200 units across and 17 down: four columns 50 units wide and one unit per row.
    s.setScale(0, 0, 200, 17);
    for (int y = 1; y <= 16; ++y)
        s.line(0, y, 200, y);
    // The column dividers overrun the box by 0.2 units at top and bottom so they reach its edges.
    for (int x = 50; x <= 150; x += 50)
        s.line(x, -0.2, x, 17.2);
    for (int c = 1; c <= 4; ++c) {
        for (int r = 1; r <= 17; ++r) {
            // Cells fill column by column. For example, column 2 row 3 gives k = 20, which draws
            // kChart[19].
            const int k = (c - 1) * 17 + r;
            // Drawing stops after the 67th entry, in column 4 row 16.
            if (k > 67)
                return;
            const ChartRow &row = kChart[k - 1];
            s.setFont(makeFont("MS Sans Serif", 9, false));
            // The name goes 2 units into the column and the symbol 42 units in. The symbol's row
            // offset shifts it, for example -0.15 for the circle with a dot.
            s.setCurrentX((c - 1) * 50 + 2);
            s.setCurrentY(r - 0.7);
            s.print(row.name, false);
            s.setFont(makeFont("Courier New", row.size, false));
            s.setCurrentX((c - 1) * 50 + 42);
            s.setCurrentY(r - 1.1 + row.offset);
            s.print(platform::Chr(row.code), false);
        }
    }
}

void FrmZemboCharsDisplay::Command1_Click()
{
    const platform::Surface &s = Picture1.surface();
    for (int k = 1; k <= 68; ++k) {
        // k maps back to a cell: k = 17 gives column 1 row 17, because 16.9 / 17 rounds down to 0,
        // and k = 18 gives column 2 row 1. Each symbol area is then sampled in steps of 0.5 across
        // and 0.05 down.
        const int c = int((k - 0.1) / 17) + 1;
        const int r = k % 17 == 0 ? 17 : k % 17;
        bool found = false;
        for (double x = (c - 1) * 50 + 42; x <= (c - 1) * 50 + 49 && !found; x += 0.5)
            for (double y = r - 0.9; y <= r - 0.1 + 1e-9 && !found; y += 0.05)
                found = s.point(x, y) == platform::colors::Black;
    }
}

// Each accessor returns its window's single instance and creates it on first call; the Loaded
// functions only report whether it exists.
FrmAbout &frmAbout()
{
    return platform::DefaultInstance<FrmAbout>::get();
}

FrmHelp &frmHelp()
{
    return platform::DefaultInstance<FrmHelp>::get();
}

FrmTechSupport &frmTechSupport()
{
    return platform::DefaultInstance<FrmTechSupport>::get();
}

FrmLogo &frmLogo()
{
    return platform::DefaultInstance<FrmLogo>::get();
}

FrmWelcome &frmWelcome()
{
    return platform::DefaultInstance<FrmWelcome>::get();
}

bool frmLogoLoaded()
{
    return platform::DefaultInstance<FrmLogo>::exists();
}

bool frmWelcomeLoaded()
{
    return platform::DefaultInstance<FrmWelcome>::exists();
}

FrmZemboCharsDisplay &frmZemboCharsDisplay()
{
    return platform::DefaultInstance<FrmZemboCharsDisplay>::get();
}
