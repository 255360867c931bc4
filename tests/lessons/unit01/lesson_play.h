#pragma once

// Playing a lesson headless as a student would: the lesson window shown with every global at its
// start value, records kept for a logged-in student in a temporary folder, a lesson run made of
// calls of the lesson's main procedure while it asks to run again, and what the student looks at
// (the texts of the lesson panel and of the answer boxes, the pauses and the answer waits).

#include "engine/flow/state.h"
#include "engine/graphics/state.h"
#include "engine/panels/state.h"
#include "engine/text/frmcorrect.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "records/state.h"
#include "records/test_windows.h"
#include "shell/state.h"

#include "platform/forms.h"
#include "platform/runtime.h"

#include "tests/support/services.h"
#include "tests/support/ui.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace lessonplay {

// Pixel position of a lesson-grid cell, as the text cursor puts it.
inline int cellX(double column) { return 16 + int((column - 1) * 16); }
inline int cellY(double row) { return 5 + int((row - 2) * 25); }

// Everything the lesson panel says, one text per line.
std::string panelText();
// The texts of the lesson panel written with their top at pixel row y, left to right.
std::vector<platform::TextRecord> textsAtY(int y);
// The texts of answer box k joined in the order written ("" when the box is hidden).
std::string boxText(int k);
// The first visible answer box that says exactly `text`; 0 when none does.
int boxShowing(const std::string &text);

bool atPause();      // a concept, example or explanation pause waits for CONTINUE
bool atAnswerWait(); // the answer boxes wait for a click
bool feedbackShown(); // the answer-feedback dialog is up
bool resultsShown();  // the lesson test's results window is up
bool reviewShown();   // the review window of one test problem is up

// The problem seed of the screen the lesson shows now, by screen type.
int currentSeed();

// Every global at its start value, for one lesson run of unit 1.
void resetAllState();

class LessonPlayTest : public testsupport::AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A lesson run as the dispatcher makes it: the lesson window shown, the per-run resets, the
    // calls while the lesson asks to run again, the practice record, the window unloaded.
    // Returns the number of calls.
    int playRun(int lesson, void (*main)());
    // One call of the lesson's main procedure with the window shown (a test item).
    void playOneCall(void (*main)());

    // A student's click on a navigation button comes a moment after the wait began.
    void clickButton(int index);
    // CONTINUE at every pause that `ready` accepts, until `done` holds (at most `most` pauses);
    // `look` sees each pause first.
    void continueThrough(std::function<bool()> ready, std::function<bool()> done, int most,
                         const std::string &what, std::function<void()> look = {});
    // Takes the continuing steps left over once their part is done off the student's queue.
    void dropFinishedContinues();
    // The option of the answer-feedback dialog; its verdict (or "(options only)") into *verdict.
    void feedback(int option, std::string *verdict, const std::string &what);

    // The bytes of RECORDS.DAT ("" when there is none).
    std::string activityFile() const;

    QTemporaryDir dir;
};

} // namespace lessonplay
