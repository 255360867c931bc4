// The lesson window: its controls where the load puts them, its window events, and the flags
// its handlers set for the script's waits, with the questions that protect a running test.

#include "tests/engine/text/text_fixture.h"

#include "engine/text/frmcorrect.h"
#include "engine/text/frmrulesandhints.h"
#include "shell/info_windows.h"

#include <QTest>

using namespace texttest;

namespace {

// Each test starts from TextTest's setup, so the lesson window is shown and the panel is cleared
// with the cursor at the top line.
class WindowTest : public TextTest {
protected:
    // This reference is bound in the fixture's constructor, which runs before SetUp shows the
    // window. The test that unloads and shows the window again reaches the new window through
    // frmPR() rather than through this reference.
    FrmPR &w = frmPR();
    // This is the common tail of the leave-a-test questions. Tests that check a question's whole
    // wording append it to the mode's opening sentence.
    const std::string endTest = "\r\n\r\nDo you want to end the test?";
};

// Sizes are in twips, 15 to a pixel, as picScreenBox's 296 * 15 shows. The window is centred on a
// 19200 x 15360 screen using whole halves: left is 9600 - 6690 = 2910, and top is 7680 - 5317 =
// 2363.
TEST_F(WindowTest, ControlsStandAtTheirLoadPlaces)
{
    EXPECT_EQ(w.width(), 13380);
    EXPECT_EQ(w.height(), 10635);
    EXPECT_EQ(w.left(), 19200 / 2 - 13380 / 2);
    EXPECT_EQ(w.top(), 15360 / 2 - 10635 / 2);
    EXPECT_EQ(w.backColor(), platform::rgb(192, 192, 192));

    // Controls inside a picture box use that box's own scale. For example, picScreenNum(9) starts
    // at 253 and is 26 wide, so it ends at 279, inside picScreenBox's 296. Indexed buttons share
    // slots: cmdNavigate 1 and 7 sit at 7895, and 0 and 10 sit at 3715.
    const struct {
        platform::Control *c;
        double left, top, width, height;
    } places[] = {
        {&w.pnlLesson, 1500, 60, 10080, 8835},
        {&w.cmdNavigate(0), 3715, 9120, 1425, 600},
        {&w.cmdNavigate(1), 7895, 9120, 1425, 600},
        {&w.cmdNavigate(2), 6480, 9120, 1425, 600},
        {&w.cmdNavigate(3), 11690, 8920, 1465, 860},
        {&w.cmdNavigate(4), 1625, 9120, 1425, 600},
        {&w.cmdNavigate(7), 7895, 9120, 1425, 600},
        {&w.cmdNavigate(10), 3715, 9120, 1425, 600},
        {&w.fraNav, 11635, 1620, 1700, 6650},
        {&w.picNav(1), 45, 285, 1500, 1500},
        {&w.picNav(4), 45, 5100, 1500, 1500},
        {&w.picScreenBox, 1650, 9000, 296 * 15, 58 * 15},
        {&w.picScreenNum(1), 13, 18, 26, 26},
        {&w.picScreenNum(9), 253, 18, 26, 26},
        {&w.lblScreenNumber, 11760, 100, 1335, 1240},
        {&w.lblSelect, 65, 3500, 1300, 2000},
        {&w.fraAnimSpeed, 100, 7000, 1200, 1500},
        {&w.optAnimSpeed(3), 200, 1100, 800, 250},
        {&w.cmdShowRulesandReminders, 80, 7270, 1300, 1575},
        {&w.cmdAnswer(4), 480, 5400, 500, 400},
        {&w.picTrigFunctions(8), 720, 4640, 800, 300},
        {&w.cmdShowRulesAndHints, 0, 6480, 900, 500},
    };
    // The message names both the control and its index, so a failing row can be told apart within
    // the indexed arrays.
    for (const auto &p : places) {
        EXPECT_EQ(p.c->left(), p.left) << p.c->name() << "(" << p.c->index() << ")";
        EXPECT_EQ(p.c->top(), p.top) << p.c->name() << "(" << p.c->index() << ")";
        EXPECT_EQ(p.c->width(), p.width) << p.c->name() << "(" << p.c->index() << ")";
        EXPECT_EQ(p.c->height(), p.height) << p.c->name() << "(" << p.c->index() << ")";
    }
    // These equal 10080 / 15 and 8835 / 15, so the panel's drawing area is its whole outer size.
    EXPECT_EQ(w.pnlLesson.innerWidth(), 672);
    EXPECT_EQ(w.pnlLesson.innerHeight(), 589);
    EXPECT_EQ(panel().backColor(), Blue);

    // Buttons 0 to 4 show at load. Buttons 5 to 10 stay hidden, including those that share a slot
    // with a shown button.
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(w.cmdNavigate(i).visible(), i <= 4) << "cmdNavigate(" << i << ")";
    EXPECT_EQ(w.cmdNavigate(3).caption(), "Return to Menu");
    EXPECT_TRUE(w.cmdShowRulesandReminders.visible());
    EXPECT_TRUE(w.fraNav.visible());
    const std::vector<platform::Control *> hiddenAtLoad = {
          &w.picScreenBox, &w.lblScreenNumber,
          &w.lblPracticeResults, &w.lblSelect, &w.lblStudent, &w.lblTestProbNo1, &w.picRules1,
          &w.cmdShowRulesAndHints, &w.picAnswer(1), &w.cmdAnswer(0), &w.picWiperBox,
          &w.picCommentBox(5), &w.picGalleryImage(0), &w.picGraph2D(1), &w.lstDrawingSubs,
          &w.picGeoProof1, &w.picPrintCellBox};
    for (platform::Control *hidden : hiddenAtLoad)
        EXPECT_FALSE(hidden->visible()) << hidden->name();
    EXPECT_EQ(w.lblTestProbNo1.caption(), "   Test    Problem #");
    EXPECT_EQ(w.cmdShowRulesAndHints.caption(), "    Show         Hints");
    // rfind with position 0 returning 0 means the caption starts with "&About ". The rest of the
    // caption is compared against the About window in the help test.
    EXPECT_EQ(w.mnuHelpAbout.caption().rfind("&About ", 0), 0u);
    EXPECT_EQ(w.picHoldImage(12).innerWidth(), 100);
    EXPECT_EQ(w.picAnswer(1).surface().picture().width(), 133);
    EXPECT_EQ(w.lblNotes(3).name(), "lblNotes");
    // The image is written out for viewing only; no expectation reads it.
    testsupport::savePng(w, "text_window_after_load.png");
}

TEST_F(WindowTest, ActivationUnloadAndSpeedAtLoad)
{
    // The flag follows the window's life: it is 1 after SetUp's show, 0 after unload, and still 0
    // once pending events have run.
    EXPECT_EQ(gLessonWindowActive, 1);
    EXPECT_EQ(w.lblSelect.caption(), "Click\r\nthe box\r\ncontaining\r\nthe best\r\nanswer");
    EXPECT_TRUE(w.optAnimSpeed(1).value());
    frmPR().unload();
    EXPECT_EQ(gLessonWindowActive, 0);
    platform::doEvents();
    EXPECT_EQ(gLessonWindowActive, 0);
    EXPECT_FALSE(frmPRLoaded());

    // The delay is set to 0.005 before reloading, and the load resets it to 0. This shows that
    // showing the window derives the delay from the saved option rather than keeping the old
    // delay.
    gAnimSpeedOption = 3;
    gAnimDelay = 0.005;
    frmPR().show();
    platform::doEvents();
    EXPECT_TRUE(frmPR().optAnimSpeed(3).value());
    EXPECT_EQ(gAnimDelay, 0.0);
}

TEST_F(WindowTest, CenterFormUsesWholeHalves)
{
    platform::screen::setOverride(platform::screen::Metrics{1024, 768, 96});
    FrmCorrect &f = frmCorrect();
    f.setWidth(13005);
    f.setHeight(10395);
    CenterForm(f);
    EXPECT_EQ(f.left(), 1178);
    EXPECT_EQ(f.top(), 563);
    // The override is cleared so that later tests see the real screen metrics.
    platform::screen::setOverride(std::nullopt);
}

// A click at the very moment of the screen start is ignored, while one 0.15 s later counts. So the
// guard's window is under 0.15 s.
TEST_F(WindowTest, ContinueIsDebouncedAndBusyClicksAreLost)
{
    gScreenStartTime = platform::monotonicSeconds();
    testsupport::click(w.cmdNavigate(2));
    EXPECT_EQ(gContinue, 0);
    clock.advance(0.15);
    testsupport::click(w.cmdNavigate(2));
    EXPECT_EQ(gContinue, 1);

    gContinue = 0;
    // While gAnimBusy is set, a panel click leaves gContinue at 0.
    gAnimBusy = 1;
    testsupport::click(w.pnlLesson);
    EXPECT_EQ(gContinue, 0);
    // Esc is not guarded: it leaves at once, also during an animation.
    testsupport::pressKey(w, Qt::Key_Escape);
    EXPECT_EQ(gContinue, 1);
    EXPECT_EQ(gReturnToMenu, 1);
    gAnimBusy = 0;

    // Once the busy flag is cleared, a fresh click continues as usual.
    gContinue = 0;
    testsupport::click(w.pnlLesson);
    EXPECT_EQ(gContinue, 1);
}

TEST_F(WindowTest, NavigationButtonsSetTheirFlags)
{
    // The clock is moved past the continue guard so that no click in this test is swallowed.
    clock.advance(1);
    const struct {
        int index;
        int *flag;
    } beginEnd[] = {{5, &gEndExample}, {6, &gEndExplanation}, {7, &gEndTestExplanation},
                    {8, &gBeginExample}, {9, &gBeginExplanation}, {10, &gBeginTestExplanation}};
    // Buttons 5 to 10 each set gContinue and raise their own flag to -1.
    for (const auto &b : beginEnd) {
        gContinue = 0;
        w.cmdNavigate_Click(b.index);
        EXPECT_EQ(gContinue, 1) << b.index;
        EXPECT_EQ(*b.flag, -1) << b.index;
    }

    // Button 0 steps back a screen (3 to 2) and restarts the lesson only when gScreenStart is 1.
    // With gScreenStart at 0 it leaves the screen at 3.
    gScreenNum = 3;
    gScreenStart = 1;
    w.cmdNavigate_Click(0);
    EXPECT_EQ(gScreenNum, 2);
    EXPECT_EQ(gRestartLesson, 1);
    EXPECT_EQ(gStartSection, 1);
    gScreenNum = 3;
    gScreenStart = 0;
    w.cmdNavigate_Click(0);
    EXPECT_EQ(gScreenNum, 3);
    // Button 1 steps forward (3 to 4), button 4 goes to screen 1, and a screen-number box jumps
    // straight to its index.
    w.cmdNavigate_Click(1);
    EXPECT_EQ(gScreenNum, 4);
    w.cmdNavigate_Click(4);
    EXPECT_EQ(gScreenNum, 1);
    w.picScreenNum_Click(6);
    EXPECT_EQ(gScreenNum, 6);

    // picAnswer's index is the choice itself, while cmdAnswer's index is one lower: index 0
    // chooses 1. picTrigFunctions(5) gives option 5, but lblProblemOptions(5) gives 6.
    w.picAnswer_Click(3);
    EXPECT_EQ(gAnswerChosen, 3);
    w.cmdAnswer_Click(0);
    EXPECT_EQ(gAnswerChosen, 1);
    w.lblGeoProofChoices_Click(2);
    EXPECT_EQ(gGeoProofChoice, 77);
    w.picTrigFunctions_Click(5);
    EXPECT_EQ(gProblemOption, 5);
    w.lblProblemOptions_Click(5);
    EXPECT_EQ(gProblemOption, 6);
}

// Answering No keeps the lesson test at its item and starts no restart, yet the screen-number box
// is still hidden.
TEST_F(WindowTest, SectionButtonDuringALessonTestAsksFirst)
{
    gLessonTestMode = 1;
    gLessonTestItem = 3;
    w.picScreenBox.setVisible(true);
    dialogs.answerMessage(platform::MsgResult::No, "You are doing a Lesson Test." + endTest);
    w.picNav_Click(2);
    EXPECT_EQ(gLessonTestMode, 1);
    EXPECT_EQ(gLessonTestItem, 3);
    EXPECT_EQ(gRestartLesson, 0);
    EXPECT_FALSE(w.picScreenBox.visible());
    // Exactly one question is asked. It has Yes and No buttons, the exclamation icon and an empty
    // title.
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(dialogs.requests()[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.requests()[0].title, std::optional<std::string>(""));

    // LESSON TEST again, confirmed: a new test at problem 1 with five new seeds.
    gRandomSeeds(1) = -7;
    dialogs.answerMessage(platform::MsgResult::Yes, "You are doing a Lesson Test.");
    w.picNav_Click(4);
    EXPECT_EQ(gLessonTestMode, 1);
    EXPECT_EQ(gLessonTestItem, 1);
    EXPECT_NE(gRandomSeeds(1), -7);
    EXPECT_EQ(gStartSection, 4);
    EXPECT_EQ(gRestartLesson, 1);
    EXPECT_EQ(gContinue, 1);
    EXPECT_EQ(gTestInProgress, 0);
}

// The gTestInProgress value of -1 marks a running test. Answering Yes sets it to 0 and clears the
// unit-test mode and item.
TEST_F(WindowTest, LeavingDuringTestsAsksTheQuestion)
{
    clock.advance(1);
    // Return to Menu during a unit test, confirmed.
    gChapterTestMode = 1;
    gChapterTestItem = 4;
    gTestInProgress = -1;
    dialogs.answerMessage(platform::MsgResult::Yes, "You are doing a Unit Test." + endTest);
    w.cmdNavigate_Click(3);
    EXPECT_EQ(gTestInProgress, 0);
    EXPECT_EQ(gChapterTestMode, 0);
    EXPECT_EQ(gChapterTestItem, 0);
    EXPECT_EQ(gReturnToMenu, 1);

    // File > Return to Menu takes the same path: No keeps the test running.
    gReturnToMenu = 0;
    gContinue = 0;
    gChapterTestMode = 1;
    gTestInProgress = -1;
    dialogs.answerMessage(platform::MsgResult::No, "You are doing a Unit Test.");
    // Clicking the menu item and calling its handler directly take the same path through the
    // question.
    testsupport::click(w.mnuFileReturn);
    EXPECT_EQ(gChapterTestMode, 1);
    EXPECT_EQ(gTestInProgress, -1);
    EXPECT_EQ(gReturnToMenu, 0);
    EXPECT_EQ(gContinue, 0);

    dialogs.answerMessage(platform::MsgResult::Yes, "You are doing a Unit Test.");
    w.mnuFileReturn_Click();
    EXPECT_EQ(gTestInProgress, 0);
    EXPECT_EQ(gReturnToMenu, 1);

    // File > Restart Lesson during a lesson test asks too.
    gLessonTestMode = 1;
    dialogs.answerMessage(platform::MsgResult::Yes, "You are doing a Lesson Test.");
    w.mnuFileRestart_Click();
    EXPECT_EQ(gLessonTestMode, 0);
    EXPECT_EQ(gRestartLesson, 1);
    EXPECT_EQ(gStartSection, 1);
}

TEST_F(WindowTest, EscDuringTheDiagnosticTestAborts)
{
    gDiagnosticMode = 1;
    gTestInProgress = -1;
    dialogs.answerMessage(platform::MsgResult::No, "You are doing a Diagnostic Test." + endTest);
    // Form_KeyPress takes the key by reference. The tests check that both Esc answered No and an
    // ordinary letter come back unchanged.
    int key = 27;
    w.Form_KeyPress(key);
    EXPECT_EQ(key, 27);
    EXPECT_EQ(gDiagnosticAborted, 0);
    EXPECT_EQ(gReturnToMenu, 0);

    // Pressing a real Esc key reaches the same handler. Answering Yes marks the diagnostic test
    // aborted, returns to the menu and ends the test.
    dialogs.answerMessage(platform::MsgResult::Yes, "You are doing a Diagnostic Test.");
    testsupport::pressKey(w, Qt::Key_Escape);
    EXPECT_EQ(gDiagnosticAborted, 1);
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_EQ(gContinue, 1);
    EXPECT_EQ(gTestInProgress, 0);

    int other = 'a';
    w.Form_KeyPress(other);
    EXPECT_EQ(other, 'a');
}

// With unload mode 0, cancel is set to 1, so the window stays loaded while the return-to-menu and
// continue flags are raised in its place.
TEST_F(WindowTest, CloseBoxLeavesLikeReturnToMenu)
{
    int cancel = 0;
    w.Form_QueryUnload(cancel, 0);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_EQ(gContinue, 1);
    EXPECT_TRUE(frmPRLoaded());
}

TEST_F(WindowTest, SpeedOptionsAndRulesToggle)
{
    // Option 3 gives no delay and option 2 gives 0.002.
    testsupport::click(w.optAnimSpeed(3));
    EXPECT_EQ(gAnimSpeedOption, 3);
    EXPECT_EQ(gAnimDelay, 0.0);
    testsupport::click(w.optAnimSpeed(2));
    EXPECT_EQ(gAnimDelay, 0.002);

    // The first click sets the flag to -1, switches the caption to Hide, and asks for a restart
    // and redisplay. A direct call toggles it back to 0 and Show.
    testsupport::click(w.cmdShowRulesandReminders);
    EXPECT_EQ(gShowRulesAndReminders, -1);
    EXPECT_EQ(w.cmdShowRulesandReminders.caption(), "Hide Rules and Reminders");
    EXPECT_EQ(gRestartLesson, 1);
    EXPECT_EQ(gRedisplayScreen, 1);
    w.cmdShowRulesandReminders_Click();
    EXPECT_EQ(gShowRulesAndReminders, 0);
    EXPECT_EQ(w.cmdShowRulesandReminders.caption(), "Show Rules and Reminders");

    // A selection in lstRules1 is cleared straight back to -1, so that list never keeps one.
    w.lstRules1.addItem("Rule one");
    w.lstRules1.addItem("Rule two");
    w.lstRules1.setListIndex(1);
    EXPECT_EQ(w.lstRules1.listIndex(), -1);

    // Selecting an entry in lstDrawingSubs passes its index on through gDrawingSubIndex and
    // continues.
    w.lstDrawingSubs.addItem("ovDrawBox");
    w.lstDrawingSubs.addItem("ovDrawLine");
    w.lstDrawingSubs.setListIndex(1);
    EXPECT_EQ(gDrawingSubIndex, 1);
    EXPECT_EQ(gContinue, 1);
}

// While gDelayBusy is set, neither help action opens a window, so the lesson window is the only
// loaded form.
TEST_F(WindowTest, HelpWindowsOpenOnlyWhenNothingRuns)
{
    gDelayBusy = 1;
    w.mnuHelpAbout_Click();
    w.ShowSymbolFontChart();
    EXPECT_TRUE(platform::Form::loadedForms().size() == 1u);
    gDelayBusy = 0;

    std::string aboutCaption;
    // The scripted student acts once its condition holds during the modal wait: here it reads the
    // About caption and closes the window.
    student.when([] { return testsupport::findVisibleForm("frmAbout") != nullptr; },
                 [&aboutCaption] {
                     aboutCaption = frmAbout().caption();
                     testsupport::click(frmAbout().cmdOK);
                 },
                 "close About");
    w.mnuHelpAbout_Click();
    // The item names the window it opens.
    EXPECT_EQ(w.mnuHelpAbout.caption(), "&" + aboutCaption);
    student.when([] { return testsupport::findVisibleForm("frmZemboCharsDisplay") != nullptr; },
                 [] {
                     testsupport::savePng(frmZemboCharsDisplay(), "text_symbol_chart.png");
                     testsupport::click(frmZemboCharsDisplay().cmdOK);
                 },
                 "close the chart");
    w.ShowSymbolFontChart();
    // This is true only if every scripted step ran.
    EXPECT_TRUE(student.finished());
}

TEST_F(WindowTest, FeedbackDialogHandsBackTheChoice)
{
    // Screen type 2 brings up a layout with option 3 hidden. Clicking option 2 sets the type to 3
    // and unloads the dialog.
    gScreenType = 2;
    student.when([] { return testsupport::findVisibleForm("frmCorrect") != nullptr; },
                 [] {
                     FrmCorrect &d = frmCorrect();
                     EXPECT_FALSE(d.cmdOption(3).visible());
                     EXPECT_EQ(d.cmdOption(1).caption(), "Try a Different   Problem");
                     EXPECT_EQ(d.cmdOption(4).top(), 3240);
                     // The client width is 5460 twips / 15 = 364 pixels.
                     EXPECT_EQ(d.clientWidthPixels(), 5460 / 15);
                     testsupport::savePng(d, "text_feedback_dialog.png");
                     testsupport::click(d.cmdOption(2));
                 },
                 "see the explanation");
    frmCorrect().showModal();
    EXPECT_EQ(gScreenType, 3);
    platform::doEvents();
    EXPECT_FALSE(frmCorrectLoaded());

    // Each remaining option sets the type to its index plus one: 0 gives 1, 1 gives 2 and 4 gives
    // 5.
    for (int i : {0, 1, 4}) {
        frmCorrect().cmdOption_Click(i);
        EXPECT_EQ(gScreenType, i + 1);
        platform::doEvents();
    }
}

// The Hints window is as wide as its picture and 900 taller, with Close placed 800 above its
// bottom edge. The opening button stays disabled until the window is closed.
TEST_F(WindowTest, HintsWindowDisablesItsButtonUntilClosed)
{
    w.cmdShowRulesAndHints.setVisible(true);
    testsupport::click(w.cmdShowRulesAndHints);
    ASSERT_TRUE(frmRulesAndHintsLoaded());
    FrmRulesAndHints &h = frmRulesAndHints();
    EXPECT_TRUE(h.visible());
    EXPECT_EQ(h.caption(), "Hints");
    EXPECT_FALSE(w.cmdShowRulesAndHints.enabled());
    EXPECT_EQ(h.width(), h.picRulesAndHints.width());
    EXPECT_EQ(h.height(), h.picRulesAndHints.height() + 900);
    EXPECT_EQ(h.cmdClose.top(), h.height() - 800);
    testsupport::click(h.cmdClose);
    platform::doEvents();
    EXPECT_TRUE(w.cmdShowRulesAndHints.enabled());
    EXPECT_FALSE(frmRulesAndHintsLoaded());
}

TEST_F(WindowTest, ExitEndsTheProgramNormally)
{
    // The threadsafe style runs the child from a fresh start of the test binary. Exit must end
    // that process with code 0.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(frmPR().mnuFileExit_Click(), ::testing::ExitedWithCode(0), "");
}

} // namespace
