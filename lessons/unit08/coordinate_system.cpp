/*
 * Plays the coordinate-system lesson on LessonScript: three concept screens, a problem that shows
 * point A on a plane, and an explanation that walks from the origin to A. The number line and the
 * plane both live in graph box 1, reached through graph(), and each Draw...Box call prepares that
 * box anew. stepValue passes the move just printed to SayRightOrLeft and SayUpOrDown, so it must
 * be set before each of them is called.
 */
#include "lessons/unit08/coordinate_system.h"

#include "lessons/unit08/coordinate_system_model.h"

#include "engine/flow/lesson_kit.h"

#include <cstdlib>

namespace {

using namespace coordinate_system;

// Graph box 1, which holds the number line and the plane.
platform::Surface &graph()
{
    // Every drawing and label in this lesson goes through this one surface.
    return frmPR().picGraph2D(1).surface();
}

// Text in graph box 1 with its top-left corner at (x, y) of the box's scale.
void graphPrint(double x, double y, const std::string &text)
{
    graph().setCurrentX(x);
    graph().setCurrentY(y);
    graph().print(text);
}

// A point of the plane: a solid black dot, the same on the concept screen, in the examples and
// in the problems.
void drawPoint(double x, double y)
{
    DrawGraphPoint(1, x, y, colors::Black, 0.2);
}

class CoordinateSystem : public LessonScript {
public:
    CoordinateSystem()
    {
        ListConceptScreens({&CoordinateSystem::Screen1, &CoordinateSystem::Screen2,
                            &CoordinateSystem::Screen3});
    }

protected:
    std::string LessonTitle() const override { return "The Coordinate System"; }
    // When gScreenType is 4, the problem is drawn as an example, with one more draw so that A is
    // among the four shown choices.
    void GenerateProblem() override { problem = generateProblem(gScreenType == 4); }
    // Choices 1 to 4 and the right choice pass to the answer boxes; a right choice of 5 means
    // "None of the above".
    void MakeChoices() override { TakeChoices(problem.choice, problem.rightChoice); }
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();
    void At(double row);
    void DrawPlaneBox();
    void DrawNumberLineBox();
    void Wipe();
    void SayRightOrLeft();
    void SayUpOrDown();

