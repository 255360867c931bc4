#pragma once

// The template lesson ("Adding Two Numbers": problems "What is a + b?" in four boxes) for the
// dispatcher's tests, with every call of its main procedure noted with the state the dispatcher
// left for it.

#include <string>
#include <vector>

// What one call found when it began.
struct LessonCall {
    std::string selected;   // gSelectedLesson
    int startSection = 0;   // gStartSection
    int screenNum = 0;      // gScreenNum
    int chapter = 0;        // gChapter
    int lesson = 0;         // gLesson
    int lessonStartTime = 0;
    int testingCounter = 0;
    int testInProgress = 0;
    int diagnosticItem = 0;
    std::string diagnosticSeed; // column 2 of the current diagnostic item
    int chapterTestItem = 0;
    int chapterTestReviewItem = 0;
    int choiceCount = -1;
    int restartLesson = -1;
    bool answersHidden = false;
};

std::vector<LessonCall> &lessonCalls();

// The main procedure the tests put into the dispatch table: notes the call, then plays the
// template lesson.
void Counting_Lesson();

// The sum the problem on the lesson panel asks for; 0 when none is shown.
int shownSum();
// The answer box that shows `text`; 0 when none does.
int boxShowing(const std::string &text);
