/*
 * Plays "Solving Linear Equations With 1 Operation" on top of LinearEquationScript: three concept
 * screens, then problems and worked solutions from the model's Problem. The letter is handed to
 * the base script in slot S(1) and the numbers in N(6) to N(9), all before BuildEquation is
 * called. Explain runs the base script's add and multiply steps only where the numbers call for
 * them, and Ending marks the isolated variable. N(5) is set by Explain and read by Ending for the
 * row of its arrow, so Ending must follow the steps.
 */
#include "lessons/unit03/solving_linear_equations_with_1_operation.h"

#include "lessons/unit03/linear_equation_script.h"
#include "lessons/unit03/solving_linear_equations_with_1_operation_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace solving_linear_equations_1;

// Wraps the letter in double quotes inside the whiteboard texts.
const std::string Q = "\"";

class OneOperationLesson : public LinearEquationScript {
public:
    OneOperationLesson()
    {
        ListConceptScreens({&OneOperationLesson::Screen1, &OneOperationLesson::Screen2,
                            &OneOperationLesson::Screen3});
    }

protected:
    std::string LessonTitle() const override { return "Solving Linear Equations With 1 Operation"; }
    double ProblemHeadingRow() const override { return 2.5; }
    // Examples show no heading of their own; ExampleProblem prints its instruction and a rule
    // under it instead.
    void ExampleHeading() override {}
    void GenerateProblem() override;
    void MakeChoices() override
    {
        makeChoices(problem);
        TakeChoices(problem.choice, problem.rightChoice);
    }
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();
    // Every wipe on the screens uses the same mode and speed; only the row and the distance vary.
    void Wipe(double row, double distance) { WipeAndErase("D", static_cast<float>(row),
                                                           static_cast<float>(distance), 100); }
    void PlaceEquation();
    void Ending();

    Problem problem;
};

// ---- concept screens ----------------------------------------------------------------------

void OneOperationLesson::Screen1()
{
    Locate(3, 1);
    WordWrap("To \\cSOLVE\\z an equation is to find the values of the equation's variables "
             "for which the equation is a true statement. These values are the solution of "
             "the equation.");
    Pause();
    PrintAt(10, 16, "2x - 6 = 0");
    Pause();
    PrintAt(18, 1, "This is true when x = 3. So the solution");
    ovPrint("of this equation is 3.");
    Pause();
    // Both regions are cleared so that the second example can be printed in the same places as the
    // first.
    Wipe(9, 2);
    Wipe(17, 3);
    PrintAt(10, 16, "3x + 4 = 7");
    Pause();
    PrintAt(18, 1, "This is true when x = 1. So the solution");
    ovPrint("of this equation is 1.");
    Pause();
}

void OneOperationLesson::Screen2()
{
    PrintAt(3, 1, "The equations we will solve now contain");
    ovPrint("variables only in the first power. No");
    ovPrint("variable is squared or cubed in these");
    ovPrint("equations.");
    Pause();
    rp = 8;
    LocateAt();
    ovPrint("Here are some examples of equations we");
    ovPrint("will be able to solve:");
    ovPrint();
    const std::string indent(11, ' ');
    // The padding puts each equal sign in the same column, eight characters into its line, and the
    // later lines "x = 6" and "2x - 3 = 2" keep that alignment.
    ovPrint(indent + " y + 2 = -7");
    ovPrint(indent + "    3x = 6");
    ovPrint(indent + "4r - 3 = 9");
    Pause();
    rp = 18;
    LocateAt();
    ovPrint("Equations such as those above are");
    ovPrint("solved when the variable we solve for");
    ovPrint("stands by itself on one side of the");
    ovPrint("equal sign.");
    Pause();
    // Clears the examples and the text under them before the single solved equation appears.
    Wipe(7, 6);
    Wipe(17, 4);
    rp = 9;
    LocateAt();
    ovPrint(indent + "     x = 6");
    rp = 18;
    LocateAt();
    ovPrint("The equation above is solved because x");
    ovPrint("stands by itself, with a coefficient of");
    ovPrint("1, on one side of the equal sign.");
    Pause();
    Wipe(8, 2);
    Wipe(17, 3);
    rp = 9;
    LocateAt();
    ovPrint(indent + "2x - 3 = 2");
    rp = 18;
    LocateAt();
    ovPrints("The equation above is ");
    ovColorPrints("NOT", colors::Cyan);
    ovPrint(" solved");
    ovPrint("because x is not by itself and does not");
    ovPrint("have a coefficient of 1.");
    Pause();
}

