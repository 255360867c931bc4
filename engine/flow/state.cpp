/*
 * Puts the flow's globals back to the start values their declarations give, then hands the state
 * shared with the records and the shell to resetSharedCourseState, which the resets of those other
 * layers also call on their own.
 */
#include "engine/flow/state.h"

#include "engine/flow/shared_state.h"

void resetFlowState()
{
    gScreenType = 0;
    gPrevSection.clear();
    gReplayExample = 0;
    gRedisplayScreen = 0;
    gExplainPrevious = 0;
    gTestInProgress = 0;

    gRandomSeed = 0;
    gRandomSeeds.erase();
    gDelayBusy = 0;

    gLessonName.clear();
    gPi = 0;
    gProblemTooLong = 0;
    gNumScreens = 0;
    gScreenNum = 0;
    gScreenStart = 0;
    // Long before any reading of the monotonic clock: before the first wait no click is too soon.
    gScreenStartTime = -1.0e9;
    gHasRulesAndReminders = 0;
    gCtrl = nullptr;

    gAnswerParmsSet = 0;
    gAnswerFontSizeOverride = 0;
    gChoice5Text.clear();
    gAnswerLayout = 0;
    gAnswerTop = 0;
    gAnswerLeft = 0;
    gAnswerLeft2 = 0;
    gAnswerLeft3 = 0;
    gAnswerBoxWidth = 0;
    gAnswerBoxHeight = 0;
    gAnswerBoxGap = 0;
    // The answer font is not cleared but set to the same name and size its declaration gives.
    gAnswerFontName = "Courier New";
    gAnswerFontSize = 20;
    gAnswerYOffset = 0;
    gChoiceCount = 0;
    gAnswerX.erase();
    gAnswerY.erase();
    gAnswerCol.erase();
    gAnswerRow.erase();
    gTestingCounter = 0;
    gProblemRetry = 0;
    gPracticeAnswerCounted = 0;
    // Called last, so a flow reset also clears the run and the tests that the records and the
    // shell see.
    resetSharedCourseState();
}

void resetSharedCourseState()
{
    gChapter = 0;
    gLesson = 0;
    gLessonStartTime = 0;
    gSelectedLesson.clear();
    gExamplesToShow = 0;
    gExamplesShown = 0;

    gDiagnosticMode = 0;
    gDiagnosticItem = 0;
    gDiagnosticStatus = 0;
    gDiagnosticAborted = 0;
    // Set to 30, the number of item rows in gDiagnosticItems, rather than 0 like the other counts.
    gDiagnosticItemCount = 30;
    gDiagnosticItems.erase();

    gProbsAttempted = 0;
    gProbsCorrect = 0;

    gLessonTestMode = 0;
    gLessonTestItem = 0;
    gLessonTestReviewItem = 0;
    gLessonTestExplain = 0;
    gLessonTestAnswers.erase();

    gChapterTestMode = 0;
    gChapterTestStatus = 0;
    gChapterTestType = 0;
    gChapterTestNumLessons = 0;
    gChapterTestProbsPerLesson = 0;
    gChapterTestNumProbs = 0;
    gChapterTestItem = 0;
    gChapterTestReviewItem = 0;
    gChapterTestExplain = 0;
    gChapterTestItems.erase();
}
