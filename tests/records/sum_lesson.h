#pragma once

// A small lesson on the lesson-script frame for the records' end-to-end tests: one concept
// screen, and problems "What is a + b?" in four boxes. The tests put it in the dispatch table in
// place of the lessons of unit 1, so that a lesson test and a unit test can be played through
// the course menu with answers the student can work out from the screen.

#include "engine/flow/lesson_script.h"

#include <string>

class SumLesson : public LessonScript {
protected:
    std::string LessonTitle() const override;
    int ConceptScreenCount() const override;
    void ConceptScreen(int k) override;
    void GenerateProblem() override;
    void MakeChoices() override;
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    double a = 0;
    double b = 0;
};

void Sum_Lesson();

// The problem the lesson panel shows ("What is 3 + 4?"), "" when none.
std::string shownProblem();
// The sum it asks for; 0 when none is shown.
int shownSum();
// The visible answer box that shows `text`; 0 when none does.
int boxShowing(const std::string &text);
