/*
 * Runs the test-only DemoLesson's steps on the lesson-script frame, plus a driver that acts out
 * one lesson run around a script. GenerateProblem draws the operands into the members a and b.
 * MakeChoices, ShowProblem and Explain then read those members, so GenerateProblem must run before
 * them. RunDemoLessonRun resets the run-wide globals once and then calls the script. Before each
 * call it clears the panel and hides the answer controls, and it calls again while gRestartLesson
 * is 1. At the end it saves the practice record and unloads the window.
 */
#include "demo_lesson.h"

#include "engine/flow/answer_boxes.h"
#include "engine/flow/random.h"
#include "engine/flow/state.h"
#include "engine/flow/utilities.h"
#include "engine/graphics/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "records/activity_records.h"
#include "records/state.h"
#include "shell/state.h"

#include "platform/basic.h"
#include "platform/runtime.h"

#include <cmath>

std::string DemoLesson::LessonTitle() const
{
    return "Adding Two Numbers";
}

void DemoLesson::Screen1()
{
    // rp and cp are set first because LocateAt positions the text from them, here at row 4, column
    // 1.
    rp = 4;
    cp = 1;
    LocateAt();
    ovPrint("To add two numbers, count on from the first.");
    Pause();
    ovPrint("3 + 4: count 4, 5, 6, 7.");
    Pause();
}

void DemoLesson::Screen2()
{
    rp = 4;
    cp = 1;
    LocateAt();
    ovPrint("The order does not matter: 3 + 4 = 4 + 3.");
    Pause();
}

void DemoLesson::GenerateProblem()
{
    // Each operand is drawn on its own, so a and b may be equal.
    a = Rand(2, 40);
    b = Rand(2, 40);
}

void DemoLesson::MakeChoices()
{
    // Choice 1 always holds the sum, and rightChoice marks it. The others are off by +1, -1 and
    // +10, so for 3 + 4 the boxes read 7, 8, 6 and 17, and the four texts never coincide.
    const double sum = a + b;
    choiceText(1) = NumStr(sum);
    choiceText(2) = NumStr(sum + 1);
    choiceText(3) = NumStr(sum - 1);
    choiceText(4) = NumStr(sum + 10);
    rightChoice = 1;
}

void DemoLesson::ShowProblem()
{
    Locate(5, 1);
    ovPrint("What is " + NumStr(a) + " + " + NumStr(b) + "?");
}

void DemoLesson::Explain()
{
    Locate(8, 1);
    ovPrint("Count on " + NumStr(b) + " from " + NumStr(a) + ".");
    Pause();
    ovPrint("The sum is " + NumStr(a + b) + ".");
    Pause();
}

void DemoLesson::AskProblem()
{
    // answerMode and rp are set before the box parameters and AnswerCheck, which uses them.
    answerMode = 2;
    rp = 12;
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    AnswerCheck();
}

void Demo_Lesson()
{
    RunLessonScript<DemoLesson>();
}

int RunDemoLessonRun(int chapter, int lesson, const std::function<void()> &script)
{
    FrmPR &f = frmPR();
    f.show();
    gStartSection = 0;
    gSmallArrowheads = 0;
    // The start time is the runtime timer rounded to the nearest whole value.
    gLessonStartTime = static_cast<int>(std::nearbyint(platform::timer()));
    gPrevSection.clear();
    gProblemRetry = 0;
    gProbsAttempted = 0;
    gProbsCorrect = 0;
    gChapter = chapter;
    gLesson = lesson;
    gScreenNum = 0;
    gNonZemboReady = 0;
    gHasRulesAndReminders = 0;
    gShowRulesAndReminders = 0;
    gExamplesToShow = 0;
    gExamplesShown = 0;
    // Counts script invocations, so the result is at least 1 even when no restart happens.
    int calls = 0;
    do {
        // Per-call resets give each call a blank panel and hidden answer controls. gRestartLesson
        // must be cleared here, or a script that never sets it again would loop forever.
        frmPR().pnlLesson.surface().cls();
        for (int i = 0; i <= 4; ++i)
            frmPR().cmdAnswer(i).setVisible(false);
        for (int i = 1; i <= 5; ++i)
            frmPR().picAnswer(i).setVisible(false);
        frmPR().lblSelect.setVisible(false);
        gChoiceCount = 0;
        gRestartLesson = 0;
        gDelayBusy = 0;
        script();
        ++calls;
    } while (gRestartLesson == 1);
    // The practice record is saved once, after the last call of the run.
    SavePracticeRecord();
    frmPR().unload();
    platform::doEvents();
    return calls;
}
