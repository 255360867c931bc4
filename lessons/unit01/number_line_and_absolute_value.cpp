/*
 * Plays The Number Line and Absolute Value. Three concept screens are drawn over a number line in
 * graph box 1, and problems show lettered points on a line whose marks are problem.markStep apart.
 * The model in number_line_and_absolute_value draws the values, letters and choices.
 * GenerateProblem stores the model's problem and points rightChoice at the asked point, and
 * MakeChoices hands the choices and answer mode to the script. ShowProblem redraws the whole
 * screen, and Explain uses problem.kind to either name one letter's value or list all five in
 * increasing order.
 */
#include "lessons/unit01/number_line_and_absolute_value.h"

#include "lessons/unit01/number_line_and_absolute_value_model.h"

#include "engine/flow/lesson_kit.h"

#include <cmath>
#include <cstdlib>

namespace {


// The drawing operations of graph box 1, in the box's own scale.
platform::Surface &box()
{
    // Graph box 1 is the box DrawFixedLine and DrawProblemLine prepare, so every caller draws in
    // number-line units, not text rows.
    return frmPR().picGraph2D(1).surface();
}

void setFontSize(double size)
{
    // The font is read, resized and written back, so its face and style carry over. The size stays
    // until the next call; screen1 leaves it at 8 and screen2 at 12.
    platform::Font f = box().font();
    f.size = size;
    box().setFont(f);
}

void printAt(double x, double y, const std::string &text)
{
    // The position is in box units and marks where the text starts, so text printed at x begins at
    // x rather than being centred on it.
    box().setCurrentX(x);
    box().setCurrentY(y);
    box().print(text);
}


class TheNumberLineAndAbsoluteValue : public LessonScript {
public:
    TheNumberLineAndAbsoluteValue()
    {
        ListConceptScreens({&TheNumberLineAndAbsoluteValue::screen1,
                            &TheNumberLineAndAbsoluteValue::screen2,
                            &TheNumberLineAndAbsoluteValue::screen3});
    }

protected:
    std::string LessonTitle() const override;
    double ExampleHeadingRow() const override { return 2; }
    double ProblemHeadingRow() const override { return 1.8; }
    // The example and problem screens have no heading box.
    void ExampleHeading() override {}
    void ProblemHeading() override {}
    void GenerateProblem() override;
    void MakeChoices() override;
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void screen1();
    void screen2();
    void screen3();
    void DrawFixedLine();
    void DrawProblemLine();
    void DrawPointLetters();
    void AskQuestion();

    number_line_and_absolute_value::Problem problem;
};

} // namespace

std::string TheNumberLineAndAbsoluteValue::LessonTitle() const
{
    return "The Number Line and Absolute Value";
}

void TheNumberLineAndAbsoluteValue::DrawFixedLine()
{
    picGraph2DPrepare(1, 3, 0.5, 38.5, 2.9);
    // The mark step is fixed at 2 for the concept screens; DrawProblemLine uses the problem's own
    // step instead.
    DrawNumberLine(1, "arrows", 2);
}

// ---- concept screens --------------------------------------------------------------------------

void TheNumberLineAndAbsoluteValue::screen1()
{
    DrawFixedLine();
    rp = 7;
    cp = 1;
    LocateAt();
    WordWrap(std::string("  This is a \\cnumber line\\z.  It is used to ") +
             "give a visual picture of numbers.");
    Pause();
    rp = 10;
    LocateAt();
    ovPrint("  Notice how it is set up.  Any number");
    ovPrint("is greater than the numbers to its left");
    ovPrint("and less than the numbers to its right.");
    Pause();
    rp = 14;
    LocateAt();
    ovPrint("  The number line can be used to demon-");
    ovPrints("strate the concept of ");
    ovColorPrints("negative numbers", colors::Cyan);
    ovPrint(".");
    ovPrint("Each positive number has a correspond-");
    ovPrint("ing negative number to the left of");
    ovPrint("zero, the same distance from zero as");
    ovPrint("the positive number.  Each pair of");
    ovPrints("such numbers are called ");
    ovColorPrints("opposites", colors::Cyan);
    ovPrint(".");
    Pause();

    // Two red arrows from zero to -6 and to 6, with dotted guides down to the two marks.
    platform::Surface &s = box();
    // Each arrow is a line plus a large "<" or ">" printed as its head. The left one runs from 0
    // to -5.9 at height 1 with its head at -6, and the right one runs from 0 to 5.95 at height 1.8
    // with its head at 5.7. The two heights keep the arrows apart.
    s.setForeColor(colors::Red);
    s.setDrawWidth(1);
    s.line(-5.9, 1, 0, 1);
    s.line(0, 1.8, 5.95, 1.8);
    setFontSize(14);
    printAt(-6, 2, "<");
    printAt(5.7, 2.8, ">");
    // Size 8 is set before the dotted guides at -6 and 6, which run from height 3 down to 0.7. The
    // solid style is restored after them so later lines on the box are not dotted.
    setFontSize(8);
    s.setForeColor(colors::Black);
    s.setDrawStyle(platform::DrawStyle::Dot);
    s.line(-6, 3, -6, 0.7);
    s.line(6, 3, 6, 0.7);
    s.setDrawStyle(platform::DrawStyle::Solid);
    Pause();

    PrintAt(21.6, 3, "From the above, we can see that -6");
    ovPrint("is the opposite of 6.");
    Pause();
}

