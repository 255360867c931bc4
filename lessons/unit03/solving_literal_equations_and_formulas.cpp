/*
 * Runs the literal-equation lesson on LessonScript's hooks. GenerateProblem takes a model problem.
 * MakeChoices builds the choices and copies the model's box order into choiceOrder. ShowProblem
 * prints the prompt and the equation, and AskProblem fills the four boxes. Explain solves the
 * equation step by step for its form. ShowProblem records start and width, and the first AnimStep
 * calls of every form use them to copy the equation, so ShowProblem has to run before Explain.
 */
#include "lessons/unit03/solving_literal_equations_and_formulas.h"

#include "lessons/unit03/solving_literal_equations_and_formulas_model.h"

#include "engine/flow/lesson_kit.h"

#include <cstdlib>

namespace {

using platform::InStr;

using namespace solving_literal_equations;

int length(const std::string &s)
{
    return static_cast<int>(s.size());
}

class LiteralEquationsLesson : public LessonScript {
public:
    LiteralEquationsLesson() { ListConceptScreens({&LiteralEquationsLesson::Screen1}); }

protected:
    std::string LessonTitle() const override { return "Solving Literal Equations and Formulas"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        makeChoices(problem);
        TakeChoices(problem.choice, problem.rightChoice);
        // Only boxes 1 to 4 exist; order[k] is the index of the choice shown in box k.
        for (int k = 1; k <= 4; ++k)
            choiceOrder(k) = problem.order[static_cast<std::size_t>(k)];
    }
    void ShowProblem() override;
    void AskProblem() override;
    void Explain() override;

private:
    void Screen1();

    // Wipe, then say s in the wiper box, then wait.
    void Say(const std::string &s);
    // A multiplier n/d between two tall brackets from column c on the row; the cursor ends on
    // the closing bracket's column.
    void BracketedValue(double row, double c, double n, double d);

    void Form1();
    void Form2();
    void Form3();
    // Form 2 from step 7 on: the line with its "=" under the copy's.
    void PrintUnderEquals(double row, const std::string &line);

