/*
 * Plays the exponents lesson: six concept screens, the last of which leads into the examples, then
 * problems built by the using_exponents model. A problem is generated first, and its choices are
 * then made in a separate step and handed to the kit. ShowProblem writes the prompt at row r0.
 * Explain writes each rewriting step under the prompt while a wiper box states what each step
 * does. The lesson lays out its four answer boxes itself so that fraction choices can be built up.
 */
#include "lessons/unit01/using_exponents.h"

#include "lessons/unit01/exponent_definition.h"
#include "lessons/unit01/using_exponents_model.h"

#include "engine/flow/lesson_kit.h"

#include <cstdlib>

namespace {

using platform::Chr;
using platform::Format;
using namespace using_exponents;

const std::string Quote = chars::Quote;

// One line of text on a given target with a stepped shadow, as the screens call it.
void NiceHeading(int indx, const std::string &text, float rp, float cp, int size,
                 platform::Color front, platform::Color shadow, int thickness, int restoreFlag)
{
    // Works on a local copy of the text and supplies the empty label and the -1, 0 pair that every
    // heading here uses.
    std::string t = text;
    PrintNiceHeading(indx, t, rp, cp, "", -1, 0, size, front, shadow, thickness, restoreFlag);
}

class UsingExponents : public LessonScript {
public:
    UsingExponents()
    {
        ListConceptScreens({&UsingExponents::Screen1, &UsingExponents::Screen2,
                            &UsingExponents::Screen3, &UsingExponents::Screen4,
                            &UsingExponents::Screen5, &UsingExponents::Screen6});
    }

protected:
    std::string LessonTitle() const override { return "Using Exponents"; }
    void StartUpBeforeSeeding() override
    {
        // Every arrow of the lesson gets the small heads.
        gSmallArrowheads = -1;
    }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        // Reads the problem that GenerateProblem stored; the kit then takes its choices along with
        // the right choice.
        makeChoices(problem);
        TakeChoices(problem.choice, problem.rightChoice);
    }
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();
    void Screen4();
    void Screen5();
    void Screen6();
    // "  2" with the raised exponent, then " is read ~...~" (or the text given).
    void ReadingLine(double row, const std::string &base, const std::string &exponent,
                     const std::string &rest);
    // A sentence of the explanation in the wiper box, after wiping what stood there.
    void BoxSay(const std::string &text);

    Problem problem;
    int r0 = 6; // the prompt's row
};

// ---- concept screens ----------------------------------------------------------------------

void UsingExponents::Screen1()
{
    Locate(3, 1);
    WordWrap38("In mathematics, you will soon see that there are many long ways of doing things, "
               "and many shortcuts that do the same thing.");
    Pause();
    Locate(8, 1);
    WordWrap38("This lesson will show you how to simplify the way an expression is written "
               "by using something called an \\yEXPONENT\\z.");
    Pause();
}

void UsingExponents::Screen2()
{
    // The definition screen is shared with another lesson; Pause is passed in as the step between
    // its parts, so it pauses like this lesson's own screens.
    unit01::ShowExponentDefinition([this] { Pause(); });
}

void UsingExponents::Screen3()
{
    NiceHeading(0, "By the way...", 4, 1, 24, colors::Yellow, colors::Yellow, 0, 0);
    Locate(7, 1);
    WordWrap38("You are used to seeing " + Quoted("x") + " as the sign for multiplication.  "
               "In this course, we will try to avoid using " + Quoted("x") +
               " as a multiplication symbol.  Instead, we will generally use the symbol " +
               Quoted(chars::Dot) + ".");
    Pause();
    Locate(13, 1);
    WordWrap38("The reason is that " + Quoted("x") + " and the other letters of the alphabet "
               "are used to represent variables in algebra.");
    Pause();
}

