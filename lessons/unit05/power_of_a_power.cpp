/*
 * Plays the Power of a Power lesson as a PowerLessonScript. The constructor lists two concept
 * screens, GenerateProblem fills problem from the model, and ShowProblem, ExampleProblem,
 * AskProblem and Explain all read that one Problem. Screen1 animates (5^2)^4 into four factors
 * whose inner exponents are added to 8, then shows the rule card. Explain walks through the base,
 * the inner and the outer exponent and their product. Model texts carry superscript codes and are
 * turned into caret markup before printing.
 */
#include "lessons/unit05/power_of_a_power.h"

#include "lessons/unit05/exponent_codes.h"
#include "lessons/unit05/power_lesson.h"
#include "lessons/unit05/power_of_a_power_model.h"
#include "lessons/unit05/rule_card.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace unit05;
using namespace power_of_a_power;

class PowerOfAPower : public PowerLessonScript {
public:
    PowerOfAPower() { ListConceptScreens({&PowerOfAPower::Screen1, &PowerOfAPower::Screen2}); }

protected:
    std::string LessonTitle() const override { return "Power of a Power"; }
    // Each new problem replaces the whole Problem, choices included, so the boxes and the
    // explanation match the expression shown.
    void GenerateProblem() override { problem = generateProblem(); }
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();

    Problem problem;
};

// ---- concept screens ----------------------------------------------------------------------

void PowerOfAPower::Screen1()
{
    Locate(3, 1);
    WordWrap38("Perhaps you have encountered an expression like this:");
    Locate(7, 6);
    ovPrintExponentExpression("(5^2^)^4^ =", 14);
    Locate(12, 1);
    ovDrawHorizLine(12, 1, 40, 2);
    Locate(13, 1);
    ovPrint(chars::Bullet + " This expression is known as a");
    WordWrap("  \"\\cPower of a Power\\z\".");
    Pause();
    Locate(16, 1);
    Say(" This expression may be rewritten as   multiples of (5^2^).");
    Pause();
    Locate(7, 14);
    ovPrintExponentExpression("(5^2^)^4^", 14);
    ht = 1;
    sp = 75;
    for (int i = 0; i <= 2; ++i) {
        // The power slides on while its outer exponent counts down.
        AnimStep(7, 14 + 5 * i, 5, 4, 5, 0);
        // The new outer exponent (3, then 2, then 1) goes just past the factor that slid away, and
        // that factor is reprinted with a dot at its old place.
        Locate(7, 23 + 5 * i);
        ovPrintExponentExpression(SuperscriptCodesToCarets(raisedDigit(3 - i)), 14);
        Locate(7, 14 + 5 * i);
        ovPrintExponentExpression("(5^2^)" + chars::Dot, 14);
    }
    // The third pass leaves the exponent 1 at column 33; blanking it leaves four plain factors,
    // since a power of 1 is not written.
    Locate(7, 33);
    ovPrint(" ");
    Pause();
    Locate(19, 1);
    WordWrapIndent(chars::Bullet + " Since each of the terms has the same base, "
                             "we can use the \\cRule for Multiplying Powers\\z to simplify the "
                             "expression.",
                   3);
    Pause();
    Anim(7, 15, 1, 1, 2, 2, 100, 0);
    Anim(9, 15, 1, 1, 3, 1, 100, 1);
    Locate(9, 12);
    ovPrint("=");
    // Each base 5 of the four factors is lowered two rows, to the product row that begins with "="
    // at column 12.
    for (int i = 0; i <= 3; ++i)
        AnimStep(7, 16 + 5 * i, 1, 2, 2, 0);
    // The four inner exponents, five columns apart, are drawn left by 1, 4, 7 and 10 columns into
    // columns 15, 17, 19 and 21. The plus signs at 16, 18 and 20 then fall between them: 2+2+2+2.
    for (int i = 0; i <= 3; ++i)
        AnimStep(9, 16 + 5 * i, 1, 3, 1 + 3 * i, 1);
    for (int column : {16, 18, 20}) {
        Locate(9, column);
        ovPrintExponentExpression("^+^", 14);
        Delay(0.25);
    }
    Pause();
    Locate(11, 12);
    // 2+2+2+2 = 8 = 2·4, the product of the inner and the outer exponent that the rule card
    // states.
    ovPrintExponentExpression("= 5^8^", 14);
    Pause();
    // A zero base with a negative power has no value, so the card says "nonzero".
    ShowPowerRuleCard("Power of a Power", "(a^m^)^n^ = a^mn^",
                      "for any nonzero real number a and integers m and n");
    Pause();
}

