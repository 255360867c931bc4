/*
 * Plays the "Completing the Square" lesson through the LessonScript hooks. The constructor lists
 * two concept screens, and the problem hooks hand the drawing and the box order to the model's
 * generateProblem and makeChoices. ShowProblem and AskProblem then put the equation and the five
 * root boxes on screen. Explain replays the method on the current problem: it reads every column,
 * width and reduced fraction from working(problem) and animates the equation row with Move, which
 * runs AnimStep at the speed last stored in sp. Line, Bar, At and Fraction set the shared pen and
 * cursor state before each draw.
 */
#include "lessons/unit12/completing_the_square.h"

#include "lessons/unit12/completing_the_square_model.h"
#include "lessons/unit12/root_choices.h"

#include "engine/flow/lesson_kit.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using namespace completing_the_square;

class CompletingTheSquare : public LessonScript {
public:
    CompletingTheSquare()
    {
        // The concept screens run in this order: Screen1 shows the steps of the method, and
        // Screen2 only leads into the examples.
        ListConceptScreens({&CompletingTheSquare::Screen1, &CompletingTheSquare::Screen2});
    }

protected:
    std::string LessonTitle() const override { return "Completing the Square"; }
    void StartUp() override { rightChoice = 1; }
    void GenerateProblem() override { problem = generateProblem(); }
    // makeChoices fills the five candidates and the shuffle, and each box k then shows candidate
    // order[k]. Candidate 1 is always the right solution, so rightChoice is set back to 1 after
    // every shuffle.
    void MakeChoices() override
    {
        makeChoices(problem);
        for (int k = 1; k <= 5; ++k)
            choiceOrder(k) = problem.order[static_cast<std::size_t>(k)];
        rightChoice = 1;
    }
    void ShowProblem() override;
    // The worked example has no heading: it opens with the method in cyan.
    void ExampleHeading() override {}
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Line(double x1, double y1, double x2, double y2);
    // A bar drawn three times a quarter unit apart, at fine-grid y.
    void Bar(double y, double x1, double x2);
    void Move(double r, double c, double w, double h, double d, double dist, double erase);
    void At(double r, double c, const std::string &s);
    // A fraction n/d at column col of the three rows around `row` (the bar drawn at fine-grid
    // y); a whole number at `row` itself when d is 1.
    void Fraction(double row, double col, int n, int d, double barY, int width);

    Problem problem;
};

// Stores the ends in the shared px1, py1, px2 and py2, which PlotLineStep draws from. The units
// are fine-grid, and text column col starts at x = 7(col - 1), as Fraction's bars use it.
void CompletingTheSquare::Line(double x1, double y1, double x2, double y2)
{
    px1 = x1;
    py1 = y1;
    px2 = x2;
    py2 = y2;
    PlotLineStep();
}

void CompletingTheSquare::Bar(double y, double x1, double x2)
{
    for (double dy : {0.0, 0.25, 0.5})
        Line(x1, y + dy, x2, y + dy);
}

// Passes the member sp as the speed, so every Move runs at the value Explain last stored there:
// 170 from step 3 and 100 from step 9.
void CompletingTheSquare::Move(double r, double c, double w, double h, double d, double dist,
                               double erase)
{
    AnimStep(r, c, w, h, d, dist, sp, erase);
}

void CompletingTheSquare::At(double r, double c, const std::string &s)
{
    Locate(r, c);
    ovPrint(s);
}

// The bar spans `width` columns starting at 7(col - 1). For col 16 and width 1 it runs from 105 to
// 112, with the numerator one row above `row` and the denominator one row below.
void CompletingTheSquare::Fraction(double row, double col, int n, int d, double barY, int width)
{
    if (d == 1) {
        At(row, col, NumStr(n));
        return;
    }
    Bar(barY, 7 * (col - 1), 7 * (col - 1) + 7 * width);
    At(row - 1, col, NumStr(n));
    At(row + 1, col, NumStr(d));
}