void UsingExponents::Screen4()
{
    Locate(3, 1);
    ovPrint("  Summing up the usage of exponents:");
    ovPrint();
    Pause();
    // The two blanks after r leave column 4 free; the raised n written there below makes the line
    // read r to the n = r · r · r · r · ... · r.
    std::string line = "  r  = r ";
    for (int i = 1; i <= 3; ++i)
        line += chars::Dot + " r ";
    line += chars::Dot + " ... " + chars::Dot + " r";
    ovPrint(line);
    Locate(5, 4);
    ovPrintExponent1("n", 14);
    Bracket(6, 7.5f, 23.6f, 2);
    Locate(6.9, 9);
    ovColorPrint("r is a factor n times", colors::Yellow);
    Pause();
    Locate(9, 1);
    WordWrap("  The " + Quote + "r" + Quote + " is called the \\cBASE\\z, " + " while the " +
             Quote + "n" + Quote + " is called the " + "\\cEXPONENT\\z.");
    Pause();
    Locate(12, 1);
    ovPrint("  Here are some more examples:");
    for (int k = 1; k <= 9; ++k) {
        // Rows 14 to 22.8 for k = 1 to 9; the extra tenth per line leaves room for the raised
        // exponent. Line k shows s to the k as k factors of s joined by dots.
        Locate(13 + k + 0.1 * (k - 1), 2);
        ovPrints("s");
        ovPrintExponent1(NumStr(k), 14);
        ovPrints(" = ");
        for (int j = 1; j <= k - 1; ++j)
            ovPrints("s " + chars::Dot + " ");
        ovPrint("s");
        Pause();
    }
}

void UsingExponents::Screen5()
{
    Locate(3, 1);
    WordWrap38("Here are two other important facts about exponents that you should know.");
    Pause();
    picCommentBoxPrepare2(1, 7, -1, 36, 6.2f, colors::LightCyan, colors::Red, 15, 0);
    picCommentBoxShow(1);
    NiceHeading(1, "Zero Exponent", 1, -1, 20, colors::Black, colors::White, 2, 1);
    NiceHeading(1, "a^0^ = 1", 3, -1, 24, colors::Red, colors::White, 0, 1);
    NiceHeading(1, "where ~a~ is any number other than 0", 5.3f, -1, 14, colors::Black, colors::White, 0, 1);
    Pause();
    picCommentBoxPrepare2(2, 14, -1, 36, 7.7f, colors::LightCyan, colors::Red, 15, 0);
    picCommentBoxShow(2);
    NiceHeading(2, "Negative Exponent", 1, -1, 20, colors::Black, colors::White, 2, 1);
    NiceHeading(2, "a^-m^ =", 4, 16, 24, colors::Red, colors::White, 0, 1);
    NiceHeading(2, "1", 2.9f, 22, 24, colors::Red, colors::White, 0, 1);
    NiceHeading(2, "a^m^", 4.7f, 21.5f, 24, colors::Red, colors::White, 0, 1);
    // The bar of the fraction 1 over a to the m, inside the second box.
    gDrawIndx = 2;
    ovDrawHorizLineWithColor(4.15f, 21.4f, 23.3f, 3, colors::Red);
    NiceHeading(2, "for any nonzero number ~a~ and any integer ~m~", 6.9f, -1, 14, colors::Black, colors::White,
                0, 1);
    Pause();
}

void UsingExponents::ReadingLine(double row, const std::string &base, const std::string &exponent,
                                 const std::string &rest)
{
    Locate(row, 1);
    ovPrints(base);
    ovPrintExponent1(exponent, 14);
    ovPrint(rest);
}

void UsingExponents::Screen6()
{
    Locate(3, 1);
    ovPrint("  Now we shall talk about notation:");
    Pause();
    ReadingLine(5, "  2", "6", " is read " + Quoted("2 to the sixth power"));
    Pause();
    ReadingLine(7, "  5", "1", " is read " + Quoted("5 to the first power"));
    Pause();
    ReadingLine(9, "  2", "0", " is read " + Quoted("2 to the zero power"));
    Pause();
    // The reading of 8 to the -4 does not fit on one row, so it continues on row 12 from column
    // 16.
    ReadingLine(11, "  8", "-4", " is read " + Quote + "8 to the negative");
    Locate(12, 16);
    ovPrint("fourth power" + Quote);
    Pause();
    Locate(14, 1);
    WordWrap("  Exponents of positive two and three have special names:  "
             "\\cSQUARES\\z and \\cCUBES\\z, respectively.");
    Pause();
    ReadingLine(18, "  9", "2", " is read " + Quoted("9 squared"));
    // Leaves a blank row, so 5 cubed stands one row apart from 9 squared.
    ovPrint("");
    ovPrints("  5");
    ovPrintExponent1("3", 14);
    ovPrint(" is read " + Quoted("5 cubed"));
    Pause();
    Locate(22.5, 1);
    ovPrint("Let's look at some examples.");
    Pause();
    // The last concept screen hands over to the examples itself.
    GoExamples();
}

