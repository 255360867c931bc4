#pragma once

// The lesson-script frame every lesson module derives from. One call of run() plays one item of
// the lesson (the concept screens from gScreenNum on, one example or explanation, one practice or
// test problem, one review) and returns; what the next call plays is left in the globals, and the
// dispatcher calls the lesson again while gRestartLesson is 1.
//
// The frame holds the prologue, the dispatch on the screen type, the three parts (CONCEPT,
// EXAMPLE, PROBLEM) with their endings, the shared blocks the lesson's steps call (Pause,
// LocateAt, AnimStep, AnswerCheck, ...) and the exits. An exit (Leave, GoExamples, GoPractice,
// Restart, and the jump of an END button to the example's ending) may be taken at any depth of the
// lesson's steps: it throws ScriptExit, which run() catches, so it never leaves the lesson's call.
//
// A lesson supplies its title, its concept screens, its problem generator and choices, its
// problem display, its worked example and explanations, and its answer layout. It lists its
// concept screens once, in its constructor, and the frame calls screen k:
//
//   MyLesson() { ListConceptScreens({&MyLesson::Screen1, &MyLesson::Screen2}); }

#include "platform/array.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class LessonScript {
public:
    LessonScript();
    virtual ~LessonScript();
    LessonScript(const LessonScript &) = delete;
    LessonScript &operator=(const LessonScript &) = delete;

    // Plays one item; returns when it is done or the student leaves.
    void run();

    // How a step leaves the lesson's call from any depth.
    struct ScriptExit {
        enum class Kind { EndRun, ExampleEnding };
        Kind kind = Kind::EndRun;
    };

