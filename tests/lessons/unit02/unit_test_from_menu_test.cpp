// The unit test of unit 2 started from the course menu as a student starts it: unit 2 chosen, the
// start dialog with two problems per lesson, six items asked by the three lessons in the unit's
// order without a verdict, each worked out by the student from the screen; the results window,
// the review and explanation of one item (the same equation), the unit-test record and the
// menu's progress code.

#include "records/state.h"

#include "tests/support/unit_test_from_menu.h"

#include "identity_eval.h"
#include "property_tree.h"
#include "unit2_play.h"

namespace {

using namespace unit2play;

std::string boxIdentity(int k)
{
    return boxCodes(k);
}

// The box holding the right answer of the item on the screen, worked out from what it shows.
int rightBox(const std::string &title)
{
    if (title == "The Distributive Property") {
        int box = 5;
        for (int k = 1; k <= 4; ++k)
            if (!identityeval::holds(boxIdentity(k)))
                box = k;
        return box;
    }
    const bool add = title == "Properties of Addition";
    const auto admitted = proptree::admittedTexts(textAt(7, 10), add ? '+' : '\xF8', add ? 0 : 1,
                                                  add ? "Additive Identity" : "Multip. Identity");
    if (admitted.size() != 1)
        return 0;
    for (int k = 1; k <= 4; ++k)
        if (boxText(k) == *admitted.begin())
            return k;
    return 5;
}

class Unit2TestFromMenuTest : public testsupport::UnitTestFromMenuTest {};

TEST_F(Unit2TestFromMenuTest, TwoProblemsOfEveryLessonThenTheResultsAReviewAndTheRecord)
{
    testsupport::UnitTestPlay play;
    play.unit = 2;
    play.lessons = {"Properties of Addition", "Properties of Multiplication",
                    "The Distributive Property"};
    play.reviewItem = 1;
    play.png = "unit2_test_item1.png";
    play.rightBox = rightBox;
    play.readAsked = play.readReviewed = [] { return textAt(7, 10); };
    play.readExplained = [] { return textAt(5, 10); };
    const testsupport::UnitTestOutcome out = playUnitTest(play);

    expectEveryItemHeaded(out);
    EXPECT_EQ(out.names, (std::vector<std::string>{"Prop. of Addition", "Prop. of Addition",
                                                   "Prop. of Mult.", "Prop. of Mult.",
                                                   "Distributive Prop.", "Distributive Prop."}));
    expectHalfRight(out, 6);
    expectReviewShowsAsked(out);
    expectUnitTestRecord(2, 4, 6, 3, "T");
}

} // namespace
