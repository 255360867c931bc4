/*
 * Plays the Distance-Rate-Time lesson: one concept screen on d = r × t, problems printed as
 * wrapped text with boxes from the model's makeChoices, and an explanation that animates values
 * into the formula. Explain runs its steps in a fixed order. Summary lists what is known, MakeRoom
 * moves it up, and Formula writes d = r × t or its rewritten fraction. Then the distance, rate and
 * time move into place, and problem.kind (1 distance, 2 rate, 3 time) decides which of these steps
 * run. barWidth, set by DistanceIntoNumerator, places what follows the fraction in the later
 * steps.
 */
#include "lessons/unit04/distance_rate_time_problems.h"

#include "lessons/unit04/distance_rate_time_problems_model.h"

#include "engine/flow/lesson_kit.h"

#include <algorithm>

namespace {

using namespace distance_rate_time_problems;

// Indexed by problem.kind from 1 to 3; entry 0 is not read.
const std::string kAsked[] = {"", "distance", "rate", "time"};

class DistanceRateTimeProblems : public LessonScript {
public:
    DistanceRateTimeProblems() { ListConceptScreens({&DistanceRateTimeProblems::Screen1}); }

protected:
    std::string LessonTitle() const override { return "Distance-Rate-Time Problems"; }
    double ExampleHeadingRow() const override { return 1.8; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        makeChoices(problem);
        // TakeChoices takes the boxes with problem.correct as the right one.
        TakeChoices(problem.choice, problem.correct);
    }
    void ShowProblem() override
    {
        Locate(4, 1);
        WordWrap38(problemText(problem));
    }
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Say(const std::string &s);
    // One AnimStep of the area (row, column, w x h) in direction d by n, erase flag e.
    void Move(double row, double column, double w, double h, double d, double n, double e);
    void ClearRow19();
    void Summary();
    void MakeRoom();
    void Formula();
    void DistanceIntoNumerator();
    void RateIntoFormula();
    void TimeIntoFormula();
    void OwnRate();
    void Result();

