// Answer-box layout: where the boxes stand, their circled letters and their fonts.

#include "engine/flow/answer_boxes.h"

#include "flow_fixture.h"

namespace {

using flowtest::FlowTest;

// Checks how picAnswerArrange places the five answer boxes on the form for layouts 1 to 4, after
// picAnswerSetParameters has stored the layout, and which boxes it shows for gChoiceCount. It also
// reads back the circled letter drawn on a box's surface, the font each parameter set chooses, and
// the RowOrColumnInTwips conversion. Each test stores parameters before arranging, because
// arranging reads the stored layout and gChoiceCount. An unknown layout, an unset count or an
// unknown row or column letter ends the process with code 1.
constexpr platform::Color Cyan = platform::rgb(128, 255, 255);
constexpr platform::Color Black = platform::rgb(0, 0, 0);

struct Box {
    double left, top;
};

// Compares boxes 1 to 5 with expected[0] to expected[4], so expected must hold at least five
// entries; all five boxes share one width and height in twips.
void expectPlaces(const std::vector<Box> &expected, double width, double height)
{
    FrmPR &f = frmPR();
    for (int i = 1; i <= 5; ++i) {
        const platform::PictureBox &b = f.picAnswer(i);
        EXPECT_EQ(b.left(), expected[i - 1].left) << "box " << i;
        EXPECT_EQ(b.top(), expected[i - 1].top) << "box " << i;
        EXPECT_EQ(b.width(), width) << "box " << i;
        EXPECT_EQ(b.height(), height) << "box " << i;
    }
}

// Rows of the box's surface that hold a black pixel between x0 and x1.
std::pair<int, int> blackRows(const platform::Surface &s, int x0, int x1)
{
    // Both results stay -1 when no row has black in the range; the break ends a row's scan at its
    // first black pixel, since only whether the row has one matters.
    int first = -1, last = -1;
    for (int y = 0; y < s.height(); ++y)
        for (int x = x0; x <= x1; ++x)
            if (s.pixel(x, y) == Black) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

TEST_F(FlowTest, TwoColumnLayoutPlacesTheBoxesOverTheLessonGrid)
{
    // Lefts 1740 and 6540 are RowOrColumnInTwips("C", 1) and ("C", 21), and top 4635 is row 14.
    // Width 3840 is 16 columns of 240 twips, height 750 is 50 pixels of 15 twips, and each row
    // step of 1155 is 750 plus 405, the last argument's 27 times 15.
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    EXPECT_EQ(gAnswerParmsSet, 1);
    gChoiceCount = 5;
    picAnswerArrange();
    expectPlaces({{1740, 4635}, {6540, 4635}, {1740, 5790}, {6540, 5790}, {1740, 6945}}, 3840, 750);
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(frmPR().picAnswer(i).visible());
    testsupport::savePng(frmPR(), "flow_answer_layout2.png");
}

TEST_F(FlowTest, OtherLayoutsColumnCentredAndThreeAcross)
{
    gChoiceCount = 5;
    // Layout 1 stacks all five boxes in column 5: left 2700 is 1500 + 240 * 5, top 3135 is 375 *
    // 10 - 615, and each step of 750 is the 600-twip height plus 10 * 15.
    picAnswerSetParameters(1, 10, 5, 0, 0, 10, 40, 10);
    picAnswerArrange();
    expectPlaces({{2700, 3135}, {2700, 3885}, {2700, 4635}, {2700, 5385}, {2700, 6135}}, 2400, 600);

    // Box 5 of layout 3 spans columns 13 to 28 of the 40.
    picAnswerSetParameters(3, 14, 1, 21, 0, 16, 50, 27);
    picAnswerArrange();
    EXPECT_EQ(frmPR().picAnswer(5).left(), RowOrColumnInTwips("C", 13));
    EXPECT_EQ(frmPR().picAnswer(5).top(), 6945);

    // Layout 4 uses three columns, 3, 16 and 29, and a fractional row 16.5; boxes 4 and 5 drop one
    // row step of 1350 + 20 * 15 = 1650 twips.
    picAnswerSetParameters(4, 16.5, 3, 16, 29, 10, 90, 20);
    picAnswerArrange();
    const double r1 = RowOrColumnInTwips("R", 16.5);
    const double c1 = 1500 + 240 * 3, c2 = 1500 + 240 * 16, c3 = 1500 + 240 * 29;
    expectPlaces({{c1, r1}, {c2, r1}, {c3, r1}, {c1, r1 + 1650}, {c2, r1 + 1650}}, 2400, 1350);
}

TEST_F(FlowTest, OnlyTheBoxesInUseAreShown)
{
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    for (int count : {4, 2}) {
        // Hiding every box first means any box found visible afterwards was shown by
        // picAnswerArrange itself.
        for (int i = 1; i <= 5; ++i)
            frmPR().picAnswer(i).setVisible(false);
        gChoiceCount = count;
        picAnswerArrange();
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(frmPR().picAnswer(i).visible(), i <= count) << count << " boxes, box " << i;
        // Every box is moved, also a hidden one.
        EXPECT_EQ(frmPR().picAnswer(5).top(), 6945);
    }
}

TEST_F(FlowTest, TheCircledLetterMovesToTheLeftEdgeCentredVertically)
{
    gChoiceCount = 2;
    struct Case {
        double height;
        int inner;
        int top;
    };
    // Height 50 leaves an inner height of 46, and centring the 34-pixel letter gives (46 - 34) / 2
    // = 6; height 38 leaves exactly 34, so the letter starts at row 0.
    for (const Case &c : {Case{50, 46, 6}, Case{38, 34, 0}}) {
        picAnswerSetParameters(1, 10, 1, 0, 0, 16, c.height, 10);
        picAnswerArrange();
        const platform::PictureBox &box = frmPR().picAnswer(1);
        EXPECT_EQ(box.innerHeight(), c.inner);
        const platform::Surface &s = box.surface();
        const auto [first, last] = blackRows(s, 5, 38);
        EXPECT_GE(first, c.top) << c.height;
        EXPECT_LE(last, c.top + 33) << c.height;
        EXPECT_LE(first, c.top + 4) << c.height;
        // The picture's own letter at its right end is covered.
        for (int y = 0; y < 34 && y < s.height(); ++y)
            for (int x = 100; x < 134; ++x)
                ASSERT_EQ(s.pixel(x, y), Cyan) << x << ", " << y;
    }
    testsupport::savePng(frmPR().picAnswer(1).surface(), "flow_answer_letter.png");
}

TEST_F(FlowTest, FontNamesAndSizesOfTheLayout)
{
    struct Case {
        std::optional<std::string> name;
        std::optional<double> size;
        std::string font;
        double points;
    };
    // A missing name gives Courier New and a missing size gives 20 points; "tnr" and "TNR" both
    // give Times New Roman, so the short name is matched regardless of case. Every font here comes
    // out bold.
    const Case cases[] = {{std::nullopt, std::nullopt, "Courier New", 20},
                          {"tnr", 18, "Times New Roman", 18},
                          {"TNR", std::nullopt, "Times New Roman", 20},
                          {"Arial", 16, "Arial", 16}};
    gChoiceCount = 4;
    for (const Case &c : cases) {
        picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27, c.name, c.size);
        EXPECT_EQ(gAnswerFontName, c.font);
        picAnswerArrange();
        const platform::Font &f = frmPR().picAnswer(3).surface().font();
        EXPECT_EQ(f.name, c.font);
        EXPECT_EQ(f.size, c.points);
        EXPECT_TRUE(f.bold);
    }
    EXPECT_EQ(gAnswerYOffset, 0);
    // The optional eleventh argument sets gAnswerYOffset, which is 0 when it is left out.
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27, "Arial", 16, 4);
    EXPECT_EQ(gAnswerYOffset, 4);
}

