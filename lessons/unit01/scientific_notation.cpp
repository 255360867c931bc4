/*
 * Plays the scientific notation lesson through the lesson script base: three concept screens, then
 * problems whose number and five choices come from the model. The shown text is written on row 7,
 * and the learner gives its other notation. Each explanation first copies the shown expression to
 * the right of an equals sign, then works the conversion in that copy while ShowComment writes
 * bulleted remarks into a fixed block from row 15. The column count L of the shown text is set
 * when a problem is generated and positions every later step, so GenerateProblem must run before
 * ShowProblem, ExampleProblem or Explain.
 */
#include "lessons/unit01/scientific_notation.h"

#include "lessons/unit01/scientific_notation_model.h"

#include "engine/flow/lesson_kit.h"

#include <cstdlib>

namespace {



// The raised character of one digit; the third concept screen uses it for the exponent that counts
// down.
std::string raised(int digit)
{
    return chars::raisedDigit(digit);
}

// The raised characters of an exponent: a raised minus and the raised digits.
std::string raisedExponent(int t)
{
    // powerText always begins with the two characters "10", so dropping them leaves only the
    // raised exponent: for t = -3, a raised minus and a raised 3.
    return scientific_notation::powerText(t).substr(2);
}

// Width in screen columns at one column per byte, which all the column arithmetic below relies on.
int columns(const std::string &s)
{
    return static_cast<int>(s.size());
}


class ScientificNotation : public LessonScript {
public:
    ScientificNotation()
    {
        ListConceptScreens({&ScientificNotation::screen1, &ScientificNotation::screen2,
                            &ScientificNotation::screen3});
    }

protected:
    std::string LessonTitle() const override;
    void StartUp() override;
    double ExampleHeadingRow() const override { return 1.8; }
    double ProblemHeadingRow() const override { return 2; }
    void GenerateProblem() override;
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void screen1();
    void screen2();
    void screen3();
    void ShowComment(const std::string &comment);
    void CopyExpression();
    void ExplainIntoScientific();
    void ExplainIntoDecimal();

    // Rebuilt by GenerateProblem; ShowProblem, ExampleProblem, AskProblem and both explanations
    // read this same copy.
    scientific_notation::Problem problem;
    int L = 0;                 // columns of the shown text
    int commentPause = 2000;   // ShowComment pauses while above 0
};

} // namespace

std::string ScientificNotation::LessonTitle() const
{
    return "Scientific Notation";
}

void ScientificNotation::StartUp()
{
    commentPause = 2000;
}

// ---- concept screens --------------------------------------------------------------------------

void ScientificNotation::screen1()
{
    Locate(3, 1);
    ovPrint("In science we sometimes see numbers");
    ovPrint("that are very large or very small.");
    Pause();
    Locate(7, 1);
    ovPrint("The distance from the earth to the sun");
    ovPrint("expressed in inches is an example of a");
    ovPrint("very large number.");
    Locate(12, 9);
    ovPrint("5,892,500,000,000 inches");
    Pause();
    Locate(16, 1);
    ovPrint("The mass of a single molecule of water");
    ovPrint("is an example of a very small number.");
    Locate(20, 4);
    ovPrint("0.0000000000000000000000299 grams");
    Pause();
}

void ScientificNotation::screen2()
{
    Locate(3, 1);
    ovPrint("Writing very large and very small");
    ovPrint("numbers can be difficult.  One problem");
    ovPrint("is that the more zeroes you have, the");
    ovPrint("more space it takes to write the number.");
    ovPrint("Another problem is that it is easy to");
    ovPrint("make a mistake by writing down either");
    ovPrint("too few or too many zeroes.");
    Pause();
    Locate(12, 1);
    WordWrap38(std::string("Science has come to the rescue!  We will now learn about "
                           "\\yscientific notation\\z - a way ") +
               "of writing large and small numbers.  In fact, it can be used to write any kind "
               "of " +
               "number-- big, small, or in between.");
    Pause();
}

