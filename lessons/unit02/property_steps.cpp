/*
 * Runs the problem and worked-example parts shared by the addition and multiplication property
 * lessons, with each subclass supplying its Operation and example question. A heading sets
 * EquationRow, which GenerateProblem uses to print the equation and AskProblem uses to place the
 * answer check. Explain brings a copy of the left side down to the working row 8. Then, for each
 * of up to two steps, it names the property, animates the move on that copy, and uses RedrawRows
 * to replace the copy with the step's result. The concept screens use RedrawRows the same way
 * after their moves.
 */
#include "lessons/unit02/property_steps.h"


using namespace property_steps;

void RedrawRows(double top, double bottom, double col1, double col2, double row, double col,
                const std::string &text)
{
    // The filled area starts 0.3 row above top (6.7 for top 7) and reaches bottom; the text is
    // then printed over it at row, col.
    ovDrawBoxFilled(float(top - 0.3), float(col1), float(bottom), float(col2), gAnimEraseColor);
    Locate(row, col);
    ovPrint(text);
}

void PropertyStepsLesson::ExampleHeading()
{
    ShowProblemHeading();
    // Worked examples print the equation at row 5.
    EquationRow = 5;
}

void PropertyStepsLesson::ProblemHeading()
{
    ShowProblemHeading();
    PrintAt(4, 1, "Which property or properties does the");
    ovPrint("following equation demonstrate:");
    // Problems print the equation at row 7, under the two question lines at rows 4 and 5.
    EquationRow = 7;
}

void PropertyStepsLesson::GenerateProblem()
{
    problem = generateProblem(Operation());
    // All ten entries of the model's order fill the script's choice order.
    for (int k = 1; k <= 10; ++k)
        choiceOrder(k) = problem.p[static_cast<std::size_t>(k)];
    // The row comes from whichever heading ran, so a heading has to run before this.
    PrintAt(EquationRow, 10, problem.equation());
    choiceText(1) = problem.choice[1];
}

void PropertyStepsLesson::MakeChoices()
{
    makeChoices(problem, Operation());
    TakeChoices(problem.choice, problem.rightChoice);
}

void PropertyStepsLesson::AskProblem()
{
    // drawNoneOfTheAbove runs with rightChoice 1 and answer mode 2. The problem's right choice and
    // first choice text are put back after it, so AnswerCheck sees the problem's own values.
    rightChoice = 1;
    answerMode = 2;
    drawNoneOfTheAbove(problem);
    rightChoice = problem.rightChoice;
    choiceText(1) = problem.choice[1];
    picAnswerSetParameters(1, 12, 1, 21, 0, 30, 45, 20, std::string("Times New Roman"), 18.0);
    // The answer check starts from the equation's row.
    rp = EquationRow;
    AnswerCheck();
}

void PropertyStepsLesson::Explain()
{
    ovDrawHorizLine(10, 1, 40, 2);
    ShowExampleQuestion();
    Pause();
    PrintAt(15, 1, "Let's move the left side down so we can work with it.");
    Pause();
    // A copy of the left side goes down to the working row, then right to columns 15 to 25.
    AnimStepAt(5, 10, 11, 2, 3, 140, 0);
    AnimStepAt(8, 10, 11, 4, 5, 140, 0);
    // Clears rows 6.7 to 9, columns 10 to 26, and prints the expression at row 8 from column 15.
    // Every step's redraw uses this same area, so each result replaces the previous one.
    RedrawRows(7, 9, 10, 26, 8, 15, problem.expression);
    Pause();

    ExplainStep(18, "By using the", problem.first, problem.expression, problem.afterFirst,
                WordWrap);
    // One-step problems end here. The second step goes three rows lower and prints its result line
    // with ovPrint instead of WordWrap.
    if (problem.second == NoStep)
        return;
    ExplainStep(21, "Then, by using the", problem.second, problem.afterFirst, problem.rightSide,
                ovPrint);
}

