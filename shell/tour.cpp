/*
 * Paints the program tour's pictures and steps the tour window through them. Each picture lives in
 * a named image store and is sized and painted by stored() the first time it is read, so nothing
 * is drawn until a step asks for it. FrmTour keeps the current step in m_step: Restart Tour sets
 * it to 1, Next adds one, and ShowTourStep shows that step's screen picture, places the navigation
 * box and sometimes lays an arrow over the screen. End Tour brings the course menu back before
 * unloading the tour.
 */
#include "shell/tour.h"

#include "engine/graphics/transparent.h"
#include "engine/panels/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "engine/flow/course_info.h"
#include "shell/frmmenu.h"
#include "shell/state.h"

#include <array>

using platform::makeFont;

namespace {

// Store names for the three picture sets; within a store, each index is one picture.
const char *const kScreens = "frmTourHoldPictures.picTourScreen";
const char *const kTexts = "frmTourHoldPictures.picTourText";
const char *const kArrows = "frmTourHoldPictures.picTourArrow";

const platform::Color kNavy = platform::rgb(0, 0, 128);
const platform::Color kGrey = platform::rgb(192, 192, 192);

// A window frame with a title bar, as the screen pictures show the program's windows.
void windowFrame(platform::Surface &s, const std::string &title)
{
    // A grey window with a black border and a navy title bar 20 pixels high (y 3 to 23), with the
    // title in white bold.
    const int w = s.width(), h = s.height();
    s.fillRect(0, 0, w, h, kGrey);
    s.line(0, 0, w - 1, h - 1, platform::colors::Black, platform::LineBox::Box);
    s.fillRect(3, 3, w - 3, 23, kNavy);
    s.textOut(8, 6, title, makeFont("MS Sans Serif", 8.25, true), platform::colors::White);
}

void menuScreen(platform::Surface &s)
{
    windowFrame(s, "Quillona Mathematics Courseware");
    s.fillRect(3, 24, s.width() - 3, 44, platform::rgb(212, 208, 200));
    s.textOut(10, 28, "File   Records   Diagnostics   Help", makeFont("MS Sans Serif", 8.25, false),
              platform::colors::Black);
    s.textOut(250, 60, CourseTitle(), makeFont("Arial", 24, true), kNavy);
    s.textOut(370, 110, "Program Menu", makeFont("Arial", 14, true), platform::colors::Black);
    s.fillRect(20, 168, 389, 501, kNavy);
    s.fillRect(26, 174, 383, 495, platform::colors::White);
    // Unit lines start at y 182 and are 22 pixels apart, so unit 6 is drawn at 182 + 5 * 22 = 292;
    // the lesson list below uses the same spacing from y 230.
    static const std::array<const char *, 6> units = {
        " 1 - Review of Arithmetic", " 2 - Fundamental Operations", " 3 - Equations",
        " 4 - Solving Word Problems", " 5 - Exponents and Powers", " 6 - Polynomials"};
    for (std::size_t i = 0; i < units.size(); ++i)
        s.textOut(40, 182 + int(i) * 22, units[i], makeFont("Arial", 12, true),
                  platform::colors::Black);
    s.fillRect(418, 168, 853, 501, kNavy);
    s.fillRect(424, 174, 847, 495, platform::colors::White);
    s.textOut(440, 182, "Unit 1  Review of Arithmetic", makeFont("Arial", 12, true), kNavy);
    static const std::array<const char *, 4> lessons = {"Order of Operations", "Using Exponents",
                                                         "Variables and Expressions", "Unit Test"};
    for (std::size_t i = 0; i < lessons.size(); ++i)
        s.textOut(500, 230 + int(i) * 22, lessons[i], makeFont("Arial", 12, true),
                  platform::colors::Black);
    s.fillRect(336, 552, 465, 593, platform::rgb(212, 208, 200));
    s.line(336, 552, 464, 592, platform::colors::Black, platform::LineBox::Box);
    s.textOut(364, 564, "Start Lesson", makeFont("MS Sans Serif", 8.25, true),
              platform::colors::Black);
}

void lessonScreen(platform::Surface &s, bool problem)
{
    windowFrame(s, problem ? "Order of Operations - Practice" : "Order of Operations");
    s.fillRect(100, 30, 772, 619, platform::colors::Blue);
    const platform::Font lesson = makeFont("Courier New", 20, true);
    if (problem) {
        s.textOut(116, 55, "Simplify:", lesson, platform::colors::White);
        s.textOut(116, 105, "3 + 4 x 2", lesson, platform::colors::White);
        for (int k = 0; k < 4; ++k) {
            // The four choices form a 2 by 2 grid 300 apart across and 90 down: k = 3 gives x =
            // 450 and y = 390. Their captions run A to D with 11, 14, 17 and 20.
            const int x = 150 + (k % 2) * 300, y = 300 + (k / 2) * 90;
            s.fillRect(x, y, x + 220, y + 60, platform::colors::White);
            s.textOut(x + 10, y + 16, std::string(1, char('A' + k)) + ".  " + std::to_string(11 + 3 * k),
                      lesson, platform::colors::Black);
        }
    } else {
        s.textOut(116, 55, "ORDER OF OPERATIONS", lesson, platform::colors::Yellow);
        s.textOut(116, 130, "Do the work inside", lesson, platform::colors::White);
        s.textOut(116, 155, "parentheses first.", lesson, platform::colors::White);
        s.textOut(116, 205, "Then exponents, then", lesson, platform::colors::White);
        s.textOut(116, 230, "multiply and divide.", lesson, platform::colors::White);
    }
    // The navigation bar under the panel; the step-2 arrow points at Continue.
    s.fillRect(430, 408, 531, 441, platform::rgb(212, 208, 200));
    s.line(430, 408, 530, 440, platform::colors::Black, platform::LineBox::Box);
    s.textOut(450, 416, "Continue", makeFont("MS Sans Serif", 8.25, true), platform::colors::Black);
    s.fillRect(780, 40, 855, 300, platform::rgb(0, 128, 128));
    static const std::array<const char *, 4> sections = {"CONCEPT", "EXAMPLES", "PRACTICE", "TEST"};
    for (std::size_t i = 0; i < sections.size(); ++i)
        s.textOut(786, 60 + int(i) * 60, sections[i], makeFont("Arial", 8, true),
                  platform::colors::White);
}

void textPicture(platform::Surface &s)
{
    s.fillRect(0, 0, s.width(), s.height(), platform::rgb(192, 255, 255));
    const platform::Font heading = makeFont("Arial", 12, true);
    const platform::Font body = makeFont("Arial", 9, false);
    s.textOut(10, 8, "Welcome to the Program Tour", heading, kNavy);
    static const std::array<const char *, 7> lines = {
        "The tour shows the main screens of the course.",
        "",
        "Pick a unit and a lesson in the course menu,",
        "then click Start Lesson.  Every lesson has",
        "lesson screens, examples, practice problems",
        "and a lesson test.",
        "Click Next to go on."};
    for (std::size_t i = 0; i < lines.size(); ++i)
        s.textOut(10, 40 + int(i) * 18, lines[i], body, platform::colors::Black);
}

// A red arrow on white; direction 0 right, 1 left, 2 down.
void arrowPicture(platform::Surface &s, int direction)
{
    const int w = s.width(), h = s.height();
    s.fillRect(0, 0, w, h, platform::colors::White);
    std::vector<QPoint> pts;
    // A down arrow has a shaft 16 wide (cx - 8 to cx + 8) and a head 44 wide that starts 22 pixels
    // above the bottom, with its tip on the last row.
    if (direction == 2) {
        const int cx = w / 2;
        pts = {{cx - 8, 0}, {cx + 8, 0}, {cx + 8, h - 22}, {cx + 22, h - 22}, {cx, h - 1},
               {cx - 22, h - 22}, {cx - 8, h - 22}};
    } else {
        const int cy = h / 2;
        // The right arrow has a shaft 14 high and a head starting 20 pixels before the right edge,
        // with its tip at (w - 1, cy).
        pts = {{0, cy - 7}, {w - 20, cy - 7}, {w - 20, 0}, {w - 1, cy}, {w - 20, h - 1},
               {w - 20, cy + 7}, {0, cy + 7}};
        // A left arrow mirrors each point across the width (x becomes w - 1 - x), so the tip moves
        // from w - 1 to 0.
        if (direction == 1)
            for (QPoint &p : pts)
                p.setX(w - 1 - p.x());
    }
    s.polygon(pts, platform::rgb(192, 0, 0), 1, platform::colors::Red);
}

// Gives an element its size and draws it the first time it is read.
platform::Surface &stored(const char *store, int i, int w, int h, void (*paint)(platform::Surface &))
{
    // Read before the picture is fetched, so fresh marks a picture the store did not hold yet.
    // Such a picture is painted, and so is one whose size differs from w by h, which redraws it at
    // the requested size.
    const bool fresh = !platform::ImageStore::has(store, i);
    platform::Surface &s = platform::ImageStore::picture(store, i);
    if (fresh || s.width() != w || s.height() != h) {
        s.resize(w, h);
        s.setPixelScale();
        s.setBackColor(platform::colors::White);
        // With no paint function the picture stays a blank white surface; unused indices get this
        // at 32 by 32.
        if (paint)
            paint(s);
    }
    return s;
}

} // namespace