protected:
    // ---- what the lesson supplies ----------------------------------------------------------

    // The caption of every screen (gLessonName).
    virtual std::string LessonTitle() const = 0;
    // Lesson settings that must come before the generator is seeded from the clock.
    virtual void StartUpBeforeSeeding() {}
    // Lesson settings between the seeding and SetUpScreen; they draw nothing at random.
    virtual void StartUp() {}
    // The concept screens (1 to 9) in their order; each screen's steps end with Pause().
    template <class Lesson>
    void ListConceptScreens(std::initializer_list<void (Lesson::*)()> screens)
    {
        m_conceptScreens.clear();
        for (void (Lesson::*screen)() : screens)
            m_conceptScreens.push_back([this, screen] { (static_cast<Lesson *>(this)->*screen)(); });
    }
    int ConceptScreenCount() const { return static_cast<int>(m_conceptScreens.size()); }
    // Every random draw of one example or problem, in a fixed order (both parts call it).
    virtual void GenerateProblem() = 0;
    // The choices: choiceText(1..5) and rightChoice (problem part only).
    virtual void MakeChoices() {}
    // The prompt and the problem on the lesson panel.
    virtual void ShowProblem() {}
    // The rows of the heading (default 2) in the example and the problem part.
    virtual double ExampleHeadingRow() const { return 2; }
    virtual double ProblemHeadingRow() const { return 2; }
    // The headings; a lesson without a heading box overrides them with nothing.
    virtual void ExampleHeading();
    virtual void ProblemHeading();
    // The example part after GenerateProblem: by default ShowProblem, then Explain.
    virtual void ExampleProblem();
    // True for a lesson whose ShowProblem measures the problem text and sets gProblemTooLong when
    // it does not fit: both parts then draw and show problems until one fits
    // (GenerateProblemThatFits), the problem part before MakeChoices, and the example part in
    // place of GenerateProblem and ExampleProblem.
    virtual bool ProblemMustFit() const { return false; }
    // The worked steps of an example or an explanation, each ending with Pause().
    virtual void Explain() = 0;
    // The answer layout and the wait: typically picAnswerSetParameters, rp and AnswerCheck()
    // (the boxes written by picAnswerShow), or the lesson's own boxes and AnswerCheckOwnBoxes().
    virtual void AskProblem() = 0;

    // ---- shared blocks -----------------------------------------------------------------------

    // Waits for a click; leaves the lesson when a return or a restart was requested.
    void WaitForClick();
    void LocateAt();
    // Text printed from (row, column) of the lesson grid, which become rp and cp.
    void PrintAt(double row, double column, const std::string &text);
    void NewScreen();
    // Anim with the script's rp, cp, wd, ht, dr, ds, sp, er; a negative ds moves the other way.
    void AnimStep();
    // The same after setting rp, cp, wd, dr, ds and er; the height and speed stay as they are.
    void AnimStep(double r, double c, double w, double d, double dist, double erase);
    // The same with every one of them given: rectangle, height, direction, distance, speed and
    // erase flag.
    void AnimStep(double r, double c, double w, double h, double d, double dist, double speed,
                  double erase);
    // The same for a rectangle one row high.
    void AnimStepAt(double r, double c, double w, double d, double dist, double speed,
                    double erase)
    {
        AnimStep(r, c, w, 1, d, dist, speed, erase);
    }
    // Entry A: the choices written into the boxes by picAnswerShow at row rp, then entry B.
    void AnswerCheck();
    // Entry B, for boxes the lesson wrote itself: a review shows the review window; otherwise the
    // wait for a box and its judgement.
    void AnswerCheckOwnBoxes();
    void ShowOptions();
    // The wait between two steps, with the begin/end buttons of examples and explanations.
    void Pause();
    // "Would you like to see another example?": reply 1 Yes, 2 No.
    void AnotherExample();
    // A typed answer letter from A to the n-th letter; the letter's number.
    int InputAnswerLetter(int n);
    // GenerateProblem and ShowProblem again while ShowProblem finds the text too long; every
    // rejected problem's draws are made again by a replay of the same seed.
    void GenerateProblemThatFits();
    // choiceText(1 to 5) and rightChoice from the choices of a lesson's model (elements 1 to 5).
    void TakeChoices(const std::array<std::string, 6> &choice, int right);
    // Shuffle(pickRange, pickCount, choiceOrder).
    void ShuffleOrder();
    // The same block under the name the lessons of units 1 and 2 give it.
    void ShuffleStep() { ShuffleOrder(); }
    // The fine-grid line and box with px1, py1, px2, py2 and plotMode.
    void PlotLineStep();
    void PlotBoxStep();

    // ---- exits ---------------------------------------------------------------------------------

    [[noreturn]] void Leave();
    [[noreturn]] void GoExamples();
    [[noreturn]] void GoPractice();
    [[noreturn]] void Restart();
    [[noreturn]] void ExampleEnd();
    [[noreturn]] void ProblemEnd();
    [[noreturn]] void PracticeEnd();

    // ---- script variables (fresh for every call) -------------------------------------------

    double rp = 0, cp = 0;                 // row and column for LocateAt and AnswerCheck
    double wd = 0, ht = 0, dr = 0, ds = 0; // AnimStep's rectangle, direction and distance
    double sp = 0, er = 0;                 // AnimStep's speed and erase flag
    double answerMode = 2;                 // picAnswerShow's mode
    double rightChoice = 0;                // number of the right choice in choiceText
    int chosenBox = 0;                     // the box the student clicked
    int reply = 0;                         // AnotherExample: 1 Yes, 2 No
    int pickRange = 5, pickCount = 5;      // ShuffleOrder's pool and picks
    double px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    int plotMode = 1;
    platform::Array<std::string> choiceText{0, 5, "choiceText"};
    platform::Array<int> choiceOrder{0, 41, "choiceOrder"};
    platform::Array<std::string> textWork{0, 30, "textWork"};
    platform::Array<double> numberWork{0, 30, "numberWork"};

    // The same variables under the names the lessons of units 4 and 5 give them.
    platform::Array<std::string> &choices = choiceText;
    platform::Array<int> &order = choiceOrder;
    double &correct = rightChoice;
    int &chosen = chosenBox;
    int &poolSize = pickRange;
    double &x1 = px1, &y1 = py1, &x2 = px2, &y2 = py2;

private:
    std::vector<std::function<void()>> m_conceptScreens;

    void conceptPart();
    void examplePart();
    void problemPart();
    void dispatch();
};

// One call of a lesson module: a fresh script object, one item.
template <class Lesson>
void RunLessonScript()
{
    Lesson lesson;
    lesson.run();
}
