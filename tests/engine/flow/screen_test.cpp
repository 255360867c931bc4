// Screen set-up, screen start and the navigation bar, seen on the lesson window.

#include "engine/flow/random.h"
#include "engine/flow/screen.h"

#include "engine/text/frmrulesandhints.h"
#include "engine/text/textgrid.h"

#include "flow_fixture.h"

#include <QTemporaryDir>

namespace {

using flowtest::FlowTest;
using platform::rgb;

// Colours compared against pixels and surface colours in the tests below.
constexpr platform::Color Red = rgb(255, 0, 0);
constexpr platform::Color White = rgb(255, 255, 255);
constexpr platform::Color Blue = rgb(0, 0, 255);

// ---- SetUpScreen ----------------------------------------------------------------------------

TEST_F(FlowTest, SectionsBecomeScreenTypes)
{
    // Seeds and item texts read by the section 4, 5 and 6 cases of the table.
    gRandomSeeds(3) = 1234;
    gRandomSeeds(2) = 999;
    gChapterTestItems(4, 2) = "321";
    gChapterTestItems(7, 2) = "77";
    gDiagnosticItems(5, 2) = "4567";
    // One row of the table: the start section, the flags to set before the call, and the screen
    // type expected.
    struct Case {
        int section;
        std::function<void()> arrange;
        int type;
    };
    // Sections 0 and 1 give type 9. Section 3 gives 2, or 1 with a redisplay, or 3 with an
    // explanation. Sections 4 to 6 choose by item, review item and explain flag.
    const Case cases[] = {
        {0, [] {}, 9},
        {1, [] {}, 9},
        {2, [] {}, 4},
        {3, [] {}, 2},
        {3, [] { gRedisplayScreen = 1; }, 1},
        {3, [] { gExplainPrevious = 1; }, 3},
        {4, [] { gLessonTestItem = 3; }, 6},
        {4, [] { gLessonTestReviewItem = 2; }, 7},
        {4, [] { gLessonTestReviewItem = 2; gLessonTestExplain = 1; }, 8},
        {5, [] { gChapterTestItem = 4; }, 10},
        {5, [] { gChapterTestReviewItem = 7; }, 11},
        {5, [] { gChapterTestReviewItem = 7; gChapterTestExplain = 1; }, 12},
        {6, [] { gDiagnosticItem = 5; }, 13},
    };
    for (const Case &c : cases) {
        // The test counters are cleared for every case, so an item set for one case does not
        // decide the type of the next.
        gLessonTestItem = gLessonTestReviewItem = gLessonTestExplain = 0;
        gChapterTestItem = gChapterTestReviewItem = gChapterTestExplain = 0;
        gStartSection = c.section;
        gPrevSection = "1";
        c.arrange();
        SetUpScreen();
        EXPECT_EQ(gScreenType, c.type) << "section " << c.section;
        // After SetUpScreen has used them, the redisplay and explanation flags read 0 again.
        EXPECT_EQ(gRedisplayScreen, 0);
        EXPECT_EQ(gExplainPrevious, 0);
    }
    // The section of the last case, 6, is still in place after the loop.
    EXPECT_EQ(gStartSection, 6);
}

// The draws that follow SetUpScreen, to tell which seed it restarted from.
std::vector<double> draws()
{
    // Six draws from 1 to 1000 right after a set-up. Comparing them with drawsFromSeed shows which
    // seed the generator was restarted from.
    std::vector<double> v;
    for (int i = 0; i < 6; ++i)
        v.push_back(Rand(1, 1000));
    return v;
}

std::vector<double> drawsFromSeed(int seed)
{
    UseRandomSeed(seed);
    return draws();
}

TEST_F(FlowTest, ProblemsRestartTheGeneratorFromTheirStoredSeed)
{
    // Lesson test item 3 takes its seed from gRandomSeeds(3). Chapter test item 4 and diagnostic
    // item 5 take theirs from the text in column 2 of their tables.
    gRandomSeeds(3) = 1234;
    gChapterTestItems(4, 2) = "321";
    gDiagnosticItems(5, 2) = "4567";

    gStartSection = 4;
    gLessonTestItem = 3;
    SetUpScreen();
    std::vector<double> drawn = draws();
    // Lesson test item 3 restarts the generator from seed 1234.
    EXPECT_EQ(drawn, drawsFromSeed(1234));
    // The problem-number label shows the item number.
    EXPECT_EQ(frmPR().lblTestProbNo2.caption(), "3");

    gStartSection = 5;
    gChapterTestItem = 4;
    SetUpScreen();
    drawn = draws();
    // The text "321" in gChapterTestItems(4, 2) gives seed 321.
    EXPECT_EQ(drawn, drawsFromSeed(321));

    gStartSection = 6;
    gDiagnosticItem = 5;
    SetUpScreen();
    drawn = draws();
    // The text "4567" in gDiagnosticItems(5, 2) gives seed 4567.
    EXPECT_EQ(drawn, drawsFromSeed(4567));
}

TEST_F(FlowTest, ARetryAnExplanationAndAReplayKeepTheSeedANewProblemDoesNot)
{
    gStartSection = 3;
    SetUpScreen();
    // The seed that a fresh practice problem drew, kept for comparison with the retry and the
    // explanation.
    const int seed = gRandomSeed;
    const std::vector<double> first = draws();

    gRedisplayScreen = 1;
    SetUpScreen();
    // A redisplay keeps the seed and replays the same draws.
    EXPECT_EQ(gRandomSeed, seed);
    EXPECT_EQ(draws(), first);

    gExplainPrevious = 1;
    SetUpScreen();
    // An explanation of the previous problem also replays the draws of that problem.
    EXPECT_EQ(draws(), first);

    // Both flags were cleared by the calls above, so this plain call draws a new seed.
    SetUpScreen();
    EXPECT_NE(gRandomSeed, seed);

    gStartSection = 2;
    SetUpScreen();
    const int exampleSeed = gRandomSeed;
    const std::vector<double> example = draws();
    // A replay of the example keeps its seed; the flag is cleared once used.
    gReplayExample = 1;
    SetUpScreen();
    EXPECT_EQ(gRandomSeed, exampleSeed);
    EXPECT_EQ(draws(), example);
    EXPECT_EQ(gReplayExample, 0);
}

TEST_F(FlowTest, PracticeLabelShowsRunningCountsOnlyWhilePracticeContinues)
{
    FrmPR &f = frmPR();
    gProbsAttempted = 4;
    gProbsCorrect = 3;
    gPrevSection = "1";
    gStartSection = 3;
    SetUpScreen();
    EXPECT_TRUE(f.lblPracticeResults.visible());
    // Entering practice from section "1" shows zeros, although the counters hold 4 and 3.
    EXPECT_EQ(f.lblPracticeResults.caption(), " Practice Probs Attempted: 0  Correct: 0 ");
    SetUpScreen();
    // A second practice screen shows the counters themselves.
    EXPECT_EQ(f.lblPracticeResults.caption(), " Practice Probs Attempted: 4  Correct: 3 ");
    gExplainPrevious = 1;
    SetUpScreen();
    // An explanation screen, and then the concept section, hide the label.
    EXPECT_FALSE(f.lblPracticeResults.visible());
    gStartSection = 1;
    SetUpScreen();
    EXPECT_FALSE(f.lblPracticeResults.visible());
}

TEST_F(FlowTest, LeavingPracticeRecordsItOnce)
{
    QTemporaryDir dir;
    // Records go to a temporary directory that is removed when dir goes out of scope.
    gRecordsPath = dir.path().toStdString() + "/";
    gRecordKeepingEnabled = 1;
    gStudentName = "Pat";
    gChapter = 1;
    gLesson = 1;
    gChapterCount = 1;
    gLessonCount(1) = 3;

    gStartSection = 3;
    SetUpScreen();
    gProbsAttempted = 2;
    SetUpScreen(); // practice to practice: nothing written
    EXPECT_EQ(gSessionRecordCount, 0);
    gStartSection = 2;
    SetUpScreen();
    // Going from practice to the examples writes one record and sets the attempted count back to
    // 0.
    EXPECT_EQ(gSessionRecordCount, 1);
    EXPECT_EQ(gProbsAttempted, 0);
    gStartSection = 1;
    gProbsAttempted = 1;
    SetUpScreen(); // examples to concept: not a practice stretch
    EXPECT_EQ(gSessionRecordCount, 1);
}

TEST_F(FlowTest, SectionBarHighlightsTheCurrentSectionAndHidesDuringATest)
{
    FrmPR &f = frmPR();
    gStartSection = 2;
    SetUpScreen();
    EXPECT_TRUE(f.fraNav.visible());
    for (int i = 1; i <= 4; ++i) {
        // The current section shows its own image and every other section shows the image four
        // further on. With section 2 current, picNav(2) shows picHoldImage(2) and picNav(1) shows
        // picHoldImage(5).
        const int image = i == 2 ? i : i + 4;
        EXPECT_EQ(f.picNav(i).surface().picture(), f.picHoldImage(image).surface().picture())
            << "section " << i;
    }
    // With a test in progress (-1), the chapter test screen hides the bar, and a later Header
    // keeps it hidden.
    gTestInProgress = -1;
    gStartSection = 5;
    gChapterTestItem = 1;
    gChapterTestItems(1, 2) = "12";
    SetUpScreen();
    EXPECT_FALSE(f.fraNav.visible());
    Header("Unit Test");
    EXPECT_FALSE(f.fraNav.visible());
}

TEST_F(FlowTest, ConceptSectionStartsAtTheRequestedScreen)
{
    gStartSection = 1;
    // A screen number of 0 starts the concept section at screen 1; a number already set is kept.
    gScreenNum = 0;
    SetUpScreen();
    EXPECT_EQ(gScreenNum, 1);
    gScreenNum = 3;
    SetUpScreen();
    EXPECT_EQ(gScreenNum, 3);
}

// The death-test style is set before the base set-up, for every test of this fixture.
class FlowDeathTest : public FlowTest {
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        FlowTest::SetUp();
    }
};

