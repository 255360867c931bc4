// The unit test of unit 10 started from the course menu as a student starts it: two problems of
// each of the three inequality lessons in the unit's order, each from its own seed, the odd ones
// answered right and the even ones wrong, the results window, the review and explanation (to its
// end) of a Solving Inequalities item, the unit-test record and the menu's progress code.

#include "lessons/unit10/complex_inequalities_model.h"
#include "lessons/unit10/simple_inequalities_model.h"
#include "lessons/unit10/solving_inequalities_model.h"

#include "engine/flow/random.h"
#include "engine/flow/state.h"

#include "tests/support/unit_test_from_menu.h"

#include "solving_reading.h"
#include "unit10_play.h"

namespace {

// The box holding the right choice of the item on the screen, from the model of its lesson
// rebuilt from the item's seed (each lesson's own tests check the screen against the problem).
int rightBox(const std::string &title)
{
    return testsupport::fromItemSeed([&] {
        if (title == "Simple Inequalities") {
            // Four boxes in a fixed order.
            auto p = simple_inequalities::generateProblem();
            simple_inequalities::makeChoices(p);
            return p.rightChoice;
        }
        if (title == "Complex Inequalities") {
            auto p = complex_inequalities::generateProblem();
            complex_inequalities::makeChoices(p);
            return testsupport::boxOf(ShuffledBoxOrder(4), p.rightChoice);
        }
        if (title == "Solving Inequalities") {
            const auto p = solving_inequalities::drawProblem();
            return testsupport::boxOf(p.boxOrder, p.rightChoice);
        }
        return 0;
    });
}

// The inequality of a Solving Inequalities screen: row 7 when asked or reviewed, row 5 at the
// top of its explanation.
std::string inequalityOnScreen()
{
    const double row = gScreenType == 12 ? 5 : 7;
    std::string s = unit10play::rowText(row, 1);
    while (!s.empty() && s.front() == ' ')
        s.erase(0, 1);
    return s;
}

class Unit10TestFromMenuTest : public testsupport::UnitTestFromMenuTest {};

TEST_F(Unit10TestFromMenuTest, TwoProblemsOfEveryLessonThenTheResultsAReviewAndTheRecord)
{
    testsupport::UnitTestPlay play;
    play.unit = 10;
    play.lessons = {"Simple Inequalities", "Complex Inequalities", "Solving Inequalities"};
    play.reviewItem = 5;
    play.png = "unit10_test_item5.png";
    play.rightBox = rightBox;
    play.readAsked = play.readReviewed = play.readExplained = inequalityOnScreen;
    int pauses = 0;
    bool solved = false;
    play.atExplanationPause = [&] {
        ++pauses;
        for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
            solved = solved || r.text == " SOLUTION";
    };
    const testsupport::UnitTestOutcome out = playUnitTest(play);

    expectEveryItemHeaded(out);
    expectHalfRight(out, 6);
    expectReviewShowsAsked(out);
    EXPECT_TRUE(solvingreading::solve(solvingreading::readInequality(out.asked)).ok) << out.asked;
    EXPECT_GT(pauses, 10);
    EXPECT_TRUE(solved) << "the explanation was worked to its solution";
    expectUnitTestRecord(10, 4, 6, 3, "T");
}

} // namespace
