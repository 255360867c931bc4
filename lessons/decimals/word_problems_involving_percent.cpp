/*
 * A lesson on discount problems built on DecimalLessonScript, fed by the model's generateProblem
 * and makeChoices, with four concept screens. ShowProblem word-wraps the model's prompt and
 * AskProblem sets up the answer panel. Explain opens a white box for the spoken steps and picks
 * one of two worked explanations by problemKind: the percent saved for kind 1, and the price paid
 * otherwise. Both print their working at fixed rows and slide finished lines up, using moveUp or
 * AnimStep, to make room for the next step.
 */
#include "lessons/decimals/word_problems_involving_percent.h"

#include "lessons/decimals/decimal_lesson.h"
#include "lessons/decimals/word_problems_involving_percent_model.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace word_problems_involving_percent;

const std::string kQuote = "\"";

class WordProblemsInvolvingPercent
    : public DecimalLessonScript<Problem, generateProblem, makeChoices> {
public:
    WordProblemsInvolvingPercent()
    {
        ListConceptScreens({&WordProblemsInvolvingPercent::Screen1, &WordProblemsInvolvingPercent::Screen2,
                            &WordProblemsInvolvingPercent::Screen3, &WordProblemsInvolvingPercent::Screen4});
    }

protected:
    std::string LessonTitle() const override { return "Word Problems Involving Percent"; }
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();
    void Screen4();
    // Each screen starts its text at row 3, column 1.
    void startScreen()
    {
        rp = 3;
        cp = 1;
        LocateAt();
    }
    // Rows 14 to 16 (or row 15 alone) move up over the lines above them.
    void moveUp(double row, double height, double rows)
    {
        // Direction 1 is up. moveUp(14, 3, 4) lifts rows 14 to 16 to rows 10 to 12, and moveUp(15,
        // 1, 5) lifts row 15 to row 10.
        AnimStep(row, 1, 40, height, 1, rows, 50, 1);
        Pause();
    }
    void explainPricePaid();
    void explainPercentSaved();
};

// ---- concept screens ----------------------------------------------------------------------

void WordProblemsInvolvingPercent::Screen1()
{
    startScreen();
    WordWrap("In this lesson we will practice solving percent problems involving discounts and "
             "markups.");
    Pause();
}

void WordProblemsInvolvingPercent::Screen2()
{
    startScreen();
    WordWrap("It is very common for a store to advertise a reduction in price in terms of a "
             "DISCOUNT.  For example, here's how an advertisement might read:");
    Pause();
    SkipLines();
    WordWrap(kQuote + "We have taken 30% off our prices!" + kQuote);
    Pause();
    SkipLines();
    WordWrap(kQuote + "30% off on all items!" + kQuote);
    Pause();
    SkipLines();
    WordWrap("This means:");
    WordWrap("Sale = Regular - 30% " + chars::Times + " Regular, or");
    WordWrap("Sale = Regular - (30/100) " + chars::Times + " Regular");
    Pause();
    SkipLines();
    WordWrap("To find the amount of money saved, multiply the regular price by the discount.");
    Pause();
    SkipLines();
    WordWrap("Once you know the amount of money saved, subtract it from the regular price to find "
             "the sale price.");
    Pause();
}

void WordProblemsInvolvingPercent::Screen3()
{
    startScreen();
    WordWrap("Sometimes a store may simply cross out the original price and write in the sale price.");
    Pause();
    SkipLines();
    WordWrap("To find the percent savings given a base (original) price and the sale price we are "
             "being charged, we must first find the amount saved.");
    Pause();
    SkipLines();
    WordWrap("base price - sale price = amount saved");
    Pause();
    Locate(14, 1);
    WordWrap("Then we use this percent equation:");
    Locate(17, 5);
    WordWraps("Percent (as decimal) = ");
    // WordWraps leaves the cursor on the same line, so the fraction follows "Percent (as decimal)
    // = ".
    PrintFraction("Amount", "Base");
    Pause();
}

