/*
 * Plays a unit test from the course menu as a scripted student and collects what it showed into a
 * UnitTestOutcome; the other functions check that outcome or the saved records. playUnitTest opens
 * the program, chooses the unit, then registers student steps for the start window, each item, the
 * results, the review and the explanation, and for leaving the results. Only then are the Unit
 * Test entry and Start clicked, and the checks after that expect the test to be over with the menu
 * shown again. Odd items are answered right and even items wrong whenever the right box is known,
 * so the verdicts can be predicted item by item.
 */
#include "tests/support/unit_test_from_menu.h"

#include "tests/support/installed_course.h"

#include "engine/flow/random.h"
#include "engine/flow/state.h"
#include "records/chapter_test.h"
#include "records/state.h"

#include <cctype>
#include <cstdio>

namespace testsupport {

using namespace lessonplay;

namespace {

// The loaded check comes before the call that reaches the form.
bool resultsUp()
{
    return frmChapterTestResultsLoaded() && frmChapterTestResults().visible();
}

// Each byte is cast to unsigned char before std::tolower, which is undefined for negative values
// other than EOF, as cp1252 bytes above 127 are on a signed char.
std::string lower(std::string s)
{
    for (char &c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// Saves the generator's state, reseeds it with the current seed so that find sees the draws the
// item was built from, then restores the state so later draws of the run are not shifted.
int fromItemSeed(const std::function<int()> &find)
{
    const std::uint32_t state = platform::random().state();
    UseRandomSeed(currentSeed());
    const int box = find();
    platform::random().setState(state);
    return box;
}

// Choice 5 always stays in box 5; otherwise boxes 1 to 4 are searched in order, e.g. order[3] == 2
// puts choice 2 in box 3. 0 means not found.
int boxOf(const std::array<int, 6> &order, int rightChoice)
{
    if (rightChoice == 5)
        return 5;
    for (int k = 1; k <= 4; ++k)
        if (order[std::size_t(k)] == rightChoice)
            return k;
    return 0;
}

UnitTestOutcome UnitTestFromMenuTest::playUnitTest(const UnitTestPlay &play)
{
    const int lessonCount = static_cast<int>(play.lessons.size());
    // Two items per lesson: 3 lessons give 6 items, and the Unit Test entry stands at list index
    // 3, just after the lessons.
    const int items = 2 * lessonCount;
    UnitTestOutcome out;

    FrmMenu &m = testsupport::startCourseProgram();
    clickListItem(m.lstChapter, play.unit - 1);
    EXPECT_EQ(m.lstLesson.list(lessonCount), "Unit Test");

    student.when([] { return frmChapterTestStartLoaded() && frmChapterTestStart().visible(); },
                 [lessonCount, items] {
                     FrmChapterTestStart &f = frmChapterTestStart();
                     EXPECT_FALSE(frmPR().lblScreenNumber.visible())
                         << "no concept-screen counter beside the start window";
                     EXPECT_EQ(f.lblNum1.caption(), std::to_string(lessonCount));
                     click(f.optNumProbs(1));
                     EXPECT_EQ(f.lblNum2.caption(), std::to_string(items));
                     click(f.cmdStart);
                 },
                 "two problems per lesson, begin");

    for (int i = 1; i <= items; ++i) {
        // One step per item, matched by gChapterTestItem; item i belongs to lesson (i - 1) / 2, so
        // items 1 and 2 to the first lesson and 3 and 4 to the second.
        student.when([i] { return atAnswerWait() && gScreenType == 10 && gChapterTestItem == i; },
                     [&, i] {
                         const std::string title = gChapterTestItems(i, 1);
                         EXPECT_EQ(title, play.lessons[std::size_t((i - 1) / 2)]) << "item " << i;
                         // A lesson may write its own name in another case ("with" for "With").
                         EXPECT_EQ(lower(frmPR().caption()), lower(title)) << "item " << i;
                         out.headed[i] = panelText().find("Unit Test Problem " + std::to_string(i)) !=
                                         std::string::npos;
                         EXPECT_FALSE(frmPR().fraNav.visible()) << "no section bar in a test";
                         if (i == play.reviewItem) {
                             if (play.readAsked)
                                 out.asked = play.readAsked();
                             if (!play.png.empty())
                                 savePng(frmPR(), QString::fromStdString(play.png));
                         }
                         // A right box of 0 means it is unknown: box 1 is clicked and no verdict
                         // is expected. Otherwise a wrong answer takes the next box round, so
                         // right box 4 of 4 choices gives 4 % 4 + 1 = 1.
                         const int right = play.rightBox(title);
                         int box = 1;
                         if (right != 0) {
                             const bool answerRight = i % 2 == 1;
                             box = answerRight ? right : right % gChoiceCount + 1;
                             out.expected[i] = answerRight ? "Y" : "N";
                         }
                         click(frmPR().picAnswer(box));
                     },
                     "answer unit-test item " + std::to_string(i));
    }

    // Collects every row's name and verdict, checks that Y stands exactly where the correct and
    // given answers match, and that no row follows the last item.
    student.when(resultsUp,
                 [&] {
                     FrmChapterTestResults &r = frmChapterTestResults();
                     EXPECT_FALSE(frmPR().lblScreenNumber.visible())
                         << "no concept-screen counter beside the results";
                     for (int i = 1; i <= items; ++i) {
                         out.names.push_back(r.lblLessonDesc(i).caption());
                         out.verdicts.push_back(r.lblIsCorrect(i).caption());
                         EXPECT_EQ(r.lblIsCorrect(i).caption() == "Y",
                                   r.lblCorrectAns(i).caption() == r.lblYourAns(i).caption())
                             << "item " << i;
                         out.correct += r.lblIsCorrect(i).caption() == "Y";
                     }
                     EXPECT_FALSE(r.lblTestProbNo(items + 1).visible());
                     out.percent = r.lblPercent.caption();
                     click(r.cmdReview(play.reviewItem));
                 },
                 "review item " + std::to_string(play.reviewItem));
    student.when(reviewShown,
                 [&] {
                     if (play.readReviewed)
                         out.reviewed = play.readReviewed();
                     click(frmTestProbReview().cmdExplanation);
                 },
                 "see the explanation of the reviewed item");
    // Only the first pause of the explanation is read; each pause on screen type 12 advances the
    // clock one step and goes on. The step returns true once the results are up again.
    bool firstPause = true;
    student.add(
        [&] {
            if (resultsUp())
                return true;
            if (!(atPause() && gScreenType == 12))
                return false;
            if (firstPause && play.readExplained)
                out.explained = play.readExplained();
            firstPause = false;
            if (play.atExplanationPause)
                play.atExplanationPause();
            clock.advance(1);
            click(frmPR().cmdNavigate(2));
            return false;
        },
        "work through the explanation of the reviewed item");
    student.when(resultsUp, [] { click(frmChapterTestResults().cmdContinue); }, "leave the results");

    // Starting the test here runs the student steps registered above while the program works.
    clickListItem(m.lstLesson, lessonCount);
    click(m.cmdStart);

    // Back at the menu, the test over.
    EXPECT_TRUE(m.visible());
    EXPECT_FALSE(frmPRLoaded());
    EXPECT_EQ(gChapterTestMode, 0);
    EXPECT_EQ(out.verdicts.size(), std::size_t(items));
    // Each expected verdict is looked up by its item, at position item - 1.
    for (const auto &[item, verdict] : out.expected)
        EXPECT_EQ(out.verdicts.at(std::size_t(item - 1)), verdict) << "item " << item;
    return out;
}

void UnitTestFromMenuTest::expectEveryItemHeaded(const UnitTestOutcome &out)
{
    for (const auto &[item, headed] : out.headed)
        EXPECT_TRUE(headed) << "item " << item;
}

// Expects a known right box for every item, so that exactly half were answered right: 6 items give
// "3 out of 6" at 50%.
void UnitTestFromMenuTest::expectHalfRight(const UnitTestOutcome &out, int items)
{
    const std::string half = std::to_string(items / 2);
    EXPECT_EQ(out.expected.size(), std::size_t(items));
    EXPECT_EQ(out.correct, items / 2);
    EXPECT_EQ(out.percent, " Percent Correct: 50% (" + half + " out of " + std::to_string(items) + ")");
}

void UnitTestFromMenuTest::expectReviewShowsAsked(const UnitTestOutcome &out)
{
    EXPECT_FALSE(out.asked.empty());
    EXPECT_EQ(out.reviewed, out.asked);
    EXPECT_EQ(out.explained, out.asked) << "the explanation opens on the problem asked";
}

// Fields are 50 + unit, the entry, and the asked and correct counts, zero-padded: unit 2, entry 5,
// 6 asked, 3 correct give "5205006003". Only the first 22 of the 25 characters are compared.
void UnitTestFromMenuTest::expectUnitTestRecord(int unit, int entry, int asked, int correct,
                                                const std::string &progressCode) const
{
    char fields[64];
    std::snprintf(fields, sizeof fields, "%02d%02d%03d%03d", 50 + unit, entry, asked, correct);
    const std::string r = records();
    ASSERT_EQ(r.size(), 25u) << r;
    EXPECT_EQ(r.substr(0, 22), "Q5" "99" "07" "031224" + std::string(fields));
    EXPECT_EQ(gProgressCode(unit, entry), progressCode);
}

} // namespace testsupport
