// The menu's Diagnostic Test: explains the test, warns when a retake will replace the student's
// earlier results, runs the 30 items through the dispatcher and says when the test is complete.

#include "shell/frmmenu.h"

#include "engine/flow/state.h"
#include "engine/text/frmpr.h"
#include "platform/basic.h"
#include "platform/recordfile.h"
#include "platform/runtime.h"
#include "records/activity_records.h"
#include "records/state.h"
#include "engine/flow/course_info.h"
#include "shell/run_lesson.h"
#include "shell/state.h"

namespace {

const std::string CRLF = "\r\n";

enum class Search { Found, None, Unreadable };

// Looks for this student's earlier test in Diag.dat: sets gDiagnosticRecordNum to its record
// number (the first match), or leaves it true (-1).
Search findEarlierTest()
{
    gDiagnosticRecordNum = -1;
    auto file = platform::RecordFile::open(gRecordsPath, "Diag.dat", DiagnosticRecordLength,
                                           platform::OpenMode::WriteExclusive, platform::Create::Never);
    if (!file)
        return file.error() == platform::FileErrc::NotFound ? Search::None : Search::Unreadable;
    const auto count = file->count();
    if (!count)
        return Search::Unreadable;
    for (int r = 1; r <= *count; ++r) {
        const auto record = file->read(r);
        if (!record)
            return Search::Unreadable;
        gDiagnosticRecord = *record;
        if (platform::Mid(gDiagnosticRecord, 1, 2) == "Q5" &&
            RecordNumberField(gDiagnosticRecord, 3, 2) == gClassNum &&
            RecordNumberField(gDiagnosticRecord, 5, 2) == gStudentNum) {
            gDiagnosticRecordNum = r;
            return Search::Found;
        }
    }
    return Search::None;
}

} // namespace

void FrmMenu::mnuDiagnosticsTest_Click()
{
    const std::string title = CourseTitle();

    // 1. What the test is.
    std::string prompt = "The " + title + " Diagnostic Test contains " + std::to_string(gDiagnosticItemCount) +
        " questions." + CRLF + "It measures your skill level in areas covered by a course" + CRLF + "in " +
        platform::LCase(CourseSubject());
    if (gversion == 3)
        prompt += "." + CRLF + CRLF + "Your teacher will be able to print out the results" + CRLF +
            "and review them with you." + CRLF + CRLF + "Would you like to begin the test?";
    else
        prompt += ", and provides a suggested study plan" + CRLF + "based on your performance." + CRLF + CRLF +
            "After the test you will be able to view or print" + CRLF + "the results using the Diagnostics Menu." +
            CRLF + CRLF + "Would you like to begin the test?";
    if (platform::msgBox(prompt, platform::MsgButtons::YesNo, platform::MsgIcon::Question, std::string()) !=
        platform::MsgResult::Yes)
        return;

    // 2. Only a logged-in student takes it.
    if (gClassNum <= 0 || gStudentNum <= 0) {
        platform::endProgram("gClassNum% or gStudentNum% do not have proper values");
    }

    // 3, 4. An earlier test is replaced only when the student agrees.
    const Search earlier = findEarlierTest();
    if (earlier == Search::Unreadable) {
        // Another station may be storing its results at this moment.
        platform::msgBox("The diagnostic test results (Diag.dat) cannot be read at the moment." + CRLF +
                             "Please try again in a little while.",
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, std::string());
        return;
    }
    if (earlier == Search::Found &&
        platform::msgBox("You have already taken a " + title + " Diagnostic Test." + CRLF +
                             "If you take the test again it will erase the previous" + CRLF + "results." + CRLF +
                             CRLF + "Would you like to take the test again (and erase the previous results)?",
                         platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation, std::string()) !=
            platform::MsgResult::Yes)
        return;

    // 5 to 7. The test.
    gDiagnosticAborted = 0;
    gDiagnosticMode = 1;
    gDiagnosticItem = 1;
    gTestInProgress = -1;
    frmPR().cmdNavigate(3).setCaption("End Diagnostic Test");
    RunLesson();

    // 8, 9.
    if (gDiagnosticAborted != 1)
        platform::msgBox("You have completed the " + title + " Diagnostic Test." + CRLF + CRLF +
                             "Your teacher will be able to print out the results" + CRLF + "and review them with you.",
                         platform::MsgButtons::Ok, platform::MsgIcon::Information, std::string());
    gDiagnosticMode = 0;
    gTestInProgress = 0;
    // A lesson window made afresh shows "Return to Menu" already.
    if (frmPRLoaded())
        frmPR().cmdNavigate(3).setCaption("Return to Menu");
}
