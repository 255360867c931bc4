/*
 * Plays the elimination lesson as a LessonScript. The constructor lists five concept screens, and
 * the overrides draw a problem, pass on its choices, show an example, explain it and ask it.
 * Concept screen 4 and Explain share one walk-through, which takes every number from the model.
 * chooseMultipliers gives the plan that makes the y terms cancel, and solving gives the lines for
 * x and y. The script places those lines in columns, each with a yellow arrow and caption. Screen
 * 4 replaces the stored problem with the concept system before walking through it, because the
 * walk-through reads only the problem member.
 */
#include "lessons/unit09/solving_systems_by_elimination.h"

#include "lessons/unit09/solving_systems_by_elimination_model.h"
#include "lessons/unit09/systems_script.h"

#include "engine/flow/lesson_kit.h"

#include <algorithm>
#include <string>

namespace {

using namespace solving_systems_by_elimination;
using systems_script::quotedX;
using systems_script::quotedY;
using systems_script::Wiper;

// The single problem member is the state every screen and override shares: GenerateProblem and
// Screen4 set it, and the walk-through, example, problem and answer steps read it.
class SolvingSystemsByElimination : public LessonScript {
public:
    SolvingSystemsByElimination()
    {
        ListConceptScreens(
            {&SolvingSystemsByElimination::Screen1, &SolvingSystemsByElimination::Screen2,
             &SolvingSystemsByElimination::Screen3, &SolvingSystemsByElimination::Screen4,
             &SolvingSystemsByElimination::Screen5});
    }

protected:
    std::string LessonTitle() const override { return "Solving Systems by Elimination"; }
    // Every arrow of the lesson has the small head, whichever section the run starts in.
    void StartUp() override { gSmallArrowheads = -1; }
    void GenerateProblem() override { problem = generateProblem(); }
    // The four ordered pairs and the right one were already made by prepareSystem inside
    // generateProblem, so nothing is drawn here; they are only handed over.
    void MakeChoices() override
    {
        TakeChoices(problem.choices.choice, problem.choices.rightChoice);
    }
    void ShowProblem() override;
    void ExampleProblem() override;
    // Explanations replay the same walk-through as concept screen 4, differing only in the longer
    // first sentence.
    void Explain() override { WalkThrough(false); }
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();
    void Screen4();
    void Screen5();
    void WalkThrough(bool onConceptScreen);
    // A line of the walk-through at `row` from column 1, its arrow from column `arrowFrom` two
    // columns left, and its caption at column arrowFrom + 1.
    void StepLine(const std::string &line, double row, double arrowFrom, const std::string &caption);
    void Caption(const std::string &text, double row, double column);

