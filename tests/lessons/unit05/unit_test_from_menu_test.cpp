// The unit test of unit 5 started from the course menu as a student starts it: two problems of
// each of the five exponent lessons in the unit's order, each from its own seed and without a
// verdict, the results window, the review and explanation of one item, the unit-test record and
// the menu's progress code.

#include "lessons/unit05/dividing_with_exponents_model.h"
#include "lessons/unit05/multiplying_with_exponents_model.h"
#include "lessons/unit05/power_of_a_monomial_model.h"
#include "lessons/unit05/power_of_a_power_model.h"
#include "lessons/unit05/power_of_a_product_model.h"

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

#include "unit05_play.h"

#include <QDir>

#include <fstream>
#include <map>
#include <sstream>

namespace {

using namespace unit05play;

// The box holding the right choice of the item on the screen, from the model of its lesson
// rebuilt from the item's seed (each lesson's own tests check the model against the screen).
int rightBox(const std::string &title)
{
    const std::uint32_t state = platform::random().state();
    UseRandomSeed(currentSeed());
    std::array<int, 6> order{};
    int right = 1;
    if (title == "Multiplying with Exponents") {
        auto p = multiplying_with_exponents::generateProblem();
        multiplying_with_exponents::makeChoices(p);
        order = multiplying_with_exponents::boxOrder();
        right = 5;
    } else if (title == "Dividing with Exponents") {
        auto p = dividing_with_exponents::generateProblem();
        dividing_with_exponents::makeChoices(p);
        order = dividing_with_exponents::boxOrder();
    } else if (title == "Power of a Product") {
        power_of_a_product::generateProblem();
        order = power_of_a_product::boxOrder();
    } else if (title == "Power of a Power") {
        power_of_a_power::generateProblem();
        order = power_of_a_power::boxOrder();
    } else if (title == "Power of a Monomial") {
        power_of_a_monomial::generateProblem();
        order = power_of_a_monomial::boxOrder();
    }
    platform::random().setState(state);
    for (int k = 1; k <= 5; ++k)
        if (order[std::size_t(k)] == right)
            return k;
    return 0;
}

std::string rowText(double row)
{
    std::string s;
    for (const auto &r : textsAtY(gridPixelY(row)))
        s += r.text;
    return s;
}

class Unit5TestFromMenuTest : public testsupport::InstalledCourseTest {};

TEST_F(Unit5TestFromMenuTest, TwoProblemsOfEveryLessonThenTheResultsAReviewAndTheRecord)
{
    LoadInstallationSetting();
    FrmMenu &m = frmMenu();
    m.show();
    platform::doEvents();
    testsupport::clickListItem(m.lstChapter, 4);
    ASSERT_EQ(m.lstLesson.list(5), "Unit Test");

    student.when([] { return frmChapterTestStartLoaded() && frmChapterTestStart().visible(); },
                 [] {
                     FrmChapterTestStart &f = frmChapterTestStart();
                     testsupport::click(f.optNumProbs(1));
                     EXPECT_EQ(f.lblNum2.caption(), "10");
                     testsupport::click(f.cmdStart);
                 },
                 "two problems per lesson, begin");

    const std::vector<std::string> lessons = {"Multiplying with Exponents",
                                              "Dividing with Exponents", "Power of a Product",
                                              "Power of a Power", "Power of a Monomial"};
    std::map<int, std::string> titles, captions, expected;
    std::string asked6;
    for (int i = 1; i <= 10; ++i) {
        student.when([i] { return atAnswerWait() && gScreenType == 10 && gChapterTestItem == i; },
                     [&, i] {
                         const std::string title = gChapterTestItems(i, 1);
                         titles[i] = title;
                         captions[i] = frmPR().caption();
                         EXPECT_NE(panelText().find("Unit Test Problem " + std::to_string(i)),
                                   std::string::npos);
                         EXPECT_FALSE(frmPR().fraNav.visible()) << "no section bar in a test";
                         if (i == 6) {
                             asked6 = rowText(6);
                             testsupport::savePng(frmPR(), "/tmp/unit5_test_item6.png");
                         }
                         const int right = rightBox(title);
                         ASSERT_NE(right, 0);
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
                     for (int i = 1; i <= 10; ++i)
                         verdicts.push_back(r.lblIsCorrect(i).caption());
                     percent = r.lblPercent.caption();
                     testsupport::click(r.cmdReview(6));
                 },
                 "review item 6");
    std::string reviewed6, explained6;
    student.when(reviewShown,
                 [&] {
                     reviewed6 = rowText(6);
                     testsupport::click(frmTestProbReview().cmdExplanation);
                 },
                 "see the explanation of item 6");
    student.add(
        [&] {
            if (frmChapterTestResultsLoaded() && frmChapterTestResults().visible())
                return true;
            if (!(atPause() && gScreenType == 12))
                return false;
            if (explained6.empty())
                explained6 = rowText(6);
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

    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(titles[i], lessons[std::size_t((i - 1) / 2)]) << "item " << i;
        EXPECT_EQ(captions[i], titles[i]) << "item " << i;
    }
    ASSERT_EQ(verdicts.size(), 10u);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(verdicts[std::size_t(i - 1)], expected[i]) << "item " << i;
    EXPECT_EQ(percent, " Percent Correct: 50% (5 out of 10)");
    EXPECT_FALSE(asked6.empty());
    EXPECT_EQ(reviewed6, asked6);
    EXPECT_EQ(explained6, asked6) << "the explanation opens on the problem asked";

    EXPECT_TRUE(m.visible());
    EXPECT_EQ(gChapterTestMode, 0);
    const std::string r = records();
    ASSERT_EQ(r.size(), 25u) << r;
    EXPECT_EQ(r.substr(0, 22), "Q5" "99" "07" "031224" "55" "06" "010" "005");
    EXPECT_EQ(gProgressCode(5, 6), "T");
}

} // namespace
