/*
 * Runs the Properties of Equations lesson: seven concept screens registered in the constructor,
 * then the problem cycle. The problem, its choices and its texts come from the
 * properties_of_equations model and are kept in the one Problem member that every override reads.
 * Screens print at fixed rows and columns, with At setting rp and cp first, and explain in a wiper
 * box. The worked examples on screens 2 and 6 use Bracket and Anim so that each computed value
 * replaces the part it came from. ShowProblem and AskProblem present the given equation and five
 * boxes; ExampleProblem and Explain walk through the same Problem box by box.
 */
#include "lessons/unit03/properties_of_equations.h"

#include "lessons/unit03/properties_of_equations_model.h"

#include "engine/flow/lesson_kit.h"

#include <cmath>

namespace {

using namespace properties_of_equations;

class PropertiesOfEquations : public LessonScript {
public:
    PropertiesOfEquations()
    {
        // Member pointers, listed in screen order, so each screen runs on this instance.
        ListConceptScreens({&PropertiesOfEquations::Screen1, &PropertiesOfEquations::Screen2,
                            &PropertiesOfEquations::Screen3, &PropertiesOfEquations::Screen4,
                            &PropertiesOfEquations::Screen5, &PropertiesOfEquations::Screen6,
                            &PropertiesOfEquations::Screen7});
    }

protected:
    std::string LessonTitle() const override { return "Properties of Equations"; }
    // Replaces the whole Problem; MakeChoices then fills its boxes with the flag false, as
    // ExampleProblem also does outside screen type 4.
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override { makeChoices(problem, false); }
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();
    void Screen4();
    void Screen5();
    void Screen6();
    void Screen7();
    // Keeps rp and cp in step with the cursor for the calls that read them.
    void At(double r, double c)
    {
        rp = r;
        cp = c;
        LocateAt();
    }
    // The note that explains the not-equal sign, with its arrow (screen 2); colr blue removes
    // the arrow again.
    void CommentNote();
    void CommentArrow(platform::Color colr);
    void Highlight(int n);
    // A pair of equations on screen 6: the two shown under the question, then the step that
    // alters #2.
    void ShowPair(const std::string &first, const std::string &second, const std::string &step);
    // A side of the altered #2 worked out: its value written in a bracket below, then moved up.
    void SumUnderBracket(float column, float width, double sumColumn, const std::string &sum);
    // The end of a pair: #2 became #1, so the two were equivalent.
    void ConcludeEquivalent();

