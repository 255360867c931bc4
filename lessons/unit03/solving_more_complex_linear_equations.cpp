/*
 * Lesson script for a·v + c = b·v + d. It is built on TwoStepSolutionScript like the two-operation
 * lesson, but it passes on the right side's variable coefficient and adds an extra first step.
 * GatherVariableStep takes a, b and d from N(6), N(8) and N(9) and shows b·v moving to the left.
 * It then writes a - b and 0 back into N(6) and N(8) before BuildEquation. That way the base's
 * add-constant and multiply steps that follow work on (a - b)·v + c = d.
 */
#include "lessons/unit03/solving_more_complex_linear_equations.h"

#include "lessons/unit03/solving_more_complex_linear_equations_model.h"
#include "lessons/unit03/two_step_solution.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace solving_more_complex_linear_equations;

// A double quote, used to set the variable's name in quotes in the commentary.
const std::string Q = "\"";

class MoreComplexLesson : public TwoStepSolutionScript {
public:
    MoreComplexLesson() { ListConceptScreens({&MoreComplexLesson::Screen1}); }

protected:
    std::string LessonTitle() const override { return "Solving More Complex Linear Equations"; }
    void GenerateProblem() override
    {
        problem = generateProblem();
        TakeEquation(problem.letter, problem.a, problem.c, problem.b, problem.d);
    }
    void MakeChoices() override { makeChoices(problem); }
    void AskProblem() override { AskWithChoices(problem.choice, problem.order, problem.rightChoice); }
    void ExampleProblem() override { OpenSolution(17.5f, 38, 6); }
    void Explain() override
    {
        // The gather step must come first, because the next two steps read the equation it
        // rewrites.
        GatherVariableStep();
        AddConstantStep();
        MultiplyInverseStep(true);
        SolutionEnding();
    }

private:
    void Screen1();
    void GatherVariableStep();

    Problem problem;
};

void MoreComplexLesson::Screen1()
{
    rp = 3;
    cp = 1;
    LocateAt();
    WordWrap38("In the previous two lessons we learned how to solve equations " +
               std::string("that needed one or two operations."));
    Pause();
    SkipLines();
    WordWrap38("Now we will practice solving more complex linear equations.");
    Pause();
    GoExamples();
}

// a·v + c = b·v + d to (a - b)·v + c = d.
void MoreComplexLesson::GatherVariableStep()
{
    const int a = static_cast<int>(N(6));
    const int b = static_cast<int>(N(8));
    const int d = static_cast<int>(N(9));
    const std::string v = S(1);
    NewText("Our first step is to isolate the variable " + Q + v + Q +
            " to one side. We will use the left side.");
    Pause();
    // The opposite of b·v: b = -1 gives v, b = 1 gives -v, and any other b gives NumStr(-b)
    // followed by v.
    const std::string term = b == -1 ? v : b == 1 ? "-" + v : NumStr(-b) + v;
    NewText("To isolate " + Q + v + Q + " to the left side let's add " + term +
            " to each side.  We can do this because of the addition law of equality which "
            "states: ");
    wbWordWrap("\\rIf a = b," + chars::HardBlank + "then" + chars::HardBlank + "a + c = b + c\\z");
    Pause();
    MoveEquationDown();
    const std::string t = " + " + term;
    // k, the length of the added text, is the gap each animation opens and the shift used to print
    // into that gap.
    const double k = static_cast<double>(t.size());
    // Room for the added term after each variable term.
    Anim(N(5), N(17), 40 - N(17) - k, 1, 4, k, 80, 0);
    Anim(N(5), N(15), N(10), 1, 3, k, 80, 0);
    Locate(N(5), N(17));
    ovPrint(t);
    Locate(N(5), N(15) + N(10) - k);
    ovPrint(t);
    Pause();
    NewText("Let's simplify both sides of our equation.");
    Pause();
    MoveEquationDown();

    // S(5) is set to each simplified piece just before the ShowSimplification that displays it.
    S(5) = NumStr(a - b) + v;
    wbLocate(3, 1);
    wbWordWrap(chars::Bullet + " " + NumStr(a) + v + t + " = " + S(5) + ".");
    ShowSimplification(N(15) - k, N(10) + k - 1, 17 - N(11));

    // b written as a coefficient: 1 is dropped, and -1 leaves only the minus sign.
    const std::string rightTerm = b == 1 ? "" : b == -1 ? "-" : NumStr(b);
    wbLocate(4, 1);
    wbWordWrap(chars::Bullet + " " + rightTerm + v + t + " = Zero.");
    S(5) = "0";
    ShowSimplification(N(14), N(12) + k - 1, 0);

    wbLocate(5, 1);
    wbWordWrap(chars::Bullet + " The right side simplifies to " + NumStr(d) + ".");
    S(5) = NumStr(d);
    ShowSimplification(N(14), static_cast<double>(S(3).size()) + k - 1, N(14));

    // For example, 5v + 3 = 2v + 9 becomes 3v + 3 = 9 for the steps that follow.
    N(6) = a - b;
    N(8) = 0;
    rp = N(5);
    BuildEquation();
}

} // namespace

void Solving_More_Complex_Linear_Equations()
{
    RunLessonScript<MoreComplexLesson>();
}
