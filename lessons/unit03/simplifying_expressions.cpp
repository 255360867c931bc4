/*
 * Plays the "Simplifying Expressions" lesson as a LessonScript: two concept screens, then problems
 * and worked examples built from the model's Problem. ShowExpression centres the expression and
 * records the columns of its first character and its three operator signs. Explain moves copies of
 * the expression down the screen and rearranges them in place, updating col0 to col3 after each
 * step so the next animation finds its pieces. The columns are therefore valid only for the
 * current step, and Explain's steps must run in their written order.
 */
#include "lessons/unit03/simplifying_expressions.h"

#include "lessons/unit03/simplifying_expressions_model.h"

#include "engine/flow/lesson_kit.h"

#include <cmath>
#include <cstdlib>

namespace {

using namespace simplifying_expressions;

class SimplifyingExpressions : public LessonScript {
public:
    SimplifyingExpressions()
    {
        ListConceptScreens({&SimplifyingExpressions::Screen1, &SimplifyingExpressions::Screen2});
    }

protected:
    std::string LessonTitle() const override { return "Simplifying Expressions"; }
    // Screen2 shows gallery image 15, so the picture is registered before the screens run.
    void StartUp() override { RegisterSimplifyingExpressionsPictures(); }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        // makeChoices itself draws once more from the shared generator, for the one-in-five "None
        // of the above" case.
        makeChoices(problem);
        TakeChoices(problem.choice, problem.rightChoice);
    }
    double ExampleHeadingRow() const override { return 1.8; }
    double ProblemHeadingRow() const override { return 1.8; }
    void ExampleHeading() override { ShowProblemHeading(-0.2); }
    void ProblemHeading() override { ShowProblemHeading(-0.2); }
    void ExampleProblem() override;
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    // The prompt at `promptRow` and the expression at row 5.5, centred; the column table.
    void ShowExpression(double promptRow);

    Problem problem;
    // col0: the column of the expression's first character; col1 to col3: its operator signs.
    int col0 = 0, col1 = 0, col2 = 0, col3 = 0;
};

// ---- concept screens ----------------------------------------------------------------------

void SimplifyingExpressions::Screen1()
{
    rp = 3;
    cp = 1;
    LocateAt();
    WordWrap38("In this lesson we will learn how to \\csimplify expressions\\z.");
    Pause();

    rp = 6;
    LocateAt();
    WordWrap38("Look at the two expressions below:");
    Locate(9, 10);
    WordWrap("2x + 5 + 4x - 2");
    Locate(12, 10);
    WordWrap("     6x + 3");
    Pause();

    rp = 15;
    LocateAt();
    WordWrap38("The two expressions have the same value, but only one is \\csimplified\\z.");
    Pause();

    lblNotesPrepare(1, 9.3f, 30, " NOT SIMPLIFIED ", colors::Yellow, colors::Black, "", -1, 0, 12);
    lblNotesShow(1);
    GetCtrlRowCol(frmPR().picNotes(1));
    // Each arrow runs on the row of the expression it names, from the label's column read by
    // GetCtrlRowCol to just past the expression's end.
    ovDrawArrow1Segment(9, gCtrlRowCol(1), 9, 26, colors::Yellow, "NA", "A");
    Pause();

    lblNotesPrepare(2, 12.3f, 30, " SIMPLIFIED ", colors::Cyan, colors::Black, "", -1, 0, 12);
    lblNotesShow(2);
    GetCtrlRowCol(frmPR().picNotes(2));
    ovDrawArrow1Segment(12, gCtrlRowCol(1), 12, 22.5, colors::Cyan, "NA", "A");
    Pause();

    rp = 18;
    LocateAt();
    WordWrap38("To simplify an expression we combine like terms and remove parentheses.");
    Pause();
}

