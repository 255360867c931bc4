#include "shell/state.h"

void resetShellState()
{
    // The catalogue, the records and the shared state that shell/state.h shows are put back too.
    resetRecordsState();

    gShowProgressCodes = 0;
    gDocumentationKey = 0;
    gLessonRunning = 0;

    gMenuActivated = 0;
    gScreenDPI = 0;
    gWindowsVersion.clear();
}