void OneOperationLesson::Screen3()
{
    const std::string bullet = " " + chars::Bullet + " ";
    PrintAt(3, 1, "To solve an equation, keep replacing it");
    ovPrint("with equivalent equations until the");
    ovPrint("variable is isolated on one side.");
    Pause();
    rp = 7;
    LocateAt();
    ovPrint("To obtain equivalent equations we can");
    ovPrint("use:");
    Pause();
    rp = 10;
    cp = 1;
    LocateAt();
    ovPrints(bullet);
    ovColorPrint("Addition Principle of Equality", colors::Cyan);
    ovPrint("   For real numbers a, b, and c,");
    ovPrint("   If a = b, then a + c = b + c.");
    Pause();
    rp = 14;
    cp = 1;
    LocateAt();
    ovPrints(bullet);
    ovColorPrint("Multiplication Principle of Equality", colors::Cyan);
    ovPrint("   For real numbers a, b, and c,");
    ovPrint("   If a = b, then ca = cb.");
    Pause();
    Wipe(6, 12);
    PrintAt(7, 1, "In other words, to obtain equivalent");
    ovPrint("equations:");
    Pause();
    rp = 10;
    LocateAt();
    ovPrint(bullet + "We can add the same value to both");
    ovPrint("   sides");
    Pause();
    rp = 13;
    LocateAt();
    // Multiplying by 0 would change the solutions: the value must not be zero.
    ovPrint(bullet + "We can multiply both sides by the");
    ovPrint("   same non-zero value");
    Pause();
    rp = 16;
    LocateAt();
    ovPrint("The values that we use will depend on");
    ovPrint("the equation that we are solving.");
    Pause();
    Wipe(6, 11);
    PrintAt(7, 1, "Remember these two properties:");
    Pause();
    rp = 9;
    LocateAt();
    ovPrints(bullet);
    ovColorPrint("Additive Inverse Property", colors::Cyan);
    ovPrint("   For real numbers a and its");
    ovPrint("   opposite -a,");
    ovPrint();
    ovPrint("   a + (-a) = 0  and  (-a) + a = 0");
    Pause();
    rp = 15;
    LocateAt();
    ovPrints(bullet);
    ovColorPrint("Multiplicative Inverse Property", colors::Cyan);
    ovPrint("   For non-zero real numbers a/b and");
    ovPrint("   b/a,");
    ovPrint();
    ovPrint("    a  b             b  a");
    ovPrint("    -  -  = 1  and   -  -  = 1");
    ovPrint("    b  a             a  b");
    // Each pair of columns sits one column either side of a fraction bar in the lines above, the
    // bars being at 5, 8, 22 and 25. Even k draws a left bracket and odd k a right one, so each of
    // the four fractions gets its own parentheses.
    const double columns[8] = {4, 6, 7, 9, 21, 23, 24, 26};
    for (int k = 0; k < 8; ++k)
        Bracket2(20, static_cast<float>(columns[k]), 3.1f, 0.4f, k % 2 == 0 ? "L" : "R");
    Pause();
    Wipe(6, 15);
    PrintAt(7, 1, "In summary, to obtain equivalent");
    ovPrint("equations:");
    Pause();
    PrintAt(10, 1, bullet + "We can add the same value to both");
    ovPrint("   sides. This value is the additive");
    ovPrint("   inverse of a constant in the");
    ovPrint("   equation.");
    Pause();
    rp = 15;
    LocateAt();
    ovPrint(bullet + "We can multiply both sides of the");
    ovPrint("   equation by the same value. This");
    ovPrint("   value is the multiplicative");
    ovPrint("   inverse of the coefficient of the");
    ovPrint("   variable.");
    Pause();
    rp = 21;
    LocateAt();
    ovPrint("Let's look at some examples.");
    Pause();
    GoExamples();
}

