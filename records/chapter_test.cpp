/*
 * Runs the unit test's two end screens inside the lesson window. Chapter_Test prepares that
 * window, then opens the start dialog or the results window according to gChapterTestStatus and
 * gChapterTestType. FrmChapterTestResults lays out two bordered blocks of 10 rows each in its
 * constructor. Form_Load fills and shows one row per item from gChapterTestItems and adds the
 * percent correct. Its buttons decide what happens next through shared globals: Review sets
 * gRestartLesson and the item to review, while Continue and the close box clear the unit-test
 * state through endUnitTest.
 */
#include "records/chapter_test.h"

#include "engine/flow/screen.h"
#include "engine/flow/state.h"
#include "engine/flow/utilities.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "records/state.h"
#include "records/test_window_style.h"
#include "records/test_windows.h"

#include "platform/basic.h"
#include "platform/fonts.h"
#include "platform/runtime.h"

using platform::Align;
using testwindow::closeWindow;
using testwindow::placeButton;
using testwindow::styleLabel;
using testwindow::styleTitle;

namespace {

constexpr double StoredPi = 3.14159265359;

// Block geometry, in the blocks' own units (one unit a pixel): the headings stand above y = 0,
// row r's controls at (r - 1) x 40 and below.
constexpr int BlockWidth = 368;
// The y scale runs from -38 to 414 (BlockTop + BlockHeight); row 10's labels end at 9 x 40 + 18 +
// 20 = 398 and its button at 402, both inside that range.
constexpr int BlockTop = -38;
constexpr int BlockHeight = 452;
constexpr int RowPitch = 40;

struct Column {
    const char *heading;
    int left, width;
};
// Heading c of a block uses Columns[c - 1], and every row's cell in that column takes the same
// left and width, so headings and cells line up.
const Column Columns[5] = {{"Prob #", 2, 36},
                           {"Lesson Name", 40, 124},
                           {"Corr Ans", 166, 40},
                           {"Your Ans", 208, 40},
                           {"Corr- ect?", 250, 36}};
// The review buttons take the last column: 290 + 74 = 364, leaving 4 units of the 368-wide block
// free.
constexpr int ReviewLeft = 290;
constexpr int ReviewWidth = 74;

// Shows the stop point and both status globals, then ends the program; Chapter_Test calls it only
// for a status/type pair that has no window.
[[noreturn]] void stopPoint(int point)
{
    platform::msgBox("Stop Point " + std::to_string(point) + "\r\ngChapterTestStatus% = " +
                         platform::Str(gChapterTestStatus) + "gChapterTestType% = " +
                         platform::Str(gChapterTestType),
                     platform::MsgButtons::Ok, platform::MsgIcon::None, std::string("Error"));
    platform::endProgram();
}

// Shared by Continue and the close box so that both leave the same zeroed state; Review skips it
// so that its item number survives.
void endUnitTest()
{
    gChapterTestMode = 0;
    gChapterTestItem = 0;
    gChapterTestReviewItem = 0;
    gChapterTestExplain = 0;
    gStartSection = 0;
}

} // namespace

void Chapter_Test()
{
    // Blocks until the lesson window is active, because the steps below change that window's
    // controls through frmPR().
    platform::waitUntil([] { return gLessonWindowActive != 0; });
    gPi = StoredPi;

    gLessonName = "Unit Test - Unit " + std::to_string(gChapter);
    Header(gLessonName);

    // No animation speed and no sections during a unit test; the section pictures get their
    // plain images back.
    FrmPR &f = frmPR();
    f.fraAnimSpeed.setVisible(false);
    f.fraNav.setVisible(false);
    for (int i = 1; i <= 4; ++i)
        f.picNav(i).setPicture(f.picHoldImage(i).surface().picture());

    // Status 0 with type 1 opens the start dialog and status 3 the results. Status 0 with any
    // other type stops at point 4, and any other status at point 5; both end the program.
    if (gChapterTestStatus == 0 && gChapterTestType == 1)
        frmChapterTestStart().showModal();
    else if (gChapterTestStatus == 3)
        frmChapterTestResults().showModal();
    else if (gChapterTestStatus == 0)
        stopPoint(4);
    else
        stopPoint(5);

    // Runs only after the modal window has closed, so the globals its buttons set are in place
    // before control is released.
    gExamplesToShow = 0;
    ReleaseCtrl();
}

