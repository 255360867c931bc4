// "Solving More Complex Linear Equations" played by the scripted student through the real lesson
// window: the concept screen, an example solved in three steps to "letter = value" and begun
// again, practice answered right and wrong with "Try problem again" and the explanation (of the
// same equation), a lesson test with its results and record; unit-test items and their
// explanations from their seeds, among them b = 1 and b = -1. The equations are read from the
// panel and solved here.

#include "lessons/unit03/solving_more_complex_linear_equations.h"
#include "lessons/unit03/solving_more_complex_linear_equations_model.h"

#include "tests/lessons/unit03/unit03_play.h"

#include <string>

namespace {

using namespace lessonplay;
namespace model = solving_more_complex_linear_equations;

// A seed whose equation has the right coefficient b.
int seedWithRightCoefficient(int b)
{
    for (int seed = 1;; ++seed) {
        UseRandomSeed(seed);
        if (model::generateProblem().b == b)
            return seed;
    }
}

class MoreComplexLessonTest : public unit03::EquationLessonTest {
protected:
    const EquationLesson lesson = {
        6,
        "Solving More Complex Linear Equations",
        "Solving More Complex Linear Equations",
        Solving_More_Complex_Linear_Equations,
        ".",
        "None ofthe above",
        [](const std::string &shown) {
            return unit03::rightBox(shown, &model::generateProblem, &model::makeChoices,
                                    &model::leftSide, &model::rightSide);
        },
        [](int seed) {
            UseRandomSeed(seed);
            const model::Problem p = model::generateProblem();
            return model::leftSide(p) + " = " + model::rightSide(p);
        },
        2,
        "u3b_l6_concept1.png",
        [] { return gScreenNum == 1 && panelText().find("complex linear") != std::string::npos; },
        "u3b_l6_problem.png",
        "u3b_l6_example.png",
    };
};

TEST_F(MoreComplexLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    playsConceptExamplesPracticeAndALessonTest(lesson);
}

// Both kinds of step, from fixed seeds, worked to their solution: the addition step with its
// inserted opposite, the multiplication step with the reciprocal.
TEST_F(MoreComplexLessonTest, AUnitTestItemIsAskedThenExplainedFromItsSeed)
{
    unitTestItemsAreAskedThenExplained(
        lesson, {4321, 77, seedWithRightCoefficient(1), seedWithRightCoefficient(-1)});
}

} // namespace
