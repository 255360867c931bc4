#pragma once

// Globals of the lesson flow: the screen type and the requests a run leaves for the next one,
// the problem seeds, the concept-screen counters, the per-screen settings that Header clears,
// the answer-box layout, cursors and counters; and the state of the current run, the lesson
// and unit tests and the diagnostic test that the records and the shell share with the flow. One
// set for the whole program; resetFlowState() puts them back to their start values.

#include "platform/array.h"

#include <string>

namespace platform {
class Control;
}

// ---- sections, screen types and the requests for the next run -------------------------------

// What the current run plays: 1 the same practice problem, 2 a new one, 3 its explanation,
// 4 an example, 6/7/8 lesson-test problem/review/explanation, 9 lesson screens, 10/11/12
// unit-test problem/review/explanation, 13 diagnostic item. The answer-feedback dialog writes the
// student's choice (1 to 5) into it.
inline int gScreenType = 0;
// The section of the previous set-up as decimal text; "3" while practice runs.
inline std::string gPrevSection;
// One-shot requests to the next SetUpScreen.
inline int gReplayExample = 0;
inline int gRedisplayScreen = 0;
inline int gExplainPrevious = 0;
// True (-1) while a unit test or the diagnostic test runs: the section bar is hidden.
inline int gTestInProgress = 0;

// ---- seeds and the delay ----------------------------------------------------------------------

inline int gRandomSeed = 0;                                      // current example or practice problem
inline platform::Array<int> gRandomSeeds{1, 5, "gRandomSeeds"}; // the five lesson-test problems
inline int gDelayBusy = 0;                                       // 1 while Delay runs

// ---- lesson screens and the script frame ----------------------------------------------------

inline std::string gLessonName;  // title of the running lesson: every screen's caption
inline double gPi = 0;           // 3.14159265359, stored by every run
inline int gNumScreens = 0;      // concept screens of the lesson, 1 to 9
inline int gScreenNum = 0;       // current concept screen; 0 means 1
inline int gScreenStart = 0;     // 1 until the first pause of a concept screen
inline double gScreenStartTime = -1.0e9; // monotonic seconds (platform::monotonicSeconds) when the current wait began
inline int gHasRulesAndReminders = 0; // true (-1) for the one lesson with a rules panel
// 1 when the problem text just built needs more rows than the lesson gives it: the lesson then
// draws a whole new problem (GenerateProblemThatFits).
inline int gProblemTooLong = 0;
// The control hand-written drawing code of a lesson points at; released by the exits.
inline platform::Control *gCtrl = nullptr;

// ---- answer boxes -----------------------------------------------------------------------------

inline int gAnswerParmsSet = 0;         // 1 after picAnswerSetParameters on this screen
inline int gAnswerFontSizeOverride = 0; // font size of box 5 when not 0
inline std::string gChoice5Text;        // text of box 5 when it holds more than blanks

inline int gAnswerLayout = 0;       // 1 one column, 2 two columns, 3 two with box 5 centred, 4 three across
inline double gAnswerTop = 0;       // lesson row of the first row of boxes
inline double gAnswerLeft = 0;      // lesson column of the first column of boxes
inline double gAnswerLeft2 = 0;     // lesson column of the second column
inline double gAnswerLeft3 = 0;     // lesson column of box 3 (layout 4)
inline double gAnswerBoxWidth = 0;  // in lesson columns
inline double gAnswerBoxHeight = 0; // in pixels
inline double gAnswerBoxGap = 0;    // pixels between two rows of boxes
inline std::string gAnswerFontName = "Courier New";
inline double gAnswerFontSize = 20;
inline double gAnswerYOffset = 0;   // pixels added to the y of every box cursor move
inline int gChoiceCount = 0;        // boxes in use: 2, 4 or 5; 0 when none

// Each box's own pixel cursor, and the same as a column and row right after picAnswerGetCurPos.
inline platform::Array<int> gAnswerX{1, 5, "gAnswerX"};
inline platform::Array<int> gAnswerY{1, 5, "gAnswerY"};
inline platform::Array<float> gAnswerCol{1, 5, "gAnswerCol"};
inline platform::Array<float> gAnswerRow{1, 5, "gAnswerRow"};

inline int gTestingCounter = 0; // authoring aid: answer waits skipped by themselves while above 0
inline int gProblemRetry = 0;   // 1 while the practice problem answered is a second try
// 1 once the first answer to the practice problem on screen has been counted. Showing or hiding
// the rules redraws the same problem like a retry; only this tells the two apart.
inline int gPracticeAnswerCounted = 0;

// ---- state the lesson flow shares with the records and the shell ------------------------------
// Kept here, in the lowest layer that uses it; records/state.h and shell/state.h include this.

// ---- the current lesson run ---------------------------------------------------------------------

inline int gChapter = 0;          // unit of the run
inline int gLesson = 0;           // entry of the unit's lesson list
inline int gLessonStartTime = 0;  // whole seconds since midnight when the run began
inline std::string gSelectedLesson; // the title the dispatcher runs
inline int gExamplesToShow = 0;   // examples in a row without asking; only ever 0
inline int gExamplesShown = 0;

// ---- diagnostic test ---------------------------------------------------------------------------

inline int gDiagnosticMode = 0;      // 1 while the diagnostic test runs
inline int gDiagnosticItem = 0;      // current item 1 to 30
inline int gDiagnosticStatus = 0;    // 0 items not loaded, 1 running, 2 finished
inline int gDiagnosticAborted = 0;   // 1 when the student ended the test
inline int gDiagnosticItemCount = 30;
// Per item: 1 lesson title in upper case, 2 seed as decimal text, 3 clicked letter, 4 right letter.
inline platform::Array2<std::string> gDiagnosticItems{1, 30, 1, 4, "gDiagnosticItems"};

// ---- counters of the current activity (practice, lesson test or unit test) -------------------

inline int gProbsAttempted = 0;
inline int gProbsCorrect = 0;

// ---- lesson test --------------------------------------------------------------------------------

inline int gLessonTestMode = 0;       // 1 while a lesson test runs
inline int gLessonTestItem = 0;       // current problem 1 to 5; 6 once all five are answered
inline int gLessonTestReviewItem = 0; // problem under review, 0 for none
inline int gLessonTestExplain = 0;    // 1: the reviewed problem's explanation is wanted
// Per problem: column 1 the letter of the right box, column 2 the letter clicked.
inline platform::Array2<std::string> gLessonTestAnswers{1, 5, 1, 2, "gLessonTestAnswers"};

// ---- unit test ----------------------------------------------------------------------------------

inline int gChapterTestMode = 0;           // 1 while a unit test runs
inline int gChapterTestStatus = 0;         // 0 start dialog, 1 build items, 2 running, 3 finished
inline int gChapterTestType = 0;           // 1 when started from the course menu
inline int gChapterTestNumLessons = 0;     // lessons of the unit on the test
inline int gChapterTestProbsPerLesson = 0; // 2, 3 or 4
inline int gChapterTestNumProbs = 0;       // items on the test
inline int gChapterTestItem = 0;           // item being answered
inline int gChapterTestReviewItem = 0;     // item under review, 0 for none
inline int gChapterTestExplain = 0;        // 1: the reviewed item's explanation is wanted
// Per item: 1 lesson title, 2 seed as decimal text, 3 right letter, 4 clicked letter, 5 short title.
inline platform::Array2<std::string> gChapterTestItems{1, 30, 1, 5, "gChapterTestItems"};

// Puts every global above back to its start value.
void resetFlowState();
