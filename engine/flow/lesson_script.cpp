/*
 * Plays one lesson item through a fixed frame. run waits for the lesson window, sets gPi and the
 * caption, and seeds the generator between the lesson's two start-up hooks. It then dispatches on
 * gScreenType to the concept, example or problem part. Each part calls the lesson's virtual steps
 * in a fixed order and finishes in an ending that picks the next item by setting globals or
 * clicking navigation. Every exit throws ScriptExit, which run catches, while an unexpected screen
 * type or direction reaches endProgram instead.
 */
#include "engine/flow/lesson_script.h"

#include "engine/flow/answer_boxes.h"
#include "engine/flow/headings.h"
#include "engine/flow/layer_hooks.h"
#include "engine/flow/random.h"
#include "engine/flow/screen.h"
#include "engine/flow/state.h"
#include "engine/graphics/anim.h"
#include "engine/graphics/plotgrid.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"

#include "platform/basic.h"
#include "platform/runtime.h"

namespace {

constexpr double StoredPi = 3.14159265359;

// Every exit ends in this throw, which run's outer handler catches.
[[noreturn]] void endRun()
{
    throw LessonScript::ScriptExit{LessonScript::ScriptExit::Kind::EndRun};
}

} // namespace

LessonScript::LessonScript() = default;
LessonScript::~LessonScript() = default;

void LessonScript::run()
{
    // The inner handler takes only the END-button jump and runs ExampleEnd, whose own exit throws
    // again and reaches the outer handler; any other ScriptExit passes straight out to it.
    try {
        try {
            dispatch();
        } catch (const ScriptExit &exit) {
            if (exit.kind != ScriptExit::Kind::ExampleEnding)
                throw;
            // An END button: the rest of the example or explanation is skipped.
            ExampleEnd();
        }
    } catch (const ScriptExit &) {
        // The item is over; the globals say what comes next.
    }
}

void LessonScript::dispatch()
{
    // Blocks until the lesson window reports itself active, before anything is set up or drawn.
    platform::waitUntil([] { return gLessonWindowActive != 0; });
    gPi = StoredPi;
    gLessonName = LessonTitle();
    StartUpBeforeSeeding();
    platform::random().seedFromClock();
    StartUp();
    SetUpScreen();
    // Types 3, 4, 8 and 12 are example or explanation screens, 9 the concept screens, and the rest
    // of 1 to 13 except 5 are problems; type 0 or above 13 plays the concept screens, while 5 and
    // negative types end the program.
    switch (gScreenType) {
    case 9:
        conceptPart();
        break;
    case 3:
    case 4:
    case 8:
    case 12:
        examplePart();
        break;
    case 1:
    case 2:
    case 6:
    case 7:
    case 10:
    case 11:
    case 13:
        problemPart();
        break;
    case 5:
        platform::endProgram();
    default:
        // No item asked for: the lesson screens, as a plain start of the lesson plays them.
        if (gScreenType == 0 || gScreenType > 13)
            conceptPart();
        else
            platform::endProgram();
    }
}

// ---- the three parts ----------------------------------------------------------------------------

void LessonScript::conceptPart()
{
    gExamplesToShow = 0;
    gExamplesShown = 0;
    gNumScreens = ConceptScreenCount();
    // gScreenNum must already name a listed screen; with three screens and gScreenNum 2, screens 2
    // and 3 play, taken from list positions 1 and 2.
    if (gScreenNum < 1 || gScreenNum > gNumScreens)
        platform::endProgram();
    for (int k = gScreenNum; k <= gNumScreens; ++k) {
        gScreenNum = k;
        // gScreenStart stays 1 until the screen's first Pause clears it.
        gScreenStart = 1;
        NewScreen();
        m_conceptScreens[static_cast<std::size_t>(k - 1)]();
    }
    // After the lesson screens come the examples.
    GoExamples();
}

void LessonScript::examplePart()
{
    NewScreen();
    rp = ExampleHeadingRow();
    cp = 1;
    LocateAt();
    ExampleHeading();
    if (ProblemMustFit()) {
        GenerateProblemThatFits();
    } else {
        GenerateProblem();
        ExampleProblem();
    }
    Explain();
    ExampleEnd();
}

void LessonScript::problemPart()
{
    NewScreen();
    rp = ProblemHeadingRow();
    cp = 1;
    LocateAt();
    ProblemHeading();
    // In this order, so that the random values are drawn in the same order every time.
    if (ProblemMustFit()) {
        GenerateProblemThatFits();
        MakeChoices();
    } else {
        GenerateProblem();
        MakeChoices();
        ShowProblem();
    }
    AskProblem();
    ProblemEnd();
}