// ---- unit test results --------------------------------------------------------------------------

FrmChapterTestResults::FrmChapterTestResults()
    : platform::Form("frmChapterTestResults"),
      lblTitle(this, "lblTitle"),
      lblChapterName(this, "lblChapterName"),
      picLeft(this, "picLeft"),
      picRight(this, "picRight"),
      lblHeadLeft(&picLeft, "lblHeadLeft", 1, 5),
      lblHeadRight(&picRight, "lblHeadRight", 1, 5),
      lblTestProbNo(&picLeft, &picRight, "lblTestProbNo"),
      lblLessonDesc(&picLeft, &picRight, "lblLessonDesc"),
      lblCorrectAns(&picLeft, &picRight, "lblCorrectAns"),
      lblYourAns(&picLeft, &picRight, "lblYourAns"),
      lblIsCorrect(&picLeft, &picRight, "lblIsCorrect"),
      cmdReview(&picLeft, &picRight, "cmdReview"),
      lblPercent(this, "lblPercent"),
      cmdContinue(this, "cmdContinue")
{
    // Form measures are 15 form units per block unit; a block, for example, is (368 + 4) x 15 =
    // 5580 wide.
    setWidth(11700);
    setHeight(9480);
    setBackColor(testwindow::Back);
    setControlBox(true);

    lblTitle.setCaption("Unit Test Results");
    styleTitle(lblTitle, 15.75);
    lblTitle.move(120, 90, 11340, 450);
    styleLabel(lblChapterName, 12, true, Align::Center);
    lblChapterName.move(120, 540, 11340, 375);

    platform::PictureBox *blocks[2] = {&picLeft, &picRight};
    for (int b = 0; b < 2; ++b) {
        platform::PictureBox &block = *blocks[b];
        block.setBorderStyle(1);
        // The left block starts at 180 and the right one at 180 + 5520 + 60 + 120 = 5880, leaving
        // 120 units between them; the right block ends at 5880 + 5580 = 11460, the right edge of
        // the title.
        block.move(180 + b * (BlockWidth * 15 + 4 * 15 + 120), 1020, (BlockWidth + 4) * 15,
                   (BlockHeight + 4) * 15);
        block.surface().setBackColor(platform::rgb(255, 255, 240));
        // After this each block uses its own units, x from 0 to 368 and y from -38 to 414, so the
        // row positions below are the same numbers in both blocks.
        block.surface().setScale(0, BlockTop, BlockWidth, BlockTop + BlockHeight);
        platform::ControlArray<platform::Label> &heads = b == 0 ? lblHeadLeft : lblHeadRight;
        for (int c = 1; c <= 5; ++c) {
            heads(c).setCaption(Columns[c - 1].heading);
            styleTitle(heads(c), 8.25);
            heads(c).setWordWrap(true);
            // Headings stand at y = -34 and are 32 tall, so they end at -2, above row 1 at 0.
            heads(c).move(Columns[c - 1].left, BlockTop + 4, Columns[c - 1].width, 32);
        }
    }

    for (int i = 1; i <= 20; ++i) {
        // Items 1 and 11 both get rowTop 0, and items 10 and 20 get 360; Rows puts 1 to 10 in
        // picLeft and 11 to 20 in picRight, so the two halves stand side by side.
        const int rowTop = ((i - 1) % 10) * RowPitch;
        styleLabel(lblTestProbNo(i), 9.75, true, Align::Center);
        lblTestProbNo(i).move(Columns[0].left, rowTop + 18, Columns[0].width, 20);
        styleLabel(lblLessonDesc(i), 8.25, true, Align::Left);
        lblLessonDesc(i).setWordWrap(true);
        lblLessonDesc(i).move(Columns[1].left, rowTop + 18, Columns[1].width, 28);
        styleLabel(lblCorrectAns(i), 9.75, true, Align::Center);
        lblCorrectAns(i).move(Columns[2].left, rowTop + 18, Columns[2].width, 20);
        styleLabel(lblYourAns(i), 9.75, true, Align::Center);
        lblYourAns(i).move(Columns[3].left, rowTop + 18, Columns[3].width, 20);
        styleLabel(lblIsCorrect(i), 9.75, true, Align::Center);
        lblIsCorrect(i).move(Columns[4].left, rowTop + 18, Columns[4].width, 20);
        // The button spans rowTop + 12 to rowTop + 42, around the 20-tall cells at rowTop + 18.
        placeButton(cmdReview(i), "Review Problem", 6.75, ReviewLeft, rowTop + 12, ReviewWidth,
                    30);
    }

    styleLabel(lblPercent, 12, true, Align::Center);
    lblPercent.move(120, 7980, 11340, 375);
    placeButton(cmdContinue, "Continue", 9.75, 5070, 8460, 1560, 450);

    // One handler serves both halves; it gets the element index 1 to 20, which cmdReview_Click
    // stores as the item to review.
    cmdReview.setOnClick([this](int i) { cmdReview_Click(i); });
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
}

