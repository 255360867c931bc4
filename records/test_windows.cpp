/*
 * Builds the three test windows, fills them from the lesson-test and unit-test globals when they
 * load, and turns each button press into changes to those globals followed by closing the window.
 * Each window keeps m_chosen. A button sets it before closing the window. Form_QueryUnload applies
 * the window's default choice only when the close box closes a window that no button has decided
 * for: Continue for the results and review windows, Cancel for the start dialog. The review window
 * finds its problem through the review item and test mode globals that the results window and the
 * unit test leave set.
 */
#include "records/test_windows.h"

#include "engine/flow/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "records/state.h"
#include "records/test_window_style.h"

#include "platform/basic.h"
#include "platform/runtime.h"

using platform::Align;
using testwindow::arial;
using testwindow::closeWindow;
using testwindow::placeButton;
using testwindow::styleLabel;
using testwindow::styleTitle;

namespace {

// Continue after a lesson test (and the close box, taken as Continue): the test is over.
void endLessonTest()
{
    // Every lesson-test global goes back to 0, including the review item and the explanation
    // request, so no leftover choice from this test is read afterwards; gStartSection is cleared
    // as well.
    gLessonTestMode = 0;
    gLessonTestItem = 0;
    gLessonTestReviewItem = 0;
    gLessonTestExplain = 0;
    gStartSection = 0;
}

// Continue from a problem review: back to the results, no explanation.
void leaveReview()
{
    // Only the unit test's review item is cleared here; the lesson test's review item is reset
    // when the results window loads. Both explanation flags are cleared, whichever test is
    // running.
    gChapterTestReviewItem = 0;
    gLessonTestExplain = 0;
    gChapterTestExplain = 0;
}

// Cancel in the unit test start dialog: no unit test, back to the menu.
void cancelUnitTest()
{
    // These are the reverse of what cmdStart_Click sets (mode 1, gReturnToMenu 0, gRestartLesson
    // 1): no unit test, a return to the menu and no lesson restart.
    gChapterTestMode = 0;
    gReturnToMenu = 1;
    gRestartLesson = 0;
}

} // namespace

// ---- lesson test results ------------------------------------------------------------------------

FrmLessonTestResults::FrmLessonTestResults()
    : platform::Form("frmLessonTestResults"),
      lblTitle(this, "lblTitle"),
      lblLessonName(this, "lblLessonName"),
      lblHeadProblem(this, "lblHeadProblem"),
      lblHeadCorrect(this, "lblHeadCorrect"),
      lblHeadYours(this, "lblHeadYours"),
      lblHeadIsCorrect(this, "lblHeadIsCorrect"),
      lblTestProbNo(this, "lblTestProbNo", 1, 5),
      lblCorrectAns(this, "lblCorrectAns", 1, 5),
      lblYourAns(this, "lblYourAns", 1, 5),
      lblIsCorrect(this, "lblIsCorrect", 1, 5),
      cmdReview(this, "cmdReview", 1, 5),
      lblPercent(this, "lblPercent"),
      cmdContinue(this, "cmdContinue")
{
    setWidth(7800);
    setHeight(6300);
    setBackColor(testwindow::Back);
    setControlBox(true);

    lblTitle.setCaption("LessonTest Results");
    styleTitle(lblTitle, 15.75);
    lblTitle.move(240, 120, 7200, 450);
    styleLabel(lblLessonName, 12, true, Align::Center);
    lblLessonName.move(240, 600, 7200, 375);

    struct Head {
        platform::Label *label;
        const char *text;
        int left, width;
    };
    // The four headings use the same left edges and widths as the answer columns below them (240,
    // 1620, 3060 and 4440), so moving a column means changing both tables of numbers.
    const Head heads[] = {{&lblHeadProblem, "Test Problem", 240, 1300},
                          {&lblHeadCorrect, "Correct Answer", 1620, 1400},
                          {&lblHeadYours, "Your Answer", 3060, 1300},
                          {&lblHeadIsCorrect, "Correct?", 4440, 1100}};
    for (const Head &h : heads) {
        h.label->setCaption(h.text);
        styleLabel(*h.label, 9.75, true, Align::Center);
        h.label->setWordWrap(true);
        h.label->move(h.left, 1080, h.width, 480);
    }
    // Row i starts 540 below row i-1 at 1680, so row 5 starts at 3840 and its button ends at 4290,
    // above lblPercent at 4440. A label is 60 lower and 120 shorter than the 450-high button,
    // which centres its text on the button: both centres are at top + 225.
    for (int i = 1; i <= 5; ++i) {
        const double top = 1680 + (i - 1) * 540;
        styleLabel(lblTestProbNo(i), 12, true, Align::Center);
        lblTestProbNo(i).move(240, top + 60, 1300, 330);
        styleLabel(lblCorrectAns(i), 12, true, Align::Center);
        lblCorrectAns(i).move(1620, top + 60, 1400, 330);
        styleLabel(lblYourAns(i), 12, true, Align::Center);
        lblYourAns(i).move(3060, top + 60, 1300, 330);
        styleLabel(lblIsCorrect(i), 12, true, Align::Center);
        lblIsCorrect(i).move(4440, top + 60, 1100, 330);
        placeButton(cmdReview(i), "Review Problem", 9, 5760, top, 1560, 450);
    }
    styleLabel(lblPercent, 12, true, Align::Center);
    lblPercent.move(240, 4440, 7200, 375);
    placeButton(cmdContinue, "Continue", 9.75, 3060, 4920, 1560, 450);

    // A click on any review button arrives with that button's index, 1 to 5, which becomes the
    // reviewed problem.
    cmdReview.setOnClick([this](int i) { cmdReview_Click(i); });
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
}

