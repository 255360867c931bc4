#include "lessons/unit08/slope_of_a_line.h"

#include "lessons/unit08/graph_box_blocks.h"
#include "lessons/unit08/slope_of_a_line_model.h"

#include "engine/flow/lesson_kit.h"

#include <string>
#include <vector>

namespace {

using platform::Len;
using namespace slope_of_a_line;
using unit08_lines::HideGraph;

class SlopeOfALine : public LessonScript {
public:
    SlopeOfALine() { ListConceptScreens({&SlopeOfALine::Screen1, &SlopeOfALine::Screen2}); }

protected:
    std::string LessonTitle() const override { return "The Slope of a Line"; }
    // The example and the problem draw alike, choices and their redraws included, so an
    // explanation shows the problem the student was asked.
    void GenerateProblem() override { problem = drawProblem(); }
    void MakeChoices() override { TakeChoices(problem.choice, problem.rightChoice); }
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void DrawGraph();
    void DrawPointsAndLine();
    // Blanks whole rows from `first` down to `last`, from column cp.
    void WipeRows(double first, double last);
    // An erasing move of a one-row block at speed 100.
    void Move(double row, double column, double width, double dir, double dist);
    void StepHeading(int step, const std::string &text, const std::string &before);
    void SolveForA();
    void SolveYPath();
    void SolveXPath();