TEST_F(FlowDeathTest, ImpossibleRequestsEndTheProgram)
{
    gStartSection = 3;
    gRedisplayScreen = 1;
    gExplainPrevious = 1;
    // Asking for a redisplay and an explanation at once exits with code 1.
    EXPECT_EXIT(SetUpScreen(), testing::ExitedWithCode(1), "");
    gRedisplayScreen = gExplainPrevious = 0;
    gStartSection = 7;
    // Section 7 is outside the sections SetUpScreen handles, and exits with code 1 too.
    EXPECT_EXIT(SetUpScreen(), testing::ExitedWithCode(1), "");
}

// ---- Header ---------------------------------------------------------------------------------

TEST_F(FlowTest, HeaderStartsEveryScreenFromACleanWindow)
{
    FrmPR &f = frmPR();
    // What an earlier screen may have left.
    for (int i = 1; i <= 5; ++i) {
        f.picCommentBox(i).setVisible(true);
        f.picGraph2D(i).setVisible(true);
        f.picNotes(i).setVisible(true);
    }
    f.picWiperBox.setVisible(true);
    for (int i = 0; i <= 10; ++i)
        f.cmdNavigate(i).setVisible(true);
    f.picRules1.setVisible(true);
    frmRulesAndHints().show();
    Locate(10, 10);
    ovPrint("left over");
    SetColor(rgb(255, 255, 0));
    gAnswerParmsSet = 1;
    gChoice5Text = "Neither";
    gAnswerFontSizeOverride = 14;
    gMeasureOnly = 1;
    gDontEraseBackground = 1;
    gScreenType = 2;

    // One Header call has to undo every item set above.
    Header("My Lesson");

    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(f.picCommentBox(i).visible());
        EXPECT_FALSE(f.picGraph2D(i).visible());
        EXPECT_FALSE(f.picNotes(i).visible());
    }
    EXPECT_FALSE(f.picWiperBox.visible());
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(f.cmdNavigate(i).visible(), i == 3) << "button " << i;
    EXPECT_FALSE(f.picRules1.visible());
    EXPECT_FALSE(frmRulesAndHintsLoaded());
    EXPECT_TRUE(f.pnlLesson.surface().transcript().empty());
    // A pixel inside the panel shows blue, so the background has been repainted as well as the
    // transcript cleared.
    EXPECT_EQ(f.pnlLesson.surface().pixel(200, 200), Blue);
    EXPECT_EQ(f.caption(), "My Lesson");
    // The cursor returns to column 16, row 5, and the colour to white.
    EXPECT_EQ(gCurX, 16);
    EXPECT_EQ(gCurY, 5);
    EXPECT_EQ(gForeColor, White);
    EXPECT_EQ(gAnswerParmsSet, 0);
    EXPECT_EQ(gChoice5Text, "");
    EXPECT_EQ(gAnswerFontSizeOverride, 0);
    EXPECT_EQ(gMeasureOnly, 0);
    EXPECT_EQ(gDontEraseBackground, 0);
    // A plain lesson screen shows the navigation bar.
    EXPECT_TRUE(f.fraNav.visible());
}