platform::Surface &tourScreenPicture(int i)
{
    // Indices 1 to 10 are accepted, but only 1 (menu), 2 (lesson screen) and 5 (practice problem)
    // have drawings.
    if (i < 1 || i > 10)
        platform::controlIndexError("picTourScreen", i);
    switch (i) {
    case 1:
        return stored(kScreens, i, 863, 669, menuScreen);
    case 2:
        return stored(kScreens, i, 865, 671, [](platform::Surface &s) { lessonScreen(s, false); });
    case 5:
        return stored(kScreens, i, 867, 672, [](platform::Surface &s) { lessonScreen(s, true); });
    default:
        return stored(kScreens, i, 32, 32, nullptr);
    }
}

platform::Surface &tourTextPicture(int i)
{
    // Indices 0 to 4 are accepted; only 1 has text, and the tour's first step shows it.
    if (i < 0 || i > 4)
        platform::controlIndexError("picTourText", i);
    if (i == 1)
        return stored(kTexts, i, 300, 200, textPicture);
    return stored(kTexts, i, 32, 32, nullptr);
}

platform::Surface &tourArrowPicture(int i)
{
    // Indices 1 to 4 are accepted. Arrow 1 points left, 2 right and 3 down; 4 is blank.
    if (i < 1 || i > 4)
        platform::controlIndexError("picTourArrow", i);
    switch (i) {
    case 1:
        return stored(kArrows, i, 116, 38, [](platform::Surface &s) { arrowPicture(s, 1); });
    case 2:
        return stored(kArrows, i, 106, 38, [](platform::Surface &s) { arrowPicture(s, 0); });
    case 3:
        return stored(kArrows, i, 94, 59, [](platform::Surface &s) { arrowPicture(s, 2); });
    default:
        return stored(kArrows, i, 32, 32, nullptr);
    }
}