TEST_F(FlowTest, RowsAndColumnsInTwipsOfTheForm)
{
    // The lowercase letters land on values the uppercase formulas also give: 60 + 5 * 15 = 135 =
    // 375 * 2 - 615, and 1500 + 16 * 15 = 1740 = 1500 + 240 * 1.
    EXPECT_EQ(RowOrColumnInTwips("r", 2), 60 + 5 * 15);
    EXPECT_EQ(RowOrColumnInTwips("c", 1), 1500 + 16 * 15);
    EXPECT_EQ(RowOrColumnInTwips("R", 14), 375 * 14 - 615);
    EXPECT_EQ(RowOrColumnInTwips("C", 21), 1500 + 240 * 21);
}

class LayoutDeathTest : public FlowTest {
protected:
    void SetUp() override
    {
        // The threadsafe style runs each death statement in a newly started copy of the test
        // program instead of a fork of this process.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        FlowTest::SetUp();
    }
};

TEST_F(LayoutDeathTest, CallersErrorsEndTheProgram)
{
    EXPECT_EXIT(RowOrColumnInTwips("X", 3), testing::ExitedWithCode(1),
                "Function RowOrColumnInTwips: Improper parameter");
    // Layout 5 is stored without an exit; only picAnswerArrange rejects it, and its message is not
    // checked.
    picAnswerSetParameters(5, 14, 1, 21, 0, 16, 50, 27);
    gChoiceCount = 4;
    EXPECT_EXIT(picAnswerArrange(), testing::ExitedWithCode(1), "");
    picAnswerSetParameters(2, 14, 1, 21, 0, 16, 50, 27);
    gChoiceCount = 0;
    EXPECT_EXIT(picAnswerArrange(), testing::ExitedWithCode(1), "gChoiceCount% hasn't been set!");
}

} // namespace
