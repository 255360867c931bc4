/*
 * Plays Subtracting Fractions as a FractionSumLesson constructed with -1. The class overrides only
 * the title and lists one concept screen, so everything else it plays comes from that base.
 */
#include "lessons/fractions/subtracting_fractions.h"

#include "lessons/fractions/fraction_sums_lesson.h"

#include "engine/flow/lesson_kit.h"

namespace {

class SubtractingFractions : public FractionSumLesson {
public:
    SubtractingFractions() : FractionSumLesson(-1) { ListConceptScreens({&SubtractingFractions::Screen1}); }

protected:
    std::string LessonTitle() const override { return "Subtracting Fractions"; }

private:
    void Screen1();
};

void SubtractingFractions::Screen1()
{
    Locate(3, 1);
    WordWrap38("In an earlier lesson we practiced adding fractions.");
    Pause();
    Locate(6, 1);
    WordWrap38("When \\ysubtracting fractions\\z we use a similar method.  If the fractions do not have the same "
               "denominator then we must first rewrite each fraction so the fractions have the same "
               "denominator.");
    Pause();
    Locate(13, 1);
    WordWrap38("Now let's practice subtracting fractions.");
    Pause();
}

} // namespace

void Subtracting_Fractions()
{
    // This is the procedure the dispatch table lists for SUBTRACTING FRACTIONS.
    RunLessonScript<SubtractingFractions>();
}