    Problem problem;
    // ShowProblem sets start and width, and the AnimStep calls in Form1 to Form3 copy the columns
    // from start to start + width.
    double start = 17; // the equation's first column
    double width = 0;  // its width in columns
};

// ---- the concept screen -------------------------------------------------------------------------

void LiteralEquationsLesson::Screen1()
{
    Locate(3, 1);
    ovPrints("A ");
    SetColor(colors::Cyan);
    ovPrints("LITERAL EQUATION");
    SetColor(colors::White);
    ovPrint(" is an equation that");
    ovPrint("contains several variables.");
    Pause();
    Locate(6, 1);
    ovPrint("A literal equation is solved just as");
    ovPrint("other equations were, by using the");
    ovPrint("addition and multiplication principles.");
    Pause();
    Locate(10, 1);
    ovPrint("Only the form of the solution changes.");
    ovPrint("In most cases the solution of a literal");
    ovPrint("equation is not a number: it is an");
    ovPrint("algebraic expression in the other");
    ovPrint("letters of the equation.");
    Pause();
    Locate(16, 1);
    ovPrint("When you work with a literal equation,");
    ovPrint("you will sometimes first need to");
    ovPrint("determine which variable to solve for.");
    ovPrint("You solve by isolating that variable.");
    Pause();
    Locate(21, 1);
    ovPrint("Let's look at some examples.");
    Pause();
    GoExamples();
}

// ---- the problem --------------------------------------------------------------------------------

void LiteralEquationsLesson::ShowProblem()
{
    const Problem &p = problem;
    // Form 3 prints a stacked fraction, so it starts one row lower. AskProblem makes the same
    // choice between 6 and 5.
    Locate(p.form == 3 ? 6 : 5, 3);
    if (p.form == 3) {
        ovPrints(prompt(p) + "  ");
        // In form 3, start is the first column of the fraction, after the prompt and its two
        // blanks.
        start = GetCol();
        PrintFraction(fractionNumerator(p), fractionDenominator(p));
        ovPrints(equationText(p));
    } else {
        ovPrints(prompt(p));
        // The + 2 skips the two blanks printed before the equation, so start and width cover the
        // equation alone.
        start = GetCol() + 2;
        ovPrints("  " + equationText(p));
    }
    width = GetCol() - start;
}

void LiteralEquationsLesson::AskProblem()
{
    const Problem &p = problem;
    gChoiceCount = 4;
    picAnswerSetParameters(2, 15, 2, 22, 0, 18, 90, 27);
    picAnswerArrange();
    for (int i = 1; i <= 4; ++i) {
        // Box i shows choice order[i], so choice 1, the right one, lands wherever the shuffle put
        // it.
        const int choice = p.order[static_cast<std::size_t>(i)];
        const std::string t = p.choice[static_cast<std::size_t>(choice)];
        picAnswerLocate(i, 2.2, 4.5);
        // Form 1 choices already read like "p = hm - 3k". Forms 2 and 3 hold only a fraction text,
        // so "L1 = " is printed first.
        if (p.form == 1) {
            picAnswerovPrint(i, t);
            continue;
        }
        picAnswerovPrints(i, p.l1 + " = ");
        // InStr, Mid and Left count from 1. For "-(m - k)/1", slash is 9, Mid gives "1" and Left
        // gives "-(m - k)".
        const int slash = InStr(t, "/");
        // A denominator of 1 is left out: x = -(m - k).
        if (platform::Mid(t, slash + 1) == "1")
            picAnswerovPrint(i, platform::Left(t, slash - 1));
        else
            picAnswerPrintFractionString(i, t);
    }
    answerMode = 1;
    rp = p.form == 3 ? 6 : 5;
    AnswerCheckOwnBoxes();
}

// ---- the example and the explanation ------------------------------------------------------------

void LiteralEquationsLesson::Say(const std::string &s)
{
    // Wiping first makes each line of commentary replace the last one instead of running on below
    // it.
    wbWipe();
    wbWordWrap(s);
    Pause();
}

void LiteralEquationsLesson::BracketedValue(double row, double c, double n, double d)
{
    Bracket2(static_cast<float>(row), static_cast<float>(c), 2.8f, 0.4f, "L");
    Locate(row, c + 1);
    PrintFractionValue(n, d);
    // The right bracket goes at the column where the value ended, so the pair fits a value of any
    // width.
    Bracket2(static_cast<float>(row), GetCol(), 2.8f, 0.4f, "R");
}

void LiteralEquationsLesson::Explain()
{
    Pause();
    // The wiper box is set up once here, and every Say in the form steps writes into it.
    wbPrepare(19, 38, 5, colors::White, colors::Black);
    wbShow();
    wbWordWrap("First, let's make a copy of this equation.");
    Pause();
    if (problem.form == 1)
        Form1();
    else if (problem.form == 2)
        Form2();
    else
        Form3();
    Say("This is our final answer.");
}

void LiteralEquationsLesson::Form1()
{
    const Problem &p = problem;
    AnimStep(5, start, width, 1, 2, 3, 200, 0);
    AnimStep(8, start, width, 1, 3, 3, 200, 0);
    Pause();
    Say("Our goal is to get the variable " + p.l1 +
        " alone on one side of the equation with a coefficient of 1.");
    const std::string minusA = CoefText(-p.a) + p.l2;
    Say("To remove " + CoefText(p.a) + p.l2 + " from the left-hand side, we add " + minusA +
        " to both sides.");
    const double c = 8 - length(CoefText(-p.a));
    Locate(10, c);
    ovPrint(p.l1 + SignedCoefText(p.a) + p.l2 + " + (" + minusA + ") = " + p.l3 + " + (" + minusA +
            ")");
    Pause();
    Say("Now we can simplify.");
    // This offset puts the simplified line's "=" under the "=" above it. In the line at column c,
    // "=" sits 7 + len(SignedCoefText(a) + l2) + len(minusA) columns in, while form1Solution's "="
    // is two characters in.
    Locate(12, c + 5 + length(SignedCoefText(p.a) + p.l2) + length(minusA));
    ovPrint(form1Solution(p));
    Pause();
}

void LiteralEquationsLesson::PrintUnderEquals(double row, const std::string &line)
{
    // Column e + 11 - i puts a line whose "=" is its i-th character with that "=" in column e +
    // 10. This way the "=" of every step stacks in one column.
    Locate(row, equalsPosition(problem) + 11 - InStr(line, "="));
    ovPrint(line);
}

void LiteralEquationsLesson::Form2()
{
    const Problem &p = problem;
    // k is L1's coefficient once b·L1 has moved to the left. drawAB keeps |a| and |b| different,
    // so k is never 0. For example, a = 5 and b = 2 give k = 3.
    const int k = p.a - p.b;
    const int e = equalsPosition(p);
    AnimStep(5, start, width, 1, 2, 3, 200, 0);
    AnimStep(8, start, width, 1, 3, 6, 200, 0);
    Pause();
    Say("Our goal is to get the variable " + p.l1 +
        " alone on one side of the equation with a coefficient of 1.");
    const std::string minusB = CoefText(-p.b) + p.l1;
    Say("To remove " + CoefText(p.b) + p.l1 + " from the right-hand side, we add " + minusB +
        " to both sides.");
    Locate(10, 5 - length(CoefText(-p.b)));
    ovPrint(CoefText(p.a) + p.l1 + " + (" + minusB + ") + " + p.l2 + " = " + CoefText(p.b) + p.l1 +
            " + (" + minusB + ") + " + p.l3);
    Pause();
    Say("Let's simplify.");
    const std::string kv = CoefText(k) + p.l1;
    PrintUnderEquals(12, kv + " + " + p.l2 + " = " + p.l3);
    Pause();
    Say("Now we need to remove " + p.l2 + " from the left-hand side.  To do so, we add the " +
        "inverse of " + p.l2 + " to both sides.");
    PrintUnderEquals(14, kv + " + " + p.l2 + " + (-" + p.l2 + ") = " + p.l3 + " + (-" + p.l2 + ")");
    Pause();
    Say("Now we can simplify again.");
    PrintUnderEquals(16, kv + " = " + p.l3 + " - " + p.l2);
    Pause();
    // With k = 1, the line on row 16 is already the answer, so no multiplication step follows.
    if (k == 1)
        return;

    // The solved line takes the copy's place; the working between them goes.
    AnimStep(16, 1, 40, 1, 1, 8, 200, 1);
    // For k = -1, the phrase about the inverse of k is left out.
    Say("Finally, to give " + p.l1 + " a coefficient of 1, we multiply both sides by " +
        FractionText(1, k) +
        (k == -1 ? std::string(".") : ", the multiplicative inverse of " + NumStr(k) + "."));
    // The three hard blanks hold a place for a bracketed multiplier in front of each parenthesis.
    const std::string blanks = chars::HardBlank + chars::HardBlank + chars::HardBlank;
    const std::string x = blanks + "(" + kv + ") = " + blanks + " (" + p.l3 + " - " + p.l2 + ")";
    const double x0 = e + 11 - InStr(x, "=");
    Locate(11, x0);
    ovPrint(x);
    // Each multiplier ends in the column before its "(": wider for more digits and a minus.
    const int digits = length(NumStr(std::abs(k)));
    const int minus = k < 0 ? 1 : 0;
    // The first run of blanks starts the line, and the second is found by searching from position
    // 4, past the first. Each multiplier starts digits + minus columns before its run, plus one
    // column for the second run, so a wider 1/k grows to the left.
    const int runs[2] = {1, InStr(4, x, blanks)};
    for (int run = 1; run <= 2; ++run)
        BracketedValue(11, x0 + runs[run - 1] + run - 1 - digits - minus, 1, k);
    Pause();
    Locate(15, e + 8);
    ovPrints(p.l1 + " = ");
    // For k = -1, the line is -(L3 - L2) with no fraction. Any other negative k puts the minus
    // before a fraction over |k|; for example, k = -3 gives L1 = -, then L3 - L2 over 3.
    if (k == -1) {
        ovPrint("-(" + p.l3 + " - " + p.l2 + ")");
    } else {
        if (k < 0)
            ovPrints("-");
        PrintFraction(p.l3 + " - " + p.l2, NumStr(std::abs(k)));
    }
    Pause();
}

void LiteralEquationsLesson::Form3()
{
    const Problem &p = problem;
    // With d = 5 and L2 = k, part is "(k + 5)", the same text that ends equationText.
    const std::string part = "(" + p.l2 + " " + SignedNumberText(p.d) + ")";
    AnimStep(5, start, width, 3, 2, 4, 200, 0);
    AnimStep(9, start, width, 3, 3, 4, 200, 0);
    Pause();
    Say("Our goal is to get the variable " + p.l1 +
        " alone on one side of the equation with a coefficient of 1.");
    Say("Let's rewrite this equation.");

    // (a/b)L1 = (L2 + d)
    const double t = 11;
    Bracket2(15, 11, 2.8f, 0.4f, "L");
    Locate(15, 12);
    double a = p.a, b = p.b;
    PrintFractionValue(a, b);
    const double after = GetCol();
    Bracket2(15, static_cast<float>(after - 0.05), 2.8f, 0.4f, "R");
    Locate(15, after + 1);
    ovPrints(p.l1 + " = " + part);
    // u is the width of the rewritten line, measured from its first column t, for the AnimStep
    // that follows.
    double u = GetCol() - t;
    Pause();
    AnimStep(14, t, u, 3, 1, 5, 200, 1);

    Say("Using the multiplication principle, let's multiply by " + FractionText(p.b, p.a) +
        ", the multiplicative inverse of " + FractionText(p.a, p.b) + ".");
    // (b/a)(a/b)L1 = (b/a)(L2 + d), L1 in the column it had.
    const double t2 = p.a < 0 ? t - 4 : t - 3;
    BracketedValue(15, t2, p.b, p.a);
    BracketedValue(15, GetCol() + 1, p.a, p.b);
    Locate(15, GetCol() + 1);
    ovPrints(p.l1 + " = ");
    BracketedValue(15, GetCol(), p.b, p.a);
    Locate(15, GetCol() + 1);
    ovPrints(part);
    u = GetCol() - t2;
    Pause();
    AnimStep(14, t2, u, 3, 1, 5, 200, 1);

    Say("Now let's rewrite this equation.");
    Locate(15, p.a < 0 ? t2 + 8 : t2 + 6);
    ovPrints(p.l1 + " = ");
    // This is the same reduction makeChoices uses for choice 1, so the final line matches the
    // right box.
    double r = p.b, s = p.a;
    ReduceFraction(r, s);
    PrintFraction(NumStr(r) + part, NumStr(s));
    Pause();
}

} // namespace

void Solving_Literal_Equations_And_Formulas()
{
    RunLessonScript<LiteralEquationsLesson>();
}
