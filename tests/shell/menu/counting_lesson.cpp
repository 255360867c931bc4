/*
 * Notes, at each call of the lesson procedure, the shell globals the dispatcher left, then plays
 * the template lesson. shownSum and boxShowing read the lesson form's text transcripts so a test
 * can pick the right answer box. lessonCalls is one list for the whole process, which the menu
 * fixture clears in SetUp.
 */
#include "counting_lesson.h"

#include "engine/flow/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "lessons/template/template_lesson.h"
#include "records/state.h"
#include "shell/state.h"

#include <cstdio>

std::vector<LessonCall> &lessonCalls()
{
    static std::vector<LessonCall> calls;
    return calls;
}

void Counting_Lesson()
{
    LessonCall c;
    c.selected = gSelectedLesson;
    c.startSection = gStartSection;
    c.screenNum = gScreenNum;
    c.chapter = gChapter;
    c.lesson = gLesson;
    c.lessonStartTime = gLessonStartTime;
    c.testingCounter = gTestingCounter;
    c.testInProgress = gTestInProgress;
    c.diagnosticItem = gDiagnosticItem;
    // The seed is read only in diagnostic mode and for an item from 1 to 30; in every other case
    // diagnosticSeed stays empty.
    if (gDiagnosticMode == 1 && gDiagnosticItem >= 1 && gDiagnosticItem <= 30)
        c.diagnosticSeed = gDiagnosticItems(gDiagnosticItem, 2);
    c.chapterTestItem = gChapterTestItem;
    c.chapterTestReviewItem = gChapterTestReviewItem;
    c.choiceCount = gChoiceCount;
    c.restartLesson = gRestartLesson;
    FrmPR &f = frmPR();
    // answersHidden ends true only when the select label, answer pictures 1 to 5 and answer
    // buttons 0 to 4 are all hidden; each loop ANDs in one control.
    c.answersHidden = !f.lblSelect.visible();
    for (int i = 1; i <= 5; ++i)
        c.answersHidden = c.answersHidden && !f.picAnswer(i).visible();
    for (int i = 0; i <= 4; ++i)
        c.answersHidden = c.answersHidden && !f.cmdAnswer(i).visible();
    // The call is stored before the lesson runs, so the record holds the state at entry rather
    // than what the lesson changes.
    lessonCalls().push_back(c);
    Template_Lesson();
}

int shownSum()
{
    // Returns the sum from the first transcript line that matches the problem pattern, e.g. "What
    // is 3 + 4?" gives 7; sscanf returns 2 only when both numbers were read.
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript()) {
        int a = 0, b = 0;
        if (std::sscanf(r.text.c_str(), "What is %d + %d?", &a, &b) == 2)
            return a + b;
    }
    return 0;
}

int boxShowing(const std::string &text)
{
    // Returns the first visible box from 1 to 5 whose first transcript line equals text exactly;
    // the empty check keeps front() from running on an empty transcript.
    for (int k = 1; k <= 5; ++k) {
        const auto &t = frmPR().picAnswer(k).surface().transcript();
        if (frmPR().picAnswer(k).visible() && !t.empty() && t.front().text == text)
            return k;
    }
    return 0;
}
