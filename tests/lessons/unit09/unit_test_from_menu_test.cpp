// The unit test of unit 9 started from the course menu as a student starts it: two problems of
// each of the three lessons in the unit's order, each from its own seed, the odd ones answered
// right and the even ones wrong (the student solves the system on the screen and clicks the box
// of its solution), the results window, the review and explanation of an elimination item to its
// end, the unit-test record and the menu's progress code.

#include "records/state.h"

#include "tests/support/unit_test_from_menu.h"

#include "systems_play.h"

namespace {

using namespace systemsplay;

class Unit9TestFromMenuTest : public testsupport::UnitTestFromMenuTest {};

TEST_F(Unit9TestFromMenuTest, TwoProblemsOfEveryLessonThenTheResultsAReviewAndTheRecord)
{
    testsupport::UnitTestPlay play;
    play.unit = 9;
    play.lessons = {"Solving Systems by Graphing", "Solving Systems by Elimination",
                    "Solving Systems by Substitution"};
    play.reviewItem = 3;
    play.png = "u9_unit_test_item3.png";
    play.rightBox = [](const std::string &) { return reader().rightBox(); };
    play.readAsked = play.readReviewed = play.readExplained = shownSystem;
    std::string lastWiper;
    play.atExplanationPause = [&] { lastWiper = wiperText(); };
    const testsupport::UnitTestOutcome out = playUnitTest(play);

    expectEveryItemHeaded(out);
    expectHalfRight(out, 6);
    expectReviewShowsAsked(out);
    EXPECT_FALSE(solutionOf(out.asked).empty()) << out.asked;
    EXPECT_NE(lastWiper.find("check your solution"), std::string::npos)
        << "the explanation reached its end: " << lastWiper;
    expectUnitTestRecord(9, 4, 6, 3, "T");
}

} // namespace
