/*
 * Plays "The Quadratic Formula" lesson through the LessonScript hooks. Three concept screens lead
 * in: the second derives the formula by animated completing the square beside a wiper box of
 * commentary, and the third shows the formula on a card with the discriminant rules. Problems come
 * from the model's drawProblem, which also fixes the box order and the right choice; MakeChoices
 * only copies them, and examples draw a bare equation. Explain works on problem.shown: it copies
 * a, b and c into the discriminant, evaluates it, places the values in the formula and simplifies,
 * stopping early when D is negative. The helpers share the cursor and animation fields rp, cp, wd,
 * ht, dr, ds, er and sp.
 */
#include "lessons/unit12/quadratic_formula.h"

#include "lessons/unit12/quadratic_formula_model.h"
#include "lessons/unit12/root_choices.h"

#include "engine/flow/lesson_kit.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using namespace quadratic_formula;

class QuadraticFormula : public LessonScript {
public:
    QuadraticFormula()
    {
        ListConceptScreens({&QuadraticFormula::Screen1, &QuadraticFormula::Screen2,
                            &QuadraticFormula::Screen3});
    }

protected:
    std::string LessonTitle() const override { return "The Quadratic Formula"; }
    // The square is written as the lesson font's single code. Explain prints this text at row 10
    // and animates a copy of it.
    void StartUp() override { discriminantText = "b\x91 - 4ac"; }
    // A problem, and the explanation of one, make every draw of the problem part, choices and
    // shuffle included, so that the explanation works the equation that was shown even when the
    // problem was drawn again; an example draws one equation.
    void GenerateProblem() override
    {
        // Screen type 4 is treated as the example. shown and source then hold one generated
        // equation, and no box order is drawn.
        if (gScreenType == 4) {
            problem = Problem{};
            problem.shown = problem.source = generateProblem();
        } else {
            problem = drawProblem();
        }
    }
    void MakeChoices() override
    {
        for (int k = 1; k <= 5; ++k)
            choiceOrder(k) = problem.order[static_cast<std::size_t>(k)];
        // Unlike the completing-the-square lesson, the right choice is not fixed: drawProblem
        // supplied it together with the shuffle.
        rightChoice = problem.rightChoice;
    }
    void ShowProblem() override;
    // The worked example has no heading: it opens with its own sentence.
    void ExampleHeading() override {}
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();
    // A commentary of the derivation in the wiper box, then the wait.
    void Commentary(const std::string &text);
    void Brace(double column, double width);
    // The commentary under the divider line, then the wait.
    void Comment(const std::string &text);
    // The divider line slides down over rows 18 to 23 and back: the comment is wiped.
    void SweepDivider();
    void At(double r, double c, const std::string &s);

    Problem problem;
    std::string discriminantText;
};

void QuadraticFormula::At(double r, double c, const std::string &s)
{
    Locate(r, c);
    ovPrint(s);
}

// ---- concept screens ------------------------------------------------------------------------

void QuadraticFormula::Screen1()
{
    Locate(3, 1);
    WordWrap38("In previous lessons we have learned several ways to solve quadratic equations.");
    Pause();
    SkipLines();
    WordWrap38("There is another method we can use\rto solve quadratic equations:\r"
               "the \\cQuadratic Formula\\z.");
    Pause();
    SkipLines();
    WordWrap38("Next we'll see how to derive the \\cQuadratic Formula\\z.");
    Pause();
}

void QuadraticFormula::Commentary(const std::string &text)
{
    // Each commentary replaces the text in the wiper box and waits, so the animation after it
    // starts only after the Pause.
    wbWipe();
    wbWordWrap(text);
    Pause();
}

void QuadraticFormula::Brace(double column, double width)
{
    // Each bracket is drawn at row 10.5, under the working row. The simplified result is printed
    // below it and then carried into the equation by Anim2.
    DrawBracketSet(10.5f, static_cast<float>(column), static_cast<float>(width), 6, 3, 2, -1,
                   colors::White);
}