void ScientificNotation::screen3()
{
    Locate(3, 1);
    WordWrap38("Let's look at an example of how \\yscientific notation\\z works.");
    Locate(7, 13);
    WordWrap("2.718281 " + chars::Times + " 10^5^");
    ovDrawHorizLine(12, 1, 40, 2);
    Pause();
    // PREVIOUS SCREEN still goes back a screen at the second pause.
    gScreenStart = 1;
    Locate(14, 1);
    WordWrapIndentNarrow(chars::Bullet + " To write this value in decimal notation, the decimal needs to be " +
                             "moved 5 places to the right.",
                         3, 38);
    Pause();

    // The expression is doubled: a copy above, the original to the right, the copy to the left.
    AnimStepAt(7, 13, 14, 1, 1, 100, 0);
    AnimStepAt(7, 13, 14, 4, 9, 100, 1);
    AnimStepAt(6, 13, 14, 3, 8, 100, 1);
    AnimStepAt(6, 5, 14, 2, 1, 100, 1);
    Locate(7, 20);
    ovPrint("=");
    Pause();

    // The right expression's point moves five places right while its exponent counts down.
    for (int i = 0; i <= 4; ++i) {
        AnimStepAt(7, 23 + i, 1, 2, 1, 100, 1);
        AnimStepAt(8, 23 + i, 1, 4, 1, 100, 1);
        AnimStepAt(7, 24 + i, 1, 3, 1, 100, 1);
        AnimStepAt(8, 24 + i, 1, 1, 1, 100, 1);
        Locate(7, 35);
        // The exponent beside the moving point reads 4, 3, 2, 1, 0 as i runs from 0 to 4, one step
        // for each place moved, so five passes make the five places.
        WordWrap(SuperscriptCodesToCarets(raised(4 - i)));
    }
    Locate(18, 1);
    WordWrapIndentNarrow(SuperscriptCodesToCarets(chars::Bullet + " Therefore, 2.718281 " + chars::Times + " 10" +
                                                  raised(5) + " is equivalent to 271828.1."),
                         3, 38);
    Pause();
    Locate(9, 20);
    ovPrint("= 271828.1");
    Pause();

    // The lower half is wiped by its line sliding down and back.
    AnimStepAt(12, 1, 40, 2, 11, 0, 1);
    AnimStepAt(23, 1, 40, 1, 11, 0, 1);
    Locate(13.5, 1);
    WordWrap38("We can summarize the format used in scientific notation as follows:");
    picCommentBoxPrepare2(1, 17, 3, 36, 7.5f, colors::Cyan, colors::Black, 15, 0);
    picCommentBoxShow(1);
    std::string title = "Scientific Notation";
    PrintNiceHeading(1, title, 1, -1, "", -1, 0, 24, colors::Black, colors::White, 2, 1);
    std::string format = "In scientific notation a number is written in this format:";
    PrintNiceHeading(1, format, 3, -1, "", -1, 0, 16, colors::Black, colors::White, 0, 1);
    std::string formula = "a \xD7 10^n^  ";
    PrintNiceHeading(1, formula, 4.4f, -1, "", -1, 0, 24, colors::Red, colors::White, 1, 1);
    std::string where = "where 1 < a < 10 and n is an integer";
    PrintNiceHeading(1, where, 6.6f, -1, "", -1, 0, 14, colors::Black, colors::White, 0, 1);
    // A stroke under the first "<" makes it read as less than or equal.
    gDrawIndx = 1;
    ovDrawHorizLineWithColor(6.8f, 14.1f, 13.75f, 1, colors::Black);
    Pause();
}

// ---- the problem ------------------------------------------------------------------------------

void ScientificNotation::GenerateProblem()
{
    // The number and its choices are drawn together, so the choices handed to the kit belong to
    // this number; L is measured from whichever text the problem shows, decimal or scientific.
    problem = scientific_notation::generateProblem();
    TakeChoices(problem.choice, problem.rightChoice);
    L = columns(problem.shown());
}

void ScientificNotation::ShowProblem()
{
    Locate(4, 1);
    ovPrint("Convert the following into");
    ovPrint(problem.toScientific() ? "scientific notation." : "decimal notation.");
    rp = 7;
    // Centres the shown text on the 40-column row: with L = 7, Int(3.5) = 3 puts it at column 17.
    cp = 20 - platform::Int(double(L) / 2);
    LocateAt();
    WordWrap(SuperscriptCodesToCarets(problem.shown()));
}

void ScientificNotation::AskProblem()
{
    // At 20 points the boxes keep their default font; any smaller size chosen by answerFontSize is
    // passed with the font name, so all five choices share one size.
    const int size = scientific_notation::answerFontSize(problem);
    if (size == 20)
        picAnswerSetParameters(2, 16, 1, 21, 0, scientific_notation::AnswerBoxColumns, 50, 27);
    else
        picAnswerSetParameters(2, 16, 1, 21, 0, scientific_notation::AnswerBoxColumns, 50, 27,
                               "Courier New", size);
    answerMode = 3;
    rightChoice = 1;
    rp = 12;
    AnswerCheck();
}

// ---- the worked explanations ------------------------------------------------------------------

void ScientificNotation::ShowComment(const std::string &comment)
{
    // The caller's print position is saved and restored, so the worked expression above can go on
    // being written where it stood between comments.
    const double savedRp = rp;
    const double savedCp = cp;
    rp = 15;
    cp = 1;
    LocateAt();
    // Exactly six full rows, so the previous comment is covered entirely.
    ovPrint(chars::Bullet + " " + comment + std::string(static_cast<std::size_t>(238 - columns(comment)), ' '));
    // A negative commentPause skips just this pause; it is set back to 2000 straight away, so only
    // one comment is affected.
    if (commentPause > 0)
        Pause();
    commentPause = 2000;
    rp = savedRp;
    cp = savedCp;
}

