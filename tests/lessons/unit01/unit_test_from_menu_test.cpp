// The unit test of unit 1 started from the course menu as a student starts it: the start dialog
// with two problems per lesson, ten items asked by the five lessons in the unit's order, each
// from its own seed and without a verdict, the results window with its rows and percent, the
// review and explanation of one item, the unit-test record and the menu's progress code.

#include "lessons/unit01/number_line_and_absolute_value_model.h"
#include "lessons/unit01/order_of_operations_model.h"
#include "lessons/unit01/scientific_notation_model.h"
#include "lessons/unit01/variables_and_expressions_model.h"

#include "engine/flow/random.h"
#include "engine/text/textgrid.h"
#include "records/state.h"

#include "tests/support/unit_test_from_menu.h"

#include "order_of_operations_eval.h"


namespace {

using namespace lessonplay;

// A choice text as the answer boxes show it: raised codes as their plain characters, without
// blanks and times signs.
std::string plain(const std::string &s)
{
    std::string out;
    for (char ch : s) {
        const int code = static_cast<unsigned char>(ch);
        if (ch == ' ' || code == 141)
            continue;
        if (code >= 143 && code <= 152)
            out += static_cast<char>('0' + code - 143);
        else if (code == 130)
            out += '-';
        else
            out += ch;
    }
    return out;
}

// The box holding the right answer of the item on the screen, from a model of its lesson
// rebuilt from the item's seed (the lessons' own tests check the models against the screen);
// 0 when the test does not work it out.
int rightBox(const std::string &title)
{
    return testsupport::fromItemSeed([&] {
        int box = 0;
        if (title == "Order of Operations") {
            const order_of_operations::Problem e = order_of_operations::generateProblem();
            const std::string text = order_of_operations::expressionText(e.expression);
            box = boxShowing(std::to_string(ootest::evaluateText(text)));
            if (box == 0)
                box = 5;
        } else if (title == "Variables and Expressions") {
            auto p = variables_and_expressions::generateAskedProblem();
            variables_and_expressions::makeChoices(p);
            box = p.rightChoice;
        } else if (title == "The Number Line and Absolute Value") {
            auto p = number_line_and_absolute_value::generateProblem();
            number_line_and_absolute_value::makeChoices(p);
            box = p.kind == 1 ? p.rightChoice : boxShowing(p.choice[static_cast<std::size_t>(p.rightChoice)]);
        } else if (title == "Scientific Notation") {
            const auto p = scientific_notation::generateProblem();
            for (int k = 1; k <= 5; ++k) {
                std::string shown;
                for (const auto &r : frmPR().picAnswer(k).surface().transcript())
                    shown += r.text;
                if (plain(shown) == plain(p.choice[1]))
                    box = k;
            }
        }
        return box;
    });
}

class Unit1TestFromMenuTest : public testsupport::UnitTestFromMenuTest {};

TEST_F(Unit1TestFromMenuTest, TwoProblemsOfEveryLessonThenTheResultsAReviewAndTheRecord)
{
    // Items 1 and 2 of every lesson: the first answered right, the second wrong; Using
    // Exponents (worked out by its own tests) gets box A.
    testsupport::UnitTestPlay play;
    play.unit = 1;
    play.lessons = {"Order of Operations", "Using Exponents", "Variables and Expressions",
                    "The Number Line and Absolute Value", "Scientific Notation"};
    play.reviewItem = 6;
    play.png = "unit1_test_item6.png";
    play.rightBox = rightBox;
    play.readAsked = play.readReviewed = [] {
        std::string last;
        for (const auto &r : textsAtY(gridPixelY(6)))
            last = r.text;
        return last;
    };
    std::string finalLine;
    play.atExplanationPause = [&] {
        if (frmPR().picNotes(1).visible())
            for (const auto &r : textsAtY(gridPixelY(7)))
                finalLine = r.text;
    };
    const testsupport::UnitTestOutcome out = playUnitTest(play);

    // Every lesson but the number line heads its problem screen.
    for (const auto &[item, headed] : out.headed)
        EXPECT_EQ(headed, item != 7 && item != 8) << "item " << item;
    EXPECT_EQ(out.names, (std::vector<std::string>{"Order of Operations", "Order of Operations",
                                                   "Using Exponents", "Using Exponents",
                                                   "Variables and Exp.", "Variables and Exp.",
                                                   "The Number Line", "The Number Line",
                                                   "Scientific Notation", "Scientific Notation"}));
    EXPECT_EQ(out.expected.size(), 8u);
    const int correct = out.correct;
    const int p = static_cast<int>(correct * 10 + 0.5000001);
    EXPECT_EQ(out.percent, " Percent Correct: " + std::to_string(p) + "% (" +
                               std::to_string(correct) + " out of 10)");

    // The review and the explanation worked the item's own expression to its value.
    EXPECT_FALSE(out.asked.empty());
    EXPECT_EQ(out.reviewed, out.asked);
    EXPECT_FALSE(finalLine.empty());

    // Back at the menu: the unit-test record (unit 1 + 50, entry 6, 10 asked) and its code.
    expectUnitTestRecord(1, 6, 10, correct, correct >= 6 ? "C" : "T");
}

} // namespace
