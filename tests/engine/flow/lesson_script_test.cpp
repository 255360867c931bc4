// The lesson-script frame proved by the template lesson played end to end by the scripted
// student: concept screens, an example and its replay, practice problems with a second try and
// an explanation, a lesson test with its results, review and explanation, and the records it
// writes; and the frame's blocks that the template does not reach, on lessons of their own.

#include "lessons/template/template_lesson.h"

#include "engine/flow/answer_boxes.h"
#include "engine/flow/lesson_script.h"
#include "engine/flow/random.h"
#include "engine/flow/utilities.h"
#include "engine/text/textgrid.h"

#include "tests/support/lesson_play.h"

#include <cstdio>
#include <set>

namespace {

using namespace lessonplay;

// The problem as the lesson panel shows it ("What is 12 + 30?"); empty when none is shown.
std::string problemShown()
{
    // Returns the first transcript record that starts with "What is ". rfind at position 0 is a
    // prefix test.
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.text.rfind("What is ", 0) == 0)
            return r.text;
    return {};
}

// The sum the problem asks for.
int sumOf(const std::string &problem)
{
    // Both start at 0, so a text that does not match, or an empty one, gives 0. "What is 12 + 30?"
    // gives 42.
    int a = 0, b = 0;
    std::sscanf(problem.c_str(), "What is %d + %d?", &a, &b);
    return a + b;
}

class LessonFrameTest : public LessonPlayTest {
protected:
    void SetUp() override
    {
        LessonPlayTest::SetUp();
        // The template plays as entry 2 of a unit of two lessons.
        setUnit(1, 2);
    }

    // When the answer boxes wait: note the problem and click the box showing `answer(sum)`.
    void answerSum(int screenType, std::function<int(int)> answer, std::string *problem,
                   const std::string &what)
    {
        // Fires only at an answer wait on the given screen type. It optionally records the
        // problem, then clicks the box whose text equals answer(sum). A result of 0 from
        // boxShowing is treated as no such box and fails the test.
        student.when([screenType] { return atAnswerWait() && gScreenType == screenType; },
                     [=] {
                         if (problem)
                             *problem = problemShown();
                         const int box = boxShowing(NumStr(answer(sumOf(problemShown()))));
                         ASSERT_NE(box, 0) << problemShown();
                         testsupport::click(frmPR().picAnswer(box));
                     },
                     what);
    }
};

// right picks the box showing the sum, and wrong the box showing the sum plus 1. wrong works only
// when the choices include that value, otherwise answerSum fails.
const auto right = [](int sum) { return sum; };
const auto wrong = [](int sum) { return sum + 1; };

