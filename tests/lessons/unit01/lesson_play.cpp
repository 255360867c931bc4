/*
 * Helpers for headless lesson tests. They read what the lesson window shows (panel transcript,
 * answer boxes) and tell waiting states apart by the window's controls and globals. They also
 * drive a lesson run. SetUp resets every global and sends records to a temporary folder for one
 * logged-in student in a one-unit course, and TearDown closes forms and resets again. playRun
 * repeats the lesson's main procedure while it sets gRestartLesson. Student steps queued by
 * continueThrough and feedback act once their conditions hold, and every navigation click first
 * advances the fake clock.
 */
#include "lesson_play.h"

#include "records/activity_records.h"

#include "platform/basic.h"
#include "platform/recordfile.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace lessonplay {

std::string panelText()
{
    std::string all;
    // Each text record adds a trailing newline, so an empty transcript gives "".
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        all += r.text + "\n";
    return all;
}

std::vector<platform::TextRecord> textsAtY(int y)
{
    std::vector<platform::TextRecord> out;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.y == y)
            out.push_back(r);
    return out;
}

std::string boxText(int k)
{
    // A hidden box gives "" even if its surface still holds earlier text, so stale boxes never
    // match in boxShowing.
    if (!frmPR().picAnswer(k).visible())
        return {};
    std::string s;
    for (const platform::TextRecord &r : frmPR().picAnswer(k).surface().transcript())
        s += r.text;
    return s;
}

int boxShowing(const std::string &text)
{
    // Boxes are searched from 1 up, so the lowest-numbered match wins when two boxes show the same
    // text.
    for (int k = 1; k <= 5; ++k)
        if (frmPR().picAnswer(k).visible() && boxText(k) == text)
            return k;
    return 0;
}

bool atPause()
{
    // A pause means CONTINUE (navigate button 2) is visible while the answer prompt is hidden and
    // no continue is pending.
    return frmPRLoaded() && gContinue == 0 && frmPR().cmdNavigate(2).visible() &&
        !frmPR().lblSelect.visible();
}

bool atAnswerWait()
{
    // The prompt and box 1 must both be up, and no answer, restart or menu return may already be
    // set.
    return frmPRLoaded() && frmPR().lblSelect.visible() && frmPR().picAnswer(1).visible() &&
        gAnswerChosen == 0 && gRestartLesson == 0 && gReturnToMenu == 0;
}

bool feedbackShown()
{
    return frmCorrectLoaded() && frmCorrect().visible();
}

bool resultsShown()
{
    return frmLessonTestResultsLoaded() && frmLessonTestResults().visible();
}

bool reviewShown()
{
    return frmTestProbReviewLoaded() && frmTestProbReview().visible();
}

int currentSeed()
{
    // Test screen types take the seed of the item on screen, and a set review item takes
    // precedence. For example, type 11 with review item 3 converts column 2 of chapter-test row 3
    // to an int.
    switch (static_cast<int>(gScreenType)) {
    case 6:
    case 7:
    case 8:
        return gRandomSeeds(gLessonTestReviewItem > 0 ? gLessonTestReviewItem : gLessonTestItem);
    case 10:
    case 11:
    case 12:
        return platform::CInt(platform::Val(gChapterTestItems(
            gChapterTestReviewItem > 0 ? gChapterTestReviewItem : gChapterTestItem, 2)));
    case 13:
        return platform::CInt(platform::Val(gDiagnosticItems(gDiagnosticItem, 2)));
    default:
        return gRandomSeed;
    }
}

void resetAllState()
{
    resetFlowState();
    resetTextState();
    resetGraphicsState();
    resetPanelsState();
    resetRecordsState();
    resetShellState();
}

