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
#include "records/chapter_test.h"
#include "shell/frmmenu.h"
#include "shell/settings.h"

#include "tests/support/installed_course.h"

#include <array>
#include <map>
#include <vector>

namespace {

using namespace lessonplay;

// The box of the right choice when boxes A to D show the choices that `order` gives and box E
// stands for choice 5.
int boxOf(const std::array<int, 6> &order, int rightChoice)
{
    if (rightChoice == 5)
        return 5;
    for (int k = 1; k <= 4; ++k)
        if (order[std::size_t(k)] == rightChoice)
            return k;
    return 0;
}

// The four-box shuffle the answer boxes make of choices 1 to 4 (after the lesson's own draws).
std::array<int, 6> shuffledBoxes()
{
    int picks[4];
    ShuffleInto(4, 4, picks);
    return {0, picks[0], picks[1], picks[2], picks[3], 5};
}

// The box holding the right choice of the item on the screen, from the model of its lesson
// rebuilt from the item's seed (each lesson's own tests check the model against the screen).
int rightBox(const std::string &title)
{
    const std::uint32_t state = platform::random().state();
    UseRandomSeed(currentSeed());
    int box = 0;
    if (title == "Like Terms") {
        auto p = like_terms::generateProblem();
        like_terms::makeStatementsAndChoices(p);
        box = p.right;
    } else if (title == "Simplifying Expressions") {
        auto p = simplifying_expressions::generateProblem();
        simplifying_expressions::makeChoices(p);
        box = boxOf(shuffledBoxes(), p.rightChoice);
    } else if (title == "Properties of Equations") {
        auto p = properties_of_equations::generateProblem();
        properties_of_equations::makeChoices(p, false);
        box = p.correctBox;
    } else if (title == "Solving Linear Equations With 1 Operation") {
        auto p = solving_linear_equations_1::generateProblem();
        solving_linear_equations_1::makeChoices(p);
        box = boxOf(shuffledBoxes(), p.rightChoice);
    } else if (title == "Solving Linear Equations With 2 Operations") {
        auto p = solving_linear_equations_2::generateProblem();
        solving_linear_equations_2::makeChoices(p);
        box = boxOf(p.order, p.rightChoice);
    } else if (title == "Solving More Complex Linear Equations") {
        auto p = solving_more_complex_linear_equations::generateProblem();
        solving_more_complex_linear_equations::makeChoices(p);
        box = boxOf(p.order, p.rightChoice);
    } else if (title == "Solving Literal Equations and Formulas") {
        auto p = solving_literal_equations::generateProblem();
        solving_literal_equations::makeChoices(p);
        box = boxOf(p.order, p.rightChoice);
    }
    platform::random().setState(state);
    return box;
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

class Unit3TestFromMenuTest : public testsupport::InstalledCourseTest {};

TEST_F(Unit3TestFromMenuTest, TwoProblemsOfEveryLessonThenTheResultsAReviewAndTheRecord)
{
    LoadInstallationSetting();
    FrmMenu &m = frmMenu();
    m.show();
    platform::doEvents();
    testsupport::clickListItem(m.lstChapter, 2);
    ASSERT_EQ(m.lstLesson.list(7), "Unit Test");

    student.when([] { return frmChapterTestStartLoaded() && frmChapterTestStart().visible(); },
                 [] {
                     FrmChapterTestStart &f = frmChapterTestStart();
                     testsupport::click(f.optNumProbs(1));
                     EXPECT_EQ(f.lblNum2.caption(), "14");
                     testsupport::click(f.cmdStart);
                 },
                 "two problems per lesson, begin");

    const std::vector<std::string> lessons = {
        "Like Terms",
        "Simplifying Expressions",
        "Properties of Equations",
        "Solving Linear Equations With 1 Operation",
        "Solving Linear Equations With 2 Operations",
        "Solving More Complex Linear Equations",
        "Solving Literal Equations and Formulas",
    };
    std::map<int, std::string> titles, expected;
    std::map<int, bool> headed;
    std::string asked13;
    for (int i = 1; i <= 14; ++i) {
        student.when([i] { return atAnswerWait() && gScreenType == 10 && gChapterTestItem == i; },
                     [&, i] {
                         const std::string title = gChapterTestItems(i, 1);
                         titles[i] = title;
                         headed[i] = panelText().find("Unit Test Problem " + std::to_string(i)) !=
                             std::string::npos;
                         EXPECT_FALSE(frmPR().fraNav.visible()) << "no section bar in a test";
                         if (i == 13) {
                             asked13 = problemRows();
                             testsupport::savePng(frmPR(), "/tmp/u3c_unit3_test_item13.png");
                         }
                         const int right = rightBox(title);
                         ASSERT_NE(right, 0) << title;
                         const bool answerRight = i % 2 == 1;
                         expected[i] = answerRight ? "Y" : "N";
                         testsupport::click(
                             frmPR().picAnswer(answerRight ? right : right % gChoiceCount + 1));
                     },
                     "answer unit-test item " + std::to_string(i));
    }
    std::vector<std::string> verdicts;
    std::string percent;
    student.when([] { return frmChapterTestResultsLoaded() && frmChapterTestResults().visible(); },
                 [&] {
                     FrmChapterTestResults &r = frmChapterTestResults();
                     for (int i = 1; i <= 14; ++i)
                         verdicts.push_back(r.lblIsCorrect(i).caption());
                     percent = r.lblPercent.caption();
                     testsupport::click(r.cmdReview(13));
                 },
                 "review item 13");
    std::string reviewed13, explained13, wiper13;
    student.when(reviewShown,
                 [&] {
                     reviewed13 = problemRows();
                     testsupport::click(frmTestProbReview().cmdExplanation);
                 },
                 "see the explanation of item 13");
    student.add(
        [&] {
            if (frmChapterTestResultsLoaded() && frmChapterTestResults().visible())
                return true;
            if (!(atPause() && gScreenType == 12))
                return false;
            if (explained13.empty())
                explained13 = problemRows();
            wiper13 = frmPR().picWiperBox.surface().transcriptText();
            clock.advance(1);
            testsupport::click(frmPR().cmdNavigate(2));
            return false;
        },
        "work through the explanation of item 13");
    student.when([] { return frmChapterTestResultsLoaded() && frmChapterTestResults().visible(); },
                 [] { testsupport::click(frmChapterTestResults().cmdContinue); },
                 "leave the results");

    testsupport::clickListItem(m.lstLesson, 7);
    testsupport::click(m.cmdStart);

    for (int i = 1; i <= 14; ++i) {
        EXPECT_EQ(titles[i], lessons[std::size_t((i - 1) / 2)]) << "item " << i;
        EXPECT_TRUE(headed[i]) << "item " << i;
    }
    ASSERT_EQ(verdicts.size(), 14u);
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(verdicts[std::size_t(i - 1)], expected[i]) << "item " << i;
    EXPECT_EQ(percent, " Percent Correct: 50% (7 out of 14)");
    EXPECT_FALSE(asked13.empty());
    EXPECT_EQ(reviewed13, asked13);
    EXPECT_EQ(explained13, asked13) << "the explanation opens on the problem asked";
    EXPECT_NE(wiper13.find("This is our final answer."), std::string::npos);

    EXPECT_TRUE(m.visible());
    EXPECT_EQ(gChapterTestMode, 0);
    const std::string r = records();
    ASSERT_EQ(r.size(), 25u) << r;
    EXPECT_EQ(r.substr(0, 22), "Q5" "99" "07" "031224" "53" "08" "014" "007");
    EXPECT_EQ(gProgressCode(3, 8), "T");
}

} // namespace
