#include "lessons/unit08/equation_of_a_line.h"

#include "lessons/unit08/equation_of_a_line_model.h"
#include "lessons/unit08/graph_box_blocks.h"

#include "engine/flow/lesson_kit.h"

#include <cstdlib>
#include <string>

namespace {

using platform::Len;
using namespace equation_of_a_line;
using unit08_lines::HideGraph;

class EquationOfALine : public LessonScript {
public:
    EquationOfALine() { ListConceptScreens({&EquationOfALine::Screen1}); }

protected:
    std::string LessonTitle() const override { return "The Equation of a Line"; }
    // The example builds and compares the choices as the problem does, so both draw alike.
    void GenerateProblem() override
    {
        numChoices = 5;
        problem = generateProblem(numChoices);
    }
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void SlopeFromPoints();
    void BFromPoints();
    void Assemble();

    Problem problem;
    int numChoices = 0;
};

// ---- the concept screen ---------------------------------------------------------------------------

void EquationOfALine::Screen1()
{
    Locate(3, 1);
    ovPrint("A straight line can be represented by");
    ovPrint("an equation in this form:");
    Pause();
    gScreenStart = 0;
    Locate(6, 12);
    SetColor(colors::Cyan);
    ovPrint("y = mx + b");
    SetColor(colors::White);
    Pause();
    Locate(8, 1);
    ovPrint("    where m is the slope of the line");
    ovPrint("    and b is the y-intercept");
    Pause();
    Locate(11, 1);
    ovPrint("    The " + Quoted("y-intercept") + " is the value");
    ovPrint("    of y at the point where the line");
    ovPrint("    crosses the y-axis.");
    Pause();
    Locate(15, 1);
    ovPrint("Let's look at some examples of the");
    ovPrint("equation of a straight line.");
    Pause();
}

// ---- the problem ----------------------------------------------------------------------------------

void EquationOfALine::ShowProblem()
{
    rp = 5;
    cp = 1;
    LocateAt();
    for (const std::string &row : givenRows(problem))
        ovPrint(row);
    rp = 9;
    LocateAt();
    ovPrint(questionRow());
}

void EquationOfALine::AskProblem()
{
    answerMode = 2;
    rp = 13;
    picAnswerSetParameters(2, 13, 1, 21, 0, 17, 50, 27, std::string("TNR"), 18);
    for (int k = 1; k <= 4; ++k)
        choiceText(k) = boxText(problem.choice[static_cast<std::size_t>(k)]);
    choiceText(5) = problem.choice[5];
    rightChoice = problem.rightChoice;
    AnswerCheck();
    HideGraph();
}

// ---- the worked example -----------------------------------------------------------------------------

void EquationOfALine::ExampleProblem()
{
    ShowProblem();
    Pause();
}

void EquationOfALine::Explain()
{
    rp = 11;
    LocateAt();
    if (problem.kind == SlopeAndIntercept) {
        ovPrint("You are given");
        ovPrint("");
        ovPrint("m = " + problem.slopeText);
        ovPrint("");
        ovPrint("b = " + problem.bText);
        rp = 15;
    } else {
        ovPrint("Solve for m and b.");
        rp = 13;
        cp = 1;
        SlopeFromPoints();
        rp = 15;
        cp = 1;
        Pause();
        BFromPoints();
    }
    Pause();
    PrintAt(17, 1, "The equation is y=mx+b");
    Pause();
    Assemble();
    Pause();
}

// The slope worked from the two points; it ends beside "m =" on row 13, its value from column 5.
void EquationOfALine::SlopeFromPoints()
{
    LocateAt();
    ovPrint("    Change in y");
    ovPrint("m =");
    ovPrint("    Change in x");
    rp = 14;
    px1 = 28;
    py1 = rp * 8 - 4;
    px2 = 103;
    py2 = py1;
    PlotLineStep();
    Pause();
    const std::string dyText = slopeNumerator(problem), dxText = slopeDenominator(problem);
    PrintAt(13, 19, dyText);
    PrintAt(14, 17, "=");
    PrintAt(15, 19, dxText);
    px1 = 28 + 103 - 6;
    px2 = px1 + 28;
    PlotLineStep();
    PrintAt(14, 24, "= " + problem.slopeText + ".");
    Pause();
    const int Lm = Len(problem.slopeText);
    AnimStep(13, 26, Lm + 1, 3, 3, 21, 0, er);
    AnimStep(14, 1, 39, 1, 1, 1, 0, 1);
    rp = 13;
}

// b read off the point on the y-axis; it ends after "b = " on row 15, from column 5.
void EquationOfALine::BFromPoints()
{
    LocateAt();
    ovPrint("b = y when x is 0");
    Pause();
    PrintAt(15, 19, "= " + NumStr(problem.b()) + ".");
    Pause();
    AnimStep(15, 21, Len(problem.bText) + 1, 1, 3, 16, 0, er);
}

// m and b move into the letters of "The equation is y=mx+b" on row 17.
void EquationOfALine::Assemble()
{
    const int Lm = Len(problem.slopeText), Lb = Len(problem.bText);
    const bool wholeSlope = problem.slopeText.find('/') == std::string::npos;
    const int w = wholeSlope ? Lm : Lm + 2;
    // b: a copy one row up, across to the "+b" of the equation, and down into it.
    AnimStep(15, 1, Lb + 4, 1, 1, 1, 0, 0);
    AnimStep(14, 1, Lb + 4, 1, 4, 20, 0, 1);
    Pause();
    AnimStep(14, 25, Lb + 4, 1, 3, 4, 0, 1);
    int c = 21;
    if (problem.b() > 0) {
        AnimStep(14, 21, Lb + 4, 1, 4, 1, 0, 1);
        c = 22;
    }
    AnimStep(14, c, Lb + 4, 1, 2, 3, 0, 1);
    // m: a copy one row up and across; a fraction gets parentheses.
    AnimStep(13, 1, Lm + 4, 1, 1, 1, 0, 0);
    AnimStep(12, 1, Lm + 4, 1, 4, 18, 0, 1);
    if (!wholeSlope) {
        PrintAt(12, 23 + Lm, ")");
        AnimStep(12, 23, Lm + 4, 1, 4, 1, 0, 1);
        PrintAt(12, 23, "(");
    }
    Pause();
    AnimStep(12, 23, w, 1, 3, 4, 0, 1);
    AnimStep(17, 20, w + 8, 1, 4, w - 1, 0, 1);
    AnimStep(12, 19, w, 1, 2, 5, 0, 1);
    // A slope of 1 or -1 is written without its digit.
    if (problem.slopeText == "1" || problem.slopeText == "-1")
        AnimStep(17, 19 + Lm, w + 5, 1, 3, 1, 0, 1);
}

} // namespace

void The_Equation_of_a_Line()
{
    RunLessonScript<EquationOfALine>();
}