TEST_F(FlowTest, HeaderShowsTheControlsOfTheScreenType)
{
    FrmPR &f = frmPR();
    // Type 5 is not in the list. The problem types 1, 2, 6, 7, 10, 11 and 13 hide the animation
    // speed frame, and every other listed type shows it.
    for (int type : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}) {
        gScreenType = type;
        Header("t");
        const bool problem = type == 1 || type == 2 || type == 6 || type == 7 || type == 10 ||
            type == 11 || type == 13;
        EXPECT_EQ(f.fraAnimSpeed.visible(), !problem) << "type " << type;
        // Only concept screens, type 9, show the screen-number label.
        EXPECT_EQ(f.lblScreenNumber.visible(), type == 9) << "type " << type;
    }
    gScreenType = 9;
    gScreenNum = 3;
    gNumScreens = 5;
    Header("t");
    // The label text is split into lines with carriage returns and ends with the screen number and
    // the count.
    EXPECT_EQ(f.lblScreenNumber.caption(), "Lesson\rConcept\rScreen\r3 of 5");
}

TEST_F(FlowTest, RulesButtonAppearsOnPracticeProblemsOfTheLessonThatHasRules)
{
    FrmPR &f = frmPR();
    // -1 is the true value of these flags, as used throughout the flow code.
    gHasRulesAndReminders = -1;
    gShowRulesAndReminders = -1;
    gScreenType = 2;
    Header("t");
    EXPECT_TRUE(f.cmdShowRulesandReminders.visible());
    // The caption follows gShowRulesAndReminders: it offers to hide while the rules are shown, and
    // to show them otherwise.
    EXPECT_EQ(f.cmdShowRulesandReminders.caption(), "Hide Rules and Reminders");
    gShowRulesAndReminders = 0;
    gScreenType = 1;
    Header("t");
    EXPECT_EQ(f.cmdShowRulesandReminders.caption(), "Show Rules and Reminders");
    gScreenType = 4;
    Header("t");
    // An example screen (type 4) hides the button even in a lesson with rules; a lesson without
    // rules hides it on a practice screen too.
    EXPECT_FALSE(f.cmdShowRulesandReminders.visible());
    gHasRulesAndReminders = 0;
    gScreenType = 2;
    Header("t");
    EXPECT_FALSE(f.cmdShowRulesandReminders.visible());
}

