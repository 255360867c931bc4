// "Solving Linear Equations With 1 Operation" played by the scripted student through the real
// lesson window: the three concept screens, an example solved to "letter = value" and begun
// again, practice answered right and wrong with "Try problem again" and the explanation (of the
// same equation), a lesson test with its results and record; a unit-test item and its
// explanation from the item's seed. The equations are read from the panel and solved here.

#include "lessons/unit03/solving_linear_equations_with_1_operation.h"
#include "lessons/unit03/solving_linear_equations_with_1_operation_model.h"

#include "tests/lessons/unit03/unit03_play.h"

#include <string>

namespace {

using namespace lessonplay;
namespace model = solving_linear_equations_1;

class OneOperationLessonTest : public unit03::EquationLessonTest {
protected:
    const EquationLesson lesson = {
        4,
        "Solving Linear Equations With 1 Operation",
        "Solving Linear Equations With 1 Operation",
        Solving_Linear_Equations_With_1_Operation,
        ":",
        "None of the above",
        // The box that shows the solution worked out here; box E when none does.
        [](const std::string &shown) {
            const int box = boxShowing(unit03::solve(shown));
            return box == 0 ? 5 : box;
        },
        [](int seed) {
            UseRandomSeed(seed);
            const model::Problem p = model::generateProblem();
            return model::leftSide(p) + " = " + model::rightSide(p);
        },
        25,
        "u3b_l4_concept3.png",
        [] {
            return gScreenNum == 3 &&
                panelText().find("b  a             a  b") != std::string::npos;
        },
        "u3b_l4_problem.png",
        "u3b_l4_example.png",
    };
};

TEST_F(OneOperationLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    playsConceptExamplesPracticeAndALessonTest(lesson);
}

// Both kinds of step, from fixed seeds, worked to their solution: the addition step with its
// inserted opposite, the multiplication step with the reciprocal.
TEST_F(OneOperationLessonTest, AUnitTestItemIsAskedThenExplainedFromItsSeed)
{
    unitTestItemsAreAskedThenExplained(lesson, {4321, 77, 1234, 9});
}

} // namespace
