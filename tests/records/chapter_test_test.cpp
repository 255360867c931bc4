// The unit test's driver and its results window: what the student sees before and after the
// items, and the state each button leaves for the dispatcher.

#include "records/chapter_test.h"

#include "engine/text/frmpr.h"
#include "records/test_windows.h"

#include "tests/records/records_fixture.h"

#include "platform/fonts.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <iostream>
#include <map>

namespace {

class ChapterTestTest : public recordstest::RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        gChapter = 6;
        gChapterTitle(6) = "Polynomials";
        gLessonCount(6) = 5; // four lessons and "Unit Test"
        gChapterTestType = 1;
        gChapterTestMode = 1;
        // The practice window is shown first, because the results window is placed at fixed
        // offsets from it.
        frmPR().show();
        platform::doEvents();
    }

    // Items 1 to n: lesson titles, right letters, and the student's letters, right for the
    // first `correct` items.
    void fillItems(int n, int correct)
    {
        gChapterTestNumProbs = n;
        // Column 1 is the full lesson title, column 5 the short name the results list shows,
        // column 3 the right letter and column 4 the student's.
        for (int i = 1; i <= n; ++i) {
            const bool longTitle = i % 2 == 0;
            gChapterTestItems(i, 1) = longTitle ? "Adding and Subtracting Polynomials"
                                                : "Power of a Power"; // 16 characters
            gChapterTestItems(i, 5) = longTitle ? "Add/Subtract Polynomials" : "Power of a Power";
            gChapterTestItems(i, 3) = "C";
            gChapterTestItems(i, 4) = i <= correct ? "C" : "A";
        }
        // Status 3, together with an item number past the last one, leads Chapter_Test to the
        // results window in the tests below.
        gChapterTestStatus = 3;
    }
};

TEST_F(ChapterTestTest, TheStartDialogComesFirstAndSetsUpTheTest)
{
    std::vector<std::string> numbers;
    // The scripted student acts once the start dialog is visible, inside the wait Chapter_Test
    // makes for it.
    student.when([] { return frmChapterTestStartLoaded() && frmChapterTestStart().visible(); },
                 [&] {
                     FrmChapterTestStart &s = frmChapterTestStart();
                     // lblNum1 shows 4, the lesson count of 5 less the unit test entry. lblNum2
                     // then shows 4 × 3 = 12 after choosing 3 and 4 × 2 = 8 after choosing 2.
                     numbers.push_back(s.lblNum1.caption());
                     testsupport::click(s.optNumProbs(2)); // "3"
                     numbers.push_back(s.lblNum2.caption());
                     testsupport::click(s.optNumProbs(1)); // then "2"
                     numbers.push_back(s.lblNum2.caption());
                     testsupport::click(s.cmdStart);
                 },
                 "choose 3, then 2 per lesson, and begin");
    Chapter_Test();
    EXPECT_EQ(numbers, (std::vector<std::string>{"4", "12", "8"}));
    EXPECT_EQ(frmPR().caption(), "Unit Test - Unit 6");
    EXPECT_EQ(gLessonName, "Unit Test - Unit 6");
    EXPECT_FALSE(frmPR().fraAnimSpeed.visible());
    EXPECT_FALSE(frmPR().fraNav.visible());
    // Choosing 2 per lesson gives 8 items. The driver leaves status 1, start section 5, a restart
    // request and no examples for the dispatcher.
    EXPECT_EQ(gChapterTestProbsPerLesson, 2);
    EXPECT_EQ(gChapterTestNumProbs, 8);
    EXPECT_EQ(gChapterTestStatus, 1);
    EXPECT_EQ(gStartSection, 5);
    EXPECT_EQ(gRestartLesson, 1);
    EXPECT_EQ(gExamplesToShow, 0);
}

