/*
 * Plays the Dividing with Exponents lesson. The concept screens animate 243 / 9 = 27 as powers of
 * 3, then show rule cards for dividing powers and for zero and negative exponents. A problem is
 * the fraction b^m over b^n; AskProblem lays out four expression choices and a None of the above
 * box, in the order boxOrder gives. Explain moves both exponents to the right of "=" to form
 * b^(m-n) and writes the difference. For a zero or negative result it slides the line left and
 * adds 1, or 1 over b to the positive power.
 */
#include "lessons/unit05/dividing_with_exponents.h"

#include "lessons/unit05/dividing_with_exponents_model.h"
#include "lessons/unit05/exponent_codes.h"
#include "lessons/unit05/rule_card.h"

#include "engine/flow/lesson_kit.h"

#include <cstdlib>

namespace {

using namespace unit05;
using namespace dividing_with_exponents;

// A move of the first screen inside the lesson panel; what it leaves is painted grey.
void GreyMove(double rp, double cp, double wd, double dr, double ds, double er)
{
    AnimGenlCase(rp, cp, wd, 1, dr, ds, 100, er, colors::LightGrey, 1, 0);
}

class DividingWithExponents : public LessonScript {
public:
    DividingWithExponents() { ListConceptScreens({&DividingWithExponents::Screen1, &DividingWithExponents::Screen2, &DividingWithExponents::Screen3, &DividingWithExponents::Screen4}); }

protected:
    std::string LessonTitle() const override { return "Dividing with Exponents"; }
    double ExampleHeadingRow() const override { return 1.8; }
    double ProblemHeadingRow() const override { return 1.8; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override { makeChoices(problem); }
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();
    void Screen4();
    void Say(const std::string &text) { wbWordWrapIndent(chars::Bullet + text, 3); }

    Problem problem;
};

// ---- concept screens ----------------------------------------------------------------------

void DividingWithExponents::Screen1()
{
    ovDrawBox3D(2.9f, 2, 9.5f, 38, colors::LightGrey);
    // Text written on the grey box keeps the box's colour behind it.
    SetDontEraseBackground();
    SetColor(colors::Black);
    // 243 stands at columns 17 to 19 of row 4, "= 27" at columns 21 to 24 of row 5, and 9 at
    // column 18 of row 6, with the bar between at row 5.2.
    PrintAt(4, 1, std::string(16, ' ') + "243");
    ovPrint(std::string(20, ' ') + "= 27");
    ovPrint(std::string(17, ' ') + "9");
    ovDrawHorizLine(5.2f, 17, 19, 2);
    SetColor(colors::White);
    Locate(11, 1);
    WordWrap("Consider the division problem above.");
    Pause();
    Locate(13, 1);
    WordWrap("The numbers 243, 9 and 27 each can be replaced with 3 raised to a power.");
    Pause();
    SetColor(colors::Black);
    Locate(8, 8);
    WordWrap("243=3^5^    9=3^2^      27=3^3^");
    SetColor(colors::White);
    Pause();
    Locate(16, 1);
    WordWrap("Let's substitute the above values in our problem and then examine it.");
    Pause();
    // Copies of the powers go up over the numbers they stand for.
    GreyMove(8, 12, 3, 1, 4, 0);
    GreyMove(4, 12, 3, 4, 5.5, 1);
    GreyMove(8, 20, 2, 1, 2, 0);
    GreyMove(6, 20, 2, 3, 2.5, 1);
    GreyMove(8, 31, 2, 1, 3, 0);
    GreyMove(5, 31, 2, 3, 8, 1);
    Pause();
    WipeAndErase("U", 18, 7, 100);
    // The empty box row slides down over the row of powers.
    AnimGenlCase(7, 5, 31, 1, 2, 1, 100, 1, colors::LightGrey, 1, 0);
    Locate(12, 1);
    WordWrap("Notice that when we divide two terms \\yhaving the same base\\z, "
             "our answer also has that same base.");
    Pause();
    SkipLines();
    WordWrapNarrow("Also, notice that the exponent in the answer (\\c3\\z) equals "
                   "the \\ydifference\\z of the two exponents (\\c5-2\\z).",
                   36);
    Pause();
}

void DividingWithExponents::Screen2()
{
    SkipLines();
    WordWrap("The last example illustrates another important rule of exponents:");
    Pause();
    picCommentBoxPrepare2(1, 6.3f, -1, 36, 7, colors::LightCyan, colors::Red, 15, 0);
    picCommentBoxShow(1);
    CardLine(1, "Rule For Dividing Powers", 1, -1, 20, colors::Black, 2);
    CardLine(1, "a^m^", 2.5f, 15, 24, colors::Red, 0);
    CardLine(1, "a^n^", 4.5f, 15.1f, 24, colors::Red, 0);
    CardLine(1, "= a^m-n^", 3.5f, 18, 24, colors::Red, 0);
    CardLine(1, "for any integers m and n, and any nonzero number a", 6.3f, -1, 14, colors::Black, 0);
    // The fraction bar, inside the card.
    gDrawIndx = 1;
    ovDrawHorizLineWithColor(3.8f, 14.8f, 16.5f, 3, colors::Red);
    Locate(15, 1);
    WordWrap("We can use this rule whenever we are dividing two powers "
             "with \\ythe same base\\z.");
    Pause();
}

void DividingWithExponents::Screen3()
{
    rp = 3;
    cp = 1;
    LocateAt();
    WordWrap38("When we are dividing two powers, the final answer may contain an "
               "exponent that is negative or zero.  To simplify these answers, "
               "it is helpful to remember two rules we learned earlier.");
    Pause();
    picCommentBoxPrepare2(1, 9, -1, 36, 6.2f, colors::LightCyan, colors::Red, 15, 0);
    picCommentBoxShow(1);
    CardLine(1, "Zero Exponent", 1, -1, 20, colors::Black, 2);
    CardLine(1, "a^0^ = 1", 3, -1, 24, colors::Red, 0);
    CardLine(1, "where " + Quoted("a") + " is any number other than 0", 5.3f, -1, 14, colors::Black, 0);
    Pause();
    picCommentBoxPrepare2(2, 16, -1, 36, 7.7f, colors::LightCyan, colors::Red, 15, 0);
    picCommentBoxShow(2);
    CardLine(2, "Negative Exponent", 1, -1, 20, colors::Black, 2);
    CardLine(2, "a^-m^ =", 4, 16, 24, colors::Red, 0);
    CardLine(2, "1", 2.9f, 22, 24, colors::Red, 0);
    CardLine(2, "a^m^", 4.7f, 21.5f, 24, colors::Red, 0);
    gDrawIndx = 2;
    ovDrawHorizLineWithColor(4.15f, 21.4f, 23.3f, 3, colors::Red);
    CardLine(2, "for any nonzero number " + Quoted("a") + " and any integer " + Quoted("m"), 6.9f,
             -1, 14, colors::Black, 0);
    Pause();
}

void DividingWithExponents::Screen4()
{
    SkipLines();
    WordWrap("Now let's look at some examples.");
    Pause();
}

// ---- the problem --------------------------------------------------------------------------

void DividingWithExponents::ShowProblem()
{
    // The fraction with "= ?" is the question; there is no prompt line.
    Locate(6, 17);
    PrintFraction(numeratorMarkup(problem), denominatorMarkup(problem));
    PrintAt(6, 23, "= ?");
}

void DividingWithExponents::AskProblem()
{
    for (int i = 1; i <= 4; ++i)
        choiceText(i) = problem.choice[static_cast<std::size_t>(i)];
    // The problem's choice 1 is always the right one; boxOrder decides which box shows it.
    rightChoice = 1;
    gChoiceCount = 5;
    picAnswerSetParameters(4, 14, 3, 16, 29, 10, 90, 20);
    picAnswerArrange();
    const std::array<int, 6> order = boxOrder();
    for (int i = 1; i <= 5; ++i)
        choiceOrder(i) = order[static_cast<std::size_t>(i)];
    for (int i = 1; i <= 4; ++i) {
        picAnswerLocate(i, 2.2, 5.5);
        const std::string s = choiceText(choiceOrder(i));
        // A choice containing a slash is printed as a fraction; the others are printed as exponent
        // expressions.
        if (platform::InStr(s, "/") >= 1)
            picAnswerPrintFractionString(i, s);
        else
            picAnswerovPrintExponentExpression(i, s, 14);
    }
    // Box 5 has no choice text; its two lines are written in a font of its own, and the box's font
    // is then restored.
    picAnswerSetFont(5, "Times New Roman", -1, 18);
    picAnswerLocate(5, 1.6, 4.2);
    picAnswerovPrint(5, "None of");
    picAnswerLocate(5, 2.8, 4.2);
    picAnswerovPrint(5, "the above");
    picAnswerRestoreZemboFont(5);
    answerMode = 2;
    rp = 14;
    AnswerCheckOwnBoxes();
}

// ---- examples and explanations ------------------------------------------------------------

void DividingWithExponents::Explain()
{
    // Lb, Lm, Ln and Lr are the printed widths of the base, the two exponents and the difference;
    // every column below is computed from them.
    const int r = problem.r();
    const std::string b = NumStr(problem.b);
    const std::string m = NumStr(problem.m);
    const std::string n = NumStr(problem.n);
    const std::string rs = NumStr(r);
    const int Lb = platform::Len(b), Lm = platform::Len(m), Ln = platform::Len(n),
              Lr = platform::Len(rs);
    Pause();
    wbPrepare(11, 36, 12.5f, colors::White, colors::Black);
    wbShow();
    wbLocate(1, 1);
    Say(" Since both terms have the same base, we can use this rule:");
    wbSetColor(colors::Red);
    wbLocate(4.5, 15);
    wbPrintFraction("a^m^", "a^n^");
    wbLocate(4.5, 18);
    wbovPrintExponentExpression("= a^m-n^", 14);
    wbSetColor(colors::Black);
    Pause();
    // The base of the answer replaces the question mark.
    PrintAt(6, 25, b);
    // A shorter part of the fraction stands half a column to the right.
    const double numOffset = Lm < Ln ? 0.5 : 0;
    const double denOffset = Ln < Lm ? 0.5 : 0;
    // The numerator's exponent moves right to column 25 + Lb, just after the base now printed at
    // 25. The denominator's exponent goes one column further, to 26 + Lb + Lm, leaving room for
    // the minus. For 3^5 over 3^2 they land at columns 26 and 28.
    Anim2(5, 17 + Lb + numOffset, Lm, 1, 4, 8 - numOffset, 100, -1);
    Anim2(7, 17 + Lb + denOffset, Ln, 1, 4, 9 + Lm - denOffset, 100, -1);
    rp = 5;
    cp = 25 + Lb;
    wd = Lm;
    ht = 1;
    dr = 2;
    ds = 1;
    sp = 100;
    er = 1;
    // The two exponents then step onto row 6, one down and one up, and the minus goes between them
    // at 25 + Lb + Lm, giving 3^5-2.
    AnimStep();
    rp = 7;
    cp = 26 + Lb + Lm;
    wd = Ln;
    dr = 1;
    AnimStep();
    rp = 6;
    cp = 25 + Lb + Lm;
    LocateAt();
    ovPrintExponentExpression("^-^", 14);
    Pause();
    wbLocate(7, 1);
    Say(" The value of " + m + "-" + n + " = " + rs + ". We can replace it in our answer.");
    Pause();
    rp = 6;
    // "= b^r" starts one column after the second exponent, at 26 + Lb + Lm + Ln.
    cp = 26 + Lb + Lm + Ln;
    LocateAt();
    ovPrintExponentExpression("= " + b + "^" + rs + "^", 14);
    Pause();
    // A difference of zero or below needs one more form. For example, 2^3 over 2^5 gives 2^-2,
    // then = 1 over 2^2.
    if (r <= 0) {
        // The whole line slides left to make room for the last form of the answer.
        rp = 5;
        cp = 17;
        wd = 22;
        ht = 3;
        dr = 3;
        ds = 10;
        sp = 100;
        er = 1;
        AnimStep();
        // "= b^r" ended at column 27 + 2Lb + Lm + Ln + Lr; after the ten-column shift, this is the
        // column right after it.
        Locate(6, 18 + 2 * Lb + Lm + Ln + Lr);
        if (r < 0) {
            ovPrints("= ");
            PrintFraction("1", b + "^" + NumStr(-r) + "^");
        } else {
            ovPrint("= 1");
        }
    }
    wbLocate(10, 1);
    wbovPrintExponentExpression(chars::Bullet + " Our final answer is " + answerMarkup(problem) + ".",
                                14);
    Pause();
}

} // namespace

void Dividing_With_Exponents()
{
    RunLessonScript<DividingWithExponents>();
}
