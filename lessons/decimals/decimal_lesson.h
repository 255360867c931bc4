#pragma once

// The script of the decimal and percent review lessons. Each lesson's model draws its Problem
// (`generate`) and works out its choices (`choose`: choices 1 to 5, the right one in
// rightChoice); the explanations speak a sentence at a time in the wiper box, each one replacing
// the last.

#include "engine/flow/lesson_kit.h"

#include <string>

template <class Problem, Problem (*generate)(), void (*choose)(Problem &)>
class DecimalLessonScript : public LessonScript {
protected:
    void GenerateProblem() override { problem = generate(); }
    void MakeChoices() override
    {
        choose(problem);
        TakeChoices(problem.choice, problem.rightChoice);
    }

    // A new sentence in the wiper box, the one before wiped away first.
    static void say(const std::string &text)
    {
        wbWipe();
        wbWordWrap(text);
    }
    // The same, then a pause for CONTINUE.
    void sayAndPause(const std::string &text)
    {
        say(text);
        Pause();
    }

    Problem problem;
};
