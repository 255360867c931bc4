#include "lessons/unit10/simple_inequalities.h"

#include "lessons/unit10/simple_inequalities_model.h"
#include "lessons/unit10/arrow_head.h"
#include "lessons/unit10/problem_screens.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace simple_inequalities;

class SimpleInequalities : public LessonScript {
public:
    SimpleInequalities()
    {
        ListConceptScreens({&SimpleInequalities::Screen1, &SimpleInequalities::Screen2});
    }

protected:
    std::string LessonTitle() const override { return "Simple Inequalities"; }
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
    void Screen2();
    void ShowGraph();
    void DrawGraph();

    Problem problem;
};

// ---- concept screens --------------------------------------------------------------------------

void SimpleInequalities::Screen1()
{
    Locate(3, 1);
    WordWrap38("An \\cinequality\\z is a statement which shows that two quantities "
               "are not equal.  If two quantities are not equal, then one must be "
               "greater than the other.");
    Pause();
    SkipLines();
    WordWrap38("The \\csymbol for equality\\z is =.");
    ovPrint("  examples:  6 = 6 and 7-1 = 5+1.");
    Pause();
    SkipLines();
    WordWrap38("The \\csymbol for inequality\\z is " + chars::NotEqual + ".");
    ovPrint("  examples:  3 " + chars::NotEqual + " 5, -6-2 " + chars::NotEqual + " -5-2.");
    Pause();
    SkipLines();
    WordWrap38("The \\csymbol for less than\\z is <.");
    ovPrint("  examples:  3 < 5, -6 < -4, and -7 < 2.");
    Pause();
    SkipLines();
    WordWrap38("The \\csymbol for greater than\\z is >.");
    ovPrint("  examples:  5 > 3, -4 > -6, and 2 > -7.");
    Pause();
}

void SimpleInequalities::Screen2()
{
    Locate(3, 1);
    ovPrint("Examine the following examples closely.");
    Pause();
    SkipLines();
    WordWrap38(" x > 6 means x is greater than 6.");
    Pause();
    SkipLines();
    WordWrapIndentNarrow(" x " + chars::GreaterOrEqual + " 6 means x is greater than "
                         "or equal to 6.",
                         8, 38);
    Pause();
    SkipLines();
    WordWrap38(" x < 6 means x is less than 6.");
    Pause();
    SkipLines();
    WordWrapIndentNarrow(" x " + chars::LessOrEqual + " 6 means that x is less than "
                         "or equal to 6.",
                         8, 38);
    Pause();
    SkipLines();
    WordWrap38("On the number line, x > 6 represents all numbers to the right "
               "of 6, while x " + chars::GreaterOrEqual + " 6 represents all numbers to the "
               "right of 6 \\cand\\z 6 itself.");
    Pause();
}

// ---- the graph ----------------------------------------------------------------------------------

// A number line from -7.5 to 7.5 with ticks at the whole numbers: below the heading on a problem
// screen, at the top of an example or explanation.
void SimpleInequalities::ShowGraph()
{
    if (unit10_screens::UnderHeading()) {
        picGraph2DPrepare(1, 5, 3, 33, 2.9);
    } else {
        picGraph2DPrepare(1, 3, 4, 33, 2.9);
    }
    DrawNumberLine(1, "noarrows", 2);
}

// The endpoint's circle and the ray. The shaft starts at the circle's rim, so an open circle
// stays hollow; the arrowhead stands at 7.5 or -7.5, beyond the last tick.
void SimpleInequalities::DrawGraph()
{
    platform::Surface &g = frmPR().picGraph2D(1).surface();
    const double n = problem.n();
    g.setFillStyle(problem.closed() ? platform::FillStyle::Solid : platform::FillStyle::Transparent);
    g.circle(n, 0, 0.2);
    const double dir = problem.arrowEnd == -8 ? -1 : 1;
    g.line(n + 0.2 * dir, 0.1, 7.5 * dir, -0.1, std::nullopt, platform::LineBox::BoxFilled);
    unit10_graphs::ArrowHead(g, 7.5 * dir, 7.2 * dir, 0);
}

// ---- the problem --------------------------------------------------------------------------------

void SimpleInequalities::ShowProblem()
{
    ShowGraph();
    DrawGraph();
    PrintAt(9, 1, "Which of the inequalities shown below");
    ovPrint("represents the graph above?");
}

void SimpleInequalities::AskProblem()
{
    // The four signs always stand in the same boxes: A <=, B >=, C <, D >.
    answerMode = -1;
    rp = 15;
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    AnswerCheck();
}

// ---- the worked example -------------------------------------------------------------------------

void SimpleInequalities::ExampleProblem()
{
    ShowGraph();
    DrawGraph();
}

void SimpleInequalities::Explain()
{
    const Problem &p = problem;
    Locate(6.5, 1);
    WordWrap("Let's make an inequality for the above graph.");
    Pause();
    rp = 9;
    cp = 1;
    LocateAt();
    // The reasoning, one sentence at a time with an empty line between them.
    for (const std::string &sentence : {directionSentence(p), comparisonSentence(p),
                                        includeQuestion(p), includeAnswer(p)}) {
        WordWrap(sentence);
        Pause();
        SkipLines();
    }
    WordWrap(rangeSentence(p));
    Pause();
    // The conclusion moves up under the graph, wiping the reasoning on its way.
    AnimStep(22, 1, 40, 2, 1, 13, 30, 1);
    Pause();
    PrintAt(12, 3, "This is written as:");
    rp = 14;
    cp = 17;
    LocateAt();
    ovPrints("x ");
    ovPrints(sign(p));
    ovPrint(NumStr(p.n()) + " ");
    Pause();
}

} // namespace

void Simple_Inequalities()
{
    RunLessonScript<SimpleInequalities>();
}
