// The unit test of unit 6 started from the course menu as a student starts it: two problems of
// every lesson in the unit's order, each from its own seed and without a verdict, answered from
// what the student works out on the screen; the results window, the review and explanation of
// one item, the unit-test record and the menu's progress code.

#include "platform/basic.h"
#include "platform/recordfile.h"
#include "records/chapter_test.h"
#include "records/login.h"
#include "records/roster.h"
#include "shell/frmmenu.h"
#include "shell/info_windows.h"
#include "shell/settings.h"

#include "tests/support/installed_course.h"

#include "unit06_play.h"

#include <QDir>

#include <fstream>
#include <map>
#include <sstream>

namespace {

using namespace lessonplay;
using namespace unit06play;

class Unit6TestFromMenuTest : public testsupport::InstalledCourseTest {};

TEST_F(Unit6TestFromMenuTest, TwoProblemsOfEveryLessonThenTheResultsAReviewAndTheRecord)
{
    LoadInstallationSetting();
    FrmMenu &m = frmMenu();
    m.show();
    platform::doEvents();
    testsupport::clickListItem(m.lstChapter, 5);
    ASSERT_EQ(m.lstLesson.list(4), "Unit Test");

    student.when([] { return frmChapterTestStartLoaded() && frmChapterTestStart().visible(); },
                 [] {
                     FrmChapterTestStart &f = frmChapterTestStart();
                     EXPECT_EQ(f.lblNum1.caption(), "4");
                     testsupport::click(f.optNumProbs(1));
                     EXPECT_EQ(f.lblNum2.caption(), "8");
                     testsupport::click(f.cmdStart);
                 },
                 "two problems per lesson, begin");

    const std::vector<std::string> lessons = {"Simplifying Polynomials",
                                              "Adding and Subtracting Polynomials",
                                              "Multiplying Binomials", "Dividing Polynomials"};
    const std::map<std::string, std::function<polytest::Poly()>> answer = {
        {lessons[0], simplifyingAnswer},
        {lessons[1], addingAnswer},
        {lessons[2], multiplyingAnswer},
        {lessons[3], dividingAnswer}};
    std::map<int, std::string> titles, expected;
    for (int i = 1; i <= 8; ++i) {
        student.when([i] { return atAnswerWait() && gScreenType == 10 && gChapterTestItem == i; },
                     [&, i] {
                         const std::string title = gChapterTestItems(i, 1);
                         titles[i] = title;
                         EXPECT_EQ(frmPR().caption(), title);
                         EXPECT_NE(panelText().find("Unit Test Problem " + std::to_string(i)),
                                   std::string::npos);
                         const polytest::Poly right = answer.at(title)();
                         int box = 5;
                         for (int k = 1; k <= 4; ++k)
                             if (polytest::parseProduct(boxMarkup(k)) == right)
                                 box = k;
                         const bool answerRight = i % 2 == 1;
                         expected[i] = answerRight ? "Y" : "N";
                         if (i == 7)
                             testsupport::savePng(frmPR(), "/tmp/u6_unit_test_item7.png");
                         testsupport::click(frmPR().picAnswer(answerRight ? box : box % 5 + 1));
                     },
                     "answer unit-test item " + std::to_string(i));
    }

    std::vector<std::string> names, verdicts;
    std::string percent;
    int correct = 0;
    student.when([] { return frmChapterTestResultsLoaded() && frmChapterTestResults().visible(); },
                 [&] {
                     FrmChapterTestResults &r = frmChapterTestResults();
                     for (int i = 1; i <= 8; ++i) {
                         names.push_back(r.lblLessonDesc(i).caption());
                         verdicts.push_back(r.lblIsCorrect(i).caption());
                         correct += r.lblIsCorrect(i).caption() == "Y";
                     }
                     percent = r.lblPercent.caption();
                     testsupport::click(r.cmdReview(5));
                 },
                 "review item 5");
    student.when(reviewShown, [] { testsupport::click(frmTestProbReview().cmdExplanation); },
                 "see the explanation of item 5");
    bool finalAnswer = false;
    student.add(
        [&] {
            if (frmChapterTestResultsLoaded() && frmChapterTestResults().visible())
                return true;
            if (!(atPause() && gScreenType == 12))
                return false;
            finalAnswer = finalAnswer || panelText().find("Final Answer") != std::string::npos;
            clock.advance(1);
            testsupport::click(frmPR().cmdNavigate(2));
            return false;
        },
        "work through the explanation of item 5");
    student.when([] { return frmChapterTestResultsLoaded() && frmChapterTestResults().visible(); },
                 [] { testsupport::click(frmChapterTestResults().cmdContinue); },
                 "leave the results");

    testsupport::clickListItem(m.lstLesson, 4);
    testsupport::click(m.cmdStart);

    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(titles[i], lessons[std::size_t((i - 1) / 2)]) << "item " << i;
    EXPECT_EQ(names, (std::vector<std::string>{"Simp. Polynomials", "Simp. Polynomials",
                                               "Add/Subt Polynomials", "Add/Subt Polynomials",
                                               "Mult Binomials", "Mult Binomials",
                                               "Div. Polynomials", "Div. Polynomials"}));
    for (const auto &[item, verdict] : expected)
        EXPECT_EQ(verdicts[std::size_t(item - 1)], verdict) << "item " << item;
    EXPECT_EQ(correct, 4);
    EXPECT_EQ(percent, " Percent Correct: 50% (4 out of 8)");
    EXPECT_TRUE(finalAnswer) << "the explanation of the Multiplying Binomials item reached its end";

    EXPECT_TRUE(m.visible());
    EXPECT_FALSE(frmPRLoaded());
    const std::string r = records();
    ASSERT_EQ(r.size(), 25u) << r;
    EXPECT_EQ(r.substr(0, 22), "Q5" "99" "07" "031224" "56" "05" "008" "004");
    EXPECT_EQ(gProgressCode(6, 5), "T");
}

} // namespace