// ---- concept screens ------------------------------------------------------------------------

void CompletingTheSquare::Screen1()
{
    rp = 2.5;
    cp = 1;
    LocateAt();
    WordWrap38("Another method for solving quadratic equations is called \\c" +
               Quoted("completing the square") + "\\z.  Here are the steps involved:");
    Pause();

    // The pale cyan card is drawn first and the background is left unerased, so the heading and
    // the bullet lines print on the card. Each bullet is followed by a Pause.
    ovDrawBoxFilled(7, 0.5f, 22.5f, 40, colors::PaleCyan);
    SetDontEraseBackground();
    std::string heading = "COMPLETING THE SQUARE";
    PrintNiceHeading(0, heading, 7.5f, 8, "", -1, 0, 20, colors::Red, colors::Red, 0, 0);
    SetColor(colors::Black);
    Locate(9, 1);
    WordWrapIndentNarrow(chars::Bullet + " Write the equation in the form \r"
                                         "x^2^ + bx = c, where b and c are real numbers.",
                         3, 38);
    Pause();
    SkipLines();
    WordWrapIndent(chars::Bullet + " Find (b/2), square it, and add the result to "
                                   "both sides of the equation.",
                   3);
    Pause();
    SkipLines();
    WordWrapIndentNarrow(chars::Bullet + " The left side of the equation is now a perfect "
                                         "square.  Write it in the form (x + (b/2))^2^ and "
                                         "simplify the right hand side.",
                         3, 38);
    Pause();
    SkipLines();
    WordWrapIndentNarrow(chars::Bullet +
                             " Use the equality property of square roots to find the solution.",
                         3, 38);
    Pause();
}