TEST_F(LessonFrameTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    // ---- concept screens --------------------------------------------------------------------
    std::string counter;
    // Concept screens are type 9. The first handler reads the screen counter, box, window caption
    // and text of screen 1 before CONTINUE.
    student.when([] { return atPause() && gScreenType == 9 && gScreenNum == 1; },
                 [&] {
                     counter = frmPR().lblScreenNumber.caption();
                     EXPECT_TRUE(frmPR().picScreenBox.visible());
                     EXPECT_EQ(frmPR().caption(), "Adding Two Numbers");
                     EXPECT_NE(panelText().find("To add two numbers"), std::string::npos);
                     clickButton(2);
                 },
                 "continue on concept screen 1");
    // A pause with no further condition is passed by clicking the lesson panel rather than a
    // button.
    student.when(atPause, [] { testsupport::click(frmPR().pnlLesson); },
                 "click the lesson panel at the second pause");
    student.when([] { return atPause() && gScreenNum == 2; }, [&] { clickButton(2); },
                 "continue on concept screen 2");

    // ---- an example, replayed from its beginning, then ended ----------------------------------
    std::string example, replay;
    // Button 8 begins the example again, and the replay must show the same problem, so the example
    // is not redrawn. Button 5 ends it.
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     example = problemShown();
                     EXPECT_NE(panelText().find("example"), std::string::npos);
                     EXPECT_TRUE(frmPR().cmdNavigate(8).visible());
                     EXPECT_TRUE(frmPR().cmdNavigate(5).visible());
                     clickButton(8);
                 },
                 "BEGIN EXAMPLE");
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     replay = problemShown();
                     clickButton(5);
                 },
                 "END EXAMPLE");
    // No to the offer of another example leads on to practice.
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    // ---- practice: right, the same problem again (wrong), its explanation, a new problem ------
    std::string first, second, explained, next, third;
    std::string verdict1, verdict2, verdict3, optionsOnly;
    // The first problem is answered right on type 2, and option 0 asks for a retry. The retry
    // arrives as type 1, is answered wrong, and option 2 opens its explanation on type 3, which
    // must show the same problem.
    answerSum(2, right, &first, "answer the first practice problem right");
    feedback(0, &verdict1, "try the problem again");
    answerSum(1, wrong, &second, "answer the second try wrong");
    feedback(2, &verdict2, "see the explanation");
    student.when([] { return atPause() && gScreenType == 3; },
                 [&] {
                     explained = problemShown();
                     clickButton(2);
                 },
                 "continue the explanation");
    student.when([] { return atPause() && gScreenType == 3; }, [&] { clickButton(2); },
                 "finish the explanation");
    // After an explanation, feedback yields "(options only)" instead of a verdict, and option 1
    // asks for a different problem.
    feedback(1, &optionsOnly, "a different problem after the explanation");
    std::string label;
    student.when([] { return atAnswerWait() && gScreenType == 2; },
                 [&] {
                     // The label is read before this answer. It shows 1 attempted and 1 correct,
                     // so the wrong retry did not count.
                     label = frmPR().lblPracticeResults.caption();
                     testsupport::savePng(frmPR(), "flow_demo_practice.png");
                     next = problemShown();
                     testsupport::click(frmPR().picAnswer(boxShowing(NumStr(sumOf(next) + 1))));
                 },
                 "answer a new problem wrong");
    feedback(1, &verdict3, "another different problem");
    student.when([] { return atAnswerWait() && gScreenType == 2; },
                 [&] {
                     third = problemShown();
                     // Nav picture 4 starts the lesson test while this problem still waits for an
                     // answer.
                     testsupport::click(frmPR().picNav(4));
                 },
                 "start the lesson test while a problem waits");

    // ---- the lesson test ------------------------------------------------------------------
    std::string testProblems[6];
    // Counts answer waits that already found the results form loaded. It must stay 0, so the
    // results appear only after problem 5.
    int resultsSeenEarly = 0;
    for (int i = 1; i <= 5; ++i) {
        student.when([] { return atAnswerWait() && gScreenType == 6; },
                     [&, i] {
                         testProblems[i] = problemShown();
                         EXPECT_NE(panelText().find("Lesson Test Problem " + std::to_string(i)),
                                   std::string::npos);
                         EXPECT_FALSE(frmPR().fraAnimSpeed.visible());
                         resultsSeenEarly += frmLessonTestResultsLoaded() ? 1 : 0;
                         const int sum = sumOf(testProblems[i]);
                         // Problems 1, 2 and 4 are answered right and 3 and 5 wrong, giving 3 of
                         // 5, or 60 percent.
                         const bool answerRight = i == 1 || i == 2 || i == 4;
                         testsupport::click(
                             frmPR().picAnswer(boxShowing(NumStr(answerRight ? sum : sum + 1))));
                     },
                     "answer lesson-test problem " + std::to_string(i));
    }
    std::vector<std::string> rows;
    std::string percent;
    int itemAtResults = 0;
    student.when([] { return frmLessonTestResultsLoaded() && frmLessonTestResults().visible(); },
                 [&] {
                     FrmLessonTestResults &r = frmLessonTestResults();
                     itemAtResults = gLessonTestItem;
                     // Each row joins the correct-answer, your-answer and is-correct captions. The
                     // checks read the first two characters as the two answers and the rest as Yes
                     // or No.
                     for (int i = 1; i <= 5; ++i)
                         rows.push_back(r.lblCorrectAns(i).caption() + r.lblYourAns(i).caption() +
                                        r.lblIsCorrect(i).caption());
                     percent = r.lblPercent.caption();
                     // Review button 3 opens problem 3, one of those answered wrong.
                     testsupport::click(r.cmdReview(3));
                 },
                 "review problem 3");
    std::string reviewed, reviewNumber;
    student.when([] { return frmTestProbReviewLoaded() && frmTestProbReview().visible(); },
                 [&] {
                     reviewed = problemShown();
                     reviewNumber = frmTestProbReview().lblTestProbNo2.caption();
                     EXPECT_EQ(frmTestProbReview().lblHeading.caption(), "Lesson Test Problem Review");
                     testsupport::click(frmTestProbReview().cmdExplanation);
                 },
                 "ask for the explanation of problem 3");
    std::string testExplained;
    // Type 8 explains a lesson-test problem. Button 7 ends the explanation and returns to the
    // results form.
    student.when([] { return atPause() && gScreenType == 8; },
                 [&] {
                     testExplained = problemShown();
                     testsupport::savePng(frmPR(), "flow_demo_test_explanation.png");
                     EXPECT_NE(panelText().find("Explanation: Lesson Test Problem 3"),
                               std::string::npos);
                     EXPECT_TRUE(frmPR().cmdNavigate(10).visible());
                     EXPECT_TRUE(frmPR().cmdNavigate(7).visible());
                     clickButton(2);
                 },
                 "continue the test explanation");
    student.when([] { return atPause() && gScreenType == 8; }, [&] { clickButton(7); },
                 "END EXPLANATION of the test problem");
    student.when([] { return frmLessonTestResultsLoaded() && frmLessonTestResults().visible(); },
                 [] { testsupport::click(frmLessonTestResults().cmdContinue); },
                 "leave the results");

    // ---- back at the lesson screens: return to the menu ------------------------------------
    student.when([] { return atPause() && gScreenType == 9; }, [&] { clickButton(3); },
                 "Return to Menu");

    // playRun returns the number of script calls the run made.
    const int calls = playRun(1, 2, Template_Lesson);

    // The counter caption separates its words with carriage returns.
    EXPECT_EQ(counter, "Lesson\rConcept\rScreen\r1 of 2");
    EXPECT_FALSE(example.empty());
    EXPECT_EQ(replay, example);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(verdict1, "Correct");
    EXPECT_EQ(second, first);
    EXPECT_EQ(verdict2, "Incorrect");
    EXPECT_EQ(explained, first);
    EXPECT_EQ(optionsOnly, "(options only)");
    EXPECT_EQ(label, " Practice Probs Attempted: 1  Correct: 1 ");
    EXPECT_EQ(verdict3, "Incorrect");
    EXPECT_EQ(resultsSeenEarly, 0);
    // At the results, the item counter stands one past the fifth problem.
    EXPECT_EQ(itemAtResults, 6);
    ASSERT_EQ(rows.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const bool answerRight = i == 0 || i == 1 || i == 3;
        EXPECT_EQ(rows[i].substr(2), answerRight ? "Yes" : "No") << "row " << i + 1;
        // A right row shows the same character in both answer columns, and a wrong row two
        // different ones.
        EXPECT_EQ(rows[i][0] == rows[i][1], answerRight) << "row " << i + 1;
    }
    EXPECT_EQ(percent, "Percent Correct: 60% (3 out of 5)");
    EXPECT_EQ(reviewNumber, "3");
    EXPECT_EQ(reviewed, testProblems[3]);
    EXPECT_EQ(testExplained, testProblems[3]);
    EXPECT_EQ(calls, 16);
    // After the run, test mode is off and the progress code of unit 1, lesson 2 is "C".
    EXPECT_EQ(gLessonTestMode, 0);
    EXPECT_EQ(gProgressCode(1, 2), "C");

    // The practice stretch (2 counted, 1 right) when the test began, then the test: 3 of 5.
    EXPECT_EQ(activityFile(), "Q5" "99" "07" "011524" "01" "02" "002" "001" "001"
                              "Q5" "99" "07" "011524" "01" "52" "005" "003" "001");
    // The lesson window is unloaded at the end of the run.
    EXPECT_FALSE(frmPRLoaded());
}