TEST_F(ChapterTestTest, CancelOrTheCloseBoxReturnsToTheMenu)
{
    // Cancel and the close box take the same path: test mode off, back to the menu, no restart,
    // and nothing recorded.
    for (bool closeBox : {false, true}) {
        // These are reset on each pass because the first pass changes them.
        gChapterTestMode = 1;
        gChapterTestStatus = 0;
        gReturnToMenu = 0;
        student.when([] { return frmChapterTestStartLoaded() && frmChapterTestStart().visible(); },
                     [&] {
                         if (closeBox)
                             frmChapterTestStart().closeByUser();
                         else
                             testsupport::click(frmChapterTestStart().cmdCancel);
                     },
                     closeBox ? "close the dialog" : "cancel");
        Chapter_Test();
        EXPECT_EQ(gChapterTestMode, 0) << closeBox;
        EXPECT_EQ(gReturnToMenu, 1) << closeBox;
        EXPECT_EQ(gRestartLesson, 0) << closeBox;
        EXPECT_EQ(gProbsAttempted, 0);
        EXPECT_FALSE(fileExists("records.dat"));
    }
}

TEST_F(ChapterTestTest, ResultsShowEveryItemAndThePercentCorrect)
{
    struct Case {
        int n, correct;
        const char *percent;
    };
    // Percents are rounded to the nearest whole number with halves going up: 10/14 = 71.4 gives
    // 71, 1/6 = 16.7 gives 17, and 5/8 = 62.5 gives 63.
    const Case cases[] = {{12, 9, " Percent Correct: 75% (9 out of 12)"},
                          {14, 10, " Percent Correct: 71% (10 out of 14)"},
                          {6, 1, " Percent Correct: 17% (1 out of 6)"},
                          {8, 5, " Percent Correct: 63% (5 out of 8)"},
                          {20, 0, " Percent Correct: 0% (0 out of 20)"}};
    for (const Case &c : cases) {
        fillItems(c.n, c.correct);
        // An item number one past the last marks every item as answered, so Chapter_Test opens the
        // results window.
        gChapterTestItem = c.n + 1;
        gChapterTestReviewItem = 3; // cleared when the window opens
        gChapterTestExplain = 1;
        std::string percent, chapter;
        std::vector<std::string> rows;
        int shownRows = 0;
        student.when([] { return frmChapterTestResultsLoaded() && frmChapterTestResults().visible(); },
                     [&] {
                         FrmChapterTestResults &r = frmChapterTestResults();
                         percent = r.lblPercent.caption();
                         chapter = r.lblChapterName.caption();
                         // All 20 rows are examined; each row's number, review button and mark
                         // must be shown or hidden together.
                         for (int i = 1; i <= 20; ++i) {
                             const bool shown = testsupport::isShowing(r.lblTestProbNo(i));
                             EXPECT_EQ(testsupport::isShowing(r.cmdReview(i)), shown);
                             EXPECT_EQ(testsupport::isShowing(r.lblIsCorrect(i)), shown);
                             if (!shown)
                                 continue;
                             ++shownRows;
                             // Each row is read as number, short name, right letter, the student's
                             // letter, then Y or N.
                             rows.push_back(r.lblTestProbNo(i).caption() + " " +
                                            r.lblLessonDesc(i).caption() + " " +
                                            r.lblCorrectAns(i).caption() +
                                            r.lblYourAns(i).caption() + r.lblIsCorrect(i).caption());
                         }
                         EXPECT_EQ(gChapterTestReviewItem, 0);
                         EXPECT_EQ(gChapterTestExplain, 0);
                         // Only the 12-item case is saved as an image.
                         if (c.n == 12)
                             testsupport::savePng(r, "records_unit_test_results.png");
                         testsupport::click(r.cmdContinue);
                     },
                     "read the results and continue");
        Chapter_Test();
        EXPECT_EQ(percent, c.percent);
        EXPECT_EQ(chapter, "Polynomials");
        ASSERT_EQ(shownRows, c.n);
        // Item 1 is odd, so it shows the 16-character title; it is right whenever at least one
        // item is.
        EXPECT_EQ(rows[0], "1 Power of a Power " + std::string(c.correct >= 1 ? "CCY" : "CAN"));
        // Every n here is even, so the last row shows the short name of the long title.
        EXPECT_EQ(rows[c.n - 1], std::to_string(c.n) + " Add/Subtract Polynomials CAN")
            << "the last item is wrong in every case but the first";
        // Continue ends the test; the dispatcher returns to the menu.
        EXPECT_EQ(gChapterTestMode, 0);
        EXPECT_EQ(gChapterTestItem, 0);
        EXPECT_EQ(gStartSection, 0);
        EXPECT_EQ(gRestartLesson, 0);
        // Continue leaves the status at 3.
        EXPECT_EQ(gChapterTestStatus, 3);
        // Test mode is turned back on for the next case.
        gChapterTestMode = 1;
    }
}

