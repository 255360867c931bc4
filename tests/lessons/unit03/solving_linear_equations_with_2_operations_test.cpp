// "Solving Linear Equations with 2 Operations" played by the scripted student through the real
// lesson window: the two concept screens, an example solved in two steps to "letter = value" and
// begun again, practice answered right and wrong with "Try problem again" and the explanation
// (of the same equation), a lesson test with its results and record; a unit-test item and its
// explanation from the item's seed, among them a = -1; diagnostic item 28 from its fixed seed.
// The equations are read from the panel and solved here.

#include "lessons/unit03/solving_linear_equations_with_2_operations.h"
#include "lessons/unit03/solving_linear_equations_with_2_operations_model.h"

#include "tests/lessons/unit03/unit03_play.h"

#include <string>

namespace {

using namespace lessonplay;
namespace model = solving_linear_equations_2;

// A seed whose equation has the coefficient -1 (the widened product "(-1·-1)").
int minusOneSeed()
{
    for (int seed = 1;; ++seed) {
        UseRandomSeed(seed);
        if (model::generateProblem().a == -1)
            return seed;
    }
}

// The box of the right answer, found from the screen's seed.
int rightBox(const std::string &shown)
{
    return unit03::rightBox(shown, &model::generateProblem, &model::makeChoices, &model::leftSide,
                            &model::rightSide);
}

std::string equationOfSeed(int seed)
{
    UseRandomSeed(seed);
    const model::Problem p = model::generateProblem();
    return model::leftSide(p) + " = " + model::rightSide(p);
}

class TwoOperationsLessonTest : public unit03::EquationLessonTest {
protected:
    const EquationLesson lesson = {
        5,
        "Solving Linear Equations With 2 Operations",
        "Solving Linear Equations with 2 Operations",
        Solving_Linear_Equations_With_2_Operations,
        ".",
        "None ofthe above",
        rightBox,
        equationOfSeed,
        5,
        "u3b_l5_concept2.png",
        [] { return gScreenNum == 2 && panelText().find("examples") != std::string::npos; },
        "u3b_l5_problem.png",
        "u3b_l5_example.png",
    };
};

TEST_F(TwoOperationsLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    playsConceptExamplesPracticeAndALessonTest(lesson);
}

// Both kinds of step, from fixed seeds, worked to their solution: the addition step with its
// inserted opposite, the multiplication step with the reciprocal.
TEST_F(TwoOperationsLessonTest, AUnitTestItemIsAskedThenExplainedFromItsSeed)
{
    unitTestItemsAreAskedThenExplained(lesson, {4321, 77, 1234, 9, minusOneSeed()});
}

TEST_F(TwoOperationsLessonTest, DiagnosticItem28AsksTheSameProblemOfEveryStudent)
{
    for (int round = 0; round < 2; ++round) {
        startDiagnosticItem(28);
        std::string shown;
        answerWhenAsked(13, Answer::Wrong, [&] {
            shown = unit03::shownEquation();
            EXPECT_NE(panelText().find("Diagnostic Test Problem 28"), std::string::npos);
            return rightBox(shown);
        }, "answer diagnostic item 28 wrong");
        playOneCall(Solving_Linear_Equations_With_2_Operations);
        EXPECT_EQ(shown, equationOfSeed(16678));
        EXPECT_EQ(gRestartLesson, 1);
        EXPECT_EQ(gDiagnosticItem, 29);
        EXPECT_FALSE(gDiagnosticItems(28, 3).empty());
        EXPECT_NE(gDiagnosticItems(28, 3), gDiagnosticItems(28, 4));
    }
}

} // namespace
