/*
 * Sets every lesson-window and text global back to the value its declaration starts with, so a
 * later run begins in the same state as at program start.
 */
#include "engine/text/state.h"

void resetTextState()
{
    gLessonWindowActive = 0;
    gContinue = 0;
    gReturnToMenu = 0;
    gRestartLesson = 0;
    gAnswerChosen = 0;
    gStartSection = 0;
    gEndExample = 0;
    gEndExplanation = 0;
    gEndTestExplanation = 0;
    gBeginExample = 0;
    gBeginExplanation = 0;
    gBeginTestExplanation = 0;
    gShowRulesAndReminders = 0;
    gAnimSpeedOption = 1;
    gAnimDelay = 0.005;
    gDrawingSubIndex = 0;
    gProblemOption = 0;
    gGeoProofChoice = 0;

    // These grid values are the same ones InitLessonWindow sets.
    gColWidth = 16;
    gRowHeight = 25;
    gOriginX = 16;
    gOriginY = 5;
    gLineWidth = 40;
    gCurX = 0;
    gCurY = 0;
    gLocateX = 0;
    gLocateY = 0;
    gCol = 0.0f;
    gRow = 0.0f;
    gNoNewLine = 0;
    gForeColor = 0xFFFFFF;
    gDontEraseBackground = 0;
    gMeasureOnly = 0;
    gAnimEraseColor = 0xFF0000;
    gBrush = 0;

    gNarrowOn = 0;
    gNarrowWidth = 0.0f;
    gIndentOn = 0;
    gIndentCol = 0.0f;
    gWrapNested = 0;
    gWrapNext.clear();
    gWrapPiece.clear();
    gWrapPieceIsExponent = 0;
    gExtraLineSpacing = 0;

    gFractionWidth = 0;
    gNonZemboLeft = 0;
    gNonZemboRight = 0;
    gNonZemboLineHeight = 0;
    // All four sizes are zeroed, element 0 included, though the wrap reads only elements 1 to 3.
    for (int &v : gNonZemboSizes)
        v = 0;
    // With 0 here, NonZemboWordWrap ends the program until its setup runs again.
    gNonZemboReady = 0;

    gWrapNoBreakAfter = 0;
    gWrapNoBreakAfterSaved = 0;
}
