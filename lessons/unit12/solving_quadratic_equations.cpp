/*
 * Runs the lesson on solving quadratic equations by factoring. A LessonScript subclass supplies
 * seven concept screens, the problem's display and question, and a worked explanation, all through
 * the base class's overrides. Every override reads one Problem, which GenerateProblem replaces and
 * MakeChoices completes with its answer choices. The explanation lists factor pairs of c with
 * their sums until a sum equals b, lifts the found row to the top, and writes the factors and
 * roots from it. Drawing is steered through shared fields such as rp, cp and px1 to py2, which
 * each step sets before Locate, AnimStep or PlotLineStep, so the order of those assignments
 * matters.
 */
#include "lessons/unit12/solving_quadratic_equations.h"

#include "lessons/unit12/solving_quadratic_equations_model.h"

#include "engine/flow/lesson_kit.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using platform::Len;

using namespace solving_quadratic_equations;

// The overrides share the one Problem field: MakeChoices adds the choices to it and the display
// methods read it, so they rely on it having been drawn first.
class SolvingQuadraticEquations : public LessonScript {
public:
    SolvingQuadraticEquations()
    {
        ListConceptScreens({&SolvingQuadraticEquations::Screen1, &SolvingQuadraticEquations::Screen2,
                            &SolvingQuadraticEquations::Screen3, &SolvingQuadraticEquations::Screen4,
                            &SolvingQuadraticEquations::Screen5, &SolvingQuadraticEquations::Screen6,
                            &SolvingQuadraticEquations::Screen7});
    }

protected:
    std::string LessonTitle() const override { return "Solving Quadratic Equations"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        // makeChoices must fill problem.choice and problem.rightChoice before TakeChoices passes
        // them on.
        makeChoices(problem);
        TakeChoices(problem.choice, problem.rightChoice);
    }
    void ShowProblem() override;
    // The worked solution has no heading: it opens with its own sentence.
    void ExampleHeading() override {}
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();
    void Screen4();
    void Screen5();
    void Screen6();
    void Screen7();
    void Line(double x1, double y1, double x2, double y2);
    // Screens 2 and 3: the method's heading card at the top.
    void MethodHeading(const char *method);
    // The rule of screens 2 and 3: a pale cyan card from row `top` to row `bottom` with a red
    // heading, its text to be written in black over the card; RuleEnd ends the writing over the
    // card, waits, and turns the text white again.
    void RuleCard(float top, float bottom, const std::string &heading, float row, float column);
    void RuleEnd();
    // When the table has reached row 23, rows 15 to 22 move up one row over row 14.
    void ScrollTable();
    // One table row: the pair i, j and its sum, the divider continued through the row.
    void TableRow(int i, int j);

    Problem problem;
};

void SolvingQuadraticEquations::Line(double x1, double y1, double x2, double y2)
{
    // The end points go into the shared px1 to py2 before PlotLineStep is called. y runs eight
    // units per text row, as TableRow's 8 * r - 8 to 8 * r - 1 spans row r.
    px1 = x1;
    py1 = y1;
    px2 = x2;
    py2 = y2;
    PlotLineStep();
}

void SolvingQuadraticEquations::MethodHeading(const char *method)
{
    picCommentBoxWithNiceHeadingPrepare(1, colors::PaleCyan, method, 2.7f, 12.5f, "", -1, 0, 18,
                                        colors::Black, colors::White, 2, 8, 8);
    picCommentBoxWithNiceHeadingShow(1);
}

void SolvingQuadraticEquations::RuleCard(float top, float bottom, const std::string &heading,
                                         float row, float column)
{
    // The card fills columns 2 to 39 between the two given rows. SetDontEraseBackground stays in
    // force for the heading and rule text written next, until RuleEnd calls SetEraseBackground.
    ovDrawBoxFilled(top, 2, bottom, 39, colors::PaleCyan);
    SetDontEraseBackground();
    std::string text = heading;
    PrintNiceHeading(0, text, row, column, "", -1, 0, 20, colors::Red, colors::Red, 0, 0);
    SetColor(colors::Black);
}

void SolvingQuadraticEquations::RuleEnd()
{
    SetEraseBackground();
    Pause();
    SetColor(colors::White);
}

// ---- concept screens ------------------------------------------------------------------------