// ---- problems -----------------------------------------------------------------------------

void UsingExponents::ShowProblem()
{
    rp = 6;
    cp = 3;
    LocateAt();
    ovPrintExponentExpression(promptMarkup(problem), 15);
    ovPrint(" = ?");
    // Must match the row above, because Explain places its steps at r0 and the rows below.
    r0 = 6;
}

void UsingExponents::AskProblem()
{
    pickRange = 4;
    pickCount = 4;
    ShuffleStep();
    // The lesson lays out and writes its four boxes itself, fractions built up.
    gChoiceCount = 4;
    picAnswerSetParameters(2, 14, 3, 23, 0, 16, 90, 27);
    picAnswerArrange();
    for (int i = 1; i <= 4; ++i) {
        const std::string s = choiceText(choiceOrder(i));
        // InStr counts from 1, so a "/" at p splits the choice into a numerator and a denominator:
        // "1/16" gives p = 2, Left "1" and Mid from 3 "16", printed as a built-up fraction; a
        // choice without "/" is printed as it stands.
        const int p = platform::InStr(s, "/");
        if (p >= 1) {
            picAnswerLocate(i, 2.1, 5.5);
            picAnswerPrintMixedNumber(i, platform::Trim(platform::Left(s, p - 1)),
                                      platform::Trim(platform::Mid(s, p + 1)), 0, 2);
        } else {
            picAnswerLocate(i, 2.2, 5.5);
            picAnswerovPrint(i, s);
        }
    }
    answerMode = 2;
    rp = 14;
    AnswerCheckOwnBoxes();
}

// ---- examples and explanations ------------------------------------------------------------

void UsingExponents::BoxSay(const std::string &text)
{
    // Each sentence replaces the one before, and the Pause lets it be read before the next step.
    wbWipe();
    wbWordWrap(text);
    Pause();
}

void UsingExponents::Explain()
{
    const int b = problem.b;
    const int e = problem.e;
    // The first step is written at c + 2 on the prompt's own row, and later steps write their "="
    // at column c on rows below it.
    const int c = promptEqualsColumn(problem);
    Pause();
    wbPrepare(20, 36, 4, colors::White, colors::Black);
    wbShow();
    wbWipe();
    wbLocate(1, 1);
    wbWordWrap("Let's evaluate the expression above.");
    Pause();
    Locate(r0, c + 2);
    // Zero exponent: the single value 1 is the whole working.
    if (e == 0) {
        BoxSay("By definition, any non-zero number raised to the power of zero has a value of one.");
        ovPrints("1");
        Pause();
    } else if (e > 0) {
        BoxSay("Let's rewrite this expression and show it as the product of factors.");
        // Negative bases are written in parentheses side by side, as (-2)(-2)(-2); positive ones
        // have a dot between factors, as 2 · 2 · 2.
        for (int k = 1; k <= e; ++k) {
            if (b < 0) {
                ovPrints("(" + Format(b) + ")");
            } else {
                ovPrints(Format(b));
                if (k < e)
                    ovPrints(chars::Dot);
            }
        }
        Pause();
        BoxSay("Let's simplify the expression.");
        Locate(r0 + 2, c);
        ovPrint("= " + Format(wholePower(b, e)));
        Pause();
    } else {
        BoxSay("Let's rewrite the expression using a positive exponent.");
        // Negative exponent: first 1 over the base to -e, then 1 over -e factors, then 1 over the
        // whole power; rows r0 + 4 and r0 + 8 leave room for each built-up fraction.
        PrintFractionExp("1", baseText(b) + "^" + Format(-e) + "^");
        Pause();
        BoxSay("Let's rewrite this expression and show the denominator as the product of factors.");
        Locate(r0 + 4, c);
        ovPrints("= ");
        PrintFraction("1", factorsText(b, -e));
        Pause();
        BoxSay("Let's simplify the expression.");
        Locate(r0 + 8, c);
        ovPrints("= ");
        PrintFraction("1", Format(wholePower(b, -e)));
        Pause();
    }
    BoxSay("And this is our final answer.");
}

} // namespace

void Using_Exponents()
{
    // Plays one item of the lesson through the shared script runner.
    RunLessonScript<UsingExponents>();
}
