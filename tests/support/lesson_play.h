#pragma once

// Playing any lesson of the course headless as a student would: the lesson window shown with
// every global at its start value, records kept for a logged-in student in a temporary folder, a
// lesson run made of calls of the lesson's main procedure while it asks to run again (the
// dispatcher's own per-run and per-call resets), single calls for unit-test and diagnostic
// items, what the student looks at (the texts of the lesson panel and of the answer boxes, the
// pauses and the answer waits, the pixels), and the student's scripted answers.
//
//   class MyLessonTest : public lessonplay::LessonPlayTest {};
//   TEST_F(MyLessonTest, PlaysThrough) {
//       continueThrough([] { return atPause() && gScreenType == 9; }, ..., 20, "concept screens");
//       answerWhenAsked(2, Answer::Right, [] { return boxShowing(rightValueOnScreen()); }, "...");
//       feedback(5, nullptr, "leave");
//       playRun(1, 3, My_Lesson);
//   }

#include "engine/flow/state.h"
#include "engine/graphics/state.h"
#include "engine/panels/state.h"
#include "engine/text/frmcorrect.h"
#include "engine/text/frmpr.h"
#include "engine/text/state.h"
#include "records/state.h"
#include "records/test_windows.h"
#include "shell/state.h"

#include "platform/color.h"
#include "platform/forms.h"
#include "platform/runtime.h"

#include "tests/support/services.h"
#include "tests/support/ui.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace lessonplay {

// ---- what the student reads --------------------------------------------------------------------

// Pixel position of a lesson-grid cell, as the text cursor puts it.
inline int cellX(double column) { return 16 + int((column - 1) * 16); }
inline int cellY(double row) { return 5 + int((row - 2) * 25); }

// Everything the lesson panel says, one text per line.
std::string panelText();
// The texts of the lesson panel written with their top at pixel row y, left to right.
std::vector<platform::TextRecord> textsAtY(int y);
// The texts of the lesson panel from `reach` pixels above row `top` to row `bottom`, in columns
// `from` to `to`: only the last one written at each place (later writes over a place win).
std::vector<platform::TextRecord> panelRecords(double top, double bottom, double from, double to,
                                               int reach);
// Records grouped into lines from the top (a gap of more than 15 pixels between them starts a
// new line), each line's records in the order of their x.
std::vector<std::vector<platform::TextRecord>> textLines(std::vector<platform::TextRecord> recs);
// The texts of answer box k in the order written (none when the box is hidden).
std::vector<platform::TextRecord> boxRecords(int k);
// The texts of answer box k joined in the order written ("" when the box is hidden).
std::string boxText(int k);
// The first visible answer box that says exactly `text`; 0 when none does.
int boxShowing(const std::string &text);
// How many of answer boxes A to E `read` gives as `text`, and the last of them (0 for none).
struct BoxesHolding {
    int count = 0;
    int box = 0;
};
BoxesHolding boxesHolding(const std::function<std::string(int k)> &read, const std::string &text);
// The next visible answer box after box k, counting round from E to A: a wrong answer when k is
// the right one.
int otherBox(int k);

bool atPause();       // a concept, example or explanation pause waits for CONTINUE
bool atAnswerWait();  // the answer boxes wait for a click
bool feedbackShown(); // the answer-feedback dialog is up
bool resultsShown();  // the lesson test's results window is up
bool reviewShown();   // the review window of one test problem is up

// The problem seed of the screen the lesson shows now, by screen type.
int currentSeed();

// ---- pixels --------------------------------------------------------------------------------------

// A rectangle of pixels; the right and bottom edges are outside it.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
// All of a surface.
PixelRect wholeSurface(const platform::Surface &s);
// The lesson-panel cells of `row` from column c1 to column c2, `height` pixel rows from `top`
// pixels below the cell's top.
PixelRect cellsOfRow(double row, double c1, double c2, int top = 0, int height = 25);

// The one pixel count of the harness: pixels of colour c in r.
int countPixels(const platform::Surface &s, const PixelRect &r, platform::Color c);
// Pixels of any other colour than c in r (ink on a background c).
int countPixelsOtherThan(const platform::Surface &s, const PixelRect &r, platform::Color c);
// The same on the lesson panel.
int countPanelPixels(const PixelRect &r, platform::Color c);
int countPanelInk(const PixelRect &r);

// ---- state ---------------------------------------------------------------------------------------

// Every global at its start value.
using testsupport::resetAllState;

enum class Answer { Right, Wrong };

