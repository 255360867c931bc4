#include "lessons/unit05/power_of_a_monomial.h"

#include "lessons/unit05/exponent_codes.h"
#include "lessons/unit05/power_lesson.h"
#include "lessons/unit05/power_of_a_monomial_model.h"
#include "lessons/unit05/rule_card.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace unit05;
using namespace power_of_a_monomial;

class PowerOfAMonomial : public PowerLessonScript {
public:
    PowerOfAMonomial() { ListConceptScreens({&PowerOfAMonomial::Screen1, &PowerOfAMonomial::Screen2}); }

protected:
    std::string LessonTitle() const override { return "Power of a Monomial"; }
    void ProblemHeading() override
    {
        ShowProblemHeading();
        // The prompt of a problem follows on row 4.
        Locate(4, 1);
    }
    void GenerateProblem() override { problem = generateProblem(); }
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void WriteOutFactor(int column, int yRest, int xRest);
    void RaisePart(int from, int width, int to);
    std::string monomial() const { return SuperscriptCodesToCarets(problemText(problem)); }

    Problem problem;
};

// ---- concept screens ----------------------------------------------------------------------

void PowerOfAMonomial::Screen1()
{
    const std::string D = chars::Dot;
    Locate(3, 1);
    ovPrint("Consider the following expression:");
    Locate(6, 16);
    WordWrap(SuperscriptCodesToCarets("(x" + raisedDigit(2) + D + "y" + raisedDigit(3) + ")" +
                                      raisedDigit(2)));
    ovDrawHorizLine(12, 1, 40, 2);
    Locate(13, 1);
    ovPrint(chars::Bullet + " This expression is known as a");
    WordWrap("  \"\\cPower of a Monomial\\z\".");
    Pause();
    Locate(16, 1);
    Say(" This expression may be rewritten as   multiples of (x^2^" + D + "y^3^).");
    Pause();
    ht = 1;
    sp = 50;
    AnimStep(6, 16, 8, 3, 8, 1);
    Locate(6, 17);
    WordWrap("= (x^2^" + D + "y^3^)");
    AnimStep(6, 19, 7, 1, 1, 0);
    AnimStep(5, 19, 7, 4, 8, 1);
    AnimStep(5, 27, 7, 2, 1, 1);
    Locate(6, 26);
    ovPrint(D);
    Pause();
    Locate(19, 1);
    Say(" We will rewrite the terms with exponents as a product of factors.");
    Pause();
    AnimStep(6, 8, 26, 1, 1, 1);
    AnimStep(5, 8, 26, 3, 7, 1);
    AnimStep(5, 10, 17, 2, 2, 0);
    // The second factor, then the first.
    WriteOutFactor(21, 3, 9);
    WriteOutFactor(13, 15, 22);
    Pause();
    SlideNotesUp(16, 0);
    Locate(19, 1);
    Say(" The \\cCommutative Property of Multiplication\\z allows us to rearrange the factors.");
    Pause();
    AnimStep(7, 10, 7, 2, 2, 0);
    AnimStep(7, 25, 3, 2, 2, 0);
    AnimStep(9, 25, 3, 3, 8, 1);
    AnimStep(7, 22, 3, 2, 2, 0);
    AnimStep(9, 22, 3, 3, 2, 1);
    AnimStep(7, 17, 5, 2, 1, 0);
    AnimStep(8, 17, 5, 4, 6, 1);
    AnimStep(8, 23, 5, 2, 1, 1);
    AnimStep(7, 28, 7, 2, 2, 0);
    Pause();
    SlideNotesUp(16, 0);
    Locate(20, 1);
    Say(" x" + D + "x" + D + "x" + D + "x may be rewritten as x^4^ and y" + D + "y" + D + "y" + D +
        "y" + D + "y" + D + "y may be rewritten as y^6^.");
    Pause();
    Locate(11, 10);
    WordWrap("= x^4^" + D + "y^6^");
    Pause();
    // A zero base with a negative power has no value, so the card says "nonzero".
    ShowPowerRuleCard("Power of a Monomial", "(a^m^b^n^)^p^ = a^mp^b^np^",
                      "for any nonzero real numbers a and b and any integers m, n, and p");
    Pause();
}