void WordProblemsInvolvingPercent::Screen4()
{
    startScreen();
    ovPrint("Now let's look at some examples.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------

void WordProblemsInvolvingPercent::ShowProblem()
{
    Locate(4, 1);
    WordWrap(prompt(problem));
}

void WordProblemsInvolvingPercent::AskProblem()
{
    answerMode = 2;
    rp = 10;
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    AnswerCheck();
}

// ---- the explanations -------------------------------------------------------------------------

void WordProblemsInvolvingPercent::Explain()
{
    Pause();
    wbPrepare(18, 37, 4, colors::White, colors::Black);
    wbShow();
    // Kind 1 asks for the percent saved; kind 0 asks for the price paid.
    if (problem.problemKind == 1)
        explainPercentSaved();
    else
        explainPricePaid();
}

void WordProblemsInvolvingPercent::explainPricePaid()
{
    const std::string percent = NumStr(problem.percentOff);
    const std::string regular = dollars(problem.regularCents);
    const std::string saved = dollars(problem.savedCents());
    const std::string x = " " + chars::Times + " ";
    // For kind 0 the regular price runs from 2500 to 7500 cents, so its text has six characters
    // and left comes to 3. The longer lines start there, while the short ones start at column 12.
    const double left = 9 - double(regular.size());
    wbWordWrap("In order to solve this problem, we must first figure out how much " +
               problem.buyerName + " saved.");
    Pause();
    sayAndPause("We want to find the amount that is " + percent + "% of the base " + regular + ".");
    Locate(11, 12);
    ovPrint(percent + "%");
    Pause();
    sayAndPause("Convert the percent to a ratio.");
    // "30%" printed at column 12 ends at column 12 + 2, so "= " starts at column 16, after one
    // blank.
    Locate(11, 12 + double(percent.size()) + 2);
    ovPrints("= ");
    PrintFraction(percent, "100");
    Pause();
    sayAndPause(regular + " is the base, and " + kQuote + "n" + kQuote +
        " is the unknown amount.  We set up a proportion.");
    Locate(15, 12);
    PrintFraction(percent, "100");
    ovPrints(" = ");
    PrintFraction("n", regular);
    Pause();
    // The proportion at rows 14 to 16 rises over the earlier lines, so the next step can be
    // written in its place.
    moveUp(14, 3, 4);
    sayAndPause("Multiply both sides of the equation by " + regular + " to remove it from the denominator.");
    Locate(15, left);
    ovPrints(regular + x);
    PrintFraction(percent, "100");
    ovPrints(" = " + regular + x);
    PrintFraction("n", regular);
    Pause();
    moveUp(14, 3, 4);
    sayAndPause("Now simplify.");
    Locate(15, 12);
    ovPrint(saved + " = n");
    Pause();
    moveUp(15, 1, 5);
    rp = 10;
    sayAndPause("We can subtract the amount saved from the original cost to find the amount " +
        problem.buyerName + " paid.");
    Locate(12, left);
    ovPrint(regular + " - " + saved + " = Amount Paid");
    Pause();
    Locate(14, left);
    ovPrint(regular + " - " + saved + " = " + dollars(problem.paidCents()));
    Pause();
    sayAndPause(problem.buyerName + " paid " + dollars(problem.paidCents()) + " for the " + problem.itemName + ".");
}

void WordProblemsInvolvingPercent::explainPercentSaved()
{
    // The amount saved is taken from the sale price that the prompt shows. For a regular price of
    // 15000 cents and a sale price of 10500, it is 4500 cents, the decimal is .3, and the percent
    // is 30%.
    const long savedCents = problem.regularCents - problem.saleCents;
    const std::string regular = dollars(problem.regularCents);
    const std::string saved = dollars(savedCents);
    const double decimalSaved = double(savedCents) / double(problem.regularCents);
    wbWordWrap("Find the amount saved.");
    Pause();
    Locate(10, 8);
    ovPrint(regular + " - " + dollars(problem.saleCents) + " = " + saved);
    Pause();
    sayAndPause("Use the values for the amount and base in the percent equation.");
    Locate(13, 1);
    ovPrints("Percent saved (as decimal) = ");
    PrintFraction(saved, regular);
    Pause();
    sayAndPause("Divide the amount by the base.");
    Locate(16, 1);
    ovPrint("Percent saved (as decimal) = " + NumStr(decimalSaved));
    Pause();
    // The result line at row 16 rises 4 rows to row 12, over the fraction; rp then follows it to
    // row 12.
    AnimStep(16, 1, 40, 1, 1, 4, 50, 1);
    // A blue line clears the top pixel row of row 12, which the move does not reach. Lower down
    // (at row 11.85) it would cut through the letters of the line just moved there.
    ovDrawHorizLineWithColor(11.5f, 1, 40, 1, colors::PanelBlue);
    rp = 12;
    Pause();
    sayAndPause("Convert the decimal into a percent.");
    const std::string percent = NumStr(100 * decimalSaved);
    Locate(14, 14);
    ovPrint("Percent saved = " + percent + "%");
    Pause();
    sayAndPause(problem.buyerName + " saved " + percent + "% on the " + problem.itemName + ".");
}

} // namespace

void Word_Problems_Involving_Percent()
{
    RunLessonScript<WordProblemsInvolvingPercent>();
}