    Problem problem;
    std::string answer; // the right answer: choice 1 as the problem was generated
    // Width in characters of the fraction, set by DistanceIntoNumerator and used to place what
    // follows the fraction in OwnRate and Result.
    int barWidth = 0;
};

// ---- concept screen -----------------------------------------------------------------------

void DistanceRateTimeProblems::Screen1()
{
    PrintAt(3, 1, "Another important group of problems in");
    ovPrints("algebra is ");
    SetColor(colors::Cyan);
    ovPrints("Distance-Rate-Time");
    SetColor(colors::White);
    ovPrint(" problems.");
    Pause();
    rp = 6;
    LocateAt();
    // The four blanks end the first row at column 40.
    ovPrint("In all of these problems, we will be    using this basic formula:");
    Pause();
    rp = 9;
    LocateAt();
    ovPrint("        Distance = Rate " + chars::Times + " Time");
    ovPrint(std::string());
    ovPrint("   or:         D = R " + chars::Times + " T");
    Pause();
    rp = 13;
    LocateAt();
    WordWrap38("Now let's learn how to solve \\cDistance-Rate-Time\\w problems.");
    Pause();
}

// ---- the problem --------------------------------------------------------------------------

void DistanceRateTimeProblems::AskProblem()
{
    rp = 14;
    answerMode = 2;
    picAnswerSetParameters(1, 11, 1, 21, 0, 32.7, 50, 20);
    AnswerCheck();
}

// ---- the example and the explanation ------------------------------------------------------

void DistanceRateTimeProblems::Say(const std::string &s)
{
    wbWipe();
    wbWordWrap(s);
    Pause();
}

void DistanceRateTimeProblems::Move(double row, double column, double w, double h, double d,
                                    double n, double e)
{
    // AnimStep takes no height, so the area's height goes through ht first.
    ht = h;
    AnimStep(row, column, w, d, n, e);
}

void DistanceRateTimeProblems::ClearRow19()
{
    Locate(19, 1);
    // 39 blanks clear the row where each "distance =", "rate =" and "time =" line waits before it
    // moves.
    ovPrint(std::string(39, ' '));
}

void DistanceRateTimeProblems::Explain()
{
    answer = problem.choice[1];
    Pause();
    wbPrepare(21, 38, 4, colors::White, colors::Black);
    wbShow();
    wbWordWrap("Let's use the formula \\rd = r " + chars::Times + " t\\k to solve the problem.");
    Pause();
    Say("Let's summarize what we know.");
    Summary();
    MakeRoom();
    Formula();
    // Kind 1 asks for the distance, so only kinds 2 and 3 put it into the numerator; the rate goes
    // in unless it is asked (kind 2), and the time unless it is asked (kind 3).
    if (problem.kind != 1)
        DistanceIntoNumerator();
    ClearRow19();
    if (problem.kind != 2)
        RateIntoFormula();
    if (problem.kind != 3)
        TimeIntoFormula();
    // A rate asked with a current needs the OwnRate steps, which print the answer themselves;
    // otherwise Result prints it.
    if (problem.kind == 2 && problem.currentSpeed != 0)
        OwnRate();
    else
        Result();
    Pause();
    wbWipe();
    wbWordWrap("The answer is: \\r" + answer + "\\z");
    Pause();
}

void DistanceRateTimeProblems::Summary()
{
    const Problem &p = problem;
    rp = 10;
    cp = 1;
    LocateAt();
    // A line under the statement, through the middle of row 9.
    px1 = 1;
    py1 = 68;
    px2 = 279;
    py2 = 68;
    PlotLineStep();
    WordWrap("We want to solve for \\c" + kAsked[p.kind] + "\\z.");
    ovPrint("We know the following:");
    ovPrint(std::string());
    ovPrints("rate = ");
    // The mover's first letter, used for its own rate when there is a current.
    const std::string initial = p.name.substr(0, 1);
    if (p.currentSpeed == 0) {
        ovPrint(p.kind == 2 ? std::string("r") : p.rateText);
    } else {
        ovPrint(p.name + "'s rate " + p.word[8] + " " + p.word[9] + "'s rate");
        ovPrints("     =  ");
        const std::string X = p.kind == 2 ? initial + " mph" : p.rateText;
        ovPrints(X + " " + p.word[8] + " " + p.currentText + " = ");
        // For kind 2 the own rate is unknown, so the line ends in the initial plus or minus the
        // current, by the sign of currentCode.
        ovPrint(p.kind == 2 ? initial + (p.currentCode < 0 ? " - " : " + ") + p.currentText
                            : p.word[10] + " mph");
    }
    ovPrint(std::string());
    ovPrints("time = ");
    if (p.kind == 3) {
        ovPrint("t");
    } else {
        ovPrints(p.timeText);
        // A time in whole hours prints alone; otherwise its decimal hours follow, the form that is
        // substituted later.
        if (p.minutes != 0)
            ovPrint(" = " + p.decimalHours + " hours");
        else
            ovPrint(std::string());
    }
    ovPrint(std::string());
    ovPrints("distance = ");
    ovPrint(p.kind == 1 ? std::string("d") : p.distanceText);
    Pause();
}

void DistanceRateTimeProblems::MakeRoom()
{
    sp = 130;
    // The summary moves up over its two introductory lines, the heading goes, and the
    // statement, the line and the summary move up two rows.
    Move(13, 1, 40, 6, 1, 3, 1);
    for (int row = 1; row <= 3; ++row) {
        Locate(row, 1);
        ovPrint(std::string(40, ' '));
    }
    Move(4, 1, 40, 13, 1, 2, 1);
    sp = 240;
}

void DistanceRateTimeProblems::Formula()
{
    const std::string formula = "\\rd = r " + chars::Times + " t\\k";
    switch (problem.kind) {
    case 1:
        Say("Now we can substitute the known values into the formula " + formula + ".");
        Locate(16, 15);
        ovPrint("d = r " + chars::Times + " t");
        break;
    case 2:
    case 3: {
        const bool rate = problem.kind == 2;
        Say(std::string("Since we want to find the ") + (rate ? "rate" : "time") +
            ", we should rewrite the formula " + formula + " so that " +
            (rate ? "rate (r)" : "time (t)") + " is on the left side.");
        Locate(16, 15);
        ovPrint(rate ? "r =" : "t =");
        Locate(15, 19);
        ovPrint("d");
        Locate(17, 19);
        ovPrint(rate ? "t" : "r");
        ovDrawHorizLineWithColor(16, 19, 19, 2, colors::White);
        break;
    }
    default:
        // Any kind other than 1 to 3 ends the program.
        platform::endProgram();
    }
    Pause();
}

void DistanceRateTimeProblems::DistanceIntoNumerator()
{
    const Problem &p = problem;
    Say("Substitute the distance into the equation.");
    Locate(19, 8);
    ovPrint("distance = " + DropRight(p.distanceText, 5));
    Pause();
    // The number climbs past the right of the formula and lands on the "d".
    Move(19, 19, 10, 1, 1, 1, 0);
    Move(18, 19, 10, 1, 4, 2, 1);
    Move(18, 21, 10, 1, 1, 3, 1);
    Move(15, 21, 10, 1, 3, 2, 1);
    // The bar covers the wider of the numerator and the denominator: the decimal hours for kind 2,
    // the rate text less four characters for kind 3; a 9-character distanceText over "2.5" gives
    // 3.
    barWidth = static_cast<int>(p.distanceText.size()) - 6;
    if (p.kind == 2)
        barWidth = std::max(barWidth, static_cast<int>(p.decimalHours.size()));
    else
        barWidth = std::max(barWidth, static_cast<int>(p.rateText.size()) - 4);
    // The fraction bar, widened under the number: two pixel rows through the middle of row 16.
    px1 = 126;
    // 7 pixels per character: barWidth 3 draws the bar from pixel 126 to 147.
    px2 = 126 + 7 * barWidth;
    py1 = py2 = 124;
    PlotLineStep();
    py1 = py2 = 124.3;
    PlotLineStep();
    Pause();
}

void DistanceRateTimeProblems::RateIntoFormula()
{
    const Problem &p = problem;
    // L, the length of the rate's text, sets how far the times sign and the "t" shift so the
    // number fits.
    const double L = static_cast<double>(p.word[10].size());
    Say("Substitute the rate into the equation.");
    Locate(19, 12);
    ovPrint("rate = " + p.word[10]);
    Pause();
    // In kind 3 the rate rises two rows onto the "r" of the denominator at row 17, column 19.
    if (p.kind == 3) {
        Move(19, 19, 10, 1, 1, 2, 0);
    } else {
        // The times sign and the "t" make room; the number replaces the "r".
        Move(16, 21, 10, 1, 4, L - 1, 1);
        Move(19, 19, L, 1, 1, 3, 0);
    }
    Pause();
    ClearRow19();
}

void DistanceRateTimeProblems::TimeIntoFormula()
{
    const Problem &p = problem;
    const double L = static_cast<double>(p.word[10].size());
    Say("Substitute the time into the equation.");
    Locate(19, 12);
    ovPrint("time = " + p.decimalHours);
    Pause();
    // In kind 2 the time rises two rows into the denominator. Otherwise it rises one row, slides L
    // + 3 columns right past the rate, and drops onto the "t" at column 22 + L of row 16.
    if (p.kind == 2) {
        Move(19, 19, 10, 1, 1, 2, 0);
    } else {
        Move(19, 19, 10, 1, 1, 1, 0);
        Move(18, 19, 10, 1, 4, L + 3, 1);
        Move(18, 22 + L, 10, 1, 1, 2, 1);
    }
    Pause();
    ClearRow19();
}

void DistanceRateTimeProblems::OwnRate()
{
    const Problem &p = problem;
    const double n = static_cast<double>(p.currentText.size()) - 4;
    const std::string initial = p.name.substr(0, 1);
    const bool against = p.currentCode < 0;
    Say("Since the " + p.name + " is traveling" + (against ? " against " : " with ") + "a " +
        p.word[9] + " of " + p.currentText + ", the rate is " + initial + " " + p.word[8] + " " +
        NumStr(p.currentSpeed) + ".");
    Locate(19, 12);
    ovPrint("rate = " + initial + " " + p.word[8] + " " + NumStr(p.currentSpeed));
    Pause();
    // The "=" and the fraction make room; the expression replaces the "r".
    Move(15, 16, 13, 3, 4, n + 3, 0);
    Locate(19, 12);
    ovPrint(std::string(7, ' '));
    Move(19, 19, 13, 1, 3, 4, 0);
    Move(19, 15, 6, 1, 1, 3, 1);
    Pause();
    Say("To solve for the " + p.name +
        "'s rate, let's move the constant term to the right side of the equation.");
    // The sign goes, the current's number drops, the fraction closes up, and the number comes
    // back after the fraction with the other sign.
    Locate(16, 17);
    ovPrint(" ");
    Move(16, 19, n, 1, 2, 3, 1);
    Move(15, n + 20, 10, 3, 3, n + 3, 1);
    Move(19, 19, 2, 1, 4, barWidth + 3, 1);
    Move(19, 22 + barWidth, 2, 1, 1, 3, 1);
    Locate(16, 20 + barWidth);
    ovPrint(against ? "+" : "-");
    Pause();
    Locate(16, 23 + barWidth + n);
    // The answer is written after the moved constant, so this case never reaches Result.
    ovPrint("= " + answer);
}

void DistanceRateTimeProblems::Result()
{
    const Problem &p = problem;
    Say("Simplify the expression to find the " + kAsked[p.kind] + ".");
    if (p.kind == 1) {
        Locate(18, 17);
        ovPrint("= " + answer);
    } else if (p.kind == 2 || p.hours == 0 || p.minutes == 0) {
        Locate(16, barWidth + 20);
        ovPrints("= ");
        ovPrint(answer);
    } else {
        Locate(16, barWidth + 20);
        ovPrints("= ");
        ovPrints(p.decimalHours + " hour");
        ovPrint("s");
        Locate(19, 17);
        ovPrint("= " + answer);
    }
}

} // namespace

void Distance_Rate_Time_Problems()
{
    RunLessonScript<DistanceRateTimeProblems>();
}