// The expression shown from column 2 is copied to the right of an "=" at column L + 3; the
// explanations address the copy from column L + 5, so it ends at column 2L + 4.
void ScientificNotation::CopyExpression()
{
    AnimStepAt(7, 2, L, 2, 2, 125, 0);
    AnimStepAt(9, 2, L, 4, L + 3, 125, 1);
    AnimStepAt(9, L + 5, L, 1, 2, 125, 1);
    PrintAt(7, L + 3, "=");
}

void ScientificNotation::ExampleProblem()
{
    Locate(3.8, 1);
    ovPrint("Let's convert the following into");
    ovPrint(problem.toScientific() ? "scientific notation." : "decimal notation.");
    rp = 7;
    cp = 2;
    LocateAt();
    WordWrap(SuperscriptCodesToCarets(problem.shown()));
    rp = 13;
    cp = 1;
    LocateAt();
    ovPrints(std::string(40, '_'));
    Pause();
    sp = 125;
    ht = 1;
}

void ScientificNotation::Explain()
{
    // The direction of the conversion picks the explanation: a shown decimal is taken into
    // scientific notation, a shown scientific number into decimal.
    if (problem.toScientific())
        ExplainIntoScientific();
    else
        ExplainIntoDecimal();
}

void ScientificNotation::ExplainIntoScientific()
{
    const int nd = problem.digitCount;
    const int z = problem.zeros;
    // The exponent left when the significant digits are read as a whole number.
    const int p0 = problem.small() ? -(z + nd) : z;
    ShowComment("The idea behind scientific notation isthat any number is the product of a     "
                "power of ten and another number.");
    ShowComment("Let's separate this number into a     power of ten and an integer.");
    CopyExpression();

    // The significant digits of the copy rise; the copy becomes the power of ten as a decimal.
    const int c1 = problem.small() ? 2 * L + 5 - nd : L + 5;
    AnimStepAt(7, c1, nd, 1, 1, 250, 1);
    Locate(7, c1);
    // The digits become a 1 of the same width, turning the copy into the power of ten: 45000.
    // becomes  1000. (ten to z = 3), and .0045 becomes .0001 (ten to -4).
    ovPrint(std::string(static_cast<std::size_t>(nd - 1), problem.small() ? '0' : ' ') + "1");
    const std::string power = scientific_notation::powerText(p0);
    const int lenP = columns(power);
    if (problem.small())
        AnimStepAt(6, c1, nd, 3, L - nd, 250, 1);
    AnimStepAt(7, L + 5, L, 4, problem.small() ? nd + 3 : 4, 250, 1);
    AnimStepAt(6, L + 5, nd, 2, 1, 250, 1);
    Locate(7, L + 6 + nd);
    ovPrint(chars::Times);
    AnimStepAt(7, L + 5 + nd, 34 - L - nd, 4, 1, 250, 1);
    Locate(7, L + 5 + nd);
    ovPrint(".");
    Pause();

    ShowComment("Now, using our knowledge of powers of ten and exponential notation, let's     "
                "rename the rightmost factor.");
    AnimStepAt(7, L + 9 + nd, problem.small() ? L : z + 2, 2, 2, 250, 1);
    const int c2 = L + 6 + nd - lenP;
    Locate(9, c2);
    WordWrap(SuperscriptCodesToCarets(power + " ="));
    Pause();
    AnimStepAt(9, c2, lenP, 4, lenP + 3, 250, 1);
    Locate(9, L + 9 + nd + lenP);
    ovPrint(std::string(10, ' '));
    AnimStepAt(9, L + 9 + nd, lenP, 1, 2, 250, 1);
    Pause();

    // The left factor: its digits from column b + 1, its point at column b + 1 + k.
    const int b = L + 4;
    // k counts the digits left of the point. Each pass moves the point one place left and raises
    // the exponent by one, so the loop ends at k = 1 with exponent p0 + nd - 1. For 450. that
    // takes one pass, giving 4.5 times ten squared; a single digit takes none, because the first
    // check already finds k = 1.
    int k = nd;
    int shown = p0;
    for (;;) {
        ShowComment("We must now ask whether the left      factor is suitable for exponential      "
                    "notation.  That is, it must be greater  than or equal to one and less than "
                    "ten. " +
                    std::string(53, ' ') + "( 1 " + chars::LessOrEqual + " n <10 )");
        if (k == 1)
            break;
        ShowComment("It is greater than ten.  Therefore, wemust reduce it further.");
        ShowComment(std::string("If we divide the left factor by ten,  we must increase the "
                                "exponent by one.   We do this so that the overall value    does "
                                "not change.  (Remember that when   dividing a number by 10, "
                                "move the       ") +
                    "decimal point one place to the left.)");
        AnimStepAt(7, b + 1 + k, 1, 2, 1, 250, 1);
        AnimStepAt(8, b + 1 + k, 1, 3, 1, 250, 1);
        AnimStepAt(7, b + k, 1, 4, 1, 250, 1);
        AnimStepAt(8, b + k, 1, 1, 1, 250, 1);
        k = k - 1;
        // The exponent after nd - k moves: for .0045, p0 = -4, and one move gives -3.
        const int q = p0 + (nd - k);
        // The raised +1= right after the exponent shown, then the new exponent.
        const int previousLength = columns(raisedExponent(shown));
        // The power starts at column L + 9 + nd, so adding the two columns of "10" and the
        // previous exponent's length lands just after that exponent.
        const int c3 = L + 9 + nd + 2 + previousLength;
        Locate(7, c3);
        WordWrap(SuperscriptCodesToCarets(chars::RaisedPlus + raised(1) + "^=^" + raisedExponent(q)));
        Pause();
        AnimStepAt(7, c3 + 3, 3, 3, 3 + previousLength, 250, 1);
        // Tracks the exponent now on screen, whose width places the "+1=" of the next pass.
        shown = q;
    }
    // The final comment skips its own pause; the format and its box are drawn first, and the Pause
    // at the end holds the screen.
    commentPause = -1;
    ShowComment("This, then, is our final answer since it fits the definition of a number in   "
                "scientific notation:");
    Locate(20, 17);
    WordWrap(SuperscriptCodesToCarets("a " + chars::Times + " 10" + chars::RaisedN));
    Locate(22, 13);
    WordWrap(SuperscriptCodesToCarets("where 1 " + chars::LessOrEqual + " a < 10"));
    px1 = 80;
    py1 = 150;
    px2 = 200;
    py2 = 180;
    PlotBoxStep();
    Pause();
}

