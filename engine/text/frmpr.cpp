/*
 * Builds and drives the main lesson window. The constructor creates every control, applyDesignLook
 * sets their starting look and places, applyArtwork draws the button and section pictures, and
 * wireHandlers routes each control's events to the handlers below. The handlers only set shared
 * globals, such as gContinue, gRestartLesson, gScreenNum, gStartSection, gReturnToMenu and the
 * test flags, which the lesson code reads when its current wait ends. Many handlers drop clicks
 * while a Delay or an animation runs. Leaving or restarting first asks whether to end a running
 * test.
 */
#include "engine/text/frmpr.h"

#include "engine/flow/course_info.h"
#include "engine/flow/layer_hooks.h"
#include "engine/flow/random.h"
#include "engine/flow/state.h"
#include "engine/graphics/state.h"
#include "engine/panels/panels.h"
#include "engine/text/artwork.h"
#include "engine/text/frmrulesandhints.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "platform/runtime.h"

#include <QCoreApplication>

#include <cmath>

using platform::Align;
using platform::Font;
using platform::makeFont;
using platform::rgb;

namespace {

// The bold or plain sans-serif font shared by most buttons and labels.
Font sansSerif(double size, bool bold)
{
    return makeFont("MS Sans Serif", size, bold);
}

constexpr platform::Color kPaleCyan = rgb(128, 255, 255);
constexpr platform::Color kPaleYellow = rgb(255, 255, 192);
constexpr platform::Color kPink = rgb(255, 192, 192);

} // namespace

// Creates five labels, one inside each picNotes box 1 to 5, owned by m_items in index order.
FrmPR::NotesLabels::NotesLabels(platform::ControlArray<platform::PictureBox> &holders)
{
    for (int i = 1; i <= 5; ++i)
        m_items.push_back(std::make_unique<platform::Label>(&holders(i), "lblNotes", i));
}

platform::Label &FrmPR::NotesLabels::operator()(int i)
{
    // Indices 1 to 5 map to m_items[0] to m_items[4]. Any other index is reported through
    // controlIndexError.
    if (i < 1 || i > 5)
        platform::controlIndexError("lblNotes", i);
    return *m_items[std::size_t(i - 1)];
}

void FrmPR::NotesLabels::setOnClick(std::function<void(int)> f)
{
    // Each label's click captures its own index, so the handler receives 1 to 5. If f is empty,
    // clicks do nothing.
    for (int i = 1; i <= 5; ++i)
        (*this)(i).onClick = [f, i] { if (f) f(i); };
}

FrmPR::FrmPR()
    : platform::Form("frmPR"),
      mnuFile(this, "mnuFile", "&File"),
      mnuFileRestart(&mnuFile, "mnuFileRestart", "&Restart Lesson"),
      mnuFileReturn(&mnuFile, "mnuFileReturn", "Return to &Menu"),
      mnuSep1(&mnuFile, "mnuSep1", "-"),
      mnuFileExit(&mnuFile, "mnuFileExit", "E&xit"),
      mnuHelp(this, "mnuHelp", "&Help"),
      mnuHelpProgramOverview(&mnuHelp, "mnuHelpProgramOverview", "&Program Overview"),
      mnuHelpSeparator1(&mnuHelp, "mnuHelpSeparator1", "-"),
      mnuHelpTechSupport(&mnuHelp, "mnuHelpTechSupport", "&Technical Support"),
      mnuHelpSeparator3(&mnuHelp, "mnuHelpSeparator3", "-"),
      mnuHelpAbout(&mnuHelp, "mnuHelpAbout", "&About Quillona " + CourseTitle()),
      pnlLesson(this, "pnlLesson"),
      cmdNavigate(this, "cmdNavigate", 0, 10),
      fraNav(this, "fraNav"),
      picNav(&fraNav, "picNav", 1, 4),
      picHoldImage(this, "picHoldImage", 1, 12),
      picScreenBox(this, "picScreenBox"),
      picScreenNum(&picScreenBox, "picScreenNum", 1, 10),
      lblScreenNumber(this, "lblScreenNumber"),
      lblPracticeResults(this, "lblPracticeResults"),
      lblSelect(this, "lblSelect"),
      lblStudent(this, "lblStudent"),
      lblTestProbNo1(this, "lblTestProbNo1"),
      lblTestProbNo2(this, "lblTestProbNo2"),
      fraAnimSpeed(this, "fraAnimSpeed"),
      optAnimSpeed(&fraAnimSpeed, "optAnimSpeed", 1, 3),
      cmdShowRulesandReminders(this, "cmdShowRulesandReminders"),
      picRules1(this, "picRules1"),
      lstRules1(&picRules1, "lstRules1"),
      lblRules1(&picRules1, "lblRules1"),
      cmdHidden(this, "cmdHidden"),
      cmdShowRulesAndHints(this, "cmdShowRulesAndHints"),
      picAnswer(this, "picAnswer", 1, 5),
      cmdAnswer(this, "cmdAnswer", 0, 4),
      lblProblemOptions(&pnlLesson, "lblProblemOptions", 0, 6),
      picTrigFunctions(this, "picTrigFunctions", 1, 8),
      picGeoProof1(this, "picGeoProof1"),
      picGeoProofOptions(this, "picGeoProofOptions"),
      lblGeoProofChoices(&picGeoProofOptions, "lblGeoProofChoices", 1, 2),
      picWiperBox(this, "picWiperBox"),
      picWiperBox2(this, "picWiperBox2"),
      picCommentBox(this, "picCommentBox", 1, 5),
      picNotes(this, "picNotes", 1, 5),
      lblNotes(picNotes),
      picPrintCellBox(this, "picPrintCellBox"),
      picPrintCell(&picPrintCellBox, "picPrintCell", 1, 12),
      lblPrintCell(&picPrintCellBox, "lblPrintCell", 1, 6),
      picGalleryImage(this, "picGalleryImage", 0, 5),
      picGraph2D(this, "picGraph2D", 1, 5),
      picTextWidth(this, "picTextWidth"),
      lstDrawingSubs(this, "lstDrawingSubs"),
      picPreviousScreenImage1(this, "picPreviousScreenImage1"),
      picPreviousScreenImage2(this, "picPreviousScreenImage2"),
      picRestartScreenImage1(this, "picRestartScreenImage1"),
      picRestartScreenImage2(this, "picRestartScreenImage2")
{
    // The look is set first, then the pictures, and the event handlers are wired last.
    applyDesignLook();
    applyArtwork();
    wireHandlers();
}

