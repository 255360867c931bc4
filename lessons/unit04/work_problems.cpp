/*
 * Plays the Work Problems lesson. The problem text, choices and numbers come from the
 * work_problems model, and the explanation builds 1/first + 1/second = 1/together on screen and
 * solves it. The lesson base calls the overrides. ProblemHeading sets problemRow to 4.5 and
 * MakeChoices sets it to -1, so ShowProblem prints either at a fixed row or at the cursor with a
 * cyan rule under it. Explain keeps its working numbers in workValue: the widths of the three
 * fraction slots, a three-digit code for the order of the rearranged equation, the known times'
 * numerators and denominators, and the x coefficients after multiplying by the LCD.
 */
#include "lessons/unit04/work_problems.h"

#include "lessons/unit04/work_problems_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace work_problems;

const std::string HB = chars::HardBlank;

class WorkProblems : public LessonScript {
public:
    WorkProblems() { ListConceptScreens({&WorkProblems::Screen1}); }

protected:
    std::string LessonTitle() const override { return "Work Problems"; }
    // The worker, verb and job table is built here, before any draw of generateProblem reads it.
    void StartUpBeforeSeeding() override { table = fillWorkTable(); }
    bool ProblemMustFit() const override { return true; }
    void ProblemHeading() override
    {
        ShowProblemHeading();
        problemRow = 4.5;
    }
    void GenerateProblem() override { problem = generateProblem(table); }
    void ShowProblem() override;
    void MakeChoices() override
    {
        // With a negative problemRow, later ShowProblem calls print at the cursor and rule a cyan
        // line under the text.
        problemRow = -1;
        const Choices c = makeChoices(problem);
        TakeChoices(c.choice, c.correct);
    }
    void Explain() override;
    void AskProblem() override
    {
        picAnswerSetParameters(2, 14, 1, 21, 0, 18, 50, 27);
        answerMode = 2;
        rp = 11;
        AnswerCheck();
    }

private:
    void Screen1();
    // A text of the wiper box: wiped first (at the speed given), then written.
    void Wipe(const std::string &text, double speed = -1)
    {
        if (speed < 0)
            wbWipe();
        else
            wbWipe(speed);
        wbWordWrap(text);
    }
    // AnimStep with the place, size, direction and distance; speed and erase as they stand.
    void Move(double row, double column, double width, double height, double direction,
              double distance)
    {
        AnimStep(row, column, width, height, direction, distance, sp, er);
    }
    std::string &W(int i) { return problem.word[static_cast<std::size_t>(i)]; }
    double &value(int i) { return workValue[static_cast<std::size_t>(i)]; }
    // The quantity at position n (1 = leftmost) of the rearranged equation.
    int problemDigit(int n)
    {
        // value(8) holds a code such as 231: the unknown's quantity first, then the other two
        // counting down from 3. Digit n names the quantity in slot n, so problemDigit(2) gives 3
        // for that code.
        const std::string code = NumStr(value(8));
        return code[static_cast<std::size_t>(n - 1)] - '0';
    }
    std::string item(const std::string &who)
    {
        return "\\r" + chars::Bullet + " " + who + "\\k\r";
    }

    WorkTable table;
    Problem problem;
    // Where ShowProblem prints: row 4.5 while the problem part draws, else at the cursor.
    double problemRow = 0;
    std::array<double, 31> workValue{};
};

void WorkProblems::Screen1()
{
    rp = 3;
    cp = 1;
    LocateAt();
    WordWrapNarrow("Now let's learn how to solve a special class of word problems in algebra "
                   "called \"\\cwork problems\\z\".",
                   38);
    Pause();
}

void WorkProblems::ShowProblem()
{
    gProblemTooLong = 0;
    const std::string text = problemText(problem);
    // A statement needing more than five wrapped rows is not printed at all; the flag reports it
    // to the lesson base, which ProblemMustFit asks to respect it.
    if (WordWrapRows(text) > 5) {
        gProblemTooLong = 1;
        return;
    }
    if (problemRow > 0) {
        Locate(problemRow, 1);
        WordWrap38(text);
    } else {
        WordWrap(text);
        GetCurPos();
        ovDrawHorizLineWithColor(gRow, 1, 40, 2, colors::Cyan);
    }
}