void SolvingQuadraticEquations::Screen1()
{
    Locate(3, 1);
    WordWrap38("The standard form of a \\cquadratic equation\\z in one variable is:");
    SkipLines();
    // The square is given as its font code and converted by SuperscriptCodesToCarets, whereas
    // later screens write ^2^ directly.
    WordWrap(SuperscriptCodesToCarets("          ax\x91 + bx + c = 0"));
    Pause();
    Locate(8, 1);
    WordWrap38("In this lesson we will discuss two methods of solving these equations:");
    SkipLines();
    ovPrint(" " + chars::Bullet + " Using Square Roots");
    ovPrint(" " + chars::Bullet + " Using Factoring");
    Pause();
}

void SolvingQuadraticEquations::Screen2()
{
    MethodHeading("Using Square Roots");
    Locate(5, 1);
    WordWrap38("If the equation can be rewritten in the form:");
    SkipLines();
    WordWrap(SuperscriptCodesToCarets("  x\x91 = a number \\yor\\z (x+b)\x91 = a number"));
    SkipLines();
    WordWrap38("then we can solve the equation by using the following property:");
    Pause();

    RuleCard(13.5f, 21, "EQUALITY PROPERTY OF SQUARE ROOTS", 14.5f, 3);
    Locate(16.5, 4);
    ovPrint("For real numbers a and c, where");
    Locate(17.5, 4);
    ovPrint("c is non-negative:");
    Locate(19.5, 4);
    // The backquotes around c mark the radicand, the same marks radicalMarks makes for the answer
    // boxes.
    ovPrintRadicalExpression("if a^2^ = c then a = `c` or a = -`c`");
    RuleEnd();

    Locate(22.8, 1);
    ovPrint("Let's look at an example:");
    Pause();

    // The empty row 24 slides up under the heading box and clears the screen below it.
    Anim(24, 1, 40, 1, 1, 19, 0, 1);
    Locate(5, 1);
    WordWrap("Solve: y^2^ - 36 = 0");
    Pause();
    // The white box opened here carries the step notes; wbWipe empties it before each new note.
    wbPrepare(18, 36, 5, colors::White, colors::Black);
    wbShow();
    wbWordWrap("Let's rewrite this equation.");
    Pause();
    Locate(7, 1);
    WordWrap("       y^2^ = 36");
    Pause();
    wbWipe();
    wbWordWrap("Let's use the " + Quoted("Equality Property of Square Roots") + ".");
    Pause();
    // Column 8 puts "y =" under the y of row 7, which follows seven spaces.
    Locate(9, 8);
    ovPrintRadicalExpression("y = `36` or  y = -`36`");
    Pause();
    wbWipe();
    wbWordWrap("Let's simplify.");
    Pause();
    Locate(11, 1);
    ovPrint("       y = 6       y = -6");
    Pause();
    wbWipe();
    wbWordWrap("So 6 and -6 are both solutions of the equation y^2^-36=0.  We should always check "
               "any solutions in the original equation.");
    Pause();
}

void SolvingQuadraticEquations::Screen3()
{
    MethodHeading("Using Factoring");
    Locate(5, 1);
    WordWrap38("We can also solve quadratic equations by factoring the quadratic.");
    SkipLines();
    WordWrap38("We do so by applying the following principle:");
    Pause();

    RuleCard(11, 18.5f, "PRINCIPLE OF ZERO PRODUCTS", 11.5f, 6.7f);
    Locate(13.5, 1);
    ovPrint("   If a and b represent real numbers");
    Locate(14.5, 1);
    ovPrint("   and:   ");
    Locate(16, 1);
    ovPrint("             (a)(b) = 0");
    Locate(17.8, 1);
    ovPrint("   then a=0 or b=0 or both.");
    RuleEnd();

    Locate(20, 1);
    WordWrap38("To use the principle, we set each factor of the quadratic equal to "
               "zero and solve.  We obtain one solution for each factor.");
    Pause();
}

void SolvingQuadraticEquations::Screen4()
{
    Locate(3, 1);
    WordWrap38("In the remainder of this lesson we will use factoring to "
               "solve quadratic equations.");
    Pause();
    Locate(7, 1);
    WordWrap38("Let's now review how to factor quadratics.");
    Pause();
}

void SolvingQuadraticEquations::Screen5()
{
    Locate(3, 1);
    WordWrap38("To learn how to factor quadratics, let's recall how we multiply "
               "two binomials.  If we multiply the binomials (x+m) and (x+n), "
               "here's what we get:");
    SkipLines();
    WordWrap("   (x + m)(x + n) = x^2^ + (m+n)x + mn");
    Pause();
    Locate(11, 1);
    WordWrap38("If we examine the right hand side, we see that the coefficient of " +
               Quoted("x") +
               " is m+n.  This is just the sum of the constant "
               "terms, m and n, on the left hand side.  And the constant term on "
               "the right side is mn, which is the product of the two constant "
               "terms on the left.");
    Pause();
}

