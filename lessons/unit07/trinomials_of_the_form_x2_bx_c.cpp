/*
 * Plays the lesson on factoring x^2 + bx + c directly on LessonScript. It has four concept
 * screens, one a fixed worked example of x^2 + 5x + 6, then problems whose trinomial and choices
 * come from this lesson's model. Explain lists the factor pairs of c with their sums in a table
 * that scrolls once it passes row 22. It stops at the pair whose sum is b, brackets and moves that
 * row, and writes the two binomial factors.
 */
#include "lessons/unit07/trinomials_of_the_form_x2_bx_c.h"

#include "lessons/unit07/trinomials_of_the_form_x2_bx_c_model.h"

#include "engine/flow/lesson_kit.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using platform::Len;

using namespace trinomials_x2_bx_c;

class TrinomialsX2 : public LessonScript {
public:
    TrinomialsX2()
    {
        ListConceptScreens({&TrinomialsX2::Screen1, &TrinomialsX2::Screen2, &TrinomialsX2::Screen3,
                            &TrinomialsX2::Screen4});
    }

protected:
    std::string LessonTitle() const override { return "Trinomials of the Form x\xB2+bx+c"; }
    void GenerateProblem() override { problem.t = generateTrinomial(); }
    void MakeChoices() override
    {
        makeChoices(problem);
        TakeChoices(problem.choice, problem.rightChoice);
    }
    void ShowProblem() override;
    void ExampleHeading() override { ShowProblemHeading(-0.2); }
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();
    void Screen4();
    void Line(double x1, double y1, double x2, double y2);
    // A list row that would fall below row 22 moves rows 15 to 22 up one row first.
    void MakeRoom(int &r);
    void ListPair(int &r, int first, int second);

    Problem problem;
};

void TrinomialsX2::Line(double x1, double y1, double x2, double y2)
{
    px1 = x1;
    py1 = y1;
    px2 = x2;
    py2 = y2;
    PlotLineStep();
}

// ---- concept screens ------------------------------------------------------------------------

void TrinomialsX2::Screen1()
{
    Locate(3, 1);
    WordWrap38("In this lesson we will learn to factor trinomials of the form "
               "\\yx^2^ + bx + c\\z.");
    Pause();
    SkipLines();
    WordWrap38("To learn how to factor trinomials, let's remember how to multiply "
               "two binomials. If we multiply the binomials (x+m) and (x+n), "
               "here's what we get:");
    SkipLines();
    WordWrap("   (x + m)(x + n) = x^2^ + (m+n)x + mn");
    Pause();
    SkipLines();
    WordWrap38("If we examine the right hand side, we see that the coefficient "
               "of " + Quoted("x") + " is m+n.  This is just the sum of the "
               "constant terms, m and n, on the left hand side.  And the constant "
               "term on the right side is mn, which is the product of the two "
               "constant terms on the left.");
    Pause();
}

void TrinomialsX2::Screen2()
{
    Locate(3, 1);
    WordWrap38("We'll use this knowledge in this lesson as we practice "
               "factoring trinomials.");
    Pause();
    SkipLines();
    WordWrap38("We'll first look at the constant term and identify possible "
               "factors of it.  Then we'll see which of those pairs of factors "
               "will add up to equal the coefficient of the " + Quoted("x") + " term.");
    Pause();
}

void TrinomialsX2::Screen3()
{
    Locate(3, 1);
    WordWrap("Let's try to factor this trinomial:");
    SkipLines();
    WordWrap("              x^2^ + 5x + 6");
    Pause();
    Locate(7, 1);
    WordWrap("First let's find possible factors of 6, which is the constant "
             "term on the right.");
    Pause();
    Locate(10, 1);
    WordWrap("Here are the possible factors:");
    SkipLines();
    // Rows 12 to 15 hold the four pairs in this order, so the third, 2 and 3 on row 14, is the one
    // with sum 5 that the label and the arrow on row 14 point to.
    const char *pairs[] = {" 1 and  6", "-1 and -6", " 2 and  3", "-2 and -3"};
    for (int i = 0; i < 4; ++i) {
        Locate(12 + i, 1);
        WordWrap(pairs[i]);
    }
    Pause();
    Locate(17, 1);
    WordWrap("We want to find the pair of factors which adds to 5, which is the "
             "coefficient of x.");
    Pause();
    // Each sum lands on its pair's row at column 12, with a pause after each.
    const char *sums[] = {"\\ySum =  7\\z", "\\ySum =  -7\\z", "\\ySum =  5\\z", "\\ySum =  -5\\z"};
    for (int i = 0; i < 4; ++i) {
        Locate(12 + i, 12);
        WordWrap(sums[i]);
        Pause();
    }
    lblNotesPrepare(1, 14.0f, 27.0f, " The Right Pair ", colors::White, colors::Red, "", -1, 0, 18);
    lblNotesShow(1);
    ovDrawArrowPointingLeftWithColor(14, 22, colors::Cyan, 7);
    Pause();
    Locate(21, 1);
    WordWrap("Now we can factor our trinomial:");
    Locate(22.5, 1);
    WordWrap("      x^2^ + 5x + 6 = (x + 2)(x + 3)");
    Pause();
}

