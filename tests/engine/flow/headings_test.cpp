// Problem headings: their texts by screen type, the rounded box sized to the text, and the option
// dialog that closes a practice explanation.

#include "engine/flow/headings.h"

#include "engine/flow/screen.h"
#include "engine/text/frmcorrect.h"
#include "engine/text/textgrid.h"

#include "flow_fixture.h"

namespace {

using flowtest::FlowTest;

// The pale cyan fill of the heading box, and the blue the checks find outside it.
constexpr platform::Color HeadingBox = platform::rgb(128, 255, 255);
constexpr platform::Color Blue = platform::rgb(0, 0, 255);

TEST_F(FlowTest, HeadingTextsFollowTheScreenType)
{
    // Distinct item numbers show which counter each heading reads. Type 6 reads the lesson-test
    // item, 7 and 8 the lesson-test review item, 10 the unit-test item, 11 and 12 its review item,
    // and 13 the diagnostic item.
    gLessonTestItem = 3;
    gLessonTestReviewItem = 2;
    gChapterTestItem = 11;
    gChapterTestReviewItem = 7;
    gDiagnosticItem = 30;
    struct Case {
        int type;
        const char *text;
    };
    // Types 5 and 9 are left out because ShowProblemHeading ends the program on them, as the death
    // test checks.
    const Case cases[] = {{1, "Try the following problem"},
                          {2, "Try the following problem"},
                          {3, "Explanation of previous problem"},
                          {4, "Here's an example"},
                          {6, "Lesson Test Problem 3"},
                          {7, "Lesson Test Problem 2"},
                          {8, "Explanation: Lesson Test Problem 2"},
                          {10, "Unit Test Problem 11"},
                          {11, "Unit Test Problem 7"},
                          {12, "Explanation: Unit Test Problem 7"},
                          {13, "Diagnostic Test Problem 30"}};
    for (const Case &c : cases)
        EXPECT_EQ(ProblemHeadingText(c.type), c.text) << c.type;
}

// The rightmost pale cyan pixel of the heading box's middle row.
int boxRightEdge(const platform::Surface &s, int y)
{
    // Starts at -1 so a row without box pixels returns -1. Each match overwrites it, leaving the
    // largest x.
    int right = -1;
    for (int x = 0; x < s.width(); ++x)
        if (s.pixel(x, y) == HeadingBox)
            right = x;
    return right;
}

TEST_F(FlowTest, TheHeadingBoxEndsAColumnBeyondItsText)
{
    const platform::Surface &panel = frmPR().pnlLesson.surface();
    // Type 4 gives the short heading "Here's an example". y 20 lies inside its box and y 6 above
    // it.
    gScreenType = 4;
    Header("t");
    ShowProblemHeading();
    // The box from 7.5 pixels below the top of row 2 to the bottom of row 2.6.
    EXPECT_EQ(panel.pixel(40, 20), HeadingBox);
    EXPECT_EQ(panel.pixel(40, 6), Blue);
    const int shortEdge = boxRightEdge(panel, 20);
    // The transcript must hold the heading text as well as the drawn box.
    ASSERT_EQ(panel.transcript().empty(), false);
    bool found = false;
    for (const platform::TextRecord &r : panel.transcript())
        found = found || r.text.find("example") != std::string::npos;
    EXPECT_TRUE(found);
    testsupport::savePng(frmPR(), "flow_heading.png");

    // Type 8 with review item 2 gives the longest heading of the cases, so its box must end more
    // than 100 pixels further right.
    gScreenType = 8;
    gLessonTestReviewItem = 2;
    Header("t");
    ShowProblemHeading();
    const int longEdge = boxRightEdge(panel, 20);
    EXPECT_GT(longEdge, shortEdge + 100);
    // For a text 240 pixels wide, the formula gives 16 + 16 × 16 + 15 = 287, and the measured edge
    // may differ by 2.
    const double textWidth =
        frmPR().picTextWidth.surface().textWidth("Explanation: Lesson Test Problem 2");
    // Column w + 2 of the grid ends near the text's end plus one column.
    EXPECT_NEAR(longEdge, 16 + 16 * (textWidth / 16 + 1) + 15, 2);

    // An offset of one row moves the box one row down.
    Header("t");
    // With offset 1, y 20 shows the blue background again, while y 41 falls inside the lowered
    // box.
    ShowProblemHeading(1);
    EXPECT_EQ(panel.pixel(40, 20), Blue);
    EXPECT_EQ(panel.pixel(40, 41), HeadingBox);
}

TEST_F(FlowTest, PlainHeadingPrintsAtTheCursorWithItsColon)
{
    // Type 2 prints the practice heading with a colon appended. Locate(3, 2) places it at x 32.
    gScreenType = 2;
    Header("t");
    Locate(3, 2);
    PrintProblemHeading(platform::rgb(255, 255, 0));
    const auto &t = frmPR().pnlLesson.surface().transcript();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front().text, "Try the following problem:");
    EXPECT_EQ(t.front().x, 32);
    EXPECT_EQ(t.front().color, platform::rgb(255, 255, 0));
    // The passed colour applies only to the heading; the foreground is white again afterwards.
    EXPECT_EQ(gForeColor, platform::rgb(255, 255, 255));
    EXPECT_EQ(gCurY, 55); // a new line follows
}

TEST_F(FlowTest, PlainHeadingOfAnExplainedUnitTestProblemNamesItsItem)
{
    gScreenType = 12;
    gChapterTestReviewItem = 7;
    Header("t");
    Locate(3, 2);
    PrintProblemHeading(platform::rgb(0, 255, 255));
    const auto &t = frmPR().pnlLesson.surface().transcript();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front().text, "Explanation: Unit Test Problem 7");
}

TEST_F(FlowTest, ProblemOptionsOfferOnlyTheChoices)
{
    // The handler runs once the correct-answer dialog shows. It notes which controls are hidden,
    // then clicks option 2 to close the dialog.
    bool verdictHidden = false;
    bool exampleHidden = false;
    student.when([] { return frmCorrectLoaded() && frmCorrect().visible(); },
                 [&] {
                     FrmCorrect &c = frmCorrect();
                     verdictHidden = !c.picResult.visible() && !c.lblInfo1.visible() &&
                         !c.lblInfo2.visible() && c.lblInfo3.visible();
                     exampleHidden = !c.cmdOption(3).visible();
                     testsupport::click(c.cmdOption(2));
                 },
                 "see the explanation");
    // On type 3 only lblInfo3 and the choice buttons may show, not the verdict picture, the other
    // labels or option 3. The screen type must stay 3.
    gScreenType = 3;
    ShowProblemOptions();
    EXPECT_TRUE(verdictHidden);
    EXPECT_TRUE(exampleHidden);
    EXPECT_EQ(gScreenType, 3);
}

class HeadingDeathTest : public FlowTest {
protected:
    void SetUp() override
    {
        // Set before FlowTest::SetUp, so every EXPECT_EXIT in this fixture uses the threadsafe
        // style, which re-runs the test binary for each death test.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        FlowTest::SetUp();
    }
};

TEST_F(HeadingDeathTest, ScreensWithoutAHeadingEndTheProgram)
{
    // Types 5 and 9 have no heading box and type 10 has no plain heading. Each call must exit with
    // code 1; the empty pattern accepts any message.
    for (int type : {5, 9}) {
        gScreenType = type;
        EXPECT_EXIT(ShowProblemHeading(), testing::ExitedWithCode(1), "");
    }
    gScreenType = 10;
    EXPECT_EXIT(PrintProblemHeading(platform::rgb(255, 255, 255)), testing::ExitedWithCode(1), "");
}

} // namespace
