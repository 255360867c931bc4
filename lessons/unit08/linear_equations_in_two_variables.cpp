/*
 * Plays Linear Equations in Two Variables through the LessonScript hooks: six concept screens,
 * then items that show an equation and an ordered pair and ask, Yes or No, whether the pair is a
 * solution. Explain substitutes the pair into the equation piece by piece. It then brackets and
 * evaluates the left side, and the right side too for kinds other than 1. Verdict labels the
 * result TRUE or FALSE from lhs() and rhs(). Explain passes the substituted row's start column and
 * the column reached after its second operator on to EvaluateLeft and EvaluateRight, which also
 * write the shared rp, cp and wd fields.
 */
#include "lessons/unit08/linear_equations_in_two_variables.h"

#include "lessons/unit08/linear_equations_in_two_variables_model.h"

#include "engine/flow/lesson_kit.h"

#include <cstdlib>

namespace {

using platform::Len;

using namespace linear_equations_in_two_variables;

class LinearEquationsInTwoVariables : public LessonScript {
public:
    LinearEquationsInTwoVariables()
    {
        ListConceptScreens({&LinearEquationsInTwoVariables::Screen1,
                            &LinearEquationsInTwoVariables::Screen2,
                            &LinearEquationsInTwoVariables::Screen3,
                            &LinearEquationsInTwoVariables::Screen4,
                            &LinearEquationsInTwoVariables::Screen5,
                            &LinearEquationsInTwoVariables::Screen6});
    }

protected:
    std::string LessonTitle() const override { return "Linear Equations in Two Variables"; }
    double ExampleHeadingRow() const override { return 1.8; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        // Box 1 is always Yes, so rightChoice is 1 exactly when the pair is a solution.
        order(1) = 1;
        order(2) = 2;
        rightChoice = problem.pairIsSolution == 1 ? 1 : 2;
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
    void At(double row);
    void EvaluateLeft(int col);
    void EvaluateRight(int endCol);
    void Verdict();

    Problem problem;
};

void LinearEquationsInTwoVariables::At(double row)
{
    // Output always starts at column 1. The row is kept in the shared rp field, which EvaluateLeft
    // and EvaluateRight also overwrite.
    rp = row;
    cp = 1;
    LocateAt();
}

// ---- concept screens ----------------------------------------------------------------------

void LinearEquationsInTwoVariables::Screen1()
{
    At(3);
    WordWrap38("In previous lessons we have studied linear equations in \\cone variable\\w.");
    Pause();
    At(6);
    ovPrint("Some of the equations looked like this:");
    SkipLines();
    ovColorPrint("             x + 1 = 2", colors::Yellow);
    Pause();
    SkipLines();
    WordWrap("or this:");
    SkipLines();
    ovColorPrint("                2x = 4", colors::Yellow);
    Pause();
    SkipLines();
    WordWrap("Later we studied equations that were a bit more complex, like this:");
    SkipLines();
    ovColorPrint("            5x + 4 = 2x - 8", colors::Yellow);
    Pause();
    SkipLines();
    WordWrap(std::string("All of these equations - simpler and more complex - ") +
             "involved only \\cone\\z variable.");
    Pause();
}

void LinearEquationsInTwoVariables::Screen2()
{
    At(3);
    WordWrap38(std::string("The solution to an equation in one variable is a number.  For ") +
               "example, the number \\c3\\w is the solution for the following " + "equation:");
    SkipLines();
    ovPrint("               2x - 1 = 5");
    Pause();
    SkipLines();
    WordWrap38("3 is the solution because the equation is \\ctrue\\w when the variable " +
               Quoted("x") + " has the value 3.");
    Pause();
}

void LinearEquationsInTwoVariables::Screen3()
{
    At(2.5);
    WordWrap38("In this lesson we will begin our study of linear equations in \\ctwo variables\\w.");
    Pause();
    SkipLines();
    WordWrap("Here's an example of a linear equation in two variables:");
    SkipLines();
    ovColorPrint("              2x + 3y = 18", colors::Yellow);
    Pause();
    SkipLines();
    WordWrap("The \\csolutions\\w to equations in two variables are \\cpairs\\w of numbers.");
    Pause();
    SkipLines();
    WordWrap(std::string("In the example above, the pair of numbers \\cx = 3\\w and \\cy = 4\\w is ") +
             "a solution because the equation is \\ctrue\\w when x has the " +
             "value 3 and y has the value 4.");
    Pause();
    SkipLines();
    WordWrap("The solution \\cx = 3\\w and \\cy = 4\\w is usually written this way:");
    Pause();
    At(21.5);
    // Seventeen blanks put "(3,4)" in columns 18 to 22, just left of the arrow at 23.5 and the
    // note at column 26 that point back to it.
    ovPrint("                 (3,4)");
    Pause();
    lblNotesPrepare(1, 21, 26,
                    " This is called an\r  ORDERED PAIR.\r  The x-value is written first.",
                    colors::White, colors::Red, "", -1, 0, 10);
    lblNotesShow(1);
    ovDrawArrowPointingLeftWithColor(21.46, 23.5, colors::Cyan, 4);
    Pause();
}

void LinearEquationsInTwoVariables::Screen4()
{
    At(3);
    WordWrap38("A linear equation in two variables can have many solutions.");
    Pause();
    WordWrap38(std::string("\r") + "To determine whether a particular pair of numbers is a " +
               "solution, substitute the two values into the equation.  " +
               "If the result is a true statement, then we have a solution.");
    Pause();
}

void LinearEquationsInTwoVariables::Screen5()
{
    At(3);
    WordWrap38("Here is the general form for a linear equation in two variables:\r");
    ovColorPrint("            Ax + By = C", colors::Yellow);
    ovPrint("");
    ovPrint("   where: A, B, and C are constants,");
    ovPrint("          and A and B are not both");
    ovPrint("          equal to zero.");
    Pause();
    At(13);
    WordWrap38("In this chapter we will study more about linear equations in two variables, "
               "including:");
    SkipLines();
    ovPrint("  finding solutions to linear equations");
    ovPrint("  in two variables");
    ovPrint();
    ovPrint("  graphing linear equations in");
    ovPrint("  two variables");
    // The cyan bullets at column 1 mark the two listed items, which are indented by two blanks to
    // leave room for them.
    ovDrawBullet(17.2, 1, colors::Cyan);
    ovDrawBullet(20.2, 1, colors::Cyan);
    Pause();
}

void LinearEquationsInTwoVariables::Screen6()
{
    At(3);
    WordWrap38(std::string("Now let's look at some examples in which we examine ordered ") +
               "pairs and determine if they are a solution to a linear equation " +
               "in two variables.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------

void LinearEquationsInTwoVariables::ShowProblem()
{
    At(5);
    // questionLine supplies the first line of the question, and the fixed second line ends it.
    ovPrint(questionLine(problem));
    ovPrint("of the linear equation below?");
    const std::string eq = equationText(problem);
    // The equal sign stands in column 20.
    Locate(9, 21 - platform::InStr(eq, "="));
    ovPrint(eq);
}

void LinearEquationsInTwoVariables::AskProblem()
{
    gChoiceCount = 2;
    picAnswerSetParameters(2, 14, 3, 23, 0, 15, 50, 27);
    picAnswerArrange();
    for (int k = 1; k <= 2; ++k) {
        picAnswerLocatePixel(k, 10, 55);
        // Box 1 reads Yes and box 2 reads No, matching the order set in MakeChoices.
        picAnswerovPrint(k, k == 1 ? "Yes" : "No");
    }
    AnswerCheckOwnBoxes();
}

// ---- the example and the explanation ------------------------------------------------------

void LinearEquationsInTwoVariables::Explain()
{
    const Problem &p = problem;
    Pause();
    wbPrepare(19, 38, 6, colors::PaleCyan, colors::Black);
    wbShow();
    wbLocate(1, 1);
    wbWordWrap("We want to determine if:");
    wbLocate(3, 3);
    wbWordWrap("\\rx = " + NumStr(p.x) + ", y = " + NumStr(p.y) + "\\z");
    wbLocate(5, 1);
    wbWordWrap("is a solution of the equation.");
    Pause();
    wbWipe();
    wbWordWrap("To determine if x = " + NumStr(p.x) + ", y = " + NumStr(p.y) +
               " is a solution of the equation, replace x with " + NumStr(p.x) +
               " and replace y with " + NumStr(p.y) + ".");
    Pause();

    // The pair put in, piece by piece, the "=" in column 20.
    const Substituted s = substituted(p);
    // The start column of the substituted row also becomes the left end of the left side's
    // bracket.
    const int col = substitutedColumn(p);
    Locate(11, col);
    ovPrints(s.first);
    Delay(0.5);
    ovPrints(s.op1);
    Delay(0.5);
    ovPrints(s.second);
    Delay(0.5);
    ovPrints(s.op2);
    // Where the constant starts: the right side's bracket reaches past it.
    const int endCol = static_cast<int>(GetCol());
    Delay(0.5);
    ovPrint(s.last);
    Pause();
    wbWipe();
    wbLocate(1, 1);
    // For kind 1 only the left side is bracketed and evaluated, but Verdict still compares lhs()
    // with rhs().
    wbWordWrap(p.kind == 1 ? "Evaluate the expression on the left side of the equal sign."
                           : "Evaluate the expressions on both sides of the equal sign.");
    Pause();
    EvaluateLeft(col);
    if (p.kind != 1)
        EvaluateRight(endCol);
    Verdict();
}

// The left side under a bracket, its value written below, raised onto the line and slid right
// until it ends in column 18.
void LinearEquationsInTwoVariables::EvaluateLeft(int col)
{
    const std::string value = NumStr(problem.lhs());
    const int L = Len(value);
    rp = 12;
    cp = col;
    // The bracket runs from col to column 18, which is wd + 1 columns and leaves column 19 before
    // the "=" in column 20.
    wd = 18 - col;
    Bracket(12, static_cast<float>(col), static_cast<float>(wd + 1), 2);
    // The value is centred under the bracket: col = 12, wd = 6 and the value "7" give col2 =
    // Int(12 + 1 + 2.5) = 15.
    const int col2 = static_cast<int>(platform::Int(col + 1 + (wd - L) / 2.0));
    Locate(13, col2);
    ovPrints(value);
    Pause();
    Anim(13, col, wd + 1, 1, 1, 2, 100, 1);
    // A slide of 19 - col2 - L columns ends the value in column 18, so col2 = 15 and L = 1 move it
    // 3 columns.
    Anim(11, col2, L, 1, 4, 19 - col2 - L, 100, 1);
    Pause();
}

// The right side likewise, raised and slid left until it starts in column 22.
void LinearEquationsInTwoVariables::EvaluateRight(int endCol)
{
    const std::string value = NumStr(problem.rhs());
    const int L = Len(value);
    rp = 12;
    cp = 22;
    // wd counts the columns from 22 through endCol: endCol = 28 gives wd = 7, covering columns 22
    // to 28.
    wd = endCol - 21;
    // A two-digit constant takes one column more.
    Bracket(12, 22, static_cast<float>(std::abs(problem.C) < 10 ? wd : wd + 1), 2);
    // The value is centred as on the left: wd = 7 and a two-character value give col2 = Int(23 +
    // 2.5) = 25. The slide of col2 - 22 = 3 columns then starts it in column 22.
    const int col2 = static_cast<int>(platform::Int(22 + 1 + (wd - L) / 2.0));
    Locate(13, col2);
    ovPrints(value);
    Pause();
    Anim(13, 22, wd + 1, 1, 1, 2, 100, 1);
    Anim(11, col2, L, 1, 3, col2 - 22, 100, 1);
    Pause();
}

void LinearEquationsInTwoVariables::Verdict()
{
    // The label follows the two evaluated sides, not pairIsSolution, which MakeChoices uses only
    // to pick the right answer box.
    const bool holds = problem.lhs() == problem.rhs();
    lblNotesPrepare(1, 11, 29, holds ? " TRUE " : " FALSE ", colors::White, colors::Red, "", -1,
                    0, 18);
    lblNotesShow(1);
    // The arrow at column 27 points left from the label at column 29 toward the evaluated row 11.
    ovDrawArrowPointingLeftWithColor(11, 27, colors::Cyan, 4);
    wbWipe();
    wbLocate(1, 1);
    wbWordWrap(verdictSentence(problem));
    Pause();
}

} // namespace

void Linear_Equations_in_Two_Variables()
{
    RunLessonScript<LinearEquationsInTwoVariables>();
}
