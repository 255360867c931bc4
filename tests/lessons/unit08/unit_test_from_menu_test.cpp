// The unit test of unit 8 started from the course menu as a student starts it: two problems of
// each of the five graphing lessons in the unit's order, each from its own seed, the odd ones
// answered right and the even ones wrong, the results window, the review and explanation of a
// coordinate-system item, the unit-test record and the menu's progress code.

#include "lessons/unit08/coordinate_system_model.h"
#include "lessons/unit08/equation_of_a_line_model.h"
#include "lessons/unit08/graphing_linear_equations_model.h"
#include "lessons/unit08/linear_equations_in_two_variables_model.h"
#include "lessons/unit08/slope_of_a_line_model.h"

#include "engine/flow/random.h"
#include "records/state.h"

#include "tests/support/graph_box.h"
#include "tests/support/unit_test_from_menu.h"

#include <array>

namespace {

using namespace lessonplay;

// The box holding the right answer of the item on the screen, from the model of its lesson
// rebuilt from the item's seed (each lesson's own tests check the screen against the problem).
int rightBox(const std::string &title)
{
    return testsupport::fromItemSeed([&] {
        if (title == "Linear Equations in Two Variables")
            // Yes in box A, No in box B.
            return linear_equations_in_two_variables::generateProblem().pairIsSolution == 1 ? 1 : 2;
        if (title == "The Coordinate System") {
            const auto p = coordinate_system::generateProblem(false);
            return testsupport::boxOf(ShuffledBoxOrder(4), p.rightChoice);
        }
        if (title == "Graphing Linear Equations")
            return graphing_linear_equations::generateProblem().rightIsA == 1 ? 1 : 2;
        if (title == "The Slope of a Line") {
            const auto p = slope_of_a_line::drawProblem();
            return testsupport::boxOf(ShuffledBoxOrder(4), p.rightChoice);
        }
        if (title == "The Equation of a Line") {
            const auto p = equation_of_a_line::generateProblem(5);
            return testsupport::boxOf(ShuffledBoxOrder(4), p.rightChoice);
        }
        return 0;
    });
}

// The rows of the lesson panel from 3.8 to 10 as the student reads them.
std::string problemRows()
{
    std::string s;
    for (const platform::TextRecord &r : panelRecords(3.8, 10, 1, 40, 12))
        s += r.text + "|";
    return s;
}

class Unit8TestFromMenuTest : public testsupport::UnitTestFromMenuTest {};

TEST_F(Unit8TestFromMenuTest, TwoProblemsOfEveryLessonThenTheResultsAReviewAndTheRecord)
{
    testsupport::UnitTestPlay play;
    play.unit = 8;
    play.lessons = {
        "Linear Equations in Two Variables",
        "The Coordinate System",
        "Graphing Linear Equations",
        "The Slope of a Line",
        "The Equation of a Line",
    };
    play.reviewItem = 3;
    play.png = "unit8_test_item3.png";
    play.rightBox = rightBox;
    play.readAsked = play.readReviewed = play.readExplained = [] {
        std::string s = problemRows();
        for (const auto &[x, y] : graphbox::dotsOn(1, platform::colors::Black, -5, 5, -3, 3, 1))
            if (x != 0 && y != 0)
                s += "A at (" + std::to_string(int(x)) + "," + std::to_string(int(y)) + ")";
        return s;
    };
    const testsupport::UnitTestOutcome out = playUnitTest(play);

    expectEveryItemHeaded(out);
    expectHalfRight(out, 10);
    expectReviewShowsAsked(out);
    EXPECT_NE(out.asked.find("of point A?"), std::string::npos) << out.asked;
    EXPECT_NE(out.asked.find("A at ("), std::string::npos) << out.asked;
    expectUnitTestRecord(8, 6, 10, 5, "T");
}

} // namespace
