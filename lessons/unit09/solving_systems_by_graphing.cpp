/*
 * Plays the graphing lesson as a LessonScript: five concept screens, plus examples, explanations
 * and four-choice problems about a system drawn by the model. A SystemTable, filled at each start,
 * holds where the two line labels go for each system it knows. FindLabelPositions looks them up
 * for the current problem and ends the program if there is no entry. Concept screen 4 and Explain
 * share WalkThrough, which graphs each equation from its slope-intercept form and marks the
 * intersection at the solution. It reads the stored labels, so they must be looked up for the
 * problem before it runs.
 */
#include "lessons/unit09/solving_systems_by_graphing.h"

#include "lessons/unit09/solving_systems_by_graphing_model.h"
#include "lessons/unit09/systems_script.h"

#include "engine/flow/lesson_kit.h"

#include "platform/runtime.h"

#include <string>

namespace {

using namespace solving_systems_by_graphing;
using systems_script::Wiper;

// Shared state: Screen4 and GenerateProblem set problem, FindLabelPositions sets labels from it,
// and WalkThrough reads both.
class SolvingSystemsByGraphing : public LessonScript {
public:
    SolvingSystemsByGraphing()
    {
        ListConceptScreens({&SolvingSystemsByGraphing::Screen1, &SolvingSystemsByGraphing::Screen2,
                            &SolvingSystemsByGraphing::Screen3, &SolvingSystemsByGraphing::Screen4,
                            &SolvingSystemsByGraphing::Screen5});
    }

protected:
    std::string LessonTitle() const override { return "Solving Systems by Graphing"; }
    // The table of label positions is built afresh at the start of every run.
    void StartUp() override { table.fill(); }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        // The choices were made inside generateProblem; they are only passed on here.
        TakeChoices(problem.choices.choice, problem.choices.rightChoice);
    }
    void ShowProblem() override;
    void ExampleProblem() override;
    // Explanations pass false, which picks the shorter opening and adds the closing reminder to
    // check.
    void Explain() override { WalkThrough(false); }
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();
    void Screen4();
    void Screen5();
    // Where the two line labels start, from the table; an unknown system is an internal error.
    void FindLabelPositions();
    // The graphing walk-through of the current system: concept screen 4's, or an example's.
    void WalkThrough(bool onConceptScreen);
    void Heading(const std::string &text, float row);

    SystemTable table;
    Problem problem;
    SystemTable::Labels labels;
};

void SolvingSystemsByGraphing::Heading(const std::string &text, float row)
{
    std::string t = text;
    PrintNiceHeading(0, t, row, 1, "", -1, -1, 18, colors::Yellow, colors::Yellow, 0, 0);
}

// ---- concept screens ----------------------------------------------------------------------------

void SolvingSystemsByGraphing::Screen1()
{
    Locate(3, 1);
    ovPrint("In earlier lessons we learned methods");
    ovPrint("for solving linear equations.");
    Pause();
    Locate(6, 1);
    WordWrap("In this chapter we will learn about \\ysystems of linear equations\\z and their "
             "solutions.");
    Pause();
}

void SolvingSystemsByGraphing::Screen2()
{
    Locate(3, 1);
    WordWrap38("A \\ySYSTEM OF LINEAR EQUATIONS\\z is two or more linear equations "
               "that contain the same variables.");
    Pause();
    Locate(7, 1);
    WordWrap38("The \\ysolution\\z of a system of linear equations in the variables x and y "
               "is an \\yordered pair (x,y)\\z that satisfies both equations.");
    Pause();
    Locate(12, 1);
    WordWrap38("An example of an ordered pair is shown below.");
    Pause();
    std::string pair = "(3,4)";
    PrintNiceHeading(0, pair, 15, 15, "Arial", 0, 0, 48, colors::White, colors::Black, 0, 0);
    Pause();
    lblNotesPrepare(1, 20.3f, 6, " This is the \r\nx value", colors::PaleCyan, colors::Blue, "",
                    -1, 0, 12, "C");
    lblNotesShow(1);
    ovDrawArrow2Segment(20.3, 12, 17.3, 17, colors::Yellow, "NA", "A", "H");
    lblNotesPrepare(2, 20.3f, 25, " This is the \r\ny value", colors::PaleCyan, colors::Blue, "",
                    -1, 0, 12, "C");
    lblNotesShow(2);
    ovDrawArrow2Segment(20.3, 26, 17.3, 20.5, colors::Yellow, "NA", "A", "H");
    Pause();
}

void SolvingSystemsByGraphing::Screen3()
{
    Locate(3, 1);
    WordWrap38("In this chapter we will learn three methods for solving systems of linear "
               "equations.");
    Pause();
    Locate(7, 1);
    ovPrint("These are the methods we will learn:");
    ovDrawBoxFilled(9.5f, 2, 15.7f, 38, colors::PaleCyan);
    // The bullets and method names are drawn between these two calls, over the box filled just
    // before.
    SetDontEraseBackground();
    const char *methods[] = {"Solving systems by graphing", "Solving systems by elimination",
                             "Solving systems by substitution"};
    for (int k = 0; k < 3; ++k) {
        // The three methods go at rows 10.5, 12.5 and 14.5, with a pause after each.
        const double row = 10.5 + 2 * k;
        ovDrawBullet(row, 3, colors::Blue);
        Locate(row, 5);
        ovColorPrint(methods[k], colors::Blue);
        Pause();
    }
    SetEraseBackground();
    Locate(18.5, 1);
    WordWrap38("Now let's learn how to use \\cgraphing\\z to solve systems of linear equations.");
    Pause();
}