// The pictures of the window, drawn in code at their fixed sizes.
void FrmPR::applyArtwork()
{
    // The window background picture.
    setPicture(windowGradient());
    struct Caption { const char *line1; const char *line2; };
    // Captions of the picture buttons, by cmdNavigate index. Entries 2 and 3 are empty: 2 gets the
    // continue picture and 3 keeps the text caption set in applyDesignLook.
    static const Caption navImages[11] = {
        {"PREVIOUS", "SCREEN"}, {"NEXT", "SCREEN"}, {"", ""}, {"", ""},
        {"FIRST", "SCREEN"}, {"END", "EXAMPLE"}, {"END", "EXPLANATION"},
        {"END", "EXPLANATION"}, {"BEGIN", "EXAMPLE"}, {"BEGIN", "EXPLANATION"},
        {"BEGIN", "EXPLANATION"},
    };
    for (int i = 0; i <= 10; ++i) {
        if (i == 2)
            cmdNavigate(i).setPicture(continueButtonImage());
        else if (i != 3)
            cmdNavigate(i).setPicture(navImages[i].line1[0] ? navButtonImage(navImages[i].line1, navImages[i].line2) : QImage());
    }
    // Twelve hold images in three rows of four: i = 1 to 4 use row 0, 5 to 8 use row 1, and 9 to
    // 12 use row 2. Example: i = 6 gives sectionImage((5 % 4) + 1, 5 / 4) = sectionImage(2, 1).
    for (int i = 1; i <= 12; ++i)
        picHoldImage(i).setPicture(sectionImage((i - 1) % 4 + 1, (i - 1) / 4));
    // The section bar shows sectionImage(i, 1), the same pictures as hold images 5 to 8.
    for (int i = 1; i <= 4; ++i)
        picNav(i).setPicture(sectionImage(i, 1));
    picScreenBox.setPicture(screenBoxBanner());
    for (int i = 1; i <= 5; ++i)
        picAnswer(i).setPicture(answerBoxBackground(i));
    // Two pictures each for PREVIOUS and RESTART, the second made with the extra argument true.
    // All four boxes stay hidden.
    picPreviousScreenImage1.setPicture(navButtonImage("PREVIOUS", "SCREEN"));
    picPreviousScreenImage2.setPicture(navButtonImage("PREVIOUS", "SCREEN", true));
    picRestartScreenImage1.setPicture(navButtonImage("RESTART", "SCREEN"));
    picRestartScreenImage2.setPicture(navButtonImage("RESTART", "SCREEN", true));
}

FrmPR::~FrmPR() = default;

