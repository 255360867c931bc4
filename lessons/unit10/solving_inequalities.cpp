#include "lessons/unit10/solving_inequalities.h"

#include "lessons/unit10/solving_inequalities_model.h"
#include "lessons/unit10/problem_screens.h"

#include "engine/flow/lesson_kit.h"

#include <cmath>
#include <initializer_list>

namespace {

using namespace solving_inequalities;

class SolvingInequalities : public LessonScript {
public:
    SolvingInequalities()
    {
        ListConceptScreens({&SolvingInequalities::Screen1, &SolvingInequalities::Screen2,
                            &SolvingInequalities::Screen3});
    }

protected:
    std::string LessonTitle() const override { return "Solving Inequalities"; }
    // The problem and every explanation of it draw alike: generations and their choices while a
    // box would show 0, so that an explanation explains the inequality that was shown.
    void GenerateProblem() override { problem = drawProblem(); }
    void MakeChoices() override
    {
        TakeChoices(problem.choice, problem.rightChoice);
        for (int k = 1; k <= 5; ++k)
            choiceOrder(k) = problem.boxOrder[std::size_t(k)];
    }
    void ShowProblem() override;
    // Examples and explanations have no heading: the prompt stands on the top row.
    void ExampleHeading() override {}
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();
    void Heading(std::string text, float row);
    void Property(const std::string &heading, double row, std::initializer_list<const char *> rules);

    void ShowInequality();
    void CopyLineDown();
    void Simplify(double line, const std::string &note, const std::string &result, double bracketCol,
                  double bracketSpan, double targetCol);
    void BracketSimplify(const std::string &result, double bracketCol, double bracketSpan,
                         double targetCol);
    void SimplifyProducts();
    void DropUnitCoefficient();
    void MarkSolution();
    void Wiped(const std::string &text);
    void WiperAt(double row, double column, const std::string &text);
    std::string AdditionRule() const;

