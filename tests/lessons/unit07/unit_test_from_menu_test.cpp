// The unit test of unit 7 started from the course menu as a student starts it: two problems of
// each of the seven factoring lessons in the unit's order, each from its own seed, the odd ones
// answered right and the even ones wrong, the results window, the review and explanation of a
// difference-of-two-squares item, the unit-test record and the menu's progress code.

#include "lessons/unit07/difference_of_two_squares_model.h"
#include "lessons/unit07/perfect_square_trinomials_model.h"
#include "lessons/unit07/prime_factorization_model.h"
#include "lessons/unit07/removing_the_greatest_common_factor_model.h"
#include "lessons/unit07/trinomials_of_the_form_ax2_bx_c_model.h"
#include "lessons/unit07/trinomials_of_the_form_x2_bx_c_model.h"
#include "lessons/unit07/using_grouping_to_factor_trinomials_model.h"

#include "engine/flow/random.h"
#include "records/state.h"

#include "tests/support/unit_test_from_menu.h"

#include "factoring_play.h"

#include <array>

namespace {

using namespace factoringplay;

// The box holding the right choice of the item on the screen, from the model of its lesson
// rebuilt from the item's seed (each lesson's own tests check the screen against the problem).
int rightBox(const std::string &title)
{
    return testsupport::fromItemSeed([&] {
        int box = 0;
        if (title == "Prime Factorization") {
            const auto p = prime_factorization::generateProblem();
            box = testsupport::boxOf(ShuffledBoxOrder(4), prime_factorization::makeChoices(p).right);
        } else if (title == "Removing the Greatest Common Factor") {
            const auto p = removing_the_greatest_common_factor::generateProblem();
            box = testsupport::boxOf(ShuffledBoxOrder(4), removing_the_greatest_common_factor::makeChoices(p).right);
        } else if (title == "Trinomials of the Form x\xB2+bx+c") {
            trinomials_x2_bx_c::Problem p;
            p.t = trinomials_x2_bx_c::generateTrinomial();
            trinomials_x2_bx_c::makeChoices(p);
            box = testsupport::boxOf(ShuffledBoxOrder(4), p.rightChoice);
        } else if (title == "Trinomials of the Form ax\xB2+bx+c") {
            auto p = trinomials_of_the_form_ax2_bx_c::generateProblem();
            trinomials_of_the_form_ax2_bx_c::makeChoices(p);
            box = testsupport::boxOf(ShuffledBoxOrder(4), p.choices.right);
        } else if (title == "Perfect Square Trinomials") {
            // The boxes stand in the model's order, "Not a perfect square trinomial" in box E.
            auto p = perfect_square_trinomials::generateProblem();
            perfect_square_trinomials::makeChoices(p);
            box = p.rightChoice;
        } else if (title == "Difference of Two Squares") {
            auto p = difference_of_two_squares::generateProblem();
            difference_of_two_squares::makeChoices(p);
            box = testsupport::boxOf(ShuffledBoxOrder(4), p.rightChoice);
        } else if (title == "Using Grouping to Factor Trinomials") {
            auto p = using_grouping_to_factor_trinomials::generateProblem();
            using_grouping_to_factor_trinomials::makeChoices(p);
            box = testsupport::boxOf(ShuffledBoxOrder(4), p.choices.right);
        }
        return box;
    });
}

class Unit7TestFromMenuTest : public testsupport::UnitTestFromMenuTest {};

TEST_F(Unit7TestFromMenuTest, TwoProblemsOfEveryLessonThenTheResultsAReviewAndTheRecord)
{
    testsupport::UnitTestPlay play;
    play.unit = 7;
    play.lessons = {
        "Prime Factorization",
        "Removing the Greatest Common Factor",
        "Trinomials of the Form x\xB2+bx+c",
        "Trinomials of the Form ax\xB2+bx+c",
        "Perfect Square Trinomials",
        "Difference of Two Squares",
        "Using Grouping to Factor Trinomials",
    };
    play.reviewItem = 11;
    play.png = "unit7_test_item11.png";
    play.rightBox = rightBox;
    play.readAsked = play.readReviewed = play.readExplained = [] {
        return panelMarkup(5, 5, 1, 40);
    };
    const testsupport::UnitTestOutcome out = playUnitTest(play);

    expectEveryItemHeaded(out);
    expectHalfRight(out, 14);
    expectReviewShowsAsked(out);
    EXPECT_NE(out.asked.find("Factor: "), std::string::npos) << out.asked;
    expectUnitTestRecord(7, 8, 14, 7, "T");
}

} // namespace
