/*
 * Points the engine's hooks at the records layer's save functions and at modal showings of the
 * lesson test results and test review windows.
 */
#include "records/layer_hooks.h"

#include "engine/flow/layer_hooks.h"
#include "records/activity_records.h"
#include "records/state.h"
#include "records/test_windows.h"

void ConnectRecordsToEngine()
{
    gEngineHooks.savePracticeRecord = SavePracticeRecord;
    gEngineHooks.saveTestRecord = SaveTestRecord;
    // Reads gDiagnosticRecordNum when called, not when connected.
    gEngineHooks.saveDiagnosticRecord = [] { SaveDiagnosticRecord(gDiagnosticRecordNum); };
    gEngineHooks.showLessonTestResults = [] { frmLessonTestResults().showModal(); };
    gEngineHooks.showTestProblemReview = [] { frmTestProbReview().showModal(); };
}
