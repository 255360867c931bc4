// The unit test of unit 5 started from the course menu as a student starts it: two problems of
// each of the five exponent lessons in the unit's order, each from its own seed and without a
// verdict, the results window, the review and explanation of one item, the unit-test record and
// the menu's progress code.

#include "lessons/unit05/dividing_with_exponents_model.h"
#include "lessons/unit05/multiplying_with_exponents_model.h"
#include "lessons/unit05/power_of_a_monomial_model.h"
#include "lessons/unit05/power_of_a_power_model.h"
#include "lessons/unit05/power_of_a_product_model.h"

#include "engine/flow/random.h"
#include "engine/text/textgrid.h"
#include "records/state.h"

#include "tests/support/unit_test_from_menu.h"

#include "unit05_play.h"

namespace {

using namespace unit05play;

// The box holding the right choice of the item on the screen, from the model of its lesson
// rebuilt from the item's seed (each lesson's own tests check the model against the screen).
int rightBox(const std::string &title)
{
    return testsupport::fromItemSeed([&] {
        std::array<int, 6> order{};
        int right = 1;
        if (title == "Multiplying with Exponents") {
            auto p = multiplying_with_exponents::generateProblem();
            multiplying_with_exponents::makeChoices(p);
            order = multiplying_with_exponents::boxOrder();
            right = 5;
        } else if (title == "Dividing with Exponents") {
            auto p = dividing_with_exponents::generateProblem();
            dividing_with_exponents::makeChoices(p);
            order = dividing_with_exponents::boxOrder();
        } else if (title == "Power of a Product") {
            power_of_a_product::generateProblem();
            order = power_of_a_product::boxOrder();
        } else if (title == "Power of a Power") {
            power_of_a_power::generateProblem();
            order = power_of_a_power::boxOrder();
        } else if (title == "Power of a Monomial") {
            power_of_a_monomial::generateProblem();
            order = power_of_a_monomial::boxOrder();
        }
        for (int k = 1; k <= 5; ++k)
            if (order[std::size_t(k)] == right)
                return k;
        return 0;
    });
}

std::string rowText(double row)
{
    std::string s;
    for (const auto &r : textsAtY(gridPixelY(row)))
        s += r.text;
    return s;
}

class Unit5TestFromMenuTest : public testsupport::UnitTestFromMenuTest {};

TEST_F(Unit5TestFromMenuTest, TwoProblemsOfEveryLessonThenTheResultsAReviewAndTheRecord)
{
    testsupport::UnitTestPlay play;
    play.unit = 5;
    play.lessons = {"Multiplying with Exponents", "Dividing with Exponents", "Power of a Product",
                    "Power of a Power", "Power of a Monomial"};
    play.reviewItem = 6;
    play.png = "unit5_test_item6.png";
    play.rightBox = rightBox;
    play.readAsked = play.readReviewed = play.readExplained = [] { return rowText(6); };
    const testsupport::UnitTestOutcome out = playUnitTest(play);

    expectEveryItemHeaded(out);
    expectHalfRight(out, 10);
    expectReviewShowsAsked(out);
    expectUnitTestRecord(5, 6, 10, 5, "T");
}

} // namespace
