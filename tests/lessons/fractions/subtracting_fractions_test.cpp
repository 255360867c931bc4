// "Subtracting Fractions" played by the scripted student through the real lesson window in
// sections 1 to 4: the concept screen, an example worked through the LCD to its difference,
// practice answered wrong, tried again right and explained (the same fractions, although the
// choices may have drawn new ones), a lesson test with a problem reviewed and explained, the
// records; and diagnostic item 8 twice with the same problem.

#include "lessons/fractions/subtracting_fractions.h"

#include "tests/lessons/fractions/fraction_sums_play.h"

namespace {

using namespace fractionsplay;

const SumLesson kSubtracting{"Subtracting Fractions", Subtracting_Fractions, -1, 1, 4, 8,
                             "subtracting_fractions"};

class SubtractingFractionsTest : public FractionSumsPlayTest {};

TEST_F(SubtractingFractionsTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    playWholeLesson(kSubtracting);
}

// Explanations of unit-test items end in the difference of the fractions the problem part showed
// for the same seed.
TEST_F(SubtractingFractionsTest, ExplanationsWorkTheProblemAskedToItsDifference)
{
    explainUnitTestItems(kSubtracting);
}

TEST_F(SubtractingFractionsTest, DiagnosticItemEightShowsTheSameProblemEveryTime)
{
    replayDiagnosticItem(kSubtracting);
}

} // namespace
