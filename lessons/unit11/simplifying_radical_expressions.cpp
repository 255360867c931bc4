/*
 * Plays one item on simplifying a radical fraction: a concept screen with the quotient rule for
 * roots, the problem as a fraction under a radical, five answer boxes and a worked derivation. The
 * model file generates the problem and its choices, and this script places them on the lesson
 * grid. ShowFraction sets col0, and every later slide and column in Explain is computed from it,
 * so a problem must be shown before it is explained. The derivation grows along row 6: each stage
 * prints "=" and a new form to the right, then slides that band left over the previous form.
 */
#include "lessons/unit11/simplifying_radical_expressions.h"

#include "lessons/unit11/simplifying_radical_expressions_model.h"

#include "engine/flow/lesson_kit.h"

#include <string>

namespace {

using namespace simplifying_radical_expressions;

// Directions of the animations.
constexpr double Left = 3, Right = 4;

class SimplifyingRadicalExpressions : public LessonScript {
public:
    SimplifyingRadicalExpressions()
    {
        ListConceptScreens({&SimplifyingRadicalExpressions::Screen1});
    }

protected:
    std::string LessonTitle() const override { return "Simplifying Radical Expressions"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override { makeChoices(problem); }
    void ShowProblem() override;
    // The worked derivation has the prompt and no heading box.
    void ExampleHeading() override {}
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();

    // The problem fraction under its radical sign at problemRow.
    void ShowFraction();
    // The work line (rows 4 to 7) moved: from column c, w columns wide, d left or right by dist.
    void SlideBand(double c, double w, double d, double dist) { AnimStep(4, c, w, 4, d, dist, 75, 1); }
    // The problem and everything right of it five columns left.
    void SlideLeft() { SlideBand(col0 - 2, 2 * (19 - col0) + 7, Left, 5); }
    // A form of the derivation at row 6 from column c.
    static void PrintForm(double c, const Form &f)
    {
        Locate(6, c);
        // Every form of the derivation goes on row 6, whether it is a whole radical or a radical
        // fraction, so the stages line up.
        if (f.den.empty())
            ovPrintRadicalExpression(marked(f.num));
        else
            ovPrintRadicalFraction(marked(f.num), marked(f.den));
    }
    static void PrintAt(double row, double column, const std::string &s)
    {
        Locate(row, column);
        ovPrint(s);
    }
    static void QuotientRule(double row, double column, const std::string &top,
                             const std::string &bottom);

    Problem problem;
    double problemRow = 7.5;
    int col0 = 0;
};

// ---- the concept screen -------------------------------------------------------------------

// The rule that the root of a quotient is the quotient of the roots, for the letters top and
// bottom, its left side from (row, column) of the lesson grid.
void SimplifyingRadicalExpressions::QuotientRule(double row, double column,
                                                 const std::string &top, const std::string &bottom)
{
    // The crossed fraction starts at the given column, "=" stands two columns to its right and the
    // split radical fraction starts four columns to its right.
    ovPrintFractionCrossed(row, column, top, bottom);
    PrintAt(row, column + 2, "=");
    Locate(row, column + 4);
    ovPrintRadicalFraction("`" + top + "`", "`" + bottom + "`");
}

void SimplifyingRadicalExpressions::Screen1()
{
    Locate(3, 1);
    WordWrap38("Here is nother rule we can use to simplify radical expressions:");
    QuotientRule(8, 17, "a", "b");
    Pause();
    PrintAt(12, 1, "Let's look at some examples.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------

void SimplifyingRadicalExpressions::ShowFraction()
{
    const Form f = problemStrings(problem);
    // col0 is recomputed on each display, and SlideLeft and all of Explain's columns derive from
    // it.
    col0 = problemColumn(problem);
    ovPrintFractionCrossed(problemRow, col0, SuperscriptCodesToCarets(f.num),
                           SuperscriptCodesToCarets(f.den));
}

void SimplifyingRadicalExpressions::ShowProblem()
{
    PrintAt(4, 1, "Simplify this radical:");
    // The asked problem sits on row 7.5. ExampleProblem uses row 6, the row the derivation then
    // writes on.
    problemRow = 7.5;
    ShowFraction();
}

void SimplifyingRadicalExpressions::AskProblem()
{
    gChoiceCount = 5;
    picAnswerSetParameters(3, 12, 3, 23, 0, 16, 92, 20);
    picAnswerArrange();
    for (int k = 1; k <= 4; ++k) {
        // Box k shows choice order[k]. The same order goes to choiceOrder below, and rightChoice 1
        // marks choice 1 as the answer wherever it lands.
        const Form &f = problem.choice[std::size_t(problem.order[std::size_t(k)])];
        // A fraction sits slightly higher in its box than a plain radical does.
        if (!f.den.empty()) {
            picAnswerLocate(k, 2.35, choiceColumn(f));
            picAnswerPrintRadicalFraction(k, marked(f.num), SuperscriptCodesToCarets(f.den));
        } else {
            picAnswerLocate(k, 2.2, choiceColumn(f));
            picAnswerPrintRadicalExpression(k, marked(f.num));
        }
    }
    picAnswerSetFont(5, "Times New Roman", 1, 18);
    picAnswerLocate(5, 2.2, 4.2);
    picAnswerovPrint(5, "None of the above");
    picAnswerRestoreZemboFont(5);
    for (int k = 1; k <= 5; ++k)
        choiceOrder(k) = problem.order[std::size_t(k)];
    rightChoice = 1;
    AnswerCheckOwnBoxes();
}

// ---- the worked derivation ----------------------------------------------------------------

void SimplifyingRadicalExpressions::ExampleProblem()
{
    PrintAt(2.5, 1, "Simplify this radical:");
    problemRow = 6;
    ShowFraction();
    Pause();
}

void SimplifyingRadicalExpressions::Explain()
{
    const Form shown = problemStrings(problem);
    Locate(10, 1);
    WordWrap(chars::Bullet + " First, apply the rule");
    QuotientRule(10, 28, "x", "y");
    Pause();
    // The problem is reprinted split by the rule, with "=" at column 20 and the fraction starting
    // at column 22.
    PrintAt(6, 20, "=");
    Locate(6, 22);
    ovPrintRadicalFraction("`" + SuperscriptCodesToCarets(shown.num) + "`",
                           "`" + SuperscriptCodesToCarets(shown.den) + "`");

    // Stage 1: the square factors leave both radicals.
    double textRow = 13;
    double workWidth = 0;
    Form work;
    // With nothing to reduce, stages 1 and 2 are skipped, and workWidth is set to 20 - col0 for
    // the column arithmetic of stage 3.
    if (!somethingToReduce(problem)) {
        workWidth = 20 - col0;
        SlideLeft();
    } else {
        Pause();
        PrintAt(13, 1, chars::Bullet + " Now, we reduce the radicals.");
        Pause();
        textRow = 15;
        SlideLeft();
        work = reducedForm(problem);
        PrintAt(6, 38 - col0, "=");
        PrintForm(40 - col0, work);
        workWidth = formWidth(work);
        Pause();
        // Moving left by 23 - col0 from column 38 - col0 puts the "=" at column 15 whatever col0
        // is. Stage 2 (18 + workWidth, moved left by workWidth + 3) and stage 4 land there too, so
        // each new form covers the last one.
        SlideBand(38 - col0, workWidth + 3, Left, 23 - col0);
        Pause();

        // Stage 2: the common terms cancel.
        if (cancels(problem)) {
            Locate(textRow, 1);
            WordWrapIndentNarrow(chars::Bullet +
                                     " Our next step is to eliminate the common terms, if any.",
                                 3, 38);
            Pause();
            // This bullet takes three rows; the stage 3 bullet takes five.
            textRow += 3;
            const Form next = cancelledForm(problem, work);
            PrintAt(6, 18 + workWidth, "=");
            PrintForm(20 + workWidth, next);
            const double nextWidth = formWidth(next);
            Pause();
            SlideBand(18 + workWidth, nextWidth + 3, Left, workWidth + 3);
            Pause();
            workWidth = nextWidth;
            work = next;
        }
    }

    // Stage 3: the radical of the denominator multiplies both parts.
    Locate(textRow, 1);
    WordWrapIndentNarrow(chars::Bullet +
                             " Next, we multiply the numerator and denominator by the radical "
                             "in the denominator and reduce the radical which results in the numerator.",
                         3, 38);
    textRow += 5;
    Pause();
    // The left part slides left by col0 - 8 to make room for the multiplier, unless that is more
    // than 7. E.g. col0 = 12 moves the band from column 5, 30 wide, 4 columns left; col0 = 16
    // gives no slide.
    double shift = col0 - 8;
    if (shift > 7)
        shift = 0;
    else
        SlideBand(col0 - 7, 42 - col0, Left, shift);
    const Text mult = multiplier(problem);
    const double multWidth = textWidth(mult) - 1;
    PrintAt(6, 17 + workWidth - shift, chars::Dot);
    Locate(6, 18 + workWidth - shift);
    ovPrintRadicalFraction(marked(mult), marked(mult));
    Pause();
    // E.g. workWidth 6, multWidth 3 and shift 4 put "=" at column 25 and the rationalised form at
    // column 27.
    const double ratColumn = 20 + workWidth + multWidth - shift;
    PrintAt(6, ratColumn, "=");
    const Form rational = rationalisedForm(problem);
    PrintForm(ratColumn + 2, rational);
    const double ratWidth = formWidth(rational);
    Pause();

    // Stage 4: the final answer.
    Problem answered = problem;
    computeAnswer(answered);
    const Form answer = answerForm(answered);
    // The left part returns right by the same shift it moved in stage 3.
    if (shift > 0)
        SlideBand(1, 23 - col0, Right, shift);
    SlideBand(ratColumn, ratWidth + 3, Left, ratColumn - 15);
    // When rationalising already gives the answer, there is no final simplification and no answer
    // label.
    if (answer == rational) {
        Pause();
        return;
    }
    PrintAt(textRow, 1, chars::Bullet + " Finally, we simplify the fraction.");
    Pause();
    PrintAt(6, 18 + ratWidth, "=");
    const double ansWidth = formWidth(answer);
    PrintForm(20 + ratWidth, answer);
    Pause();
    SlideBand(18 + ratWidth, ansWidth + 3, Left, ratWidth + 3);
    // The label is shown before GetCtrlRowCol reads its position. gCtrlRowCol(1) then gives the
    // arrow's start column on row 6, and the arrow's head is at column 26.
    lblNotesPrepare(1, 6.2f, 30, " Final Answer ", colors::Cyan, colors::Black, "", 1, 0, 12);
    lblNotesShow(1);
    GetCtrlRowCol(frmPR().picNotes(1));
    ovDrawArrow1Segment(6, gCtrlRowCol(1), 6, 26, colors::Cyan, "NA", "A");
    Pause();
}

} // namespace

// Runs the script class above through RunLessonScript.
void Simplifying_Radical_Expressions()
{
    RunLessonScript<SimplifyingRadicalExpressions>();
}
