/*
 * Lesson script for a·v + c = d that fills in the hooks of TwoStepSolutionScript. GenerateProblem
 * draws the model problem and hands its equation to the base. MakeChoices and AskProblem pass the
 * model's choices, box order and right choice straight through. Explain chains the base's steps.
 * The constructor lists two concept screens, which are shown in that order, and the second one
 * ends by moving on to the examples.
 */
#include "lessons/unit03/solving_linear_equations_with_2_operations.h"

#include "lessons/unit03/solving_linear_equations_with_2_operations_model.h"
#include "lessons/unit03/two_step_solution.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace solving_linear_equations_2;

class TwoOperationsLesson : public TwoStepSolutionScript {
public:
    TwoOperationsLesson()
    {
        ListConceptScreens({&TwoOperationsLesson::Screen1, &TwoOperationsLesson::Screen2});
    }

protected:
    std::string LessonTitle() const override { return "Solving Linear Equations with 2 Operations"; }
    void GenerateProblem() override
    {
        problem = generateProblem();
        // The 0 is the right side's variable coefficient, because this equation has no variable on
        // the right.
        TakeEquation(problem.letter, problem.a, problem.c, 0, problem.d);
    }
    void MakeChoices() override { makeChoices(problem); }
    void AskProblem() override { AskWithChoices(problem.choice, problem.order, problem.rightChoice); }
    void ExampleProblem() override { OpenSolution(16.5f, 36, 7); }
    void Explain() override
    {
        // The constant is moved first and the coefficient is removed second: these are the two
        // operations this lesson teaches.
        AddConstantStep();
        MultiplyInverseStep();
        SolutionEnding();
    }

private:
    void Screen1();
    void Screen2();

    Problem problem;
};

void TwoOperationsLesson::Screen1()
{
    PrintAt(3, 1, "In the previous lesson we learned how ");
    ovPrint("to solve equations in which only one");
    ovPrint("operation was required.");
    Pause();
    rp = 7;
    LocateAt();
    ovPrint("Now we will practice solving equations");
    ovPrint("in which two operations are required.");
    Pause();
}

void TwoOperationsLesson::Screen2()
{
    PrintAt(3, 1, "Let's remember the approach we followed");
    ovPrint("in the previous lesson, since we will");
    ovPrint("continue to use it:");
    Pause();
    rp = 7;
    cp = 1;
    LocateAt();
    WordWrap("To solve an equation, keep replacing it with \\cequivalent equations\\w "
             "until the variable is isolated on one side.");
    Pause();
    rp = 11;
    LocateAt();
    ovPrint("Let's look at some examples.");
    Pause();
    GoExamples();
}

} // namespace

void Solving_Linear_Equations_With_2_Operations()
{
    RunLessonScript<TwoOperationsLesson>();
}
