/*
 * Plays Graphing Linear Equations through the LessonScript hooks. GenerateProblem draws the
 * equation, and ShowProblem prints it and records where its "=" stands. Explain builds a table of
 * three solutions, plots them and draws the line. AskProblem draws two graphs, the right one and
 * its mirror image, with the answers "Graph A" and "Graph B". Explain slides the equation by
 * equalsPos, which only ShowProblem sets, so ShowProblem has to run before Explain.
 */
#include "lessons/unit08/graphing_linear_equations.h"

#include "lessons/unit08/graphing_linear_equations_model.h"

#include "engine/flow/lesson_kit.h"

#include <cmath>

namespace {

using namespace graphing_linear_equations;

// One hard blank, used to join "x", "=" and the value in the worked sentences and in the sign
// text.
const std::string H(1, HardBlank);

platform::Surface &graph(int i)
{
    return frmPR().picGraph2D(i).surface();
}

// A point of a graph: a solid dot in the box's fore colour, alike in the example and in both
// graphs of a problem.
void drawPoint(int i, double x, double y)
{
    DrawGraphPoint(i, x, y, graph(i).foreColor(), 0.2);
}

class GraphingLinearEquations : public LessonScript {
public:
    GraphingLinearEquations() { ListConceptScreens({&GraphingLinearEquations::Screen1}); }

protected:
    std::string LessonTitle() const override { return "Graphing Linear Equations"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        // The order is fixed, so box 1 is always Graph A and rightChoice is 1 exactly when graph A
        // is the right one.
        order(1) = 1;
        order(2) = 2;
        rightChoice = problem.rightIsA == 1 ? 1 : 2;
    }
    void ShowProblem() override;
    void ExampleProblem() override
    {
        // The value 5 switches ShowProblem to the example layout; any other value keeps the
        // problem layout.
        displayMode = 5;
        ShowProblem();
    }
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void ExplainStep(const std::string &text, double speed = 50);
    void DrawChoices();
    void DrawGraph(int i, double rp, double cp, const std::array<double, 4> &xs,
                   const std::array<double, 4> &ys, double m);

