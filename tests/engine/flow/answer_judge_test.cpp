// Showing the choices, waiting for a click and judging it, in practice and in the three tests.

#include "engine/flow/answer_boxes.h"

#include "engine/flow/random.h"
#include "engine/flow/screen.h"
#include "engine/flow/state.h"
#include "engine/text/frmcorrect.h"
#include "records/test_windows.h"

#include "platform/fonts.h"
#include "platform/recordfile.h"

#include "flow_fixture.h"

#include <QTemporaryDir>

#include <algorithm>
#include <set>

namespace {

using flowtest::FlowTest;
using flowtest::Text;
using flowtest::texts;

// Each test starts with the five choices "x+1" to "x+5", the answer boxes set up, and a fixed
// random seed, so the shuffled order drawn by picAnswerShow is the same on every run and boxOf
// finds each choice where the expectations need it.
class AnswerJudgeTest : public FlowTest {
protected:
    void SetUp() override
    {
        FlowTest::SetUp();
        for (int i = 1; i <= 5; ++i)
            choices(i) = "x+" + std::to_string(i);
        picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
        UseRandomSeed(4242);
    }

    // The box that shows choice `choice`.
    int boxOf(int choice) const
    {
        // Looks up which box shows a choice by searching order(1..5). For example, if order is {3,
        // 1, 4, 2, 5}, boxOf(1) is 2. It gives 0 when no box holds the choice.
        for (int k = 1; k <= 5; ++k)
            if (order(k) == choice)
                return k;
        return 0;
    }

    // The student clicks box `box` once the boxes wait for an answer.
    void clickBoxWhenAsked(int box)
    {
        // The click is only registered here; it runs later, inside picAnswerWait, once the Select
        // label shows. It must therefore be set up before the wait starts, or the wait would have
        // no answer to return.
        student.when([] { return frmPR().lblSelect.visible(); },
                     [box] { testsupport::click(frmPR().picAnswer(box)); },
                     "click answer box " + std::to_string(box));
    }

    // The student reads the verdict and picks option `option` of the feedback dialog.
    void answerFeedback(int option)
    {
        // The verdict's text, colour and visibility are read before the option is clicked, while
        // the dialog is still on screen, so the tests can check them after picAnswerCheck returns.
        student.when([] { return frmCorrectLoaded() && frmCorrect().visible(); },
                     [this, option] {
                         FrmCorrect &c = frmCorrect();
                         verdict = c.lblInfo2.caption();
                         verdictColor = c.lblInfo2.foreColor();
                         verdictShown = c.lblInfo2.visible() && c.picResult.visible();
                         testsupport::click(c.cmdOption(option));
                     },
                     "pick feedback option " + std::to_string(option));
    }

    // One practice problem: show, wait for a click on the box with `clickedChoice`, judge, and
    // pick `feedbackOption` in the feedback dialog.
    void answer(double mode, int correct, int clickedChoice, int feedbackOption)
    {
        // Both reactions are registered before the wait: the box click is needed inside
        // picAnswerWait, and the feedback pick inside picAnswerCheck, which shows the feedback
        // dialog.
        picAnswerShow(mode, choices, order, correct);
        clickBoxWhenAsked(boxOf(clickedChoice));
        answerFeedback(feedbackOption);
        const int chosen = picAnswerWait(mode);
        picAnswerCheck(chosen, correct, order);
    }