void QuadraticFormula::Screen2()
{
    const std::string pm = chars::PlusOrMinus;
    Locate(8, 6);
    WordWrap("ax^2^ + bx + c = 0");
    wbPrepare(18, 38, 6, colors::PaleCyan, colors::Black);
    wbShow();
    wbWipe();
    wd = 1;
    ht = 1;
    dr = 4;
    ds = 5;
    sp = 75;
    er = 1;

    wbLocate(1, 1);
    wbWordWrap("We'll start with the general form of a quadratic equation, shown above.");
    Pause();
    wbWipe();
    wbWordWrapNarrow("We'll use the method of \\rcompleting the square\\z to solve this quadratic "
                     "equation.",
                     36);
    Pause();

    // Every term divided by a: an "a" travels under the terms, leaving one under each bar.
    Commentary("The first step in completing the square is to divide by the coefficient of the "
               "first term, which is " + Quoted("a") + ".");
    At(10, 1, "a");
    Delay(0.75);
    AnimStep(10, 1, 1, 1, 4, 5, 75, 1);
    // The "a" steps one column, a copy is printed where it stood, and it then travels the rest of
    // the way to the next bar. From column 6 it steps to 7 and then 12 - 6 - 1 = 5 more to 12. The
    // fourth column has no next one, so its bar is printed after the loop.
    const int columns[] = {6, 12, 17, 21};
    for (int i = 0; i < 3; ++i) {
        const int col = columns[i];
        At(9, col, "-");
        AnimStep(10, col, 1, 1, 4, 1, 75, 1);
        At(10, col, "a");
        AnimStep(10, col + 1, 1, 1, 4, columns[i + 1] - col - 1, 75, 1);
    }
    At(9, 21, "-");
    for (int col : columns)
        AnimStep(8, col, 1, 3, 1, 1, 75, 1);
    Pause();

    Commentary("Notice that this expression can be simplified.");
    sp = 255;
    AnimStep(7, 5, 1, 3, 4, 1, 255, 1);
    AnimStep(9, 21, 1, 1, 1, 1, 255, 1);
    AnimStep(7, 21, 1, 1, 2, 1, 255, 1);
    sp = 75;
    Pause();

    Commentary("Now, we subtract the constant term from both sides of the equation.");
    AnimStep(8, 19, 3, 1, 4, 4, 75, 1);
    At(8, 19, "- -");
    At(7, 21, "c");
    At(9, 21, "a");
    At(8, 27, "- -");
    At(7, 29, "c");
    At(9, 29, "a");
    Pause();

    // The left side collapses to 0 under this bracket, and the two moves that follow carry the
    // result up.
    Brace(16, 7);
    At(11, 19, "0");
    Pause();
    Anim(11, 16, 7, 1, 1, 4, 200, 1);
    Anim(7, 16, 7, 1, 2, 1, 200, 1);
    Pause();

    Commentary("We can remove the zero terms from both sides of the equation.");
    Anim(7, 27, 3, 3, 3, 2, 250, 1);
    Anim(7, 23, 5, 3, 3, 8, 250, 1);
    Pause();

    Commentary("Next we add the square of half of the coefficient of the " + Quoted("x") +
               " term to both sides.");
    Anim(7, 15, 5, 3, 4, 6, 200, 1);
    At(8, 15, "+");
    Locate(8, 17);
    PrintFraction("b^2^", "4a^2^");
    Anim2(7, 23, 3, 3, 4, 4.5, 200, 1);
    Anim2(7, 29, 3, 3, 4, 0.5, 200, 1);
    Locate(8, 23);
    PrintFraction("b^2^", "4a^2^");
    Pause();

    Commentary("Simplify the expression on the right side of the equation.");
    Brace(23, 8);
    Locate(12.5, 23);
    PrintFraction("b^2^ - 4ac", "4a^2^");
    Pause();
    Anim2(11.5, 23, 8, 3, 1, 4.5, 200, 1);
    Pause();

    Commentary("Next, we factor the left side of the equation.");
    Brace(7, 13);
    Locate(12.5, 10);
    WordWrap("(x +   )^2^");
    Locate(12.5, 15);
    PrintFraction("b", "2a");
    Pause();
    Anim2(11.5, 7, 14, 3, 1, 4.5, 200, 1);
    Anim2(7, 10, 9, 3, 4, 1, 200, 1);
    Pause();

    Commentary("Next, take the square root of each side of the equation.");
    At(8, 3, "x +");
    Locate(8, 7);
    PrintFraction("b", "2a");
    Locate(8, 33);
    // The backticks mark what stands under the radical sign, here b² - 4ac.
    ovPrintRadicalFraction(pm + "`b^2^-4ac`", "2a");
    Pause();
    Anim(7, 3, 6, 3, 4, 11, 200, 1);
    Anim(6, 33, 8, 4, 3, 10, 200, 1);
    Pause();

    Commentary("In order to solve for " + Quoted("x") +
               ", subtract \\rb/2a\\z from each side of the equation.");
    Anim(7, 14, 8, 3, 3, 7, 200, 1);
    Anim(7, 7, 6, 3, 3, 5, 200, 1);
    At(8, 9, "-");
    Locate(8, 11);
    PrintFraction("b", "2a");
    At(8, 16, "-");
    Locate(8, 18);
    PrintFraction("b", "2a");
    At(8, 21, "+");
    Pause();

    Commentary("Simplify the left and right sides of the equation.");
    Brace(2, 11);
    At(12.5, 7, "x");
    Brace(16, 15);
    Locate(12.5, 16.5);
    ovPrintRadicalFraction("-b " + pm + " `b^2^ - 4ac`", "2a");
    Pause();
    Anim2(11, 2, 11, 3, 1, 4.5, 200, 1);
    Anim2(8, 7, 1, 1, 4, 5, 200, 1);
    Anim2(11, 16, 15, 4, 1, 4.5, 200, 1);
    Pause();

    Commentary("This formula, called the \\rQuadratic Formula\\z, can be used to find the roots "
               "of any quadratic equation.");
}

