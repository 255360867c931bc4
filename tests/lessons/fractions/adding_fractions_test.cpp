// "Adding Fractions" played by the scripted student through the real lesson window in sections 1
// to 4: the three concept screens, an example worked through the LCD to its sum, practice
// answered wrong, tried again right and explained (the same addends, although the choices may have
// drawn new ones), a lesson test with a problem reviewed and explained, the records; and
// diagnostic item 7 twice with the same problem.

#include "lessons/fractions/adding_fractions.h"

#include "tests/lessons/fractions/fraction_sums_play.h"

namespace {

using namespace fractionsplay;

const SumLesson kAdding{"Adding Fractions", Adding_Fractions, 1, 3, 3, 7, "adding_fractions"};

class AddingFractionsTest : public FractionSumsPlayTest {};

TEST_F(AddingFractionsTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    playWholeLesson(kAdding);
}

// Explanations of unit-test items end in the sum of the addends the problem part showed for the
// same seed.
TEST_F(AddingFractionsTest, ExplanationsWorkTheProblemAskedToItsSum)
{
    explainUnitTestItems(kAdding);
}

TEST_F(AddingFractionsTest, DiagnosticItemSevenShowsTheSameProblemEveryTime)
{
    replayDiagnosticItem(kAdding);
}

} // namespace