TEST_F(LessonFrameTest, ReturnToMenuDuringAnAnswerWaitLeavesWithoutJudging)
{
    // A practice stretch: one problem answered, the next left unanswered.
    student.when([] { return atPause() && gScreenType == 9; },
                 [] { testsupport::click(frmPR().picNav(3)); }, "go to the practice problems");
    answerSum(2, right, nullptr, "answer a practice problem right");
    feedback(1, nullptr, "a different problem");
    student.when([] { return atAnswerWait() && gScreenType == 2; }, [&] { clickButton(3); },
                 "Return to Menu while the next problem waits");
    EXPECT_EQ(playRun(1, 2, Template_Lesson), 3);
    // Only the answered problem is in the record; the one left waiting was not judged.
    EXPECT_EQ(activityFile(), "Q599070115240102001001001");

    // A lesson test left from its second problem: the question first refused, then confirmed.
    student.when([] { return atPause() && gScreenType == 9; },
                 [] { testsupport::click(frmPR().picNav(4)); }, "start the lesson test");
    answerSum(6, right, nullptr, "answer lesson-test problem 1");
    // During a lesson test, Return to Menu asks for confirmation. No keeps the test at item 2, and
    // Yes on the second click ends it.
    student.when([] { return atAnswerWait() && gLessonTestItem == 2; }, [&] { clickButton(3); },
                 "Return to Menu, then No");
    dialogs.answerMessage(platform::MsgResult::No, "You are doing a Lesson Test.");
    student.when([] { return atAnswerWait() && gLessonTestItem == 2; }, [&] { clickButton(3); },
                 "Return to Menu, then Yes");
    dialogs.answerMessage(platform::MsgResult::Yes, "Do you want to end the test?");
    EXPECT_EQ(playRun(1, 2, Template_Lesson), 3);

    // Ending the test leaves item 2's stored answers empty and test mode off. The session count
    // and activity file still match the practice stretch alone, so the abandoned test wrote no
    // record.
    EXPECT_EQ(gLessonTestAnswers(2, 1), "");
    EXPECT_EQ(gLessonTestAnswers(2, 2), "");
    EXPECT_EQ(gLessonTestMode, 0);
    EXPECT_EQ(gSessionRecordCount, 1);
    EXPECT_EQ(activityFile(), "Q599070115240102001001001");
}

