#include "lessons/unit05/power_of_a_power.h"

#include "lessons/unit05/exponent_codes.h"
#include "lessons/unit05/power_of_a_power_model.h"
#include "lessons/unit05/rule_card.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace unit05;
using namespace power_of_a_power;

class PowerOfAPower : public LessonScript {
public:
    PowerOfAPower() { ListConceptScreens({&PowerOfAPower::Screen1, &PowerOfAPower::Screen2}); }

protected:
    std::string LessonTitle() const override { return "Power of a Power"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Say(const std::string &text) { WordWrapIndentNarrow(chars::Bullet + text, 3, 38); }

    Problem problem;
};

// ---- concept screens ----------------------------------------------------------------------

void PowerOfAPower::Screen1()
{
    rp = 3;
    cp = 1;
    LocateAt();
    WordWrap38("Perhaps you have encountered an expression like this:");
    rp = 7;
    cp = 6;
    LocateAt();
    ovPrintExponentExpression("(5^2^)^4^ =", 14);
    rp = 12;
    cp = 1;
    LocateAt();
    ovDrawHorizLine(12, 1, 40, 2);
    Locate(13, 1);
    ovPrint(chars::Bullet + " This expression is known as a");
    WordWrap("  \"\\cPower of a Power\\z\".");
    Pause();
    rp = 16;
    cp = 1;
    LocateAt();
    Say(" This expression may be rewritten as   multiples of (5^2^).");
    Pause();
    rp = 7;
    cp = 14;
    LocateAt();
    ovPrintExponentExpression("(5^2^)^4^", 14);
    ht = 1;
    sp = 75;
    for (int i = 0; i <= 2; ++i) {
        // The power slides on while its outer exponent counts down.
        AnimStep(7, 14 + 5 * i, 5, 4, 5, 0);
        rp = 7;
        cp = 23 + 5 * i;
        LocateAt();
        ovPrintExponentExpression(SuperscriptCodesToCarets(raisedDigit(3 - i)), 14);
        rp = 7;
        cp = 14 + 5 * i;
        LocateAt();
        ovPrintExponentExpression("(5^2^)" + chars::Dot, 14);
    }
    rp = 7;
    cp = 33;
    LocateAt();
    ovPrint(" ");
    Pause();
    rp = 19;
    cp = 1;
    LocateAt();
    WordWrapIndent(chars::Bullet + " Since each of the terms has the same base, "
                             "we can use the \\cRule for Multiplying Powers\\z to simplify the "
                             "expression.",
                   3);
    Pause();
    Anim(7, 15, 1, 1, 2, 2, 100, 0);
    Anim(9, 15, 1, 1, 3, 1, 100, 1);
    Locate(9, 12);
    ovPrint("=");
    for (int i = 0; i <= 3; ++i)
        AnimStep(7, 16 + 5 * i, 1, 2, 2, 0);
    for (int i = 0; i <= 3; ++i)
        AnimStep(9, 16 + 5 * i, 1, 3, 1 + 3 * i, 1);
    for (int column : {16, 18, 20}) {
        Locate(9, column);
        ovPrintExponentExpression("^+^", 14);
        Delay(0.25);
    }
    Pause();
    rp = 11;
    cp = 12;
    LocateAt();
    ovPrintExponentExpression("= 5^8^", 14);
    Pause();
    // A zero base with a negative power has no value, so the card says "nonzero".
    ShowPowerRuleCard("Power of a Power", "(a^m^)^n^ = a^mn^",
                      "for any nonzero real number a and integers m and n");
    Pause();
}

void PowerOfAPower::Screen2()
{
    rp = 3;
    cp = 1;
    LocateAt();
    WordWrap38("Let's look at some examples that illustrate the \\cPower of a Power\\z.");
    Pause();
}

// ---- the problem --------------------------------------------------------------------------

void PowerOfAPower::ShowProblem()
{
    Locate(4, 1);
    WordWrap38("Simplify the following expression:");
    rp = 6;
    cp = 18;
    LocateAt();
    WordWrap(SuperscriptCodesToCarets(problemText(problem)));
}

void PowerOfAPower::ExampleProblem()
{
    ShowProblem();
    rp = 10;
    cp = 1;
    LocateAt();
    ovDrawHorizLine(10, 1, 40, 2);
}

void PowerOfAPower::AskProblem()
{
    for (int i = 1; i <= 5; ++i)
        choiceText(i) = problem.choice[static_cast<std::size_t>(i)];
    rightChoice = 1;
    answerMode = 3;
    pickCount = 5;
    pickRange = 5;
    const std::array<int, 6> order = boxOrder();
    for (int i = 1; i <= 5; ++i)
        choiceOrder(i) = order[static_cast<std::size_t>(i)];
    gChoiceCount = 5;
    picAnswerSetParameters(2, 14, 1, 21, 0, 15, 50, 27);
    picAnswerArrange();
    Locate(10, 1);
    for (int i = 1; i <= 5; ++i) {
        picAnswerLocatePixel(i, 10, 55);
        picAnswerovPrintExponentExpression(i, SuperscriptCodesToCarets(choiceText(choiceOrder(i))),
                                           14);
    }
    rp = 10;
    AnswerCheckOwnBoxes();
}

// ---- examples and explanations ------------------------------------------------------------

void PowerOfAPower::Explain()
{
    const std::string &b = problem.base;
    const int mn = problem.m * problem.n;
    Pause();
    Locate(11, 1);
    Say(" We can simplify this expression using the rule \\c(a^m^)^n^ = a^mn^\\z.");
    Pause();
    rp = 14;
    cp = 1;
    LocateAt();
    Say(" First, identify the base in the expression.");
    Pause();
    ht = 1;
    sp = 25;
    AnimStep(6, 16, 8, 3, 4, 0);
    rp = 6;
    cp = 20;
    LocateAt();
    ovPrint("=");
    AnimStep(6, 15, 1, 2, 1, 0);
    AnimStep(7, 15, 1, 4, 7, 1);
    AnimStep(7, 22, 1, 1, 1, 1);
    Pause();
    rp = 17;
    cp = 1;
    LocateAt();
    Say(" Next, identify the exponent inside the parentheses.");
    Pause();
    AnimStep(6, 16, 1, 2, 1, 0);
    AnimStep(7, 16, 1, 4, 7, 1);
    AnimStep(7, 23, 1, 1, 1, 1);
    Pause();
    rp = 20;
    cp = 1;
    LocateAt();
    Say(" Last, identify the exponent outside the parentheses.");
    Pause();
    AnimStep(6, 18, 1, 2, 1, 0);
    AnimStep(7, 18, 1, 4, 7, 1);
    AnimStep(7, 25, 1, 1, 1, 1);
    rp = 6;
    cp = 24;
    LocateAt();
    WordWrap(SuperscriptCodesToCarets(chars::RaisedPoint));
    Pause();
    rp = 14;
    cp = 1;
    wd = 40;
    ht = 8;
    dr = 1;
    ds = 3;
    sp = 50;
    er = 1;
    AnimStep();
    rp = 20;
    cp = 1;
    LocateAt();
    Say(" " + b + "^" + NumStr(problem.m) + "." + NumStr(problem.n) + "^ may be rewritten as " + b +
        "^" + NumStr(mn) + "^.");
    Pause();
    rp = 8;
    cp = 20;
    LocateAt();
    WordWraps("= " + b + "^" + NumStr(mn) + "^ ");
    Pause();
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
