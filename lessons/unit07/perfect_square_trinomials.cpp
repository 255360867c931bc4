/*
 * Plays "Perfect Square Trinomials" through LessonScript: one concept screen, then items whose
 * trinomial and choices come from the model. The model's choices are copied into the engine's five
 * boxes, and StartUp also sets box E to the "not a square" text. The worked example tests the
 * first, last and middle term in turn and stops with a red conclusion at the first failure. When
 * all three pass, the working is cleared and the square root is built one piece at a time.
 * GenerateProblem must come before the other overrides, which read its coefficients.
 */
#include "lessons/unit07/perfect_square_trinomials.h"

#include "lessons/unit07/perfect_square_trinomials_model.h"

#include "engine/flow/lesson_kit.h"

#include <cstdlib>
#include <string>

namespace {

using platform::Len;

using namespace perfect_square_trinomials;

class PerfectSquareTrinomials : public LessonScript {
public:
    PerfectSquareTrinomials() { ListConceptScreens({&PerfectSquareTrinomials::Screen1}); }

protected:
    std::string LessonTitle() const override { return "Perfect Square Trinomials"; }
    // Box E's text on every run; it draws nothing.
    void StartUp() override { choiceText(5) = NotASquare; }
    void GenerateProblem() override { problem = generateProblem(); }
    void MakeChoices() override
    {
        makeChoices(problem);
        // Boxes 1 to 5 take the model's choices in box order; rightChoice is the box holding
        // candidate 1, or 5 when the trinomial fails a test.
        for (int i = 1; i <= 5; ++i)
            choiceText(i) = problem.choice[static_cast<std::size_t>(i)];
        rightChoice = problem.rightChoice;
    }
    void ShowProblem() override;
    void ExampleProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Bullet(const std::string &text);
    void YellowLine(const std::string &text);
    // The red conclusion of a failed test at row r; the example ends after it.
    [[noreturn]] void NotASquareNote(double r);
    // "YES, 9 = 3 · 3" or "NO, 8 is not a perfect square." for K1 or K3; the note below it.
    void TermTest(int k, double noteRow);