void SolvingSystemsByGraphing::Screen4()
{
    // The concept system replaces the stored problem, and its labels are found at once, before
    // WalkThrough draws them.
    problem = conceptSystem();
    FindLabelPositions();
    Locate(3, 1);
    WordWrap38("Let's use graphing to solve the following system of linear equations:");
    SkipLines();
    ovPrint(std::string(10, ' ') + problem.equation1);
    ovPrint(std::string(11, ' ') + problem.equation2);
    Pause();
    WalkThrough(true);
}

void SolvingSystemsByGraphing::Screen5()
{
    Locate(3, 1);
    WordWrap("Next, let's look at more examples that will help us learn to use graphing to "
             "solve systems of linear equations.");
    Pause();
}

// ---- the walk-through ---------------------------------------------------------------------------

void SolvingSystemsByGraphing::FindLabelPositions()
{
    // The labels are found from the solution and the two key slopes, in the table that StartUp
    // filled.
    const auto found = table.findLabelPositions(problem.solX, problem.solY, problem.keySlope1,
                                                problem.keySlope2);
    // A system the table does not hold ends the program here.
    if (!found)
        platform::endProgram();
    labels = *found;
}

void SolvingSystemsByGraphing::WalkThrough(bool onConceptScreen)
{
    const Problem &p = problem;
    wbPrepare(19, 39, 6, colors::PaleCyan, colors::Black);
    wbShow();
    Wiper(std::string(onConceptScreen ? "We want to find a value for x and a value for y that will satisfy "
                              : "We want to find the values of x and y that will satisfy ") +
          "both of the equations.  We can do this by graphing the equations "
          "and seeing where they \\rintersect\\z.");
    Pause();
    Wiper("As long as the lines are not parallel, they will intersect at one point.  The value of "
          "x and the value of y at this point satisfy both equations.");
    Pause();
    Wiper("Let's prepare to graph the two equations.");
    Pause();
    picGraph2DPrepare(1, 8, 26, 14, 10);
    DrawCoordinatePlane(1, "xy", "shownumbers");
    Pause();

    // One row per equation. The headings go at rows 10.5 and 14, with the slope-intercept text 1.2
    // rows below each. Each label goes at its looked-up position, and slopeForm is held by
    // reference to the problem's text.
    const struct {
        const char *ordinal;
        const char *heading;
        float headingRow;
        int slope, intercept;
        const std::string &slopeForm;
        double labelX, labelY;
    } lines[2] = {
        {"first", "Equation 1 in Slope-Intercept form", 10.5f, p.lineSlope1, p.lineB1,
         p.slopeForm1, labels.x1, labels.y1},
        {"second", "Equation 2 in Slope-Intercept form", 14, p.lineSlope2, p.lineB2, p.slopeForm2,
         labels.x2, labels.y2},
    };
    for (const auto &line : lines) {
        Wiper(std::string("To help us graph the ") + line.ordinal +
              " equation, let's rewrite the equation in slope-intercept form.");
        Pause();
        Heading(line.heading, line.headingRow);
        Locate(line.headingRow + 1.2, 1);
        ovPrint(line.slopeForm);
        Pause();
        Wiper("By looking at the equation in slope-intercept form, we can see that its slope is " +
              NumStr(line.slope) + " and its y-intercept is " + NumStr(line.intercept) + ".");
        Pause();
        // Each line is drawn from its slope and y-intercept, and then its slope-intercept text is
        // printed along it at the angle of that slope.
        DrawGraphLine(1, line.slope, line.intercept, colors::Red, 2);
        ovPrintAngled(1, SlopeAngle(line.slope), line.labelX, line.labelY, line.slopeForm,
                      colors::Red, 10);
        Pause();
    }

    Wiper("Looking at the graph we can see that x=" + NumStr(p.solX) + " and y=" + NumStr(p.solY) +
          " at the point where the lines intersect.  The values of x and y at this point satisfy "
          "both equations at the same time.");
    DrawGraphPoint(1, p.solX, p.solY, colors::Black, 0.3);
    Pause();
    Wiper(systems_script::orderedPairText(p.solX, p.solY));
    Pause();
    // Only explanations end with the reminder to check; concept screen 4 stops at the ordered
    // pair.
    if (!onConceptScreen) {
        Wiper(systems_script::checkReminderText());
        Pause();
    }
}

// ---- examples and problems ----------------------------------------------------------------------

void SolvingSystemsByGraphing::ExampleProblem()
{
    systems_script::ShowSystem(4.2, problem.equation1, problem.equation2);
    // Looks up the labels of the system just shown, which WalkThrough needs when it graphs this
    // system.
    FindLabelPositions();
    Pause();
}

void SolvingSystemsByGraphing::ShowProblem()
{
    Locate(4, 1);
    WordWrap38("Use the graphing method to determine which ordered pair below is a solution "
               "of the following system of linear equations:");
    SkipLines();
    ovPrint(std::string(12, ' ') + problem.equation1);
    ovPrint(std::string(12, ' ') + problem.equation2);
}

void SolvingSystemsByGraphing::AskProblem()
{
    // Same answer setup as the elimination lesson: the answer mode and the ordered-pair boxes are
    // set before AnswerCheck runs.
    answerMode = -1;
    systems_script::SetPairBoxes();
    AnswerCheck();
}

} // namespace

// Entry point: one run of the lesson script.
void Solving_Systems_By_Graphing()
{
    RunLessonScript<SolvingSystemsByGraphing>();
}