// ---- the problem ------------------------------------------------------------------------

void OneOperationLesson::GenerateProblem()
{
    problem = generateProblem();
    S(1) = problem.letter;
    // bracketExtra depends only on whether the coefficient a is 1.
    bracketExtra = problem.a == 1 ? 1 : 0.7;
}

// The equation on its row: 7 on a problem screen, 5 in an example or explanation.
void OneOperationLesson::PlaceEquation()
{
    // Any screen type outside this list gets row 5.
    const bool asked = gScreenType == 1 || gScreenType == 2 || gScreenType == 6 ||
        gScreenType == 7 || gScreenType == 10 || gScreenType == 11 || gScreenType == 13;
    rp = asked ? 7 : 5;
    // The coefficient, the constant and the right side go to N(6), N(7) and N(9), and N(8) is
    // cleared, before BuildEquation is called.
    N(6) = problem.a;
    N(7) = problem.c;
    N(8) = 0;
    N(9) = problem.d;
    BuildEquation();
}

void OneOperationLesson::ShowProblem()
{
    Locate(4.3, 1);
    ovPrint("Solve the following equation for " + S(1) + ":");
    PlaceEquation();
}

void OneOperationLesson::AskProblem()
{
    answerMode = 2;
    rp = 15;
    // The answer boxes start at row 17.5 with an 18-point Times New Roman face, below the equation
    // on row 7.
    picAnswerSetParameters(2, 14, 1, 21, 0, 17.5, 50, 27, "Times New Roman", 18);
    AnswerCheck();
}

// ---- the worked solution ------------------------------------------------------------------

void OneOperationLesson::ExampleProblem()
{
    PrintAt(3.2, 1, "Solve the following equation for " + S(1) + ".");
    ovDrawHorizLineWithColor(4.1f, 1, 40, 2, colors::White);
    PlaceEquation();
    Pause();
}

void OneOperationLesson::Explain()
{
    wbPrepare(18, 39, 6, colors::White, colors::Black);
    wbShow();
    wbWordWrap("Let's try to solve our equation for " + Q + S(1) + Q +
               " by replacing the equation with equivalent equations until we reach a solution.");
    Pause();
    // The copy of the equation is animated from row 5. N(5) is then set to 2 and read again by
    // Ending.
    Anim(5, 1, 40, 1, 1, 3, 100, 1);
    N(5) = 2;
    wbWipe();
    wbWordWrap("Now let's try to solve our equation for " + Q + S(1) + Q + ".");
    Pause();
    // Each step runs only if its number calls for it: N(7) = 0 skips the add step and N(6) = 1
    // skips the multiply step. For example, a problem with N(6) = 3 and N(7) = 0 runs only the
    // multiply step.
    if (N(7) != 0)
        AddConstantStep();
    if (N(6) != 1)
        MultiplyInverseStep(true);
    Ending();
}

void OneOperationLesson::Ending()
{
    // e is two columns past N(13) + N(14). The arrow spans e + 3 to e on row N(5), and the label
    // begins half a column past e + 3.
    const double e = N(14) + N(13) + 2;
    rp = N(5);
    cp = e;
    LocateAt();
    ovDrawArrow1Segment(N(5), e + 3, N(5), e, colors::Cyan, "NA", "A");
    SetColor(colors::Cyan);
    cp = e + 3.5;
    LocateAt();
    ovPrint(" SOLUTION");
    SetColor(colors::White);
    // The closing sentence replaces the last step's text on the whiteboard.
    wbWipe();
    wbWordWrap("We are done now since we have isolated the variable " + Q + S(1) + Q +
               " on one side of the equation.");
    Pause();
}

} // namespace

void Solving_Linear_Equations_With_1_Operation()
{
    RunLessonScript<OneOperationLesson>();
}