    Problem problem;
    std::string axisLetters;
    int stepValue = 0;
};

void CoordinateSystem::At(double row)
{
    // Each At starts at column 1 of the given row; a fractional row such as 12.5 is passed on
    // unchanged.
    rp = row;
    cp = 1;
    LocateAt();
}

void CoordinateSystem::DrawPlaneBox()
{
    picGraph2DPrepare(1, 4.5, 21, 18, 12);
    DrawCoordinatePlane(1, axisLetters, "shownumbers");
}

void CoordinateSystem::DrawNumberLineBox()
{
    picGraph2DPrepare(1, 8, 0.5, 38.5, 2.9);
    DrawNumberLine(1, "arrows", 2);
}

// The text under the plane slides away upwards to row 17, just below the plane box.
void CoordinateSystem::Wipe()
{
    // The wipe starts from the current cursor row, so it must be called right after the text it
    // clears.
    GetCurPos();
    WipeAndEraseLine("U", gRow, gRow - 17, 75);
}

void CoordinateSystem::SayRightOrLeft()
{
    // A value of zero would read as right or up, but admissible keeps |x| and |y| at 2 or more, so
    // A's moves are never zero.
    ovPrints(stepValue >= 0 ? "right" : "left");
}

void CoordinateSystem::SayUpOrDown()
{
    ovPrints(stepValue >= 0 ? "up" : "down");
}

// ---- concept screens ----------------------------------------------------------------------

void CoordinateSystem::Screen1()
{
    At(3);
    WordWrap38("You'll recall that earlier we studied the \\cnumber line\\z.");
    Pause();
    WordWrap("It looked like this:\r");
    DrawNumberLineBox();
    Pause();
    At(12.5);
    WordWrap38("The number line can be used to represent \\cpositive\\w and \\cnegative\\w numbers.");
    Pause();
}

void CoordinateSystem::Screen2()
{
    At(3);
    WordWrap38("Now try to imagine a two dimensional number line:");
    Pause();
    axisLetters = "";
    DrawPlaneBox();
    Pause();
    At(18);
    WordWrap38("We'll label the horizontal line with the letter x and the vertical line with the "
               "letter y.");
    Pause();
    graphPrint(6, 0.5, "x");
    Pause();
    graphPrint(0.2, 6.3, "y");
    Pause();
    At(22);
    WordWrap38("This is called the \\ccoordinate system\\w.");
    Pause();
    // Each wipe clears the previous sentence, so the next one can start again at row 18 under the
    // plane.
    Wipe();
    At(18);
    WordWrap38("The horizontal line in our coordinate system is called the \\cX-AXIS\\w.  The "
               "vertical line is called the \\cY-AXIS\\w.");
    Pause();
    Wipe();
    At(18);
    WordWrap38("The point where the two lines meet is called the \\cORIGIN\\w.");
    Pause();
    Wipe();
    At(17.5);
    WordWrap38("Every point in the coordinate system can be defined by its location relative to "
               "the origin.  To do this, we measure, from the origin, how far we traveled along "
               "the x-axis and the y-axis to reach the point.");
    Pause();
    Wipe();
    At(18);
    WordWrap38("The distance traveled along the X-axis is called the \\cX-coordinate\\z.  The "
               "distance traveled along the Y-axis is called the \\cY-coordinate\\z.");
    Pause();
    Wipe();
    // This point A at (3, 1) is drawn directly for the concept screen, not taken from the problem.
    drawPoint(3, 1);
    graphPrint(2.7, 2.3, "A");
    At(17.5);
    WordWrap38("For example, the point A shown above has an X-coordinate of 3 and a Y-coordinate "
               "of 1.");
    Pause();
    At(21.5);
    WordWrap38("We can write point A's coordinates in this way: (3,1).");
    Pause();
}

void CoordinateSystem::Screen3()
{
    At(3);
    WordWrap38("Now let's look at some examples.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------

void CoordinateSystem::ShowProblem()
{
    DrawPlaneBox();
    At(6);
    ovPrint("What are the");
    ovPrint("");
    ovPrint("coordinates");
    ovPrint("");
    ovPrint("of point A?");
    // A is the point numbered rightChoice; for example, point 5 at (3, -2) puts the dot at (3, -2)
    // and the letter's corner at (2.7, -2.5).
    const int x = problem.ax(), y = problem.ay();
    drawPoint(x, y);
    // The letter stands just above a point above the x-axis and just below one below it.
    graphPrint(x - 0.3, y > 0 ? y + 1.3 : y - 0.5, "A");
}

void CoordinateSystem::AskProblem()
{
    answerMode = 2;
    picAnswerSetParameters(2, 17.3, 2, 22, 0, 16, 50, 15);
    rp = 15;
    AnswerCheck();
}

// ---- the example and the explanation ------------------------------------------------------

void CoordinateSystem::Explain()
{
    const int x = problem.ax(), y = problem.ay();
    Pause();
    At(12);
    ovPrint("To find the");
    ovPrint("");
    ovPrint("coordinates of");
    ovPrint("");
    ovPrint("A, do the");
    ovPrint("");
    ovPrint("following steps.");
    Pause();
    At(20);
    ovPrint("1) Start at (0,0).");
    Pause();
    At(21);
    ovPrints("2) Move ");
    // The move is read from the sign of x and printed as |x|; for example, x = -4 prints "Move
    // left 4.".
    stepValue = x;
    SayRightOrLeft();
    ovPrint(" " + NumStr(std::abs(x)) + ".");
    Pause();
    // The path runs 0.2 off the axes on A's side: along the x-axis to A's x, then to A.
    const double sx = x > 0 ? 1 : -1, sy = y > 0 ? 1 : -1;
    graph().line(0.2 * sx, 0.2 * sy, x, 0.2 * sy, colors::Red);
    Pause();
    At(22);
    ovPrints("3) Move ");
    stepValue = y;
    SayUpOrDown();
    ovPrint(" " + NumStr(std::abs(y)) + ".");
    Pause();
    // The second leg continues from the end of the first, at (x, 0.2·sy), up or down to A itself.
    graph().lineTo(x, y, colors::Red);
    Pause();
    SetColor(colors::Cyan);
    Locate(20, 22);
    ovPrint("The coordinates of");
    Locate(21, 22);
    // The answer is pointText of the right choice, which also covers point 5; no box from A to D
    // shows that point.
    ovPrint("A are " + problem.pointText[static_cast<std::size_t>(problem.rightChoice)]);
    ovDrawBox(19, 21, 23, 40, colors::Yellow, 2);
    SetColor(colors::White);
    Pause();
}

} // namespace

void The_Coordinate_System()
{
    RunLessonScript<CoordinateSystem>();
}
