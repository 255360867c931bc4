#include "lessons/unit09/solving_systems_by_substitution.h"

#include "lessons/unit09/solving_systems_by_substitution_model.h"
#include "lessons/unit09/systems_script.h"

#include "engine/flow/lesson_kit.h"
#include "engine/text/textout.h"

#include <algorithm>
#include <string>

namespace {

using namespace solving_systems_by_substitution;
using systems_script::quotedX;
using systems_script::quotedY;
using systems_script::Wiper;

class SolvingSystemsBySubstitution : public LessonScript {
public:
    SolvingSystemsBySubstitution()
    {
        ListConceptScreens(
            {&SolvingSystemsBySubstitution::Screen1, &SolvingSystemsBySubstitution::Screen2,
             &SolvingSystemsBySubstitution::Screen3, &SolvingSystemsBySubstitution::Screen4});
    }

protected:
    std::string LessonTitle() const override { return "Solving Systems by Substitution"; }
    // The arrows of the explanation get the small heads, whichever section the run starts in.
    void StartUp() override { gSmallArrowheads = -1; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        TakeChoices(problem.choices.choice, problem.choices.rightChoice);
    }
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override { ExplainSolution(); }
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();
    void Screen4();
    void ExplainSolution();
    // The yellow arrow pointing left at column c of `row` and the heading from column c + 3.
    // An arrow pointing left at column `c` (at `tip` when that lies further right) and its
    // heading from column c + 3.
    void ArrowAndHeading(double row, double c, const std::string &heading, int size = 16,
                         double tip = 0);
    // A worked line at `row` whose "=" stands in column `equalsColumn`.
    void AlignedLine(double row, int equalsColumn, const std::string &text);

