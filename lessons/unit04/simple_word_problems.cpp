/*
 * Plays the Simple Word Problems lesson as a LessonScript. It has one concept screen, and its
 * overrides generate, show, explain and ask a Problem that generateProblem builds from the names
 * filled at start-up. Explain moves the problem's words with AnimStep, through Move, so the two
 * sentences turn into an equation on row 19 and then into its answer. Each stage ends in
 * WipeWorkArea, which blanks rows 5 to 15 and draws the rules again once DrawRules has set
 * rulesDrawn.
 */
#include "lessons/unit04/simple_word_problems.h"

#include "lessons/unit04/simple_word_problems_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace simple_word_problems;

// Forty blanks, the full 40-column width the wipes move. Printing it blanks a row.
const std::string Blanks40(40, ' ');

class SimpleWordProblems : public LessonScript {
public:
    SimpleWordProblems() { ListConceptScreens({&SimpleWordProblems::Screen1}); }

protected:
    std::string LessonTitle() const override { return "Simple Word Problems"; }
    void StartUpBeforeSeeding() override { personName = fillPersonNames(); }
    double ExampleHeadingRow() const override { return 1.8; }
    double ProblemHeadingRow() const override { return 1.8; }
    void GenerateProblem() override { problem = generateProblem(personName); }
    void ShowProblem() override
    {
        At(6);
        // The problem's two lines start at row 6, the block Explain later slides down by 16 rows.
        ovPrint(problem.text);
    }
    void ExampleProblem() override
    {
        ShowProblem();
        Pause();
    }
    void Explain() override;
    void AskProblem() override
    {
        picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
        rp = 9;
        answerMode = 2;
        // problem.choice holds entries 1 to 5. problem.correct is 5 when the right entry was
        // replaced in generateProblem.
        TakeChoices(problem.choice, problem.correct);
        AnswerCheck();
    }

private:
    void Screen1();
    void At(double row)
    {
        // rp and cp are the row and column LocateAt goes to. Rows may be fractional.
        rp = row;
        cp = 1;
        LocateAt();
    }
    void Lines(std::initializer_list<std::string> lines)
    {
        for (const std::string &line : lines)
            ovPrint(line);
    }
    // AnimStep with the place, size, direction and distance; speed and erase as they stand.
    void Move(double row, double column, double width, double height, double direction,
              double distance)
    {
        AnimStep(row, column, width, height, direction, distance, sp, er);
    }
    void WipeWorkArea();
    void DrawRules();

    NameTable personName;
    bool rulesDrawn = false; // the two rules around the work area stand on the screen
    Problem problem;
};

void SimpleWordProblems::Screen1()
{
    At(3);
    Lines({" In this lesson we'll practice solving", "simple word problems."});
    Pause();
    At(6);
    Lines({" As we do, we'll develop our ability", "to convert a problem stated in English",
           "into an equation which we can solve."});
    Pause();
    At(10);
    Lines({"Let's look at some examples."});
    Pause();
}

// The blank row 4 slides down to row 15 and back: rows 5 to 15 are cleared.
void SimpleWordProblems::WipeWorkArea()
{
    Pause();
    // The wipe sets its own speed and erase. Callers set sp again before their own moves, as
    // Explain does after each wipe.
    sp = 0;
    er = 1;
    Move(4, 1, 40, 1, 2, 11);
    Move(15, 1, 40, 1, 1, 11);
    // The sliding row takes the rules with it: they are drawn again, as before the wipe.
    if (rulesDrawn)
        DrawRules();
    At(6);
}

// The rules above and below the work area, across the copy of the problem's width.
void SimpleWordProblems::DrawRules()
{
    x1 = 0;
    x2 = 279;
    y1 = y2 = 31;
    PlotLineStep();
    y1 = y2 = 120;
    PlotLineStep();
    rulesDrawn = true;
}

