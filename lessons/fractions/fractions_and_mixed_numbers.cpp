/*
 * Plays the fractions and mixed numbers lesson through the FractionBoxLesson flow. Three concept
 * screens cover numerator, denominator, common, proper and improper fractions and mixed numbers.
 * For each item, the pie problem comes from the model, and the pie and its story are drawn. The
 * question is asked in fraction boxes, and the explanation builds eaten over pieces.
 * GenerateProblem shares gPrevDenominator and gPrevDenominatorSeed across the run and writes the
 * seed globals, so a replaced problem can be drawn again from its stored seed. Explain places its
 * rule from rp, which ShowProblem leaves at 15.
 */
#include "lessons/fractions/fractions_and_mixed_numbers.h"

#include "lessons/fractions/fraction_boxes.h"
#include "lessons/fractions/fractions_and_mixed_numbers_model.h"
#include "lessons/fractions/fractions_and_mixed_numbers_pictures.h"

#include "engine/flow/lesson_kit.h"

namespace {

using namespace fractions_and_mixed_numbers;

// The seed the generator was restarted from for this screen's new problem (types 2, 4 and 6).
int newProblemSeed()
{
    // On a test screen (type 6), each test item keeps its own seed in gRandomSeeds. Every other
    // screen type reads the single practice seed.
    return gScreenType == 6 ? gRandomSeeds(gLessonTestItem) : gRandomSeed;
}

void storeNewProblemSeed(int seed)
{
    // Writes to exactly the slot newProblemSeed reads, so the check at the end of GenerateProblem
    // sees the seed just stored.
    if (gScreenType == 6)
        gRandomSeeds(gLessonTestItem) = seed;
    else
        gRandomSeed = seed;
}

class FractionsAndMixedNumbers : public FractionBoxLesson {
public:
    FractionsAndMixedNumbers()
    {
        // The concept screens are played in the order listed.
        ListConceptScreens({&FractionsAndMixedNumbers::Screen1, &FractionsAndMixedNumbers::Screen2,
                            &FractionsAndMixedNumbers::Screen3});
    }

protected:
    std::string LessonTitle() const override { return "Fractions and Mixed Numbers"; }
    void GenerateProblem() override;
    void MakeChoices() override { makeChoices(problem); }
    void ShowProblem() override;
    void Explain() override;
    void AskProblem() override;

private:
    void Screen1();
    void Screen2();
    void Screen3();

