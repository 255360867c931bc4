#pragma once

// Globals of the lesson window and its text output. One set for the whole program;
// resetTextState() puts them back to their start values.

#include "platform/color.h"

#include <string>

// ---- lesson window ---------------------------------------------------------------------------

// 1 from the lesson window's first activation until it is unloaded.
inline int gLessonWindowActive = 0;

// ---- flags the lesson window's handlers set for the script's waits ----------------------------

inline int gContinue = 0;      // 1: the current wait ends
inline int gReturnToMenu = 0;  // 1: leave the lesson for the menu
inline int gRestartLesson = 0; // 1: end this run; the dispatcher runs the lesson again
inline int gAnswerChosen = 0;  // answer box 1 to 5 the student picked
inline int gStartSection = 0;  // section of the next run (1 concept .. 6 diagnostic item)
// Which begin/end button ended the wait: true (-1) when set.
inline int gEndExample = 0;
inline int gEndExplanation = 0;
inline int gEndTestExplanation = 0;
inline int gBeginExample = 0;
inline int gBeginExplanation = 0;
inline int gBeginTestExplanation = 0;
inline int gShowRulesAndReminders = 0; // true (-1) while the rules panel is wanted
inline int gAnimSpeedOption = 1;       // 1 Slower, 2 Faster, 3 Turbo
inline double gAnimDelay = 0.005;      // base pause of one animation step in seconds
inline int gDrawingSubIndex = 0;       // routine picked in the documentation lesson
inline int gProblemOption = 0;         // read by nothing in this course
inline int gGeoProofChoice = 0;        // read by nothing in this course

// ---- text grid and cursor of the lesson panel --------------------------------------------------

inline int gColWidth = 16;  // pixels per text column
inline int gRowHeight = 25; // pixels per text row
inline int gOriginX = 16;   // pixel x of the left edge of column 1
inline int gOriginY = 5;    // pixel y of the top edge of row 2 (the panel's first line)
inline int gLineWidth = 40; // text columns per line
inline int gCurX = 0;       // top-left corner of the next character cell
inline int gCurY = 0;
inline int gLocateX = 0; // the cursor as the last Locate set it
inline int gLocateY = 0;
inline float gCol = 0.0f; // the cursor as a cell position, right after GetCurPos
inline float gRow = 0.0f;
inline int gNoNewLine = 0; // 1: print routines leave the cursor after the text
inline platform::Color gForeColor = 0xFFFFFF;
inline int gDontEraseBackground = 0; // 1: ovTextOut leaves the cells' background unpainted
inline int gMeasureOnly = 0;         // 1: ovTextOut draws nothing
inline platform::Color gAnimEraseColor = 0xFF0000;
inline long gBrush = 0; // handle of the one brush a routine holds within one call

// ---- word wrap (shared by the word-wrap routines of every text panel) --------------------------

inline int gNarrowOn = 0;           // 1: lines wrap at gNarrowWidth columns
inline float gNarrowWidth = 0.0f;
inline int gIndentOn = 0;           // 1: continuation lines start at column gIndentCol
inline float gIndentCol = 0.0f;
inline int gWrapNested = 0;         // 1 while an outer call prints its colour runs
inline std::string gWrapNext;       // the colour runs after the one being printed (look-ahead)
inline std::string gWrapPiece;      // piece handed to the inner call of the ordinary-font wrap
inline int gWrapPieceIsExponent = 0;
inline int gExtraLineSpacing = 0;   // pixels added to every line step of WordWrap

// ---- fractions and the ordinary-font word wrap ------------------------------------------------

inline double gFractionWidth = 0;   // width in columns of the last PrintFraction
inline int gNonZemboLeft = 0;       // pixel x at which every new line starts
inline int gNonZemboRight = 0;      // pixel x no printed line may pass
inline int gNonZemboLineHeight = 0;
inline int gNonZemboSizes[4] = {0, 0, 0, 0}; // elements 1..3: size, exponent size, exponent "."
inline int gNonZemboReady = 0;      // true (-1) once the setup has run for this screen

// ---- word wrap of the text panels (wiper box, comment boxes, reasons window) ------------------

// True (-1) while the piece being placed is glued to the piece after it (no blank between).
inline int gWrapNoBreakAfter = 0;
inline int gWrapNoBreakAfterSaved = 0; // the glue flag of the colour piece being printed

// Puts every global above back to its start value.
void resetTextState();