// The window's starting layout and look, before the load handler runs.
void FrmPR::applyDesignLook()
{
    setControlBox(true);
    setKeyPreview(true);
    setBackColor(rgb(192, 192, 192));
    // Outer window size in twips. Form_Load sets the same size again before centring.
    setWidth(13380);
    setHeight(10635);

    // Lesson panel: blue, white bold Courier New, pixel scale, no border.
    pnlLesson.setBorderStyle(0);
    pnlLesson.move(1500, 60, 10080, 8835);
    pnlLesson.surface().setPixelScale();
    pnlLesson.surface().setBackColor(platform::colors::Blue);
    pnlLesson.surface().setForeColor(platform::colors::White);
    pnlLesson.surface().setFont(makeFont("Courier New", 20, true));
    pnlLesson.surface().setFontTransparent(true);

    // Navigation buttons: picture buttons, 3 is the plain pink Return to Menu button.
    cmdNavigate.forEach([](int i, platform::CommandButton &b) {
        b.setFont(sansSerif(9.75, true));
        // Only buttons 0 to 4 start visible. The end and begin buttons 5 to 10 start hidden.
        b.setVisible(i <= 4);
    });
    cmdNavigate(3).setCaption("Return to Menu");
    cmdNavigate(3).setBackColor(kPink);
    cmdNavigate(2).setBackColor(rgb(192, 255, 255));

    // Section bar.
    fraNav.setCaption("");
    fraNav.setBackColor(rgb(209, 214, 235));
    fraNav.move(11635, 1620, 1700, 6650);
    // Section buttons are 1605 twips apart. picNav runs 1 to 4, hence navTops[i - 1].
    const int navTops[] = {285, 1890, 3495, 5100};
    picNav.forEach([&](int i, platform::PictureBox &p) {
        p.setBorderStyle(0);
        p.setAutoSize(true);
        p.move(45, navTops[i - 1]);
        p.surface().setPixelScale();
    });
    picHoldImage.forEach([](int, platform::PictureBox &p) {
        p.setBorderStyle(0);
        p.setAutoSize(true);
        p.setVisible(false);
        // Hold images are parked at left 15000, beyond the window's 13380-twip width, and also
        // hidden.
        p.move(15000, 0);
    });

    // Screen-number boxes of the concept section.
    picScreenBox.setBorderStyle(0);
    picScreenBox.setAutoSize(true);
    picScreenBox.surface().setPixelScale();
    picScreenBox.move(1650, 9000);
    picScreenBox.setVisible(false);
    picScreenNum.forEach([](int i, platform::PictureBox &p) {
        p.setBorderStyle(0);
        p.surface().setPixelScale();
        p.surface().setBackColor(platform::colors::Red);
        p.surface().setForeColor(platform::colors::White);
        p.surface().setFont(makeFont("Arial", 15.75, true));
        // Each screen-number box sits 30 pixels right of the one before. Example: box 3 is at left
        // (3 - 1) * 30 + 13 = 73 and is 26 by 26 pixels.
        p.move((i - 1) * 30 + 13, 18, 26, 26);
        p.setVisible(false);
    });

    lblScreenNumber.setForeColor(platform::colors::White);
    lblScreenNumber.setBackColor(platform::colors::Red);
    lblScreenNumber.setAlignment(Align::Center);
    lblScreenNumber.setFont(makeFont("Arial", 12, true));
    lblScreenNumber.move(11760, 100, 1335, 1240);
    lblScreenNumber.setVisible(false);

    lblPracticeResults.setForeColor(platform::colors::Red);
    lblPracticeResults.setBackColor(platform::colors::White);
    lblPracticeResults.setFont(sansSerif(12, true));
    lblPracticeResults.setAutoSize(true);
    lblPracticeResults.move(3990, 9175, 4000, 650);
    lblPracticeResults.setVisible(false);

    lblSelect.setForeColor(platform::colors::Blue);
    lblSelect.setBackColor(kPaleYellow);
    lblSelect.setAlignment(Align::Center);
    lblSelect.setWordWrap(true);
    lblSelect.setFont(makeFont("Arial", 12, true));
    lblSelect.move(65, 3500, 1300, 2000);
    lblSelect.setVisible(false);

    lblStudent.setForeColor(platform::colors::Red);
    lblStudent.setBackColor(platform::colors::White);
    lblStudent.setFont(sansSerif(8.25, true));
    lblStudent.setAutoSize(true);
    lblStudent.move(100, 6200);
    lblStudent.setVisible(false);

    lblTestProbNo1.setForeColor(platform::colors::Red);
    lblTestProbNo1.setWordWrap(true);
    lblTestProbNo1.setCaption("   Test    Problem #");
    lblTestProbNo1.move(10680, 0, 975, 405);
    lblTestProbNo1.setVisible(false);
    lblTestProbNo2.setForeColor(platform::colors::Red);
    lblTestProbNo2.setCaption("1");
    lblTestProbNo2.move(10920, 480, 375, 375);
    lblTestProbNo2.setVisible(false);

    // Animation speed.
    fraAnimSpeed.setCaption("Animation");
    fraAnimSpeed.setFont(sansSerif(8.25, true));
    fraAnimSpeed.move(100, 7000, 1200, 1500);
    // optAnimSpeed runs 1 to 3, so caption i is speedCaptions[i - 1]. Each option sits 400 twips
    // below the one before.
    const char *speedCaptions[] = {"Slower", "Faster", "Turbo"};
    optAnimSpeed.forEach([&](int i, platform::OptionButton &o) {
        o.setCaption(speedCaptions[i - 1]);
        o.setFont(sansSerif(8.25, false));
        o.move(200, 300 + (i - 1) * 400, 800, 250);
    });

    cmdShowRulesandReminders.setBackColor(kPink);
    cmdShowRulesandReminders.setCaption("Show Rules and Reminders");
    cmdShowRulesandReminders.setFont(sansSerif(9.75, true));
    cmdShowRulesandReminders.move(80, 7270, 1300, 1575);

    // Rules-and-reminders panel (filled by the one lesson that has it).
    picRules1.setBorderStyle(1);
    picRules1.surface().setPixelScale();
    picRules1.surface().setBackColor(kPaleYellow);
    picRules1.move(600, 2040, 9000, 4800);
    picRules1.setVisible(false);
    lblRules1.setCaption("RULES AND REMINDERS (Scroll to see full list)");
    lblRules1.setForeColor(platform::colors::Blue);
    lblRules1.setBackColor(kPaleYellow);
    lblRules1.setAlignment(Align::Center);
    lblRules1.setWordWrap(true);
    lblRules1.setFont(makeFont("Arial", 12, true));
    lblRules1.move(8, 6, 580, 44);
    lstRules1.setFont(makeFont("Arial", 12, true));
    lstRules1.setForeColor(platform::colors::Blue);
    lstRules1.setBackColor(kPaleYellow);
    lstRules1.move(8, 54, 580, 256);

    // An off-window button at left 15000. The rules-list handlers move the focus to it.
    cmdHidden.setCaption("Command1");
    cmdHidden.move(15000, 7320, 1215, 495);

    cmdShowRulesAndHints.setBackColor(kPaleYellow);
    cmdShowRulesAndHints.setCaption("    Show         Hints");
    cmdShowRulesAndHints.setFont(sansSerif(8.25, false));
    cmdShowRulesAndHints.move(0, 6480, 900, 500);
    cmdShowRulesAndHints.setVisible(false);

    // Answer boxes (placed by their layout routine) and the unused answer buttons.
    picAnswer.forEach([](int, platform::PictureBox &p) {
        p.setBorderStyle(0);
        p.surface().setPixelScale();
        p.surface().setBackColor(kPaleCyan);
        p.surface().setForeColor(platform::colors::Black);
        p.surface().setFont(makeFont("Courier New", 20.25, true));
        p.surface().setFontTransparent(true);
        p.setVisible(false);
    });
    // cmdAnswer indices 0 to 4 take the letters A to E, and their tops step by 700 twips from
    // 2600.
    const char *letters = "ABCDE";
    cmdAnswer.forEach([&](int i, platform::CommandButton &b) {
        b.setCaption(std::string(1, letters[i]));
        b.setFont(sansSerif(9.75, true));
        b.move(480, 2600 + 700 * i, 500, 400);
        b.setVisible(false);
    });
    lblProblemOptions.forEach([&](int i, platform::Label &l) {
        // Labels 0 to 6 read A to G and step down by 50 pixels from 30, inside the lesson panel.
        l.setCaption(std::string(1, char('A' + i)));
        l.setAlignment(Align::Center);
        l.setBackColor(kPaleCyan);
        l.setFont(sansSerif(13.5, true));
        l.move(16, 30 + 50 * i, 32, 32);
        l.setVisible(false);
    });
    picTrigFunctions.forEach([](int i, platform::PictureBox &p) {
        p.surface().setPixelScale();
        p.surface().setBackColor(platform::colors::White);
        p.surface().setForeColor(platform::colors::Black);
        p.surface().setFont(makeFont("Tahoma", 15, true));
        // Trig boxes 1 to 8 step down by 320 twips from 2400.
        p.move(720, 2400 + 320 * (i - 1), 800, 300);
        p.setVisible(false);
    });

    // Geometry-proof controls (no lesson of this course shows them).
    picGeoProof1.surface().setPixelScale();
    picGeoProof1.surface().setBackColor(rgb(192, 192, 192));
    picGeoProof1.setAutoSize(true);
    picGeoProof1.move(240, 1200, 390, 405);
    picGeoProof1.setVisible(false);
    picGeoProofOptions.surface().setPixelScale();
    picGeoProofOptions.surface().setBackColor(rgb(192, 192, 192));
    picGeoProofOptions.move(1560, 7200, 3000, 900);
    picGeoProofOptions.setVisible(false);
    lblGeoProofChoices.forEach([](int i, platform::Label &l) {
        l.setForeColor(platform::colors::Red);
        l.setBackColor(platform::colors::White);
        l.setAlignment(Align::Center);
        l.setFont(sansSerif(9.75, true));
        // Choice 1 sits at left 8 and choice 2 at left 104 pixels.
        l.move(8 + 96 * (i - 1), 8, 88, 40);
    });

    // Text panels of the panels subsystem.
    for (platform::PictureBox *w : {&picWiperBox, &picWiperBox2}) {
        w->surface().setPixelScale();
        w->surface().setBackColor(platform::colors::White);
        w->surface().setForeColor(platform::colors::Black);
        w->surface().setFont(makeFont("Arial", 15, true));
        w->surface().setFontTransparent(true);
        w->setVisible(false);
    }
    picCommentBox.forEach([](int, platform::PictureBox &p) {
        p.surface().setPixelScale();
        p.surface().setBackColor(platform::colors::White);
        p.surface().setFontTransparent(true);
        p.setVisible(false);
    });
    picNotes.forEach([](int, platform::PictureBox &p) {
        p.surface().setPixelScale();
        p.surface().setBackColor(platform::colors::Blue);
        p.setVisible(false);
    });
    // lblNotes is a fixed set of five labels, not a control array, so its labels are set up one by
    // one.
    for (int i = 1; i <= 5; ++i) {
        platform::Label &l = lblNotes(i);
        l.setBackColor(platform::colors::White);
        l.setFont(sansSerif(9.75, true));
        l.setAutoSize(true);
        l.move(4, 4);
    }
    picPrintCellBox.surface().setPixelScale();
    picPrintCellBox.surface().setBackColor(rgb(192, 192, 192));
    picPrintCellBox.setVisible(false);
    picPrintCell.forEach([](int, platform::PictureBox &p) {
        p.surface().setPixelScale();
        p.surface().setBackColor(rgb(192, 255, 255));
        p.surface().setFont(makeFont("Arial", 14.25, true));
        p.surface().setFontTransparent(true);
    });
    lblPrintCell.forEach([](int, platform::Label &l) {
        l.setForeColor(platform::colors::Red);
        l.setBackTransparent(true);
        l.setFont(makeFont("Arial", 14.25, true));
    });
    picGalleryImage.forEach([](int, platform::PictureBox &p) {
        p.setBorderStyle(0);
        p.setAutoSize(true);
        p.surface().setPixelScale();
        p.surface().setBackColor(platform::colors::Blue);
        p.setVisible(false);
    });
    picGraph2D.forEach([](int, platform::PictureBox &p) {
        p.surface().setBackColor(platform::colors::White);
        p.surface().setFont(sansSerif(8.25, true));
        p.setVisible(false);
    });
    picTextWidth.surface().setPixelScale();
    picTextWidth.surface().setFont(makeFont("Times New Roman", 18, true));
    picTextWidth.setVisible(false);
    lstDrawingSubs.setFont(sansSerif(9.75, false));
    lstDrawingSubs.setVisible(false);
    for (platform::PictureBox *p : {&picPreviousScreenImage1, &picPreviousScreenImage2,
                                    &picRestartScreenImage1, &picRestartScreenImage2}) {
        p->setBorderStyle(0);
        p->setAutoSize(true);
        p->setVisible(false);
    }
}

