/*
 * Plays the Mixture Problems lesson as a LessonScript: the overrides supply the title, a concept
 * screen, the problem, its choices, the answer step and an explanation drawn from the mixture
 * model. The Problem drawn by GenerateProblem is the state every later step reads, so it must be
 * generated first. The explanation alternates wiper-box texts with chart cells and equation lines,
 * pausing after each. problemRow and firstSaid decide where the problem is printed and whether a
 * text wipes the box first.
 */
#include "lessons/unit04/mixture_problems.h"

#include "lessons/unit04/mixture_problems_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace mixture_problems;

class MixtureProblems : public LessonScript {
public:
    MixtureProblems() { ListConceptScreens({&MixtureProblems::Screen1}); }

protected:
    std::string LessonTitle() const override { return "Mixture Problems"; }
    double ProblemHeadingRow() const override { return 1.8; }
    // The example has no heading: the problem stands from row 2.
    void ExampleHeading() override {}
    // Setting problemRow here makes the next PrintProblem place the problem at row 4.5, below the
    // heading; MakeChoices clears it again.
    void ProblemHeading() override
    {
        ShowProblemHeading();
        // The problem part prints its problem below the heading.
        problemRow = 4.5;
    }
    void GenerateProblem() override;
    void MakeChoices() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void PrintProblem();
    // A wiper text: the box wiped first, except for the first text of the explanation.
    void Say(const std::string &text);
    void Cell(int cell, const std::string &text);
    void Equation(int line, double row, int eqColumn);

    Problem problem;
    double problemRow = -1; // > 0: the row the problem is printed at; else at the cursor
    // Set false by the first Say and not set back in the code shown, so only the first text after
    // construction skips the wipe.
    bool firstSaid = true;
};

// ---- concept screen -----------------------------------------------------------------------

void MixtureProblems::Screen1()
{
    Locate(3, 1);
    WordWrapNarrow("\\cMixture problems\\z are another important group of problems in algebra.",
                   38);
    Pause();
    Locate(6, 1);
    WordWrapNarrow("In this lesson we'll apply our skills in solving word problems to mixture "
                   "problems.",
                   38);
    Pause();
}

// ---- the problem --------------------------------------------------------------------------

void MixtureProblems::GenerateProblem()
{
    // The generator throws away problems whose text would take more than four lines.
    problem = generateProblem();
    // Printing happens in the generate step: at problemRow after ProblemHeading, or else at the
    // cursor.
    PrintProblem();
}

void MixtureProblems::PrintProblem()
{
    // Drops the leading blank the model keeps at the front of the text.
    const std::string text = problem.text.substr(problem.text.find_first_not_of(' '));
    if (problemRow > 0) {
        Locate(problemRow, 1);
        WordWrap38(text);
        return;
    }
    // At the cursor the text wraps at full width and a cyan rule is drawn across columns 1 to 40
    // on the row the cursor reached after the text.
    WordWrap(text);
    GetCurPos();
    ovDrawHorizLineWithColor(gRow, 1, 40, 2, colors::Cyan);
}

void MixtureProblems::MakeChoices()
{
    // Cleared before the choices so that any later PrintProblem prints at the cursor with its
    // rule.
    problemRow = -1;
    makeChoices(problem);
    // The model has already placed the right text in its slot and set correct.
    TakeChoices(problem.choice, problem.correct);
}

void MixtureProblems::AskProblem()
{
    picAnswerSetParameters(2, 14, 1, 21, 0, 18, 50, 27);
    rp = 11;
    answerMode = 2;
    AnswerCheck();
}

// ---- the example and the explanation ------------------------------------------------------

// The wiper box: 38 columns, and 4.7 rows of which four hold whole lines.
constexpr int WiperColumns = 38;
constexpr float WiperHeight = 4.7f;
constexpr int WiperLines = 4;

// The rows a text takes wrapped at the wiper box's width.
float rowsInWiper(const std::string &text)
{
    // The narrow-wrap globals are saved and restored around the measure, so measuring leaves later
    // wrapping untouched.
    const int narrowOn = gNarrowOn;
    const float narrowWidth = gNarrowWidth;
    gNarrowOn = 1;
    gNarrowWidth = WiperColumns;
    const float rows = WordWrapRows(text);
    gNarrowOn = narrowOn;
    gNarrowWidth = narrowWidth;
    return rows;
}

void MixtureProblems::Say(const std::string &text)
{
    // A text longer than the box goes in two or more wipes, each of whole words and whole
    // lines, so that no line is cut by the box's lower edge.
    std::string rest = text;
    while (!rest.empty()) {
        std::string part = rest;
        if (rowsInWiper(rest) > WiperLines) {
            // Each blank is tried in turn and cut keeps the last one whose prefix still fits four
            // lines; with no blank at all cut is npos and the whole rest is one part, and if even
            // the first word overflows the part ends at the first blank.
            std::size_t cut = rest.find(' ');
            for (std::size_t next = cut; next != std::string::npos; next = rest.find(' ', next + 1)) {
                if (rowsInWiper(rest.substr(0, next)) > WiperLines)
                    break;
                cut = next;
            }
            part = rest.substr(0, cut);
        }
        // Skips the part and the blank after it; min stops at the end when the part was the whole
        // rest.
        rest = rest.substr(std::min(part.size() + 1, rest.size()));
        if (!firstSaid)
            wbWipe();
        firstSaid = false;
        wbWordWrap(part);
        Pause();
    }
}