TEST_F(ChapterTestTest, ItemsElevenToTwentyStandInTheRightBlockAtTheSameHeights)
{
    fillItems(20, 20);
    // The window is loaded without being shown; these layout checks need no student.
    FrmChapterTestResults &r = frmChapterTestResults();
    EXPECT_EQ(r.caption(), "");
    // The window sits at fixed offsets from the practice window's position.
    EXPECT_EQ(r.left(), frmPR().left() + 1585);
    EXPECT_EQ(r.top(), frmPR().top() + 745);
    // Rows 1 to 10 stand in picLeft and rows 11 to 20 in picRight, with row i + 10 at the same top
    // as row i.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(r.lblTestProbNo(i).parent(), &r.picLeft);
        EXPECT_EQ(r.lblTestProbNo(i + 10).parent(), &r.picRight);
        EXPECT_EQ(r.cmdReview(i + 10).parent(), &r.picRight);
        EXPECT_EQ(r.lblTestProbNo(i + 10).top(), r.lblTestProbNo(i).top()) << i;
        EXPECT_EQ(r.cmdReview(i + 10).top(), r.cmdReview(i).top()) << i;
        EXPECT_EQ(r.lblLessonDesc(i + 10).top(), r.lblLessonDesc(i).top()) << i;
    }
    testsupport::savePng(r, "records_unit_test_results20.png");
}

// The baseline of a label's first line, read from its pixels: the lowest ink of its first
// character (a capital, a digit or a letter without descender in every caption used here).
int inkBaseline(const QImage &block, const platform::Label &label, QWidget *blockWidget)
{
    // This is the label's top-left corner in the block's coordinates, because the image is a grab
    // of the whole block.
    const QPoint at = label.widget()->mapTo(blockWidget, QPoint(0, 0));
    const int lineHeight = platform::fonts::textHeight(label.font());
    // A pixel counts as ink when its gray level is below 128 of 255.
    const auto ink = [&](int x, int y) { return qGray(block.pixel(x, y)) < 128; };
    const int right = at.x() + label.widget()->width();
    int first = -1;
    // The first pass finds the leftmost column with ink within one line height, where the first
    // character begins.
    for (int x = at.x(); x < right && first < 0; ++x)
        for (int y = at.y(); y < at.y() + lineHeight && first < 0; ++y)
            if (ink(x, y))
                first = x;
    // Returns -1 when the label's first line has no ink at all.
    if (first < 0)
        return -1;
    const std::string caption = label.caption();
    // The first character's advance width limits the second pass to that character alone; this
    // reads caption[0], so the caption must not be empty.
    const int width = platform::fonts::charAdvance(label.font(), static_cast<unsigned char>(caption[0]));
    int bottom = -1;
    // The second pass keeps the lowest inked row across that character's columns.
    for (int x = first; x < std::min(right, first + width); ++x)
        for (int y = at.y(); y < at.y() + lineHeight; ++y)
            if (ink(x, y))
                bottom = std::max(bottom, y);
    return bottom;
}