void TheNumberLineAndAbsoluteValue::screen2()
{
    DrawFixedLine();
    rp = 7;
    cp = 1;
    LocateAt();
    WordWrap(std::string("  The number line can also be used to demonstrate the ") +
             "concept of absolute value.  The \\cabsolute value\\z of " +
             "a number is equal to the distance from zero to that number.");
    Pause();
    rp = 13;
    LocateAt();
    ovPrint("  Let's take the absolute value of -4.");
    Pause();

    // A blue arrow from zero to -4, labelled with its length, and a dotted guide at -4.
    platform::Surface &s = box();
    s.setForeColor(colors::Blue);
    s.setDrawWidth(1);
    // This follows the same scheme as screen1: a shaft from 0 to -3.9, a "<" head at -4, and the
    // label "4 units" at -2.5 in size 8.
    s.line(-3.9, 1.3, 0, 1.3);
    setFontSize(14);
    printAt(-4, 2.3, "<");
    setFontSize(8);
    printAt(-2.5, 2.9, "4 units");
    setFontSize(12);
    s.setForeColor(colors::Black);
    s.setDrawStyle(platform::DrawStyle::Dot);
    s.line(-4, 3, -4, 0.7);
    s.setDrawStyle(platform::DrawStyle::Solid);

    rp = 15;
    LocateAt();
    ovPrint("  We had to move a distance of 4 units");
    ovPrint("so the absolute value of -4 is 4.");
    Pause();
    rp = 18;
    LocateAt();
    ovPrint("  We use a special notation to");
    ovPrint("designate absolute value.  The absolute");
    ovPrint("value of -4 is written this way:");
    ovPrint();
    ovPrint(std::string(16, ' ') + "|-4|");
    Pause();
}