void SimpleWordProblems::Explain()
{
    // Widths for the column arithmetic below. The first line is printed from column 1 with a
    // leading blank, so P1's name fills columns 2 to L1+1, and P2's name fills S1-L2 to S1-1,
    // ahead of the period at S1. For example, " Suzy is x times older than Dave." gives L1 = 4 and
    // S1 = 33, with Dave in columns 29 to 32.
    const Problem &p = problem;
    const int L1 = static_cast<int>(p.p1.size());
    const int L2 = static_cast<int>(p.p2.size());
    const int S1 = p.firstLineWidth;
    const int La = static_cast<int>(p.aText().size());
    const std::string i1 = p.p1.substr(0, 1);
    const std::string i2 = p.p2.substr(0, 1);
    // Kinds 1, 3, 5 and 7 are the "older" kinds in generateProblem.
    const bool older = p.k % 2 == 1;

    // The key to word problems; the steps ahead.
    At(7);
    ovPrint();
    ovPrint();
    ovPrint();
    Lines({"   The key to solving word problems is", " translating the words in the problem",
           " into symbols and equations.  Once you", " have stated the problem in equation",
           " form, you can solve the equations and", " find the solution."});
    Pause();
    At(17);
    Lines({"   Let's go through the steps in trans-", " lating the word problem into a set of",
           " equations."});
    Pause();

    // The problem slides down to rows 22 and 23; a copy stands at the top.
    sp = 10;
    er = 1;
    Move(6, 2, 39, 2, 2, 16);
    // Rows 1 to 4 are blanked before the copy of the problem is printed from row 2.
    for (int row = 1; row <= 4; ++row) {
        Locate(row, 1);
        ovPrint(Blanks40);
    }
    Locate(2, 1);
    ovPrint(p.text);
    DrawRules();

    At(6);
    Lines({" " + chars::Bullet + " First, express the important quan-",
           " tities as variables. For example,", "",
           "     Let: " + i1 + " stand for " + p.p1 + "'s age",
           "          " + i2 + " stand for " + p.p2 + "'s age", ""});
    Pause();

    // The first sentence becomes the left side of the equation.
    sp = 75;
    er = 1;
    // The first sentence rises five rows, from 22 to 17. It is taken from column 2 and is S1-1
    // wide, so the leading blank stays behind.
    Move(22, 2, S1 - 1, 1, 1, 5);
    Move(17, L1 + 2, 1, 1, 3, L1 - 1);
    // The first letters of both names, columns 2 and S1-L2, drop two rows to 19. They are the i1
    // and i2 of the Let lines.
    Move(17, 2, 1, 1, 2, 2);
    Move(19, 2, 1, 1, 4, 2);
    Move(17, S1 + 1, 1, 1, 3, L2);
    Move(17, S1 - L2, 1, 1, 2, 2);

    WipeWorkArea();
    Lines({" " + chars::Bullet + " Next, to write equations, you can",
           " usually look for the word 'is' and", " substitute an equals sign for it."});
    Pause();
    sp = 75;
    // Columns L1+3 and L1+4 of row 17 hold "is", after the blank at L1+2. The word drops to row
    // 19, where an "=" is printed next to it and then moved.
    Move(17, L1 + 3, 2, 1, 2, 2);
    Locate(19, L1 + 5);
    ovPrint("=");
    Move(19, L1 + 5, 1, 1, 3, 2);

    WipeWorkArea();
    Lines({" " + chars::Bullet + " Next, look for key words that can be",
           " easily translated into formulas."});
    WipeWorkArea();

    // k % 4 picks the wording: 0 is times younger, 1 times older, 2 years younger and 3 years
    // older. Kinds 4 to 7 follow the same order.
    switch (p.k % 4) {
    case 0:
        Lines({" In this case, the phrase 'times younger than' implies division. So, the         "
               "sentence really means that " + p.p1 + "'s age",
               " equals " + p.p2 + "'s age divided by " + p.n + ".",
               " With this in mind we can finish trans-  lating the sentence. (Remember that "
               "in  algebra division can be shown as '/'.)"});
        break;
    case 1:
        Lines({" In this case, the phrase 'times older", " than' implies multiplication. So, the",
               " sentence really means that " + p.p1 + "'s age",
               " equals " + p.p2 + "'s age multiplied by " + p.n + ".",
               " With this in mind, we can finish trans-", " lating the sentence. (Remember that in",
               "algebra multiplication can be shown as  '" + chars::Dot + "'.)"});
        break;
    case 2:
        Lines({" In this case, the phrase 'years younger", " than' implies subtraction. So, the",
               " sentence really means that " + p.p1 + "'s age",
               " equals " + p.p2 + "'s age minus " + p.n + "."});
        break;
    default:
        Lines({" In this case, the phrase 'years older   than' implies addition. So, the         "
               "sentence really means that " + p.p1 + "'s age",
               " equals " + p.p2 + "'s age plus " + p.n + "."});
        break;
    }
    Pause();

    // The translation: N, P2's initial and the operator take their places on row 19.
    sp = 75;
    wd = 1;
    ht = 1;
    er = 1;
    const bool times = p.comparison == "times";
    // The operator follows the kind. For example, k = 5 (times older) gives the dot, and k = 2
    // (years younger) gives "-".
    const std::string op = older ? (times ? chars::Dot : "+") : (times ? "/" : "-");
    // "younger" is two letters longer than "older", and the columns and distances of the two
    // branches differ to match.
    if (!older) {
        Move(17, L1 + 6, 1, 1, 2, 4);
        Move(19, L1 + 27, 1, 1, 3, 21);
        Locate(17, L1 + 26);
        ovPrints(op);
        Move(17, L1 + 26, 1, 1, 3, 18);
        Move(17, L1 + 8, 1, 1, 2, 2);
        Move(21, L1 + 6, 1, 1, 4, 4);
        Move(21, L1 + 10, 1, 1, 1, 2);
    } else {
        Move(17, L1 + 6, 1, 1, 2, 2);
        Move(19, L1 + 25, 1, 1, 3, 15);
        Locate(17, L1 + 26);
        ovPrints(op);
        Move(17, L1 + 26, 1, 1, 3, 18);
        Move(17, L1 + 8, 1, 1, 2, 2);
    }
    Move(19, 4, 11, 1, 1, 2);
    WipeWorkArea();

    // The second sentence gives P2's age.
    Lines({" The second sentence says: \"" + p.p2Age, " " + p.isA + "\".  This means that the variable",
           " " + i2 + " has the value " + p.aText() + "."});
    Pause();
    Locate(22, 1);
    ovPrint(Blanks40);
    // Row 23 holds " P2's age is A.": a blank, the name in columns 2 to L2+1, "'s age is " in the
    // next ten columns, and A in L2+12 to L2+11+La. This call therefore blanks the period after A.
    Locate(23, L2 + 12 + La);
    ovPrints(" ");
    sp = 75;
    ht = 1;
    er = 1;
    // One-column corrections for names of three or four letters.
    const int l1is3 = L1 == 3 ? 1 : 0, l1is4 = L1 == 4 ? 1 : 0, l2is4 = L2 == 4 ? 1 : 0;
    // The second sentence, without its blank or period and L2+10+La wide, rises from row 23 to row
    // 21.
    Move(23, 2, L2 + 10 + La, 1, 1, 2);
    Move(21, L2 + 8, 1, 1, 3, L2 + 5);
    Move(21, 2, 1, 1, 4, 2);
    Move(21, 4, 1, 1, 1, 2);
    Move(21, L2 + 9, 2, 1, 3, 5 + l2is4 + l1is3);
    Move(21, 6 + l1is4, 2, 1, 1, 2);
    Locate(19, 8 + l1is4);
    ovPrints("=");
    Move(19, 8 + l1is4, 2, 1, 3, 2);
    // A's text, now at column L2+12 of row 21, moves six columns. It moves one more or one less
    // when the names are four and three letters long.
    Move(21, L2 + 12, La, 1, 3,
         6 + (L1 == 4 && L2 == 3 ? 1 : 0) - (L1 == 3 && L2 == 4 ? 1 : 0));
    Move(21, 9 + l1is4, La, 1, 1, 2);

    WipeWorkArea();
    Lines({" The last sentence tells us what we are  trying to solve for.  In this case, we  are "
           "trying to find " + p.p1 + "'s age.",
           "",
           " Now we can solve the problem by         substituting the value for the",
           " variable " + i2 + " into the equation."});
    Pause();

    // A copy of A moves onto P2's initial in the equation.
    Locate(23, 17);
    ovPrints(std::string(23, ' '));
    sp = 200;
    // With er at 0 the source is kept, so what moves is a copy of A. Erasing is set again for the
    // later steps.
    er = 0;
    Move(19, 10, 2, ht, 1, 1);
    if (older) {
        er = 1;
        Move(18, 10, 2, ht, 4, 4);
    }
    er = 1;
    // In the "older" kinds the copy moved four more columns first, so it is taken from column 14.
    Move(18, older ? 14 : 10, 2, ht, 1, 1);

    WipeWorkArea();
    Lines({" We've now solved the problem.  We find", "the answer to be:", ""});
    // The answer is centred on column 17, so a one-character answer starts at 16.5. choice[5] is
    // read because it keeps the right answer's text even when that box was replaced.
    Locate(9, 17 - static_cast<double>(p.choice[5].size()) / 2);
    ovPrint(i1 + "  =  " + p.choice[5]);
    Pause();
}

} // namespace

void Simple_Word_Problems()
{
    RunLessonScript<SimpleWordProblems>();
}
