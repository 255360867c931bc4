/*
 * Plays the Variables and Expressions lesson as a LessonScript: seven concept screens on
 * variables, terms and expressions, then three-term expressions to evaluate with given values, as
 * worked examples and as asked problems with answer boxes. The model namespace builds the problem,
 * its value lines and its choices, while this class lays them out and animates them. A worked
 * example is centred on the text in work, which ExampleProblem resets; Explain then runs
 * EvaluateTerm for terms 1 to 3 in order and SumTerms last. Each step rewrites work through
 * ReplaceTerm, so the positions held in termStart, termEnd and c0 must be found again from the
 * current text. Moves are set up by assigning the engine values rp, cp, wd, dr, ds and er before
 * each AnimStep.
 */
#include "lessons/unit01/variables_and_expressions.h"

#include "lessons/unit01/variables_and_expressions_model.h"

#include "engine/flow/lesson_kit.h"

#include <cmath>
#include <cstdlib>

namespace {

// A short name for the quote character, used in screen4 to quote the times sign.
const std::string &Quote = chars::Quote;


// Counts the digits of |v| only, without the sign: -12 and 12 both give 2. Callers add 2
// themselves for a written "- " or "+ ".
int lengthOf(int v)
{
    return static_cast<int>(NumStr(std::abs(v)).size());
}


// The lesson, driven by the LessonScript base through the overrides below. All worked-example
// state lives in the fields at the end.
class VariablesAndExpressions : public LessonScript {
public:
    VariablesAndExpressions()
    {
        // Hands the seven concept screens to the script in the order listed.
        ListConceptScreens({&VariablesAndExpressions::screen1, &VariablesAndExpressions::screen2,
                            &VariablesAndExpressions::screen3, &VariablesAndExpressions::screen4,
                            &VariablesAndExpressions::screen5, &VariablesAndExpressions::screen6,
                            &VariablesAndExpressions::screen7});
    }

protected:
    std::string LessonTitle() const override;
    double ExampleHeadingRow() const override { return 2; }
    double ProblemHeadingRow() const override { return 1.8; }
    void GenerateProblem() override;
    void MakeChoices() override;
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    // Every concept screen starts writing at row 3.
    void ScreenTop();
    void screen1();
    void screen2();
    void screen3();
    void screen4();
    void screen5();
    void screen6();
    void screen7();

    void ShowValues(double firstRow);
    void WiperMessage(const std::string &m);
    void EvaluateTerm(int i);
    void SumTerms();
    void ReplaceTerm(int value, bool partialSum, bool firstTerm);

    int workLength() const { return static_cast<int>(work.size()); }
    // The working line in row 7 starts in column c0 + 1.
    int c0() const;

    variables_and_expressions::Problem problem;
    std::string work;        // the working expression text
    int firstTermDone = 0;   // 1 once the expression has been copied down
    int termStart = 0;       // position of the current term in the working text
    int termEnd = 0;         // position of its last character
    // Dots placed between the factors of the current term: 2 minus one for a single variable and
    // minus one for a coefficient of ±1. It is raised by one afterwards for a unit coefficient, to
    // feed the offsets of the substitution and of the bracket.
    int factorGaps = 0;
};

} // namespace

std::string VariablesAndExpressions::LessonTitle() const
{
    return "Variables and Expressions";
}

void VariablesAndExpressions::ScreenTop()
{
    rp = 3;
    cp = 1;
    LocateAt();
}

// ---- concept screens --------------------------------------------------------------------------

void VariablesAndExpressions::screen1()
{
    ScreenTop();
    WordWrap("Now let's learn about variables, one of "
             "the most important concepts in algebra.");
    Pause();
    SkipLines();
    WordWrap(std::string("A \\cvariable\\z is a letter that is used to stand for a number or "
                         "quantity.  ") +
             "In algebra the letters x and y are the ones most often used, " +
             "but any of the 26 letters " + "(a,b,c, etc.) could be used.");
    Pause();
    SkipLines();
    WordWrap(std::string("A variable usually stands for an unknown ") + "number or quantity, " +
             "but variables can stand for any number, " + "known or unknown.");
    Pause();
    SkipLines();
    WordWrap(std::string("For example, let the variable 's' stand ") +
             "for Steve's weight in pounds.  " + "There are 16 ounces in a pound.  " +
             "What is Steve's weight in ounces?");
    Pause();
    SkipLines();
    WordWrap("If you said 16 " + chars::Times + " s you were right.");
    Pause();
}