    Problem problem;
};

void PerfectSquareTrinomials::Screen1()
{
    Locate(3, 1);
    WordWrap38("Another approach to factoring polynomials is to determine whether "
               "the polynomial is the \\cperfect square\\z of some simpler polynomial.");
    Pause();
    WordWrap38("\r" "Let us examine what the perfect square of the general "
               "polynomial \\cax" + chars::HardBlank + "+" + chars::HardBlank + "b\\z would "
               "look like.  If we apply what we have learned about polynomial "
               "multiplication, we see that:");
    Locate(14, 1);
    // \x91 is the font's superscript-two code; as in the problem text, it goes through
    // SuperscriptCodesToCarets before WordWrap.
    WordWrap(SuperscriptCodesToCarets("(ax + b)" + chars::Dot + "(ax + b) = (ax)\x91 + 2(ax)b + b\x91"));
    ovPrint("");
    ovPrint("A perfect square, then, must be in");
    ovPrint("this form.");
    Pause();
    Locate(19, 1);
    ovPrint("Let's examine some polynomials and");
    ovPrint("decide if they are perfect squares.");
    ovPrint("If so, we'll learn how to factor them.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------------

void PerfectSquareTrinomials::ShowProblem()
{
    PrintAt(4, 1, "Find the square root of this");
    ovPrint("polynomial:");
    const std::string t = formatTrinomial(problem);
    rp = 7;
    // The trinomial is centred on column 20 by half its length, measured while the square is still
    // a single code character.
    cp = 20 - Len(t) / 2;
    LocateAt();
    WordWrap(SuperscriptCodesToCarets(t));
}

void PerfectSquareTrinomials::AskProblem()
{
    rp = 12;
    answerMode = -3;
    picAnswerSetParameters(3, 14, 1, 21, 0, 19.5, 50, 27, "TNR", 18);
    // Box E's long text at a smaller size.
    gAnswerFontSizeOverride = 14;
    AnswerCheck();
}

// ---- the worked example -----------------------------------------------------------------------

void PerfectSquareTrinomials::Bullet(const std::string &text)
{
    SetColor(colors::Cyan);
    ovPrints(chars::Bullet);
    SetColor(colors::White);
    // The text is indented 3 columns, so its wrapped lines stay clear of the cyan bullet.
    WordWrapIndent(text, 3);
}

void PerfectSquareTrinomials::YellowLine(const std::string &text)
{
    SetColor(colors::Yellow);
    ovPrint(text);
    SetColor(colors::White);
}

void PerfectSquareTrinomials::NotASquareNote(double r)
{
    // The red conclusion label is placed at row r, just below the line of the failed test.
    lblNotesPrepare(1, static_cast<float>(r), 6,
                    "\r\n   Conclusion: This is NOT a perfect square trinomial. \r\n", colors::White,
                    colors::Red, "", -1, 0, 12);
    lblNotesShow(1);
    Pause();
    // ExampleEnd must not return, as the [[noreturn]] declaration requires, so no caller reaches
    // the lines after a failed test.
    ExampleEnd();
}

void PerfectSquareTrinomials::TermTest(int k, double noteRow)
{
    // A failing term prints NO and ends the example inside NotASquareNote. The YES line is reached
    // only for a square: k = 9 prints "YES, 9 = 3 · 3".
    if (!isPerfectSquare(k)) {
        YellowLine("  NO, " + NumStr(k) + " is not a perfect square.");
        Pause();
        NotASquareNote(noteRow);
    }
    const std::string root = NumStr(rootOf(k));
    YellowLine("  YES, " + NumStr(k) + " = " + root + " " + chars::Dot + " " + root);
    Pause();
}

void PerfectSquareTrinomials::ExampleProblem()
{
    Locate(4, 1);
    WordWrap("Find the square root of this polynomial:");
    const std::string t = formatTrinomial(problem);
    // Centred as in ShowProblem, but on row 6.
    Locate(6, 20 - Len(t) / 2);
    WordWrap(SuperscriptCodesToCarets(t));
    Pause();
}

void PerfectSquareTrinomials::Explain()
{
    const Problem &p = problem;
    Locate(8, 1);
    Bullet(" First, we determine whether or not the \\cfirst term\\z is a perfect square.");
    Pause();
    Locate(10, 1);
    // Each test's verdict sits two rows below its bullet, with its note two rows lower: K1 is
    // judged on row 10 with its note at 12, and K3 on row 14 with its note at 16.
    TermTest(p.K1, 12);
    Locate(12, 1);
    Bullet(" Next, we determine if the \\cthird term\\z is a perfect square.");
    Pause();
    Locate(14, 1);
    TermTest(p.K3, 16);
    Locate(16, 1);
    Bullet(" Finally, we determine if the \\cmiddle term\\z equals twice the "
           "product of the square roots of the outer terms.");
    Pause();
    Locate(19, 1);
    // Both outer terms have passed by now, so rootOf gives their exact roots.
    const std::string a = NumStr(rootOf(p.K1)), b = NumStr(rootOf(p.K3));
    const std::string middle = NumStr(std::abs(p.K2));
    // The middle test compares |K2| with 2 · a · b: for 9x² - 12x + 4, 12 = 2 · 3 · 2 passes.
    if (!middleTermPasses(p)) {
        YellowLine("  NO, " + middle + " " + chars::NotEqual + " 2 " + chars::Dot + " " + a + " " +
                   chars::Dot + " " + b);
        Pause();
        NotASquareNote(21);
    }
    YellowLine("  YES, " + middle + " = 2 " + chars::Dot + " " + a + " " + chars::Dot + " " + b);
    Pause();
    Locate(20.5, 1);
    ovPrint("Now we know that the polynomial is a");
    ovPrint("perfect square.  Let's find its");
    ovPrint("square root.");
    Pause();
    // The blank bottom row rises over the working and clears it.
    Anim(24, 1, 40, 1, 1, 16, 20, 1);

    // The root is built on rows 13.5, 17.5 and 21.5; each row repeats the previous text and adds
    // one more piece.
    Locate(11, 1);
    Bullet(" First, we take the \\ysquare root\\z of the first term.");
    Pause();
    Locate(13.5, 5);
    ovPrint("(" + a + "x");
    Pause();
    Locate(15, 1);
    Bullet(" Next, we take the \\ysign\\z of the second term.");
    Pause();
    // The binomial takes the middle term's sign: 9x² - 12x + 4 gives (3x - 2).
    const std::string sign = p.K2 > 0 ? "+" : "-";
    Locate(17.5, 5);
    ovPrint("(" + a + "x " + sign);
    Pause();
    Locate(19, 1);
    Bullet(" Finally, we add the \\ysquare root\\z of the last term.");
    Pause();
    Locate(21.5, 5);
    ovPrint("(" + a + "x " + sign + " " + b + ")");
    Pause();
    // The closing note sits on the final binomial's row, and the cyan arrow points left from it
    // back at the binomial.
    lblNotesPrepare(1, 21.5f, 20, " We are done!  This is the\r  square root of the polynomial.",
                    colors::White, colors::Red, "", -1, 0, 10);
    lblNotesShow(1);
    ovDrawArrowPointingLeftWithColor(21.46, 15, colors::Cyan, 6);
    Pause();
}

} // namespace

void Perfect_Square_Trinomials()
{
    RunLessonScript<PerfectSquareTrinomials>();
}