// x^2·y^3 of one factor written out on row 7 from column as x·x·y·y·y: the y's first, then the
// x; the rest of the line (yRest, then xRest columns wide) moves aside to make room.
void PowerOfAMonomial::WriteOutFactor(int column, int yRest, int xRest)
{
    const std::string D = chars::Dot;
    for (int k = 0; k <= 1; ++k) {
        AnimStep(7, column + 3 + 2 * k, yRest, 4, 2, 0);
        Locate(7, column + 3 + 2 * k);
        ovPrint("y" + D);
        Locate(7, column + 6 + 2 * k);
        ovPrintExponentExpression("^" + NumStr(2 - k) + "^", 14);
    }
    AnimStep(7, column + 9, yRest, 3, 1, 0);
    AnimStep(7, column, xRest, 4, 2, 0);
    Locate(7, column);
    ovPrint("x" + D);
    AnimStep(7, column + 4, xRest, 3, 1, 0);
}

void PowerOfAMonomial::Screen2()
{
    Locate(3, 1);
    WordWrap38("Let's look at some examples that illustrate the \\cPower of a Monomial\\z.");
    Pause();
}

// ---- the problem --------------------------------------------------------------------------

void PowerOfAMonomial::ShowProblem()
{
    ovPrint("Try to evaluate this expression:");
    Locate(6, 15);
    WordWrap(monomial());
}

void PowerOfAMonomial::ExampleProblem()
{
    Locate(4, 1);
    ovPrint("Simplify the expression below:");
    // With a coefficient the monomial starts a column earlier, so its letters stand alike.
    Locate(6, problem.c != 0 ? 16 : 17);
    WordWrap(monomial());
}

void PowerOfAMonomial::AskProblem()
{
    Locate(10, 1);
    AskChoices(problem.choice, boxOrder(), 10);
}

// ---- examples and explanations ------------------------------------------------------------

void PowerOfAMonomial::Explain()
{
    const std::string D = chars::Dot;
    const int s = problem.c != 0 ? 5 : 0;
    ovDrawHorizLine(10, 1, 40, 2);
    Pause();
    Locate(12, 1);
    Say(" We can simplify this expression using the rule \\c(a^m^b^n^)^p^ = a^mp^b^np^\\z.");
    Pause();
    Locate(15, 1);
    Say(" Each term should be raised to the power \"^p^\".");
    Pause();
    ht = 1;
    sp = 25;
    AnimStep(6, 15, 10, 3, 11, 1);
    Locate(6, 15);
    ovPrint("=");
    if (problem.c != 0) {
        // The coefficient first.
        RaisePart(6, 1, 17);
        Locate(6, 21);
        ovPrint(D);
    }
    // Each letter with its power.
    RaisePart(7, 2, 17 + s);
    Locate(6, 22 + s);
    ovPrint(D);
    RaisePart(10, 2, 23 + s);
    Locate(18, 1);
    ovPrint(chars::Bullet + " The expression can be simplified");
    WordWrap(SuperscriptCodesToCarets("  to " + problem.choice[1] + "."));
    Pause();
    Locate(8, 15);
    WordWrap(SuperscriptCodesToCarets("= " + problem.choice[1]));
    Pause();
}

// A part of the monomial (width columns from column from) copied into its own parentheses at
// column to, the outer power (column 13) copied after them.
void PowerOfAMonomial::RaisePart(int from, int width, int to)
{
    CopyRight(from, width, to + 1 - from);
    Locate(6, to);
    ovPrint("(");
    Locate(6, to + width + 1);
    ovPrint(")");
    CopyRight(13, 1, to + width + 2 - 13);
    Pause();
}

} // namespace

void Power_of_a_Monomial()
{
    RunLessonScript<PowerOfAMonomial>();
}
