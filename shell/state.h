#pragma once

// Globals of the course shell: the unit and lesson of the current run, the course catalogue and
// the diagnostic test state. One set for the whole program; resetShellState() puts them back to
// their start values.

#include "platform/array.h"

#include <string>

// ---- the current lesson run ---------------------------------------------------------------------

inline int gChapter = 0;          // unit of the run
inline int gLesson = 0;           // entry of the unit's lesson list
inline int gLessonStartTime = 0;  // whole seconds since midnight when the run began
inline std::string gSelectedLesson; // the title the dispatcher runs
inline int gExamplesToShow = 0;   // examples in a row without asking; only ever 0
inline int gExamplesShown = 0;

// ---- course catalogue -----------------------------------------------------------------------

inline int gChapterCount = 0;
inline platform::Array<std::string> gChapterTitle{1, 20, "gChapterTitle"};
inline platform::Array<int> gLessonCount{1, 20, "gLessonCount"}; // entries, "Unit Test" included
inline platform::Array2<std::string> gLessonTitle{1, 20, 1, 20, "gLessonTitle"};
inline platform::Array2<std::string> gLessonShortTitle{1, 20, 1, 20, "gLessonShortTitle"};

// ---- diagnostic test ---------------------------------------------------------------------------

inline int gDiagnosticMode = 0;      // 1 while the diagnostic test runs
inline int gDiagnosticItem = 0;      // current item 1 to 30
inline int gDiagnosticStatus = 0;    // 0 items not loaded, 1 running, 2 finished
inline int gDiagnosticAborted = 0;   // 1 when the student ended the test
inline int gDiagnosticItemCount = 30;
// Per item: 1 lesson title in upper case, 2 seed as decimal text, 3 clicked letter, 4 right letter.
inline platform::Array2<std::string> gDiagnosticItems{1, 30, 1, 4, "gDiagnosticItems"};

// ---- course menu ---------------------------------------------------------------------------

inline int gShowProgressCodes = 0;  // true (-1) while the menu shows the progress column
inline int gDocumentationKey = 0;   // true (-1) while the menu's hidden key runs the authors' lesson

// ---- display checks ------------------------------------------------------------------------

inline int gMenuActivated = 0;      // true (-1) once the menu's first activation checked the display
inline long gScreenDPI = 0;         // logical dots per inch across the screen; -1 when unknown
inline std::string gWindowsVersion; // "XP", "VISTA", "7" or "NOTA"

// Puts every global above back to its start value.
void resetShellState();