// ---- navigation bar -------------------------------------------------------------------------

TEST_F(FlowTest, ConceptScreensShowNumberedBoxesWithTheCurrentOneInRed)
{
    FrmPR &f = frmPR();
    gScreenType = 9;
    gNumScreens = 4;
    gScreenNum = 2;
    Header("t");
    ShowNavButtons();
    EXPECT_TRUE(f.picScreenBox.visible());
    EXPECT_TRUE(f.cmdNavigate(2).visible());
    // The button sits at left 6480 on concept screens.
    EXPECT_EQ(f.cmdNavigate(2).left(), 6480);
    // With four screens the boxes start at x 27, 40 pixels apart.
    const int lefts[] = {27, 67, 107, 147};
    for (int i = 1; i <= 9; ++i) {
        platform::PictureBox &box = f.picScreenNum(i);
        EXPECT_EQ(box.visible(), i <= 4) << i;
        if (i > 4)
            continue;
        EXPECT_EQ(box.left(), lefts[i - 1]) << i;
        EXPECT_EQ(box.top(), 18) << i;
        const platform::Surface &s = box.surface();
        ASSERT_EQ(s.transcript().size(), 1u);
        EXPECT_EQ(s.transcript()[0].text, std::to_string(i));
        EXPECT_EQ(s.transcript()[0].x, 7);
        EXPECT_EQ(s.transcript()[0].y, 2);
        if (i == 2) {
            // The current box is one pixel narrower and reverses its colours: white text on red.
            EXPECT_EQ(box.width(), 26);
            EXPECT_EQ(s.backColor(), Red);
            EXPECT_EQ(s.transcript()[0].color, White);
        } else {
            EXPECT_EQ(box.width(), 27);
            EXPECT_EQ(s.backColor(), White);
            EXPECT_EQ(s.transcript()[0].color, Red);
            EXPECT_EQ(s.pixel(1, 1), Red); // the red outline
            EXPECT_EQ(s.pixel(26, 20), Red);
            EXPECT_EQ(s.pixel(3, 20), White);
        }
    }
    // Saves the window as an image so the bar can be looked at.
    testsupport::savePng(f, "flow_concept_bar.png");
}

