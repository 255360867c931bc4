/*
 * A percent lesson built on DecimalLessonScript, fed by the model's generateProblem and
 * makeChoices. The constructor lists two concept screens. For each problem, ShowProblem prints the
 * question, AskProblem sets up the answer panel and runs AnswerCheck, and Explain works the
 * problem on screen. Explain names the two known parts one by one; before each PlaceKnownPart it
 * sets knownPart, which MoveIntoEquation reads to choose the route that carries the value into its
 * slot of the equation. The rp/cp cursor and questionPrefix are shared along that path, so the
 * steps must run in the order Explain gives them.
 */
#include "lessons/decimals/using_the_percent_equation.h"

#include "lessons/decimals/decimal_lesson.h"
#include "lessons/decimals/using_the_percent_equation_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace using_the_percent_equation;

// Direction codes passed to the Anim and AnimStep calls below.
constexpr double kUp = 1, kDown = 2, kLeft = 3, kRight = 4;

// A text with blanks after it up to `width` characters, so that it overwrites a whole row.
std::string padded(const std::string &s, std::size_t width = 40)
{
    // A text already as long as `width` is returned unchanged, never cut; "in the problem." (15
    // characters) gets 25 blanks.
    return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

class UsingThePercentEquation : public DecimalLessonScript<Problem, generateProblem, makeChoices> {
public:
    UsingThePercentEquation()
    {
        // The screens run in the order listed.
        ListConceptScreens({&UsingThePercentEquation::Screen1, &UsingThePercentEquation::Screen2});
    }

protected:
    std::string LessonTitle() const override { return "Using the Percent Equation"; }
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    // Each ovPrint goes on to the next row, so an empty text leaves a row blank, as in the
    // equation box of Screen1.
    void lines(double row, std::initializer_list<std::string> texts)
    {
        Locate(row, 1);
        for (const std::string &t : texts)
            ovPrint(t);
    }
    // A white line at row 23 carried up to `top`, wiping the rows it passes; then a worded
    // problem with arrows from the names of its parts up to them.
    void sweepUpTo(double top);
    void wordedExample(const std::string &problemLine, double arrow1, double arrow2,
                       const std::string &names, const std::string &find);

    // LocateAt puts the cursor back at rp, cp after the pause, so printing goes on where it
    // stopped.
    void PauseInPlace()
    {
        Pause();
        LocateAt();
    }
    void PlaceKnownPart();
    void MoveIntoEquation(double R);
    void ourAnswer(double row);

    // "First, " for the first known part; PlaceKnownPart changes it to "Next, " for the ones
    // after.
    std::string questionPrefix;
    // 1 the AMOUNT, 2 the BASE, 3 the PERCENT; MoveIntoEquation picks its route by this value.
    int knownPart = 0;
};

// ---- concept screens ----------------------------------------------------------------------

void UsingThePercentEquation::Screen1()
{
    const std::string x = chars::Times;
    lines(3, {padded("In this lesson we will practice solving "), padded("problems involving percent.")});
    Pause();
    lines(6, {padded("Here are some examples of problems"), padded("we will learn to solve:")});
    Pause();
    lines(9, {padded("   What is 8% of 200?", 43)});
    Pause();
    lines(11, {padded("   2 is what percent of 135?", 43)});
    Pause();
    lines(13, {padded("   16 is 5% of what amount?", 43)});
    Pause();
    lines(15, {padded("All of these problems can be solved"), padded("using the percent equation.")});
    Pause();
    lines(19, {padded(" The Percent Equation:"), "", " PERCENT (as a decimal) " + x + " BASE = AMOUNT"});
    ovDrawBox(18.4f, 1, 22, 39.5f, colors::Cyan, 2);
    Pause();
    // The five rows of the boxed equation (18 to 22) rise 15 rows to rows 3 to 7, over the opening
    // lines, and stay on screen for the rest of the screen.
    Anim(18, 1, 40, 5, kUp, 15, 50, 1);
    lines(9, {padded("Whenever we solve problems using"), padded("the percent equation, we must identify"),
              padded("the PERCENT, the BASE, and the AMOUNT"), padded("in the problem.")});
    Pause();
    lines(14, {padded("The PERCENT part is indicated"), "by the % sign or the word " + Quoted("percent") + "."});
    Pause();
    lines(17, {padded("The BASE part usually follows"), "the word " + Quoted("of") + "."});
    Pause();
    lines(20, {"The " + Quoted("amount") + " is the part that is related", "to the base by the percent."});
    Pause();
    sweepUpTo(9);
    lines(9, {"Here are some examples of how percent", "problems may be worded."});
    Pause();
    // The arrow columns sit on the parts in problemLine: "30%" starts at column 14 and "82" at
    // column 21.
    wordedExample("     What is 30% of 82?", 14.3, 21.7, "        PERCENT     BASE",
                  "   You have to find the AMOUNT.");
    Pause();
    sweepUpTo(13);
    wordedExample("     25 is what percent of 200?", 6.3, 28.7, "   AMOUNT                  BASE",
                  "   You have to find the PERCENT.");
    Pause();
    sweepUpTo(13);
    wordedExample("     18 is 50% of what number?", 6.3, 12.7, " AMOUNT    PERCENT",
                  "   You have to find the BASE.");
    Pause();
}

void UsingThePercentEquation::sweepUpTo(double top)
{
    ovDrawHorizLine(23, 1, 40, 2);
    // The line climbs 23 - top rows, for example 10 rows for top 13, and then the row where it
    // stops is overwritten with 40 blanks.
    Anim(23, 1, 40, 1, kUp, 23 - top, 50, 1);
    Locate(top, 1);
    ovPrint(std::string(40, ' '));
}

void UsingThePercentEquation::wordedExample(const std::string &problemLine, double arrow1,
                                            double arrow2, const std::string &names,
                                            const std::string &find)
{
    lines(13, {problemLine});
    // Each arrow runs from row 16.2, just above the names printed at row 17, up to row 13.5 under
    // the problem line.
    for (double c : {arrow1, arrow2})
        ovDrawArrow1Segment(16.2, c, 13.5, c, colors::Yellow, "NA", "A");
    lines(17, {names, "", "", find});
}

void UsingThePercentEquation::Screen2()
{
    Locate(3, 1);
    ovPrint("Now let's look at some examples!");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------

void UsingThePercentEquation::ShowProblem()
{
    // The question is built before the asked part's text is replaced, so it shows the numbers; for
    // kind 1, amountText then reads "AMOUNT".
    const std::string text = problemText(problem);
    // From here on the part asked for is known by its name only.
    if (problem.problemKind == 1)
        problem.amountText = kPartName[1];
    else if (problem.problemKind == 2)
        problem.percentText = kPartName[2];
    else
        problem.baseText = kPartName[3];
    PrintAt(5, 1, text);
    PlotLine(0, 51, 279, 51);
}

void UsingThePercentEquation::AskProblem()
{
    answerMode = 2;
    rp = 13;
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    AnswerCheck();
}

// ---- the explanation ---------------------------------------------------------------------

void UsingThePercentEquation::MoveIntoEquation(double R)
{
    // Where the value stands in its line, and where its slot of the equation (row 14) is.
    double c = 1, w = 0, routeRow = 0, reach = 0, lastCol = 0, lastWidth = 0, lastRise = 0;
    switch (knownPart) {
    case 1:
        w = double(problem.amountText.size());
        routeRow = 15, reach = 29, lastCol = 27, lastWidth = 6, lastRise = 1;
        break;
    case 2:
        w = double(problem.baseText.size());
        routeRow = 16, reach = 21, lastCol = 19, lastWidth = 5, lastRise = 2;
        break;
    default:
        c = 28;
        w = double(percentDecimalText(problem).size());
        routeRow = 16, reach = 12, lastCol = 10, lastWidth = 8, lastRise = 2;
        break;
    }
    // The route goes down one row, right until the value's end reaches column 40, up to routeRow,
    // left to column `reach`, then lifts a piece lastWidth wide up to row 14. For amount "25" with
    // R 19: right 37 columns to column 38, up 5 rows to row 15, left 9 columns to column 29, then
    // columns 27 to 32 up one row.
    AnimStep(R, c, w, 1, kDown, 1, 50, 0);
    AnimStep(R + 1, c, w, 1, kRight, 40 - c - w, 50, 0);
    AnimStep(R + 1, 40 - w, w, 1, kUp, R + 1 - routeRow, 50, 1);
    AnimStep(routeRow, 40 - w, w, 1, kLeft, 40 - w - reach, 50, 1);
    AnimStep(routeRow, lastCol, lastWidth, 1, kUp, lastRise, 50, 1);
}

void UsingThePercentEquation::PlaceKnownPart()
{
    // The row is kept before rp changes; the value is taken from this row, and the next question
    // starts one row lower.
    const double row = rp;
    MoveIntoEquation(row);
    rp = row + 1;
    Pause();
    cp = 1;
    LocateAt();
    questionPrefix = "Next, ";
}

void UsingThePercentEquation::ourAnswer(double row)
{
    lblNotesPrepare(1, float(row), 32, " Our Answer ", colors::Cyan, colors::Black, "", -1, 0, 12);
    lblNotesShow(1);
    GetCtrlRowCol(frmPR().picNotes(1));
    // The arrow runs at the label's height from the column that GetCtrlRowCol reports for the
    // label left to column 27.
    ovDrawArrow1Segment(row - 0.2, gCtrlRowCol(1), row - 0.2, 27, colors::Cyan, "NA", "A");
}

void UsingThePercentEquation::Explain()
{
    Pause();
    Locate(8, 1);
    ovPrint("Let's use the percent equation:");
    Locate(11, 1);
    ovPrint("         PERCENT " + chars::Times + " BASE = AMOUNT");
    Pause();
    AnimStep(11, 1, 40, 1, kDown, 3, 50, 0);
    Pause();

    // The questions start at row 17, under the equation, which the step above moved down from row
    // 11 to row 14.
    rp = 17;
    cp = 1;
    LocateAt();
    questionPrefix = "First, ";
    const int kind = problem.problemKind;
    const auto identify = [this](const std::string &number, const std::string &part) {
        ovPrint(questionPrefix + "is " + number + " the AMOUNT or");
        ovPrint("the BASE?");
        PauseInPlace();
        rp += 2;
        LocateAt();
        ovPrint(number + " is the " + part + ".");
    };
    // Each kind runs exactly two of the three blocks, always in the order amount, base, percent:
    // kind 1 knows the base and percent, kind 2 the amount and base, and kind 3 the amount and
    // percent.
    if (kind == 2 || kind == 3) {
        identify(NumStr(problem.amount), "AMOUNT");
        knownPart = 1;
        PauseInPlace();
        PlaceKnownPart();
    }
    if (kind == 1 || kind == 2) {
        knownPart = 2;
        identify(NumStr(problem.base), "BASE");
        PauseInPlace();
        PlaceKnownPart();
    }
    if (kind == 1 || kind == 3) {
        knownPart = 3;
        ovPrint(questionPrefix + "we know that the PERCENT,");
        rp += 1;
        LocateAt();
        ovPrint("expressed as a decimal, is " + percentDecimalText(problem) + ".");
        PauseInPlace();
        PlaceKnownPart();
    }
    // kPartName is indexed by problemKind, so kind 1 names the AMOUNT, kind 2 the PERCENT and kind
    // 3 the BASE.
    ovPrint("So, we are solving for " + std::string(kPartName[std::size_t(kind)]) + ".");
    Pause();
    PlotLine(0, 123, 279, 123);
    Pause();
    // A one-row strip is carried from row 16 down to row 23 and back, over the rows where the
    // steps were written, before "Solving" is printed at row 17.
    AnimStep(16, 1, 40, 1, kDown, 7, 30, 1);
    AnimStep(23, 1, 40, 1, kUp, 7, 30, 1);
    Locate(17, 1);
    ovPrint("Solving, we get:");
    Locate(19, 10);
    ovPrints(std::string(kPartName[std::size_t(kind)]) + " = ");
    ovPrint(answerValueText(problem));
    // Only kind 2's answer is a decimal, so it gets a second line as a percent: amount 20 and base
    // 80 give ".25 (as a decimal)" and then "PERCENT = 25%", and the arrow points at that second
    // line.
    if (kind != 2) {
        ourAnswer(19);
        Pause();
    } else {
        Pause();
        Locate(21, 1);
        ovPrint("Rewriting we get:");
        Locate(23, 10);
        ovPrint("PERCENT = " + percentNumberText(problem) + "%");
        ourAnswer(23);
        Pause();
    }
}

} // namespace

void Using_the_Percent_Equation()
{
    RunLessonScript<UsingThePercentEquation>();
}