    Problem problem;
    // The texts of the changes and their lengths once the formula holds them.
    std::string dxText, dyText;
    int Lx = 0, Ly = 0, W = 0, Lm = 0;
};

const std::string kStep1 = "1) Write out the equation for slope.";
const std::string kStep2 = "2) Solve for the changes in y and x.";
const std::string kStep3 = "3) Solve for slope.";
const std::string kStep4 = "4) Solve for a.";

platform::Surface &graph()
{
    return frmPR().picGraph2D(1).surface();
}

void setGraphFontSize(double size)
{
    platform::Font f = graph().font();
    f.size = size;
    graph().setFont(f);
}

void printInGraph(double x, double y, const std::string &s)
{
    graph().setCurrentX(x);
    graph().setCurrentY(y);
    graph().print(s);
}

// ---- blocks -------------------------------------------------------------------------------------

void SlopeOfALine::Move(double row, double column, double width, double dir, double dist)
{
    AnimStep(row, column, width, 1, dir, dist, 100, 1);
}

void SlopeOfALine::WipeRows(double first, double last)
{
    for (rp = first; rp >= last; rp -= 1) {
        LocateAt();
        ovPrint(std::string(40, ' '));
    }
}

void SlopeOfALine::StepHeading(int step, const std::string &text, const std::string &before)
{
    Locate(10 + step, 1);
    ovColorPrint(text, colors::Yellow);
    if (!before.empty()) {
        Locate(9 + step, 1);
        ovColorPrint(before, colors::White);
    }
}

void SlopeOfALine::DrawGraph()
{
    picGraph2DPrepare(1, 14, 12, 16, 10.5);
    DrawCoordinatePlane(1, "XY", "SHOWNUMBERS");
}

void SlopeOfALine::DrawPointsAndLine()
{
    platform::Surface &s = graph();
    s.setFillStyle(platform::FillStyle::Solid);
    const int x1 = problem.coord[1], y1 = problem.coord[2], x2 = problem.coord[3],
              y2 = problem.coord[4];
    // Solid dots in the box's fore colour.
    DrawGraphPoint(1, x1, y1, s.foreColor(), 0.2);
    DrawGraphPoint(1, x2, y2, s.foreColor(), 0.2);
    const double m = double(y2 - y1) / double(x2 - x1);
    const double b = y1 - m * x1;
    s.line(-6, -6 * m + b, 6, 6 * m + b, colors::Red);
}

// ---- concept screens ------------------------------------------------------------------------------

void SlopeOfALine::Screen1()
{
    PrintAt(3, 1, "Look at the line in the graph below.");
    problem = conceptProblem();
    ShowProblem();
    setGraphFontSize(8);
    printInGraph(-5, 1.5, "(-4,2)");
    printInGraph(2, -1.5, "(3,-1)");
    Pause();

    rp = 5;
    cp = 1;
    LocateAt();
    WordWrap38("One property of a line is its " + Quoted("steepness") + "." +
               "  In algebra, steepness is defined by \\ySLOPE\\w.");
    Pause();

    // The first wipe starts one column left of column 1: no column has been set on this screen.
    cp = 0;
    WipeRows(7, 3);
    PrintAt(3, 24, "Change in y");
    PrintAt(5, 24, "Change in x");
    PrintAt(4, 1, "By definition, slope =");
    ovDrawHorizLine(4.2f, 24, 34, 2);
    Pause();

    PrintAt(7, 1, "The change in y and the change in x are shown on the graph.");
    platform::Surface &g = graph();
    g.line(-4, 2, 3, 2, colors::Blue);
    g.line(3, 2, 3, -1, colors::Blue);
    printInGraph(-4, 5, "Change");
    printInGraph(-3.4, 4.3, "in x");
    g.setFillStyle(platform::FillStyle::Transparent);
    g.circle(-3, 4.3, 1.8, colors::Black, std::nullopt, std::nullopt, 0.5);
    printInGraph(3.6, 3.5, "Change");
    printInGraph(4.2, 2.8, "in y");
    g.circle(4.6, 2.8, 1.8, colors::Black, std::nullopt, std::nullopt, 0.5);
    g.line(-2, 3.5, -1.5, 2, colors::Magenta);
    g.line(4.5, 1.9, 3, 0.5, colors::Magenta);
    Pause();

    cp = 1;
    WipeRows(9, 6);
    rp = 6.5;
    LocateAt();
    ovPrint("Change in y = change in y coordinates");
    ovPrint("            = (-1-2) = -3");
    SkipLines();
    ovPrint("Change in x = change in x coordinates");
    ovPrint("            = (3-(-4)) = 7");
    Pause();

    PrintAt(13.5, 1, "Slope =");
    Locate(13.5, 9);
    double num = -3, den = 7;
    PrintFractionValue(num, den);
    ovDrawBoxInverse(12.3, 0.5, 14.7, 10.5);
    Pause();
    HideGraph();
}

void SlopeOfALine::Screen2()
{
    rp = 3;
    cp = 1;
    LocateAt();
    WordWrap38("Now let's look at some examples that will help us learn how to "
               "calculate the slope of a line.");
    Pause();
}

// ---- the problem ----------------------------------------------------------------------------------

void SlopeOfALine::ShowProblem()
{
    if (problem.kind == GraphQuestion) {
        DrawGraph();
        DrawPointsAndLine();
        if (gScreenType == 9)
            return;
    }
    rp = 5;
    cp = 1;
    LocateAt();
    for (const std::string &row : questionRows(problem))
        ovPrint(row);
}

void SlopeOfALine::AskProblem()
{
    answerMode = 2;
    rp = 13;
    gChoiceCount = 5;
    picAnswerSetParameters(1, 12, 1, 21, 0, 10, 50, 15, std::string("TNR"), 16);
    picAnswerArrange();
    pickRange = 4;
    pickCount = 4;
    ShuffleOrder();
    choiceOrder(5) = 5;
    for (int i = 1; i <= 4; ++i) {
        const std::string &text = choiceText(choiceOrder(i));
        picAnswerLocate(i, 1.5, platform::UCase(text) == "UNDEFINED" ? 4 : 5);
        picAnswerovPrint(i, text);
    }
    picAnswerSetFont(5, "Times New Roman", -1, 14);
    picAnswerLocate(5, 1, 4.2);
    picAnswerovPrint(5, "None of");
    picAnswerLocate(5, 1.8, 4.2);
    picAnswerovPrint(5, "the above");
    picAnswerRestoreZemboFont(5);
    AnswerCheckOwnBoxes();
}

// ---- the worked example -----------------------------------------------------------------------------

void SlopeOfALine::ExampleProblem()
{
    ShowProblem();
    Pause();
}

void SlopeOfALine::Explain()
{
    const Problem &p = problem;
    // The question closes up into rows 5 to 7.
    Move(7, 1, 40, 1, 1);
    Move(9, 1, 40, 1, 2);
    if (p.kind == GraphQuestion)
        HideGraph();
    PrintAt(9, 1, "Use the following steps:");
    Pause();

    StepHeading(1, kStep1, "");
    Pause();
    PrintAt(16, 11, "Slope = ");
    PrintAt(15, 19, "Change in y");
    PrintAt(17, 19, "Change in x");
    ovDrawHorizLine(16.2f, 19, 29, 2);
    Pause();

    StepHeading(2, kStep2, kStep1);
    Pause();
    PrintAt(19, 9, "Point 1  Point 2  Change");
    PrintAt(21, 1, "x value");
    PrintAt(22, 1, "y value");
    const double rules[4][4] = {{55, 156, 224, 156}, {55, 156, 55, 177}, {112, 145, 112, 177},
                                {175, 145, 175, 177}};
    for (const auto &r : rules) {
        px1 = r[0];
        py1 = r[1];
        px2 = r[2];
        py2 = r[3];
        PlotLineStep();
    }
    Pause();
    // The coordinates right-aligned under "Point 1" (column 12) and "Point 2" (column 21).
    for (int i = 1; i <= 4; ++i) {
        const std::string &t = p.coordText[static_cast<std::size_t>(i)];
        const int end = i <= 2 ? 12 : 21;
        PrintAt(i % 2 == 1 ? 21 : 22, end + 1 - Len(t), t);
        Pause();
    }
    dxText = subtraction(p, 3, 1);
    PrintAt(21, 31 - Len(dxText), dxText);
    Pause();
    dyText = subtraction(p, 4, 2);
    PrintAt(22, 31 - Len(dyText), dyText);
    Pause();

    StepHeading(3, kStep3, kStep2);
    Pause();
    // The change in x becomes the denominator.
    dxText = changeInX(p);
    Lx = Len(dxText);
    PrintAt(21, 32, "= " + dxText);
    Pause();
    PrintAt(21, 32, " ");
    Move(21, 34, Lx, 1, 4);
    Move(17, 34, Lx, 3, 15);
    Pause();
    // The change in y becomes the numerator.
    dyText = changeInY(p);
    Ly = Len(dyText);
    PrintAt(22, 32, "= " + dyText);
    Pause();
    PrintAt(22, 32, " ");
    Move(22, 34, Ly, 1, 7);
    Move(15, 34, Ly, 3, 15);
    // The bar shrinks to the width of the fraction, and the slope follows it.
    W = std::max(Lx, Ly);
    Lm = Len(p.slopeText);
    Move(16, 30, 1, 3, 11 - W);
    PrintAt(16, 19 + W, " = " + p.slopeText + ".");
    Pause();
    if (p.kind == MissingCoordinate)
        SolveForA();
}

// ---- solving for the missing coordinate -----------------------------------------------------------

void SlopeOfALine::SolveForA()
{
    // The table is wiped and the formula moves down a row.
    Move(23, 1, 39, 1, 5);
    AnimStep(15, 5, 30, 3, 2, 1, 100, 1);
    StepHeading(4, kStep4, kStep3);
    Pause();
    // The work goes on in a copy of the fraction four rows lower.
    AnimStep(16, 19, 20, 3, 2, 4, 100, 0);
    er = 1;
    ht = 1;
    // The slope in parentheses, times the change in x in parentheses.
    Move(21, 22 + W, Lm, 4, 1);
    PrintAt(21, 22 + W, "(");
    PrintAt(21, 23 + W + Lm, ")");
    Move(22, 19, Lx, 4, 6 + W + Lm);
    PrintAt(22, 24 + W + Lm, "(");
    Move(22, 24 + W + Lm, Lx + 1, 1, 1);
    PrintAt(21, 25 + W + Lm + Lx, ")");
    if (problem.hiddenCoord == 2 || problem.hiddenCoord == 4)
        SolveYPath();
    else
        SolveXPath();
    Pause();
}

void SlopeOfALine::SolveYPath()
{
    const Problem &p = problem;
    const int y2 = p.coord[4];
    const bool y1Hidden = p.hiddenCoord == 2;
    // The numerator drops onto the bar.
    Move(20, 19, Ly, 2, 1);
    Pause();
    if (y1Hidden) {
        // y2-a becomes a-y2 and the right side changes its sign.
        Move(21, 18 + Ly, 1, 1, 1);
        Move(20, 18 + Ly, 1, 3, 2);
        Move(21, 19, Ly - 2, 2, 1);
        Move(22, 19, Ly - 2, 4, 2);
        Move(22, 21, Ly - 2, 1, 1);
        if (y2 < 0)
            PrintAt(21, 21, "+");
        Move(20, 19, Ly - 2, 2, 1);
        PrintAt(21, 21 + Ly, "-");
    }
    // The equation begins at column 11: a, the term in columns 12 and 13, "=" in column 15.
    if (y1Hidden && y2 < 0)
        Move(21, 20, 20, 3, 9);
    else
        Move(21, 19, 20, 3, 8);
    Pause();
    // The term crosses the equals sign with its sign turned.
    const int term = y1Hidden ? -y2 : -p.coord[2];
    Move(21, 12, 2, 1, 1);
    Move(20, 12, 2, 4, 3);
    PrintAt(20, 15, term > 0 ? "-" : "+");
    Move(20, 15, 2, 4, Lx + Lm + 6);
    Move(20, 21 + Lx + Lm, 2, 2, 1);
    Move(21, 15, 24, 3, 2);
    Move(21, 11, 28, 1, 1);
    PrintAt(22, 13, "= " + p.answerText + ".");
}

void SlopeOfALine::SolveXPath()
{
    const Problem &p = problem;
    const int x2 = p.coord[3];
    const bool x1Hidden = p.hiddenCoord == 1;
    const std::string V = NumStr(deltaX(p));
    const int v = Len(V);
    const bool negative = deltaX(p) < 0;
    // The slope becomes the denominator under the change in y.
    Move(21, 22 + W, Lm + 2, 2, 1);
    Move(22, 22 + W, Lm + 2, 3, 3 + W);
    Pause();
    // The division is carried out: the fraction collapses into the change in x.
    Move(22, 20 + Lm, 1, 3, 1 + Lm);
    Move(21, 18 + Lx, 1, 3, Lx - 1);
    Move(20, 19, Ly, 2, 1);
    Move(22, 19, Ly, 1, 1);
    Move(21, 20, 1, 3, 1);
    PrintAt(21, 19, V);
    if (Lx != v)
        Move(21, 20 + Lx, 1, 3, Lx - v);
    Move(21, 25 + Lx + Lm, Lx + 1, 3, 3 + Lx + Lm - v);
    PrintAt(21, 22 + v + Lx, " ");
    Pause();
    // The column of the left side's sign: a positive value gets one written before it.
    const int signColumn = negative ? 19 : 18;
    if (!x1Hidden) {
        if (!negative)
            PrintAt(21, 18, "+");
    } else {
        // x2-a becomes a-x2 and the left side changes its sign.
        Move(21, 22 + v, Lx - 2, 2, 1);
        Move(22, 22 + v, Lx - 2, 4, 2);
        Move(21, 21 + v + Lx, 1, 1, 1);
        Move(20, 21 + v + Lx, 1, 3, 2);
        Move(20, 19 + v + Lx, 1, 2, 1);
        Move(22, 24 + v, Lx - 2, 1, 1);
        if (x2 < 0) {
            PrintAt(21, 24 + v, "+");
            Move(21, 23 + v, 20, 3, 1);
        }
        if (!negative) {
            PrintAt(21, 18, "-");
            Pause();
        } else {
            PrintAt(21, 19, " ");
            Pause();
            PrintAt(21, 19, "+");
        }
    }
    // The term crosses to the left side, just before the sign of the value.
    const int term = x1Hidden ? -x2 : -p.coord[1];
    Move(21, 23 + v, 2, 1, 1);
    Move(20, 23 + v, 2, 3, 3);
    int w = 2;
    if (term > 0) {
        PrintAt(20, 20 + v, "-");
    } else {
        PrintAt(20, 20 + v, " ");
        w = 1;
    }
    const int left = signColumn - w;
    Move(20, 22 + v - w, w, 3, 22 + v - signColumn);
    Move(20, left, w, 2, 1);
    Pause();
    // a goes to the front: a = the left side.
    Move(21, 22 + v, 1, 1, 1);
    PrintAt(21, 20 + v, " ");
    Move(20, 22 + v, 1, 3, 26 + v - left);
    Move(20, left - 4, 1, 2, 1);
    PrintAt(21, left - 2, "=");
    Move(21, left - 4, 43 - left, 1, 1);
    PrintAt(22, left - 2, "= " + p.answerText + ".");
}

} // namespace

void The_Slope_of_a_Line()
{
    RunLessonScript<SlopeOfALine>();
}