void LessonPlayTest::SetUp()
{
    AppTest::SetUp();
    resetAllState();
    ASSERT_TRUE(dir.isValid());
    gRecordsPath = dir.path().toStdString() + "/";
    gRecordKeepingEnabled = 1;
    gversion = 2;
    gStudentName = "Pat Doe";
    gClassNum = 99;
    gStudentNum = 7;
    // Unit 1: five lessons and its unit test.
    gChapterCount = 1;
    // Six counted for chapter 1: five lessons plus the unit test.
    gLessonCount(1) = 6;
    clock.setToday(QDate(2024, 1, 15));
    clock.setTime(10, 0, 0);
}

void LessonPlayTest::TearDown()
{
    testsupport::closeAllForms();
    resetAllState();
    AppTest::TearDown();
}

int LessonPlayTest::playRun(int lesson, void (*main)())
{
    FrmPR &f = frmPR();
    f.show();
    gStartSection = 0;
    gSmallArrowheads = 0;
    // The start time is the platform timer rounded to whole seconds.
    gLessonStartTime = static_cast<int>(std::nearbyint(platform::timer()));
    gPrevSection.clear();
    gProblemRetry = 0;
    gProbsAttempted = 0;
    gProbsCorrect = 0;
    gChapter = 1;
    gLesson = lesson;
    gScreenNum = 0;
    gHasRulesAndReminders = 0;
    gShowRulesAndReminders = 0;
    int calls = 0;
    // Each pass clears the panel and hides every answer control before main runs, so a restarted
    // lesson begins on a blank window. The loop ends when no restart is asked or a return to the
    // menu is.
    do {
        frmPR().pnlLesson.surface().cls();
        for (int i = 0; i <= 4; ++i)
            frmPR().cmdAnswer(i).setVisible(false);
        for (int i = 1; i <= 5; ++i)
            frmPR().picAnswer(i).setVisible(false);
        frmPR().lblSelect.setVisible(false);
        gChoiceCount = 0;
        gRestartLesson = 0;
        gDelayBusy = 0;
        main();
        ++calls;
    } while (gRestartLesson == 1 && gReturnToMenu != 1);
    // The practice record is saved once per run, after the last call.
    SavePracticeRecord();
    frmPR().unload();
    platform::doEvents();
    return calls;
}

void LessonPlayTest::playOneCall(void (*main)())
{
    frmPR().show();
    platform::doEvents();
    gChoiceCount = 0;
    gRestartLesson = 0;
    main();
}

void LessonPlayTest::clickButton(int index)
{
    // The one-second advance makes the click's time differ from the moment the wait began.
    clock.advance(1);
    testsupport::click(frmPR().cmdNavigate(index));
}

void LessonPlayTest::continueThrough(std::function<bool()> ready, std::function<bool()> done,
                                     int most, const std::string &what,
                                     std::function<void()> look)
{
    // Queues `most` identical steps. Each step succeeds at once when done holds and waits while
    // not ready. Otherwise it lets look inspect the pause and then clicks CONTINUE.
    for (int i = 0; i < most; ++i)
        student.add(
            [=, this] {
                if (done())
                    return true;
                if (!ready())
                    return false;
                if (look)
                    look();
                clickButton(2);
                return true;
            },
            what);
}

void LessonPlayTest::dropFinishedContinues()
{
    // Each one whose part is done acts at once; one that still waits stays and fails the test.
    for (int i = 0; i < 1000 && !student.finished(); ++i)
        student.onWait();
}

void LessonPlayTest::feedback(int option, std::string *verdict, const std::string &what)
{
    student.when(feedbackShown,
                 [=] {
                     // The verdict is read before the option is clicked.
                     if (verdict)
                         *verdict = frmCorrect().lblInfo2.visible()
                             ? frmCorrect().lblInfo2.caption()
                             : std::string("(options only)");
                     testsupport::click(frmCorrect().cmdOption(option));
                 },
                 what);
}

std::string LessonPlayTest::activityFile() const
{
    const auto path = platform::findFile(gRecordsPath, "records.dat");
    // Before any record is written there is no file, and the result is "".
    if (!path)
        return {};
    // Binary mode keeps the bytes as stored.
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace lessonplay