void PropertyStepsLesson::ExplainStep(double row, const std::string &lead, int step,
                                      const std::string &before, const std::string &after,
                                      void (*print)(const std::string &))
{
    rp = row;
    cp = 1;
    LocateAt();
    WordWrap(lead + " \\c" + stepName(step, Operation()) + "\\z property");
    rp = row + 1;
    LocateAt();
    // LTrim drops any leading blanks of the result before it is quoted.
    print("we get the expression " + platform::LTrim(after));
    Pause();
    // The animation works on the text as it was before the step; the redraw then lays the clean
    // result on the same working row.
    AnimateStep(step, before);
    RedrawRows(7, 9, 10, 26, 8, 15, after);
    Pause();
}

void PropertyStepsLesson::AnimateStep(int code, const std::string &before)
{
    // Whether the grouping of before sits on the left picks one of two mirrored column sets in
    // each animation.
    const bool left = groupedLeft(before);
    rp = 8;
    switch (code) {
    case Regroup:
        AnimateRegroup(left);
        break;
    case SwapInside:
        AnimateSwapInside(left);
        break;
    case SwapGroup:
        AnimateSwapGroup(left);
        break;
    case DropIdentity:
        AnimateDropIdentity(left);
        break;
    // Other step codes have no animation, but ExplainStep's redraw still shows their result.
    default:
        break;
    }
}

void PropertyStepsLesson::AnimateSwapInside(bool left)
{
    // With one-digit numbers, "(6 + 3) + 7" printed from column 15 has its inner numbers at
    // columns 16 and 20, and "6 + (3 + 7)" has them at 20 and 24. So n is the second inner number
    // and n - 4 the first. The shared values sp, wd, ht, ds and er are set before the moves.
    const int n = left ? 20 : 24;
    sp = 150;
    wd = 1;
    ht = 1;
    ds = 1;
    er = 1;
    Anim3(8, n, 1, 1, 1, 8, n - 4, 1, 1, 2, 1, 100, 1);
    Anim3(7, n, 1, 1, 3, 9, n - 4, 1, 1, 4, 4, 100, 1);
    Anim3(7, n - 4, 1, 1, 2, 9, n, 1, 1, 1, 1, 100, 1);
}

void PropertyStepsLesson::AnimateRegroup(bool left)
{
    // Starts at the opening parenthesis: column 15 in "(6 + 3) + 7" and column 19 in "6 + (3 +
    // 7)", both printed from column 15.
    int p = left ? 15 : 19;
    Anim3(8, p, 1, 1, 1, 8, p + 6, 1, 1, 1, 1, 100, 1);
    AnimStepAt(7, p, 7, left ? 4 : 3, 4, 150, 1);
    if (left)
        Anim3(8, 16, 3, 1, 3, 8, 23, 3, 1, 3, 1, 100, 1);
    else
        Anim3(8, 15, 3, 1, 4, 8, 22, 3, 1, 4, 1, 100, 1);
    p = left ? 19 : 15;
    Anim3(7, p, 1, 1, 2, 7, p + 6, 1, 1, 2, 1, 100, 1);
}

void PropertyStepsLesson::AnimateSwapGroup(bool left)
{
    const int g = left ? 15 : 19;
    const int m = left ? 25 : 15;
    Anim3(8, g, 7, 1, 1, 8, m, 1, 1, 2, 1, 100, 1);
    // The sign between them goes to the other side.
    AnimStepAt(8, left ? 23 : 17, 1, left ? 3 : 4, 6, 150, 1);
    if (left) {
        Anim3(7, 15, 7, 1, 4, 9, 25, 1, 1, 3, 4, 100, 1, 2);
        AnimStepAt(9, 17, 1, 3, 2, 150, 1);
    } else {
        Anim3(7, 19, 7, 1, 3, 9, 15, 1, 1, 4, 4, 100, 1, 2);
        AnimStepAt(9, 23, 1, 4, 2, 150, 1);
    }
    const int gEnd = left ? 19 : 15;
    // When the group starts on the left, the lone number ends in front at column 15; otherwise it
    // ends behind the group at column 25.
    numberEnd = left ? 15 : 25;
    Anim3(7, gEnd, 7, 1, 2, 9, numberEnd, 1, 1, 1, 1, 100, 1);
}

void PropertyStepsLesson::AnimateDropIdentity(bool left)
{
    // The blank cell between the identity with its sign and the group slides over them; the
    // erase flag is still the 0 of the copy brought down, which erases on a sideways move.
    AnimStepAt(8, left ? 22 : 18, 1, left ? 4 : 3, 3, 175, er);
}
