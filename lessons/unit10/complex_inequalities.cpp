#include "lessons/unit10/complex_inequalities.h"

#include "lessons/unit10/complex_inequalities_model.h"
#include "lessons/unit10/arrow_head.h"

#include "engine/flow/lesson_kit.h"

#include <cmath>

namespace {

using namespace complex_inequalities;
using platform::LineBox;

class ComplexInequalities : public LessonScript {
public:
    ComplexInequalities() { ListConceptScreens({&ComplexInequalities::Screen1}); }

protected:
    std::string LessonTitle() const override { return "Complex Inequalities"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        makeChoices(problem);
        TakeChoices(problem.choice, problem.rightChoice);
    }
    void ShowProblem() override;
    // Examples and explanations have no heading; the graph stands at their top.
    void ExampleHeading() override {}
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    // The graph blocks the problem and the explanation share.
    void PlaceGraphBox(double top);
    void DrawNumberLineAt();
    void DrawSegmentGraph();
    platform::Surface &graph() { return frmPR().picGraph2D(1).surface(); }
    static double labelLeft(int x);
    void printNumberAt(int x, double y);

    Problem problem;
    double lineY = 0; // the number line drawn on, in the box's units
};

// ---- the concept screen -----------------------------------------------------------------------

void ComplexInequalities::Screen1()
{
    Locate(3, 1);
    WordWrap38("This lesson covers \\ccomplex inequalities\\z.");
    SkipLines();
    WordWrap38("Let's look at some examples.");
    Pause();
}

// ---- the graph ----------------------------------------------------------------------------------

// Graph box 1 placed (its top given in twips), cleared, shown with x from -8 to 8 and y from 3
// to -3, and an empty number line at y = 0.
void ComplexInequalities::PlaceGraphBox(double top)
{
    platform::PictureBox &box = frmPR().picGraph2D(1);
    box.move(2180, top, 8400, 1088);
    box.surface().cls();
    box.refresh();
    platform::Font f = box.surface().font();
    f.size = 8;
    box.surface().setFont(f);
    box.setVisible(true);
    box.surface().setScale(-8, 3, 8, -3);
    lineY = 0;
    DrawNumberLineAt();
}

// Where a number's label under its tick begins: negative numbers further left, for their minus
// sign.
double ComplexInequalities::labelLeft(int x)
{
    return x < 0 ? x - 0.4 : x - 0.1;
}

// A number's label under its tick, its top at y.
void ComplexInequalities::printNumberAt(int x, double y)
{
    platform::Surface &g = graph();
    g.setCurrentX(labelLeft(x));
    g.setCurrentY(y);
    g.print(NumStr(x));
}

void ComplexInequalities::DrawNumberLineAt()
{
    platform::Surface &g = graph();
    g.line(-7.5, lineY, 7.5, lineY);
    for (int x = -7; x <= 7; ++x)
        g.line(x, lineY + 0.5, x, lineY - 0.5);
    for (int x = -6; x <= 6; x += 2)
        printNumberAt(x, lineY - 0.7);
}

// Each end a filled dot (closed) or a hollow ring (open), and the bar between their rims, so
// that a ring stays empty.
void ComplexInequalities::DrawSegmentGraph()
{
    platform::Surface &g = graph();
    const double a = problem.left(), b = problem.right();
    g.setFillStyle(problem.leftClosed() ? platform::FillStyle::Solid : platform::FillStyle::Transparent);
    g.circle(a, lineY, 0.2);
    g.setFillStyle(problem.rightClosed() ? platform::FillStyle::Solid : platform::FillStyle::Transparent);
    g.circle(b, lineY, 0.2);
    g.line(a + 0.2, lineY + 0.1, b - 0.2, lineY - 0.1, std::nullopt, LineBox::BoxFilled);
}

// ---- the problem --------------------------------------------------------------------------------

void ComplexInequalities::ShowProblem()
{
    PlaceGraphBox(2000);
    DrawSegmentGraph();
    Locate(4, 1);
    WordWrap38("Which inequality represents the graph below?");
}

void ComplexInequalities::AskProblem()
{
    answerMode = 2;
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    rp = 12;
    AnswerCheck();
}

// ---- the worked explanation ---------------------------------------------------------------------

void ComplexInequalities::ExampleProblem()
{
    PlaceGraphBox(1305);
    DrawSegmentGraph();
}

void ComplexInequalities::Explain()
{
    const Problem &p = problem;
    PrintAt(2.5, 1, "   Let's make an inequality for the");
    ovPrint("   graph below.");
    Pause();
    PrintAt(15, 1, "  First, start by splitting it into two inequalities.");
    Pause();

    // The box grows downwards, keeping the line already drawn, and takes a taller scale of the
    // same size of unit, so that two more lines fit under the first.
    platform::PictureBox &box = frmPR().picGraph2D(1);
    while (box.height() < 3264) {
        box.setHeight(box.height() + 50);
        Delay(0.05);
    }
    platform::Surface &g = graph();
    g.setScale(-8, 3, 8, -15);
    for (double y : {-6.0, -12.0}) {
        lineY = y;
        DrawNumberLineAt();
        DrawSegmentGraph();
    }
    Pause();

    // The middle line keeps what lies right of the split, the bottom line what lies left of it.
    const double mid = midPoint(p);
    const platform::Color white = platform::colors::White;
    g.line(-8, -3, mid, -9, white, LineBox::BoxFilled);
    g.line(mid, -9, 8, -15, white, LineBox::BoxFilled);
    // Labels the split cuts, so that none is left in pieces. On a whole-number split that number's
    // label is not drawn again on the middle line (only on the bottom line): its right part goes
    // too, its rows only, so that the axis and the bar above it stay (the box's y axis points up,
    // so a text's height in its units is negative). A label that merely begins at the split, or
    // ends there, lies in the part kept and is written again whole.
    const double pixel = std::fabs(g.scaleWidth()) / g.width();
    for (int x = -6; x <= 6; x += 2) {
        const std::string label = NumStr(x);
        const double from = labelLeft(x), to = from + std::fabs(g.textWidth(label));
        if (x == mid)
            g.line(mid, -6.6, to, -6.7 - std::fabs(g.textHeight(label)), white, LineBox::BoxFilled);
        else if (x > mid && from <= mid + pixel)
            printNumberAt(x, -6.7);
        else if (x < mid && to >= mid - pixel)
            printNumberAt(x, -12.7);
    }
    Pause();
    PrintAt(18, 3, "Now draw the individual inequalities.");
    Pause();

    // The axes, ticks and numbers on the cleared sides, drawn again.
    g.line(-7.5, -6, mid, -6);
    for (int x = -7; x < mid; ++x)
        g.line(x, -5.5, x, -6.5);
    for (int x = -6; x < mid; x += 2)
        printNumberAt(x, -6.7);
    g.line(mid, -12, 7.5, -12);
    for (int x = -7; x <= 7; ++x)
        if (x >= mid)
            g.line(x, -11.5, x, -12.5);
    for (int x = -6; x <= 6; x += 2)
        if (x >= mid)
            printNumberAt(x, -12.7);

    // The middle line becomes every number up to the right end, the bottom line every number
    // from the left end on.
    g.setDrawWidth(1);
    g.line(-7.5, -5.9, mid, -6.1, std::nullopt, LineBox::BoxFilled);
    unit10_graphs::ArrowHead(g, -7.5, -7.2, -6);
    g.line(mid, -11.9, 7.5, -12.1, std::nullopt, LineBox::BoxFilled);
    unit10_graphs::ArrowHead(g, 7.5, 7.2, -12);
    Pause();

    Locate(19.7, 1);
    ovPrint("  These represent the inequalities");
    PrintAt(21, 17, rightRay(p));
    PrintAt(22, 17, leftRay(p));
    Pause();

    AnimStep(21, 1, 40, 2, 1, 6, 110, 1);
    Locate(17.7, 1);
    ovPrint("  Notice that in the top number line");
    ovPrint("only the numbers that are included in");
    ovPrint("both separate inequalities are covered.");
    ovPrint("This makes our answer:");
    PrintAt(22, 12, joined(p));
    Pause();

    AnimStep(22, 1, 40, 1, 1, 7, 110, 1);
    PrintAt(17, 3, "This is usually shortened to");
    PrintAt(19, 15, doubleInequality(p));
    Pause();
}

} // namespace

void Complex_Inequalities()
{
    RunLessonScript<ComplexInequalities>();
}
