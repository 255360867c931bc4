/*
 * Plays the trial-factor lesson on the shared TrinomialLesson frame, which draws the problem and
 * its choices through this lesson's model. This class adds the two concept screens, the answer
 * layout and the worked explanation. Explain walks the model's lists in order: the factor pairs of
 * a, then of c, then a table of trials that scrolls as it fills. It ends on the matching trial and
 * the factored form it gives.
 */
#include "lessons/unit07/trinomials_of_the_form_ax2_bx_c.h"

#include "lessons/unit07/trinomials_of_the_form_ax2_bx_c_model.h"

#include "lessons/unit07/trinomial_lesson.h"

#include "engine/flow/lesson_kit.h"

#include <string>

namespace {

using platform::Len;

using namespace trinomials_of_the_form_ax2_bx_c;

// The answer boxes' width in columns, two to a row.
constexpr double AnswerBoxWidth = 19.5;
constexpr platform::Color White = colors::White;
constexpr platform::Color Black = colors::Black;
constexpr platform::Color PanelBlue = colors::PanelBlue;

class TrinomialsOfTheFormAx2BxC
    : public trinomial_choices::TrinomialLesson<Problem, &generateProblem, &makeChoices> {
public:
    TrinomialsOfTheFormAx2BxC()
    {
        ListConceptScreens({&TrinomialsOfTheFormAx2BxC::Screen1, &TrinomialsOfTheFormAx2BxC::Screen2});
    }

protected:
    std::string LessonTitle() const override { return "Trinomials of the Form ax\xB2+bx+c"; }
    void StartUp() override { er = 1; }
    void AskProblem() override
    {
        // The size is measured against the same AnswerBoxWidth the boxes get, so it drops below 20
        // only when some choice would overrun a box at 20; AskFactorisation then also passes the
        // font name.
        AskFactorisation(2, 16, 1, 21, 0, AnswerBoxWidth, 50, 27,
                         trinomial_choices::answerFontSize(problem.choices, AnswerBoxWidth));
    }
    void ExampleProblem() override { ShowExampleTrinomial(5); }
    void Explain() override;

private:
    void Screen1();
    void Screen2();
    void Say(const std::string &s);
};

// A new text in the wiper box, from its first row.
void TrinomialsOfTheFormAx2BxC::Say(const std::string &s)
{
    wbLocate(1, 1);
    wbWordWrap(s);
    // Each Say waits for the student, and Explain wipes the box before the next one.
    Pause();
}

// ---- concept screens ----------------------------------------------------------------------------

void TrinomialsOfTheFormAx2BxC::Screen1()
{
    At(3, 1);
    WordWrap38(std::string("In this lesson we will learn to factor trinomials of the ") +
               "form \\yax^2^ + bx + c\\z.");
    Pause();
    At(7, 1);
    WordWrap38(std::string("As a first step, let's recall how to multiply two binomials. ") +
               "If we multiply the binomials \\y(ax+m)\\z and \\y(bx + n)\\z, " +
               "here's what we get:");
    SkipLines();
    WordWrap("  (ax+m)(bx+n) = (ab)x^2^ + (an+bm)x + mn");
    Pause();
    At(14, 1);
    WordWrap(std::string("If we examine the right hand side, we'll see that the coefficient ") +
             "of " + Quoted("x") + " is an+bm.");
    Pause();
    At(18, 1);
    WordWrap(std::string("And the constant term on the right side is mn, which is the ") +
             "product of the two constant terms on the left.");
    Pause();
}

void TrinomialsOfTheFormAx2BxC::Screen2()
{
    At(3, 1);
    WordWrap(std::string("Here are the steps we will follow to factor trinomials of ") +
             "the form ax^2^+bx+c:");
    Pause();
    SkipLines();
    WordWrapIndent(std::string("1. If the term ax^2^ is negative, remove the common factor ") +
                       "-1 to make it positive.",
                   4);
    Pause();
    WordWrapIndent("2. List the possible pairs of positive factors of a.", 4);
    Pause();
    WordWrapIndent("3. List the possible pairs of factors of c.", 4);
    Pause();
    WordWrapIndent(std::string("4. Combine pairs of factors from Steps 2 and 3 to form ") +
                       "trial binomial factors.  Determine the middle terms " +
                       "that these trial factors would produce when " + "multiplied together.",
                   4);
    Pause();
    WordWrapIndent(std::string("5. The trial factors that produce the proper middle term ") +
                       "bx are the correct factors of the original trinomial.",
                   4);
    Pause();
    SkipLines();
    ovPrint("Now let's look at some examples.");
    Pause();
}

// ---- the worked example -------------------------------------------------------------------------

void TrinomialsOfTheFormAx2BxC::Explain()
{
    const std::string a = NumStr(problem.a), c = NumStr(problem.c);
    wbPrepare(22.1f, 38, 2.9f, White, Black);
    wbShow();
    Say("Let's first find the positive factors of " + a + ".");

    At(7, 1);
    ovPrint("Factors of " + a);
    // "Factors of " is 11 characters, so the underline ends at the heading's last column, Len(a) +
    // 11: for a = 12 it runs from column 1 to 13.
    ovDrawHorizLineWithColor(8, 1, static_cast<float>(Len(a) + 11), 2, White);
    // generateProblem keeps each list to 12 pairs, so rows 9 to 20 hold all of them.
    for (std::size_t k = 0; k < problem.factorsOfA.size(); ++k) {
        Locate(9 + static_cast<double>(k), 2);
        ovPrint(pairText(problem.factorsOfA[k]));
    }
    Pause();

    wbWipe();
    Say("Now let's find the factors of " + c + ".");
    At(7, 15);
    ovPrint("Factors of " + c);
    // The heading starts at column 15, so it ends at 15 + 11 + Len(c) - 1 = 25 + Len(c): for c =
    // -6, column 27.
    ovDrawHorizLineWithColor(8, 15, static_cast<float>(25 + Len(c)), 2, White);
    for (std::size_t k = 0; k < problem.factorsOfC.size(); ++k) {
        Locate(9 + static_cast<double>(k), 16);
        ovPrint(pairText(problem.factorsOfC[k]));
    }
    Pause();

    wbWipe();
    Say("Now, let's use these two lists to check possible factors.");
    // Both lists give way to the table of trials.
    ovDrawBoxFilled(7, 1, 21, 40, PanelBlue);
    At(7, 1);
    ovPrint("Possible Factors        Middle Term");
    // Columns 1 to 16 span "Possible Factors" exactly; the second line starts at column 22, where
    // each trial's middle term is printed.
    ovDrawHorizLineWithColor(8, 1, 16, 2, White);
    ovDrawHorizLineWithColor(8, 22, 38, 2, White);
    Pause();

    // One row per trial; once the table is full it scrolls up a row for each new trial.
    int row = 8;
    const std::vector<Trial> tried = trials(problem);
    for (const Trial &t : tried) {
        // The first trial lands on row 9 and the twelfth on row 20. The thirteenth would reach row
        // 21, so the table is scrolled with AnimStep on the values assigned here and the row is
        // pinned at 20, where every later trial prints.
        ++row;
        if (row > 20) {
            rp = 10;
            cp = 1;
            wd = 40;
            ht = 11;
            dr = 1;
            ds = 1;
            sp = 80;
            er = 1;
            AnimStep();
            row = 20;
        }
        At(row, 1);
        ovPrint(trialFactorsText(t));
        Pause();
        At(row, 22);
        ovPrint(trialMiddleText(t));
        Pause();
    }
    // back() is a matching trial. The rejection rules keep p and q different: p = q means a = 1,
    // or a = p*p and b = p(m + n) share p. So a's pair of p and q and the fitting signed pair of c
    // are both listed, and trials always ends on a match.
    const Trial &found = tried.back();

    wbWipe();
    // inner + outer is b, so the sentence quotes the trinomial's own middle coefficient.
    Say("We have found two factors that give us the middle term " +
        CoefText(problem.inner + problem.outer) + "x of the trinomial.");
    wbWipe();
    Say("We need not continue, because only one pair of factors will give us a match.");
    wbWipe();
    // The found trial may order its factors differently from the drawn binomials, but its products
    // A1*A2 = a, C1*C2 = c and O + I = b make it multiply out to the same trinomial.
    Say(SuperscriptCodesToCarets("So: " + problem.text + " in factored form is (" +
                                 CoefText(found.A1) + "x" + chars::HardBlank +
                                 SignedNumberText(found.C1) + ")(" + CoefText(found.A2) + "x" +
                                 chars::HardBlank + SignedNumberText(found.C2) + ")."));
}

} // namespace

void Trinomials_of_the_Form_ax2_bx_c()
{
    RunLessonScript<TrinomialsOfTheFormAx2BxC>();
}