void FrmPR::wireHandlers()
{
    pnlLesson.onClick = [this] { pnlLesson_Click(); };
    pnlLesson.onPaint = [this] { pnlLesson_Paint(); };
    picAnswer.setOnClick([this](int i) { picAnswer_Click(i); });
    cmdAnswer.setOnClick([this](int i) { cmdAnswer_Click(i); });
    cmdNavigate.setOnClick([this](int i) { cmdNavigate_Click(i); });
    picNav.setOnClick([this](int i) { picNav_Click(i); });
    picScreenNum.setOnClick([this](int i) { picScreenNum_Click(i); });
    mnuFileRestart.onClick = [this] { mnuFileRestart_Click(); };
    mnuFileReturn.onClick = [this] { mnuFileReturn_Click(); };
    mnuFileExit.onClick = [this] { mnuFileExit_Click(); };
    mnuHelpProgramOverview.onClick = [this] { mnuHelpProgramOverview_Click(); };
    mnuHelpTechSupport.onClick = [this] { mnuHelpTechSupport_Click(); };
    mnuHelpAbout.onClick = [this] { mnuHelpAbout_Click(); };
    optAnimSpeed.setOnClick([this](int i) { optAnimSpeed_Click(i); });
    cmdShowRulesandReminders.onClick = [this] { cmdShowRulesandReminders_Click(); };
    cmdShowRulesAndHints.onClick = [this] { cmdShowRulesAndHints_Click(); };
    lstRules1.onClick = [this] { lstRules1_Click(); };
    lstRules1.onDblClick = [this] { lstRules1_DblClick(); };
    lstRules1.onGotFocus = [this] { lstRules1_GotFocus(); };
    lstDrawingSubs.onClick = [this] { lstDrawingSubs_Click(); };
    lblProblemOptions.setOnClick([this](int i) { lblProblemOptions_Click(i); });
    picTrigFunctions.setOnClick([this](int i) { picTrigFunctions_Click(i); });
    lblGeoProofChoices.setOnClick([this](int i) { lblGeoProofChoices_Click(i); });
    picGeoProof1.onClick = [this] { picGeoProof1_Click(); };
}