TEST_F(LessonFrameTest, AWaitBegunBeforeMidnightTakesAClickAfterIt)
{
    // The click guard measures from the start of the wait on a clock that midnight does not set
    // back: a screen shown at 23:59:59.5 takes CONTINUE at 00:00:00.5.
    clock.setTime(23, 59, 59.5);
    bool continued = false;
    student.when([] { return atPause() && gScreenType == 9 && gScreenNum == 1; },
                 [&] {
                     clickButton(2);
                     // gContinue is read right after the click; 1 means the guard accepted it.
                     continued = gContinue == 1;
                 },
                 "CONTINUE just after midnight");
    // Escape at the next pause ends the run so playRun returns.
    student.when(atPause, [] { testsupport::pressKey(frmPR(), Qt::Key_Escape); },
                 "leave at the next pause");
    playRun(1, 2, Template_Lesson);
    EXPECT_TRUE(continued) << "CONTINUE ignored after midnight";
    // The clock passed into the next day during the run.
    EXPECT_EQ(clock.today(), QDate(2024, 1, 16));
}

TEST_F(LessonFrameTest, AnotherExampleDrawsANewOneAndPracticeFollowsANo)
{
    std::string first, second;
    // Nav picture 2 goes from the concept screen to the examples.
    student.when([] { return atPause() && gScreenType == 9; },
                 [] { testsupport::click(frmPR().picNav(2)); }, "go to the examples");
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     first = problemShown();
                     clickButton(5);
                 },
                 "END EXAMPLE");
    // Yes draws a second example, which must differ from the first. Going through it to its end
    // brings the question again, and No then leads to the first practice problem.
    dialogs.answerMessage(platform::MsgResult::Yes, "another example");
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     second = problemShown();
                     clickButton(2);
                 },
                 "continue the second example");
    student.when([] { return atPause() && gScreenType == 4; }, [&] { clickButton(2); },
                 "finish the second example");
    dialogs.answerMessage(platform::MsgResult::No, "another example");
    student.when([] { return atAnswerWait() && gScreenType == 2; }, [&] { clickButton(3); },
                 "leave from the first practice problem");
    EXPECT_EQ(playRun(1, 2, Template_Lesson), 4);
    EXPECT_FALSE(first.empty());
    EXPECT_NE(second, first);
}

} // namespace

