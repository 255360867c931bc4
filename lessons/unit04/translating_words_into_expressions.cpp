/*
 * Plays the Translating Words Into Expressions lesson as a LessonScript. It has six concept
 * screens, and screens 3 to 6 share OperationScreen, which prints an operation's name and phrases
 * that mean its sample expression. The problem is a two-operation English phrase from
 * generateProblem. ShowProblem prints it, AskProblem offers the algebraic entries, and Explain
 * translates the saved inner step and then the outer one, building the expression in a box until
 * it reads as the right entry.
 */
#include "lessons/unit04/translating_words_into_expressions.h"

#include "lessons/unit04/translating_words_into_expressions_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace translating_words;

const std::string Target = "algebraic";
const std::string Source = "English";

class TranslatingWordsIntoExpressions : public LessonScript {
public:
    TranslatingWordsIntoExpressions()
    {
        ListConceptScreens({&TranslatingWordsIntoExpressions::Screen1,
                            &TranslatingWordsIntoExpressions::Screen2,
                            &TranslatingWordsIntoExpressions::Screen3,
                            &TranslatingWordsIntoExpressions::Screen4,
                            &TranslatingWordsIntoExpressions::Screen5,
                            &TranslatingWordsIntoExpressions::Screen6});
    }

protected:
    std::string LessonTitle() const override { return "Translating Words Into Expressions"; }
    void StartUpBeforeSeeding() override { table = fillPhraseTable(); }
    double ExampleHeadingRow() const override { return 1.8; }
    double ProblemHeadingRow() const override { return 1.8; }
    // gScreenType decides in generateProblem whether five entries are built or only one.
    void GenerateProblem() override { problem = generateProblem(table, gScreenType); }
    void ShowProblem() override;
    void ExampleProblem() override
    {
        ShowProblem();
        Pause();
    }
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3() { OperationScreen("ADDITION", 15, "c+8", {"c increased by 8", "8 more than c", "c added to 8", "the sum of c and 8", "8 plus c"}); }
    void Screen4() { OperationScreen("SUBTRACTION", 14, "x-9", {"the difference of x and 9", "9 fewer than x", "9 subtracted from x", "9 less than x", "x decreased by 9"}); }
    void Screen5() { OperationScreen("MULTIPLICATION", 13, "3y", {"the product of 3 and y", "3 multiplied by y", "3 times y"}); }
    void Screen6();
    void At(double row)
    {
        rp = row;
        cp = 1;
        LocateAt();
    }
    void Lines(std::initializer_list<const char *> lines)
    {
        for (const char *line : lines)
            ovPrint(line);
    }
    void OperationScreen(const std::string &name, double column, const std::string &sample,
                         std::initializer_list<const char *> phrases);

    PhraseTable table;
    Problem problem;
};

// ---- concept screens ----------------------------------------------------------------------

void TranslatingWordsIntoExpressions::Screen1()
{
    At(3);
    Lines({"In order to use algebra to solve word", "problems, we need to translate the",
           "problem from English to algebra."});
    Pause();
    At(7);
    Lines({"To do this we need to understand what", "certain English phrases mean in terms",
           "of algebra."});
    Pause();
    At(11);
    Lines({"We should also be able to recognize in", "an algebraic equation, the words from",
           "which it might have come."});
    Pause();
}

void TranslatingWordsIntoExpressions::Screen2()
{
    At(3);
    Lines({"To translate an English phrase into", "algebra you should follow these steps:"});
    Pause();
    At(6);
    Lines({"   1. Identify the quantities and", "      express them as symbols."});
    Pause();
    At(9);
    Lines({"   2. Identify the operation."});
    Pause();
    At(11);
    Lines({"   3. Connect the symbols with the", "      operation sign."});
    Pause();
    At(15);
    Lines({"We should also learn to recognize", "phrases that indicate the basic",
           "arithmetic operations of addition,", "subtraction, multiplication, and",
           "division. "});
    Pause();
}

void TranslatingWordsIntoExpressions::OperationScreen(const std::string &name, double column,
                                                      const std::string &sample,
                                                      std::initializer_list<const char *> phrases)
{
    rp = 3;
    cp = column;
    LocateAt();
    if (name == "DIVISION") {
        SetColor(colors::Cyan);
        ovPrint(name);
        SetColor(colors::White);
    } else {
        ovColorPrint(name, colors::Cyan);
    }
    ovPrint();
    ovPrint("   Here are some phrases that are");
    ovPrint("   equivalent to the algebraic");
    ovPrint("   expression \"" + sample + "\".");
    ovPrint();
    // Each phrase is one bullet line, ended by code 13 so the next phrase starts a new line.
    for (const char *phrase : phrases)
        WordWrap("   \\y" + chars::Bullet + "\\z " + phrase + "\r");
    Pause();
}