// ---- guards and the common paths ----------------------------------------------------------------

// A Delay or an animation delivers events while it runs; clicks meanwhile are dropped.
bool FrmPR::busy() const
{
    // Only the value 1 in either flag counts as busy.
    return gDelayBusy == 1 || gAnimBusy == 1;
}

void FrmPR::choose(int &choice, int value)
{
    // The choice is written only when not busy. It sets no gContinue, unlike the navigation
    // clicks.
    if (!busy())
        choice = value;
}

namespace {

// A click within 0.1 s of the start of the current wait is ignored, so a double click on
// CONTINUE ends one wait, not two.
bool tooSoon()
{
    return platform::monotonicSeconds() - gScreenStartTime < 0.1;
}

bool askEndTest(const char *what)
{
    // The message names the kind of test and asks a yes-or-no question.
    const std::string text = std::string("You are doing a ") + what + "\r\n\r\nDo you want to end the test?";
    return platform::msgBox(text, platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation,
                            std::string()) == platform::MsgResult::Yes;
}

void clearTestFlags()
{
    // Resets every lesson-test and unit-test field. gTestInProgress and the diagnostic flags are
    // handled by the callers.
    gLessonTestMode = 0;
    gLessonTestItem = 0;
    gLessonTestReviewItem = 0;
    gLessonTestExplain = 0;
    gChapterTestMode = 0;
    gChapterTestItem = 0;
    gChapterTestStatus = 0;
    gChapterTestReviewItem = 0;
    gChapterTestExplain = 0;
}

} // namespace

