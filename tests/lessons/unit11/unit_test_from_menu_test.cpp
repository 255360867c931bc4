// The unit test of unit 11 started from the course menu as a student starts it: two problems of
// each of the two radical lessons in the unit's order, each from its own seed, the odd ones
// answered right and the even ones wrong, the results window, the review and the explanation of
// a radical-expression item to its end, the unit-test record and the menu's progress code.

#include "lessons/unit11/simplifying_radical_expressions_model.h"
#include "lessons/unit11/simplifying_radicals_model.h"

#include "engine/flow/random.h"
#include "records/state.h"

#include "tests/lessons/unit11/radical_reading.h"
#include "tests/support/unit_test_from_menu.h"

namespace {

using namespace unit11play;

// The box holding the right choice of the item on the screen, from the model of its lesson
// rebuilt from the item's seed (each lesson's own tests check the screen against the problem).
int rightBox(const std::string &title)
{
    return testsupport::fromItemSeed([&] {
        if (title == "Simplifying Radicals") {
            auto p = simplifying_radicals::generateProblem();
            simplifying_radicals::makeChoices(p);
            return testsupport::boxOf(p.order, p.rightChoice);
        }
        auto p = simplifying_radical_expressions::generateProblem();
        simplifying_radical_expressions::makeChoices(p);
        // Box E stands for the choice the order puts fifth.
        for (int k = 1; k <= 5; ++k)
            if (p.order[std::size_t(k)] == 1)
                return k;
        return 0;
    });
}

class Unit11TestFromMenuTest : public testsupport::UnitTestFromMenuTest {};

TEST_F(Unit11TestFromMenuTest, TwoProblemsOfEveryLessonThenTheResultsAReviewAndTheRecord)
{
    testsupport::UnitTestPlay play;
    play.unit = 11;
    play.lessons = {"Simplifying Radicals", "Simplifying Radical Expressions"};
    play.reviewItem = 3;
    play.png = "unit11_test_item3.png";
    play.rightBox = rightBox;
    play.readAsked = play.readReviewed = play.readExplained = crossedProblemShown;
    const testsupport::UnitTestOutcome out = playUnitTest(play);

    expectEveryItemHeaded(out);
    expectHalfRight(out, 4);
    expectReviewShowsAsked(out);
    EXPECT_EQ(out.asked[0], kRoot) << out.asked;
    EXPECT_NE(out.asked.find('/'), std::string::npos) << out.asked;
    expectUnitTestRecord(11, 3, 4, 2, "T");
}

} // namespace
