/*
 * Plays the multiplying-powers lesson as a LessonScript. The constructor lists four concept
 * screens, and the overridden hooks hand problem generation and choices to the model, then draw
 * the problem, the five answer boxes and the explanation. The one problem field is the shared
 * state: GenerateProblem replaces it, MakeChoices adds its choices, and ShowProblem, AskProblem
 * and Explain only read it. Explain's animation coordinates assume the problem line that
 * ShowProblem prints at row 6, column 12.
 */
#include "lessons/unit05/multiplying_with_exponents.h"

#include "lessons/unit01/exponent_definition.h"
#include "lessons/unit05/exponent_codes.h"
#include "lessons/unit05/multiplying_with_exponents_model.h"
#include "lessons/unit05/rule_card.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace unit05;
using namespace multiplying_with_exponents;

class MultiplyingWithExponents : public LessonScript {
public:
    MultiplyingWithExponents() { ListConceptScreens({&MultiplyingWithExponents::Screen1, &MultiplyingWithExponents::Screen2, &MultiplyingWithExponents::Screen3, &MultiplyingWithExponents::Screen4}); }

protected:
    std::string LessonTitle() const override { return "Multiplying with Exponents"; }
    double ExampleHeadingRow() const override { return 1.8; }
    double ProblemHeadingRow() const override { return 1.8; }
    void GenerateProblem() override { problem = generateProblem(); }
    // Reads problem.base and both exponents, so it depends on GenerateProblem having filled
    // problem first.
    void MakeChoices() override { makeChoices(problem); }
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();
    void Screen4();
    // A sentence of the explanation in the wiper box, continuation lines indented.
    void Say(const std::string &text) { wbWordWrapIndent(chars::Bullet + text, 3); }

    Problem problem;
};

// ---- concept screens ----------------------------------------------------------------------

void MultiplyingWithExponents::Screen1()
{
    SkipLines();
    WordWrap38("In an earlier lesson we learned about \\cexponents\\z.");
    SkipLines();
    WordWrap38("The lessons in this chapter will teach us some "
               "important \\yrules\\z for using exponents.");
    Pause();
    SkipLines();
    WordWrap38("Let's start by reviewing the \\ydefinition\\z of exponent.");
    Pause();
}

void MultiplyingWithExponents::Screen2()
{
    // The definition screens come from unit 1; the callback makes them pause with this lesson's
    // own Pause.
    unit01::ShowExponentDefinition([this] { Pause(); });
}

void MultiplyingWithExponents::Screen3()
{
    Locate(2.5, 1);
    WordWrap("Now, let's see what happens when we multiply two terms \\cwith the same base\\z.");
    Pause();
    Locate(6, 15);
    ovPrints("2");
    ovPrintExponent1("3", 14);
    ovPrints(" " + chars::Dot + " 2");
    ovPrintExponent1("4", 14);
    Pause();
    lblNotesPrepare(1, 6, 26, " Both terms have \r   the same base ", colors::White, colors::Red, "", -1, 0, 10);
    lblNotesShow(1);
    ovDrawArrowPointingLeftWithColor(6, 24, colors::Cyan, 4);
    Pause();
    Locate(8, 1);
    WordWrap("We know that:");
    Locate(10, 6);
    ovPrints("2");
    ovPrintExponent1("3", 14);
    ovPrints(" = 2" + chars::Dot + "2" + chars::Dot + "2");
    Pause();
    ovPrints("  and  ");
    ovPrints("2");
    ovPrintExponent1("4", 14);
    ovPrints(" = 2" + chars::Dot + "2" + chars::Dot + "2" + chars::Dot + "2");
    Pause();
    Locate(12, 1);
    WordWrap("So:");
    Locate(14, 6);
    ovPrints("2");
    ovPrintExponent1("3", 14);
    ovPrints(" " + chars::Dot + " 2");
    ovPrintExponent1("4", 14);
    ovPrint(" =");
    Pause();
    // The factors of both expansions drop into the product's line.
    MultiAnim(10, 11, 5, 1, "D02R05D02", 100, 0, 0.1);
    Delay(0.3);
    // The dot at column 21 joins the three dropped factors of 2^3 to the four factors of 2^4.
    Locate(14, 21);
    ovPrints(chars::Dot);
    Delay(0.3);
    MultiAnim(10, 28, 7, 1, "D02L06D02", 100, 0, 0.1);
    Pause();
    Locate(16, 14);
    ovPrints("= 2");
    ovPrintExponent1("7", 14);
    Pause();
    Locate(19, 1);
    WordWrap38("The exponent of the final result is \\c7\\z.  This is "
               "equal to the sum of the exponents of the two terms "
               "being multiplied: \\c3 + 4\\z");
    Pause();
}

void MultiplyingWithExponents::Screen4()
{
    SkipLines();
    WordWrap("The last example illustrates an important rule of exponents:");
    Pause();
    ShowRuleCard(6.3f, "Rule For Multiplying Powers", "a^m^ ^.^ a^n^ = a^m+n^",
                 "for all positive integers m and n");
    Pause();
    Locate(14, 1);
    WordWrap38("Next, we'll look at examples in which we can apply this rule.");
    Pause();
}