namespace {

// A lesson without problems of its own, for the frame's blocks on its concept screens.
class ScreensOnly : public LessonScript {
protected:
    // The problem steps do nothing, so only the concept screens act.
    std::string LessonTitle() const override { return "Blocks"; }
    void GenerateProblem() override {}
    void Explain() override {}
    void AskProblem() override {}
};

// A lesson whose steps exercise the blocks the template lesson does not reach.
class BlocksLesson : public ScreensOnly {
public:
    BlocksLesson() { ListConceptScreens({&BlocksLesson::First, &BlocksLesson::Second}); }

    // Static and inline, so the lines outlive the lesson object and the test reads them after the
    // run. The test clears the log before each run.
    static inline std::vector<std::string> log;

protected:
    void First() { Screen(1); }
    void Second() { Screen(2); }
    void Screen(int k)
    {
        // gScreenStart is logged before and after the first pause. The expected log shows 1 then
        // 0.
        log.push_back("screen " + std::to_string(k) + " start " + std::to_string(gScreenStart));
        Pause();
        log.push_back("after first pause start " + std::to_string(gScreenStart));
        if (k == 1) {
            // A negative distance moves the other way: a cell moved left by -2 goes right.
            Locate(6, 3);
            ovPrints("Q");
            // A one-by-one cell at row 6, column 3 is moved with dr 3 and ds -2. The log shows
            // that AnimStep leaves both fields as set.
            rp = 6;
            cp = 3;
            wd = 1;
            ht = 1;
            dr = 3;
            ds = -2;
            sp = 1;
            er = 1;
            AnimStep();
            log.push_back("dr " + NumStr(dr) + " ds " + NumStr(ds));
            // Scans a 16-pixel-wide column from x0 over y 105 to 129 for white ink. Column 3
            // starts at x 48 and column 5 at x 80, and the Q must have left column 3 for column 5.
            auto ink = [](int x0) {
                const platform::Surface &panel = frmPR().pnlLesson.surface();
                for (int y = 105; y < 130; ++y)
                    for (int x = x0; x < x0 + 16; ++x)
                        if (panel.pixel(x, y) == platform::rgb(255, 255, 255))
                            return true;
                return false;
            };
            log.push_back(std::string("Q in column 3: ") + (ink(48) ? "yes" : "no") +
                          ", in column 5: " + (ink(80) ? "yes" : "no"));
            // ShuffleOrder fills choiceOrder with 4 picks from a range of 9. The set of them has 4
            // members only if no pick repeats.
            pickRange = 9;
            pickCount = 4;
            ShuffleOrder();
            std::set<int> picks;
            for (int i = 1; i <= 4; ++i)
                picks.insert(choiceOrder(i));
            log.push_back("picks " + std::to_string(picks.size()));
            // The queued replies are refused while not a letter from A to D: the empty one and "f"
            // fail, and "c" yields 3.
            reply = InputAnswerLetter(4);
            log.push_back("letter " + std::to_string(reply));
            Pause();
        }
    }
};

void Blocks_Lesson()
{
    RunLessonScript<BlocksLesson>();
}

TEST_F(LessonFrameTest, BlocksOfTheFrameAndScreenNavigation)
{
    // The log is static, so earlier runs would otherwise leave lines in it.
    BlocksLesson::log.clear();
    student.when([] { return atPause() && gScreenNum == 1; }, [&] { clickButton(2); },
                 "continue screen 1");
    dialogs.answerInput("", "Enter a letter from A to D");
    dialogs.answerInput("f", "Enter a letter from A to D");
    dialogs.answerInput("c", "Enter a letter from A to D");
    // The screen-number box of screen 2 restarts the lesson there.
    student.when([] { return atPause() && gScreenNum == 1; },
                 [&] {
                     clock.advance(1);
                     testsupport::click(frmPR().picScreenNum(2));
                 },
                 "screen-number box 2");
    student.when([] { return atPause() && gScreenNum == 2; }, [&] { clickButton(3); },
                 "Return to Menu");
    // Two calls: screen-number box 2 ends the first and restarts the lesson at screen 2. That
    // screen's log line shows gScreenStart at 1 again, and it logs nothing more before Return to
    // Menu.
    EXPECT_EQ(playRun(1, 2, Blocks_Lesson), 2);
    EXPECT_EQ(BlocksLesson::log,
              (std::vector<std::string>{"screen 1 start 1", "after first pause start 0",
                                        "dr 3 ds -2",
                                        "Q in column 3: no, in column 5: yes", "picks 4", "letter 3", "screen 2 start 1"}));
}

class BlocksDeathLesson : public ScreensOnly {
public:
    BlocksDeathLesson() { ListConceptScreens({&BlocksDeathLesson::Screen}); }

protected:
    void Screen()
    {
        // dr 5 with a negative ds makes AnimStep end the program with exit code 1, which the death
        // test below expects.
        dr = 5;
        ds = -1;
        AnimStep();
    }
};

TEST_F(LessonFrameTest, ABackwardMoveWithoutADirectionEndsTheProgram)
{
    // The threadsafe style is set in the test body, before EXPECT_EXIT starts the run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(playRun(1, 2, [] { RunLessonScript<BlocksDeathLesson>(); }),
                testing::ExitedWithCode(1), "");
}

} // namespace