    Problem problem;
};

// ---- concept screens ----------------------------------------------------------------------------

void SolvingSystemsBySubstitution::Screen1()
{
    systems_script::ShowMethodIntro("In the last two lessons we learned how to use graphing and "
                                    "elimination to find the solution of a system of two linear "
                                    "equations.",
                                    8, "substitution", [this] { Pause(); });
}

void SolvingSystemsBySubstitution::Screen2()
{
    static const systems_script::MethodStep steps[] = {
        {"Step 1", 6, "Solve one equation for one of the variables."},
        {"Step 2", 11, "Substitute this expression in the other equation and solve."},
        {"Step 3", 16, "Use the solution obtained in Step 2 to solve for the other variable."},
    };
    systems_script::ShowMethodSteps("substitution", steps, [this] { Pause(); });
}

void SolvingSystemsBySubstitution::Screen3()
{
    problem = conceptSystem();
    Locate(3.2, 1);
    WordWrap38("We'll now see how to use substitution to solve the following system of linear "
               "equations:");
    SkipLines();
    ovPrint(problem.eq1);
    ovPrint(problem.eq2);
    Pause();
    ExplainSolution();
}

void SolvingSystemsBySubstitution::Screen4()
{
    systems_script::ShowMoreExamples("substitution", [this] { Pause(); });
}

// ---- the worked explanation ---------------------------------------------------------------------

void SolvingSystemsBySubstitution::ArrowAndHeading(double row, double c, const std::string &heading,
                                                   int size, double tip)
{
    ovDrawArrow1Segment(row, c + 2, row, std::max(c, tip), colors::Yellow, "NA", "A");
    std::string t = heading;
    PrintNiceHeading(0, t, static_cast<float>(row + 0.1), static_cast<float>(c + 3), "", -1, 0,
                     size, colors::Yellow, colors::Yellow, 0, 0);
}

void SolvingSystemsBySubstitution::AlignedLine(double row, int equalsColumn, const std::string &text)
{
    const int p = static_cast<int>(text.find('=')) + 1;
    Locate(row, 1);
    WordWrap(std::string(static_cast<std::size_t>(std::max(0, equalsColumn - p)), ' ') + text);
}

void SolvingSystemsBySubstitution::ExplainSolution()
{
    const Explanation e = explanation(problem);
    wbPrepare(18, 39, 7, colors::PaleCyan, colors::Black);
    wbShow();

    // Solving for x.
    Wiper("When using the \\rmethod of substitution\\z, first rewrite one of the equations so it "
          "is in the form " + chars::Quote + "y=..." + chars::Quote + " (or " + chars::Quote +
          "x=..." + chars::Quote + ").  Then substitute the expression on the right for the "
          "variable y (or x) in the second equation.");
    Pause();
    Wiper("This will allow us to eliminate one of the variables.  It will then be easier to "
          "solve the system of equations.");
    Pause();
    Wiper("We can rewrite Equation 1 as follows:");
    wbLocate(3, 1);
    wbWordWrap("   \\r" + e.rewritten + "\\z");
    Pause();
    Locate(11, 1);
    WordWrap("\\c" + e.rewritten + "\\z");
    ArrowAndHeading(11, 21, "Rewriting Equation 1");
    Pause();
    Wiper("This equation tells us that " + quotedY + " is equal to " + e.substExpr +
          ".  We can substitute " + e.substExpr + " for " + quotedY + " in the second equation.");
    Pause();
    // The "=" of every line of this half stands in one column: that of the substituted line, or
    // one further right when a multiplied-out line is longer before its "=".
    const int eqnColumn = EquationColumn(e);
    AlignedLine(12, eqnColumn, e.substituted);
    ArrowAndHeading(12, 21, "Substituting " + e.substExpr + " for y in Eqn 2", 15);
    Pause();
    Wiper("We can now solve the equation for " + quotedX + ".");
    Pause();
    AlignedLine(13, eqnColumn, e.multipliedOut);
    ArrowAndHeading(13, 21, "Multiplying out");
    Pause();
    AlignedLine(14, eqnColumn, e.combined);
    ArrowAndHeading(14, 21, "Combining like terms");
    Pause();
    AlignedLine(15, eqnColumn, e.added);
    ArrowAndHeading(15, 21, "Adding " + NumStr(e.adding) + " to both sides");
    Pause();
    AlignedLine(16, eqnColumn, e.xLine);
    const int xBoxRight = eqnColumn - 3 + static_cast<int>(e.xLine.size()) + 1;
    ovDrawBoxInverse(16, eqnColumn - 3, 15.9, xBoxRight);
    // After the longest substituted lines the box reaches column 21: its arrow then points at
    // column 22 and the heading moves half a column right (it still fits the panel).
    const int xArrowTip = std::max(21, xBoxRight + 1);
    ArrowAndHeading(16, xArrowTip > 21 ? 21.5 : 21, "Multiplying both sides by " + e.factor, 16,
                    xArrowTip);
    Pause();
    systems_script::TurnToY(e.xLine, e.xValue, [this] { Pause(); });
    const std::string x = NumStr(e.xValue);

    // The x line slides up to row 10.5 and left to column 1; the rows it passes are cleared.
    // The blanks reach the panel's last column, where the widest heading ends (one line, not
    // wrapped at the fortieth column as ovPrint would).
    Locate(16, xArrowTip);
    ovTextOut(std::string(static_cast<std::size_t>(42 - xArrowTip), ' '));
    Locate(11, 1);
    ovPrint(std::string(40, ' '));
    Anim2(16, 1, 41, 1, 1, 5.5, 75, 1);
    Anim(10, eqnColumn - 3, 20, 2, 3, eqnColumn - 4, 75, 1);

    // Solving for y: every "=" in column 13.
    AlignedLine(12, 13, problem.eq1);
    ArrowAndHeading(12, 19, "The first equation");
    Pause();
    AlignedLine(13, 13, e.withX);
    ArrowAndHeading(13, 19, "Substituting " + x + " for x");
    Pause();
    Wiper("We can now solve the equation for " + quotedY + ".");
    Pause();
    AlignedLine(14, 13, e.product);
    ArrowAndHeading(14, 19, "Simplifying");
    Pause();
    Locate(15, 11);
    WordWrap(e.yLine);
    ovDrawBoxInverse(15, 10, 15, 11 + static_cast<int>(e.yLine.size()));
    ArrowAndHeading(15, 19, "Adding " + NumStr(e.addingForY) + " to both sides");
    Pause();
    systems_script::ShowSolution(problem.x0, problem.y0, [this] { Pause(); });
}

// ---- examples and problems ----------------------------------------------------------------------

void SolvingSystemsBySubstitution::ExampleProblem()
{
    systems_script::ShowSystem(4.2, problem.eq1, problem.eq2);
    Pause();
}

void SolvingSystemsBySubstitution::ShowProblem()
{
    systems_script::ShowMethodProblem("substitution", problem.eq1, problem.eq2);
}

void SolvingSystemsBySubstitution::AskProblem()
{
    answerMode = -1;
    systems_script::SetPairBoxes();
    AnswerCheck();
}

} // namespace

void Solving_Systems_By_Substitution()
{
    RunLessonScript<SolvingSystemsBySubstitution>();
}
