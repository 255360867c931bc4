#include "lessons/unit05/power_of_a_monomial.h"

#include "lessons/unit05/exponent_codes.h"
#include "lessons/unit05/power_of_a_monomial_model.h"
#include "lessons/unit05/rule_card.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace unit05;
using namespace power_of_a_monomial;

class PowerOfAMonomial : public LessonScript {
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
    void Say(const std::string &text) { WordWrapIndentNarrow(chars::Bullet + text, 3, 38); }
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
    // y^3 of the second factor written out.
    for (int k = 0; k <= 1; ++k) {
        AnimStep(7, 24 + 2 * k, 3, 4, 2, 0);
        Locate(7, 24 + 2 * k);
        ovPrint("y" + D);
        Locate(7, 27 + 2 * k);
        ovPrintExponentExpression("^" + NumStr(2 - k) + "^", 14);
    }
    AnimStep(7, 30, 3, 3, 1, 0);
    // x^2 of the second factor.
    AnimStep(7, 21, 9, 4, 2, 0);
    Locate(7, 21);
    ovPrint("x" + D);
    AnimStep(7, 25, 9, 3, 1, 0);
    // The first factor the same way.
    for (int k = 0; k <= 1; ++k) {
        AnimStep(7, 16 + 2 * k, 15, 4, 2, 0);
        Locate(7, 16 + 2 * k);
        ovPrint("y" + D);
        Locate(7, 19 + 2 * k);
        ovPrintExponentExpression("^" + NumStr(2 - k) + "^", 14);
    }
    AnimStep(7, 22, 15, 3, 1, 0);
    AnimStep(7, 13, 22, 4, 2, 0);
    Locate(7, 13);
    ovPrint("x" + D);
    AnimStep(7, 17, 22, 3, 1, 0);
    Pause();
    rp = 16;
    cp = 1;
    wd = 40;
    ht = 8;
    dr = 1;
    ds = 3;
    er = 0;
    AnimStep();
    ht = 1;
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
    rp = 16;
    cp = 1;
    wd = 40;
    ht = 8;
    dr = 1;
    ds = 3;
    er = 0;
    AnimStep();
    ht = 1;
    Locate(20, 1);
    Say(" x" + D + "x" + D + "x" + D + "x may be rewritten as x^4^ and y" + D + "y" + D + "y" + D +
        "y" + D + "y" + D + "y may be rewritten as y^6^.");
    Pause();
    Locate(11, 10);
    WordWrap("= x^4^" + D + "y^6^");
    Pause();
    // A zero base with a negative power has no value, so the card says "nonzero".
    ShowPowerRuleCard("Power of a Monomial", "(a^m^b^n^)^p^ = a^mp^b^np^",
                      "for any nonzero a and b and any integers m, n, and p");
    Pause();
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
    for (int i = 1; i <= 5; ++i)
        choiceText(i) = problem.choice[static_cast<std::size_t>(i)];
    rightChoice = 1;
    answerMode = 3;
    const std::array<int, 6> order = boxOrder();
    for (int i = 1; i <= 5; ++i)
        choiceOrder(i) = order[static_cast<std::size_t>(i)];
    rp = 10;
    gChoiceCount = 5;
    picAnswerSetParameters(2, 14, 1, 21, 0, 15, 50, 27);
    picAnswerArrange();
    Locate(10, 1);
    for (int i = 1; i <= 5; ++i) {
        picAnswerLocatePixel(i, 10, 55);
        picAnswerovPrintExponentExpression(i, SuperscriptCodesToCarets(choiceText(choiceOrder(i))),
                                           14);
    }
    AnswerCheckOwnBoxes();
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
        // The coefficient in its own parentheses, with a copy of the power.
        AnimStep(6, 6, 1, 2, 1, 0);
        AnimStep(7, 6, 1, 4, 12, 1);
        AnimStep(7, 18, 1, 1, 1, 1);
        Locate(6, 17);
        ovPrint("(");
        Locate(6, 19);
        ovPrint(")");
        AnimStep(6, 13, 1, 2, 1, 0);
        AnimStep(7, 13, 1, 4, 7, 1);
        AnimStep(7, 20, 1, 1, 1, 1);
        Pause();
        Locate(6, 21);
        ovPrint(D);
    }
    // The first letter with its power, then a copy of the outer power.
    AnimStep(6, 7, 2, 2, 1, 0);
    AnimStep(7, 7, 2, 4, 11 + s, 1);
    AnimStep(7, 18 + s, 2, 1, 1, 1);
    Locate(6, 17 + s);
    ovPrint("(");
    Locate(6, 20 + s);
    ovPrint(")");
    AnimStep(6, 13, 1, 2, 1, 0);
    AnimStep(7, 13, 1, 4, 8 + s, 1);
    AnimStep(7, 21 + s, 1, 1, 1, 1);
    Pause();
    Locate(6, 22 + s);
    ovPrint(D);
    // The second letter the same way.
    AnimStep(6, 10, 2, 2, 1, 0);
    AnimStep(7, 10, 2, 4, 14 + s, 1);
    AnimStep(7, 24 + s, 2, 1, 1, 1);
    Locate(6, 23 + s);
    ovPrint("(");
    Locate(6, 26 + s);
    ovPrint(")");
    AnimStep(6, 13, 1, 2, 1, 0);
    AnimStep(7, 13, 1, 4, 14 + s, 1);
    AnimStep(7, 27 + s, 1, 1, 1, 1);
    Pause();
    Locate(18, 1);
    ovPrint(chars::Bullet + " The expression can be simplified");
    WordWrap(SuperscriptCodesToCarets("  to " + problem.choice[1] + "."));
    Pause();
    Locate(8, 15);
    WordWrap(SuperscriptCodesToCarets("= " + problem.choice[1]));
    Pause();
}

} // namespace

void Power_of_a_Monomial()
{
    RunLessonScript<PowerOfAMonomial>();
}