// The questions that protect a running test; false when the student keeps the test going.
bool FrmPR::confirmEndTest(bool askDiagnostic)
{
    // The unit test is asked about first, then the lesson test. A No to either one stops here and
    // the caller does nothing.
    if (gChapterTestMode == 1 && !askEndTest("Unit Test."))
        return false;
    if (gLessonTestMode == 1 && !askEndTest("Lesson Test."))
        return false;
    // The diagnostic test is asked about only when askDiagnostic is true. A Yes also sets
    // gDiagnosticAborted.
    if (askDiagnostic && gDiagnosticMode == 1) {
        if (!askEndTest("Diagnostic Test."))
            return false;
        gDiagnosticAborted = 1;
    }
    return true;
}

// Return to Menu, Esc, File > Return to Menu and the close box all leave this way.
void FrmPR::leaveForMenu()
{
    if (!confirmEndTest(true))
        return;
    // gContinue ends the current wait and gReturnToMenu tells the lesson code to go to the menu.
    // Both are set only after the questions, so a No leaves the lesson untouched.
    gContinue = 1;
    gReturnToMenu = 1;
    clearTestFlags();
    gTestInProgress = 0;
}

// ---- handlers ---------------------------------------------------------------------------------

void FrmPR::pnlLesson_Click()
{
    if (busy())
        return;
    gContinue = 1;
}

void FrmPR::picAnswer_Click(int index)
{
    choose(gAnswerChosen, index);
}

void FrmPR::cmdAnswer_Click(int index)
{
    choose(gAnswerChosen, index + 1);
}

void FrmPR::cmdNavigate_Click(int index)
{
    // Clicks are dropped while busy, within 0.1 s of a wait's start, or for any index past 10.
    if (busy() || tooSoon() || index > 10)
        return;
    switch (index) {
    case 0: {
        // Before its first pause a screen goes back to the one before it, else to its own start.
        const int target = gScreenStart == 1 ? gScreenNum - 1 : gScreenNum;
        // picNav_Click(1) restarts section 1 and sets gScreenNum to 1. So the target is worked out
        // before the call and written after it.
        picNav_Click(1);
        gScreenNum = target;
        break;
    }
    case 1: {
        // Example: on screen 4, NEXT restarts section 1 with gScreenNum 5.
        const int target = gScreenNum + 1;
        picNav_Click(1);
        gScreenNum = target;
        break;
    }
    // Button 2 carries the continue picture. It only ends the current wait.
    case 2:
        gContinue = 1;
        break;
    case 3:
        leaveForMenu();
        break;
    // FIRST SCREEN restarts section 1 at screen 1.
    case 4:
        picNav_Click(1);
        gScreenNum = 1;
        break;
    // Cases 5 to 10 each end the wait and set one end or begin flag to -1, the true value.
    case 5:
        gContinue = 1;
        gEndExample = -1;
        break;
    case 6:
        gContinue = 1;
        gEndExplanation = -1;
        break;
    case 7:
        gContinue = 1;
        gEndTestExplanation = -1;
        break;
    case 8:
        gContinue = 1;
        gBeginExample = -1;
        break;
    case 9:
        gContinue = 1;
        gBeginExplanation = -1;
        break;
    case 10:
        gContinue = 1;
        gBeginTestExplanation = -1;
        break;
    default:
        break;
    }
}

void FrmPR::picNav_Click(int index)
{
    if (busy())
        return;
    // Choosing any section other than 1 hides the screen-number boxes. This happens before the
    // test question, so they stay hidden even if the student keeps the test.
    if (index != 1)
        picScreenBox.setVisible(false);
    if (!confirmEndTest(false))
        return;
    clearTestFlags();
    gContinue = 1;
    // gRestartLesson with gStartSection makes the lesson restart in the chosen section at screen
    // 1.
    gRestartLesson = 1;
    gScreenNum = 1;
    gStartSection = index;
    // Section 4 starts a lesson test at item 1 with new random seeds.
    if (index == 4) {
        gLessonTestMode = 1;
        gLessonTestItem = 1;
        MakeRandomSeeds();
    }
    gTestInProgress = 0;
}

void FrmPR::picScreenNum_Click(int index)
{
    if (busy() || tooSoon())
        return;
    // Box i jumps to screen i of section 1. gScreenNum is written after picNav_Click, which would
    // otherwise reset it to 1.
    picNav_Click(1);
    gScreenNum = index;
}

