// The unit test of unit 6 started from the course menu as a student starts it: two problems of
// every lesson in the unit's order, each from its own seed and without a verdict, answered from
// what the student works out on the screen; the results window, the review and explanation of
// one item, the unit-test record and the menu's progress code.

#include "records/state.h"

#include "tests/support/unit_test_from_menu.h"

#include "unit06_play.h"

#include <functional>
#include <map>

namespace {

using namespace lessonplay;
using namespace unit06play;

class Unit6TestFromMenuTest : public testsupport::UnitTestFromMenuTest {};

TEST_F(Unit6TestFromMenuTest, TwoProblemsOfEveryLessonThenTheResultsAReviewAndTheRecord)
{
    const std::vector<std::string> lessons = {"Simplifying Polynomials",
                                              "Adding and Subtracting Polynomials",
                                              "Multiplying Binomials", "Dividing Polynomials"};
    const std::map<std::string, std::function<polytest::Poly()>> answer = {
        {lessons[0], simplifyingAnswer},
        {lessons[1], addingAnswer},
        {lessons[2], multiplyingAnswer},
        {lessons[3], dividingAnswer}};
    testsupport::UnitTestPlay play;
    play.unit = 6;
    play.lessons = lessons;
    play.reviewItem = 5;
    play.png = "u6_unit_test_item5.png";
    play.rightBox = [&](const std::string &title) { return boxOf(answer.at(title)()); };
    bool finalAnswer = false;
    play.atExplanationPause = [&] {
        finalAnswer = finalAnswer || panelText().find("Final Answer") != std::string::npos;
    };
    const testsupport::UnitTestOutcome out = playUnitTest(play);

    expectEveryItemHeaded(out);
    EXPECT_EQ(out.names, (std::vector<std::string>{"Simp. Polynomials", "Simp. Polynomials",
                                                   "Add/Subt Polynomials", "Add/Subt Polynomials",
                                                   "Mult Binomials", "Mult Binomials",
                                                   "Div. Polynomials", "Div. Polynomials"}));
    expectHalfRight(out, 8);
    EXPECT_TRUE(finalAnswer) << "the explanation of the Multiplying Binomials item reached its end";
    expectUnitTestRecord(6, 5, 8, 4, "T");
}

} // namespace