    // The tests index choices 1 to 5. order(k) holds the choice shown in box k, and picAnswerShow
    // fills it.
    platform::Array<std::string> choices{0, 5, "choices"};
    platform::Array<int> order{0, 41, "order"};
    std::string verdict;
    platform::Color verdictColor = 0;
    bool verdictShown = false;
};

// In mode 1 only four choices are shuffled among boxes 1 to 4. Box 5 is hidden and order(5) keeps
// 5. A right answer counts one attempt and one correct, and the check hides the Select label and
// resets gChoiceCount to 0.
TEST_F(AnswerJudgeTest, FourChoicesInRandomOrderAndARightAnswerInPractice)
{
    picAnswerShow(1, choices, order, 1);
    EXPECT_EQ(gChoiceCount, 4);
    std::set<int> shown;
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(frmPR().picAnswer(k).visible());
        EXPECT_EQ(texts(frmPR().picAnswer(k).surface()),
                  (std::vector<Text>{{choices(order(k)), 55, 12}}));
        shown.insert(order(k));
    }
    EXPECT_EQ(shown, (std::set<int>{1, 2, 3, 4}));
    EXPECT_FALSE(frmPR().picAnswer(5).visible());
    EXPECT_EQ(order(5), 5);
    testsupport::savePng(frmPR(), "flow_answer_mode1.png");

    clickBoxWhenAsked(boxOf(1));
    answerFeedback(1);
    const int chosen = picAnswerWait(1);
    EXPECT_EQ(chosen, boxOf(1));
    EXPECT_TRUE(frmPR().lblSelect.visible());
    // The screen type is set beforehand, so the check can show that a right answer followed by
    // option 1 leaves it at 2.
    gScreenType = 2;
    picAnswerCheck(chosen, 1, order);
    EXPECT_EQ(verdict, "Correct");
    EXPECT_EQ(verdictColor, platform::rgb(0, 0, 255));
    EXPECT_TRUE(verdictShown);
    EXPECT_EQ(gScreenType, 2); // "Try a Different   Problem"
    EXPECT_EQ(gProbsAttempted, 1);
    EXPECT_EQ(gProbsCorrect, 1);
    EXPECT_EQ(frmPR().lblPracticeResults.caption(), " Practice Probs Attempted: 1  Correct: 1 ");
    EXPECT_EQ(gChoiceCount, 0);
    EXPECT_FALSE(frmPR().lblSelect.visible());
}

// The right choice is 3 and choice 2 is clicked first. Feedback option 0 then gives screen type 1,
// and option 4 later gives screen type 5.
TEST_F(AnswerJudgeTest, AWrongAnswerIsCountedOnlyOnTheFirstTry)
{
    gScreenType = 2;
    answer(2, 3, 2, 0);
    EXPECT_EQ(verdict, "Incorrect");
    EXPECT_EQ(verdictColor, platform::rgb(255, 0, 0));
    EXPECT_EQ(gScreenType, 1); // "Try problem again"
    EXPECT_EQ(gProbsAttempted, 1);
    EXPECT_EQ(gProbsCorrect, 0);

    // The second try is judged but leaves the counters and their label alone.
    answer(2, 3, 3, 4);
    EXPECT_EQ(verdict, "Correct");
    EXPECT_EQ(gProblemRetry, 1);
    EXPECT_EQ(gProbsAttempted, 1);
    EXPECT_EQ(gProbsCorrect, 0);
    EXPECT_EQ(frmPR().lblPracticeResults.caption(), " Practice Probs Attempted: 1  Correct: 0 ");
    EXPECT_EQ(gScreenType, 5); // "Leave Lesson"
}

