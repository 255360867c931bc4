/*
 * Runs the "Adding Decimal Numbers" lesson as a DecimalLessonScript, which draws the Problem
 * through the model's generateProblem and fills the choices through makeChoices. Screen1 is the
 * lesson's only concept screen, ShowProblem prints the prompt on row 5, and AskProblem sets the
 * answer layout before AnswerCheck. Explain writes the two addends in vertical form and adds the
 * columns from hundredths to ones. Each column's sum is worked on row 17 and lifted into the
 * answer row 13, and any carry is taken up to row 8 above the next column. The carry is the only
 * state one column passes to the next.
 */
#include "lessons/decimals/adding_decimal_numbers.h"

#include "lessons/decimals/decimal_lesson.h"
#include "lessons/decimals/adding_decimal_numbers_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace adding_decimal_numbers;

class AddingDecimalNumbers : public DecimalLessonScript<Problem, generateProblem, makeChoices> {
public:
    AddingDecimalNumbers() { ListConceptScreens({&AddingDecimalNumbers::Screen1}); }

protected:
    std::string LessonTitle() const override { return "Adding Decimal Numbers"; }
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    static void clearWorkArea();
};

void AddingDecimalNumbers::Screen1()
{
    Locate(3, 1);
    WordWrap("Now let's practice addition problems involving decimal numbers.");
    Pause();
}

void AddingDecimalNumbers::ShowProblem()
{
    Locate(5, 3);
    ovPrint(prompt(problem));
}

void AddingDecimalNumbers::AskProblem()
{
    answerMode = 2;
    rp = 15;
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    AnswerCheck();
}

// ---- the worked addition --------------------------------------------------------------------
// Digit column c (1 ones, 2 tenths, 3 hundredths) stands at text column 2c + 17, the point at 20;
// carries on row 8, the addends on rows 9 and 11, the answer on row 13, the work on row 17.

void AddingDecimalNumbers::clearWorkArea()
{
    // Rows 15 to 17 hold the work line and the path the sum takes upward. They are blanked before
    // each column and before the closing sentences, so the previous column's work does not remain.
    for (int r = 15; r <= 17; ++r) {
        Locate(r, 1);
        ovPrint(std::string(40, ' '));
    }
}

void AddingDecimalNumbers::Explain()
{
    Pause();
    wbPrepare(20, 38, 4, colors::White, colors::Black);
    wbShow();
    wbWordWrap("To add these decimal numbers, let's rewrite the problem in vertical form with the "
               "decimal points lined up.");
    Pause();
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c) {
            // Addend r goes to row 2r + 7 (9 or 11) and column c to 2c + 17 (19, 21, 23), which
            // leaves column 20 free for the point.
            Locate(2 * r + 7, 2 * c + 17);
            ovPrints(problem.digitText[std::size_t(r)][std::size_t(c)]);
        }
    Locate(9, 20);
    ovPrint(".");
    Locate(11, 20);
    ovPrint(".");
    Locate(11, 17);
    ovPrints("+ ");
    ovDrawHorizLineWithColor(12, 17, 23, 2, colors::White);
    Pause();

    int carry = 0;
    for (int c = 3; c >= 1; --c) {
        clearWorkArea();
        say(c == 3 ? "First, let's add the column on the right." : "Now let's add the next column.");
        Pause();
        int columnSum = 0;
        // With a carry the work line starts at column 11 with "1 + ", four columns wide, so the
        // first addend digit lands at column 15 either way.
        if (carry == 1) {
            say("Don't forget that we carried a 1 when we added the previous column.");
            Pause();
            columnSum = 1;
            Locate(17, 11);
            ovPrints("1 ");
            Delay(0.5);
            ovPrints("+ ");
            Delay(0.5);
        } else {
            Locate(17, 15);
        }
        // Each digit and each sign take two columns, so the sum is written at column 23: digit at
        // 15, "+" at 17, digit at 19, "=" at 21.
        for (int r = 1; r <= 2; ++r) {
            ovPrints(problem.digitText[std::size_t(r)][std::size_t(c)] + " ");
            Delay(0.5);
            columnSum += problem.digitValue[std::size_t(r)][std::size_t(c)];
            ovPrints(r < 2 ? "+ " : "= ");
            Delay(0.5);
        }
        carry = columnSum > 9 ? 1 : 0;
        ovPrint(NumStr(columnSum));
        Pause();
        say("Let's put the sum in the proper column.");
        Pause();
        // A two-digit sum starts one column further left so that its ones digit falls in column 2c
        // + 17. Example: hundredths 5 + 7 = 12 gives carry 1 and answerColumn 22, so "12" ends at
        // columns 22 and 23 on row 13.
        const int answerColumn = 2 * c + 17 - carry;
        // The sum rises from row 17 to row 15, slides left to answerColumn, then rises to the
        // answer row 13.
        AnimStep(17, 23, 2, 1, 1, 2, 255, 0);
        AnimStep(15, 23, 2, 1, 3, 23 - answerColumn, 255, 1);
        AnimStep(15, answerColumn, 2, 1, 1, 2, 255, 1);
        Pause();
        // In the ones column there is no column left to carry into, so the 1 only steps one column
        // left, to column 17.
        if (carry == 1 && c == 1) {
            say("The sum is greater than 9.  But since there are no more columns to the left we "
                "will not carry.");
            Pause();
            say("We will move the 1 over to the next column.");
            Pause();
            AnimStep(13, answerColumn, 1, 1, 3, 1, 255, 1);
            Pause();
        } else if (carry == 1) {
            say("Since the sum is greater than 9, we will have to carry.");
            Pause();
            // The carried 1 goes left to column 15, up to row 8, then right by answerColumn - 16,
            // which puts it over the next column to the left. In the example, 22 - 16 = 6 takes it
            // to column 21, the tenths.
            AnimStep(13, answerColumn, 1, 1, 3, answerColumn - 15, 255, 1);
            AnimStep(13, 15, 1, 1, 1, 5, 255, 1);
            AnimStep(8, 15, 1, 1, 4, answerColumn - 16, 255, 1);
            Pause();
        }
    }
    clearWorkArea();
    say("Let's show the decimal point in the answer in its proper position.");
    Pause();
    // Column 20 is the point column set aside for both addends, between the ones digit at 19 and
    // the tenths digit at 21.
    Locate(13, 20);
    ovPrints(".");
    Pause();
    say("The final answer is " + hundredthsText(problem.sumHundredths()) + ".");
    Pause();
}

} // namespace

void Adding_Decimal_Numbers()
{
    RunLessonScript<AddingDecimalNumbers>();
}