void CompletingTheSquare::Screen2()
{
    PrintAt(3, 1, "Let's look at some examples.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------------

void CompletingTheSquare::ShowProblem()
{
    Locate(4, 1);
    WordWrap("Solve the quadratic equation below by completing the square.");
    // Centred on the raw length: an odd length starts at a half column.
    Locate(7, 20 - problem.equationText.size() / 2.0);
    WordWrap(SuperscriptCodesToCarets(problem.equationText));
}

void CompletingTheSquare::AskProblem()
{
    // The shuffled order from MakeChoices decides which candidate each box shows, and the fifth
    // box is labelled "None of the above".
    unit12::ShowRootChoices(problem.candidate, choiceOrder, "None of the above");
    rp = 7;
    AnswerCheckOwnBoxes();
}

// ---- the worked example -------------------------------------------------------------------------

void CompletingTheSquare::ExampleProblem()
{
    rp = 2;
    cp = 1;
    LocateAt();
    SetColor(colors::Cyan);
    ovPrint("To use the completing the square method");
    ovPrint("we first transform the left side of the");
    ovPrint("quadratic equation into a perfect");
    ovPrint("square.  We then take the square root");
    ovPrint("of both sides of the equation and solve.");
    ovDrawHorizLineWithColor(7, 1, 40, 2, colors::Cyan);
    SetColor(colors::White);
    // Integer halving puts the equation on a whole column, whereas ShowProblem centres on a half.
    // A 15-character equation starts at column 13 here and at 12.5 there.
    Locate(9, 20 - static_cast<int>(problem.equationText.size()) / 2);
    WordWrap(SuperscriptCodesToCarets(problem.equationText));
    Pause();
}

void CompletingTheSquare::Explain()
{
    const Problem &p = problem;
    // Every layout number is recomputed from the problem. a, b and c are used as sizes because
    // their signs are written separately: a and b share a sign, so b/a is positive, and caPositive
    // holds when c/a is positive.
    const Working w = working(p);
    const int a = std::abs(p.a), b = std::abs(p.b), c = std::abs(p.c);
    const int F = w.F, S = w.S, V = w.V, Q = w.Q, L = w.L, W = w.W, R = w.R;
    const bool caPositive = (p.c > 0) == (p.a > 0);

    // Step 2: division by a.
    Locate(18, 1);
    WordWrap("  We must divide by the coefficient of the x^2^ term.");
    Pause();
    Locate(12, 20 - static_cast<int>(w.dividedText.size()) / 2);
    WordWrap(SuperscriptCodesToCarets(w.dividedText));
    // The b/a fraction is written out only when it is no whole number and was written at all (F is
    // 0 when |a| = |b|, since the coefficient is then 1). For a = 3, b = 5, dividedText is 15
    // characters and starts at column 13. Its first "-" falls at column 18, so 5 and 3 go above
    // and below that "-".
    if (a / w.g1 != 1 && F == 1) {
        At(11, 18, NumStr(b / w.g1));
        At(13, 18, NumStr(a / w.g1));
    }
    // The c/a fraction sits at column 22 + F, where the second "-" of the centred dividedText
    // falls. For a = 3, c = -2 that is column 23, with 2 over 3.
    if (a / w.g2 != 1) {
        At(11, 22 + F, NumStr(c / w.g2));
        At(13, 22 + F, NumStr(a / w.g2));
    }
    // Fifty-five blanks from column 3 wipe the instruction before the next sentence is printed.
    At(18, 3, std::string(55, ' '));
    Pause();

    // Step 3: the constant term to the right side.
    Locate(18, 1);
    ovPrint("  The simplest way to make the left   ");
    ovPrint("  side a perfect square is to move");
    ovPrint("  the constant term to the right side.");
    Pause();
    sp = 170;
    // These moves carry the constant term across the "=". The sign printed at row 15 is the
    // opposite of the sign of c/a: "-" when c/a is positive. A negative c/a takes one more move.
    Move(11, 20 + F, 3, 3, 2, 3, 1);
    Move(12, 24 + F, 3, 1, 3, 4, 1);
    At(15, 20 + F, caPositive ? "-" : "+");
    Move(14, 20 + F, 3, 3, 4, 2, 1);
    Move(14, 22 + F, 3, 3, 1, 3, 1);
    if (!caPositive)
        Move(11, 24 + F, 3, 3, 3, 2, 1);
    Pause();

    // Step 4: the work box.
    Locate(18, 1);
    for (int i = 0; i < 3; ++i)
        ovPrint(std::string(40, ' '));
    Locate(21, 1);
    ovPrint("  Now we want to concern ourselves");
    ovPrint("with the coefficient of the " + Quoted("x") + " term.");
    Pause();
    px1 = 45;
    py1 = 116;
    px2 = 220;
    py2 = 148;
    // PlotBoxStep draws the work box from the same shared corners that Line sets.
    PlotBoxStep();
    if (a / w.g1 == 1) {
        At(17, 8, NumStr(b / w.g1));
    } else {
        At(17, 8, "-");
        At(16, 8, NumStr(b / w.g1));
        At(18, 8, NumStr(a / w.g1));
    }
    Locate(21, 1);
    // The runs of blanks pad the sentence over what was printed on those rows before.
    ovPrints("  Our first step is to multiply this" + std::string(6, ' ') + "value by one half." +
             std::string(19, ' '));
    Pause();
    At(17, 10, chars::Times + " - =");
    At(16, 12, "1");
    At(18, 12, "2");
    Pause();

    // Step 5: half the coefficient.
    if (w.hd == 1) {
        // A hd of 1 means half the coefficient is whole, so it sits on the row itself. For a = 3,
        // b = 5, g3 is 1, which gives 5/6 with L = 1, drawn by Fraction with its bar at fine-grid
        // 132.
        At(17, 16, NumStr(w.hn));
    } else {
        Fraction(17, 16, w.hn, w.hd, 132, L);
        Pause();
    }

    // Step 6: its square.
    Locate(21, 1);
    ovPrint("  Now we multiply this product by" + std::string(9, ' ') + "itself." +
            std::string(11, ' '));
    Pause();
    ovDrawBoxFilled(16, 8, 18, 14, colors::PanelBlue);
    At(17, 17 + L, chars::Times);
    Fraction(17, 19 + L, w.hn, w.hd, 132, L);
    At(17, 20 + 2 * L, "=");
    // V = 22 + 2L is the column after "× 1/2 = hn/hd ×". For a = 3, b = 5 the square is 25/36 with
    // Q = 2 and V = 24, so the three bar lines run from x = 161 to 174.
    if (w.sd == 1) {
        At(17, V, NumStr(w.sn));
    } else {
        Line(7 * (V - 1), 132, 7 * (V - 1) + 7 * Q - 1, 132);
        Line(7 * (V - 1), 132.25, 7 * (V - 1) + 7 * Q - 1, 132.25);
        Line(7 * (V - 1), 132.5, 7 * (V - 1) + 7 * Q - 1, 132.5);
        // A one-digit numerator over a three-digit denominator (|b| < 4 with Q = 3) is shifted one
        // column towards the middle.
        At(16, V, std::string(Q == 3 && b < 4 ? " " : "") + NumStr(w.sn));
        At(18, V, NumStr(w.sd));
        Pause();
    }

    // Step 7: the square added to both sides.
    Move(15, 1, 36, 5, 2, 3, 1);
    // All offsets in this step derive from V, Q, F and S. Any change to working() therefore moves
    // these animations as well.
    Move(18, 1, 36, 5, 1, 1, 1);
    At(22, 1, "  Now, add this value to each side.");
    Pause();
    Move(17, V, Q, 1, 3, Q, 1);
    Move(18, V, Q, 3, 1, 4, 0);
    Move(11, 13, 6 + F, 3, 3, Q + 3, 1);
    Move(14, V, Q, 3, 3, V + Q - 19 - F, 1);
    Move(14, 19 + F - Q, Q, 3, 1, 3, 1);
    At(12, 17 + F - Q, "+");
    Pause();
    Move(18, V, Q, 3, 1, 4, 0);
    Line(7 * (V - 1) - 2, 132, 7 * (V - 1) + 7 * Q, 132);
    // With a positive c/a, a three-column block is moved Q + 1 columns. With a negative c/a, a
    // one-column block is moved Q + 3 columns and then gets a "+" after the moved square.
    if (caPositive)
        Move(11, S, 3, 3, 4, Q + 1, 0);
    else
        Move(11, S, 1, 3, 4, Q + 3, 0);
    Move(14, V, Q, 3, 3, V - S, 1);
    Move(14, S, Q, 3, 1, 3, 1);
    if (!caPositive)
        At(12, S + Q + 1, "+");
    Pause();

    // Step 8: the right side as one fraction.
    Move(17, 3, 36, 5, 2, 1, 1);
    // R = S + Q + 5 places the new "=". For a = 3, b = 5, c = -2, D = 49 and 4a² = 36 share no
    // factor, so 49/36 is centred in Q2 = 2 columns from column R + 2 = 32, with its bar from x =
    // 217.
    At(12, R, "=");
    if (w.rd == 1) {
        At(12, R + 2, NumStr(w.rn));
    } else {
        At(11, R + 2 + (w.Q2 - digits(w.rn)) / 2, NumStr(w.rn));
        At(13, R + 2 + (w.Q2 - digits(w.rd)) / 2, NumStr(w.rd));
        for (double y : {92.5, 93.0})
            Line(7 * (R + 1), y, 7 * (R + 1) + 7 * w.Q2 - 1, y);
    }
    Pause();
    Move(11, R, w.Q2 + 2, 3, 3, R - S + 2, 1);

    // Step 9: the work box wiped away.
    sp = 100;
    // sp is now 100, and this move wipes the work box away before the factoring.
    Move(17, 1, 40, 1, 2, 6, 1);
    Locate(19, 1);
    ovPrint("  Notice that the left side of our");
    ovPrint("  equation is now a perfect square");
    ovPrint("  that we can factor.");
    Pause();

    // Step 10: the factored square.
    Move(11, W, S - 1 - W, 3, 2, 4, 0);
    At(16, S, "(x +");
    Fraction(16, S + 5, w.hn, w.hd, 124, L);
    Locate(16, S + 5 + L);
    WordWrap(")^2^");
    Pause();
    Move(15, S, L + 7, 3, 3, S - W, 1);
    Move(15, W, L + 7, 3, 1, 4, 1);
    Move(11, W, L + 7, 3, 4, S - W - L - 10, 1);
    Pause();

    // Step 11: the square root of each side.
    Locate(19, 1);
    ovPrint("  Now let's take the square root of" + std::string(7, ' ') + "each side." +
            std::string(80, ' '));
    Pause();
    Move(11, S - L - 9, L + 4, 3, 2, 4, 0);
    At(16, S - 4, "= " + chars::PlusOrMinus);
    // The root of D/4a² is written as k√(D/k²) over m = 2|a|, divided by g4 = gcd(k, m). k/g4 is
    // printed unless it is 1 beside a radical. The radical appears only when D is no perfect
    // square. The denominator appears only when m/g4 is not 1, and the row moves up to 15 to make
    // room for it.
    const int k = w.k, m = w.m, g4 = w.g4;
    Locate(g4 == m ? 16 : 15, S);
    // n counts the columns above the bar: the digits of the coefficient, plus one for the radical
    // sign and the digits of what stays under it.
    int n = 0;
    if (g4 != k || k * k == p.d) {
        ovPrints(NumStr(k / g4));
        n += digits(k / g4);
    }
    if (k * k != p.d) {
        const int rest = p.d / (k * k);
        ovPrintRadicalExpression("`" + NumStr(rest) + "`");
        n += 1 + digits(rest);
    }
    // For D = 49 and |a| = 3: k = 7, m = 6, g4 = 1, so 7 (n = 1) stands over 6. For D = 8 and |a|
    // = 2: k = 2, m = 4, g4 = 2, so √2 alone (n = 2) stands over 2, at S + floor(0.5) = S. A wider
    // denominator widens the bar and starts one column later.
    if (g4 != m) {
        const int dd = digits(m / g4);
        int col = S + static_cast<int>(std::floor((n - dd) / 2.0));
        if (dd > n) {
            n = dd;
            col += 1;
        }
        At(17, col, NumStr(m / g4));
        Bar(124, 7 * (S - 1), 7 * (S - 1) + 7 * n - 1);
    }

    // Step 12: the solution.
    const unit12::WrittenRoots answer = SolutionText(-p.b, p.d, 2 * p.a);
    Pause();
    Move(14, 3, 36, 4, 2, 3, 1);
    Move(17, 3, 36, 4, 1, 7, 1);
    At(20, 1, "  We can now solve for " + Quoted("x") + ".");
    Pause();
    const int wide = static_cast<int>(std::max(answer.num.size(), answer.den.size()));
    // The "x = " is centred on the wider of the numerator and denominator texts, counted in raw
    // characters. An empty denominator prints the numerator alone.
    Locate(17, 18 - wide / 2);
    ovPrints("x = ");
    const std::string num = SuperscriptCodesToCarets(unit12::radicalMarks(answer.num));
    if (!answer.den.empty())
        ovPrintRadicalFraction(num, SuperscriptCodesToCarets(unit12::radicalMarks(answer.den)));
    else
        ovPrintRadicalExpression(num);
    Pause();
}

} // namespace

// The lesson's entry point: it plays one item of the CompletingTheSquare script.
void Completing_the_Square()
{
    RunLessonScript<CompletingTheSquare>();
}
