#pragma once

// A small lesson on the lesson-script frame, for the tests only: two concept screens, an example
// with a two-step explanation, and problems "What is a + b?" answered in four boxes and "None of
// the above". It is in no catalogue.

#include "engine/flow/lesson_script.h"

#include <functional>

class DemoLesson : public LessonScript {
public:
    DemoLesson() { ListConceptScreens({&DemoLesson::Screen1, &DemoLesson::Screen2}); }

protected:
    std::string LessonTitle() const override;
    void Screen1();
    void Screen2();
    void GenerateProblem() override;
    void MakeChoices() override;
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    double a = 0;
    double b = 0;
};

// The lesson module's call, as the dispatcher makes it.
void Demo_Lesson();

// What the dispatcher does around the calls of one lesson run: the resets at the start of the
// run and before every call, the calls while gRestartLesson is 1, and the end of the run (the
// practice record, the lesson window unloaded). Returns the number of calls.
int RunDemoLessonRun(int chapter, int lesson, const std::function<void()> &script = Demo_Lesson);
