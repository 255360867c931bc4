#include "shell/run_lesson.h"

#include "engine/flow/state.h"
#include "engine/graphics/state.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "lessons/lessons.h"
#include "platform/basic.h"
#include "platform/runtime.h"
#include "records/activity_records.h"
#include "records/chapter_test.h"
#include "records/diagnostic_records.h"
#include "records/progress_codes.h"
#include "records/state.h"
#include "shell/catalogue.h"
#include "shell/frmmenu.h"
#include "shell/state.h"

namespace {

// Values that only a programming error can produce end the program without a message.
int checkedItem(int item)
{
    if (item < 1 || item > 30)
        platform::endProgram();
    return item;
}

// Passes over the diagnostic items whose lesson is not part of the program yet, so that the test
// asks every item that can be asked. When no item is left, the test is finished as the answer of
// its last item would finish it: the answers are stored and false is returned.
bool skipToAskableDiagnosticItem()
{
    while (!FindLessonMain(platform::UCase(gDiagnosticItems(checkedItem(gDiagnosticItem), 1)))) {
        ++gDiagnosticItem;
        if (gDiagnosticItem > gDiagnosticItemCount) {
            gDiagnosticStatus = 2;
            SaveDiagnosticRecord(gDiagnosticRecordNum);
            return false;
        }
    }
    return true;
}

void dispatch(const std::string &upperTitle)
{
    if (upperTitle == "UNIT TEST") {
        gTestInProgress = -1;
        Chapter_Test();
        if (gChapterTestMode == 0)
            gTestInProgress = 0;
        return;
    }
    if (LessonMain main = FindLessonMain(upperTitle))
        main();
}

} // namespace

void PrepareLessonCall()
{
    FrmPR &f = frmPR();
    f.pnlLesson.surface().cls();
    for (int i = 0; i <= 4; ++i)
        f.cmdAnswer(i).setVisible(false);
    for (int i = 1; i <= 5; ++i)
        f.picAnswer(i).setVisible(false);
    f.lblSelect.setVisible(false);
    gChoiceCount = 0;
    gRestartLesson = 0;
    gDelayBusy = 0;
}

void ResetLessonRunState(int chapter, int lesson, const std::string &upperTitle)
{
    gStartSection = 0;
    gSmallArrowheads = 0;
    gLessonStartTime = platform::CLng(platform::timer());
    gLessonRunStartSeconds = platform::monotonicSeconds();
    gPrevSection = "";
    gProblemRetry = 0;
    gProbsAttempted = 0;
    gProbsCorrect = 0;
    gChapter = chapter;
    gLesson = lesson;
    gScreenNum = 0;
    gNonZemboReady = 0;
    gHasRulesAndReminders = 0;
    gShowRulesAndReminders = 0;
    gExamplesToShow = 0;
    gExamplesShown = 0;
    // The answer waits answer themselves only inside the authors' own lesson, so no student
    // lesson or test can run on by itself.
    if (upperTitle != "OURDOCUMENTATION")
        gTestingCounter = 0;
    // A lesson is no test: a test flag left from an earlier run must not hide its section bar.
    if (upperTitle != "UNIT TEST" && upperTitle != "DIAGNOSTIC TEST")
        gTestInProgress = 0;
}

void BuildChapterTestItems()
{
    platform::random().seedFromClock();
    for (int i = 1; i <= gChapterTestNumLessons; ++i) {
        for (int j = 1; j <= gChapterTestProbsPerLesson; ++j) {
            const int k = checkedItem((i - 1) * gChapterTestProbsPerLesson + j);
            gChapterTestItems(k, 1) = gLessonTitle(gChapter, i);
            // A single-precision draw times 32767, whole part: 0 to 32766.
            const float r = platform::random().next() * 32767.0f;
            gChapterTestItems(k, 2) = platform::NumStr(static_cast<long long>(platform::Int(r)));
            gChapterTestItems(k, 5) = gLessonShortTitle(gChapter, i);
        }
    }
    gChapterTestStatus = 2;
    gChapterTestItem = 1;
}

void RunLesson()
{
    // One run at a time: a second run started from inside the first (a start request that
    // reached the menu while the lesson ran) would end by unloading the lesson window under
    // the first run's feet.
    if (gLessonRunning != 0)
        return;
    gLessonRunning = 1;
    struct RunEnds {
        ~RunEnds() { gLessonRunning = 0; }
    } runEnds;

    FrmMenu &menu = frmMenu();

    // 1. The title of the run.
    if (gDocumentationKey == 0 && gDiagnosticMode != 1) {
        const int at = menu.lstLesson.listIndex();
        if (at < 0)
            platform::endProgram();
        gSelectedLesson = menu.lstLesson.list(at);
    } else if (gDocumentationKey != 0) {
        gSelectedLesson = "OurDocumentation";
    } else {
        gSelectedLesson = "DIAGNOSTIC TEST";
    }
    const std::string runTitle = platform::UCase(gSelectedLesson);

    // 2. The lesson window in place of the menu; each script waits for its activation itself.
    frmPR().show();
    menu.hide();

    // 3. The per-run state.
    ResetLessonRunState(menu.lstChapter.listIndex() + 1, menu.lstLesson.listIndex() + 1, runTitle);

    // 4. The tests' start states.
    if (runTitle == "UNIT TEST") {
        gChapterTestMode = 1;
        gChapterTestStatus = 0;
    }
    if (runTitle == "DIAGNOSTIC TEST")
        gDiagnosticStatus = 0;

    // 5. One call per stretch while a call asks for the next.
    do {
        PrepareLessonCall();
        bool reviewing = false;
        if (gChapterTestMode == 1) {
            if (gChapterTestReviewItem > 0) {
                gSelectedLesson = gChapterTestItems(checkedItem(gChapterTestReviewItem), 1);
                reviewing = true;
            } else {
                switch (gChapterTestStatus) {
                case 0:
                case 3:
                    gSelectedLesson = "UNIT TEST";
                    break;
                case 1:
                    BuildChapterTestItems();
                    gSelectedLesson = gChapterTestItems(1, 1);
                    break;
                case 2:
                    gSelectedLesson = gChapterTestItems(checkedItem(gChapterTestItem), 1);
                    break;
                default:
                    platform::endProgram();
                }
            }
        }
        if (!reviewing && gDiagnosticMode == 1) {
            if (gDiagnosticStatus == 2)
                break;
            if (gDiagnosticStatus == 0)
                LoadDiagnosticTestItems();
            else if (gDiagnosticStatus != 1)
                platform::endProgram();
            if (!skipToAskableDiagnosticItem())
                break;
            gSelectedLesson = gDiagnosticItems(checkedItem(gDiagnosticItem), 1);
            gStartSection = 6;
        }
        dispatch(platform::UCase(gSelectedLesson));
        // Return to Menu (its button, Esc, the File menu, the close box) ends the run even when
        // a section or the script asked to run again just before: the test flags it cleared
        // would otherwise start a test item that no longer exists.
    } while (gRestartLesson == 1 && gReturnToMenu == 0);

    // 6. The end of the run.
    SavePracticeRecord();
    ShowProgressCodes(gChapter);
    menu.show();
    if (frmPRLoaded())
        frmPR().unload();
}
