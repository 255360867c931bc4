/*
 * Plays the advanced Distance-Rate-Time lesson through the LessonScript hooks. GenerateProblem
 * draws a Problem from the model, ShowProblem only builds and measures its statement, and
 * AskProblem prints it and waits for a box, with choice 1 right. Explain prints the statement and
 * builds a table in print cells 1 to 6: A's rate, time and distance in 1 to 3, B's in 4 to 6. It
 * then branches on the kind to one of three explanations, which write the equation in rows 16 to
 * 19 and the answer in the wiper box.
 */
#include "lessons/unit04/advanced_distance_rate_time_problems.h"

#include "lessons/unit04/advanced_distance_rate_time_problems_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace advanced_distance_rate_time_problems;

class AdvancedDistanceRateTimeProblems : public LessonScript {
public:
    AdvancedDistanceRateTimeProblems()
    {
        // The lesson has a single concept screen.
        ListConceptScreens({&AdvancedDistanceRateTimeProblems::Screen1});
    }

protected:
    std::string LessonTitle() const override { return "Advanced Distance-Rate-Time Problems"; }
    bool ProblemMustFit() const override { return true; }
    void GenerateProblem() override { problem = generateProblem(); }
    // Builds the statement and measures it; the parts print it once it fits.
    void ShowProblem() override
    {
        text = statement(problem);
        gProblemTooLong = 0;
        // A statement longer than 6 wrapped rows sets gProblemTooLong; the text is kept for
        // AskProblem and Explain to print.
        if (WordWrap38Rows(text) > 6)
            gProblemTooLong = 1;
    }
    // The model always puts the right answer in choice 1.
    void MakeChoices() override { TakeChoices(problem.choice, 1); }
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Say(const std::string &s);
    void Cell(int cell, const std::string &s) { picPrintCellPrint(cell, s, colors::Black); }
    // Prints s at `row` so that its "=" stands in column `eqColumn`.
    void PrintAligned(double row, int eqColumn, const std::string &s);
    void ExplainOvertaking();
    void ExplainTimeApart();
    void ExplainDistanceApart();

    // problem is replaced by each GenerateProblem; text holds the statement built in ShowProblem.
    Problem problem;
    std::string text;
};

// ---- concept screen -----------------------------------------------------------------------

void AdvancedDistanceRateTimeProblems::Screen1()
{
    rp = 3;
    cp = 1;
    LocateAt();
    WordWrap38("Now let's learn how to solve more difficult kinds of Distance-Rate-Time problems.");
    Pause();
}

// ---- the problem --------------------------------------------------------------------------

void AdvancedDistanceRateTimeProblems::AskProblem()
{
    Locate(4, 1);
    WordWrap38(text);
    rightChoice = 1;
    answerMode = 1;
    rp = 14;
    picAnswerSetParameters(1, 13, 1, 21, 0, 32.7, 50, 20);
    AnswerCheck();
}

// ---- the example and the explanation ------------------------------------------------------

void AdvancedDistanceRateTimeProblems::Say(const std::string &s)
{
    // The wiper box is cleared before each sentence and paused after it, so each step of the
    // explanation stands alone.
    wbWipe();
    wbWordWrap(s);
    Pause();
}

void AdvancedDistanceRateTimeProblems::PrintAligned(double row, int eqColumn, const std::string &s)
{
    // at is the 1-based place of "=" in s: "-20t = -30" has "=" at index 5, so at = 6, and with
    // eqColumn 13 the text starts at column 8, putting "=" in column 13.
    const int at = static_cast<int>(s.find('=')) + 1;
    Locate(row, eqColumn - at + 1);
    ovPrint(s);
}

void AdvancedDistanceRateTimeProblems::Explain()
{
    const Problem &p = problem;
    Locate(3.7, 1);
    WordWrap38(text);
    Pause();
    wbPrepare(21, 39, 4, colors::White, colors::Black);
    wbShow();
    Say("Let's use a table to help organize the data in our problem.");
    picPrintCellBoxPrepare2(10.4f);
    frmPR().lblPrintCell(4).setCaption(p.name + " A");
    frmPR().lblPrintCell(5).setCaption(p.name + " B");
    picPrintCellBoxShow();
    Pause();
    Say("Let's summarize what we know.");
    Say("Let's enter the rates of the two " + p.word + "s.");
    Cell(1, NumStr(p.rA));
    Cell(4, NumStr(p.rB));
    Pause();
    // The model draws kinds 1 to 4 only; any other value ends the program.
    switch (p.k) {
    case 1:
        ExplainOvertaking();
        break;
    case 2:
    case 3:
        ExplainTimeApart();
        break;
    case 4:
        ExplainDistanceApart();
        break;
    default:
        platform::endProgram();
    }
    // The closing pause of the answer, before the example's ending.
    Pause();
}