    Problem problem;
};

// ---- concept screens ----------------------------------------------------------------------------

void SolvingSystemsByElimination::Screen1()
{
    systems_script::ShowMethodIntro("In the last lesson we learned how to use graphing to find "
                                    "the solution of a system of two linear equations.",
                                    7, "elimination", [this] { Pause(); });
}

void SolvingSystemsByElimination::Screen2()
{
    Locate(3, 1);
    WordWrap38("The method of elimination depends upon the following important principle:");
    picCommentBoxPrepare2(1, 6.5f, -1, 36, 4.5f, colors::LightCyan, colors::Red, 15, 0);
    picCommentBoxShow(1);
    std::string name = "Addition Principle of Equality";
    PrintNiceHeading(1, name, 1, -1, "", -1, 0, 20, colors::Black, colors::White, 2, 1);
    std::string principle = "If a = b and c = d, then a + c = b + d";
    PrintNiceHeading(1, principle, 3, -1, "", -1, 0, 24, colors::Red, colors::White, 0, 1);
    Pause();
    Locate(12.5, 1);
    WordWrap38("This principle tells us that if we add equal expressions to "
               "both sides of an equation we will not change the solution of the equation.");
    Pause();
}

void SolvingSystemsByElimination::Screen3()
{
    static const systems_script::MethodStep steps[] = {
        {"Step 1", 6, "Use the two equations to form a new equation that has just one of the two "
                      "variables."},
        {"Step 2", 11, "Solve the new equation for the variable."},
        {"Step 3", 15, "Substitute the value obtained in Step 2 into one of the two original "
                       "equations.  Solve the equation for the other variable."},
    };
    systems_script::ShowMethodSteps("elimination", steps, [this] { Pause(); });
}

void SolvingSystemsByElimination::Screen4()
{
    // Replaces the current problem with the fixed system 4x + 2y = -2, -x + 4y = 14; WalkThrough
    // below reads it from the member, not from an argument.
    problem = conceptSystem();
    Locate(3.2, 1);
    WordWrap38("We'll now see how to use elimination to solve the following system of linear "
               "equations:");
    SkipLines();
    ovPrint(problem.equation1);
    ovPrint(problem.equation2);
    Pause();
    WalkThrough(true);
}

void SolvingSystemsByElimination::Screen5()
{
    systems_script::ShowMoreExamples("elimination", [this] { Pause(); });
}

// ---- the walk-through ---------------------------------------------------------------------------

void SolvingSystemsByElimination::Caption(const std::string &text, double row, double column)
{
    std::string t = text;
    PrintNiceHeading(0, t, static_cast<float>(row), static_cast<float>(column), "", -1, 0, 16,
                     colors::Yellow, colors::Yellow, 0, 0);
}

void SolvingSystemsByElimination::StepLine(const std::string &line, double row, double arrowFrom,
                                           const std::string &caption)
{
    Locate(row, 1);
    WordWrap(line);
    // A sum as long as " 36x       = -108" reaches the arrow's head: the arrow and its caption
    // then stand one column further right.
    const double shift = std::max(0.0, static_cast<double>(line.size()) - (arrowFrom - 3));
    // The arrow runs right to left, from arrowFrom + shift to two columns before it. With
    // arrowFrom 19 a line may be 16 characters long before shift grows: " -9x       = 18" (15)
    // leaves shift at 0, and " 36x       = -108" (17) makes it 1.
    ovDrawArrow1Segment(row, arrowFrom + shift, row, arrowFrom - 2 + shift, colors::Yellow, "NA",
                        "A");
    Caption(caption, row + 0.1, arrowFrom + 1 + shift);
}

void SolvingSystemsByElimination::WalkThrough(bool onConceptScreen)
{
    // For the concept system (b1 2, b2 4) this is case 5: equation 1 times -2 gives -8x - 4y = 4,
    // equation 2 stays -x + 4y = 14, and their sum is -9x = 18.
    const Plan plan = chooseMultipliers(problem);
    wbPrepare(18, 39, 7, colors::PaleCyan, colors::Black);
    wbShow();
    Wiper(std::string(onConceptScreen ? "The first step " : "The first step in solving this system of equations ") +
          "is to eliminate one of the variables.  We can eliminate either variable.  Let's "
          "eliminate \\r" + quotedY + "\\z.");
    Pause();
    Wiper("We can eliminate " + quotedY + " as follows:\r");
    wbLocate(2.5, 1);
    // With red 0 all three steps of the plan show at once; the loop below rewrites the list up to
    // the current item, with that item in red.
    wbWordWrap(planList(plan, 0));
    Pause();

    const auto aligned = [](const std::array<int, 3> &e) {
        return formatAlignedEquation(e[0], e[1], e[2]);
    };
    const std::string m1 = NumStr(plan.multiplier1), m2 = NumStr(plan.multiplier2);
    // Steps (1) and (2): the two equations as the plan leaves them.
    for (int item = 1; item <= 2; ++item) {
        wbLocate(2.5, 1);
        wbWordWrap(planList(plan, item));
        const bool first = item == 1;
        const bool multiplied = first ? plan.multipliesEquation1() : plan.multipliesEquation2();
        // Only case 6 multiplies equation 2 by multiplier2. In cases 2 to 4 equation 2's factor is
        // stored in multiplier1, and in case 5 equation 2 is left unchanged, so no factor is shown
        // for it.
        const std::string factor = first || plan.elimCase != 6 ? m1 : m2;
        const std::string caption = multiplied ? "Multiply both sides of Equation " +
                                                     std::to_string(item) + " by " + factor
                                               : "Leave Equation " + std::to_string(item) +
                                                     " unchanged";
        // Equation 1 goes at row 11 and equation 2 at row 12, both in formatAlignedEquation's
        // columns, so their x, y and = stand under one another.
        StepLine(aligned(first ? plan.eq1 : plan.eq2), 10 + item, 19, caption);
        Pause();
    }
    // Step (3): the sum under a bar.
    wbLocate(2.5, 1);
    wbWordWrap(planList(plan, 3));
    // The bar at row 12.8 across columns 2 to 16 separates the two working equations from their
    // sum at row 13.5.
    ovDrawHorizLineWithColor(12.8f, 2, 16, 3, colors::White);
    StepLine(aligned(plan.sum), 13.5, 19, "Add the two equations together");
    Pause();

    // Solving for x.
    const Solving s = solving(problem, plan);
    Wiper("Notice that the equation \\r" + s.sumEquation + "\\z \rcontains only the variable " +
          quotedX + ".  The variable " + quotedY + " has been eliminated.");
    Pause();
    // sum[0] is the x coefficient of the sum: -9 for the concept system, which gives "(-1/9)".
    const std::string reciprocal = reciprocalText(plan.sum[0]);
    Wiper("To solve \\r" + s.sumEquation + "\\z let's multiply\rboth sides by \\r" + reciprocal +
          "\\z, which is the \rmultiplicative inverse of the coefficient of " + quotedX + ".");
    Pause();
    Locate(15, 1);
    WordWrap(s.multiplyLine);
    Pause();
    // eqPos is the 1-based column of '=' in the multiply line, which was printed from column 1. "x
    // = ..." starts two columns left of it, so its own '=' falls directly below.
    const int eqPos = static_cast<int>(s.multiplyLine.find('=')) + 1;
    Locate(16, eqPos - 2);
    WordWrap("\\c" + s.xSolution + "\\z");
    Pause();
    // Solving for y.
    systems_script::TurnToY(s.xSolution, s.xValue, [this] { Pause(); });
    const std::string x = NumStr(s.xValue);
    Anim(16, 1, 41, 1, 1, 5, 100, 1);
    Anim(11, eqPos - 2, 10, 1, 4, 1, 100, 1);
    // The captions are built here, but each line is held by reference to problem.equation1 or to a
    // field of s, and both outlive the loop.
    const struct {
        const std::string &line;
        std::string caption;
    } lines[] = {
        {problem.equation1, "The first equation"},
        {s.substituted, "Substituting " + x + " for x"},
        {s.simplified, "Simplifying"},
        {s.added, "Adding " + NumStr(s.adding) + " to both sides"},
    };
    double row = 12;
    for (const auto &l : lines) {
        const int p = static_cast<int>(l.line.find('=')) + 1;
        // Left padding puts every '=' at column 13. In "4x + 2y = -2" the '=' is at column 9, so 4
        // spaces go before it; a line whose '=' is already at 13 or beyond gets no padding.
        StepLine(std::string(static_cast<std::size_t>(std::max(0, 13 - p)), ' ') + l.line, row, 21, l.caption);
        Pause();
        row += 1;
    }
    // Starting "y = 3" at column 11 puts its '=' at column 13, under the four lines printed at
    // rows 12 to 15.
    Locate(16, 11);
    WordWrap("\\c" + s.ySolution + "\\z");
    ovDrawArrow1Segment(16, 21, 16, 19, colors::Yellow, "NA", "A");
    // s.added carries b1 as its y coefficient, so the last step multiplies by 1/b1: for the
    // concept system 2y = 6 is multiplied by (1/2).
    Caption("Multiplying both sides by " + reciprocalText(plan.orig1[1]), 16.1, 22);
    Pause();

    systems_script::ShowSolution(problem.solX, problem.solY, [this] { Pause(); });
}

// ---- examples and problems ----------------------------------------------------------------------

void SolvingSystemsByElimination::ExampleProblem()
{
    systems_script::ShowSystem(4.2, problem.equation1, problem.equation2);
    Pause();
}

void SolvingSystemsByElimination::ShowProblem()
{
    systems_script::ShowMethodProblem("elimination", problem.equation1, problem.equation2);
}

void SolvingSystemsByElimination::AskProblem()
{
    // Same answer setup as the graphing lesson: the answer mode and the ordered-pair boxes are set
    // before AnswerCheck runs.
    answerMode = -1;
    systems_script::SetPairBoxes();
    AnswerCheck();
}

} // namespace

// Entry point: one run of the lesson script.
void Solving_Systems_By_Elimination()
{
    RunLessonScript<SolvingSystemsByElimination>();
}