    Problem problem;
    // The layout of the inequality last printed by ShowInequality.
    std::string leftText, rightText;
    int leftTermLen = 0, rightTermLen = 0, leftConstLen = 0, rightConstLen = 0;
    int leftStart = 0, rightStart = 21, leftTermEnd = 0, rightTermEnd = 0;
    // The explanation's worked line and the term added to (or multiplied into) both sides.
    double workRow = 2;
    std::string addText;
};

// ---- concept screens --------------------------------------------------------------------------

void SolvingInequalities::Heading(std::string text, float row)
{
    PrintNiceHeading(0, text, row, 1, "", -1, -1, 20, colors::Yellow, colors::Yellow, 0, 0);
}

// A property: its heading on `row`, "For all numbers a, b, and c:" two rows under it and its rules
// as bullets two rows further down.
void SolvingInequalities::Property(const std::string &heading, double row,
                                   std::initializer_list<const char *> rules)
{
    Heading(heading, static_cast<float>(row));
    Locate(row + 2, 1);
    WordWrap38("For all numbers a, b, and c:");
    Locate(row + 4, 1);
    for (const char *rule : rules)
        WordWrap(chars::Bullet + " " + rule);
    Pause();
}

void SolvingInequalities::Screen1()
{
    Locate(3, 1);
    WordWrap38("To \\csolve an equation\\z means to bring the unknown to one side "
               "of the equation by itself.");
    Pause();
    SkipLines();
    ovPrint("   2x + 3 = x - 1 is solved when we say         x = -4.");
    Pause();
    SkipLines();
    WordWrap38("To \\csolve an inequality\\z also means to bring the unknown "
               "to one side of the inequality by itself.");
    Pause();
    SkipLines();
    ovPrint("Consider:  x + 3 > 5");
    Pause();
    SkipLines();
    ovPrint("This is equivalent to x + 3 - 3 > 5 - 3 or x > 2.");
    Pause();
    SkipLines();
    WordWrap38("This final expression is solved because the variable is by itself "
               "on one side.");
    Pause();
}

void SolvingInequalities::Screen2()
{
    Locate(3, 1);
    WordWrap38("Let's learn some of the properties of inequalities that will help us when "
               "solving inequalities.");
    Pause();
    Property("Addition and Subtraction Properties for Inequalities", 7,
             {"If a>b then a+c>b+c and a-c>b-c", "If a<b then a+c<b+c and a-c<b-c"});
    Property("Multiplication Property for Inequalities", 14,
             {"If c is positive and a<b then ac<bc", "If c is positive and a>b then ac>bc",
              "If c is negative and a<b then ac>bc", "If c is negative and a>b then ac<bc"});
}

void SolvingInequalities::Screen3()
{
    Property("Division Property for Inequalities", 4,
             {"If c is positive and a<b then a/c<b/c", "If c is positive and a>b then a/c>b/c",
              "If c is negative and a<b then a/c>b/c", "If c is negative and a>b then a/c<b/c"});
    SkipLines();
    SkipLines();
    ovPrint("Let's look at some examples.");
    Pause();
}

// ---- the inequality -----------------------------------------------------------------------------

// The inequality on row rp with its current numbers: the left side ends in column 17, the sign
// stands in column 19 and the right side starts in column 21.
void SolvingInequalities::ShowInequality()
{
    const Side left = buildSide(problem.a, problem.b, problem.letter);
    const Side right = buildSide(problem.c, problem.d, problem.letter);
    leftText = left.text;
    rightText = right.text;
    leftTermLen = left.termLen;
    leftConstLen = left.constLen;
    rightTermLen = right.termLen;
    rightConstLen = right.constLen;
    cp = 18 - static_cast<double>(leftText.size());
    LocateAt();
    ovPrint(leftText + " " + problem.sign + " " + rightText);
    leftStart = 18 - static_cast<int>(leftText.size());
    rightStart = 21;
    leftTermEnd = leftStart + leftTermLen;
    rightTermEnd = 21 + rightTermLen;
}

void SolvingInequalities::ShowProblem()
{
    if (unit10_screens::UnderHeading()) {
        rp = 7;
        ShowInequality();
        PrintAt(4, 1, prompt(problem));
    } else {
        rp = 5;
        ShowInequality();
        PrintAt(2, 1, prompt(problem));
        ovDrawHorizLineWithColor(3, 1, 40, 2, colors::Cyan);
    }
}

// Boxes A to D show solved forms (the letter, the sign, the value as a mixed number), box E
// "None of the above".
void SolvingInequalities::AskProblem()
{
    answerMode = 2;
    gChoiceCount = 5;
    picAnswerSetParameters(3, 12, 2, 22, 0, 18, 90, 20);
    picAnswerArrange();
    for (int i = 1; i <= 4; ++i) {
        const std::string &choice = problem.choice[std::size_t(problem.boxOrder[std::size_t(i)])];
        const BoxNumber n = boxNumber(choiceValue(choice));
        picAnswerLocate(i, 2.2, 5.5);
        picAnswerovPrints(i, problem.letter + " " + choice.substr(choice.size() - 1) + " ");
        // The minus sign goes into this blank, one column left of the number.
        if (n.negative)
            picAnswerovPrints(i, " ");
        picAnswerPrintMixedNumber(i, n.num, n.den, 0.3, 2);
    }
    picAnswerSetFont(5, "Times New Roman", -1, 18);
    picAnswerLocate(5, 2.2, 5.5);
    picAnswerovPrint(5, "None of the above");
    picAnswerRestoreZemboFont(5);
    answerMode = 2;
    rp = 4;
    AnswerCheckOwnBoxes();
}

// ---- the worked explanation ---------------------------------------------------------------------

void SolvingInequalities::Wiped(const std::string &text)
{
    wbWipe();
    wbLocate(1, 1);
    wbWordWrap(text);
}

void SolvingInequalities::WiperAt(double row, double column, const std::string &text)
{
    wbLocate(row, column);
    wbWordWrap(text);
}

std::string SolvingInequalities::AdditionRule() const
{
    return "\\rIf a " + problem.sign + " b, then a+c " + problem.sign + " b+c\\z";
}

// The worked line and the row under it copied two rows down; the copy is the new worked line.
void SolvingInequalities::CopyLineDown()
{
    AnimStep(workRow, 1, 40, 2, 2, 2, 60, 0);
    workRow += 2;
}

// One simplification of the worked line: its bullet `note` on row `line` of the wiper box, then
// the bracket step.
void SolvingInequalities::Simplify(double line, const std::string &note, const std::string &result,
                                   double bracketCol, double bracketSpan, double targetCol)
{
    WiperAt(line, 1, chars::Bullet + " " + note);
    BracketSimplify(result, bracketCol, bracketSpan, targetCol);
}

// A bracket under the columns bracketCol to bracketCol + bracketSpan of the worked line, result
// centred under it, moved up into the line in their place, then slid to targetCol (its right
// end just before targetCol on the left side, its start at targetCol on the right side; 0 leaves
// it where it is).
void SolvingInequalities::BracketSimplify(const std::string &result, double bracketCol,
                                          double bracketSpan, double targetCol)
{
    Pause();
    Bracket(static_cast<float>(workRow + 1), static_cast<float>(bracketCol),
            static_cast<float>(bracketSpan + 1), 2);
    const double len = static_cast<double>(result.size());
    const double k = bracketCol + std::floor((bracketSpan + 1 - len) / 2);
    PrintAt(workRow + 2, k, result);
    Pause();
    AnimStep(workRow + 2, bracketCol, bracketSpan + 1, 1, 1, 2, 125, 1);
    if (targetCol == 0) {
        Pause();
        return;
    }
    double distance = targetCol - k;
    if (k < 19)
        distance -= len;
    AnimStep(workRow, k, len, 1, 4, distance, 125, 1);
    Pause();
}

void SolvingInequalities::Explain()
{
    Problem &p = problem;
    Pause();
    AnimStep(5, 1, 40, 1, 1, 3, 100, 1);
    workRow = 2;
    wbPrepare(18, 37, 6.9f, colors::White, colors::Black);
    wbShow();
    wbWordWrap("Now let's try to solve our inequality for '" + p.letter + "'.");
    Pause();

    // Stage A: the letter term leaves the right side.
    if (p.c != 0) {
        const std::string T = term(-p.c, p.letter);
        Wiped("Our first step is to isolate the variable '" + p.letter +
              "' to one side. We will use the left side.");
        Pause();
        Wiped("To isolate '" + p.letter + "' to the left side let's add " + T +
              " to each side.  We can do this because of the addition law of inequality which "
              "states:");
        WiperAt(5.5, 8, AdditionRule());
        Pause();
        CopyLineDown();
        addText = " + " + T;
        const double L = static_cast<double>(addText.size());
        AnimStep(workRow, rightTermEnd, 40 - rightTermEnd - L, 1, 4, L, 130, 0);
        AnimStep(workRow, leftStart, leftTermLen, 1, 3, L, 130, 0);
        PrintAt(workRow, rightTermEnd, addText);
        PrintAt(workRow, leftTermEnd - L, addText);
        Pause();
        Wiped("Let's simplify both the right and left side of our inequality.");
        Pause();
        CopyLineDown();
        const std::string newTerm = term(p.a - p.c, p.letter);
        // The letter terms as the worked line shows them: no 1 before the letter.
        Simplify(3, term(p.a, p.letter) + addText + " = " + newTerm + ".", newTerm, leftStart - L,
                 L + leftTermLen - 1, leftTermEnd);
        Simplify(4, term(p.c, p.letter) + addText + " = Zero.", "0", rightStart,
                 L + rightTermLen - 1, 0);
        Simplify(5, "The right side reduces to " + NumStr(p.d) + ".", NumStr(p.d), rightStart,
                 static_cast<double>(rightText.size()) + L - 1, rightStart);
        p.a = p.a - p.c;
        p.c = 0;
        rp = workRow;
        ShowInequality();
    }

    // Stage B: the constant leaves the left side.
    if (p.b != 0) {
        Wiped("Let's isolate the constant on the right hand side of our inequality.");
        Pause();
        CopyLineDown();
        addText = " + " + NumStr(-p.b);
        const double L = static_cast<double>(addText.size());
        Wiped("To isolate the constant, let's add " + NumStr(-p.b) +
              " to both sides.  We can do this because of the addition law of inequality which "
              "states:");
        WiperAt(5.5, 8, AdditionRule());
        Pause();
        AnimStep(workRow, leftStart, 18 - leftStart, 2, 3, L, 60, 0);
        PrintAt(workRow, rightStart + rightConstLen + 1, addText);
        PrintAt(workRow, 18 - L, addText);
        Pause();
        Wiped("Let's simplify both sides of the inequality:");
        Pause();
        CopyLineDown();
        Simplify(3, NumStr(p.b) + addText + " = Zero.", " + 0", leftTermEnd - L + 1,
                 L + leftConstLen - 1, 0);
        const std::string leftTerm = term(p.a, p.letter);
        Simplify(4, "The left side simplifies to " + leftTerm + ".", leftTerm, leftStart - L,
                 17 - (leftStart - L), 18);
        Simplify(5, NumStr(p.d) + addText + " = " + NumStr(p.d - p.b) + ".", NumStr(p.d - p.b),
                 rightStart, L + rightConstLen, 21);
        p.d = p.d - p.b;
        p.b = 0;
        rp = workRow;
        ShowInequality();
    }

    // Stage C: both sides multiplied by the reciprocal of the coefficient.
    if (p.a != 1) {
        const std::string R = reciprocal(p.a);
        addText = R;
        Wiped("Since we want the left side to equal '" + p.letter + "', we can multiply both "
              "sides by the reciprocal of the coefficient of " + p.letter + ".");
        Pause();
        Wiped("The reciprocal is equal to " + R + ".  After multiplying we should have our "
              "inequality in the form: " + p.letter + p.sign + "b, where 'b' is a constant.");
        Pause();
        CopyLineDown();
        PrintAt(workRow, leftStart - static_cast<double>(R.size()) - 1, R + chars::Dot);
        PrintAt(workRow, rightStart + rightConstLen + 1, chars::Dot + R);
        Pause();
        if (p.a < 0) {
            Wiped("Remember when multiplying by a negative, we reverse the direction of the "
                  "inequality.");
            p.sign = p.reversedSign;
            Pause();
            PrintAt(workRow, 19, p.sign);
            WiperAt(4, 19, "\\r" + p.sign + "\\z");
            Pause();
        }
        Wiped("Now simplify both sides of our inequality.");
        Pause();
        CopyLineDown();
        SimplifyProducts();
        DropUnitCoefficient();
    }
    MarkSolution();
}

// (R.a) before the letter and (d.R) on the right, each simplified under its bracket.
void SolvingInequalities::SimplifyProducts()
{
    Problem &p = problem;
    const std::string R = addText;
    const double lenR = static_cast<double>(R.size());
    const double k0 = leftStart - lenR - 1;
    Pause();
    AnimStep(workRow, k0, 17 - k0, 1, 3, 1, 60, 0);
    PrintAt(workRow, k0 - 2, "(");
    PrintAt(workRow, 16, ")");
    AnimStep(workRow, 21, 17, 1, 4, 1, 60, 0);
    PrintAt(workRow, 21, "(");
    PrintAt(workRow, 21 + rightConstLen + lenR + 3, ")");
    Pause();
    Simplify(3, R + chars::Dot + NumStr(p.a) + " = " + "1" + ".", "1", leftStart - lenR - 3,
             16 - (leftStart - lenR - 3), 17);
    const std::string q = quotientText(double(p.d) / double(p.a));
    Simplify(4, NumStr(p.d) + chars::Dot + R + " = " + q + ".", q, 21, 3 + rightConstLen + lenR, 21);
}

void SolvingInequalities::DropUnitCoefficient()
{
    Problem &p = problem;
    WiperAt(5, 1, chars::Bullet + " Note: 1" + p.letter + " simplifies to '" + p.letter + "'.");
    Pause();
    PrintAt(workRow, 16, " ");
    p.d = p.d / p.a;
    p.a = 1;
    rp = workRow;
    ShowInequality();
    Pause();
}

// A cyan arrow pointing at the solved inequality, and " SOLUTION".
void SolvingInequalities::MarkSolution()
{
    const double k = rightStart + rightConstLen + 2;
    rp = workRow;
    cp = k;
    LocateAt();
    ovDrawArrow1Segment(workRow, k + 3, workRow, k, colors::Cyan, "NA", "A");
    rp = workRow;
    cp = k + 3.5;
    LocateAt();
    SetColor(colors::Cyan);
    ovPrint(" SOLUTION");
    SetColor(colors::White);
    Wiped("We are done now since we have isolated the variable '" + problem.letter + "'.");
    Pause();
}

} // namespace

void Solving_Inequalities()
{
    RunLessonScript<SolvingInequalities>();
}