void TrinomialsX2::Screen4()
{
    Locate(3, 1);
    ovPrint("Let's look at some examples.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------------

void TrinomialsX2::ShowProblem()
{
    Locate(4, 1);
    ovPrint("Find the factors of this trinomial:");
    // Half a column further right when the length is odd.
    Locate(6, 20 - problem.t.length() / 2.0);
    WordWrap(SuperscriptCodesToCarets(problem.t.text));
}

void TrinomialsX2::AskProblem()
{
    answerMode = 2;
    rp = 12;
    // Unlike the shared frame, the font name and size are always passed here, the size taken from
    // the model's answerFontSize for this problem.
    picAnswerSetParameters(2, 16, 1, 21, 0, AnswerBoxColumns, 50, 27, "Courier New",
                           answerFontSize(problem));
    AnswerCheck();
}

// ---- the example and the explanation ----------------------------------------------------------

void TrinomialsX2::ExampleProblem()
{
    Locate(3.6, 1);
    ovPrint("Let's find this trinomial's factors.");
    Locate(5, 20 - problem.t.length() / 2);
    WordWrap(SuperscriptCodesToCarets(problem.t.text));
    Pause();
}

void TrinomialsX2::MakeRoom(int &r)
{
    // After a pair on row 22, r is 23, so the next pair scrolls first and then takes row 22 again;
    // the list can grow past the screen however many pairs it needs.
    if (r < 23)
        return;
    Anim(15, 1, 40, 8, 1, 1, 130, 1);
    r = 22;
}

void TrinomialsX2::ListPair(int &r, int first, int second)
{
    MakeRoom(r);
    const std::string a = NumStr(first), b = NumStr(second), sum = NumStr(first + second);
    // Each number is right-aligned: a ends at column 6 with its comma on 7, b ends at 14 and the
    // sum at 26; for a = -12, Len 3, printing starts at column 4.
    Locate(r, 7 - Len(a));
    ovPrint(a + ",");
    Locate(r, 15 - Len(b));
    ovPrint(b);
    // At eight pixels per text row, row r covers y = 8r - 8 to 8r - 1, so the divider at x = 136
    // is extended through the row just printed.
    Line(136, 8 * r - 8, 136, 8 * r - 1);
    Locate(r, 27 - Len(sum));
    ovPrint(sum);
    ++r;
}

void TrinomialsX2::Explain()
{
    const Trinomial &t = problem.t;
    Locate(7, 1);
    ovPrint("Let's look at factors of " + NumStr(t.c) + " and ");
    ovPrint("continue until we find two whose sum");
    ovPrint("is equal to " + NumStr(t.b) + ".");
    Pause();

    Locate(11, 2);
    ovPrint("Factors of " + NumStr(t.c));
    Locate(11, 22);
    ovPrint("Sum of factors");
    Locate(12, 2);
    ovPrint("(possible m & n's)");
    Locate(12, 22);
    ovPrint("(m + n)");
    // The same scale puts the divider from y = 80 to 111 over rows 11 to 14, and the rule at y =
    // 100 between the heading rows and the first list row.
    Line(4, 100, 240, 100);
    Line(136, 80, 136, 111);

    // The pairs i, c / i and -i, -c / i with their sums, until the sum is b; the pair (m, n)
    // turns up by i = |m|, since |m| is at most the square root of |c|.
    int r = 14;
    // Example: c = -12, b = -1, top = 3. i = 1 lists (1, -12) with sum -11 and (-1, 12) with sum
    // 11; i = 2 lists (2, -6) and (-2, 6); i = 3 lists (3, -4), whose sum -1 stops the loop.
    const int top = static_cast<int>(std::floor(std::sqrt(static_cast<double>(std::abs(t.c)))));
    for (int i = 1; i <= top; ++i) {
        // For negative c the remainder's sign does not matter, since only a zero remainder is
        // tested.
        if (t.c % i != 0)
            continue;
        const int other = t.c / i;
        ListPair(r, i, other);
        Delay(0.75);
        if (i + other == t.b)
            break;
        ListPair(r, -i, -other);
        Delay(0.5);
        if (-i - other == t.b)
            break;
    }

    // ListPair advanced r past the last printed pair, so r - 1 is the matching pair's row,
    // bracketed by > at column 1 and < at column 28, just right of the sum.
    const int f = r - 1;
    Locate(f, 1);
    ovPrint(">");
    Locate(f, 28);
    ovPrint("<");
    Pause();
    Anim(f, 1, 40, 1, 1, f - 7, 100, 1);
    Anim(7, 28, 1, 1, 3, 12, 125, 1);
    Locate(9, 1);
    WordWrap("  These are our values for m and n; therefore, our factors must be");
    Locate(12, 5);
    ovPrints("(x ");
    ovPrints(t.m < 0 ? "-" : "+");
    ovPrints(" " + NumStr(std::abs(t.m)) + ") and (x ");
    ovPrints(t.n < 0 ? "-" : "+");
    ovPrint(" " + NumStr(std::abs(t.n)) + ")");
    Pause();
}

} // namespace

void Trinomials_of_the_Form_x2_bx_c()
{
    RunLessonScript<TrinomialsX2>();
}