void FrmLessonTestResults::Form_Load()
{
    CenterForm(*this);
    setCaption("Lesson Test");
    // The window starts with no review item and no explanation request, whatever an earlier pass
    // through the review window left.
    gLessonTestReviewItem = 0;
    gLessonTestExplain = 0;
    lblLessonName.setCaption(gLessonName);
    int correct = 0;
    for (int i = 1; i <= 5; ++i) {
        lblTestProbNo(i).setCaption(std::to_string(i));
        lblCorrectAns(i).setCaption(gLessonTestAnswers(i, 1));
        lblYourAns(i).setCaption(gLessonTestAnswers(i, 2));
        // Column 1 of gLessonTestAnswers is the right letter and column 2 the chosen one. A
        // problem counts as correct only when the two strings are exactly equal.
        const bool right = gLessonTestAnswers(i, 1) == gLessonTestAnswers(i, 2);
        lblIsCorrect(i).setCaption(right ? "Yes" : "No");
        if (right)
            ++correct;
    }
    // Each of the five problems is worth 20 percent. For example, 3 right gives "Percent Correct:
    // 60% (3 out of 5)".
    lblPercent.setCaption("Percent Correct: " + std::to_string(correct * 20) + "% (" +
                          std::to_string(correct) + " out of 5)");
}

// The cancel argument is never set, so the close box is never refused. Each button sets m_chosen
// before it unloads the window, so this handler never replaces a review choice with the Continue
// result.
void FrmLessonTestResults::Form_QueryUnload(int &cancel, int unloadMode)
{
    // Closed through the window's close box: the test ends as with Continue, so the next run
    // never asks for a problem beyond the fifth.
    if (unloadMode == 0 && !m_chosen) {
        m_chosen = true;
        endLessonTest();
    }
}

void FrmLessonTestResults::cmdReview_Click(int index)
{
    // The lesson test is left running because gLessonTestMode is not changed. The review window
    // relies on that mode being 1 to show this test's answers.
    m_chosen = true;
    gLessonTestReviewItem = index;
    closeWindow(*this);
}

void FrmLessonTestResults::cmdContinue_Click()
{
    m_chosen = true;
    endLessonTest();
    closeWindow(*this);
}

FrmLessonTestResults &frmLessonTestResults()
{
    return platform::DefaultInstance<FrmLessonTestResults>::get();
}

bool frmLessonTestResultsLoaded()
{
    return platform::DefaultInstance<FrmLessonTestResults>::exists();
}

// ---- review of one test problem -----------------------------------------------------------------

