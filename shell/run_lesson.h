#pragma once

// The lesson dispatcher and run loop. One call is one lesson run: from the student's start in
// the course menu until the menu comes back. It swaps the menu for the lesson window, resets the
// per-run state and calls lesson scripts while a call asks for a restart (gRestartLesson = 1);
// unit tests and the diagnostic test are runs of items, each item one call of its lesson.

#include <string>

// Runs the entry selected in the menu's lesson list, the documentation lesson (while
// gDocumentationKey is set) or the diagnostic test (while gDiagnosticMode is 1).
void RunLesson();

// Fills the unit test's items for the unit gChapter: lesson by lesson, gChapterTestProbsPerLesson
// items each, every item with a fresh seed drawn after the generator was seeded from the clock;
// then gChapterTestStatus = 2 and gChapterTestItem = 1.
void BuildChapterTestItems();

// The state every lesson run starts from: the run's unit and entry, the practice counters, the
// concept screen, the example and rules flags. upperTitle is the run's title in upper case (the
// documentation lesson and the tests keep some flags of their own). Tests that play a lesson
// without the menu start their runs with it too.
void ResetLessonRunState(int chapter, int lesson, const std::string &upperTitle);

// What the dispatcher puts back before every call of a lesson module: a clear lesson panel, the
// answer boxes and buttons hidden, no choice count, no restart request, no delay running.
void PrepareLessonCall();
