/*
 * Restores every records global to the start value it is given in records/state.h, after the
 * shared course state has been reset.
 */
#include "records/state.h"

#include "engine/flow/shared_state.h"

void resetRecordsState()
{
    resetSharedCourseState();

    gChapterCount = 0;
    gChapterTitle.erase();
    gLessonCount.erase();
    gLessonTitle.erase();
    gLessonShortTitle.erase();

    gDiagnosticRecordNum = -1;
    gDiagnosticRecord.clear();

    gversion = 2;
    gRecordKeepingEnabled = 0;
    gRecordsPath.clear();
    gClassName.clear();
    gClassNum = 99;
    gStudentName.clear();
    gStudentNum = 0;
    gTestPassingPercent = 60;
    gLessonRunStartSeconds = 0;

    gSessionRecords.erase();
    gSessionRecordCount = 0;
    gProgressCode.erase();

    // Uses redim rather than erase, so lists that grew past 1000 lines go back to places 1 to
    // 1000.
    gRecordListLines.redim(1, 1000);
    gRecordListKeys.redim(1, 1000);
    gRecordListCount = 0;
    gRecordSortField = 1;
    gRecordSortDirection = 1;

    gPrintLeftMargin = 0.5;
    gPrintTopMargin = 0.5;
    gPageNumberLeft = 6;
    gPrintBottomLimit = 10.5;
    gPrintPageCount = 0;

    gSelectedDiagnosticRecord.clear();

    gStudentList.erase();
    gClassList.erase();
    gDialogOK = 0;
    gDialogText.clear();
    gStudentPassword.clear();
}