void QuadraticFormula::Screen3()
{
    // As on the other cards, the box is drawn first and the background is left unerased while the
    // heading and the formula print on it.
    ovDrawBoxFilled(2.5f, 3.5f, 8, 37, colors::PaleCyan);
    SetDontEraseBackground();
    std::string heading = "Quadratic Formula";
    PrintNiceHeading(0, heading, 2.9f, 12, "", -1, 0, 24, colors::Red, colors::White, 2, 0);
    SetColor(colors::Black);
    At(6.5, 12, "x = ");
    Locate(6.5, 16);
    ovPrintRadicalFraction("-b " + chars::PlusOrMinus + " `b^2^ - 4ac`", "2a");
    SetEraseBackground();
    SetColor(colors::White);
    Locate(10, 1);
    WordWrap38("Now let's examine the expression inside the square root.  This expression is "
               "called the \\ydiscriminant\\z.");
    Pause();
    SkipLines();
    WordWrapIndentNarrow("If \\yb^2^ - 4ac\\z > 0, the equation has two real-number solutions.", 3,
                         38);
    Pause();
    SkipLines();
    WordWrapIndentNarrow("If \\yb^2^ - 4ac\\z < 0, the equation has no real-number solution.", 3,
                         38);
    Pause();
    SkipLines();
    WordWrapIndentNarrow("If \\yb^2^ - 4ac\\z = 0, the equation has one real-number solution.", 3,
                         38);
    Pause();
}

// ---- the problem ------------------------------------------------------------------------------

void QuadraticFormula::ShowProblem()
{
    Locate(4, 1);
    WordWrap("Solve the quadratic equation below using the quadratic formula.");
    // Centred on the raw length: an odd length starts at a half column.
    rp = 7;
    // Half of the raw length is taken as a double, so an odd-length equation starts at a half
    // column: 17 characters start at 11.5.
    cp = 20 - problem.shown.equationText.size() / 2.0;
    LocateAt();
    WordWrap(SuperscriptCodesToCarets(problem.shown.equationText));
}

void QuadraticFormula::AskProblem()
{
    // The fifth box reads "No real roots" instead of "None of the above".
    unit12::ShowRootChoices(problem.choice, choiceOrder, "No real roots");
    AnswerCheckOwnBoxes();
}