void WorkProblems::Explain()
{
    const int k = problem.kind;
    const std::string n1 = W(1), n2 = W(2), verb = W(0), job = W(4);
    // lu is the unknown's letter: W(8) to W(10) hold the letters of quantities 1 to 3, so kind 2
    // gives W(9).
    const std::string l1 = W(8), l2 = W(9), l3 = W(10), lu = W(k + 7);
    const std::string all = Quoted(l1) + ", " + Quoted(l2) + ", and " + Quoted(l3);

    // What we know and what we want.
    wbPrepare(17.5f, 39, 7.5f, colors::White, colors::Black);
    wbShow();
    wbWordWrap("To solve this problem, let's begin by determining:");
    wbSkipLines();
    wbWordWrap("\\r" + chars::Bullet + " what we know\\k\r\\r" + chars::Bullet +
               " what we are trying to find");
    Pause();
    std::string known, wanted;
    const std::string together = n1 + " and " + n2 + " together";
    switch (k) {
    case 1:
        known = item(n2 + " alone") + item(together);
        wanted = item(n1 + " alone");
        break;
    case 2:
        known = item(n1 + " alone") + item(together);
        wanted = item(n2 + " alone");
        break;
    case 3:
        known = item(n1 + " alone") + item(n2 + " alone");
        wanted = item(together);
        break;
    default:
        // A kind outside 1 to 3 ends the program instead of explaining with empty lists.
        platform::endProgram();
    }
    Wipe("We know the time it will take:");
    wbLocate(2.5, 1);
    wbWordWrap(known);
    wbLocate(5, 1);
    wbWordWrap("We want to find the time it will take:");
    wbLocate(6.5, 1);
    wbWordWrap(wanted);
    Pause();
    Wipe("Now let's write down what we know.");
    Pause();

    // The LET lines, and a letter for each time.
    Locate(8, 1);
    ovPrint("LET:");
    // The LET lines sit on rows 8 to 10 from column 6, one per quantity, as name = time, with the
    // unknown's time reading x.
    for (int n = 1; n <= 3; ++n) {
        Locate(7 + n, 6);
        ovColorPrint(W(n) + " = " + W(n + 4), colors::Yellow);
    }
    Pause();
    Wipe("We have used the variable " + Quoted("x") + " to stand for the unknown quantity.", 2);
    // The LET line starts at column 6, so c is just past the unknown's line and the arrow at c + 2
    // points back at its x. The arrow is later drawn again in blue at the same place.
    const double c = static_cast<double>((W(k) + " = " + W(k + 4)).size()) + 5;
    ovDrawArrowPointingLeftWithColor(7 + k, c + 2, colors::Red, 4);
    Pause();
    wbWipe(2);
    ovDrawArrowPointingLeftWithColor(7 + k, c + 2, colors::Blue, 4);
    wbWordWrap("We'll use the variables " + all + " to stand for the quantities in our problem.");
    Pause();
    er = 1;
    sp = 200;
    for (int n = 1; n <= 3; ++n) {
        // from is the column where " = time" begins, right after the name. Each tail slides left
        // (direction 3) by from - 7, so it starts at column 7; er 1 erases what it leaves.
        const double from = static_cast<double>(W(n).size()) + 6;
        Move(7 + n, from, static_cast<double>(W(n + 4).size()) + 3, 1, 3, from - 7);
    }
    Pause();

    // Known times that are not whole hours become fractions of an hour.
    bool fractions = false;
    // Only known times are tested; the unknown reads x and needs no fraction.
    for (int n = 1; n <= 3; ++n)
        if (n != k && problem.time[static_cast<std::size_t>(n)] !=
                          std::floor(problem.time[static_cast<std::size_t>(n)]))
            fractions = true;
    if (fractions) {
        Wipe("It will be easier to set up and solve an equation if we express the time as a "
             "fraction.");
        Pause();
        for (int n = 1; n <= 3; ++n) {
            const double t = problem.time[static_cast<std::size_t>(n)];
            if (n == k || t == std::floor(t))
                continue;
            const HourFraction f = hoursFractionText(t);
            Locate(7 + n, 25);
            Wipe("Let's rewrite " + W(n + 4) + " as " + f.text);
            Pause();
            // The fraction is written at column 25 and then slid 18 columns left to column 7, over
            // the time the LET line showed.
            Locate(7 + n, 25);
            ovColorPrint(" = " + f.text, colors::Yellow);
            Pause();
            Move(7 + n, 25, static_cast<double>(f.text.size()) + 3, 1, 3, 18);
            Pause();
        }
    }

    // Work done in one hour.
    Wipe("We want to write an equation that will allow us to solve for the unknown quantity " +
         Quoted(lu) + ".  Let's figure out how the quantities " + all + " are related.");
    Pause();
    Wipe("First, let's consider a general question that applies to ANY job:\r\r\\rIf it takes "
         "H hours to complete a job then how much work can be done in 1" + HB + "hour?\\k");
    Pause();
    Wipe("You're right if you said 1/H.  Why?  Because if a job takes 3 hrs. to complete, then "
         "in 1 hr. you would have done 1/3 of the job.");
    Pause();
    Wipe("Now we can see how " + all + " are related.");
    Pause();
    Wipe("If you add the work done by " + n1 + " and " + n2 +
         " in one hour, we would get the work done together in one hour.");
    Pause();
    Locate(8, 22);
    // Rows 8 and 10 hold the tops and letters of 1/l1 + 1/l2 = 1/l3 at columns 22, 26 and 30; the
    // signs are on row 9 and a bar under each 1 at row 9.2.
    ovPrint("1   1   1");
    Locate(10, 22);
    ovPrint(l1 + "   " + l2 + "   " + l3);
    Locate(9, 22);
    ovPrint("  +   =");
    for (int column : {22, 26, 30})
        ovDrawHorizLine(9.2f, static_cast<float>(column), static_cast<float>(column), 2);
    Pause();

    // The unknown's fraction to the left of the equals sign.
    Wipe("Since we are trying to find the value of " + Quoted(lu) +
         ", let's rewrite the above equation so that " + Quoted(lu) +
         " appears to the left of the equals sign.");
    Pause();
    // The unknown's fraction sits at column 22 + 4(k - 1). It drops four rows to rows 12 to 14 and
    // slides left to column 6, the left side of the new equation.
    double col = 22 + 4 * (k - 1);
    sp = 120;
    er = 0;
    Move(8, col, 1, 3, 2, 4);
    Move(12, col, 1, 3, 3, col - 6);
    Locate(13, 8);
    ovPrint("=");
    int count = 1;
    // The known fractions follow from quantity 3 down, to columns 10 and 14. Only one sign is
    // printed between them: "-" when the first one moved is the time together, "+" otherwise. Kind
    // 1 gives 1/l1 = 1/T - 1/l2, and kind 3 gives 1/T = 1/l2 + 1/l1.
    for (int m = 3; m >= 1; --m) {
        if (m == k)
            continue;
        col = 22 + 4 * (m - 1);
        Move(8, col, 1, 3, 2, 4);
        Move(12, col, 1, 3, 3, col - (6 + 4 * count));
        Locate(13, 8 + 4 * count);
        ++count;
        if (count != 3)
            ovPrint(m == 3 ? "-" : "+");
    }
    Pause();

    // The values go in, turned upside down.
    for (int i = 5; i <= 7; ++i)
        value(i) = 1;
    // Order code: the unknown's number in the hundreds, then the other two from 3 down. For kind 2
    // this is 200 + 30 + 1 = 231, matching the columns just laid out.
    value(8) = 100 * k;
    double t = 10;
    for (int m = 3; m >= 1; --m) {
        if (m == k)
            continue;
        value(8) += t * m;
        t /= 10;
    }
    Wipe("Now that we have our final equation let's substitute our values into the equation.");
    Pause();
    for (int n = 1; n <= 3; ++n) {
        if (n == k)
            continue;
        const HourFraction f = hoursFractionText(problem.time[static_cast<std::size_t>(n)]);
        // Each known time's fraction goes to value(9 + 2n) (numerator) and value(10 + 2n)
        // (denominator). The unknown's pair keeps whatever it held.
        value(9 + 2 * n) = f.num;
        value(10 + 2 * n) = f.den;
    }
    for (int i = 1; i <= 3; ++i) {
        const int n = problemDigit(i);
        // col is 6 plus, for each slot already filled, its width and 3 columns for the gap and the
        // sign, so a widened slot pushes the later ones right.
        col = 6;
        for (int j = 1; j < i; ++j)
            col += value(4 + problemDigit(j)) + 3;
        const std::string letter = W(n + 7);
        if (i == 1) {
            Wipe("Recall that we don't know the value of " + letter +
                 ", so we can replace it with \"x\".");
            Pause();
            Locate(16, 6);
            ovPrint(letter + "=x");
            Pause();
            sp = 180;
            // The x slides left over the letter, then rises two rows into the denominator of the
            // left fraction.
            Move(16, 8, 1, 1, 3, 2);
            er = 1;
            Move(16, 6, 1, 1, 1, 2);
        } else if (value(10 + 2 * n) == 1 || value(10 + 2 * n) == 0) {
            const std::string number = NumStr(value(9 + 2 * n));
            Locate(16, col);
            ovPrint(letter + "=" + number);
            Pause();
            const double w = static_cast<double>(number.size());
            value(4 + n) = w;
            // A number wider than one column first pushes everything right of it on rows 12 to 14
            // right by w - 1, so it fits.
            if (w > 1) {
                sp = 100;
                Move(12, col, 39 - col - (w - 1), 3, 4, w - 1);
            }
            sp = 180;
            Move(16, col + 2, w, 1, 3, 2);
            er = 1;
            Move(16, col, w, 1, 1, 2);
            ovDrawHorizLine(13.2f, static_cast<float>(col), static_cast<float>(col + w - 1), 2);
        } else {
            const std::string num = NumStr(value(9 + 2 * n));
            const std::string den = NumStr(value(10 + 2 * n));
            const std::string f = num + "/" + den;
            Locate(16, col);
            ovPrint(letter + "=" + f);
            Wipe("Remember 1/(" + f + ") is the same thing as switching the numerator and "
                 "denominator: " + den + "/" + num + ".");
            Pause();
            // The inverted fraction den/num is right-aligned to the wider of its two numbers. For
            // example, 2.75 hr. is 11/4, so the slot shows 4 over 11 in two columns and the rest
            // of the equation shifts right by one.
            const std::size_t w = std::max(num.size(), den.size());
            const std::string top = std::string(w - den.size(), ' ') + den;
            const std::string bottom = std::string(w - num.size(), ' ') + num;
            sp = 0;
            const double shift = static_cast<double>(w) - value(4 + n);
            Move(12, col, 39 - shift - col, 3, 4, shift);
            Locate(12, col);
            ovPrint(top);
            Locate(14, col);
            ovPrint(bottom);
            ovDrawHorizLine(13.2f, static_cast<float>(col), static_cast<float>(col + shift), 2);
            Locate(16, 1);
            ovPrint(std::string(40, ' '));
            // The new width is used by the column sums of later slots and by the bracket
            // positions.
            value(4 + n) = static_cast<double>(w);
        }
        Pause();
    }

    // Both sides times the least common denominator.
    Wipe("Now we are ready to solve for " + Quoted("x") + ".  Let's simplify the equation by "
         "multiplying both sides by the LCD.");
    Pause();
    // Index 0 is unused; entries 1 to 3 are the numerators of quantities 1 to 3, which are the
    // denominators of the inverted fractions now shown.
    std::array<double, 4> numerators{0, value(11), value(13), value(15)};
    const long lcd = findLCD(k, numerators);
    sp = 100;
    // The whole equation moves one column right, to leave room for the first bracket at column 6.
    Move(12, 6, 33, 3, 4, 1);
    const double w2 = value(4 + problemDigit(2)), w3 = value(4 + problemDigit(3));
    Bracket2(13, 6, 3, 0.4f, "L");
    Bracket2(13, 8, 3, 0.4f, "R");
    Bracket2(13, 10, 3, 0.4f, "L");
    // w2 and w3 are the widths of the two right-hand slots, so the closing bracket lands just past
    // the second one.
    Bracket2(13, static_cast<float>(14 + w2 + w3), 3, 0.4f, "R");
    const std::string lcdText = NumStr(lcd);
    Locate(13, 4 - static_cast<double>(lcdText.size()));
    // Both sides are multiplied by LCD times x, written before the left bracket and after the
    // right one. (1/x)·LCD·x leaves the LCD alone on the left.
    ovPrint(lcdText + "x" + chars::Dot);
    Locate(13, 15 + w2 + w3);
    ovPrint(chars::Dot + lcdText + "x");
    Pause();
    Wipe("Now multiply both sides of the equation as shown.  We will then get a new equation "
         "which we can solve for " + Quoted("x") + ".");
    Pause();

    // The equation without fractions, solved for x.
    ovDrawHorizLineWithColor(11.2f, 1, 40, 2, colors::White);
    value(17) = lcd;
    for (int i = 2; i <= 3; ++i) {
        const int n = problemDigit(i);
        // Each right-hand term den/num, times LCD·x, gives LCD·den/num as its x coefficient. For
        // example, kind 3 with 2 and 3 hours has LCD 6 and coefficients 6/3 = 2 and 6/2 = 3.
        value(16 + i) = lcd * value(10 + 2 * n) / value(9 + 2 * n);
    }
    // The terms add only when the unknown is the time together; otherwise the equation has a
    // minus.
    const int s = k == 3 ? 1 : -1;
    Locate(12, 25);
    ovPrint(NumStr(value(17)) + " = " + NumStr(value(18)) + "x " + (s < 0 ? "-" : "+") + " " +
            NumStr(value(19)) + "x");
    Pause();
    // The two x terms merge: 6 = 2x + 3x becomes 6 = 5x, so x = 6/5, shown as 1 hr. 12 min.
    value(18) += s * value(19);
    value(19) = 0;
    Locate(13, 25);
    ovPrint(NumStr(value(17)) + " = " + NumStr(value(18)) + "x");
    Pause();
    const double x = value(17) / value(18);
    const HourFraction fx = hoursFractionText(x);
    const double left = static_cast<double>(NumStr(value(17)).size());
    Locate(14, 24 + left);
    if (x != std::floor(x))
        ovPrint("x = " + NumStr(value(17)) + "/" + NumStr(value(18)));
    else
        ovPrint("x =" + platform::Str(x));
    Pause();
    Locate(15.5, 20 + left);
    ovColorPrint("So: " + lu + " = " + fx.text, colors::Yellow);
    Pause();
    // Kinds 1 and 2 ask for one worker alone, named by W(k); kind 3 asks for the time together.
    if (k < 3)
        Wipe("We have found what we were looking for.  It will take " + problem.the + W(k) + " " +
             hoursMinutesText(x) + " to " + verb + " the " + job + " alone.");
    else
        Wipe("We have found what we were looking for.  Working together, " + problem.the + n1 +
             " and " + problem.the + n2 + " can " + verb + " the " + job + " in " +
             hoursMinutesText(x));
    Pause();
}

} // namespace

void Work_Problems()
{
    RunLessonScript<WorkProblems>();
}
