/*
 * Plays the grouping lesson on top of TrinomialLesson, which is given this lesson's
 * generateProblem and makeChoices. The class adds two concept screens, the problem layout and the
 * worked example. Explain takes the drawn Problem through the method. A wiper box of text narrates
 * each step, while the screen shows the pairs of a·c, their sums down to the matching pair, the
 * split middle term, the two groups and the factored form. The final sentence joins x and its sign
 * with hardBlank, which stays empty until StartUp sets it.
 */
#include "lessons/unit07/using_grouping_to_factor_trinomials.h"

#include "lessons/unit07/using_grouping_to_factor_trinomials_model.h"

#include "lessons/unit07/trinomial_lesson.h"

#include "engine/flow/lesson_kit.h"

#include <algorithm>
#include <string>

namespace {

using platform::Len;

using namespace using_grouping_to_factor_trinomials;

constexpr platform::Color White = colors::White;
constexpr platform::Color Black = colors::Black;
constexpr platform::Color Red = colors::Red;
constexpr platform::Color PanelBlue = colors::PanelBlue;
constexpr platform::Color PaleCyan = colors::PaleCyan;

const std::string CR = "\r";

class UsingGroupingToFactorTrinomials
    : public trinomial_choices::TrinomialLesson<Problem, &generateProblem, &makeChoices> {
public:
    // The concept screens play in the order listed here.
    UsingGroupingToFactorTrinomials()
    {
        ListConceptScreens({&UsingGroupingToFactorTrinomials::Screen1,
                            &UsingGroupingToFactorTrinomials::Screen2});
    }

protected:
    std::string LessonTitle() const override { return "Using Grouping to Factor Trinomials"; }
    // The blank that joins x and the sign in the final answer.
    void StartUp() override { hardBlank = chars::HardBlank; }
    void AskProblem() override { AskFactorisation(1, 11, 1, 21, 0, 30, 50, 20); }
    void ExampleProblem() override { ShowExampleTrinomial(5.1); }
    void Explain() override;

private:
    void Screen1();
    void Screen2();
    void NewBoxText(const std::string &s);

    std::string hardBlank;
};

// The wiper box wiped, and a new text from its first row.
void UsingGroupingToFactorTrinomials::NewBoxText(const std::string &s)
{
    // The box is cleared before each new text so nothing of the previous step stays beside it, and
    // writing restarts at the box's first row.
    wbWipe();
    wbLocate(1, 1);
    wbWordWrap(s);
}

// ---- concept screens ----------------------------------------------------------------------------

void UsingGroupingToFactorTrinomials::Screen1()
{
    At(3, 1);
    WordWrap38(std::string("In earlier lessons of this chapter we have used ") +
               "different procedures to factor different kinds of " +
               "trinomials.  There is a method that works for all " +
               "factorable trinomials.  This is the method of \\ygrouping\\z, " +
               "which is the subject of this lesson.");
    Pause();
}

void UsingGroupingToFactorTrinomials::Screen2()
{
    // A pale cyan panel behind the rule; the heading and the steps are printed over it in black
    // and red.
    ovDrawBoxFilled(2.7f, 0.5f, 20.6f, 40, PaleCyan);
    SetDontEraseBackground();
    std::string heading = "THE GROUPING METHOD OF FACTORING";
    PrintNiceHeading(0, heading, 3.8f, 3, "", -1, 0, 20, Red, Red, 0, 0);
    SetColor(Black);
    Locate(5.5, 1);
    WordWrap("  First remove any common factors. " + CR + CR +
             "  Then, for a trinomial ax^2^ + bx + c,");
    SkipLines();
    WordWrap("  1. Find integers m and n such that");
    SkipLines();
    WordWrap("     m " + chars::Dot + " n = a " + chars::Dot + " c and m + n = b");
    SkipLines();
    WordWrap("  2. Rewrite the trinomial as");
    SkipLines();
    WordWrap("     ax^2^ + mx + nx + c");
    SkipLines();
    WordWrap("  3. Apply the associative and distrib-");
    WordWrap("     utive properties to group and");
    WordWrap("     factor the polynomial in Step 2.");
    Pause();
    At(23, 1);
    SetColor(White);
    ovPrint("Let's look at some examples.");
    Pause();
}

// ---- the worked example -------------------------------------------------------------------------

void UsingGroupingToFactorTrinomials::Explain()
{
    // f holds the factor constants p, m, q, n that the last three lines of working use; a, b, c
    // and ac are the trinomial's numbers as text.
    const auto &f = problem.f;
    const std::string a = NumStr(problem.a), b = NumStr(problem.b), c = NumStr(problem.c),
                      ac = NumStr(problem.ac());
    const std::string &Dot = chars::Dot;

    wbPrepare(19, 38, 6, White, Black);
    wbShow();
    wbLocate(1, 1);
    wbWordWrap("The trinomial above is in the " + CR + "form ax^2^+bx+c, with a = " + a +
               ", b = " + b + ", " + CR + "and c = " + c + ".");
    Pause();

    // From here on, each step replaces only the wiper box's text, while the pairs and the working
    // on the screen stay until they are cleared below.
    NewBoxText("When using the grouping method of factoring, we begin by finding integers " +
               Quoted("m") + " and " + Quoted("n") + " such that" + CR);
    wbLocate(4.5, 1);
    wbWordWrap("   \\rm " + Dot + " n = a " + Dot + " c\\z and \\rm + n = b\\z.");
    Pause();

    NewBoxText("Since a = " + a + ", b = " + b + ", and c = " + c + "," + CR +
               "we want to find integers m and n" + CR + "such that:" + CR + "   m " + Dot +
               " n = a " + Dot + " c = " + a + " " + Dot + " " + c + " = " + ac + CR +
               "   m + n = b = " + b);
    Pause();

    NewBoxText("Let's start by identifying all possible values of m and n that satisfy this "
               "condition:" +
               CR + CR);
    wbLocate(4.5, 1);
    wbWordWrap("   \\rm " + Dot + " n = a " + Dot + " c = " + a + " " + Dot + " " + c + " = " + ac +
               "\\z ");
    Pause();

    At(7, 1);
    lblNotesPrepare(1, 7.5f, 5, "     Pairs, m and n     ", PaleCyan, Red, "", -1, 0, 14);
    lblNotesShow(1);
    // The pairs come two at a time and generateProblem keeps the list under twelve, so there are
    // at most ten, on rows 9 to 18, one row per pair in pairsOfAC order.
    for (std::size_t k = 0; k < problem.pairsOfAC.size(); ++k) {
        Locate(9 + static_cast<double>(k), 6);
        ovPrint(pairText(problem.pairsOfAC[k]));
    }
    Pause();

    NewBoxText("Now let's see which values of m and n satisfy this condition:");
    wbLocate(3.5, 10);
    wbWordWrap("\\rm + n = b = " + b + "\\z ");
    Pause();

    At(7, 22);
    lblNotesPrepare(2, 7.5f, 22, "      Sums, m + n      ", PaleCyan, Red, "", -1, 0, 14);
    lblNotesShow(2);
    Pause();

    // One sum per row, down to the pair whose sum is b.
    const std::size_t match = matchingPair(problem);
    int row = 8;
    // The second test keeps k inside the list. Example: 2x² + 7x + 3 has ac = 6, pairs (6, 1),
    // (-6, -1), (3, 2), (-3, -2); the first sum is 7 = b, so match is 0 and only one sum is
    // printed before the highlight.
    for (std::size_t k = 0; k <= match && k < problem.pairsOfAC.size(); ++k) {
        ++row;
        At(row, 26);
        const std::string s = NumStr(problem.pairsOfAC[k].first + problem.pairsOfAC[k].second);
        // Each sum is padded to three columns, so the sums right-align like pairText's numbers: 7
        // becomes "  7", while -12 needs no padding.
        ovPrint(platform::Space(std::max(0, 3 - Len(s))) + s);
        Pause();
    }
    // After the loop, row equals 9 + match, the row where the matching pair was listed, so the
    // inverse box highlights that pair across columns 6 to 17.
    ovDrawBoxInverse(row - 0.1, 6, row - 0.1, 17);
    const int first = problem.pairsOfAC[match].first, second = problem.pairsOfAC[match].second;

    NewBoxText("So m and n are " + NumStr(first) + " and " + NumStr(second) + ", in either order.");
    Pause();
    NewBoxText("We now rewrite the trinomial, substituting " + CoefText(first) + "x" +
               SignedCoefText(second) + "x for " + CoefText(problem.b) + "x.");
    Pause();

    // The pairs, the sums and the highlight give way to the working.
    ovDrawBoxFilled(6, 1, 21, 40, PanelBlue);
    lblNotesHide(1);
    lblNotesHide(2);
    At(7, 9);
    WordWrap("= " + CoefText(problem.a) + "x^2^" + SignedCoefText(first) + "x" +
             SignedCoefText(second) + "x " + SignedNumberText(problem.c));
    Pause();

    NewBoxText(std::string("Finally, using the associative and distributive properties, ") +
               "we group and factor.");
    Pause();
    At(9, 9);
    WordWrap("= (" + CoefText(problem.a) + "x^2^" + SignedCoefText(first) + "x) + (" +
             CoefText(second) + "x " + SignedNumberText(problem.c) + ")");
    Pause();
    // The common binomial qx + n, written once and shared by the grouped line, the factored line
    // and the final answer.
    const std::string second_binomial = CoefText(f.q) + "x " + SignedNumberText(f.n);
    At(11, 9);
    // With p = 2, m = 1, q = 1, n = 3 (2x² + 7x + 3), the groups become 2x(x + 3) + (1)(x + 3),
    // and the next line joins them as (2x + 1)(x + 3).
    WordWrap("= " + CoefText(f.p) + "x(" + second_binomial + ") + (" + NumStr(f.m) + ")(" +
             second_binomial + ")");
    Pause();
    At(13, 9);
    WordWrap("= (" + CoefText(f.p) + "x " + SignedNumberText(f.m) + ")(" + second_binomial + ")");
    Pause();

    // The closing sentence repeats the trinomial from problem.text and the two factors from f,
    // each x held to its sign by hardBlank.
    NewBoxText("So " + SuperscriptCodesToCarets(problem.text) + " can be factored as (" +
               CoefText(f.p) + "x" + hardBlank + SignedNumberText(f.m) + ")(" + CoefText(f.q) +
               "x" + hardBlank + SignedNumberText(f.n) + ").");
    Pause();
}

} // namespace

void Using_Grouping_to_Factor_Trinomials()
{
    RunLessonScript<UsingGroupingToFactorTrinomials>();
}