// The expected counts trace as follows. In step 1 the wrong choice 2 is counted as the first
// answer (1 attempted, 0 correct). In step 2 the retry of the same problem is not counted. Step 3
// is still the same problem, because steps 1 and 2 left screen type 1 and gRedisplayScreen was
// set. In step 4, option 1 in step 3 moved on to a new problem, so its right answer counts, giving
// 2 attempted and 1 correct.
TEST_F(AnswerJudgeTest, ShowingTheRulesBeforeTheFirstAnswerDoesNotMakeItARetry)
{
    gHasRulesAndReminders = -1;
    gStartSection = 3;
    // Each step: whether the rules are toggled before it, the choice clicked (3 is right), the
    // feedback option picked, and the counts afterwards.
    struct Step {
        bool toggleRules;
        int clicked, option, attempted, correct;
        const char *what;
    };
    const Step steps[] = {
        {true, 2, 0, 1, 0, "first answer after showing the rules counts"},
        {false, 3, 0, 1, 0, "a real retry does not count"},
        {true, 3, 1, 1, 0, "a retry after hiding the rules does not count either"},
        {true, 3, 1, 2, 1, "the next problem's first answer after the rules counts"},
    };
    for (const Step &st : steps) {
        SCOPED_TRACE(st.what);
        SetUpScreen();
        if (st.toggleRules) {
            frmPR().cmdShowRulesandReminders_Click();
            // These flags are cleared before the screen is set up again, because a request left
            // standing would end picAnswerWait at once without a click, as
            // APendingRequestEndsTheWaitAtOnce shows.
            gContinue = 0;
            gRestartLesson = 0;
            SetUpScreen(); // the same problem again, with the panel in its new state
            EXPECT_EQ(gScreenType, 1);
        }
        answer(2, 3, st.clicked, st.option);
        EXPECT_EQ(gProbsAttempted, st.attempted);
        EXPECT_EQ(gProbsCorrect, st.correct);
        // The option picked decides the next screen: 1 the same problem, 2 a different one.
        if (gScreenType == 1)
            gRedisplayScreen = 1;
    }
    EXPECT_EQ(frmPR().lblPracticeResults.caption(), " Practice Probs Attempted: 2  Correct: 1 ");
}

// Each box is scanned for pixels that differ from the box colour, from x 45 and 4 pixels in from
// the top and bottom edges, to find where the drawn text ends. That end is compared with the right
// edge reported by picAnswerTextRight.
TEST_F(AnswerJudgeTest, AChoiceEndsWhereItsMeasureSays)
{
    // Decimal answers of 15 and 16 characters, a large number, and scientific notation with
    // raised codes (a raised minus and digits) and the times sign.
    choices(1) = ".00000000004965";
    choices(2) = ".000000000049653";
    choices(3) = "4965300000000.";
    choices(4) = "4.9653 \x8D 10\x82\x90\x94";
    choices(5) = "7. \x8D 10\x91";
    for (int size : {20, 19}) {
        SCOPED_TRACE("size " + std::to_string(size));
        picAnswerSetParameters(2, 16, 1, 21, 0, 19, 50, 27, "Courier New", size);
        picAnswerShow(-3, choices, order, 1);
        for (int k = 1; k <= 5; ++k) {
            const platform::PictureBox &box = frmPR().picAnswer(k);
            const platform::Surface &s = box.surface();
            int ink = -1;
            for (int y = 4; y < s.height() - 4; ++y)
                for (int x = 45; x < s.width(); ++x)
                    if (s.pixel(x, y) != platform::rgb(128, 255, 255))
                        ink = std::max(ink, x);
            // A choice that fits must end within the last 16 pixels before its computed right
            // edge. A choice that does not fit must run to within 8 pixels of the box's inner
            // edge.
            const int right = picAnswerTextRight(choices(k), size);
            // The ink ends in the last character's cell.
            const bool fits = picAnswerTextFits(choices(k), 19, size);
            EXPECT_EQ(fits, right <= box.innerWidth()) << choices(k);
            if (fits) {
                EXPECT_LT(ink, right) << choices(k);
                EXPECT_GE(ink, right - 16) << choices(k);
            } else {
                EXPECT_GE(ink, box.innerWidth() - 8) << "cut at the edge: " << choices(k);
            }
        }
        // At size 20 the 15-character decimal fits and the 16-character one does not. At size 19
        // all five choices fit.
        if (size == 20) {
            EXPECT_TRUE(picAnswerTextFits(choices(1), 19));
            EXPECT_FALSE(picAnswerTextFits(choices(2), 19)) << "16 characters are one too many";
            testsupport::savePng(frmPR(), "flow_answer_long_20.png");
        } else {
            for (int k = 1; k <= 5; ++k)
                EXPECT_TRUE(picAnswerTextFits(choices(k), 19, 19)) << choices(k);
            testsupport::savePng(frmPR(), "flow_answer_long_19.png");
        }
    }
    // Box E's "None of the above" (Times New Roman bold 18) fits the narrowest unit-1 box.
    platform::Font tnr;
    tnr.name = "Times New Roman";
    tnr.bold = true;
    tnr.size = 18;
    // The text starts at x 55, as the texts() expectations show, so 55 plus the text width must be
    // at most 16 * 16 - 4 = 252.
    EXPECT_LE(55 + platform::fonts::textWidth(tnr, "None of the above"), 16 * 16 - 4);
}

