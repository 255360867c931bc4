/*
 * Defines the concept part of the "Adding Fractions" lesson as a private subclass of
 * FractionSumLesson, constructed with 1, whose constructor registers three screens to be played in
 * the listed order; no other lesson phase is overridden here. Each screen places text with Locate
 * at fixed rows and waits on Pause between steps. Fractions are drawn as three text rows:
 * numerators, dashes for bars, denominators.
 */
#include "lessons/fractions/adding_fractions.h"

#include "lessons/fractions/fraction_sums_lesson.h"

#include "engine/flow/lesson_kit.h"

namespace {

class AddingFractions : public FractionSumLesson {
public:
    AddingFractions() : FractionSumLesson(1)
    {
        ListConceptScreens({&AddingFractions::Screen1, &AddingFractions::Screen2, &AddingFractions::Screen3});
    }

protected:
    std::string LessonTitle() const override { return "Adding Fractions"; }

private:
    void Screen1();
    void Screen2();
    void Screen3();
};

void AddingFractions::Screen1()
{
    Locate(3, 1);
    WordWrap("If two fractions have the same denominator, it is easy to see what it means to add them:");
    Pause();
    // Each fraction needs three rows, so the six lines form two sentences: rows 7 to 9 state 2/7 +
    // 3/7, and rows 10 to 12 put 5/7 into the gap of "which is - of the whole".
    Locate(7, 1);
    for (const char *line : {"2   3       2                   3", "- + - means - of the whole plus - of",
                             "7   7       7                   7", "                    5",
                             "the whole, which is - of the whole.", "                    7"})
        ovPrint(line);
    Pause();
    Locate(14, 1);
    for (const char *line : {"         2   3   5", "That is, - + - = -.", "         7   7   7"})
        ovPrint(line);
    Pause();
    Locate(18, 1);
    WordWrap("\\yRULE:\\z  If two fractions have the same denominator, then their sum is a fraction.  Its "
             "denominator is the same as the other denominators, and its numerator is the sum of the two "
             "numerators.");
    Pause();
}

void AddingFractions::Screen2()
{
    Locate(3, 1);
    WordWrap("However, as you might have guessed, not all fractions you might want to add will have the same "
             "denominator.");
    Pause();
    Locate(7, 1);
    WordWrap("Something must be done to the fractions so that we can add them.");
    Pause();
}

void AddingFractions::Screen3()
{
    Locate(3, 1);
    WordWrap(std::string("As you did when you compared two non-equivalent fractions, find the ") +
             "LCD of the two fractions.");
    Pause();
    Locate(7, 1);
    WordWrap("Convert each fraction to an equivalent fraction with the LCD as its denominator.");
    Pause();
    Locate(11, 1);
    WordWrap("Since the fractions now have the same denominator, they can easily be added.");
    Pause();
    Locate(15, 1);
    ovPrint("As a general rule,");
    ovPrint();
    for (const char *line : {"a   b   a + b       a   b   a - b", "- + - =        and  - - - =",
                             "c   c     c         c   c     c"})
        ovPrint(std::string("  ") + line);
    // Longer bars under a + b and a - b.
    for (double y : {140.0, 140.5}) {
        PlotLine(71, y, 104, y);
        PlotLine(211, y, 244, y);
    }
    Pause();
}

} // namespace

void Adding_Fractions()
{
    RunLessonScript<AddingFractions>();
}