// cmdNav is numbered 1 to 3 and sits inside the inner box, which sits inside the outer box on the
// background.
FrmTour::FrmTour()
    : platform::Form("frmTour"),
      picTourBkgd(this, "picTourBkgd"),
      picTourNavBoxOuter(&picTourBkgd, "picTourNavBoxOuter"),
      picTourNavBoxInner(&picTourNavBoxOuter, "picTourNavBoxInner"),
      cmdNav(&picTourNavBoxInner, "cmdNav", 1, 3),
      picArrowSource(this, "picArrowSource")
{
    picTourBkgd.setBorderStyle(0);
    picTourNavBoxOuter.setBorderStyle(0);
    picTourNavBoxInner.setBorderStyle(0);
    // Entry 0 is never used because the buttons start at 1.
    static const char *const captions[4] = {"", "Restart Tour", "Next", "End Tour"};
    cmdNav.forEach([](int i, platform::CommandButton &b) {
        b.setCaption(captions[i]);
        b.setBackColor(kGrey);
        // Each button gets a common size of 88 by 30; PositionTourNavBox later spreads them across
        // the box.
        b.move(8, 0, 88, 30);
    });
    cmdNav.setOnClick([this](int i) { cmdNav_Click(i); });
    picArrowSource.setVisible(false);
    picArrowSource.setBorderStyle(0);
    picArrowSource.setAutoSize(true);
}