// With a negative mode the choices stay in their given order, one to each of the five boxes. Mode
// 3 shuffles all five, so the check only requires that order is a permutation of 1 to 5.
TEST_F(AnswerJudgeTest, NegativeModesKeepTheChoicesInTheirOrder)
{
    picAnswerShow(-3, choices, order, 4);
    EXPECT_EQ(gChoiceCount, 5);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(order(k), k);
        EXPECT_TRUE(frmPR().picAnswer(k).visible());
        EXPECT_EQ(texts(frmPR().picAnswer(k).surface()),
                  (std::vector<Text>{{"x+" + std::to_string(k), 55, 12}}));
    }
    picAnswerShow(3, choices, order, 4);
    std::set<int> shown;
    for (int k = 1; k <= 5; ++k)
        shown.insert(order(k));
    EXPECT_EQ(shown, (std::set<int>{1, 2, 3, 4, 5}));
}

// When choice 5 is the right one in mode 2, box 5 shows "None of the above", and the box's font is
// given back to Courier New after writing.
TEST_F(AnswerJudgeTest, BoxFiveReadsNoneOfTheAboveInTimesNewRoman)
{
    picAnswerShow(2, choices, order, 5);
    const platform::Surface &five = frmPR().picAnswer(5).surface();
    EXPECT_EQ(texts(five), (std::vector<Text>{{"None of the above", 55, 12}}));
    EXPECT_EQ(order(5), 5);
    EXPECT_EQ(five.font().name, "Courier New"); // given back after writing
    // This finds the rightmost black pixel at or after x 55, so a smaller override size can be
    // shown to draw narrower text.
    auto rightmostInk = [&five] {
        int right = 0;
        for (int y = 0; y < five.height(); ++y)
            for (int x = 55; x < five.width(); ++x)
                if (five.pixel(x, y) == platform::rgb(0, 0, 0))
                    right = std::max(right, x);
        return right;
    };
    const int wide = rightmostInk();
    testsupport::savePng(frmPR(), "flow_answer_mode2.png");

    gAnswerFontSizeOverride = 14;
    picAnswerShow(2, choices, order, 5);
    EXPECT_LT(rightmostInk(), wide);

    // A gChoice5Text of only blanks still gives the default wording, and any other text replaces
    // it.
    gChoice5Text = "   ";
    picAnswerShow(-2, choices, order, 5);
    EXPECT_EQ(texts(five), (std::vector<Text>{{"None of the above", 55, 12}}));
    gChoice5Text = "Neither";
    picAnswerShow(-2, choices, order, 5);
    EXPECT_EQ(texts(five), (std::vector<Text>{{"Neither", 55, 12}}));
}

TEST_F(AnswerJudgeTest, SuperscriptCodesInAChoiceAreRaised)
{
    // The code is drawn as a separate text one cell on: x 71 is 16 pixels after the choice's start
    // at 55.
    choices(1) = "x\x91";
    picAnswerShow(-1, choices, order, 1);
    EXPECT_EQ(texts(frmPR().picAnswer(1).surface()),
              (std::vector<Text>{{"x", 55, 12}, {"2", 71, 12}}));
}

