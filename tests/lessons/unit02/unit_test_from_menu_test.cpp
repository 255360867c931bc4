// The unit test of unit 2 started from the course menu as a student starts it: unit 2 chosen, the
// start dialog with two problems per lesson, six items asked by the three lessons in the unit's
// order without a verdict, each worked out by the student from the screen; the results window,
// the review and explanation of one item (the same equation), the unit-test record and the
// menu's progress code.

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

#include "identity_eval.h"
#include "property_tree.h"
#include "unit2_play.h"

#include <QDir>

#include <fstream>
#include <map>
#include <sstream>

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

class Unit2TestFromMenuTest : public testsupport::InstalledCourseTest {};

TEST_F(Unit2TestFromMenuTest, TwoProblemsOfEveryLessonThenTheResultsAReviewAndTheRecord)
{
    LoadInstallationSetting();
    FrmMenu &m = frmMenu();
    m.show();
    platform::doEvents();
    testsupport::clickListItem(m.lstChapter, 1);
    ASSERT_EQ(m.lstLesson.list(3), "Unit Test");

    student.when([] { return frmChapterTestStartLoaded() && frmChapterTestStart().visible(); },
                 [] {
                     FrmChapterTestStart &f = frmChapterTestStart();
                     EXPECT_EQ(f.lblNum1.caption(), "3");
                     testsupport::click(f.optNumProbs(1));
                     EXPECT_EQ(f.lblNum2.caption(), "6");
                     testsupport::click(f.cmdStart);
                 },
                 "two problems per lesson, begin");

    const std::vector<std::string> lessons = {"Properties of Addition",
                                              "Properties of Multiplication",
                                              "The Distributive Property"};
    std::map<int, std::string> expected, titles, captions;
    std::string item1Equation;
    for (int i = 1; i <= 6; ++i) {
        student.when([i] { return atAnswerWait() && gScreenType == 10 && gChapterTestItem == i; },
                     [&, i] {
                         const std::string title = gChapterTestItems(i, 1);
                         titles[i] = title;
                         captions[i] = frmPR().caption();
                         EXPECT_NE(panelText().find("Unit Test Problem " + std::to_string(i)),
                                   std::string::npos);
                         EXPECT_FALSE(frmPR().fraNav.visible()) << "no section bar in a test";
                         if (i == 1)
                             item1Equation = textAt(7, 10);
                         if (i == 5)
                             testsupport::savePng(frmPR(), "/tmp/unit2_test_item5.png");
                         const int right = rightBox(title);
                         ASSERT_NE(right, 0) << "item " << i;
                         const bool answerRight = i % 2 == 1;
                         expected[i] = answerRight ? "Y" : "N";
                         testsupport::click(
                             frmPR().picAnswer(answerRight ? right : right % 5 + 1));
                     },
                     "answer unit-test item " + std::to_string(i));
    }

    std::vector<std::string> names, verdicts;
    std::string percent;
    student.when([] { return frmChapterTestResultsLoaded() && frmChapterTestResults().visible(); },
                 [&] {
                     FrmChapterTestResults &r = frmChapterTestResults();
                     for (int i = 1; i <= 6; ++i) {
                         names.push_back(r.lblLessonDesc(i).caption());
                         verdicts.push_back(r.lblIsCorrect(i).caption());
                     }
                     EXPECT_FALSE(r.lblTestProbNo(7).visible());
                     percent = r.lblPercent.caption();
                     testsupport::click(r.cmdReview(1));
                 },
                 "review item 1");
    std::string reviewed;
    student.when(reviewShown,
                 [&] {
                     reviewed = textAt(7, 10);
                     testsupport::click(frmTestProbReview().cmdExplanation);
                 },
                 "see the explanation of item 1");
    std::string explained;
    student.add(
        [&] {
            if (frmChapterTestResultsLoaded() && frmChapterTestResults().visible())
                return true;
            if (!(atPause() && gScreenType == 12))
                return false;
            if (explained.empty())
                explained = textAt(5, 10);
            clock.advance(1);
            testsupport::click(frmPR().cmdNavigate(2));
            return false;
        },
        "work through the explanation of item 1");
    student.when([] { return frmChapterTestResultsLoaded() && frmChapterTestResults().visible(); },
                 [] { testsupport::click(frmChapterTestResults().cmdContinue); },
                 "leave the results");

    testsupport::clickListItem(m.lstLesson, 3);
    testsupport::click(m.cmdStart);

    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(titles[i], lessons[std::size_t((i - 1) / 2)]) << "item " << i;
        EXPECT_EQ(captions[i], titles[i]) << "item " << i;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Prop. of Addition", "Prop. of Addition",
                                               "Prop. of Mult.", "Prop. of Mult.",
                                               "Distributive Prop.", "Distributive Prop."}));
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(verdicts[std::size_t(i - 1)], expected[i]) << "item " << i;
    EXPECT_EQ(percent, " Percent Correct: 50% (3 out of 6)");

    EXPECT_FALSE(item1Equation.empty());
    EXPECT_EQ(reviewed, item1Equation);
    EXPECT_EQ(explained, item1Equation);

    EXPECT_TRUE(m.visible());
    EXPECT_FALSE(frmPRLoaded());
    EXPECT_EQ(gChapterTestMode, 0);
    const std::string r = records();
    ASSERT_EQ(r.size(), 25u) << r;
    EXPECT_EQ(r.substr(0, 22), "Q5" "99" "07" "031224" "52" "04" "006" "003");
    EXPECT_EQ(gProgressCode(2, 4), "T");
}

} // namespace