void VariablesAndExpressions::screen2()
{
    ScreenTop();
    WordWrap38(std::string("Since variables stand for numbers, they can be added, ") +
               "subtracted, multiplied and divided just like numbers.");
    Pause();
    SkipLines();
    WordWrap38("Variables and numbers can also be combined when adding, subtracting, "
               "multiplying and dividing.");
    Pause();
    SkipLines();
    WordWrap38("Let's say we wanted to add the variables 'x' and 'y'.  It would look like this:");
    Pause();
    SkipLines();
    WordWrap("               \\yx + y\\z");
    Pause();
    SkipLines();
    WordWrap38("And if we added the variable 'a' and the number 6 it would look like this:");
    Pause();
    SkipLines();
    WordWrap("               \\ya + 6\\z");
    Pause();
}

void VariablesAndExpressions::screen3()
{
    ScreenTop();
    WordWrap38("Now let's talk about multiplication.");
    Pause();
    SkipLines();
    WordWrap38("When we \\ymultiply two numbers\\z we use a sign like " + chars::Times + " or " + chars::Dot +
               " to show that we are multiplying.  For example, 6 times 8 might be written as 6" +
               chars::Times + "8 or 6" + chars::Dot +
               "8.  Or, we might use parentheses and write it like this: (6)(8).");
    Pause();
}

void VariablesAndExpressions::screen4()
{
    ScreenTop();
    WordWrap38(std::string("Now, what if we want to multiply a number and a variable?  ") +
               "For example, the number 4 and the variable 'r'.  " +
               "We could write it in different ways:");
    Pause();
    SkipLines();
    WordWrap("                 \\y4" + chars::Dot + "r\\z");
    Pause();
    WordWrap("           or    \\yr" + chars::Dot + "4\\z");
    Pause();
    WordWrap("           or   \\y(4)(r)\\z");
    Pause();
    WordWrap("           or   \\y(r)(4)\\z");
    Pause();
    SkipLines();
    WordWrap38("We wouldn't write it as 4" + chars::Times + "r because " + "the " + Quote + chars::Times +
               Quote + " might be confused for another variable.");
    Pause();
}

void VariablesAndExpressions::screen5()
{
    ScreenTop();
    WordWrap38("Algebra has another way to show the product of a variable and a number.  We "
               "just write the number and the variable next to each other, putting the number "
               "first.");
    Pause();
    SkipLines();
    WordWrap38("Using this method, the product of the number 4 and the variable 'r' is written "
               "like this:");
    Pause();
    SkipLines();
    WordWrap(std::string(18, ' ') + "\\y4r\\z");
    Pause();
    SkipLines();
    WordWrap38("We can multiply two variables in the same way.");
    Pause();
    SkipLines();
    WordWrap38("If we want to multiply the variables 'r' and 't' we would write it like this:");
    Pause();
    SkipLines();
    WordWrap(std::string(18, ' ') + "\\yrt\\z");
    Pause();
}

void VariablesAndExpressions::screen6()
{
    ScreenTop();
    WordWrap38("Now let's learn some other definitions involving variables.");
    Pause();
}