// ---- the worked example -------------------------------------------------------------------------

void QuadraticFormula::Comment(const std::string &text)
{
    // Comment always starts at row 19, column 1, below the divider; SweepDivider wipes it before
    // the next Comment.
    rp = 19;
    cp = 1;
    LocateAt();
    WordWrapIndentNarrow(text, 3, 38);
    Pause();
}

void QuadraticFormula::SweepDivider()
{
    // The no-argument AnimStep reads these fields. It first moves a 36-column, one-row block from
    // row 17 with dr 2 and ds 6, then from row 23 with dr 1. The fields stay set after the sweep.
    er = 1;
    rp = 17;
    cp = 3;
    wd = 36;
    ht = 1;
    dr = 2;
    ds = 6;
    AnimStep();
    rp = 23;
    dr = 1;
    AnimStep();
}

void QuadraticFormula::ExampleProblem()
{
    const Equation &e = problem.shown;
    Locate(3, 1);
    WordWrap("Use the quadratic formula to find the roots of this equation:");
    // Integer halving centres the equation on a whole column, unlike ShowProblem.
    Locate(6, 20 - static_cast<int>(e.equationText.size()) / 2);
    WordWrap(SuperscriptCodesToCarets(e.equationText));
    px1 = 14;
    py1 = 135;
    px2 = 265;
    py2 = 135;
    // This is the divider line at fine-grid y 135, from x 14 to 265, that Comment writes below.
    PlotLineStep();
    Pause();
}