    // Generated once per problem, then read for the given text, the box texts and the correct box.
    Problem problem;
    // Where comment box 1 stands, read once in CommentNote so every CommentArrow call starts at
    // the same place.
    double noteRow = 0, noteColumn = 0;
};

// ---- concept screens ----------------------------------------------------------------------

void PropertiesOfEquations::Screen1()
{
    Locate(3, 1);
    WordWrap("An \\cEQUATION\\z is a statement which shows that two quantities are equal.");
    Pause();
    At(6, 1);
    ovPrint("Here are some examples of equations:");
    Pause();
    At(8, 17);
    ovPrint("2 = 7 - 5");
    Pause();
    At(10, 16);
    // Its own printer, so the ^-marked 2 is set as an exponent.
    ovPrintExponentExpression("3x = 9x^2^ - 22 + 3", 15);
    Pause();
    At(12, 6);
    ovPrint("25 + 7g + 12 = 9h + 13y");
    Pause();
    At(15, 1);
    ovPrint("Although some equations contain only");
    ovPrint("constants, we are mainly interested in");
    ovPrint("those that contain variables (such as");
    ovPrint("the second and third equations above).");
    Pause();
}

void PropertiesOfEquations::CommentNote()
{
    // Draws on box 1's own surface: two filled bars and a two-pixel diagonal through them form the
    // not-equal sign, then the words. The draw width goes back to 1 after the slash.
    picCommentBoxPrepare1(1, 10, 27, 10, 3, colors::White, colors::Black, "MS Sans Serif", -1, 0,
                          12);
    // gCtrl must point at the box while GetCtrlRowCol fills gCtrlRowCol, and it is cleared
    // straight after.
    gCtrl = &frmPR().picCommentBox(1);
    platform::Surface &box = frmPR().picCommentBox(1).surface();
    box.line(20, 10, 35, 11, colors::Red, platform::LineBox::BoxFilled);
    box.line(20, 14, 35, 15, colors::Red, platform::LineBox::BoxFilled);
    box.setDrawWidth(2);
    box.line(20, 20, 35, 6, colors::Red);
    box.setDrawWidth(1);
    box.setCurrentX(45);
    box.setCurrentY(5);
    box.print("means");
    box.setCurrentX(2);
    box.setCurrentY(30);
    box.print("\"is not equal to\"");
    GetCtrlRowCol(*gCtrl);
    noteRow = gCtrlRowCol(0);
    noteColumn = gCtrlRowCol(1);
    gCtrl = nullptr;
    CommentArrow(colors::Cyan);
    picCommentBoxShow(1);
}

void PropertiesOfEquations::CommentArrow(platform::Color colr)
{
    // The arrow runs from the note down to row 14, across to column 19 and up to row 12, just
    // under the sign printed at row 11, column 19.
    ovDrawArrow3Segment(noteRow, noteColumn, 14, noteColumn, 14, 19, 12, 19, colr, "NA", "A");
}

void PropertiesOfEquations::Screen2()
{
    At(3, 1);
    ovPrints("To ");
    // ovPrints keeps the line open, so the coloured word stays inline with the text around it.
    ovColorPrints("SOLVE", colors::Cyan);
    ovPrint(" an equation is to find all the");
    ovPrint("values of the variables for which the");
    ovPrint("equation is TRUE.");
    Pause();

    // Printed from column 16, "2x = 8" has its equal sign in column 19, where the not-equal sign
    // and the note's arrow go.
    At(9, 16);
    ovPrint("2x = 8");
    wbPrepare(18, 36, 5, colors::White, colors::Black);
    wbShow();
    wbWordWrap(std::string("Look at the equation above.  The equation will be true for certain ") +
               "values of x but false for other values of x.");
    Pause();
    wbWipe();
    wbWordWrap("Let's try some values for x.  We'll see if they make the equation true or false.");
    Pause();

    // Both passes use the same rows. The x = 4 pass first wipes what x = 3 left, and each value
    // line sits on row x + 12.
    for (int x = 3; x <= 4; ++x) {
        if (x == 4)
            WipeAndErase("D", 10, 4, 100);
        wbWipe();
        wbWordWrap("Let's try x = " + NumStr(x) + ".");
        Pause();
        At(x + 12, 1);
        ovPrint("x = " + NumStr(x));
        Pause();
        wbWipe();
        wbWordWrap("We'll bring down the equation so we can work with it.");
        Pause();
        // The equation is copied to row 11. The 2 moves one column left and a dot takes column 16,
        // leaving x alone in column 17.
        Anim(9, 1, 40, 1, 2, 2, 100, 0);
        Anim(11, 16, 1, 1, 3, 1, 100, 1);
        At(11, 16);
        ovPrints(chars::Dot);
        Pause();

        wbWipe();
        wbWordWrap("Let's replace \"x\" with the value " + NumStr(x) + ".");
        Pause();
        // The value in column 5 of "x = N" is carried to column 17, then up to row 11 over the x.
        Anim(x + 12, 5, 1, 1, 4, 12, 100, -1);
        Anim(x + 12, 17, 1, 1, 1, x + 1, 100, 1);
        Pause();
        // The bracket under columns 15 to 17 shows 2x's value. That value is then lifted over 2·x
        // on row 11 and moved beside the equal sign.
        Bracket(12, 15, 3, 2);
        At(13, 16);
        ovPrint(NumStr(2 * x));
        Pause();
        Anim(13, 15, 3, 1, 1, 2, 100, 1);
        Anim(11, 16, 1, 1, 4, 1, 100, 1);
        Pause();
        if (x == 3) {
            wbWipe();
            wbWordWrap("Is 6 equal to 8?  \\rNO!");
            Pause();
            At(11, 19);
            ovPrint(chars::NotEqual);
            Pause();
            CommentNote();
            Pause();
            wbWipe();
            wbWordWrap(std::string("Because 6 does not equal 8, the equation is false when") +
                       " the variable equals 3.  So, 3 \\rIS NOT\\k a solution of 2x = 8.");
            Pause();
            // Drawn in the panel colour before the box hides, since the x = 4 pass reuses the rows
            // the arrow crossed.
            CommentArrow(colors::PanelBlue);
            picCommentBoxHide(1);
        } else {
            wbWipe();
            wbWordWrap(std::string("Since 8 equals 8, the equation is true when the variable ") +
                       "\"x\" equals 4.  So, 4 \\rIS\\k a solution of 2x = 8.");
            Pause();
        }
    }

    wbHide();
    // Clears the worked rows before the solution-set text, which starts on row 8.
    WipeAndErase("D", 6, 13, 100);
    At(8, 1);
    ovPrint("All the values for which an equation is");
    ovPrint("true are known collectively as the");
    ovPrint("equation's solution set.  A solution");
    ovPrint("set is usually enclosed in brackets.");
    ovPrint("For example, the solution set of 2x = 8");
    ovPrint("would be written as  { 4 }.");
    Pause();
}

void PropertiesOfEquations::Screen3()
{
    At(3, 1);
    ovPrint("Equations which have the same solution");
    ovPrints("set are considered ");
    // Only "equivalent" is cyan; SetColor back to white serves the prints that follow.
    SetColor(colors::Cyan);
    ovPrints("equivalent");
    SetColor(colors::White);
    ovPrint(".  It is");
    ovPrint("not always easy to decide whether or not");
    ovPrint("two equations are equivalent.");
    Pause();
    At(8, 1);
    ovPrint("But by manipulating the equations");
    ovPrint("we can always determine equivalence.");
    Pause();
    At(11, 1);
    ovPrint("The basic rules for manipulating");
    ovPrint("equations correspond to the fundamental");
    ovPrint("arithmetic operations: addition,");
    ovPrint("subtraction, multiplication, division.");
    Pause();
    At(16, 1);
    ovPrint("All the rules stem from a single");
    ovPrint("concept: every time an arithmetic");
    ovPrint("operation is performed on one side of");
    ovPrint("the equation, the same operation should");
    ovPrint("be performed on the other side.");
    Pause();
}

void PropertiesOfEquations::Screen4()
{
    At(3, 1);
    ovPrint("Here are the basic rules:");
    Pause();
    At(5, 1);
    ovPrint(chars::Bullet + " The same value can be added to both");
    ovPrint("  sides of an equation without altering");
    ovPrint("  its solution set.");
    Pause();
    At(9, 1);
    ovPrint(chars::Bullet + " The same value can be subtracted from");
    ovPrint("  both sides of an equation without");
    ovPrint("  altering its solution set.");
    Pause();
    // Multiplying by zero changes the solution set and dividing by zero is undefined.
    At(13, 1);
    ovPrint(chars::Bullet + " Both sides of the equation can be");
    ovPrint("  multiplied by the same non-zero value");
    ovPrint("  without altering its solution set.");
    Pause();
    At(17, 1);
    ovPrint(chars::Bullet + " Both sides of the equation can be");
    ovPrint("  divided by the same non-zero value");
    ovPrint("  without altering its solution set.");
    Pause();
}

void PropertiesOfEquations::Screen5()
{
    At(3, 1);
    ovPrint("These rules can be used to determine if");
    ovPrint("two equations are equivalent.");
    Pause();
    At(6, 1);
    ovPrint("Use the basic rules for altering");
    ovPrint("equations to change one of the equations");
    ovPrint("into an equivalent equation.");
    Pause();
    At(10, 1);
    ovPrint("If an equivalent equation can be");
    ovPrint("obtained for one equation that is");
    ovPrint("identical to the other equation, the");
    ovPrint("two equations are equivalent.  If such");
    ovPrint("an equivalent equation cannot be");
    ovPrint("obtained, then the equations are not");
    ovPrint("equivalent.");
    Pause();
}

void PropertiesOfEquations::Screen6()
{
    At(3, 1);
    ovPrint("Let us use what we have learned to try");
    ovPrint("to determine if two equations are");
    ovPrint("equivalent.");
    Pause();

    // The first pair: add 4 to both sides of #2.
    wbPrepare(17, 36, 4, colors::White, colors::Black);
    wbShow();
    ShowPair("#1:         a + 9 = 11", "#2:         a + 5 = 7",
             "Let's add 4 to each side of equation #2.");
    // Row 9 is #2. Its left side shifts four columns so "+ 4" fits at column 15, and "+ 4" also
    // goes after the 7 at column 23.
    Anim(9, 13, 5, 1, 3, 4, 0, 1);
    At(9, 15);
    SetColor(colors::Yellow);
    ovPrint("+ 4");
    At(9, 23);
    ovPrint("+ 4");
    SetColor(colors::White);
    Pause();
    // 5 + 4 becomes 9, then "a +" and the 9 are moved so row 9's left side matches #1's.
    SumUnderBracket(13, 5, 15, "9");
    Anim(9, 9, 3, 1, 4, 2, 100, 1);
    Anim(9, 11, 5, 1, 4, 2, 100, 1);
    Pause();
    // 7 + 4 becomes 11, moved to column 21 under #1's 11.
    SumUnderBracket(21, 5, 23, "11");
    Anim(9, 23, 2, 1, 3, 2, 100, 1);
    Pause();
    // Small arrowheads are used only for this bracket-shaped arrow between rows 8 and 9, then
    // reset.
    gSmallArrowheads = -1;
    ovDrawArrow3Segment(8, 24, 8, 28, 9, 28, 9, 24, colors::Yellow, "A", "A");
    Locate(8.5, 30);
    ovColorPrint("IDENTICAL", colors::Yellow);
    gSmallArrowheads = 0;
    Pause();
    ConcludeEquivalent();
    wbWipe();
    wbWordWrap("Let's try another one.");
    Pause();

    // The second pair: multiply both sides of #2 by 5.
    wbHide();
    WipeAndErase("D", 6, 6, 100);
    wbShow();
    ShowPair("#1:            35w = 70", "#2:            7w = 14",
             "Let's multiply each side of equation #2 by 5.");
    // Yellow "5 ·" before 7w and "· 5" after 14 mark the multiplication on both sides.
    At(9, 12);
    SetColor(colors::Yellow);
    ovPrint("5 " + chars::Dot);
    At(9, 24);
    ovPrint(chars::Dot + " 5");
    SetColor(colors::White);
    Pause();
    // 5·7w becomes 35w, then moves two columns so the right side's result can follow.
    SumUnderBracket(12, 6, 13, "35w");
    Anim(9, 13, 3, 1, 4, 2, 100, 1);
    Pause();
    // 70 moves to column 21; the last move shifts row 9 from column 15 by one column so it matches
    // #1 above.
    SumUnderBracket(21, 6, 23, "70");
    Anim(9, 23, 2, 1, 3, 2, 100, 1);
    Anim(9, 15, 8, 1, 4, 1, 100, 1);
    Pause();
    // Two arrows and a vertical bar mark the pair in place of the first pair's three-segment
    // arrow.
    ovDrawArrowPointingLeftWithColor(8, 25, colors::Cyan, 4);
    ovDrawArrowPointingLeftWithColor(9, 25, colors::Cyan, 4);
    ovDrawVertLineWithColor(27.9f, 8.7f, 8.9f, 3, colors::Cyan);
    Locate(8.5, 29.5);
    ovColorPrint("IDENTICAL", colors::Cyan);
    Pause();
    ConcludeEquivalent();
    wbHide();
}

void PropertiesOfEquations::ShowPair(const std::string &first, const std::string &second,
                                     const std::string &step)
{
    wbWordWrap("Look at the two equations above.  We will try to determine if they are equivalent.");
    At(8, 1);
    ovPrint(first);
    ovPrint(second);
    Pause();
    wbWipe();
    wbWordWrap("Let's alter equation #2 using the basic rules to obtain an equivalent equation.");
    Pause();
    wbWipe();
    wbWordWrap(step);
    Pause();
}

// Bracket on row 10 under the altered side of #2 and the sum on row 11; the width-column block of
// row 11 is then lifted two rows, over the side it sums. Example: column 13, width 5 covers "5 +
// 4".
void PropertiesOfEquations::SumUnderBracket(float column, float width, double sumColumn,
                                            const std::string &sum)
{
    Bracket(10, column, width, 2);
    At(11, sumColumn);
    ovPrint(sum);
    Pause();
    Anim(11, column, width, 1, 1, 2, 100, 1);
}

void PropertiesOfEquations::ConcludeEquivalent()
{
    wbWipe();
    wbWordWrap(std::string("We were able to alter equation #2 and arrive at a new ") +
               "equation identical to equation #1.");
    Pause();
    wbWipe();
    wbWordWrap("We can conclude, then, that the original two equations were equivalent.");
    Pause();
}

void PropertiesOfEquations::Screen7()
{
    At(3, 1);
    ovPrint("Any number of different operations may");
    ovPrint("be performed on a single equation, as");
    ovPrint("long as each operation is performed");
    ovPrint("on both sides.");
    // PREVIOUS SCREEN goes back to screen 6 from every step of this screen.
    gScreenStart = 1;
    Pause();
    gScreenStart = 1;
    At(8, 1);
    ovPrint("If no number of such operations will");
    ovPrint("yield the desired equation, then the");
    ovPrint("two equations are not equivalent.");
    Pause();
    gScreenStart = 1;
    At(12, 1);
    ovPrint("If only one side, but not both sides,");
    ovPrint("of the manipulated equation is identical");
    ovPrint("to that of the other equation, the two");
    ovPrint("equations are not equivalent.");
    Pause();
    gScreenStart = 1;
    At(17, 1);
    ovPrint("Next we'll look at some more examples.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------

void PropertiesOfEquations::ShowProblem()
{
    Locate(4, 1);
    // A negated problem asks for the one choice that is not equivalent.
    ovPrint(std::string("Decide which equation below is") + (problem.negated() ? " not" : ""));
    ovPrint("equivalent to:");
    SkipLines();
    const std::string given = givenText(problem);
    // Centred: a half goes to the even neighbour.
    const int blanks = static_cast<int>(std::nearbyint((40.0 - static_cast<double>(given.size())) / 2));
    ovPrint(std::string(static_cast<std::size_t>(blanks), ' ') + given);
}

void PropertiesOfEquations::AskProblem()
{
    // Five boxes in their order; box E "None of the above" is never right.
    for (int n = 1; n <= 5; ++n)
        choiceText(n) = problem.boxText[static_cast<std::size_t>(n)];
    rightChoice = problem.correctBox;
    answerMode = -3;
    rp = 8;
    picAnswerSetParameters(1, 11, 1, 21, 0, 27, 50, 20);
    AnswerCheck();
}

// ---- the example and the explanations -----------------------------------------------------

void PropertiesOfEquations::ExampleProblem()
{
    // The choices are remade with the flag set only on screen type 4, the same test Explain uses
    // to walk box E.
    makeChoices(problem, gScreenType == 4);
    std::string given = givenText(problem);
    // Trailing blanks of the given text are dropped so the period follows it directly.
    while (!given.empty() && given.back() == ' ')
        given.pop_back();
    Locate(4, 1);
    ovPrint(std::string("Decide which equation below is") + (problem.negated() ? " not" : ""));
    ovPrint("equivalent to " + given + ".");
    for (int row = 8; row <= 12; ++row) {
        Locate(row, 1);
        // row + 57 labels rows 8 to 12 with A (65) to E (69), and row - 7 picks boxes 1 to 5.
        ovPrint(std::string(1, static_cast<char>(row + 57)) + ") " +
                problem.boxText[static_cast<std::size_t>(row - 7)]);
    }
}

void PropertiesOfEquations::Highlight(int n)
{
    // Inverts row 7 + n, where box n was printed, from column 1 across the "A) " label and the
    // text plus one column. A 10-character text gives columns 1 to 14.
    ovDrawBoxInverse(7 + n, 1, 7 + n,
                     static_cast<double>(problem.boxText[static_cast<std::size_t>(n)].size() + 4));
}

void PropertiesOfEquations::Explain()
{
    Pause();
    wbPrepare(14.3f, 38, 9, colors::White, colors::Black);
    wbShow();
    // Screen type 4 walks all five boxes; otherwise only A to D, and box E gets the short verdict
    // below.
    const int walked = gScreenType == 4 ? 5 : 4;
    for (int n = 1; n <= walked; ++n) {
        const std::string L(1, static_cast<char>('A' + n - 1));
        if (n > 1)
            wbWipe();
        Highlight(n);
        wbWordWrap(std::string("Using the given equation, we can attempt to obtain an equation") +
                   " that is equivalent to answer choice " + L + ".");
        Pause();
        // Box n holds model choice i; the operation told for it, its amount and the equation it
        // builds all come from that choice.
        const int i = choiceInBox(problem, n);
        const auto [code, amount] = toldOperation(problem, i);
        const std::string built = properties_of_equations::choiceText(problem, i, true);
        wbWipe();
        // The phrase is split around the amount: before, a blank, NumStr(amount), then after, with
        // no blank added before it.
        wbWordWrap(std::string(OperationPhrase[static_cast<std::size_t>(code)].before) + " " +
                   NumStr(amount) + OperationPhrase[static_cast<std::size_t>(code)].after +
                   " we obtain " + built + ".");
        // spoiled alone picks the verdict; the built equation is shown either way.
        if (!spoiled(problem, i))
            wbWordWrap("This is identical to choice " + L + ".  So, choice " + L +
                       " is equivalent to the given.");
        else
            wbWordWrap("One side of the new equation is the same as that of choice " + L +
                       ", but the other  side is not.  So, choice " + L +
                       " is not equivalent to the given.");
        Pause();
        wbWordWrap(" ");
        if (n == problem.correctBox)
            wbWordWrap("Choice " + L + " is the correct answer.");
        else
            wbWordWrap("Choice " + L + " is \\rnot\\k the correct answer.");
        Pause();
        // The second inversion of the pass restores the row, so the next box starts unmarked.
        Highlight(n);
    }
    if (gScreenType != 4) {
        // Box E's row is inverted and restored the same way, across 21 columns.
        ovDrawBoxInverse(12, 1, 12, 21);
        wbWipe();
        wbWordWrap("Because we have already found a correct answer, this is not the right choice.");
        Pause();
        ovDrawBoxInverse(12, 1, 12, 21);
    }
    wbWipe();
    wbWordWrap("The correct answer is choice " +
               std::string(1, static_cast<char>('A' + problem.correctBox - 1)) + ".");
    // Inverted once only, so the correct box stays marked.
    Highlight(problem.correctBox);
    Pause();
}

} // namespace

void Properties_of_Equations()
{
    // Runs the whole lesson through the shared lesson runner.
    RunLessonScript<PropertiesOfEquations>();
}