void VariablesAndExpressions::screen7()
{
    ScreenTop();
    WordWrap38(std::string("An algebraic \\cTERM\\z is a number, a variable, or the product ") +
               "of a number and one or more variables.");
    Pause();
    SkipLines();
    WordWrap38("Here are some examples of algebraic terms:");
    Pause();
    // Five rows of sample terms, each printed after a skipped line.
    static const char *const kTerms[] = {
        "     2x      8    -5z     ab    12c",
        "     -5    16q      x   -19b     3z",
        "     mx     21    -ab    15h     -k",
        "      0     ax     4q    3ac    -df",
        "    22j     -x    7bc    -18     bk",
    };
    for (const char *line : kTerms) {
        SkipLines();
        ovPrint(line);
    }
    Pause();
    // The empty row 19 slides up over the samples and the sentence above them.
    WipeAndErase("U", 19, 12, 50);
    // After the wipe, writing resumes at row 7 in column 1.
    rp = 7;
    cp = 1;
    LocateAt();
    WordWrap38("An algebraic \\cEXPRESSION\\z is just the sum of a group of terms.  Here is an "
               "example of an algebraic expression:");
    Pause();
    SkipLines();
    WordWrap38(std::string(12, ' ') + "\\y2c - 4x + 18\\z");
    Pause();
    SkipLines();
    WordWrap38(std::string("To \\cEVALUATE\\z an expression means to ") +
               "replace the variables with specific values.");
    Pause();
    SkipLines();
    ovPrint("Let's look at some examples.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------------

void VariablesAndExpressions::GenerateProblem()
{
    // A new example keeps its first draw; problems and their explanations are drawn again until
    // the value is 10 or more in absolute value, so an explanation shows its problem.
    if (gScreenType == 4)
        problem = variables_and_expressions::generateProblem();
    else
        problem = variables_and_expressions::generateAskedProblem();
}

// The model fills the choice texts and the right index, and TakeChoices hands both to the script.
void VariablesAndExpressions::MakeChoices()
{
    variables_and_expressions::makeChoices(problem);
    TakeChoices(problem.choice, problem.rightChoice);
}

// Writes the three value lines in consecutive rows from firstRow at column 3. ShowProblem uses
// rows 8 to 10, and the worked example uses rows 11 to 13, which EvaluateTerm reads back as row 10
// + j.
void VariablesAndExpressions::ShowValues(double firstRow)
{
    for (int j = 1; j <= 3; ++j) {
        Locate(firstRow + j - 1, 3);
        ovPrint(variables_and_expressions::valueLine(problem, j));
    }
}

void VariablesAndExpressions::ShowProblem()
{
    PrintAt(3.8, 1, "Find the value of this expression:");
    // Centres the expression on column 22: a 14-character text starts at Int(22 - 7).
    PrintAt(6, platform::Int(22 - double(problem.text.size()) / 2), problem.text);
    ShowValues(8);
}

void VariablesAndExpressions::AskProblem()
{
    rp = 13;
    // Four values in boxes A to D in their order, box E "None of the above".
    answerMode = -2;
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    AnswerCheck();
}

// ---- the worked example -------------------------------------------------------------------------

int VariablesAndExpressions::c0() const
{
    // Half the line's length to the left of column 20, so the working line stays centred.
    // ReplaceTerm compares this value before and after a rewrite to slide the line.
    return static_cast<int>(platform::Int(20 - double(workLength()) / 2));
}

// Resetting work and firstTermDone here is what makes the next Explain copy the expression down
// again and search terms in the original text.
void VariablesAndExpressions::ExampleProblem()
{
    work = problem.text;
    PrintAt(3.8, 1, "Let's evaluate the expression below:");
    PrintAt(5.3, c0() + 1, work);
    firstTermDone = 0;
    ShowValues(11);
}

void VariablesAndExpressions::WiperMessage(const std::string &m)
{
    wbWipe();
    wbWordWrap(m);
}

// The terms must be evaluated in order 1 to 3: each ReplaceTerm shifts the text, and EvaluateTerm
// finds term i by counting signs in the current work.
void VariablesAndExpressions::Explain()
{
    ht = 1;
    for (int i = 1; i <= 3; ++i)
        EvaluateTerm(i);
    SumTerms();
}

void VariablesAndExpressions::EvaluateTerm(int i)
{
    const int coef = problem.coefficient[static_cast<std::size_t>(i)];
    const int pattern = problem.pattern[static_cast<std::size_t>(i)];
    const int v = problem.termValue[static_cast<std::size_t>(i)];
    const bool unit = std::abs(coef) == 1;
    const bool oneVariable = problem.variableCount(i) == 1;
    // Only a positive first term is written with no sign in front.
    const bool unsignedFirst = i == 1 && coef > 0;

    // Happens once per example, before term 1: the copy of the expression to row 7 becomes the
    // working line.
    if (firstTermDone == 0) {
        Pause();
        wbPrepare(18, 35, 4, colors::PaleCyan, 0);
        wbShow();
        wbWordWrap("Let's bring the expression down so we can work with it.");
        Pause();
        sp = 125;
        // A copy slides down to row 7; the expression stays where it is.
        Anim2(5.3, c0() + 1, workLength(), 1, 2, 1.7, 125, 0);
        firstTermDone = 1;
        Pause();
    }
    WiperMessage("Let's evaluate term number " + NumStr(i) + ".");
    Pause();

    if (i == 1) {
        termStart = 1;
    } else {
        // Term i starts at the (i-1)th '+' or '-'. The scan begins at position 2 so that a leading
        // minus, whether original or written by ReplaceTerm for a negative value, is not counted.
        // In "2c - 4x + 18", term 3 starts at position 9.
        int signs = 0;
        for (int pos = 2; pos <= workLength(); ++pos) {
            const char ch = work[static_cast<std::size_t>(pos - 1)];
            if (ch == '+' || ch == '-') {
                if (++signs == i - 1) {
                    termStart = pos;
                    break;
                }
            }
        }
    }

    // A constant is left as it stands in work. SumTerms still adds its termValue.
    if (pattern == 0) {
        WiperMessage("This term is a constant and does not need to be evaluated.");
        Pause();
        return;
    }

    // W is the term's width in work: 5 for a signed term with a one-digit coefficient and two
    // variables, 2 less with no sign, and 1 less each for one variable or a coefficient of ±1. A
    // leading positive term 3x gives 5 - 2 - 1 = 2.
    const int W = 5 - (unsignedFirst ? 2 : 0) - (oneVariable ? 1 : 0) - (unit ? 1 : 0);
    factorGaps = 2 - (oneVariable ? 1 : 0) - (unit ? 1 : 0);

    // A copy of the term goes down to row 9, then along it to column 12.
    rp = 7;
    cp = c0() + termStart;
    wd = W;
    dr = 2;
    ds = 2;
    sp = 220;
    er = 0;
    AnimStep();
    // The term's last character, which ReplaceTerm cuts after.
    termEnd = termStart + W - 1;
    // The second move runs only when the copy is not already at column 12.
    ds = cp - 12;
    dr = 3;
    rp = 9;
    if (ds != 0)
        AnimStep();

    if (factorGaps != 0) {
        WiperMessage("Let's separate the factors of this term.");
        Pause();
        wd = 2;
        dr = 4;
        ds = 3;
        // A signed term has its sign and space in front, so its factors start two columns further
        // right.
        cp = unsignedFirst ? 13 : 15;
        AnimStep();
        cp = cp + 1;
        LocateAt();
        ovPrint(chars::Dot);
        if (factorGaps == 2) {
            cp = cp + 3;
            AnimStep();
            cp = cp + 1;
            LocateAt();
            ovPrint(chars::Dot);
        }
    }
    if (unit)
        factorGaps = factorGaps + 1;
    Pause();

    WiperMessage("Now let's substitute the known values into this term.");
    Pause();
    // Each pass moves one known value from row 10 + j into the term. k = 1 takes the variable
    // written second and k = 2 the first.
    for (int k = 1; k <= 2; ++k) {
        int j = 0;
        if (k == 1) {
            // The variable written second in the term.
            if (pattern == 3 || pattern == 5)
                j = 1;
            else if (pattern == 6)
                j = 2;
        } else {
            // The variable written first.
            if (pattern == 1)
                j = 1;
            else if (pattern == 2 || pattern == 3)
                j = 2;
            else
                j = 3;
        }
        // Patterns 1, 2 and 4 have no second variable, so only the k = 2 pass moves a value.
        if (j == 0)
            continue;
        rp = 10 + j;
        cp = 7;
        er = -1;
        dr = 4;
        // For a signed term with coefficient 3 and two variables (W = 5, factorGaps = 2), the
        // moves are 14 columns for k = 1 and 10 for k = 2. The first-written variable sits four
        // columns further left.
        ds = 15 + W - factorGaps - 3 * (unit ? 1 : 0) - 4 * k;
        wd = 3;
        AnimStep();
        er = 1;
        cp = cp + ds;
        wd = 2;
        dr = 1;
        ds = j + 1;
        AnimStep();
    }
    Pause();

    WiperMessage("Multiply to determine the value of the term.");
    Pause();
    // The width of the substituted product under the bracket: 1 + 8 + 3 = 12 for the same signed
    // 3·x·y term.
    const int B = 1 + 4 * factorGaps - (unsignedFirst ? 2 : 0) + (unit ? 0 : 3);
    rp = 10;
    wd = B;
    cp = 11;
    Bracket(10, 11.5f, static_cast<float>(B), 2);
    // Centres the value under the bracket. For B = 12 and the value -24, the column is Int(11 + 6
    // - 1.5).
    PrintAt(11, platform::Int(11 + double(B) / 2 - double(NumStr(v).size()) / 2), NumStr(v));
    // Holds cp as it stands after the print; the second move below starts from it.
    const double valueColumn = cp;
    Pause();

    WiperMessage("Finally, substitute the evaluated term into the expression.");
    Pause();
    // The value rises over the bracket and the worked term, then moves to column 12.
    rp = 11;
    dr = 1;
    cp = 11;
    ds = 2;
    wd = B + 1;
    er = 1;
    AnimStep();
    cp = valueColumn;
    rp = 9;
    dr = 3;
    ds = cp - 12;
    wd = 4;
    AnimStep();
    // A negative value takes one more step; a non-negative value after term 1 gets a "+" written
    // in front of it at column 12.
    if (v < 0) {
        cp = 13;
        dr = 4;
        ds = 1;
        AnimStep();
    } else if (i != 1) {
        cp = 12;
        dr = 4;
        ds = 2;
        AnimStep();
        Locate(9, 12);
        ovPrint("+");
    }
    // Under its term in the expression line.
    const int L = workLength();
    cp = 12;
    dr = 4;
    ds = termStart + 8 - platform::Int(double(L) / 2 + 0.5);
    wd = 5;
    if (ds != 0)
        AnimStep();
    // The rest of the line makes room for the value, which then rises into its place.
    const int N = lengthOf(v) + 2 - ((i == 1 && v >= 0) ? 2 : 0);
    cp = c0() + termStart + W;
    dr = 4;
    // The text after the term shifts by the change in width, N - W, and does not move when the two
    // are equal.
    ds = N - W;
    rp = 7;
    wd = L - termEnd - 1;
    if (ds != 0)
        AnimStep();
    er = 1;
    rp = 9;
    cp = c0() + termStart;
    wd = N;
    ds = 2;
    dr = 1;
    AnimStep();
    // Rewrites work so that the next term's sign count and positions match what is on screen.
    ReplaceTerm(v, false, i == 1);
    Pause();
}

void VariablesAndExpressions::SumTerms()
{
    WiperMessage("Finally, let's sum the evaluated terms.");
    Pause();
    // s is the running sum, starting from term 1's value; terms 2 and 3 are folded into it one at
    // a time.
    int s = problem.termValue[1];
    for (int i = 2; i <= 3; ++i) {
        const int t = problem.termValue[static_cast<std::size_t>(i)];
        if (i == 3)
            Pause();
        // M - 1 is the width of the leading "s ± t" in work: s = 12 and t = -5 give 4 + 2 + 1 = 7,
        // and "12 - 5" is 6 characters.
        const int M = 4 + (s < 0 ? 2 : 0) + lengthOf(s) + lengthOf(t);
        const int start = c0() + 1;
        s = s + t;
        Bracket(8, static_cast<float>(start), static_cast<float>(M - 1 + 0.5), 2);
        PrintAt(9, platform::Int(start + double(M - 1) / 2 - double(NumStr(s).size()) / 2),
                NumStr(s));
        const double sumColumn = cp;
        cp = start;
        dr = 1;
        ds = 2;
        wd = M;
        er = 1;
        Pause();
        AnimStep();
        cp = sumColumn;
        rp = 7;
        dr = 3;
        ds = sumColumn - start;
        wd = 5;
        AnimStep();
        if (s < 0) {
            cp = start + 1;
            dr = 4;
            ds = 1;
            AnimStep();
        }
        // The rest of the line closes up behind the partial sum.
        termEnd = M - 1;
        cp = start + M;
        dr = 3;
        // The gap the rest of the line closes by: the old segment's width minus the sum's written
        // width. 12 - 5 = 7 gives 6 - 1 = 5.
        ds = M - 1 - (lengthOf(s) + (s < 0 ? 2 : 0));
        rp = 7;
        wd = workLength() - M + 3;
        if (ds != 0)
            AnimStep();
        termStart = 1;
        ReplaceTerm(s, true, true);
    }
    // By now the line holds only the final sum. It gets a label and an arrow pointing to row 7.
    lblNotesPrepare(1, 7.2f, 30, " Final Answer ", colors::Cyan, 0, "", -1, 0, 12);
    lblNotesShow(1);
    GetCtrlRowCol(frmPR().picNotes(1));
    ovDrawArrow1Segment(7, gCtrlRowCol(1), 7, 25, colors::Cyan, "NA", "A");
    Pause();
}

// Rebuilds work as the text before termStart, then a sign, then |value|, then the text after
// termEnd. "- " goes before a negative value and "+ " before a non-negative one that is neither a
// partial sum nor a first term. Replacing "3x" (positions 1 to 2) by 12 in "3x + 2y - 5" gives "12
// + 2y - 5".
void VariablesAndExpressions::ReplaceTerm(int value, bool partialSum, bool firstTerm)
{
    const int oldC0 = c0();
    std::string sign;
    if (value < 0)
        sign = "- ";
    else if (!partialSum && !firstTerm)
        sign = "+ ";
    work = work.substr(0, static_cast<std::size_t>(termStart - 1)) + sign +
        NumStr(std::abs(value)) + work.substr(static_cast<std::size_t>(termEnd));
    const int newC0 = c0();
    rp = 7;
    cp = oldC0;
    wd = workLength();
    dr = 4;
    // The line grew or shrank, so it slides by the change of its centring column before the new
    // text is printed over it.
    ds = newC0 - oldC0;
    if (ds != 0)
        AnimStep();
    PrintAt(7, newC0 + 1, work);
}

// The dispatcher's entry for this lesson: runs the script built from the class above.
void Variables_and_Expressions()
{
    RunLessonScript<VariablesAndExpressions>();
}