void QuadraticFormula::Explain()
{
    const Equation &e = problem.shown;
    const int a = e.a, b = e.b, c = e.c, D = e.d;
    // Widths in characters include a minus sign: a = -3 gives La = 2. Every move below shifts with
    // them.
    const int La = digits(a), Lb = digits(b), Lc = digits(c), Ld = digits(D);

    Comment("  We begin by assigning values to a, b, and c.");
    const char *letters[] = {"a", "b", "c"};
    const int values[] = {a, b, c};
    // The labels start at columns 4, 17 and 30, so their values begin at 8, 21 and 34, the columns
    // the later moves pick them up from.
    for (int i = 1; i <= 3; ++i)
        At(8, 13 * i - 9, std::string(letters[i - 1]) + " = " + NumStr(values[i - 1]));
    Pause();
    SweepDivider();

    Comment("  Now, we use these values to evaluate the discriminant.");
    Locate(10, 16);
    WordWrap(SuperscriptCodesToCarets(discriminantText));
    Pause();
    SweepDivider();

    Comment("  Let's work with a copy of the discriminant.");
    // Moves whose last argument (erase, as Move names it) is 0 take a value without clearing its
    // source: M1, M2, M6, M11, M22 and M26. The originals therefore remain for the formula step.
    AnimStep(10, 16, 8, 1, 2, 2, 100, 0); // M1
    er = 1;
    Pause();
    SweepDivider();

    Comment("  Now plug in the values for a, b, and c.");
    AnimStep(8, 21, Lb, 1, 2, 1, 100, 0);       // M2
    AnimStep(9, 21, Lb, 1, 3, Lb + 5, 100, 1);  // M3
    AnimStep(9, 16 - Lb, Lb, 1, 2, 3, 100, 1);  // M4
    // A negative b is bracketed by "(" at column 13 and ")" at column 16 before it is squared. A
    // positive b takes one more move instead.
    if (b < 0) {
        At(12, 13, "(");
        At(12, 16, ")");
    } else {
        AnimStep(12, 16 - Lb, Lb, 1, 4, 1, 100, 1); // M5
    }
    Delay(0.5);
    AnimStep(8, 8, La, 1, 2, 3, 100, 0);   // M6
    AnimStep(11, 8, La, 1, 4, 15, 100, 1); // M7
    AnimStep(12, 22, 2, 1, 4, 1, 100, 1);  // M8
    At(12, 22, chars::Dot);
    AnimStep(12, 24, 1, 1, 4, La, 100, 1); // M9
    At(12, 23 + La, chars::Dot);
    AnimStep(11, 23, La, 1, 2, 1, 100, 1); // M10
    Delay(0.5);
    AnimStep(8, 34, Lc, 1, 2, 3, 100, 0);           // M11
    AnimStep(11, 34, Lc, 1, 3, 10 - La, 100, 1);    // M12
    AnimStep(11, 24 + La, Lc, 1, 2, 1, 100, 1);     // M13
    Delay(0.5);
    // The result starts after the copied a, the two dots and the copied c. For a = 2 and c = -3 it
    // goes at column 25 + 1 + 2 = 28.
    At(12, 25 + La + Lc, "= " + NumStr(D));
    Pause();
    AnimStep(12, 25 + La + Lc, Ld + 2, 1, 1, 2, 100, 1);       // M14
    AnimStep(10, 25 + La + Lc, Ld + 2, 1, 3, La + Lc, 100, 1); // M15
    Pause();
    AnimStep(17, 3, 36, 1, 1, 6, 100, 1); // M16
    AnimStep(11, 3, 36, 1, 2, 6, 100, 1); // M17

    // A negative discriminant ends the explanation here with no formula shown; D = 0 goes on to
    // the formula.
    if (D < 0) {
        Locate(12, 3);
        WordWrap("Since the discriminant is \\ynegative\\z, there are \\yno real roots\\z.");
        Pause();
        return;
    }
    SweepDivider();
    Locate(13, 13);
    ovPrintRadicalFraction("-b " + chars::PlusOrMinus + " `b^2^ - 4ac`", "  2a");
    Comment("  Now, we put the values into the quadratic formula.");
    AnimStep(10, 27, Ld, 1, 2, 2, 100, 1);                          // M18
    AnimStep(12, 27, Ld, 1, 3, Ld, 100, 1);                         // M19
    AnimStep(11, 27 - Ld, Ld + 1, 3, 3, 8 - Ld, 100, 1);            // M20
    // The distance 5 - floor((Ld + 1)/2) is 4 when D has one or two characters and 3 when it has
    // three.
    AnimStep(14, 20, 2, 1, 3, 5 - std::floor((Ld + 1) / 2.0), 100, 1); // M21
    Pause();
    AnimStep(8, 21, Lb, 1, 2, 1, 100, 0);      // M22
    AnimStep(9, 21, Lb, 1, 3, Lb + 6, 100, 1); // M23
    AnimStep(9, 15 - Lb, Lb, 1, 2, 3, 100, 1); // M24
    if (b < 0)
        AnimStep(12, 12, 1, 2, 4, 1, 100, 1); // M25
    Pause();
    AnimStep(8, 8, La, 1, 2, 7, 100, 0);                    // M26
    // A three-character D places the copied a one column further, with its dot at 18 instead of 17
    // and M28 starting from 19.
    AnimStep(15, 8, La, 1, 4, Ld == 3 ? 11 : 10, 100, 1);   // M27
    At(14, Ld == 3 ? 18 : 17, chars::Dot);
    AnimStep(15, Ld == 3 ? 19 : 18, La, 1, 1, 1, 100, 1);   // M28
    Pause();
    SweepDivider();

    At(19, 3, "Finally, we must simplify.");
    // The formula receives the same -b, D and 2a values that the screen above shows.
    const unit12::WrittenRoots roots = RootFractionText(-b, D, 2 * a);
    Pause();
    At(13, 20 + Ld, "=");
    // A denominator of 1 is not written: the roots stand on the line of the "=".
    Locate(13, 22 + Ld);
    const std::string num = SuperscriptCodesToCarets(unit12::radicalMarks(roots.num));
    // Only the numerator goes through radicalMarks; the denominator is printed with its
    // superscripts converted.
    if (roots.den.empty())
        ovPrintRadicalExpression(num);
    else
        ovPrintRadicalFraction(num, SuperscriptCodesToCarets(roots.den));
    Pause();
}

} // namespace

// The lesson's entry point: it plays one item of the QuadraticFormula script.
void The_Quadratic_Formula()
{
    RunLessonScript<QuadraticFormula>();
}