void FrmChapterTestResults::Form_Load()
{
    FrmPR &lessonWindow = frmPR();
    // Placed at a fixed offset from the lesson window, wherever that window stands.
    move(lessonWindow.left() + 1585, lessonWindow.top() + 745);
    lblChapterName.setCaption(gChapterTitle(gChapter));
    // Reset on every load, so a review choice from an earlier showing cannot carry over.
    gChapterTestReviewItem = 0;
    gChapterTestExplain = 0;

    auto showRow = [this](int i, bool on) {
        lblTestProbNo(i).setVisible(on);
        lblLessonDesc(i).setVisible(on);
        lblCorrectAns(i).setVisible(on);
        lblYourAns(i).setVisible(on);
        lblIsCorrect(i).setVisible(on);
        cmdReview(i).setVisible(on);
    };
    // All 20 rows are hidden first, so a test with fewer items shows no rows left over from an
    // earlier load.
    for (int i = 1; i <= 20; ++i)
        showRow(i, false);

    // The window has rows for 20 items; the start dialog never offers more.
    const int n = std::min(gChapterTestNumProbs, 20);
    int correct = 0;
    for (int i = 1; i <= n; ++i) {
        lblTestProbNo(i).setCaption(std::to_string(i));
        lblLessonDesc(i).setCaption(gChapterTestItems(i, 5));
        lblCorrectAns(i).setCaption(gChapterTestItems(i, 3));
        lblYourAns(i).setCaption(gChapterTestItems(i, 4));
        // Column 3 holds the letter shown as correct and column 4 the one shown as the student's;
        // the item counts as right when the two strings are equal.
        const bool right = gChapterTestItems(i, 3) == gChapterTestItems(i, 4);
        lblIsCorrect(i).setCaption(right ? "Y" : "N");
        if (right)
            ++correct;
    }
    for (int i = 1; i <= n; ++i)
        showRow(i, true);
    for (int i = 1; i <= n; ++i) {
        // The lesson name is set in a smaller font than the number and letters of its row: its
        // first line goes on their baseline, and a name that wraps takes its second line below.
        const double numberBaseline =
            lblTestProbNo(i).top() + platform::fonts::ascent(lblTestProbNo(i).font());
        lblLessonDesc(i).setTop(numberBaseline - platform::fonts::ascent(lblLessonDesc(i).font()));
    }

    // When n is 0 the percent is 0 and no division happens; 7 of 9 right, for example, gives
    // 77.78, which RoundWhole turns into a whole number.
    const int percent = n > 0 ? static_cast<int>(RoundWhole(double(correct) / n * 100)) : 0;
    lblPercent.setCaption(" Percent Correct: " + std::to_string(percent) + "% (" +
                          std::to_string(correct) + " out of " + std::to_string(n) + ")");
}

void FrmChapterTestResults::Form_QueryUnload(int &cancel, int unloadMode)
{
    // The close box ends the unit test as Continue does.
    if (unloadMode == 0 && !m_chosen) {
        m_chosen = true;
        endUnitTest();
    }
}

void FrmChapterTestResults::cmdReview_Click(int index)
{
    m_chosen = true;
    // The review item and gRestartLesson stay set after the window closes; the unit-test state is
    // not cleared.
    gRestartLesson = 1;
    gChapterTestReviewItem = index;
    closeWindow(*this);
}

void FrmChapterTestResults::cmdContinue_Click()
{
    m_chosen = true;
    endUnitTest();
    closeWindow(*this);
}

FrmChapterTestResults &frmChapterTestResults()
{
    return platform::DefaultInstance<FrmChapterTestResults>::get();
}

bool frmChapterTestResultsLoaded()
{
    return platform::DefaultInstance<FrmChapterTestResults>::exists();
}