// A whole lesson run as a unit's scripted student plays it (LessonPlayTest::scriptWholeLesson):
// the concept screens, an example, practice answered wrong, tried again right and explained, a
// lesson test of five (the 1st, 3rd and 5th right) with problem 2 reviewed and explained, then
// Return to Menu. The unit's player says how it reads a problem, answers and follows an
// explanation.
struct WholeLessonSteps {
    std::string png; // prefix of the pictures saved
    // The problem as the screen shows it (for the reviewed test problem).
    std::function<std::string()> problem;
    // When the boxes wait on a screen of `type`: *shown the problem, *boxes the boxes (either may
    // be null), `look` called before the click, the box clicked right or wrong.
    std::function<void(int type, bool right, std::string *shown, std::vector<std::string> *boxes,
                       const std::string &what, std::function<void()> look)>
        answer;
    // An example or explanation of `type` played until `done`: *explained the problem at its
    // first pause, *final what it shows of the answer; its picture saved as `png` (none for "").
    std::function<void(int type, std::function<bool()> done, std::string *explained,
                       std::string *final, const std::string &png)>
        explain;
    // Seen at every concept-screen pause (may be empty).
    std::function<void()> lookAtConcept;
    // Seen when test problem i waits for its answer (may be empty).
    std::function<void(int i)> lookAtTestProblem;
    // The reviewed problem's explanation played to its end (into testFinal) rather than ended
    // with END EXPLANATION at its first pause.
    bool testExplanationToItsEnd = false;
};

// How a unit's scripted student reads a lesson's screens, for the answer and explanation steps
// of a whole lesson run (LessonPlayTest::wholeLessonSteps).
struct ScreenReader {
    std::function<std::string()> problem;  // the problem as the screen shows it
    std::function<std::string(int k)> box; // what answer box k says
    // The box of the right answer (0 when none), checking what the unit likes on the way.
    std::function<int()> rightBox;
    // The box clicked for a wrong answer, given the right one.
    std::function<int(int right)> wrongBox;
    // What an explanation's pause shows of the answer.
    std::function<std::string()> finalShown;
    int explanationPauses = 30; // the most pauses one explanation may take
    // Which pauses of an explanation are saved as its picture: the 1st and every pngEvery-th
    // after it, or (pngAtFirstFinal) only the first that shows an answer.
    int pngEvery = 1;
    bool pngAtFirstFinal = false;
    // A pause that shows no answer leaves the answer read at an earlier pause.
    bool finalKept = false;
};

// What the student saw on the way.
struct WholeLessonRun {
    std::string caption, screenBox; // at the first pause of concept screen 1
    std::set<int> screens;          // the concept screens paused at
    std::string example, exampleFinal;
    std::string p1, p1again, explained, explainedFinal, v1, v2, optionsOnly;
    std::vector<std::string> boxes1, boxes1again;
    std::string tests[6]; // the lesson-test problems 1 to 5
    std::string percent, reviewed, testExplained, testFinal;
};

// Practice and a lesson test as most lessons' scripted students play them
// (LessonPlayTest::scriptPracticeAndLessonTest): the first problem answered right, "Try problem
// again" and the second try answered wrong, its explanation, a different problem answered wrong
// and left for another; then a lesson test of five, its results and Return to Menu.
enum class PracticeStep { First, SecondTry, Next, Test };
struct PracticeSteps {
    // Queues the student's answer when the boxes wait on a screen of `type`; `step` says which
    // problem it is.
    std::function<void(int type, Answer a, PracticeStep step, const std::string &what)> answer;
    // Queues the explanation of the missed practice problem (screen 3), played until the
    // feedback dialog is up again.
    std::function<void()> explain;
    // How the lesson-test problems 1 to 5 are answered, a letter each: R right, W wrong.
    std::string test = "RRRRW";
    // A picture of the problem saved as the boxes wait at step problemPngAt ("" for none).
    std::string problemPng = {};
    PracticeStep problemPngAt = PracticeStep::First;
    // Seen when lesson-test problem i waits for its answer (may be empty).
    std::function<void(int i)> lookAtTestProblem = {};
};

// The heading of lesson-test problem i is on the panel.
void expectTestHeading(int i);

// Where the problem seen at `step` goes: *first for the first problem, *again for its second try;
// nowhere for the others.
template <class Shown>
Shown *seenAt(PracticeStep step, Shown *first, Shown *again)
{
    return step == PracticeStep::First ? first : step == PracticeStep::SecondTry ? again : nullptr;
}

// The verdicts and the test's percent the student saw on the way.
struct PracticeRun {
    std::string v1, v2, optionsOnly, v3, percent;
    int testRight = 0; // lesson-test problems answered right
};