    Problem problem;
    double displayMode = 3.5;
    std::string equation;
    int equalsPos = 0;
};

// ---- concept screen -----------------------------------------------------------------------

void GraphingLinearEquations::Screen1()
{
    Locate(3, 1);
    WordWrap38("In this lesson we will learn how to graph linear equations in two variables.");
    Pause();
    WordWrap38(std::string("\r") + "We will first make a table of values that are solutions to " +
               "the equations.  Then we will graph the equations using " + "the table of values.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------

void GraphingLinearEquations::ShowProblem()
{
    if (displayMode == 5) {
        Locate(5, 1);
        WordWrap("Graph the following linear equation:");
    } else {
        Locate(3.8, 1);
        WordWrap("Which graph below is a graph of the following linear equation?");
    }
    equation = equationText(problem);
    // Starting the line at 21 - equalsPos puts "=" in column 20. In "3x - 2y = 1" the "=" is the
    // ninth character, so the line starts in column 12.
    equalsPos = platform::InStr(equation, "=");
    if (displayMode == 5)
        Locate(9, 21 - equalsPos);
    else
        Locate(6.3, 1);
    ovPrint(equation);
}

// One graph of a problem: the plane, the three points and the line of slope m through them.
void GraphingLinearEquations::DrawGraph(int i, double rp, double cp, const std::array<double, 4> &xs,
                                        const std::array<double, 4> &ys, double m)
{
    picGraph2DPrepare(i, rp, cp, 16, 11);
    DrawCoordinatePlane(i, "", "shownumbers");
    for (std::size_t j = 1; j <= 3; ++j)
        drawPoint(i, xs[j], ys[j]);
    // The line gets slope m (negated by the caller for the mirror graph) but the same intercept,
    // so both graphs cross the y-axis at one point.
    const Segment s = problemLine(m, intercept(problem));
    graph(i).line(s.x1, s.y1, s.x2, s.y2, colors::Red);
}

void GraphingLinearEquations::DrawChoices()
{
    Locate(14, 0.5);
    ovPrint("(A)");
    Locate(14, 20.5);
    ovPrint("(B)");
    const double m = slope(problem), k = intercept(problem);
    const std::array<double, 4> xValue = tableX(problem);
    std::array<double, 4> yValue{};
    for (std::size_t i = 1; i <= 3; ++i)
        yValue[i] = m * xValue[i] + k;
    // Swapping the first and third x values mirrors the points. With m = 2, k = 1 and |baseX| = 1,
    // the right graph has (-1,-1), (0,1), (1,3) and the other has (1,-1), (0,1), (-1,3), which lie
    // on y = -2x + 1.
    std::array<double, 4> xA = xValue, xB = xValue;
    // Both graphs share the y values; only the x values differ.
    const std::array<double, 4> &yA = yValue, &yB = yValue;
    // The wrong graph is the right one mirrored in the y-axis.
    if (problem.rightIsA == 1)
        Swap(xB[1], xB[3]);
    else
        Swap(xA[1], xA[3]);
    // Graph A is placed at column 2.6 and graph B at column 22.6, both from row 9, under their (A)
    // and (B) labels.
    DrawGraph(1, 9, 2.6, xA, yA, problem.rightIsA == 1 ? m : -m);
    DrawGraph(2, 9, 22.6, xB, yB, problem.rightIsA == 1 ? -m : m);
}

void GraphingLinearEquations::AskProblem()
{
    DrawChoices();
    gChoiceCount = 2;
    picAnswerSetParameters(1, 21, 15.5, 23, 0, 12, 40, 16, "TNR", 14);
    picAnswerArrange();
    for (int i = 1; i <= 2; ++i) {
        // Each label is placed at pixel (7, 55) of its own answer box.
        picAnswerLocatePixel(i, 7, 55);
        picAnswerovPrint(i, i == 1 ? "Graph A" : "Graph B");
    }
    AnswerCheckOwnBoxes();
}

// ---- the example and the explanation ------------------------------------------------------

// A new sentence in the wiper box under the work.
void GraphingLinearEquations::ExplainStep(const std::string &text, double speed)
{
    wbWipe(speed);
    wbWordWrap(text);
}

void GraphingLinearEquations::Explain()
{
    const double m = slope(problem), k = intercept(problem);
    Pause();
    wbPrepare(20.3f, 38, 4.5f, colors::PaleCyan, colors::Black);
    wbShow();
    wbWordWrap("We want to create a table of values containing three solutions of the equation.");
    Pause();
    // Kind 1 (a x + b y = c) is solved for y first. The solved form stays at row 13, column 18,
    // until the graph step blanks rows 13 to 17.
    if (problem.kind == 1) {
        ExplainStep("First let's solve our equation for y.");
        Pause();
        const std::string solved = solvedForm(problem);
        ExplainStep("Solving our equation for y we get: " + solved);
        Pause();
        Locate(13, 18);
        ovPrint(solved);
        Pause();
    } else {
        ExplainStep("Our equation is already solved for y.");
        Pause();
    }
    const std::array<double, 4> xValue = tableX(problem);
    std::array<double, 4> yValue{};
    // A fast wipe when the equation was already solved.
    ExplainStep("Let's create a table of three values, using the x values " + NumStr(xValue[1]) +
                    ", " + NumStr(xValue[2]) + ", and " + NumStr(xValue[3]) + ".",
                problem.kind == 1 ? 50 : 2);
    Pause();

    // These rules frame a two-column table whose header row 13 labels x at column 4 and y at
    // column 8, with values on rows 15 to 17.
    ovDrawHorizLine(14, 3, 10, 2);
    ovDrawVertLine(6, 13, 17.5f, 2);
    Locate(13, 4);
    ovPrint("x");
    Locate(13, 8);
    ovPrint("y");
    // A minus sign stands left of the column.
    for (std::size_t i = 1; i <= 3; ++i) {
        Locate(14 + static_cast<double>(i), xValue[i] < 0 ? 3 : 4);
        ovPrint(NumStr(xValue[i]));
    }
    Pause();

    for (std::size_t i = 1; i <= 3; ++i) {
        // Rows 15 to 17 right of the table are blanked before each new value, which removes the
        // previous worked rows. Row 13 is left alone, so the solved form stays.
        for (int r = 15; r <= 17; ++r) {
            Locate(r, 18);
            ovPrints(std::string(20, ' '));
        }
        ExplainStep(std::string(i == 1 ? "First" : "Next") + " we'll find the value of y when x" + H +
                    "=" + H + NumStr(xValue[i]) + ".");
        Pause();
        Locate(15, 18);
        ovPrints("y");
        Delay(0.5);
        ovPrints(" = ");
        Delay(0.5);
        // With m = -1.5, k = .5 and x = -2, the row reads y = -1.5(-2) followed by signText(k),
        // and row 17 then shows the value 3.5.
        ovPrints(NumStr(m) + "(" + NumStr(xValue[i]) + ")");
        Delay(0.5);
        ovPrint(signText(k));
        Pause();
        // Each y is computed here and reused below for the plotted points; it follows the same
        // formula DrawChoices uses.
        yValue[i] = m * xValue[i] + k;
        Locate(17, 20);
        ovPrints("= ");
        Delay(0.5);
        ovPrint(NumStr(yValue[i]));
        Pause();
        ExplainStep("Let's put this value in our table.");
        Pause();
        // A negative y starts one column left, as the x values do.
        Locate(14 + static_cast<double>(i), yValue[i] < 0 ? 7 : 8);
        ovPrint(NumStr(yValue[i]));
        Pause();
    }

    ExplainStep("Now let's prepare to plot these points on a graph.");
    Pause();
    for (int r = 13; r <= 17; ++r) {
        Locate(r, 18);
        ovPrints(std::string(20, ' '));
    }
    // The equation slides left until it starts in column 1.
    Anim(9, 21 - equalsPos, 15, 1, 3, 20 - equalsPos, 100, 1);
    // The example graph opens at row 7, column 21, with 18 and 12 where the problem graphs use 16
    // and 11.
    picGraph2DPrepare(1, 7, 21, 18, 12);
    DrawCoordinatePlane(1, "", "shownumbers");
    Pause();
    // Index 0 is empty so that nth matches the 1-based loop.
    static const char *const nth[] = {"", "first", "second", "third"};
    for (std::size_t i = 1; i <= 3; ++i) {
        ExplainStep(std::string("Let's plot the ") + nth[i] + " point on the graph.");
        Pause();
        drawPoint(1, xValue[i], yValue[i]);
        Pause();
    }
    ExplainStep("Now let's draw a line through the three points.");
    Pause();
    // The example line is trimmed to the box at both ends, unlike the problem graphs' lines.
    const Segment s = exampleLine(m, k);
    graph(1).line(s.x1, s.y1, s.x2, s.y2, colors::Red);
    Pause();
}

} // namespace

void Graphing_Linear_Equations()
{
    RunLessonScript<GraphingLinearEquations>();
}
