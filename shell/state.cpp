#include "shell/state.h"

void resetShellState()
{
    gChapter = 0;
    gLesson = 0;
    gLessonStartTime = 0;
    gSelectedLesson.clear();
    gExamplesToShow = 0;
    gExamplesShown = 0;

    gChapterCount = 0;
    gChapterTitle.erase();
    gLessonCount.erase();
    gLessonTitle.erase();
    gLessonShortTitle.erase();

    gDiagnosticMode = 0;
    gDiagnosticItem = 0;
    gDiagnosticStatus = 0;
    gDiagnosticAborted = 0;
    gDiagnosticItemCount = 30;
    gDiagnosticItems.erase();

    gShowProgressCodes = 0;
    gDocumentationKey = 0;

    gMenuActivated = 0;
    gScreenDPI = 0;
    gWindowsVersion.clear();
}