FrmTestProbReview::FrmTestProbReview()
    : platform::Form("frmTestProbReview"),
      lblHeading(this, "lblHeading"),
      lblTestProbNo1(this, "lblTestProbNo1"),
      lblTestProbNo2(this, "lblTestProbNo2"),
      lblCorrectAns1(this, "lblCorrectAns1"),
      lblCorrectAns2(this, "lblCorrectAns2"),
      lblYourAns1(this, "lblYourAns1"),
      lblYourAns2(this, "lblYourAns2"),
      cmdExplanation(this, "cmdExplanation"),
      cmdContinue(this, "cmdContinue")
{
    setWidth(5400);
    setHeight(3600);
    setBackColor(testwindow::Back);
    styleTitle(lblHeading, 13.5);
    lblHeading.move(120, 120, 5040, 420);
    struct Row {
        platform::Label *caption;
        platform::Label *value;
        const char *text;
        int top;
    };
    // Each row pairs a right-aligned caption that ends at 2880 with a red value that starts at
    // 3000, leaving a gap of 120 between them.
    const Row rows[] = {{&lblTestProbNo1, &lblTestProbNo2, "Test Problem No.:", 720},
                        {&lblCorrectAns1, &lblCorrectAns2, "Correct Answer:", 1140},
                        {&lblYourAns1, &lblYourAns2, "Your Answer:", 1560}};
    for (const Row &r : rows) {
        r.caption->setCaption(r.text);
        styleLabel(*r.caption, 12, true, Align::Right);
        r.caption->move(240, r.top, 2640, 360);
        styleLabel(*r.value, 12, true, Align::Left);
        r.value->setForeColor(platform::colors::Red);
        r.value->move(3000, r.top, 1200, 360);
    }
    placeButton(cmdExplanation, "See Explanation", 9.75, 600, 2280, 1920, 480);
    placeButton(cmdContinue, "Continue", 9.75, 2880, 2280, 1920, 480);
    cmdExplanation.onClick = [this] { cmdExplanation_Click(); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
}

void FrmTestProbReview::Form_Load()
{
    CenterForm(*this);
    // Only a lesson test or a unit test has problems to review.
    if (gLessonTestMode != 1 && gChapterTestMode != 1)
        platform::endProgram();
    // Both explanation flags start at 0, so Continue or the close box leaves neither one set; only
    // See Explanation raises one.
    gLessonTestExplain = 0;
    gChapterTestExplain = 0;
    setCaption(gSelectedLesson);
    int item = 0;
    std::string right;
    std::string chosen;
    // The lesson test is checked first: if both modes were 1, the lesson test's answers would be
    // shown.
    if (gLessonTestMode == 1) {
        lblHeading.setCaption("Lesson Test Problem Review");
        item = gLessonTestReviewItem;
        right = gLessonTestAnswers(item, 1);
        chosen = gLessonTestAnswers(item, 2);
    } else {
        lblHeading.setCaption("Unit Test Problem Review");
        item = gChapterTestReviewItem;
        // For a unit-test item, columns 3 and 4 of gChapterTestItems hold the right and the chosen
        // letter, where gLessonTestAnswers uses columns 1 and 2.
        right = gChapterTestItems(item, 3);
        chosen = gChapterTestItems(item, 4);
    }
    lblTestProbNo2.setCaption(std::to_string(item));
    lblCorrectAns2.setCaption(right);
    lblYourAns2.setCaption(chosen);
}

// As in the results window, cancel is left alone, and m_chosen keeps a button's choice from being
// overwritten with Continue.
void FrmTestProbReview::Form_QueryUnload(int &cancel, int unloadMode)
{
    // The close box is taken as Continue.
    if (unloadMode == 0 && !m_chosen) {
        m_chosen = true;
        leaveReview();
    }
}

void FrmTestProbReview::cmdExplanation_Click()
{
    m_chosen = true;
    // The flag follows the same priority as Form_Load, lesson test first, so it matches the
    // heading that was shown. The review item is not cleared here; it stays set together with the
    // explanation request.
    if (gLessonTestMode == 1)
        gLessonTestExplain = 1;
    else
        gChapterTestExplain = 1;
    closeWindow(*this);
}

void FrmTestProbReview::cmdContinue_Click()
{
    m_chosen = true;
    leaveReview();
    closeWindow(*this);
}

FrmTestProbReview &frmTestProbReview()
{
    return platform::DefaultInstance<FrmTestProbReview>::get();
}

bool frmTestProbReviewLoaded()
{
    return platform::DefaultInstance<FrmTestProbReview>::exists();
}

// ---- unit test start dialog ---------------------------------------------------------------------

FrmChapterTestStart::FrmChapterTestStart()
    : platform::Form("frmChapterTestStart"),
      lblTitle(this, "lblTitle"),
      lblChapterName(this, "lblChapterName"),
      lblNumberOfLessons(this, "lblNumberOfLessons"),
      lblNum1(this, "lblNum1"),
      lblNumberofProbsPerLesson(this, "lblNumberofProbsPerLesson"),
      fraNumberOfProbs(this, "fraNumberOfProbs"),
      optNumProbs(&fraNumberOfProbs, "optNumProbs", 1, 3),
      lblNumberOfProbsOnTest(this, "lblNumberOfProbsOnTest"),
      lblNum2(this, "lblNum2"),
      cmdStart(this, "cmdStart"),
      cmdCancel(this, "cmdCancel")
{
    setWidth(6000);
    setHeight(5280);
    setBackColor(testwindow::Back);
    lblTitle.setCaption("Unit Test");
    styleTitle(lblTitle, 15.75);
    lblTitle.move(120, 120, 5640, 450);
    styleLabel(lblChapterName, 12, true, Align::Center);
    lblChapterName.move(120, 600, 5640, 375);
    lblNumberOfLessons.setCaption("Number of Lessons in Unit:");
    styleLabel(lblNumberOfLessons, 9.75, true, Align::Right);
    lblNumberOfLessons.move(240, 1140, 3600, 300);
    styleLabel(lblNum1, 9.75, true);
    lblNum1.move(3960, 1140, 720, 300);
    lblNumberofProbsPerLesson.setCaption("Select Number of Problems from Each Lesson in the Unit");
    styleLabel(lblNumberofProbsPerLesson, 9.75, true, Align::Center);
    lblNumberofProbsPerLesson.setWordWrap(true);
    lblNumberofProbsPerLesson.move(600, 1560, 4680, 540);
    fraNumberOfProbs.move(1800, 2160, 2280, 600);
    const char *const captions[3] = {"2", "3", "4"};
    for (int i = 1; i <= 3; ++i) {
        optNumProbs(i).setCaption(captions[i - 1]);
        optNumProbs(i).setFont(arial(9.75, true));
        // The three options are 720 apart, with lefts 180, 900 and 1620. Option i stands for i + 1
        // problems per lesson, which is how optNumProbs_Click reads it.
        optNumProbs(i).move(180 + (i - 1) * 720, 180, 600, 300);
    }
    lblNumberOfProbsOnTest.setCaption("Number of Problems on Test:");
    styleLabel(lblNumberOfProbsOnTest, 9.75, true, Align::Right);
    lblNumberOfProbsOnTest.move(240, 3000, 3600, 300);
    styleLabel(lblNum2, 9.75, true);
    lblNum2.move(3960, 3000, 720, 300);
    placeButton(cmdStart, "Begin Unit Test", 9.75, 720, 3600, 2040, 480);
    placeButton(cmdCancel, "Cancel", 9.75, 3240, 3600, 2040, 480);

    optNumProbs.setOnClick([this](int i) { optNumProbs_Click(i); });
    cmdStart.onClick = [this] { cmdStart_Click(); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
}

void FrmChapterTestStart::Form_Load()
{
    CenterForm(*this);
    setCaption("Unit Test");
    lblChapterName.setCaption(gChapterTitle(gChapter));
    // gLessonCount also counts the unit's "Unit Test" entry, which the catalogue lists last, hence
    // the minus one. For example, a unit with 6 entries gives 5 lessons.
    gChapterTestNumLessons = gLessonCount(gChapter) - 1;
    lblNum1.setCaption(std::to_string(gChapterTestNumLessons));
    // The total stays blank until optNumProbs_Click writes one.
    lblNum2.setCaption("");
    // All three options are enabled again first, because an earlier load for a larger unit may
    // have disabled some of them.
    for (int i = 1; i <= 3; ++i)
        optNumProbs(i).setEnabled(true);
    // At most 20 items fit the results window: 7 lessons take 2 each, 6 lessons up to 3.
    if (gChapterTestNumLessons >= 7) {
        optNumProbs(2).setEnabled(false);
        optNumProbs(3).setEnabled(false);
    } else if (gChapterTestNumLessons == 6) {
        optNumProbs(3).setEnabled(false);
    }
}

void FrmChapterTestStart::Form_QueryUnload(int &cancel, int unloadMode)
{
    // The close box is taken as Cancel.
    if (unloadMode == 0 && !m_chosen) {
        m_chosen = true;
        cancelUnitTest();
    }
}

void FrmChapterTestStart::optNumProbs_Click(int index)
{
    // Index 1, 2 or 3 gives 2, 3 or 4 problems per lesson. For example, with 5 lessons, index 2
    // gives 3 problems each and a 15-problem test.
    gChapterTestProbsPerLesson = index + 1;
    gChapterTestNumProbs = gChapterTestNumLessons * gChapterTestProbsPerLesson;
    lblNum2.setCaption(std::to_string(gChapterTestNumProbs));
}

void FrmChapterTestStart::cmdStart_Click()
{
    // The start is decided by the total shown in lblNum2, not by the globals. Only a positive
    // total passes, and optNumProbs_Click writes a positive total only when the unit has at least
    // one lesson.
    if (platform::Val(lblNum2.caption()) > 0) {
        m_chosen = true;
        // These flags hand the unit test to the next lesson run. gChapterTestMode 1 is also what
        // the review window checks to show unit-test items.
        gStartSection = 5;
        gChapterTestMode = 1;
        gChapterTestStatus = 1;
        gRestartLesson = 1;
        gReturnToMenu = 0;
        closeWindow(*this);
        return;
    }
    // Without a positive total, the window stays open and m_chosen stays false, so the close box
    // still means Cancel.
    platform::msgBox("You must select the number of problems from each lesson\r\n"
                     "that will appear on the test.",
                     platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, std::string());
}

void FrmChapterTestStart::cmdCancel_Click()
{
    m_chosen = true;
    cancelUnitTest();
    closeWindow(*this);
}

FrmChapterTestStart &frmChapterTestStart()
{
    return platform::DefaultInstance<FrmChapterTestStart>::get();
}

bool frmChapterTestStartLoaded()
{
    return platform::DefaultInstance<FrmChapterTestStart>::exists();
}