void SimplifyingExpressions::Screen2()
{
    rp = 3;
    cp = 1;
    LocateAt();
    WordWrap38(std::string("In this lesson we will learn to use the basic rules of ") +
               "algebra to simplify expressions.");
    Pause();

    rp = 7;
    LocateAt();
    WordWrap38("We will be using these rules:");
    picGalleryImagePrepare(1, 15, 9.5f, 4, 1);
    picGalleryImageShow(1);
    Pause();

    rp = 19;
    LocateAt();
    WordWrap38("Let's look at some examples.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------

void SimplifyingExpressions::ShowExpression(double promptRow)
{
    PrintAt(promptRow, 1, "Simplify the following expression:");
    // Trace: "2x + 5 + 4x - 2" has 15 characters, so col0 = 20 - 7 = 13. Its sign offsets 3, 7 and
    // 12 put col1, col2 and col3 at 16, 20 and 25.
    col0 = 20 - static_cast<int>(problem.expression.size()) / 2;
    PrintAt(5.5, col0, problem.expression);
    col1 = col0 + problem.signOffset[1];
    col2 = col0 + problem.signOffset[2];
    col3 = col0 + problem.signOffset[3];
}

void SimplifyingExpressions::ShowProblem()
{
    ShowExpression(3.7);
}

void SimplifyingExpressions::AskProblem()
{
    // Four choices shuffled into boxes A to D, box E "None of the above".
    answerMode = 2;
    rp = 12;
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    AnswerCheck();
}

// ---- the worked example ---------------------------------------------------------------------

void SimplifyingExpressions::ExampleProblem()
{
    ShowExpression(3.8);
}

void SimplifyingExpressions::Explain()
{
    const std::string v(1, problem.v);
    // Both sums come straight from the generated problem; only their texts are shown later.
    const int sum = problem.coefficientSum();
    const int constant = problem.constantSum();
    Pause();

    wbPrepare(18, 39, 7, colors::White, colors::Black);
    wbShow();
    wbLocate(1, 1);
    wbWordWrap("First, let's bring down our expression so we can work with it.");
    Pause();
    // Down to row 7 exactly (38 pixels): a move counts whole pixels, so one and a half rows
    // (37) would leave the copy a pixel above the row, where the later moves of its cells
    // leave the tops of its glyphs behind.
    Anim2(5.5, 1, 40, 1, 2, 1.54, 125, 0);
    Pause();
    wbWipe();

    // The Commutative Property: the second variable term moves next to the first.
    wbWordWrap(std::string("Now, rearrange the expression so that ") + "terms with the variable " +
               "\"" + v + "\"" + " are next to each other.  We can do this because of the" +
               " \\rCommutative Property of Addition\\k:" + "\\ra" + chars::HardBlank + "+" +
               chars::HardBlank + "b = b + a\\k");
    Pause();
    // These four moves, working between rows 7 and 8, swap two segments. One runs from col1 to
    // col2 (the first constant with its sign); the other runs from col2 to col3 (the second
    // variable term with its sign). The swap keeps the total width, so col3 still marks the last
    // sign.
    AnimStep(7, col2, col3 - col2, 1, 2, 1, 240, 1);
    AnimStep(7, col1, col2 - col1, 1, 4, col3 - col2, 240, 1);
    AnimStep(8, col2, col3 - col2, 1, 3, col2 - col1, 240, 1);
    AnimStep(8, col1, col3 - col2, 1, 1, 1, 240, 1);
    // After the swap the constant's sign sits one variable segment to the right of col1. With col1
    // 16, col2 20 and col3 25 it moves to 16 + 5 = 21, as in "2x + 4x + 5 - 2".
    col2 = col1 + (col3 - col2);
    Pause();
    wbWipe();
    wbWordWrap("We'll bring down our expression again.");
    Pause();
    // The rearranged line is carried down, and the Distributive steps then work on rows 9 and 10.
    AnimStep(7, 2, 30, 1, 2, 2, 100, 0);
    Pause();
    wbWipe();

    // The Distributive Property: the two coefficients in parentheses before one letter.
    wbWordWrap(std::string("Next, let's use the \\rDistributive Property\\k to combine the first") +
               " two terms.  The Distributive Property states:" + "\r" + std::string(9, ' ') +
               "\\rac + bc = (a + b)c\\k");
    Pause();
    // The letters of the two variable terms sit two columns before the signs that follow them, at
    // col1 - 2 and col2 - 2. In the trace these are columns 14 and 19.
    AnimStep(9, col1 - 2, 1, 1, 2, 1, 240, 1);
    AnimStep(9, col2 - 2, 1, 1, 2, 1, 240, 1);
    rp = 9;
    cp = col2 - 2;
    LocateAt();
    ovPrint(")");
    cp = col0 - 1;
    LocateAt();
    ovPrint("(");
    AnimStep(9, col1, col2 - col1, 1, 3, 1, 240, 1);
    AnimStep(10, col1 - 2, 1, 1, 4, col2 - col1, 240, 1);
    AnimStep(10, col2 - 2, 1, 1, 1, 1, 240, 1);
    // The opening parenthesis at col0 - 1 now starts the expression. The first sign moved one
    // column left with its segment, so 13 and 16 become 12 and 15.
    col0 -= 1;
    col1 -= 1;
    Pause();
    wbWipe();
    wbWordWrap("We'll bring down our expression again.");
    Pause();
    AnimStep(9, 2, 30, 1, 2, 2, 100, 0);
    Pause();
    wbWipe();

    // The Substitution Property: the sum in parentheses, then the two constants.
    wbWordWrap(std::string("Now, let's use the \\rSubstitution Property\\k to simplify the") +
               " expression within parentheses.  The Substitution" + " Property states:" + "\r" +
               std::string(3, ' ') + "\\rIf a = b, then b can replace a\\k");
    Pause();
    Bracket(12, static_cast<float>(col0), static_cast<float>((col2 - 2) - col0), 2);
    const std::string sumText = NumStr(sum);
    const int w = static_cast<int>(sumText.size());
    // Centres the sum's digits under the bracket. With col0 12, col2 21 and a sum of 6: w = 1 and
    // p = 31 / 2 - 0 = 15.
    const int p = (col0 + col2 - 2) / 2 - w / 2;
    PrintAt(13, p, sumText);
    Pause();
    AnimStep(13, col0, (col2 - 2) - col0, 1, 1, 2, 240, 1);
    // s is the shift that ends the sum just before the letter at col2 - 2. Here s = 19 - 15 - 1 =
    // 3, which leaves the sum at col1 = 18 so that "6x" reads as one term.
    const int s = ((col2 - 2) - p) - w;
    AnimStep(11, p, w, 1, 4, s, 240, 1);
    col1 = p + s;
    Pause();

    wbWipe();
    wbWordWrap(std::string("Let's use the \\rSubstitution Property\\k again to simplify the") +
               " two terms on the right.");
    Pause();
    Bracket(12, static_cast<float>(col2), static_cast<float>((col3 + 3) - col2), 2);
    // The size is printed after a separate sign, so the sign reads as an operator like the
    // expression's others.
    const std::string constantText = NumStr(std::abs(constant));
    const int wc = static_cast<int>(constantText.size());
    // The sign, a space and the digits are wc + 2 wide and are centred under the bracket. With
    // col2 21, col3 25 and a constant of 3: q = 24 - 1 = 23. The move of q - col2 = 2 then brings
    // the sign to col2.
    const int q = (col2 + col3 + 2) / 2 - (wc + 2) / 2;
    PrintAt(13, q, std::string(constant >= 0 ? "+" : "-") + " " + constantText);
    Pause();
    col3 = q;
    AnimStep(13, col2, 7, 1, 1, 2, 250, 1);
    AnimStep(11, q, wc + 2, 1, 3, q - col2, 250, 1);
    Pause();

    wbWipe();
    wbWordWrap("This is our final answer.");
    lblNotesPrepare(1, 11.2f, 30, " Final Answer ", colors::Cyan, colors::Black, "", -1, 0, 12);
    lblNotesShow(1);
    GetCtrlRowCol(frmPR().picNotes(1));
    // The arrow points at row 11, where the last substitution left the final answer.
    ovDrawArrow1Segment(11, gCtrlRowCol(1), 11, 25, colors::Cyan, "NA", "A");
    Pause();

    wbWipe();
    wbWordWrap(std::string("Our final answer meets the requirements of a simplified expression:") +
               "\r" + "\r" + chars::Bullet + " no like terms" + "\r" + chars::Bullet +
               " no parentheses");
    Pause();
}

} // namespace

void Simplifying_Expressions()
{
    // The script is the only thing this entry point runs.
    RunLessonScript<SimplifyingExpressions>();
}
