// The unit test of unit 3 started from the course menu as a student starts it: two problems of
// each of the seven equation lessons in the unit's order, each from its own seed and without a
// verdict, the results window, the review and explanation of a literal-equation item, the
// unit-test record and the menu's progress code.

#include "lessons/unit03/like_terms_model.h"
#include "lessons/unit03/properties_of_equations_model.h"
#include "lessons/unit03/simplifying_expressions_model.h"
#include "lessons/unit03/solving_linear_equations_with_1_operation_model.h"
#include "lessons/unit03/solving_linear_equations_with_2_operations_model.h"
#include "lessons/unit03/solving_literal_equations_and_formulas_model.h"
#include "lessons/unit03/solving_more_complex_linear_equations_model.h"

#include "engine/flow/random.h"
#include "records/state.h"
#include "records/test_windows.h"
#include "shell/frmmenu.h"

#include "tests/support/installed_course.h"
#include "tests/support/unit_test_from_menu.h"

#include <array>

namespace {

using namespace lessonplay;

// The box holding the right choice of the item on the screen, from the model of its lesson
// rebuilt from the item's seed (each lesson's own tests check the model against the screen).
int rightBox(const std::string &title)
{
    return testsupport::fromItemSeed([&] {
        int box = 0;
        if (title == "Like Terms") {
            auto p = like_terms::generateProblem();
            like_terms::makeStatementsAndChoices(p);
            box = p.right;
        } else if (title == "Simplifying Expressions") {
            auto p = simplifying_expressions::generateProblem();
            simplifying_expressions::makeChoices(p);
            box = testsupport::boxOf(ShuffledBoxOrder(4), p.rightChoice);
        } else if (title == "Properties of Equations") {
            auto p = properties_of_equations::generateProblem();
            properties_of_equations::makeChoices(p, false);
            box = p.correctBox;
        } else if (title == "Solving Linear Equations With 1 Operation") {
            auto p = solving_linear_equations_1::generateProblem();
            solving_linear_equations_1::makeChoices(p);
            box = testsupport::boxOf(ShuffledBoxOrder(4), p.rightChoice);
        } else if (title == "Solving Linear Equations With 2 Operations") {
            auto p = solving_linear_equations_2::generateProblem();
            solving_linear_equations_2::makeChoices(p);
            box = testsupport::boxOf(p.order, p.rightChoice);
        } else if (title == "Solving More Complex Linear Equations") {
            auto p = solving_more_complex_linear_equations::generateProblem();
            solving_more_complex_linear_equations::makeChoices(p);
            box = testsupport::boxOf(p.order, p.rightChoice);
        } else if (title == "Solving Literal Equations and Formulas") {
            auto p = solving_literal_equations::generateProblem();
            solving_literal_equations::makeChoices(p);
            box = testsupport::boxOf(p.order, p.rightChoice);
        }
        return box;
    });
}

// The rows of a literal-equation problem (prompt, equation, a fraction's parts).
std::string problemRows()
{
    std::string s;
    for (int row : {4, 5, 6, 7}) {
        for (const platform::TextRecord &r : textsAtY(cellY(row)))
            s += r.text;
        s += "|";
    }
    return s;
}

class Unit3TestFromMenuTest : public testsupport::UnitTestFromMenuTest {};

TEST_F(Unit3TestFromMenuTest, TwoProblemsOfEveryLessonThenTheResultsAReviewAndTheRecord)
{
    testsupport::UnitTestPlay play;
    play.unit = 3;
    play.lessons = {
        "Like Terms",
        "Simplifying Expressions",
        "Properties of Equations",
        "Solving Linear Equations With 1 Operation",
        "Solving Linear Equations With 2 Operations",
        "Solving More Complex Linear Equations",
        "Solving Literal Equations and Formulas",
    };
    play.reviewItem = 13;
    play.png = "unit3_test_item13.png";
    play.rightBox = rightBox;
    play.readAsked = play.readReviewed = play.readExplained = problemRows;
    std::string wiper;
    play.atExplanationPause = [&] { wiper = frmPR().picWiperBox.surface().transcriptText(); };
    const testsupport::UnitTestOutcome out = playUnitTest(play);

    expectEveryItemHeaded(out);
    expectHalfRight(out, 14);
    expectReviewShowsAsked(out);
    EXPECT_NE(wiper.find("This is our final answer."), std::string::npos);
    expectUnitTestRecord(3, 8, 14, 7, "T");
}

TEST_F(Unit3TestFromMenuTest, TheStartWindowStandsWithoutTheLastLessonsScreenCounter)
{
    // A concept screen of Like Terms seen and left, then the unit test begun and cancelled: the
    // start window shows no "Lesson Concept Screen" counter beside it.
    FrmMenu &m = testsupport::startCourseProgram();
    testsupport::clickListItem(m.lstChapter, 2);
    bool counterOnConcept = false;
    student.when([] { return atPause() && gScreenType == 9; },
                 [&] {
                     counterOnConcept = frmPR().lblScreenNumber.visible();
                     clock.advance(1);
                     testsupport::click(frmPR().cmdNavigate(3));
                 },
                 "leave Like Terms from its first concept screen");
    testsupport::clickListItem(m.lstLesson, 0);
    testsupport::click(m.cmdStart);
    EXPECT_TRUE(counterOnConcept);

    bool counterBesideStart = true;
    student.when([] { return frmChapterTestStartLoaded() && frmChapterTestStart().visible(); },
                 [&] {
                     counterBesideStart = frmPR().lblScreenNumber.visible();
                     testsupport::click(frmChapterTestStart().cmdCancel);
                 },
                 "look at the start window, then cancel");
    testsupport::clickListItem(m.lstLesson, 7);
    testsupport::click(m.cmdStart);
    EXPECT_FALSE(counterBesideStart);
}

} // namespace