// ---- the problem --------------------------------------------------------------------------

void MultiplyingWithExponents::ShowProblem()
{
    Locate(3.8, 1);
    WordWrap("Simplify:");
    // Row 6, column 12 is where Explain's Anim2 steps and its "=" at column 20 expect the problem
    // to begin.
    rp = 6;
    cp = 12;
    LocateAt();
    ovPrintExponentExpression(problemMarkup(problem), 14);
}

void MultiplyingWithExponents::AskProblem()
{
    // All five choices are copied in. The model keeps the right answer in slot 5, which is the
    // slot rightChoice names below.
    for (int i = 1; i <= 5; ++i)
        choiceText(i) = problem.choice[static_cast<std::size_t>(i)];
    rp = 10;
    rightChoice = 5;
    answerMode = 3;
    gChoiceCount = 5;
    picAnswerSetParameters(2, 14, 1, 21, 0, 15, 50, 27);
    picAnswerArrange();
    // Each box shows the choice that order gives it; for example, order[1] = 5 puts the right
    // answer in the first box. Box i sits on row 2·i + 8, so the boxes run from row 10 to row 18.
    const std::array<int, 6> order = boxOrder();
    for (int i = 1; i <= 5; ++i) {
        choiceOrder(i) = order[static_cast<std::size_t>(i)];
        rp = 2 * i + 8;
        cp = 1;
        LocateAt();
        picAnswerLocatePixel(i, 10, 55);
        // choiceMarkup raises everything after the first character, so "5-3" is shown as 5 to the
        // power -3.
        picAnswerovPrintExponentExpression(i, choiceMarkup(choiceText(choiceOrder(i))), 14);
    }
    AnswerCheckOwnBoxes();
}

// ---- examples and explanations ------------------------------------------------------------

void MultiplyingWithExponents::Explain()
{
    // b is the base as it is shown, a letter when the drawn base was 1, so every sentence below
    // names it as written.
    const std::string &b = problem.base;
    const std::string m = NumStr(problem.m);
    const std::string n = NumStr(problem.n);
    Pause();
    wbPrepare(9, 36, 14.5f, colors::White, colors::Black);
    wbShow();
    wbLocate(1, 1);
    Say(" Since both terms have the same base, we can use this rule:");
    wbLocate(3.5, 12);
    // Red marks the rule; the color goes back to black before the next sentence.
    wbSetColor(colors::Red);
    wbovPrintExponentExpression("a^m^" + chars::Dot + "a^n^ = a^m+n^", 14);
    wbSetColor(colors::Black);
    Pause();
    wbLocate(4.8, 1);
    Say(" Since both terms have the base " + b + ", the product will also have the base " + b +
        ".");
    Pause();
    // A copy of the base goes under the problem and comes up after the equals sign.
    Anim2(6, 12, 1, 1, 2, 1.5, 150, 0);
    Anim2(7.5, 12, 1, 1, 4, 10, 150, 1);
    Anim2(7.5, 22, 1, 1, 1, 1.5, 150, 1);
    // The "=" goes at column 20, after the problem's second power.
    Locate(6, 20);
    ovPrint("=");
    Pause();
    wbLocate(8, 1);
    Say(" The exponent of the product is the \\rsum\\z of the exponents of the two terms (" + m +
        " and " + n + ").");
    Pause();
    // Copies of both exponents go over the line to the new base, a raised plus between them.
    Anim2(5, 13, 1, 1.5, 1, 1, 250, 0);
    Anim2(4, 13, 1, 1.5, 4, 10, 250, 1);
    Anim2(4, 23, 1, 1.5, 2, 1, 250, 1);
    // The short delays let the raised plus appear between the two copied exponents.
    Delay(0.3);
    Locate(6, 24);
    ovPrintExponent1("+", 14);
    Delay(0.3);
    Anim2(5, 18, 1, 1.5, 1, 1, 250, 0);
    Anim2(4, 18, 1, 1.5, 4, 7, 250, 1);
    Anim2(4, 25, 1, 1.5, 2, 1, 250, 1);
    Pause();
    // Example: base 5 with m = 3 and n = 4 gives the sentence "5^3+4^ is the same as 5^7^", and
    // then 5^7 is written on row 6 and boxed.
    const std::string sum = NumStr(problem.sum());
    wbLocate(11.5, 1);
    Say(" " + b + "^" + m + "+" + n + "^ is the same as " + b + "^" + sum + "^.");
    Pause();
    Locate(6, 27);
    ovPrintExponentExpression("=  " + b + "^" + sum + "^", 14);
    Pause();
    wbLocate(13, 1);
    Say(" Our final answer is: " + b + "^" + sum + "^");
    ovDrawBox(5.5f, 28.5f, 6.5f, 32, colors::Cyan, 2);
    Pause();
}

} // namespace

// The lesson's entry point; all its work runs through RunLessonScript with this class.
void Multiplying_With_Exponents()
{
    RunLessonScript<MultiplyingWithExponents>();
}