void LessonScript::ExampleHeading()
{
    ShowProblemHeading();
}

void LessonScript::ProblemHeading()
{
    ShowProblemHeading();
}

void LessonScript::ExampleProblem()
{
    ShowProblem();
}

// ---- endings ------------------------------------------------------------------------------------

void LessonScript::ExampleEnd()
{
    // Each case ends in an exit that throws, so no case falls through into the next one.
    switch (gScreenType) {
    case 3:
        ShowOptions();
        PracticeEnd();
    case 4:
        AnotherExample();
        if (reply == 1)
            GoExamples();
        GoPractice();
    case 8:
        // Type 8 was a reviewed lesson test problem: back to the results window, then the lesson
        // starts again.
        Required(gEngineHooks.showLessonTestResults, "showLessonTestResults")();
        Restart();
    case 12:
        // Clearing the review item and the explain flag ends the unit test's review before the
        // restart.
        gChapterTestReviewItem = 0;
        gChapterTestExplain = 0;
        Restart();
    default:
        platform::endProgram();
    }
}

void LessonScript::ProblemEnd()
{
    // Practice problems go to the student's option choice; each test mode restarts for its next
    // item.
    if (gLessonTestMode != 1 && gChapterTestMode != 1 && gDiagnosticMode != 1)
        PracticeEnd();
    if (gChapterTestMode == 1) {
        if (gScreenType == 12) {
            gChapterTestReviewItem = 0;
            gChapterTestExplain = 0;
        }
        Restart();
    }
    if (gDiagnosticMode == 1)
        Restart();
    // Lesson test: the next problem, or the explanation of the problem under review, or the
    // results once all five are answered.
    if (gLessonTestItem < 6 || gLessonTestExplain == 1)
        Restart();
    // Reached only in a lesson test with gLessonTestItem at 6 or more and gLessonTestExplain not
    // 1, for example item 6 with explain 0.
    Required(gEngineHooks.showLessonTestResults, "showLessonTestResults")();
    Restart();
}

void LessonScript::PracticeEnd()
{
    // gScreenType holds the student's choice in the answer-feedback dialog.
    switch (gScreenType) {
    // Choices 1 and 3 set a flag for the next practice item before going to practice; choice 5
    // clicks navigation command 3 and leaves.
    case 1:
        gRedisplayScreen = 1;
        GoPractice();
    case 3:
        gExplainPrevious = 1;
        GoPractice();
    case 5:
        frmPR().cmdNavigate_Click(3);
        Leave();
    default:
        // A different problem; "See an example" stays hidden and would lead here too.
        GoPractice();
    }
}

// ---- exits --------------------------------------------------------------------------------------

void LessonScript::Leave()
{
    gExamplesToShow = 0;
    ReleaseCtrl();
    endRun();
}

void LessonScript::GoExamples()
{
    frmPR().picNav_Click(2);
    ReleaseCtrl();
    endRun();
}

void LessonScript::GoPractice()
{
    // Practice is chosen through navigation entry 3, then Leave clears gExamplesToShow and throws.
    frmPR().picNav_Click(3);
    Leave();
}

void LessonScript::Restart()
{
    gRestartLesson = 1;
    endRun();
}

// ---- shared blocks ------------------------------------------------------------------------------

void LessonScript::WaitForClick()
{
    // gContinue is cleared first so that only a click made during this wait ends it.
    gContinue = 0;
    gScreenStartTime = platform::monotonicSeconds();
    platform::waitUntil([] { return gContinue != 0; });
    if (gReturnToMenu == 1 || gRestartLesson == 1)
        Leave();
}

void LessonScript::LocateAt()
{
    Locate(rp, cp);
}

void LessonScript::PrintAt(double row, double column, const std::string &text)
{
    rp = row;
    cp = column;
    LocateAt();
    ovPrint(text);
}

void LessonScript::NewScreen()
{
    Header(gLessonName);
}

void LessonScript::AnimStep(double r, double c, double w, double d, double dist, double erase)
{
    AnimStep(r, c, w, ht, d, dist, sp, erase);
}

void LessonScript::AnimStep(double r, double c, double w, double h, double d, double dist,
                            double speed, double erase)
{
    rp = r;
    cp = c;
    wd = w;
    ht = h;
    dr = d;
    ds = dist;
    sp = speed;
    er = erase;
    AnimStep();
}

