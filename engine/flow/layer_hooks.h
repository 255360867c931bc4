#pragma once

// What the lesson engine asks of the layers above it. The layers include downward only:
// platform, engine, records, lessons, shell. Where the engine has to reach up (to save an
// activity record, to show a test window of the records, to open a window of the shell's Help
// menu), the upper layer hands in the routine once, when the program starts
// (ConnectCourseLayers in the shell; the tests' main calls it too). A routine that was never
// handed in is a programming error: Required ends the program naming it.

#include "engine/flow/fail.h"

#include <string>

// The windows of the lesson window's Help menu.
enum class HelpWindow { ProgramOverview, TechSupport, About, SymbolChart };

struct EngineHooks {
    // Handed in by the records.
    void (*savePracticeRecord)() = nullptr;    // a finished practice stretch
    void (*saveTestRecord)() = nullptr;        // after the last problem of a lesson or unit test
    void (*saveDiagnosticRecord)() = nullptr;  // after the last item of the diagnostic test
    void (*showLessonTestResults)() = nullptr; // the lesson test's results window, modal
    void (*showTestProblemReview)() = nullptr; // the review window of one test problem, modal
    // Handed in by the shell.
    void (*showHelpWindow)(HelpWindow) = nullptr; // modal
};
inline EngineHooks gEngineHooks;

// The hook, or the end of the program when it was not handed in.
template <class Hook>
Hook Required(Hook hook, const char *name)
{
    if (!hook)
        FailWithMessage(std::string("The course is not connected: ") + name);
    return hook;
}