TEST_F(ChapterTestTest, EveryRowStandsOnOneBaseline)
{
    // Unit 1's titles: full titles of every length, short names of one line and of two.
    const std::vector<std::pair<std::string, std::string>> titles = {
        {"Order of Operations", "Order of Operations"},
        {"Using Exponents", "Using Exponents"},
        {"Variables and Expressions", "Variables and Exp."},
        {"The Number Line and Absolute Value", "The Number Line"},
        {"Scientific Notation", "Scientific Notation"},
        {"Adding and Subtracting Polynomials", "Add/Subtract Polynomials"},
    };
    gChapterTestNumProbs = 12;
    for (int i = 1; i <= 12; ++i) {
        // The six pairs repeat, so items 7 to 12 reuse them, and every third item is answered
        // wrong.
        const auto &t = titles[std::size_t((i - 1) % titles.size())];
        gChapterTestItems(i, 1) = t.first;
        gChapterTestItems(i, 5) = t.second;
        gChapterTestItems(i, 3) = "C";
        gChapterTestItems(i, 4) = i % 3 == 0 ? "A" : "C";
    }
    FrmChapterTestResults &r = frmChapterTestResults();
    r.show();
    platform::doEvents();
    testsupport::savePng(r, "records_unit_test_results_baselines.png");
    for (int i = 1; i <= 12; ++i) {
        // Rows 1 to 10 are in picLeft and rows 11 and 12 in picRight, so each row is measured in
        // its own block's image.
        platform::PictureBox &block = i <= 10 ? r.picLeft : r.picRight;
        const QImage image = block.widget()->grab().toImage();
        const int number = inkBaseline(image, r.lblTestProbNo(i), block.widget());
        // The number must have drawn ink, or there is no baseline to compare the other labels
        // against.
        ASSERT_GT(number, 0) << i;
        // Every other label in the row must sit within one pixel of the number's baseline.
        EXPECT_NEAR(inkBaseline(image, r.lblLessonDesc(i), block.widget()), number, 1)
            << "row " << i << ": " << gChapterTestItems(i, 5);
        EXPECT_NEAR(inkBaseline(image, r.lblCorrectAns(i), block.widget()), number, 1) << i;
        EXPECT_NEAR(inkBaseline(image, r.lblYourAns(i), block.widget()), number, 1) << i;
        EXPECT_NEAR(inkBaseline(image, r.lblIsCorrect(i), block.widget()), number, 1) << i;
    }
    r.unload();
}

TEST_F(ChapterTestTest, ReviewAsksForTheItemAgainAndTheCloseBoxContinues)
{
    fillItems(12, 9);
    student.when([] { return frmChapterTestResultsLoaded() && frmChapterTestResults().visible(); },
                 [] { testsupport::click(frmChapterTestResults().cmdReview(7)); }, "review item 7");
    Chapter_Test();
    // Review leaves the test running in mode 1, sets item 7 as the review item, asks for a restart
    // and unloads the results window.
    EXPECT_EQ(gChapterTestReviewItem, 7);
    EXPECT_EQ(gRestartLesson, 1);
    EXPECT_EQ(gChapterTestMode, 1);
    EXPECT_FALSE(frmChapterTestResultsLoaded());

    // This is cleared so the second call's result can be seen; the close box then ends the test
    // the way Continue does.
    gRestartLesson = 0;
    student.when([] { return frmChapterTestResultsLoaded() && frmChapterTestResults().visible(); },
                 [] { frmChapterTestResults().closeByUser(); }, "close the results");
    Chapter_Test();
    EXPECT_EQ(gChapterTestMode, 0);
    EXPECT_EQ(gChapterTestReviewItem, 0);
    EXPECT_EQ(gStartSection, 0);
    EXPECT_EQ(gRestartLesson, 0);
}

TEST_F(ChapterTestTest, AnImpossibleStateStopsTheProgram)
{
    // The threadsafe style reruns this test in a freshly started child for each death statement.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The message box writes what it shows where the parent can read it.
    auto echo = [](const platform::MessageRequest &m) {
        std::cerr << "[" << m.title.value_or("(program)") << "] " << m.text << std::endl;
        return platform::MsgResult::Ok;
    };
    dialogs.answerMessageWith(echo);
    // Status 0 with type 0 reaches stop point 4, and status 2 with type 1 reaches stop point 5.
    // Each prints both values and exits with code 1.
    gChapterTestStatus = 0;
    gChapterTestType = 0;
    EXPECT_EXIT(Chapter_Test(), testing::ExitedWithCode(1),
                "\\[Error\\] Stop Point 4\r\ngChapterTestStatus% =  0gChapterTestType% =  0");
    gChapterTestStatus = 2;
    gChapterTestType = 1;
    EXPECT_EXIT(Chapter_Test(), testing::ExitedWithCode(1),
                "\\[Error\\] Stop Point 5\r\ngChapterTestStatus% =  2gChapterTestType% =  1");
    // Removes the echo answer set above.
    dialogs.clear();
}

} // namespace