void LessonScript::AnimStep()
{
    if (ds >= 0) {
        Anim(rp, cp, wd, ht, dr, ds, sp, er);
        return;
    }
    // A negative distance runs the reverse direction by its absolute value: dr 3 with ds -2
    // becomes direction 4, distance 2; a direction other than 1 to 4 ends the program.
    double opposite = 0;
    if (dr == 1)
        opposite = 2;
    else if (dr == 2)
        opposite = 1;
    else if (dr == 3)
        opposite = 4;
    else if (dr == 4)
        opposite = 3;
    else
        platform::endProgram();
    Anim(rp, cp, wd, ht, opposite, -ds, sp, er);
}

void LessonScript::AnswerCheck()
{
    Locate(rp, 1);
    picAnswerShow(answerMode, choiceText, choiceOrder, rightChoice);
    AnswerCheckOwnBoxes();
}

void LessonScript::AnswerCheckOwnBoxes()
{
    // A test problem under review is shown, not asked.
    if (gLessonTestReviewItem > 0 || gChapterTestReviewItem > 0) {
        Required(gEngineHooks.showTestProblemReview, "showTestProblemReview")();
        return;
    }
    // The cursor goes six rows below the answer row before the wait.
    Locate(rp + 6, 1);
    chosenBox = picAnswerWait(answerMode);
    // A return or restart requested during the wait leaves before any judgement.
    if (gReturnToMenu == 1 || gRestartLesson == 1)
        Leave();
    picAnswerCheck(chosenBox, rightChoice, choiceOrder);
}

void LessonScript::ShowOptions()
{
    ShowProblemOptions();
}

void LessonScript::Pause()
{
    if (gScreenType == 9) {
        ShowNavButtons();
        WaitForClick();
        // PREVIOUS SCREEN goes back a screen only before the screen's first pause is passed.
        gScreenStart = 0;
        return;
    }
    // All six flags are cleared so only a button pressed during this pause counts; begin buttons
    // are checked before end buttons, and an end button throws ExampleEnding for run to turn into
    // ExampleEnd.
    gBeginExample = 0;
    gBeginExplanation = 0;
    gBeginTestExplanation = 0;
    gEndExample = 0;
    gEndExplanation = 0;
    gEndTestExplanation = 0;
    ShowNavButtons();
    WaitForClick();
    if (gBeginExample != 0) {
        gReplayExample = 1;
        GoExamples();
    }
    if (gBeginExplanation != 0) {
        gExplainPrevious = 1;
        GoPractice();
    }
    if (gBeginTestExplanation != 0)
        Restart();
    if (gEndExample != 0 || gEndExplanation != 0 || gEndTestExplanation != 0)
        throw ScriptExit{ScriptExit::Kind::ExampleEnding};
}

void LessonScript::AnotherExample()
{
    const platform::MsgResult r =
        platform::msgBox("Would you like to see another example?", platform::MsgButtons::YesNo,
                         platform::MsgIcon::None, std::string());
    // Any result other than Yes gives 2.
    reply = r == platform::MsgResult::Yes ? 1 : 2;
}

int LessonScript::InputAnswerLetter(int n)
{
    // With n 4 the prompt reads A to D; the input is upper-cased, a string outside that range
    // beeps and asks again, and "C" returns 3.
    const std::string last = platform::Chr('A' + n - 1);
    for (;;) {
        const std::string answer =
            platform::UCase(platform::inputBox("Enter a letter from A to " + last));
        if (answer < "A" || answer > last) {
            platform::beep();
            continue;
        }
        return static_cast<unsigned char>(answer[0]) - 'A' + 1;
    }
}

void LessonScript::GenerateProblemThatFits()
{
    // The loop ends only when ShowProblem leaves gProblemTooLong at a value other than 1.
    do {
        GenerateProblem();
        ShowProblem();
    } while (gProblemTooLong == 1);
}

void LessonScript::TakeChoices(const std::array<std::string, 6> &choice, int right)
{
    // Element 0 of choice is ignored; elements 1 to 5 go to choiceText(1) to choiceText(5).
    for (int i = 1; i <= 5; ++i)
        choiceText(i) = choice[static_cast<std::size_t>(i)];
    rightChoice = right;
}

void LessonScript::ShuffleOrder()
{
    Shuffle(pickRange, pickCount, choiceOrder);
}

void LessonScript::PlotLineStep()
{
    PlotLine(px1, py1, px2, py2, plotMode);
}

void LessonScript::PlotBoxStep()
{
    PlotBox(px1, py1, px2, py2, plotMode);
}