TEST_F(FlowTest, ScreenNumberBoxesSpreadByTheirCount)
{
    FrmPR &f = frmPR();
    gScreenType = 9;
    gScreenNum = 1;
    struct Case {
        int count;
        int first;
        int step;
    };
    // The first box and the spacing both shrink as the count grows. For nine boxes: 13 + 8 × 30 =
    // 253.
    for (const Case &c : {Case{6, 27, 40}, Case{7, 27, 35}, Case{8, 20, 32}, Case{9, 13, 30}, Case{10, 10, 27}}) {
        gNumScreens = c.count;
        ShowNavButtons();
        for (int i = 1; i <= c.count; ++i)
            EXPECT_EQ(f.picScreenNum(i).left(), c.first + (i - 1) * c.step) << c.count << " " << i;
        if (c.count == 9) {
            EXPECT_EQ(f.picScreenNum(9).left(), 253);
        }
    }
    // With ten screens, box 10 is shown as well.
    EXPECT_TRUE(f.picScreenNum(10).visible());
}

TEST_F(FlowTest, ExamplesAndExplanationsShowTheirBeginAndEndPair)
{
    FrmPR &f = frmPR();
    struct Case {
        int type;
        std::vector<int> shown;
    };
    // Types 3, 4, 8 and 12 each show buttons 2 and 3 plus their own begin and end pair. The
    // problem types show button 3 alone.
    const Case cases[] = {{3, {2, 3, 6, 9}}, {4, {2, 3, 5, 8}}, {8, {2, 3, 7, 10}},
                          {12, {2, 3, 7, 10}}, {1, {3}}, {2, {3}}, {6, {3}}, {13, {3}}};
    for (const Case &c : cases) {
        gScreenType = c.type;
        Header("t");
        ShowNavButtons();
        for (int i = 0; i <= 10; ++i) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), i) != c.shown.end();
            EXPECT_EQ(f.cmdNavigate(i).visible(), expected) << "type " << c.type << " button " << i;
        }
        EXPECT_FALSE(f.picScreenBox.visible());
        if (c.type == 4) {
            // Positions of the three buttons on an example screen (type 4).
            EXPECT_EQ(f.cmdNavigate(2).left(), 5805);
            EXPECT_EQ(f.cmdNavigate(8).left(), 3715);
            EXPECT_EQ(f.cmdNavigate(5).left(), 7895);
            testsupport::savePng(f, "flow_example_bar.png");
        }
    }
}

TEST_F(FlowDeathTest, MoreThanTenConceptScreensIsRefused)
{
    gScreenType = 9;
    gNumScreens = 11;
    gScreenNum = 1;
    // Eleven concept screens exit with code 1 and this message.
    EXPECT_EXIT(ShowNavButtons(), testing::ExitedWithCode(1), "at most 10 concept screens");
}

} // namespace