    // Drawn by GenerateProblem and given its choices by MakeChoices; ShowProblem, AskProblem and
    // Explain read it.
    Problem problem;
};

// ---- concept screens ----------------------------------------------------------------------

void FractionsAndMixedNumbers::Screen1()
{
    Locate(3, 1);
    ovPrint("Look at the pie below.");
    DrawPie();
    DrawSlices(6, 0);
    Pause();
    Locate(16, 1);
    ovPrint("It has six parts of equal size.");
    Pause();
    Locate(17, 1);
    ovPrint("One part is less than the whole.");
    // Floods grey around the grid point (90, 68), shading the one part of six the text speaks of.
    ovPaint(PlotY8(68), PlotX8(90), platform::rgb(192, 192, 192), colors::Black);
    Pause();
    Locate(20, 1);
    ovPrints("We write this part as ");
    PrintFraction("1", "6", 2);
    Pause();
    Locate(10, 20);
    PrintFraction("1", "6", 2);
    Pause();
    // Labels 1 and 2 sit at rows 9.2 and 11.1, beside the numerator and denominator of the 1/6
    // printed at row 10, column 20; each arrow points left at its number.
    lblNotesPrepare(1, 9.2f, 25, " Number of parts ", colors::Cyan, colors::Black, std::string(), 1, 0, 12);
    lblNotesShow(1);
    ovDrawArrowPointingLeftWithColor(9.1, 23, colors::Cyan, 5);
    Pause();
    lblNotesPrepare(2, 11.1f, 25, " Total parts in the whole", colors::Cyan, colors::Black, std::string(), 1, 0,
                    12);
    lblNotesShow(2);
    ovDrawArrowPointingLeftWithColor(11, 23, colors::Cyan, 5);
    Pause();
    Locate(22.5, 1);
    WordWrap("The '1' is called the \\yNUMERATOR\\z.");
    WordWrap("The '6' is called the \\yDENOMINATOR\\z.");
    Pause();
}

void FractionsAndMixedNumbers::Screen2()
{
    Locate(3, 1);
    WordWrap38(std::string("In this tutorial, we will only deal with \\yCOMMON\\z fractions.  ") +
               "These are fractions in which both the numerator and the " + "denominator are integers.");
    Pause();
    Locate(9, 3);
    PrintFraction("3", "5", 2);
    ovPrint("  is a common fraction.");
    Pause();
    Locate(13, 2);
    // A numerator that is itself a fraction ("2/3" over "4") is the example of a fraction that is
    // not common.
    PrintFraction("2/3", "4", 4);
    WordWrap("  is \\ynot\\z a common fraction.");
    Pause();
}

void FractionsAndMixedNumbers::Screen3()
{
    Locate(3, 1);
    WordWrap("A \\yproper fraction\\z is a fraction in which the denominator is larger than the "
             "numerator.  These fractions are always less than 1.");
    Pause();
    Locate(8, 1);
    // The fraction is written as three text lines: numerator, bar and denominator.
    ovPrint("  4");
    ovPrint("  - is a proper fraction.");
    ovPrint("  9");
    Pause();
    Locate(12, 1);
    WordWrap("An \\yimproper fraction\\z is any fraction that is not a proper fraction.  Improper "
             "fractions are always greater than or equal to 1.");
    Pause();
    Locate(16, 1);
    ovPrint("  9");
    ovPrint("  - is an improper fraction.");
    ovPrint("  4");
    Pause();
    // The improper fraction takes the place of the proper one.
    AnimStep(12, 1, 40, 7, 1, 9, 0, 1);
    Locate(11, 1);
    WordWrap("A \\ymixed number\\z is a combination of an integer and a fraction.");
    Pause();
    Locate(15, 1);
    ovPrint("   3");
    ovPrint(" 1 - is a mixed number.");
    ovPrint("   4");
    Pause();
    Locate(19, 1);
    WordWrap("Since mixed numbers, like improper fractions, are always greater than or   equal to 1, "
             "they can be written as improper fractions, and improper fractions can be written as "
             "mixed numbers.");
    Pause();
}

// ---- the problem ------------------------------------------------------------------------

void FractionsAndMixedNumbers::GenerateProblem()
{
    // Every screen type draws the problem. Only types 2, 4 and 6 go on to enforce a different
    // denominator.
    problem = generateProblem();
    if (gScreenType != 2 && gScreenType != 4 && gScreenType != 6)
        return;
    // A new problem takes another denominator than the last one shown. A showing of the same seed
    // again (BEGIN EXAMPLE) is no new problem. The fresh seed is stored as the item's seed, so
    // that a retry, an explanation or a review draws this problem again.
    // When the new seed's problem repeats the denominator as well, the seeds after it are tried
    // in turn, so that the search ends however coarse the clock is.
    const bool again = newProblemSeed() == gPrevDenominatorSeed;
    // Example: the last denominator shown was 5 and this seed draws 5 again, so a fresh seed is
    // taken. Seeds after it are then tried until pieces differs from 5.
    if (!again && problem.pieces == gPrevDenominator) {
        // NewRandomSeed overwrites gRandomSeed, so the practice seed is kept here and put back for
        // a test item.
        const int practiceSeed = gRandomSeed;
        NewRandomSeed();
        int seed = gRandomSeed;
        if (gScreenType == 6)
            gRandomSeed = practiceSeed; // a test problem's seed is that item's own
        for (;;) {
            storeNewProblemSeed(seed);
            UseRandomSeed(seed);
            problem = generateProblem();
            if (problem.pieces != gPrevDenominator)
                break;
            // Wraps below 32767: seed 32766 is followed by 0.
            seed = (seed + 1) % 32767;
        }
    }
    // Recorded on every new-problem screen, including a repeat showing of the same seed.
    gPrevDenominator = problem.pieces;
    // Read after any change above, so showing this seed again matches and counts as no new
    // problem.
    gPrevDenominatorSeed = newProblemSeed();
}

void FractionsAndMixedNumbers::ShowProblem()
{
    DrawPie();
    DrawSlices(problem.pieces, problem.eaten);
    const std::array<std::string, 4> story = storyLines(problem);
    for (int i = 0; i < 4; ++i) {
        // The four story lines fill rows 7 to 10 from column 20, beside the pie.
        Locate(7 + i, 20);
        ovPrint(story[std::size_t(i)]);
    }
    // The row under the problem, where Explain starts its rule.
    rp = 15;
}

void FractionsAndMixedNumbers::AskProblem()
{
    // For each box, the callback writes the built-up fraction of choice k.
    AskInFractionBoxes(problem.boxOrder, problem.rightChoice, 16, [this](int box, std::size_t k) {
        WriteFractionChoice(box, problem.num[k], problem.den[k]);
    });
}

// ---- the example and the explanation ------------------------------------------------------

void FractionsAndMixedNumbers::Explain()
{
    // A rule across the panel under the problem.
    px1 = 0;
    // With rp 15 from ShowProblem, py1 = 8 * 14 + 3 = 115; the rule runs flat from x 0 to 279.
    py1 = 8 * (rp - 1) + 3;
    px2 = 279;
    py2 = py1;
    rp = rp + 1;
    PlotLineStep();
    Pause();
    Locate(16, 1);
    ovPrint("We have been given the following:");
    Locate(18, 1);
    ovPrint("There are " + NumStr(problem.pieces) + " total parts in the whole.");
    // Uses "part" for one slice eaten and "parts" for any other count.
    ovPrint("Also, " + problem.name() + " has eaten " + NumStr(problem.eaten) +
            (problem.eaten == 1 ? " part." : " parts."));
    Pause();
    Locate(20.4, 10);
    ovPrint("  # parts");
    Locate(22, 10);
    ovPrint("total parts");
    // The bar under "# parts" spans columns 10 to 20; the one under the numbers spans column 24
    // alone.
    ovDrawHorizLine(21.4f, 10, 20, 2);
    Pause();
    Locate(21, 22);
    ovPrint("=");
    Locate(20.4, 24);
    ovPrint(NumStr(problem.eaten));
    Locate(22, 24);
    ovPrint(NumStr(problem.pieces));
    ovDrawHorizLine(21.4f, 24, 24, 2);
    Pause();
}

} // namespace

void Fractions_and_Mixed_Numbers()
{
    // Runs one item of this lesson through the shared lesson script.
    RunLessonScript<FractionsAndMixedNumbers>();
}
