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
#include "platform/basic.h"
#include "platform/recordfile.h"
#include "records/chapter_test.h"
#include "records/login.h"
#include "records/roster.h"
#include "shell/frmmenu.h"
#include "shell/info_windows.h"
#include "shell/settings.h"

#include "tests/support/installed_course.h"
#include "tests/support/lesson_play.h"
#include "order_of_operations_eval.h"

#include <QDir>

#include <fstream>
#include <map>
#include <sstream>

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
    const std::uint32_t state = platform::random().state();
    UseRandomSeed(currentSeed());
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
    platform::random().setState(state);
    return box;
}

class UnitTestFromMenuTest : public testsupport::InstalledCourseTest {};

TEST_F(UnitTestFromMenuTest, TwoProblemsOfEveryLessonThenTheResultsAReviewAndTheRecord)
{
    LoadInstallationSetting();
    FrmMenu &m = frmMenu();
    m.show();
    platform::doEvents();
    ASSERT_EQ(m.lstChapter.listIndex(), 0);
    ASSERT_EQ(m.lstLesson.list(5), "Unit Test");

    student.when([] { return frmChapterTestStartLoaded() && frmChapterTestStart().visible(); },
                 [] {
                     FrmChapterTestStart &f = frmChapterTestStart();
                     EXPECT_EQ(f.lblNum1.caption(), "5");
                     testsupport::click(f.optNumProbs(1));
                     EXPECT_EQ(f.lblNum2.caption(), "10");
                     testsupport::click(f.cmdStart);
                 },
                 "two problems per lesson, begin");

    // Items 1 and 2 of every lesson: the first answered right, the second wrong; Using
    // Exponents (worked out by its own tests) gets box A.
    const std::vector<std::string> lessons = {"Order of Operations", "Using Exponents",
                                              "Variables and Expressions",
                                              "The Number Line and Absolute Value",
                                              "Scientific Notation"};
    std::map<int, std::string> expected; // item -> "Y" or "N" where the test knows
    std::map<int, std::string> captions, titles;
    std::map<int, std::string> item6Expression;
    for (int i = 1; i <= 10; ++i) {
        student.when([i] { return atAnswerWait() && gScreenType == 10 && gChapterTestItem == i; },
                     [&, i] {
                         const std::string title = gChapterTestItems(i, 1);
                         titles[i] = title;
                         captions[i] = frmPR().caption();
                         // Every lesson but the number line heads its problem screen.
                         const bool heading = title != "The Number Line and Absolute Value";
                         EXPECT_EQ(panelText().find("Unit Test Problem " + std::to_string(i)) !=
                                       std::string::npos,
                                   heading);
                         EXPECT_FALSE(frmPR().fraNav.visible()) << "no section bar in a test";
                         if (i == 6) {
                             for (const auto &r : textsAtY(gridPixelY(6)))
                                 item6Expression[6] = r.text;
                             testsupport::savePng(frmPR(), "/tmp/unit1_test_item6.png");
                         }
                         const int right = rightBox(title);
                         int box = 1;
                         if (right != 0) {
                             const bool answerRight = i % 2 == 1;
                             box = answerRight ? right : right % gChoiceCount + 1;
                             expected[i] = answerRight ? "Y" : "N";
                         }
                         testsupport::click(frmPR().picAnswer(box));
                     },
                     "answer unit-test item " + std::to_string(i));
    }

    std::vector<std::string> names, verdicts;
    std::string percent;
    int correct = 0;
    student.when([] { return frmChapterTestResultsLoaded() && frmChapterTestResults().visible(); },
                 [&] {
                     FrmChapterTestResults &r = frmChapterTestResults();
                     for (int i = 1; i <= 10; ++i) {
                         names.push_back(r.lblLessonDesc(i).caption());
                         verdicts.push_back(r.lblIsCorrect(i).caption());
                         EXPECT_EQ(r.lblIsCorrect(i).caption() == "Y",
                                   r.lblCorrectAns(i).caption() == r.lblYourAns(i).caption());
                         correct += r.lblIsCorrect(i).caption() == "Y";
                     }
                     EXPECT_FALSE(r.lblTestProbNo(11).visible());
                     percent = r.lblPercent.caption();
                     testsupport::savePng(r, "/tmp/unit1_test_results.png");
                     testsupport::click(r.cmdReview(6));
                 },
                 "review item 6");
    std::string reviewed;
    student.when(reviewShown,
                 [&] {
                     for (const auto &r : textsAtY(gridPixelY(6)))
                         reviewed = r.text;
                     testsupport::click(frmTestProbReview().cmdExplanation);
                 },
                 "see the explanation of item 6");
    std::string finalLine;
    student.add(
        [&] {
            if (frmChapterTestResultsLoaded() && frmChapterTestResults().visible())
                return true;
            if (!(atPause() && gScreenType == 12))
                return false;
            if (frmPR().picNotes(1).visible())
                for (const auto &r : textsAtY(gridPixelY(7)))
                    finalLine = r.text;
            clock.advance(1);
            testsupport::click(frmPR().cmdNavigate(2));
            return false;
        },
        "work through the explanation of item 6");
    student.when([] { return frmChapterTestResultsLoaded() && frmChapterTestResults().visible(); },
                 [] { testsupport::click(frmChapterTestResults().cmdContinue); },
                 "leave the results");

    testsupport::clickListItem(m.lstLesson, 5);
    testsupport::click(m.cmdStart);

    // The items: two of every lesson in the unit's order, each titled by its lesson.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(titles[i], lessons[std::size_t((i - 1) / 2)]) << "item " << i;
        EXPECT_EQ(captions[i], titles[i]) << "item " << i;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Order of Operations", "Order of Operations", "Using Exponents",
                                               "Using Exponents", "Variables and Exp.",
                                               "Variables and Exp.", "The Number Line",
                                               "The Number Line", "Scientific Notation",
                                               "Scientific Notation"}));
    for (const auto &[item, verdict] : expected)
        EXPECT_EQ(verdicts[std::size_t(item - 1)], verdict) << "item " << item;
    EXPECT_EQ(expected.size(), 8u);
    const int p = static_cast<int>(correct * 10 + 0.5000001);
    EXPECT_EQ(percent, " Percent Correct: " + std::to_string(p) + "% (" + std::to_string(correct) +
                           " out of 10)");

    // The review and the explanation worked the item's own expression to its value.
    EXPECT_FALSE(item6Expression[6].empty());
    EXPECT_EQ(reviewed, item6Expression[6]);
    EXPECT_FALSE(finalLine.empty());

    // Back at the menu: the unit-test record (unit 1 + 50, entry 6, 10 asked) and its code.
    EXPECT_TRUE(m.visible());
    EXPECT_FALSE(frmPRLoaded());
    EXPECT_EQ(gChapterTestMode, 0);
    const std::string r = records();
    ASSERT_EQ(r.size(), 25u) << r;
    EXPECT_EQ(r.substr(0, 22), "Q5" "99" "07" "031224" "51" "06" "010" +
                                   std::string(correct < 10 ? "00" : "0") + std::to_string(correct));
    EXPECT_EQ(gProgressCode(1, 6), correct >= 6 ? "C" : "T");
}

} // namespace