void AdvancedDistanceRateTimeProblems::ExplainOvertaking()
{
    const Problem &p = problem;
    const std::string rA = NumStr(p.rA), rB = NumStr(p.rB);
    // d is B's delay in decimal hours, and ahead is rB times the delay, the constant that
    // expanding rB(t - d) gives: rB 60 and a 30-minute delay give d 0.5 and ahead 30.
    const std::string d = decimalText(p.delay());
    const std::string ahead = decimalText(p.rB * p.delay());
    Say("Since the time of " + p.name + " A is unknown, we will use the variable " + Quoted("t") +
        " to represent the time.");
    Cell(2, "t");
    Pause();
    wbWipe();
    wbWordWrap(p.name + " B's time is " + p.delayText + " less than " + p.name + " A's time.  " +
               "We will represent it by the expression: " + Quoted("t-" + d) + ".");
    // B's time goes into its cell as it is named, so that the table is whole before the
    // distances are worked out.
    Cell(5, "t-" + d);
    Pause();
    Say("Next, calculate the distance by multiplying the rate by the time.");
    Cell(3, rA + "t");
    Cell(6, rB + "(t-" + d + ")");
    Pause();
    Say("Let's set up an equation to solve our problem.");
    Say("Since " + p.name + " B overtakes " + p.name + " A both " + p.word +
        "s travel the same distance.");
    Locate(16, 3);
    ovPrint(rA + "t = " + rB + "(t-" + d + ")");
    Pause();
    Say("Now, expand the product on the right side of the equation.");
    Locate(17, 3);
    ovPrint(rA + "t = " + rB + "t-" + ahead);
    Pause();
    Say("Next, let's move terms containing the variable " + Quoted("t") +
        " to the left side of the equation.");
    const std::string moved = rA + "t - " + rB + "t = -" + ahead;
    Locate(18, 3);
    ovPrint(moved);
    // The row starts at column 3, so "=" at index i stands in column 3 + i: "40t - 60t = -30" has
    // "=" at index 10, c = 13, and row 19 is aligned to it.
    const int c = 3 + static_cast<int>(moved.find('='));
    Pause();
    Say("Next, simplify the left side of the equation.");
    // In kind 1, rB exceeds rA, so both sides are negative: rA 40 and rB 60 give -20t = -30, and t
    // = 1.5.
    PrintAligned(19, c, NumStr(p.rA - p.rB) + "t = -" + ahead);
    Pause();
    Say("We can now solve our equation for " + Quoted("t") + ".");
    Locate(17, 25);
    ovPrint("t = " + decimalText(p.t));
    Pause();
    Locate(18, 27);
    ovPrints("= ");
    WordWrapIndent(p.timeText, 29);
    Pause();
    wbWipe();
    wbWordWrap("Our answer is: " + p.name + " B overtook " + p.name + " A " + p.timeText +
               " after " + p.name + " A departed.");
}

void AdvancedDistanceRateTimeProblems::ExplainTimeApart()
{
    const Problem &p = problem;
    const std::string rA = NumStr(p.rA), rB = NumStr(p.rB), D = decimalText(p.D);
    Say("Since the time of " + p.name + " A is unknown, we will use the variable " + Quoted("t") +
        " to represent the time.");
    Cell(2, "t");
    Pause();
    Say("The time of " + p.name + " B is the same as the time of " + p.name + " A.");
    Cell(5, "t");
    Pause();
    Say("Next, calculate the distance traveled by each " + p.word +
        " by multiplying the rate by the time.");
    Cell(3, rA + "t");
    Cell(6, rB + "t");
    Pause();
    // Kind 2 adds the two distances and kind 3 subtracts them.
    if (p.k == 2)
        Say("Since the " + p.word + "s travel in opposite directions, the distance separating "
                                    "them is the sum of their distances.");
    else
        Say("The " + p.word + "s travel in the same direction so the distance separating them "
                              "is the difference of their distances.");
    Say("The problem states that the distance separating the " + p.word + "s is " +
        p.distanceText + ".");
    Say("Let's set up an equation to solve our problem.");
    int q = 0;
    std::string first;
    if (p.k == 2) {
        q = p.rA + p.rB;
        first = rA + "t + " + rB + "t = " + D;
    } else if (p.rB < p.rA) {
        q = p.rA - p.rB;
        first = rA + "t - " + rB + "t = " + D;
    } else {
        q = p.rB - p.rA;
        first = rB + "t - " + rA + "t = " + D;
    }
    PrintAligned(16, 20, first);
    Pause();
    Say("Next, simplify the left side of the equation.");
    PrintAligned(17, 20, NumStr(q) + "t = " + D);
    Pause();
    Say("We can now solve our equation for " + Quoted("t") + ".");
    // D was built as q times the travel time, so this quotient is the travel time.
    PrintAligned(18, 20, "t = " + decimalText(p.D / q));
    Pause();
    Locate(19, 20);
    ovPrint("= " + p.timeText);
    Pause();
    wbWipe();
    wbWordWrap("Our answer is: The " + p.word + "s were separated by " + p.distanceText +
               " after " + p.timeText + ".");
}

void AdvancedDistanceRateTimeProblems::ExplainDistanceApart()
{
    const Problem &p = problem;
    // In kind 4 the time is given, so cells 2 and 5 take it as a number and the distances are
    // numbers too: rA 40, rB 60 and T 2.5 give 100 and 150 miles, 250 apart.
    const std::string T = decimalText(p.T());
    const std::string dA = decimalText(p.rA * p.T()), dB = decimalText(p.rB * p.T());
    Say("Each " + p.word + " travels for " + p.timeText + ".  Let's enter this into the table.");
    Cell(2, T);
    Cell(5, T);
    Pause();
    Say("Next, calculate the distance traveled by each " + p.word +
        " by multiplying the rate by the time.");
    Cell(3, dA);
    Cell(6, dB);
    Pause();
    Say("Since the " + p.word + "s travel in opposite directions, let's add their distances to "
                                "find how far apart they were.");
    Locate(17, 5);
    ovPrint("Distance apart = " + dA + " + " + dB);
    Pause();
    Locate(18, 20);
    ovPrint("= " + p.distanceText);
    Pause();
    wbWipe();
    wbWordWrap("Our answer is: After " + p.timeText + " the " + p.word + "s were " +
               p.distanceText + " apart.");
}

} // namespace

void Advanced_Distance_Rate_Time_Problems()
{
    RunLessonScript<AdvancedDistanceRateTimeProblems>();
}