void FrmPR::mnuFileRestart_Click()
{
    if (busy())
        return;
    // A restart ends a running unit or lesson test just as leaving does, so it asks the same
    // question. The diagnostic test is not ended by it: the dispatcher asks the same item again,
    // so nothing is asked and its section bar stays hidden (a section button there would start a
    // lesson test inside the diagnostic test).
    if (!confirmEndTest(false))
        return;
    gContinue = 1;
    clearTestFlags();
    gRestartLesson = 1;
    gStartSection = 1;
    // During a diagnostic test, gTestInProgress stays set.
    if (gDiagnosticMode != 1)
        gTestInProgress = 0;
}

void FrmPR::mnuFileReturn_Click()
{
    if (busy())
        return;
    leaveForMenu();
}

void FrmPR::mnuFileExit_Click()
{
    if (busy())
        return;
    // Practice done so far is kept; an unfinished test stays unrecorded.
    if (gProbsAttempted > 0 && gLessonTestMode != 1 && gChapterTestMode != 1 && gDiagnosticMode != 1)
        Required(gEngineHooks.savePracticeRecord, "savePracticeRecord")();
    // The menu program is looked for one directory above this executable's folder. It is started
    // before this program ends.
    const std::string menu =
        QCoreApplication::applicationDirPath().toStdString() + "/../QuillonaMenu";
    platform::startSeriesMenu(menu);
    platform::endProgram(std::string(), 0);
}

void FrmPR::showHelp(HelpWindow which)
{
    if (busy())
        return;
    // The help window comes from the engine hook, named so a missing hook can be reported.
    Required(gEngineHooks.showHelpWindow, "showHelpWindow")(which);
}

void FrmPR::mnuHelpProgramOverview_Click()
{
    showHelp(HelpWindow::ProgramOverview);
}

void FrmPR::mnuHelpTechSupport_Click()
{
    showHelp(HelpWindow::TechSupport);
}

void FrmPR::mnuHelpAbout_Click()
{
    showHelp(HelpWindow::About);
}

void FrmPR::ShowSymbolFontChart()
{
    showHelp(HelpWindow::SymbolChart);
}

void FrmPR::optAnimSpeed_Click(int index)
{
    if (busy())
        return;
    // Delays by option: Slower 0.005, Faster 0.002, Turbo 0. Indices outside 1 to 3 change
    // nothing.
    static const double delays[] = {0.005, 0.002, 0.0};
    if (index < 1 || index > 3)
        return;
    gAnimSpeedOption = index;
    gAnimDelay = delays[index - 1];
}

void FrmPR::cmdShowRulesandReminders_Click()
{
    // A nonzero flag means the rules are shown. The caption names the next action, and the flag
    // switches between 0 and -1.
    if (gShowRulesAndReminders != 0) {
        gShowRulesAndReminders = 0;
        cmdShowRulesandReminders.setCaption("Show Rules and Reminders");
    } else {
        gShowRulesAndReminders = -1;
        cmdShowRulesandReminders.setCaption("Hide Rules and Reminders");
    }
    // The screen is redrawn through a restart, with gRedisplayScreen set.
    gContinue = 1;
    gRestartLesson = 1;
    gRedisplayScreen = 1;
}

void FrmPR::cmdShowRulesAndHints_Click()
{
    int border = 0;
    ShowRulesAndHintsPicture(1, border);
    FrmRulesAndHints &w = frmRulesAndHints();
    const double width = w.picRulesAndHints.width();
    // The window is 900 twips taller than the picture, leaving room for the Close button 800 twips
    // above the bottom edge, centred across the width.
    const double height = w.picRulesAndHints.height() + 900;
    w.setWidth(width);
    w.setHeight(height);
    w.cmdClose.setTop(height - 800);
    w.cmdClose.setLeft((width - w.cmdClose.width()) / 2);
    const long screenW = std::lround(double(platform::screen::widthTwips()));
    const long screenH = std::lround(double(platform::screen::heightTwips()));
    // Centred on the screen from rounded integer halves, the same way CenterForm works.
    w.setLeft(double(screenW / 2 - std::lround(width) / 2));
    w.setTop(double(screenH / 2 - std::lround(height) / 2));
    w.show();
    // The Show Hints button stays disabled once the window opens. It is not re-enabled in this
    // file.
    cmdShowRulesAndHints.setEnabled(false);
}

void FrmPR::lstRules1_Click()
{
    // The rules list is for reading only: nothing in it can stay selected or keep the focus.
    if (lstRules1.listIndex() != -1)
        lstRules1.setListIndex(-1);
    // Moving the focus to the off-window button keeps the list from holding it.
    cmdHidden.setFocus();
}

void FrmPR::lstRules1_DblClick()
{
    lstRules1_Click();
}

void FrmPR::lstRules1_GotFocus()
{
    cmdHidden.setFocus();
}

void FrmPR::lstDrawingSubs_Click()
{
    gContinue = 1;
    // listIndex is -1 when no entry is selected.
    gDrawingSubIndex = lstDrawingSubs.listIndex();
}