void TheNumberLineAndAbsoluteValue::screen3()
{
    PrintAt(3, 1, "  Now let's look at some examples");
    ovPrint("involving the number line and positive");
    ovPrint("and negative numbers.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------------

void TheNumberLineAndAbsoluteValue::GenerateProblem()
{
    problem = number_line_and_absolute_value::generateProblem();
    // rightChoice is set here, before MakeChoices. Explain later uses it directly as an index into
    // problem.letter and problem.value.
    rightChoice = problem.askedPoint;
}

void TheNumberLineAndAbsoluteValue::MakeChoices()
{
    number_line_and_absolute_value::makeChoices(problem);
    TakeChoices(problem.choice, problem.rightChoice);
    // answerMode comes from the model, so the answer boxes follow the problem; AskProblem does not
    // set it again.
    answerMode = problem.answerMode;
}

void TheNumberLineAndAbsoluteValue::DrawProblemLine()
{
    picGraph2DPrepare(1, 3, 0.5, 38.5, 2.9);
    DrawNumberLine(1, "arrows", problem.markStep);
}

void TheNumberLineAndAbsoluteValue::ShowProblem()
{
    // A screen of its own: nothing printed before it remains.
    NewScreen();
    frmPR().picGraph2D(1).setVisible(false);
    DrawProblemLine();
    DrawPointLetters();
    AskQuestion();
}

void TheNumberLineAndAbsoluteValue::DrawPointLetters()
{
    const double m = problem.markStep;
    // Kind 1 letters five points and kind 2 letters one. Each letter is printed at value -
    // 0.05*markStep, a little left of its point, at height 2.9; for example, value 6 with step 2
    // lands at 5.9. The pen goes back to black after each letter.
    for (int k = 1; k <= 9 - 4 * problem.kind; ++k) {
        box().setForeColor(colors::Red);
        printAt(m * (problem.value[static_cast<std::size_t>(k)] / m - 0.05), 2.9,
                problem.letter[static_cast<std::size_t>(k)]);
        box().setForeColor(colors::Black);
    }
}

void TheNumberLineAndAbsoluteValue::AskQuestion()
{
    PrintAt(8, 3, number_line_and_absolute_value::question(problem));
}

void TheNumberLineAndAbsoluteValue::AskProblem()
{
    rp = 13;
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    AnswerCheck();
}

// ---- the example --------------------------------------------------------------------------------

void TheNumberLineAndAbsoluteValue::ExampleProblem()
{
    // An example draws the same screen a problem does, with its choices taken first, and waits
    // instead of asking.
    MakeChoices();
    ShowProblem();
    Pause();
}

void TheNumberLineAndAbsoluteValue::Explain()
{
    // m is an int, so m / 2 below is integer division; a step of 4 reads "4÷2 or 2".
    const int m = problem.markStep;
    PrintAt(11, 1, "  On a number line, every point");
    ovPrint("corresponds to a unique number, and");
    ovPrint("every number occupies a unique place");
    ovPrint("on the line.");
    Pause();
    rp = 16;
    LocateAt();
    ovPrint("  By convention, all positive numbers");
    ovPrint("are shown to the right of zero, while");
    ovPrint("all negative numbers are positioned to");
    ovPrint("the left of zero.");
    Pause();
    // After each wipe the next paragraph starts again at row 11.
    WipeAndErase("D", 10, 9, 100);
    rp = 11;
    LocateAt();
    ovPrint("  Although only a few numbers are");
    ovPrint("labelled, the number line contains");
    ovPrint("ALL real numbers.");
    Pause();
    rp = 15;
    LocateAt();
    ovPrint("  On the above line, only seven points");
    ovPrint("are labelled.  The distance between each");
    ovPrint("of the labelled marks is " + NumStr(m) + ".  Therefore,");
    ovPrint("the distance between each mark is");
    ovPrint(NumStr(m) + chars::Division + "2 or " + NumStr(m / 2) + ".");
    Pause();
    WipeAndErase("D", 10, 9, 100);
    rp = 11;
    LocateAt();
    ovPrint("  Because we know the distance between");
    ovPrint("the marks, we can estimate where on the");
    ovPrint("number line a certain number should be.");
    Pause();
    WipeAndErase("D", 10, 3, 100);

    const int rc = static_cast<int>(rightChoice);
    const std::string &rightLetter = problem.letter[static_cast<std::size_t>(rc)];
    const int rightValue = problem.value[static_cast<std::size_t>(rc)];
    PrintAt(11, 1, "  Since we know the distance between the");
    // Kind 2 names only the asked letter and returns before the closing sentence.
    if (problem.kind == 2) {
        ovPrint("marks, we can estimate which number");
        ovPrint("corresponds to " + rightLetter + ".");
        Pause();
        rp = 15;
        cp = 18;
        LocateAt();
        ovPrints(rightLetter + " = ");
        // The minus is printed only for negative values, followed by the absolute value.
        if (rightValue < 0)
            ovPrints("-");
        ovPrint(NumStr(std::abs(rightValue)));
        Pause();
        return;
    }
    ovPrint("marks, we can estimate that the above");
    ovPrint("letters correspond to");
    ovPrint("");
    // The letters one per click, in increasing order of their values.
    rp = 15;
    cp = 18;
    // Scans every whole number from -3m to 3m, the span of the seven labelled marks, and prints
    // each of the five letters whose value equals it, so they come out smallest first. With m = 2,
    // values -5, 0 and 3 print on rows 15, 16 and 17. A value outside that span is never printed,
    // and two letters on one value print in index order.
    for (int x = -3 * m; x <= 3 * m; ++x) {
        for (int k = 1; k <= 5; ++k) {
            const int v = problem.value[static_cast<std::size_t>(k)];
            if (v != x)
                continue;
            Locate(rp, 18);
            // A space stands in for the minus on non-negative values, so the digits of all rows
            // line up.
            ovPrint(problem.letter[static_cast<std::size_t>(k)] + " = " + (v < 0 ? "-" : " ") +
                    NumStr(std::abs(v)));
            rp = rp + 1;
            Pause();
        }
    }
    cp = 1;
    rp = 21;
    LocateAt();
    ovPrint("  The letter which represents " + NumStr(rightValue) + " is " + rightLetter + ".");
}

void The_Number_Line_and_Absolute_Value()
{
    // This is the procedure the dispatch table lists for THE NUMBER LINE AND ABSOLUTE VALUE; it
    // plays the script through RunLessonScript.
    RunLessonScript<TheNumberLineAndAbsoluteValue>();
}