void TranslatingWordsIntoExpressions::Screen6()
{
    OperationScreen("DIVISION", 16, "12 " + chars::Division + " x",
                    {"the quotient of 12 and x", "the ratio of 12 to x", "12 divided by x",
                     "12 over x"});
    // A cyan rule at row 17 closes the division phrases before the closing text from row 18.
    ovDrawHorizLineWithColor(17, 3, 39, 2, colors::Cyan);
    At(18);
    Lines({"  Now let's look at some examples that", "  will help us learn to translate",
           "  English expressions into algebra, and", "  vice versa."});
    Pause();
}

// ---- the problem --------------------------------------------------------------------------

void TranslatingWordsIntoExpressions::ShowProblem()
{
    Locate(4, 1);
    ovPrint("What " + Target + " expression is equivalent");
    ovPrint("to the " + Source + " expression below?");
    ovPrint("");
    WordWrapIndentNarrow("    " + problem.phrase, 5, 35);
}

void TranslatingWordsIntoExpressions::AskProblem()
{
    // Four draws whose order picAnswerShow then replaces with its own.
    pickRange = 4;
    pickCount = 4;
    ShuffleOrder();
    // The fifth entry keeps place 5 while the first four are shuffled.
    order(5) = 5;
    rp = 7;
    cp = 1;
    picAnswerSetParameters(2, 14, 1, 21, 0, 17.5, 50, 27);
    answerMode = 2;
    // problem.algebraic holds entries 1 to 5. correct is 5 when the right expression was swapped
    // into entry 5.
    TakeChoices(problem.algebraic, problem.correct);
    AnswerCheck();
}

// ---- examples and explanations ------------------------------------------------------------

void TranslatingWordsIntoExpressions::Explain()
{
    wbPrepare(11, 37, 7, colors::White, colors::Black);
    wbShow();
    wbWordWrap("To find an equivalent expression, look at the above expression piece by piece.");
    Pause();
    // saved holds the first pair drawn, which is always the problem's phrase: choice 1, or choice
    // 5 after the swap.
    const Step &outer = problem.saved[1];
    const Step &inner = problem.saved[2];
    std::string soFar;
    for (int number = 1; number <= 2; ++number) {
        // The inner step comes first because the outer step's "#" waits for its text.
        const Step &step = number == 1 ? inner : outer;
        wbWipe();
        wbWordWrapIndent(std::to_string(number) + ") Look at the partial expression\r\"" +
                             elidePiece(step.english) + "\"",
                         4);
        Pause();
        wbWordWrap("");
        wbWordWrapIndent("An equivalent " + Target + " expression is\r\"" +
                             elidePiece(step.algebraic) + "\"",
                         4);
        Pause();
        if (number == 1) {
            // The operations as the pieces' digits give them.
            const int outerOp = outer.english[0] - '0';
            const int innerOp = inner.english[0] - '0';
            // For example, an outer "A·#" with an inner "B+C" gives "(B+C)" so far.
            soFar = needsBrackets(outerOp, innerOp) ? "(" + inner.algebraic + ")"
                                                    : inner.algebraic;
        } else {
            const std::size_t at = outer.algebraic.find('#');
            // The "#" of the outer expression takes the inner part, so "A·#" becomes "A·(B+C)".
            // This is the same text as algebraic[correct].
            soFar = outer.algebraic.substr(0, at) + soFar + outer.algebraic.substr(at + 1);
        }
        ovDrawHorizLineWithColor(18.5f, 1, 40, 2, colors::Cyan);
        Locate(19, 1);
        ovPrint("Equivalent expression so far:");
        // The filled box blanks the previous text before the new expression is printed.
        ovDrawBoxFilled(21, 1, 23, 40, colors::Blue);
        Locate(22, 1);
        WordWrapIndent("    " + soFar, 5);
        Pause();
    }
    wbWipe();
    wbWordWrap("The entire expression is now translated, and the equivalent expression is below.");
    ovDrawBoxFilled(19, 1, 23, 40, colors::Blue);
    Locate(19, 1);
    ovPrint("Final equivalent expression:");
    Locate(22, 1);
    // problem.correct picks the entry that holds the saved pair, whether it is 1 or 5.
    WordWrapIndent("    " + problem.algebraic[static_cast<std::size_t>(problem.correct)], 5);
    Pause();
}

} // namespace

void Translating_Words_Into_Expressions()
{
    RunLessonScript<TranslatingWordsIntoExpressions>();
}