// In a lesson test, column 1 holds the right letter and column 2 the letter clicked. No feedback
// dialog appears and the practice counters stay at 0. With item 3 (C against B) and item 4 (B
// against A) wrong, items 1, 2 and 5 are right: 3 of 5.
TEST_F(AnswerJudgeTest, ALessonTestRecordsLettersWithoutAVerdict)
{
    gLessonTestMode = 1;
    gLessonTestItem = 3;
    picAnswerShow(-1, choices, order, 3); // the right choice in box C
    clickBoxWhenAsked(2);
    picAnswerCheck(picAnswerWait(-1), 3, order);
    EXPECT_EQ(gLessonTestAnswers(3, 1), "C");
    EXPECT_EQ(gLessonTestAnswers(3, 2), "B");
    EXPECT_EQ(gLessonTestItem, 4);
    EXPECT_FALSE(frmCorrectLoaded());
    EXPECT_EQ(gProbsAttempted, 0);
    EXPECT_EQ(gChoiceCount, 0);

    // The fifth answer ends the test and writes its record: 3 of 5 right.
    gLessonTestAnswers(1, 1) = "A";
    gLessonTestAnswers(1, 2) = "A";
    gLessonTestAnswers(2, 1) = "D";
    gLessonTestAnswers(2, 2) = "D";
    gLessonTestAnswers(4, 1) = "B";
    gLessonTestAnswers(4, 2) = "A";
    gLessonTestItem = 5;
    picAnswerShow(2, choices, order, 5); // "None of the above" is right: box E
    clickBoxWhenAsked(5);
    picAnswerCheck(picAnswerWait(2), 5, order);
    EXPECT_EQ(gLessonTestAnswers(5, 1), "E");
    EXPECT_EQ(gLessonTestItem, 6);
    ASSERT_EQ(gSessionRecordCount, 1);
    EXPECT_EQ(gSessionRecords(1).substr(12, 10), "0151005003");
    EXPECT_EQ(gProgressCode(1, 1), "C");
    EXPECT_EQ(gProbsAttempted, 0);
}

TEST_F(AnswerJudgeTest, TheLastUnitTestItemEndsTheTest)
{
    // Items 1 to 4 match and item 5 does not (A against B). A right sixth item makes 5 of 6, which
    // moves the test to status 3 and writes one session record.
    gChapterTestMode = 1;
    gChapterTestNumProbs = 6;
    for (int i = 1; i <= 5; ++i) {
        gChapterTestItems(i, 3) = "A";
        gChapterTestItems(i, 4) = i <= 4 ? "A" : "B";
    }
    gChapterTestItem = 6;
    picAnswerShow(-1, choices, order, 1);
    clickBoxWhenAsked(1);
    picAnswerCheck(picAnswerWait(-1), 1, order);
    EXPECT_EQ(gChapterTestItems(6, 3), "A");
    EXPECT_EQ(gChapterTestItems(6, 4), "A");
    EXPECT_EQ(gChapterTestItem, 7);
    EXPECT_EQ(gChapterTestStatus, 3);
    ASSERT_EQ(gSessionRecordCount, 1);
    EXPECT_EQ(gSessionRecords(1).substr(12, 10), "5101006005");
}

// The records go to a temporary directory, so the test writes no real student file.
TEST_F(AnswerJudgeTest, TheThirtiethDiagnosticItemSavesTheDiagnosticRecord)
{
    QTemporaryDir dir;
    gRecordsPath = dir.path().toStdString() + "/";
    gRecordKeepingEnabled = 1;
    gStudentName = "Pat";
    gDiagnosticMode = 1;
    for (int i = 1; i <= 29; ++i) {
        gDiagnosticItems(i, 3) = "A";
        gDiagnosticItems(i, 4) = "B";
    }
    gDiagnosticItem = 30;
    gDiagnosticRecordNum = -1;
    picAnswerShow(-1, choices, order, 4);
    clickBoxWhenAsked(4);
    picAnswerCheck(picAnswerWait(-1), 4, order);
    EXPECT_EQ(gDiagnosticItems(30, 3), "D");
    EXPECT_EQ(gDiagnosticItems(30, 4), "D");
    EXPECT_EQ(gDiagnosticItem, 31);
    EXPECT_EQ(gDiagnosticStatus, 2);
    auto path = platform::findFile(gRecordsPath, "diag.dat");
    ASSERT_TRUE(path);
    auto file = platform::RecordFile::open(gRecordsPath, "Diag.dat", 72);
    ASSERT_TRUE(file);
    auto record = file->read(1);
    ASSERT_TRUE(record);
    // Each record is 72 characters. The 30 right letters start at offset 12 and the 30 clicked
    // letters at offset 42: 12 + 30 = 42, and 42 + 30 = 72.
    EXPECT_EQ(record->substr(12, 30), std::string(29, 'A') + "D");
    EXPECT_EQ(record->substr(42, 30), std::string(29, 'B') + "D");
}