void SolvingQuadraticEquations::Screen6()
{
    Locate(3, 1);
    WordWrap38("We'll use this knowledge to help factor quadratics.");
    Pause();
    Locate(6, 1);
    WordWrap38("We'll first look at the constant term and identify possible "
               "factors of it.  Then we'll see which of those pairs of factors "
               "will add up to equal the coefficient of the " +
               Quoted("x") + " term.");
    Pause();
}

void SolvingQuadraticEquations::Screen7()
{
    Locate(2.5, 1);
    WordWrap38("Let's try to factor this quadratic:");
    SkipLines();
    WordWrap("              x^2^ + 5x + 6");
    Pause();
    Locate(6.5, 1);
    WordWrap38("First let's find possible factors of 6, which is the constant "
               "term on the right.");
    Pause();
    Locate(10.2, 1);
    ovPrint("Here are the possible factors:");
    SkipLines();
    for (const char *pair : {" 1 and  6", "-1 and -6", " 2 and  3", "-2 and -3"})
        ovPrint(pair);
    Pause();
    Locate(17, 1);
    WordWrap38("We want to find the pair of factors which adds to 5, which is the "
               "coefficient of x.");
    Pause();
    const char *sums[] = {"Sum =  7", "Sum = -7", "Sum =  5", "Sum = -5"};
    // The sums go beside the four pairs at rows 12.2 to 15.2, one per Pause.
    for (int i = 0; i < 4; ++i) {
        Locate(12.2 + i, 12);
        ovPrint(sums[i]);
        Pause();
    }
    // Row 14.4 and the arrow at 14.2 point at the third pair, 2 and 3, whose sum is 5.
    lblNotesPrepare(1, 14.4f, 27, " The Right Pair ", colors::White, colors::Red, "", -1, 0, 14);
    lblNotesShow(1);
    ovDrawArrow1Segment(14.2, 30, 14.2, 22, colors::Cyan, "NA", "A");
    Pause();
    Locate(20.5, 1);
    ovPrint("Now we can factor our quadratic:");
    SkipLines();
    WordWrap("      x^2^ + 5x + 6 = (x + 2)(x + 3)");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------------

void SolvingQuadraticEquations::ShowProblem()
{
    Locate(4, 1);
    WordWrap38("Solve the following quadratic equation by factoring:");
    // Centred on the text's length, so an odd length starts at a half column.
    Locate(7.5, 20 - problem.length() / 2.0 - 2);
    WordWrap(SuperscriptCodesToCarets(problem.quadraticText + " = 0"));
}

void SolvingQuadraticEquations::AskProblem()
{
    answerMode = 2;
    rp = 12;
    picAnswerSetParameters(3, 14, 1, 21, 0, AnswerBoxColumns, 50, 27, "Courier New",
                           answerFontSize(problem));
    AnswerCheck();
}

// ---- the example and the explanation ----------------------------------------------------------

void SolvingQuadraticEquations::ExampleProblem()
{
    Locate(2, 1);
    WordWrap38("Let's try to solve this quadratic equation by factoring:");
    Locate(5, 20 - problem.length() / 2 - 2);
    WordWrap(SuperscriptCodesToCarets(problem.quadraticText + " = 0"));
    Pause();
}

void SolvingQuadraticEquations::ScrollTable()
{
    // Only at row 23 does it act: AnimStep runs with rp = 15 and the other values Explain set
    // before the table, and the next row is then written at 22, so the table never goes below row
    // 22.
    if (rp != 23)
        return;
    rp = 15;
    cp = 1;
    AnimStep();
    rp = 22;
}

void SolvingQuadraticEquations::TableRow(int i, int j)
{
    // Each number is right-aligned by starting at its end column minus its length: for i = -3, Len
    // is 2 and "-3," starts at column 5. The second number ends at column 14 and the sum at column
    // 26.
    const int r = static_cast<int>(rp);
    const std::string first = NumStr(i), second = NumStr(j), sum = NumStr(i + j);
    Locate(r, 7 - Len(first));
    ovPrint(first + ",");
    Locate(r, 15 - Len(second));
    ovPrint(second);
    // The divider at x 136 covers y 8r - 8 to 8r - 1, which is row r alone, carrying on the line
    // drawn above the table.
    Line(136, 8 * r - 8, 136, 8 * r - 1);
    Locate(r, 27 - Len(sum));
    ovPrint(sum);
    // rp moves on to the next row, so after the loop it is one past the last row written.
    rp = rp + 1;
}

void SolvingQuadraticEquations::Explain()
{
    const int b = problem.b, c = problem.c, m = problem.m, n = problem.n;
    Locate(7, 1);
    ovPrint("In order to solve this quadratic");
    ovPrint("equation, we must first find its");
    ovPrint("factors.");
    Pause();

    // Three rows of 40 spaces blank the previous sentence before the new one is written at row 7.
    Locate(7, 1);
    for (int i = 0; i < 3; ++i)
        ovPrint(std::string(40, ' '));
    Locate(7, 1);
    ovPrint("Let's look at factors of " + NumStr(c) + " and ");
    ovPrint("continue until we find two whose sum");
    ovPrint("is equal to " + NumStr(b) + ".");
    Pause();

    Locate(11, 2);
    ovPrint("Factors of " + NumStr(c));
    Locate(11, 22);
    ovPrint("Sum of factors");
    Locate(12, 2);
    ovPrint("(possible m & n's)");
    Locate(12, 22);
    ovPrint("(m + n)");
    // The rule at y 100 lies in row 13 (96 to 103), and the divider from 80 to 111 spans rows 11
    // to 14, between the two column headings.
    Line(4, 100, 240, 100);
    Line(136, 80, 136, 111);

    // The pairs i, c / i and -i, -c / i with their sums until the sum is b: since |m| <= |n|,
    // the pair (m, n) turns up at i = |m|.
    rp = 14;
    // These values stay in place for every ScrollTable inside the loop; Explain sets its own
    // values again before the animations after it.
    dr = 1;
    ds = 1;
    ht = 8;
    sp = 130;
    wd = 40;
    er = 1;
    // Only i up to floor(√|c|) is tried. For c = 6, top is 2, so i = 1 writes 1, 6 and -1, -6, and
    // i = 2 writes 2, 3, whose sum of 5 ends the loop when b is 5.
    const int top = static_cast<int>(std::floor(std::sqrt(static_cast<double>(std::abs(c)))));
    for (int i = 1; i <= top; ++i) {
        // c % i is 0 for negative c too, and c / i is then exact: c = -8, i = 2 gives the pairs 2,
        // -4 and -2, 4.
        if (c % i != 0)
            continue;
        ScrollTable();
        TableRow(i, c / i);
        // The delay follows only the positive pair of each i.
        Delay(1);
        // Each break leaves the loop right after the row whose sum is b, so that row is the last
        // one written.
        if (i + c / i == b)
            break;
        ScrollTable();
        TableRow(-i, -c / i);
        if (-i - c / i == b)
            break;
    }

    // Stepping rp back by one lands on the found row, which the > and < then bracket.
    rp = rp - 1;
    Locate(rp, 1);
    ovPrint(">");
    Locate(rp, 28);
    ovPrint("<");
    Pause();

    // The found row slides up to row 7 over everything above it; then "<" closes up on the pair.
    cp = 1;
    wd = 40;
    ht = 1;
    dr = 1;
    sp = 100;
    // rp - 7 is the number of rows from the found row up to row 7, for example 9 for a pair found
    // on row 16.
    ds = rp - 7;
    AnimStep();
    rp = 7;
    cp = 28;
    wd = 1;
    dr = 3;
    ds = 12;
    sp = 100;
    AnimStep();

    // Both factor texts are built once and used in the sentence and in the two equations below.
    const std::string firstFactor = factorText(m), secondFactor = factorText(n);
    Locate(9, 1);
    ovPrint("  These are our values for m and n;");
    ovPrint("therefore, our factors must be");
    Locate(12, 5);
    ovPrint(firstFactor + " and " + secondFactor);
    Pause();

    Locate(14, 1);
    ovPrint("Now we set each of these factors equal  to zero and solve.");
    Pause();

    Locate(17, 3);
    ovPrint(firstFactor + " = 0");
    Locate(17, 20);
    ovPrint(secondFactor + " = 0");
    Pause();

    // Each "=" under the "=" of its factor's line.
    Locate(19, 8 + Len(NumStr(std::abs(m))));
    ovPrint("x = " + NumStr(-m));
    // The roots printed are -m and -n. For m = 12, the first "x =" moves from column 8 to column
    // 10, and the second moves right of column 25 in the same way.
    Locate(19, 25 + Len(NumStr(std::abs(n))));
    ovPrint("x = " + NumStr(-n));
    Pause();

    Locate(21, 1);
    ovPrint("Always remember to check your solutions");
    ovPrint("in the original equation.");
    Pause();
}

} // namespace

void Solving_Quadratic_Equations()
{
    // The lesson's one outside entry: it runs the script class defined above.
    RunLessonScript<SolvingQuadraticEquations>();
}