void FrmPR::lblProblemOptions_Click(int index)
{
    choose(gProblemOption, index + 1);
}

void FrmPR::picTrigFunctions_Click(int index)
{
    choose(gProblemOption, index);
}

void FrmPR::lblGeoProofChoices_Click(int index)
{
    if (busy())
        return;
    gContinue = 1;
    // Choices 1 and 2 store two fixed values in gGeoProofChoice. Any other index ends the program.
    if (index == 1)
        gGeoProofChoice = 13;
    else if (index == 2)
        gGeoProofChoice = 77;
    else
        platform::endProgram();
}

void FrmPR::picGeoProof1_Click()
{
    gContinue = 1;
}

void FrmPR::Form_Load()
{
    InitLessonWindow();
    lblStudent.setVisible(false);
    setHeight(10635);
    setWidth(13380);
    // Centring uses the current width and height, so it comes after they are set.
    CenterForm(*this);
    setBackColor(rgb(192, 192, 192));
    pnlLesson.surface().setBackColor(platform::colors::Blue);
    pnlLesson.move(1500, 60, 10080, 8835);

    struct NavPlace { int left, top, width, height; };
    // Places by cmdNavigate index, in twips. Buttons 1, 5, 6 and 7 share one spot at left 7895.
    // Buttons 0, 8, 9 and 10 share another at 3715. Button 3, Return to Menu, is taller and sits
    // at the bottom right.
    static const NavPlace places[11] = {
        {3715, 9120, 1425, 600}, {7895, 9120, 1425, 600}, {6480, 9120, 1425, 600},
        {11690, 8920, 1465, 860}, {1625, 9120, 1425, 600}, {7895, 9120, 1425, 600},
        {7895, 9120, 1425, 600}, {7895, 9120, 1425, 600}, {3715, 9120, 1425, 600},
        {3715, 9120, 1425, 600}, {3715, 9120, 1425, 600},
    };
    for (int i = 0; i <= 10; ++i) {
        const NavPlace &p = places[i];
        cmdNavigate(i).setTop(p.top);
        cmdNavigate(i).setHeight(p.height);
        cmdNavigate(i).setLeft(p.left);
        cmdNavigate(i).setWidth(p.width);
    }
    lblScreenNumber.move(11760, 100, 1335, 1240);
    lblPracticeResults.move(3990, 9175, 4000, 650);
    pnlLesson.surface().setPixelScale();
    // Restores the stored speed choice. A value outside 1 to 3 leaves no option checked.
    if (gAnimSpeedOption >= 1 && gAnimSpeedOption <= 3)
        optAnimSpeed(gAnimSpeedOption).setValue(true);
    picScreenBox.move(1650, 9000);
    picScreenBox.setVisible(false);
    for (int i = 1; i <= 10; ++i) {
        picScreenNum(i).move((i - 1) * 30 + 13, 18, 26, 26);
        picScreenNum(i).setVisible(false);
    }
}

void FrmPR::Form_Activate()
{
    gLessonWindowActive = 1;
    // The instruction is split over five lines with CR LF pairs.
    lblSelect.setCaption("Click\r\nthe box\r\ncontaining\r\nthe best\r\nanswer");
}

void FrmPR::Form_Paint()
{
    pnlLesson.refresh();
}

void FrmPR::pnlLesson_Paint()
{
    // The panel's persistent image serves its repaints.
}

void FrmPR::Form_QueryUnload(int &cancel, int unloadMode)
{
    // The close box leaves the lesson the way Return to Menu does; the dispatcher then unloads
    // the window when the script has returned.
    if (unloadMode == 0) {
        // Setting cancel keeps the window open. The leave steps run even if the student then keeps
        // the test.
        cancel = 1;
        leaveForMenu();
    }
}

void FrmPR::Form_Unload(int &cancel)
{
    // Only the active flag is cleared here.
    gLessonWindowActive = 0;
}

void FrmPR::Form_KeyPress(int &keyAscii)
{
    // Esc works wherever the focus is, also during a Delay or an animation.
    if (keyAscii != platform::keys::Escape)
        return;
    // These are the same steps as leaveForMenu, except that a confirmed Esc is also swallowed
    // below.
    if (!confirmEndTest(true))
        return;
    gContinue = 1;
    gReturnToMenu = 1;
    clearTestFlags();
    gTestInProgress = 0;
    // Setting keyAscii to 0 stops the Esc from reaching the focused control.
    keyAscii = 0;
}

FrmPR &frmPR()
{
    return platform::DefaultInstance<FrmPR>::get();
}

bool frmPRLoaded()
{
    return platform::DefaultInstance<FrmPR>::exists();
}

void CenterForm(platform::Form &frm)
{
    // Each half is rounded to the nearest integer before halving. Example: a 19200-twip screen and
    // a 13380-twip form give left 9600 - 6690 = 2910.
    auto half = [](double v) { return static_cast<long>(std::nearbyint(v)) / 2; };
    frm.setLeft(double(half(platform::screen::widthTwips()) - half(frm.width())));
    frm.setTop(double(half(platform::screen::heightTwips()) - half(frm.height())));
}