TEST_F(AnswerJudgeTest, ReturnToMenuEndsTheWaitWithoutAnAnswer)
{
    picAnswerShow(2, choices, order, 1);
    // Clicking Return to Menu during the wait makes the wait return 0 and sets gReturnToMenu, and
    // no attempt is counted.
    student.when([] { return frmPR().lblSelect.visible(); },
                 [] { testsupport::click(frmPR().cmdNavigate(3)); }, "click Return to Menu");
    EXPECT_EQ(picAnswerWait(2), 0);
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_EQ(gProbsAttempted, 0);
}

TEST_F(AnswerJudgeTest, APendingRequestEndsTheWaitAtOnce)
{
    // Each request flag is tried alone. The wait returns 0 without a click and leaves the flag
    // set, yet it still sets gChoiceCount to 4 for mode 1, even though nothing was shown.
    for (int *flag : {&gReturnToMenu, &gRestartLesson}) {
        gReturnToMenu = gRestartLesson = 0;
        gChoiceCount = 0;
        *flag = 1;
        EXPECT_EQ(picAnswerWait(1), 0);
        EXPECT_EQ(*flag, 1); // the request still stands for the script
        EXPECT_EQ(gChoiceCount, 4);
    }
}

TEST_F(AnswerJudgeTest, TheTestingCounterSkipsProblemsByItself)
{
    // While the counter is above 0, each wait returns 0 without a click. It requests a restart at
    // section 3, lets at least 0.5 s of clock pass, and lowers the counter by one.
    gTestingCounter = 3;
    for (int round = 1; round <= 3; ++round) {
        gRestartLesson = 0;
        gContinue = 0;
        const double paused = clock.pausedSeconds();
        EXPECT_EQ(picAnswerWait(2), 0);
        EXPECT_EQ(gRestartLesson, 1);
        EXPECT_EQ(gStartSection, 3);
        EXPECT_GE(clock.pausedSeconds() - paused, 0.5);
        EXPECT_EQ(gTestingCounter, 3 - round);
    }
    // The fourth waits for the student.
    gRestartLesson = 0;
    picAnswerShow(2, choices, order, 1);
    clickBoxWhenAsked(2);
    EXPECT_EQ(picAnswerWait(2), 2);
}

class AnswerJudgeDeathTest : public AnswerJudgeTest {
protected:
    void SetUp() override
    {
        // The threadsafe style runs each death statement in a freshly started test process. It is
        // set before the fixture's own SetUp.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        AnswerJudgeTest::SetUp();
    }
};

TEST_F(AnswerJudgeDeathTest, ScriptErrorsEndTheProgram)
{
    // With the parameters marked unset, showing the choices exits with code 1 and names the
    // missing call. Both test modes at once exit the same way. A right choice of 9, outside the
    // five boxes, also exits with code 1, and the empty pattern accepts any message.
    gAnswerParmsSet = 0;
    EXPECT_EXIT(picAnswerShow(2, choices, order, 1), testing::ExitedWithCode(1),
                "SUB picAnswerSetParameters was not called");
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    picAnswerShow(-1, choices, order, 1);
    gLessonTestMode = 1;
    gDiagnosticMode = 1;
    EXPECT_EXIT(picAnswerCheck(1, 1, order), testing::ExitedWithCode(1),
                "Not clear if you are doing a test or not");
    gDiagnosticMode = 0;
    gLessonTestItem = 1;
    EXPECT_EXIT(picAnswerCheck(1, 9, order), testing::ExitedWithCode(1), "");
}

} // namespace
