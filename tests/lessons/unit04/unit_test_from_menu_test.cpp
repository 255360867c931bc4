// The unit test of unit 4 started from the course menu as a student starts it: two problems of
// each of the six word-problem lessons in the unit's order, each from its own seed, the odd ones
// answered right and the even ones wrong, the results window, the review and explanation of a
// distance-rate-time item, the unit-test record and the menu's progress code.

#include "lessons/unit04/advanced_distance_rate_time_problems_model.h"
#include "lessons/unit04/distance_rate_time_problems_model.h"
#include "lessons/unit04/mixture_problems_model.h"
#include "lessons/unit04/simple_word_problems_model.h"
#include "lessons/unit04/translating_words_into_expressions_model.h"
#include "lessons/unit04/work_problems_model.h"

#include "engine/flow/random.h"
#include "engine/text/state.h"
#include "engine/text/textgrid.h"
#include "engine/text/wordwrap.h"
#include "records/state.h"

#include "tests/support/unit_test_from_menu.h"

#include "unit04_play.h"

#include <array>

namespace {

using namespace unit04play;

// The rows a text takes when wrapped from column 1 (the lessons that must fit their problem
// measure it there); the cursor is put back.
float rowsFromColumn1(float (*rows)(const std::string &), const std::string &text)
{
    GetCurPos();
    const float row = gRow, col = gCol;
    Locate(4, 1);
    const float n = rows(text);
    Locate(row, col);
    return n;
}

// The box holding the right choice of the item on the screen, from the model of its lesson
// rebuilt from the item's seed (each lesson's own tests check the screen against the problem).
int rightBox(const std::string &title)
{
    return testsupport::fromItemSeed([&] {
        int box = 0;
        if (title == "Translating Words Into Expressions") {
            const auto p = translating_words::generateProblem(translating_words::fillPhraseTable(),
                                                              static_cast<int>(gScreenType));
            ShuffledBoxOrder(4); // the lesson's own shuffle, which the boxes' shuffle replaces
            box = testsupport::boxOf(ShuffledBoxOrder(4), p.correct);
        } else if (title == "Simple Word Problems") {
            const auto p = simple_word_problems::generateProblem(simple_word_problems::fillPersonNames());
            box = testsupport::boxOf(ShuffledBoxOrder(4), p.correct);
        } else if (title == "Work Problems") {
            const auto table = work_problems::fillWorkTable();
            work_problems::Problem p;
            do
                p = work_problems::generateProblem(table);
            while (rowsFromColumn1(&WordWrapRows, work_problems::problemText(p)) > 5);
            const auto c = work_problems::makeChoices(p);
            box = testsupport::boxOf(ShuffledBoxOrder(4), c.correct);
        } else if (title == "Mixture Problems") {
            auto p = mixture_problems::generateProblem();
            mixture_problems::makeChoices(p);
            box = testsupport::boxOf(ShuffledBoxOrder(4), p.correct);
        } else if (title == "Distance-Rate-Time Problems") {
            auto p = distance_rate_time_problems::generateProblem();
            distance_rate_time_problems::makeChoices(p);
            box = testsupport::boxOf(ShuffledBoxOrder(4), p.correct);
        } else if (title == "Advanced Distance-Rate-Time Problems") {
            advanced_distance_rate_time_problems::Problem p;
            do
                p = advanced_distance_rate_time_problems::generateProblem();
            while (rowsFromColumn1(&WordWrap38Rows,
                                   advanced_distance_rate_time_problems::statement(p)) > 6);
            // Four boxes only, choice 1 right.
            box = testsupport::boxOf(ShuffledBoxOrder(4), 1);
        }
        return box;
    });
}

class Unit4TestFromMenuTest : public testsupport::UnitTestFromMenuTest {};

TEST_F(Unit4TestFromMenuTest, TwoProblemsOfEveryLessonThenTheResultsAReviewAndTheRecord)
{
    testsupport::UnitTestPlay play;
    play.unit = 4;
    play.lessons = {
        "Translating Words Into Expressions",
        "Simple Word Problems",
        "Work Problems",
        "Mixture Problems",
        "Distance-Rate-Time Problems",
        "Advanced Distance-Rate-Time Problems",
    };
    play.reviewItem = 9;
    play.png = "unit4_test_item9.png";
    play.rightBox = rightBox;
    play.readAsked = play.readReviewed = play.readExplained = [] { return panelWords(4, 9); };
    const testsupport::UnitTestOutcome out = playUnitTest(play);

    expectEveryItemHeaded(out);
    expectHalfRight(out, 12);
    expectReviewShowsAsked(out);
    expectUnitTestRecord(4, 7, 12, 6, "T");
}

} // namespace