class LessonPlayTest : public testsupport::AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The unit that the lessons under test belong to: gChapterCount and its number of lessons
    // (the unit test is one entry more). SetUp gives unit 1 with five lessons.
    void setUnit(int unit, int lessonCount);

    // A lesson run as the dispatcher makes it: the lesson window shown, the run's resets (the
    // dispatcher's own), the calls while the lesson asks to run again, the practice record, the
    // window unloaded. The run starts in `section` (0 and 1: the concept screens; 2 examples, 3
    // practice, 4 the lesson test). Returns the number of calls.
    int playRun(int unit, int lesson, void (*main)(), int section = 0);
    // One call of the lesson's main procedure with the window shown (a test item).
    void playOneCall(void (*main)());

    // The next call plays item `item` of the diagnostic test, from the course's own item table
    // (its titles and fixed seeds).
    void startDiagnosticItem(int item);
    // The next call plays item `item` (of `itemCount`) of a unit test: the lesson `title` with
    // `seed`.
    void startUnitTestItem(int item, const std::string &title, int seed, int itemCount = 10);

    // A student's click on a navigation button comes a moment after the wait began.
    void clickButton(int index);
    // CONTINUE at every pause that `ready` accepts, until `done` holds (at most `most` pauses);
    // `look` sees each pause first.
    void continueThrough(std::function<bool()> ready, std::function<bool()> done, int most,
                         const std::string &what, std::function<void()> look = {});
    // Takes the continuing steps left over once their part is done off the student's queue.
    void dropFinishedContinues();
    // When the answer boxes wait on a screen of `type`: `read` reads the problem from the screen
    // (checking what it likes on the way) and returns the box that holds the right answer; the
    // student clicks that box, or otherBox of it for a wrong answer.
    void answerWhenAsked(int type, Answer answer, std::function<int()> read,
                         const std::string &what);
    // When the answer boxes wait on a screen of `type`: *shown gets the problem and *boxes what
    // boxes A to E say (either may be null), `look` (may be empty) sees the screen, and the
    // student clicks the right box, or the reader's wrong box for a wrong answer.
    void answerWhenAsked(const ScreenReader &reader, int type, bool right, std::string *shown,
                         std::vector<std::string> *boxes, const std::string &what,
                         std::function<void()> look = {});
    // An example or explanation of `type` played until `done`: *explained the problem at its
    // first pause, *final what its last pause shows of the answer; the pauses the reader picks
    // saved as `png` (none for ""); `look` (may be empty) sees every pause first.
    void explainThrough(const ScreenReader &reader, int type, std::function<bool()> done,
                        std::string *explained, std::string *final, const std::string &png,
                        std::function<void()> look = {});
    // The answer and explanation steps of a whole lesson run read with `reader`; pictures saved
    // with the prefix `png`.
    WholeLessonSteps wholeLessonSteps(const std::string &png, const ScreenReader &reader);
    // The option of the answer-feedback dialog; its verdict (or "(options only)") into *verdict.
    void feedback(int option, std::string *verdict, const std::string &what);

    // Queues the student's steps of a whole lesson run into *run (which must outlive the run).
    void scriptWholeLesson(const WholeLessonSteps &steps, WholeLessonRun *run);
    // What every whole run must show: the lesson's title and its `screens` concept screens, the
    // same problem and boxes on the second try, the verdicts, the explanation of the problem
    // asked, 3 of 5 in the test with problem 2 reviewed and explained, and the records of lesson
    // `lesson`: one practice problem counted (the retry not), then the test's 3 of 5.
    void expectWholeLesson(const WholeLessonRun &run, const std::string &title, int screens,
                           int lesson);

    // Queues the student's practice and lesson test (PracticeSteps) into *run (which must
    // outlive the run).
    void scriptPracticeAndLessonTest(const PracticeSteps &steps, PracticeRun *run);
    // What every such run must show: "Correct", "Incorrect", the options only after the
    // explanation, "Incorrect"; the test's percent; the records of lesson `lesson` of unit `unit`
    // (two practice problems, one right, then the test); the lesson window unloaded.
    void expectPracticeAndLessonTest(const PracticeRun &run, int unit, int lesson);
    // The two records of a lesson run by Pat Doe (7) of class 99 on 15 January 2024: the practice,
    // `counted` problems with `right` right, then the lesson test, 5 with `testRight` right.
    void expectLessonRecords(int unit, int lesson, int counted, int right, int testRight);

    // CONTINUE at every concept-screen pause until the concept screens end (at most `most`
    // pauses): the first pause shows the lesson's `title` and "1 of `screens`"; `look(screen,
    // pause)` sees each pause first, its pauses counted from 1 on each screen.
    void continueConceptScreens(int most, const std::string &title, int screens,
                                std::function<void(int screen, int pause)> look);

    // The next call explains item 1 of a unit test: the lesson `title` with `seed`.
    void startUnitTestExplanation(const std::string &title, int seed);
    // The next call explains unit-test item `item`, as chosen from the unit test's results.
    void chooseUnitTestExplanation(int item);

    // CONTINUE from the lesson test's results (their percent into *percent first, when asked),
    // then Return to Menu from the concept screen the lesson goes back to.
    void leaveResultsAndReturnToMenu(std::string *percent = nullptr);

    // The bytes of RECORDS.DAT ("" when there is none).
    std::string activityFile() const;

    QTemporaryDir dir;
};

// The lesson player set to one unit and its number of lessons before every test.
class UnitLessonTest : public LessonPlayTest {
protected:
    UnitLessonTest(int unit, int lessonCount) : m_unit(unit), m_lessonCount(lessonCount) {}

    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(m_unit, m_lessonCount);
    }

    int unitNumber() const { return m_unit; }

private:
    int m_unit, m_lessonCount;
};

} // namespace lessonplay
