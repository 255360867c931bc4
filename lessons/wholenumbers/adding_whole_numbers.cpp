/*
 * Plays "Adding Whole Numbers" through the LessonScript hooks. GenerateProblem and MakeChoices
 * fill the shared Problem from the model. ShowProblem and AskProblem lay the sum out in columns
 * and call the answer check. Explain works the sum column by column, with its text in a word box
 * and the digits animated. ShowProblem and Explain share one rule: the digits of column c stand at
 * column 17 + 2c. Changing the layout in one of them means changing it in the other.
 */
#include "lessons/wholenumbers/adding_whole_numbers.h"

#include "lessons/wholenumbers/adding_whole_numbers_model.h"
#include "lessons/wholenumbers/column_layout.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace adding_whole_numbers;

class AddingWholeNumbers : public LessonScript {
public:
    AddingWholeNumbers()
    {
        // Screen4 only leads into the examples; Screens 1 to 3 each end in PropertyBox.
        ListConceptScreens({&AddingWholeNumbers::Screen1, &AddingWholeNumbers::Screen2,
                            &AddingWholeNumbers::Screen3, &AddingWholeNumbers::Screen4});
    }

protected:
    std::string LessonTitle() const override { return "Adding Whole Numbers"; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        makeChoices(problem);
        // TakeChoices reads the array makeChoices has just filled, so these two calls must stay in
        // this order.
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
    void PropertyBox(double top, double height, const std::string &name, const std::string &rule,
                     const std::string &note, double noteRow);

    Problem problem;
};

// ---- concept screens ----------------------------------------------------------------------

// Comment box 1 with a property's name, its rule and a note.
void AddingWholeNumbers::PropertyBox(double top, double height, const std::string &name,
                                     const std::string &rule, const std::string &note,
                                     double noteRow)
{
    picCommentBoxPrepare2(1, float(top), -1, 36, float(height), colors::LightCyan, colors::Red, 15,
                          0);
    picCommentBoxShow(1);
    std::string text = name;
    PrintNiceHeading(1, text, 1, -1, "", -1, 0, 20, colors::Black, colors::White, 2, 1);
    text = rule;
    PrintNiceHeading(1, text, 3, -1, "", -1, 0, 24, colors::Red, colors::White, 0, 1);
    text = note;
    // noteRow places the note inside the box. It is 5.8 in the 6.7-high boxes of Screens 1 and 2,
    // and 5 in the 5.7-high box of Screen 3.
    PrintNiceHeading(1, text, float(noteRow), -1, "", -1, 0, 14, colors::Black, colors::White, 0,
                     1);
    Pause();
}

void AddingWholeNumbers::Screen1()
{
    ovPrint("Let's consider the addition shown below:");
    Locate(5, 16);
    ovPrint("6 + 3 = 9");
    Pause();
    Locate(8, 1);
    WordWrap("We can \\yswitch the order\\w of the two numbers being added, and the answer remains "
             "the same.");
    Pause();
    // The 6 and the 3 change places: one down and one up, across, and back into the row.
    Anim3(5, 16, 1, 1, 2, 5, 20, 1, 1, 1, 1, 100, 1);
    Anim3(6, 16, 1, 1, 4, 4, 20, 1, 1, 3, 4, 100, 1);
    Anim3(4, 16, 1, 1, 2, 6, 20, 1, 1, 1, 1, 100, 1);
    Pause();
    Locate(12, 1);
    ovPrint("This demonstrates an important fact");
    ovPrint("about addition:");
    Pause();
    PropertyBox(16, 6.7, "Commutative Property of Addition", "a + b = b + a",
                "where " + Quoted("a") + " and " + Quoted("b") + " are any numbers", 5.8);
}

void AddingWholeNumbers::Screen2()
{
    ovPrint("Now look at another example of addition:");
    Locate(5, 15);
    ovPrint("(6 + 3) + 7 = 16");
    Pause();
    Locate(8, 1);
    WordWrap("We can change \\yhow we group\\w the numbers being added, and the answer will remain "
             "the same.");
    Pause();
    // The parentheses rise, move right four columns, the numbers close up, and they come down.
    Anim3(5, 15, 1, 1, 1, 5, 21, 1, 1, 1, 1, 100, 1);
    Anim(4, 15, 7, 1, 4, 4, 200, 1);
    Anim(5, 16, 3, 1, 3, 1, 200, 1);
    Anim(5, 23, 3, 1, 3, 1, 200, 1);
    Anim3(4, 19, 1, 1, 2, 4, 25, 1, 1, 2, 1, 100, 1);
    Pause();
    Locate(13, 1);
    ovPrint("This leads us to another fact");
    ovPrint("about addition:");
    Pause();
    PropertyBox(16, 6.7, "Associative Property of Addition", "(a + b) + c = a + (b + c)",
                "where " + Quoted("a") + ", " + Quoted("b") + " and " + Quoted("c") +
                    " are any numbers",
                5.8);
}

void AddingWholeNumbers::Screen3()
{
    Locate(3, 1);
    ovPrint("Now let's look at some more examples");
    ovPrint("of addition:");
    Locate(6, 16);
    ovPrint("8 + 0 = 8");
    Locate(8, 16);
    ovPrint("3 + 0 = 3");
    Pause();
    Locate(10, 1);
    WordWrap("We can see that when we add \\yzero\\w to a number, the result is the original "
             "number.");
    Pause();
    Locate(14, 1);
    ovPrint("This leads to another important fact");
    ovPrint("about addition:");
    Pause();
    PropertyBox(17, 5.7, "Additive Identity Property", "a + 0 = a",
                "where " + Quoted("a") + " is any number", 5);
}

void AddingWholeNumbers::Screen4()
{
    Locate(3, 1);
    WordWrap("Next, we'll look at some examples of adding whole numbers.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------

void AddingWholeNumbers::ShowProblem()
{
    Locate(5, 3);
    ovPrint("Add these numbers:");
    // The upper number on row 9, the lower on row 11, a digit every second column ending in
    // column 17 + 2 x NumDigits; the plus sign and the rule at column 17.
    const double last = 17 + 2 * problem.numDigits;
    // Example with three digits: last is 23, the digits land in columns 19, 21 and 23, and the
    // plus sign at 17 stays one blank column clear of the first digit.
    column_layout::PrintSpacedDigits(9, last, problem.addend(1), 2);
    column_layout::PrintSpacedDigits(11, last, problem.addend(2), 2);
    Locate(11, 17);
    ovPrints("+ ");
    // The rule runs from the plus sign's column to the last digit's column.
    ovDrawHorizLine(12, 17, float(last), 2);
}

void AddingWholeNumbers::AskProblem()
{
    answerMode = 1;
    rp = 15;
    picAnswerSetParameters(2, 17, 1, 21, 0, 16, 50, 27);
    AnswerCheck();
}

// ---- the example and the explanation ------------------------------------------------------

void AddingWholeNumbers::Explain()
{
    const int n = problem.numDigits;
    constexpr int numAddends = 2;
    Pause();
    wbPrepare(20, 38, 4, colors::White, colors::Black);
    wbShow();
    // i counts columns from the left, so the loop starts at i = n, the ones column, and
    // columnName(n - i) names it. carry records whether the column just worked had a two-digit
    // sum.
    int carry = 0;
    for (int i = n; i >= 1; --i) {
        ovDrawBoxFilled(15, 1, 17, 40, colors::PanelBlue);
        const std::string message = std::string(i == n ? "First, " : "Next, ") + "let's add the " +
            columnName(n - i) + " column.";
        // The first message goes into the newly shown box; each later column wipes the previous
        // text first.
        if (i != n)
            wbWipe();
        wbWordWrap(message);
        Pause();
        // This carry belongs to the column worked just before, one place to the right.
        if (carry != 0) {
            wbWipe();
            wbWordWrap("Don't forget that we carried a 1 when we added the " +
                       columnName(n - i - 1) + " column.");
            Pause();
        }
        // The work line on row 17: its sum always begins in column 23.
        int columnSum = 0;
        // Starting at column 11 leaves room for the four characters of "1 + ". Both layouts
        // therefore reach the sum at the same column: 15 + 8 = 11 + 4 + 8 = 23.
        if (carry == 0) {
            Locate(17, 15);
        } else {
            columnSum = 1;
            Locate(17, 11);
            ovPrints("1 ");
            Delay(0.5);
            ovPrints("+ ");
            Delay(0.5);
        }
        for (int j = 1; j <= numAddends; ++j) {
            // Addend j's digit in column i.
            const int d = problem.digit[std::size_t(j)][std::size_t(i)];
            ovPrints(NumStr(double(d)) + " ");
            Delay(0.5);
            columnSum += d;
            ovPrints(j < numAddends ? "+ " : "= ");
            Delay(0.5);
            // This is recomputed after each addend, and only the value after the last one counts.
            // It is 1 when the column, carry included, reaches 10 or more; for example, 1 + 6 + 5
            // = 12.
            carry = columnSum > 9 ? 1 : 0;
        }
        ovPrint(NumStr(double(columnSum)));
        Pause();
        wbWipe();
        wbWordWrap("Let's put the sum in the " + columnName(n - i) + " column.");
        Pause();
        // A copy of the sum travels down, right, up and left into the answer row, its ones digit
        // under the column.
        Anim(17, 23, 2, 1, 2, 1, 100, 0);
        Anim(18, 23, 2, 1, 4, 4, 100, 1);
        Anim(18, 27, 2, 1, 1, 3, 100, 1);
        // A two-digit sum starts one column to the left, so its ones digit still lands at 17 + 2i.
        // For example, with n = 3, the tens column (i = 2) and a sum of 12, sumColumn is 20 and
        // the 2 stands in column 21 under the tens digits.
        const int sumColumn = 17 + 2 * i - carry;
        Anim(15, 27, 2, 1, 3, 27 - sumColumn, 100, 1);
        Anim(15, sumColumn, 2, 1, 1, 2, 100, 1);
        Pause();
        // Without a carry, the column is finished once its sum is placed.
        if (carry == 0)
            continue;
        // i == 1 is the leftmost column. There is no column to carry into, so its 1 is only moved
        // over, as the message says.
        if (i == 1) {
            wbWipe();
            wbWordWrap("The sum is greater than 9.  But since there are no more columns to the left "
                       "we will not carry.");
            Pause();
            wbWipe();
            wbWordWrap("We will move the 1 over to the next column.");
            Pause();
            Anim(13, sumColumn, 1, 1, 3, 1, 100, 1);
            Pause();
        } else {
            wbWipe();
            wbWordWrap("Since the sum is greater than 9, we will have to carry.");
            Pause();
            // Round the problem, so that the 1 never crosses the digits.
            Anim(13, sumColumn, 1, 1, 3, sumColumn - 15, 100, 1);
            Anim(13, 15, 1, 1, 1, 5, 100, 1);
            Anim(8, 15, 1, 1, 4, sumColumn - 16, 100, 1);
            Pause();
        }
    }
    wbWipe();
    // total is the exact sum from the model, so it matches the digits built up column by column.
    wbWordWrap("The final answer is " + NumStr(double(problem.total)) + ".");
    Pause();
}

} // namespace

void Adding_Whole_Numbers()
{
    // Plays one item with a fresh AddingWholeNumbers.
    RunLessonScript<AddingWholeNumbers>();
}