void PowerOfAPower::Screen2()
{
    Locate(3, 1);
    WordWrap38("Let's look at some examples that illustrate the \\cPower of a Power\\z.");
    Pause();
}

// ---- the problem --------------------------------------------------------------------------

void PowerOfAPower::ShowProblem()
{
    Locate(4, 1);
    WordWrap38("Simplify the following expression:");
    Locate(6, 18);
    // The model's superscript codes become caret markup before WordWrap prints them.
    WordWrap(SuperscriptCodesToCarets(problemText(problem)));
}

void PowerOfAPower::ExampleProblem()
{
    // The example repeats the problem text, then draws a rule at row 10 to set it apart from the
    // worked steps below.
    ShowProblem();
    Locate(10, 1);
    ovDrawHorizLine(10, 1, 40, 2);
}

void PowerOfAPower::AskProblem()
{
    Locate(10, 1);
    // A fresh box order is drawn on each ask, so the right choice 1 does not keep one box.
    AskChoices(problem.choice, boxOrder(), 10);
}

// ---- examples and explanations ------------------------------------------------------------

void PowerOfAPower::Explain()
{
    const std::string &b = problem.base;
    // mn is the answer's exponent. For (3^2)^4 it is 8, and the step below reads "3^2.4^ may be
    // rewritten as 3^8^".
    const int mn = problem.m * problem.n;
    Pause();
    Locate(11, 1);
    Say(" We can simplify this expression using the rule \\c(a^m^)^n^ = a^mn^\\z.");
    Pause();
    Locate(14, 1);
    Say(" First, identify the base in the expression.");
    Pause();
    ht = 1;
    sp = 25;
    // The problem slides four columns left, making room for "=" at column 20 with the working to
    // its right.
    AnimStep(6, 16, 8, 3, 4, 0);
    Locate(6, 20);
    ovPrint("=");
    CopyRight(15, 1, 7);
    Pause();
    Locate(17, 1);
    Say(" Next, identify the exponent inside the parentheses.");
    Pause();
    CopyRight(16, 1, 7);
    Pause();
    Locate(20, 1);
    Say(" Last, identify the exponent outside the parentheses.");
    Pause();
    CopyRight(18, 1, 7);
    Locate(6, 24);
    WordWrap(SuperscriptCodesToCarets(chars::RaisedPoint));
    Pause();
    sp = 50;
    // The notes move up so the rewriting sentence fits at row 20.
    SlideNotesUp(14, 1);
    Locate(20, 1);
    Say(" " + b + "^" + NumStr(problem.m) + "." + NumStr(problem.n) + "^ may be rewritten as " + b +
        "^" + NumStr(mn) + "^.");
    Pause();
    Locate(8, 20);
    WordWraps("= " + b + "^" + NumStr(mn) + "^ ");
    Pause();
    // Only a numeric base (kind 1) has a written-out value: (3^2)^4 goes on to "= 6561", while a
    // letter base stops at b^mn.
    if (problem.kind == 1) {
        WordWrap("= " + NumStr(problem.value));
        Pause();
    }
}

} // namespace

void Power_of_a_Power()
{
    RunLessonScript<PowerOfAPower>();
}