namespace {

// A lesson whose problem text is too long for its first two drawings in every run: both parts
// draw until one fits, and a replay of the seed reaches the same problem.
class FittingLesson : public LessonScript {
public:
    // Static, so both log lines survive the run and are compared afterwards.
    static inline std::vector<std::string> log;

protected:
    std::string LessonTitle() const override { return "Fitting"; }
    // Returning true makes the frame check gProblemTooLong after ShowProblem and draw again while
    // it is 1.
    bool ProblemMustFit() const override { return true; }
    void GenerateProblem() override
    {
        // drawn counts GenerateProblem calls on this object, so the first two drawings can be
        // refused.
        value = static_cast<int>(Rand(1, 1000));
        ++drawn;
    }
    void ShowProblem() override
    {
        // Cleared on every call, then set for the first two drawings, so the third drawing is the
        // first shown.
        gProblemTooLong = 0;
        if (drawn < 3) {
            gProblemTooLong = 1;
            return;
        }
        Locate(4, 1);
        ovPrint("What is " + NumStr(value) + " + 0?");
    }
    void MakeChoices() override
    {
        log.push_back("choices after " + std::to_string(drawn) + " drawings");
        // Five choices run from value to value + 4 with box 1 correct. For value 10 they read 10
        // to 14, and the sum parsed from "What is 10 + 0?" picks box 1.
        for (int i = 1; i <= 5; ++i)
            choiceText(i) = NumStr(value + i - 1);
        correct = 1;
    }
    void Explain() override
    {
        log.push_back("explained after " + std::to_string(drawn) + " drawings");
        Pause();
    }
    void AskProblem() override
    {
        picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
        answerMode = 3;
        rp = 9;
        AnswerCheck();
    }

private:
    int value = 0;
    int drawn = 0;
};

TEST_F(LessonFrameTest, AProblemTooLongForItsRowsIsDrawnAgainInBothParts)
{
    FittingLesson::log.clear();
    std::string asked, explained;
    answerSum(2, right, &asked, "answer the practice problem");
    feedback(2, nullptr, "see the explanation");
    student.when([] { return atPause() && gScreenType == 3; },
                 [&] {
                     explained = problemShown();
                     clickButton(2);
                 },
                 "read the explanation");
    feedback(4, nullptr, "leave the lesson");
    playRun(1, 2, [] { RunLessonScript<FittingLesson>(); }, 3);
    EXPECT_FALSE(asked.empty());
    // The explanation shows the practice problem again, and both log lines report 3 drawings.
    // gProblemTooLong ends at 0 once a drawing fits.
    EXPECT_EQ(explained, asked);
    EXPECT_EQ(FittingLesson::log, (std::vector<std::string>{"choices after 3 drawings",
                                                            "explained after 3 drawings"}));
    EXPECT_EQ(gProblemTooLong, 0);
}

} // namespace
