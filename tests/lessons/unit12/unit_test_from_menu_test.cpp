// The unit test of unit 12 started from the course menu as a student starts it: two problems of
// each of the three quadratic-equation lessons in the unit's order, each from its own seed, the
// odd ones answered right and the even ones wrong, the results window, the review and explanation
// of a quadratic-formula item, the unit-test record and the menu's progress code.

#include "lessons/unit12/completing_the_square_model.h"
#include "lessons/unit12/quadratic_formula_model.h"
#include "lessons/unit12/solving_quadratic_equations_model.h"

#include "engine/flow/random.h"
#include "engine/flow/state.h"

#include "tests/lessons/unit05/unit05_play.h"
#include "tests/support/unit_test_from_menu.h"

namespace {

// The box holding the right answer of the item on the screen, from the model of its lesson
// rebuilt from the item's seed (each lesson's own tests check the screen against the problem).
int rightBox(const std::string &title)
{
    return testsupport::fromItemSeed([&] {
        if (title == "Solving Quadratic Equations") {
            auto p = solving_quadratic_equations::generateProblem();
            solving_quadratic_equations::makeChoices(p);
            return testsupport::boxOf(ShuffledBoxOrder(4), p.rightChoice);
        }
        if (title == "Completing the Square") {
            auto p = completing_the_square::generateProblem();
            completing_the_square::makeChoices(p);
            return completing_the_square::rightBox(p);
        }
        if (title == "The Quadratic Formula")
            return quadratic_formula::rightBox(quadratic_formula::drawProblem());
        return 0;
    });
}

// The equation of a quadratic-formula item: row 7 of the problem, row 6 of its explanation.
std::string equationShown()
{
    const int t = static_cast<int>(gScreenType);
    const double row = (t == 3 || t == 4 || t == 8 || t == 12) ? 6 : 7;
    return unit05play::panelMarkup(row, row, 1, 40);
}

class Unit12TestFromMenuTest : public testsupport::UnitTestFromMenuTest {};

TEST_F(Unit12TestFromMenuTest, TwoProblemsOfEveryLessonThenTheResultsAReviewAndTheRecord)
{
    testsupport::UnitTestPlay play;
    play.unit = 12;
    play.lessons = {"Solving Quadratic Equations", "Completing the Square", "The Quadratic Formula"};
    play.reviewItem = 5;
    play.png = "unit12_test_item5.png";
    play.rightBox = rightBox;
    play.readAsked = play.readReviewed = play.readExplained = equationShown;
    const testsupport::UnitTestOutcome out = playUnitTest(play);

    expectEveryItemHeaded(out);
    expectHalfRight(out, 6);
    expectReviewShowsAsked(out);
    EXPECT_NE(out.asked.find("x^2^"), std::string::npos) << out.asked;
    expectUnitTestRecord(12, 4, 6, 3, "T");
}

} // namespace