void MixtureProblems::Cell(int cell, const std::string &text)
{
    picPrintCellPrint(cell, text, colors::Black);
    Pause();
}

void MixtureProblems::Equation(int line, double row, int eqColumn)
{
    const std::string e = equationLine(problem, line);
    // at is the 1-based position of '=' in e, so locating at eqColumn - at + 1 puts the '=' at
    // eqColumn: with '=' at index 3 and eqColumn 18 the line starts at column 15.
    const int at = static_cast<int>(e.find('=')) + 1;
    Locate(row, eqColumn - at + 1);
    ovPrint(e);
    Pause();
}

void MixtureProblems::Explain()
{
    const Problem &p = problem;
    const std::string &sub = p.substance;
    const std::string &mix = p.mixture;
    const std::string letter = Quoted(p.letter);
    Pause();
    wbPrepare(20.3f, WiperColumns, WiperHeight, colors::White, colors::Black);
    wbShow();
    Say("First, let's make a chart to help organize the data in our problem.");
    picPrintCellBoxPrepare1(7);
    // Only the Percent and Amount captions are set here, both naming the substance.
    frmPR().lblPrintCell(1).setCaption("Percent\rof " + sub);
    frmPR().lblPrintCell(3).setCaption("Amount\rof " + sub);
    picPrintCellBoxShow();
    Pause();
    Say("As we fill in the chart, we will let " + letter + " stand for the amount of " +
        p.addedName + " added.");
    Say("Now let's try to fill in the chart.");
    Say("Let's first look at the original solution.");
    Say("Enter the initial percent of " + sub + " in the " + mix + " as given above.");
    // Cells 1 to 9 are filled in order, three per solution (original, additive, final), each after
    // the wiper text that explains it.
    Cell(1, cellText(p, 1));
    Say("Enter the initial quantity of " + mix + " as given above.");
    Cell(2, cellText(p, 2));
    Say("Multiply the percent of " + sub + " by the quantity of " + mix +
        " to get the quantity of " + sub + ".");
    Cell(3, cellText(p, 3));
    Say("Next, let's examine the additive.");
    Say("Enter the percent of " + sub + " in the additive.");
    Cell(4, cellText(p, 4));
    Say("Since the amount of " + p.addedName + " added is unknown, " +
        "enter the variable that represents its quantity.");
    Cell(5, cellText(p, 5));
    Say("Multiply the percent (in decimal form) by the quantity (unknown) "
        "to find the quantity of " +
        sub + " in the additive.");
    Cell(6, cellText(p, 6));
    Say(std::string("Finally, it is time to examine the characteristics of the final ") +
        (p.k == 1 ? "alloy." : "solution."));
    Say("Enter the percent of " + sub + " in the final product as given in the problem.");
    Cell(7, cellText(p, 7));
    Say("Since the quantity of the final solution equals the sum "
        "of the initial solution and the additive, add the two.");
    Cell(8, cellText(p, 8));
    Say("Finally, multiply the percent by the quantity of solution to find the amount of " + sub +
        " in the final solution.");
    Cell(9, cellText(p, 9));
    Say("Now that we have completed our chart, let's determine the amount of " + p.addedName +
        " added.");
    Say("The final product is composed entirely of the original solution "
        "and the added substances (the " +
        p.addedName + ").");
    Say("Therefore, the amount of " + sub + " in the original plus the amount of " + sub +
        " in the additive must equal the amount of " + sub + " in the final product.");
    Say("Now, use this knowledge and the chart to form an equation.");

    // E1 centred; the later lines keep their "=" under its "=".
    const std::string e1 = equationLine(p, 1);
    // Centred on 40 columns: an E1 of 20 characters with '=' at index 8 gives start 10 and eq 18,
    // and E1 is located at column 18 - 9 + 1 = 10, so its '=' sits at 18 like every later line's.
    const int start = static_cast<int>((40 - static_cast<int>(e1.size())) / 2);
    const int eq = start + static_cast<int>(e1.find('='));
    // Rows 14.5 to 18.5, one row apart, each line after the wiper text for its step.
    Equation(1, 14.5, eq);
    Say("Now let's solve this equation for the variable " + letter + ".");
    Say("First, expand the product on the right side of the equation.");
    Equation(2, 15.5, eq);
    Say("Next, let's move terms involving the variable " + letter +
        " to the left side of the equation, and move constant terms to the right side.");
    Equation(3, 16.5, eq);
    Say("Next, simplify the left and right sides of the equation.");
    Equation(4, 17.5, eq);
    Say("We can now solve our equation for the variable " + letter + ".");
    Equation(5, 18.5, eq);
    // unit starts with a hard blank and ends with a space, so the amount, its unit and "of" read
    // as "3.33 g of".
    Say("The " + p.person + " added " + p.answer + p.unit + "of " + p.addedName + " to the " + mix +
        ".");
}

} // namespace

void Mixture_Problems()
{
    // Plays one lesson item through the shared LessonScript runner with this class's overrides.
    RunLessonScript<MixtureProblems>();
}