void ScientificNotation::ExplainIntoDecimal()
{
    const int e = problem.e;
    const std::string &power = problem.power;
    const int lenP = columns(power);
    const std::string &D = problem.decimal;
    const int lenD = columns(D);
    // The power of ten written as a decimal.
    const std::string E = problem.small()
        ? "." + std::string(static_cast<std::size_t>(e - 1), '0') + "1"
        : "1" + std::string(static_cast<std::size_t>(e), '0');
    // For e = 3, E is ".001" for a small number and "1000" for a large one; lenE fixes where it is
    // written.
    const int lenE = columns(E);

    ShowComment("First, let's expand the power into itsdecimal equivalent.");
    CopyExpression();
    Pause();
    // The copy ends at column 2L + 4, so its power begins at c4 = 2L + 5 - lenP; E and " = " are
    // written just left of it, from c5.
    const int c4 = 2 * L + 5 - lenP;
    AnimStepAt(7, c4, lenP, 2, 2, 125, 0);
    er = 1;
    const int c5 = c4 - 3 - lenE;
    Locate(9, c5);
    ovPrint(E + " = ");
    Pause();
    AnimStepAt(9, c5, lenE, 4, lenE + 3, 125, 1);
    Locate(9, c5 + 2 * lenE + 3);
    ovPrints("  ");
    const int w = e < 3 ? lenE + 4 : lenE + 2;
    AnimStepAt(9, c4, w, 1, 2, 125, 1);

    ShowComment("Now, let's use our multiplication     skills to find the product of these two "
                "factors.");
    AnimStepAt(7, L + 5, L - lenP + 3 + lenE, 2, 2, 125, 0);
    er = 1;
    Locate(9, L + 3);
    ovPrint("=");
    // The difference in width between the shown scientific text and the decimal answer; when it is
    // not zero, the "=" and what follows are moved by that many columns before D is written from
    // column 2.
    const int shift = L - lenD;
    if (shift != 0)
        AnimStepAt(9, L + 3, 36 - L - shift, 3, shift, 125, 1);
    Locate(9, 2);
    ovPrint(D);
    Pause();
    AnimStepAt(9, 2, lenD, 4, L + 3, 125, 1);
    Locate(9, L + 5 + lenD);
    // Blanks from just after the moved answer through column 38 clear what the wider rows left
    // behind.
    ovPrint(std::string(static_cast<std::size_t>(38 - (L + 5 + lenD) + 1), ' '));
    AnimStepAt(9, L + 5, 34 - L, 1, 2, 125, 1);
    commentPause = -1;
    ShowComment("Since this is in decimal notation,    this is our final answer.");
    Pause();
}

void Scientific_Notation()
{
    // Plays one item of the lesson through the shared script runner.
    RunLessonScript<ScientificNotation>();
}