void FrmTour::Form_Load()
{
    // The window size is set in twips, and the background is then stretched over the client area
    // by converting its pixel size to twips.
    setCaption("Program Tour - " + CourseTitle());
    setHeight(10395);
    setWidth(13005);
    CenterForm(*this);
    picTourBkgd.move(0, 0, clientWidthPixels() * platform::TwipsPerPixel,
                     clientHeightPixels() * platform::TwipsPerPixel);
    // The layout globals get the tour's fixed values before the first step is drawn.
    gRowHeight = 25;
    gColWidth = 16;
    gOriginX = 16;
    gOriginY = 5;
    gwbOriginX = 16;
    gwbOriginY = 5;
    m_step = 1;
    ShowTourStep();
}

void FrmTour::cmdNav_Click(int index)
{
    switch (index) {
    case 1:
        m_step = 1;
        ShowTourStep();
        break;
    case 2:
        // Next only counts up. Steps past 3 match no case in ShowTourStep, so the last screen
        // stays as it was.
        ++m_step;
        ShowTourStep();
        break;
    case 3:
        // The menu is shown before the tour unloads itself.
        frmMenu().show();
        unload();
        break;
    default:
        break;
    }
}

void FrmTour::ShowTourStep()
{
    const platform::Color outer = platform::rgb(49, 173, 206);
    const platform::Color inner = platform::rgb(192, 255, 255);
    switch (m_step) {
    case 1:
        picTourBkgd.setPicture(tourScreenPicture(1).image());
        PositionTourNavBox(230, 125, 400, 450, outer, inner);
        picTourNavBoxInner.setPicture(tourTextPicture(1).image());
        // On the first step Restart Tour is disabled; steps 2 and 3 enable it again.
        cmdNav(1).setEnabled(false);
        break;
    case 2:
        picTourBkgd.setPicture(tourScreenPicture(2).image());
        PositionTourNavBox(10, 200, 330, 385, outer, inner);
        picArrowSource.setPicture(tourArrowPicture(2).image());
        // The right arrow is loaded into the hidden picArrowSource and drawn from there onto the
        // background of step 2.
        DisplayTransparentImageOnCtrl(picArrowSource, picTourBkgd, 0, 18, 20);
        cmdNav(1).setEnabled(true);
        break;
    case 3:
        // Step 3 shows the practice problem screen, stored picture 5.
        picTourBkgd.setPicture(tourScreenPicture(5).image());
        PositionTourNavBox(10, 200, 330, 385, outer, inner);
        cmdNav(1).setEnabled(true);
        break;
    default:
        break;
    }
}

void FrmTour::PositionTourNavBox(double left, double top, double width, double height,
                                 platform::Color outerColour, platform::Color innerColour)
{
    picTourNavBoxOuter.move(left, top, width, height);
    picTourNavBoxOuter.surface().setBackColor(outerColour);
    // The inner box is inset 16 from the outer box's left and top and is 35 smaller, which leaves
    // 19 at the right and bottom; an outer width of 400 gives an inner width of 365.
    picTourNavBoxInner.move(16, 16, width - 35, height - 35);
    picTourNavBoxInner.surface().setBackColor(innerColour);
    cmdNav(1).setLeft(8);
    // All three buttons share one top, 48 above the inner box's bottom.
    const double buttonTop = picTourNavBoxInner.height() - 48;
    for (int i = 1; i <= 3; ++i)
        cmdNav(i).setTop(buttonTop);
    // Two equal gaps share the width that remains after an 8 margin on each side and the three
    // buttons. With an inner width of 365 and buttons 88 wide, gap = (365 - 16 - 264) / 2 = 42.5,
    // so Next sits at 138.5 and End Tour at 269, ending 8 short of the right edge.
    const double gap = (picTourNavBoxInner.width() - 16 - 3 * cmdNav(1).width()) / 2;
    cmdNav(2).setLeft(cmdNav(1).left() + cmdNav(1).width() + gap);
    cmdNav(3).setLeft(cmdNav(2).left() + cmdNav(2).width() + gap);
}

FrmTour &frmTour()
{
    // All callers share the default instance of the tour window.
    return platform::DefaultInstance<FrmTour>::get();
}

bool frmTourLoaded()
{
    // Only reports whether the default instance exists.
    return platform::DefaultInstance<FrmTour>::exists();
}
