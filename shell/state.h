#pragma once

// Globals of the course shell: the course menu's settings and the display checks. One set for
// the whole program; resetShellState() puts them back to their start values.
//
// The state the shell shares with the layers below it lives in the lowest layer that uses it:
// the current run, the tests and the diagnostic test in engine/flow/state.h, the catalogue and
// the student's records in records/state.h. Both are included here, so that shell code sees all
// of the course's state through this one header.

#include "records/state.h"

#include <string>

// ---- course menu ---------------------------------------------------------------------------

inline int gShowProgressCodes = 0;  // true (-1) while the menu shows the progress column
inline int gDocumentationKey = 0;   // true (-1) while the menu's hidden key runs the authors' lesson
inline int gLessonRunning = 0;      // 1 while RunLesson runs: the lesson window belongs to that run

// ---- display checks ------------------------------------------------------------------------

inline int gMenuActivated = 0;      // true (-1) once the menu's first activation checked the display
inline long gScreenDPI = 0;         // logical dots per inch across the screen; -1 when unknown
inline std::string gWindowsVersion; // "XP", "VISTA", "7" or "NOTA"

// Puts every global above back to its start value.
void resetShellState();
