// Print-cell tables: the two chart layouts in hundredths of the box, printing into cells and
// the table's slide.

#include "panels_fixture.h"

#include <QWidget>

using namespace panelstest;

namespace {

// Checks the print-cell table on the lesson window. Two prepare routines lay out the box, its
// cells and its labels, one for the mixture chart and one for the distance-rate-time chart.
// picPrintCellPrint writes text into one cell, and picPrintCellBoxMove slides the whole box. Cells
// and labels are read in the box's own scale, hundredths of its size, while the box itself is
// checked in pixels from the lesson panel. Moves are timed on the test clock's paused seconds,
// with gAnimDelay set to 0.005 s by PanelsTest.
class PrintCellTest : public PanelsTest {
protected:
    platform::PictureBox &table() { return frmPR().picPrintCellBox; }
    platform::PictureBox &cell(int i) { return frmPR().picPrintCell(i); }
    platform::Label &label(int i) { return frmPR().lblPrintCell(i); }
};

TEST_F(PrintCellTest, MixtureChartLiesOverRowsFourteenToTwentyOne)
{
    // The table is hidden first, so the check after preparing shows that Prepare1 does not show
    // it.
    table().setVisible(false);
    picPrintCellBoxPrepare1(14);
    EXPECT_FALSE(table().visible()) << "preparing never shows the table";
    // Row 14 puts the top at 5 + 12*25 = 305 px. The box is 7 rows tall, ending at row 21's top, 5
    // + 19*25 = 480 px, and it is 608 px wide.
    EXPECT_DOUBLE_EQ(fromPanelLeft(table()), 32);
    EXPECT_DOUBLE_EQ(fromPanelTop(table()), 5 + 12 * 25);
    EXPECT_DOUBLE_EQ(fromPanelTop(table()) + pxHeight(table()), 5 + 19 * 25);
    EXPECT_DOUBLE_EQ(pxWidth(table()), 608);
    EXPECT_EQ(table().surface().backColor(), platform::rgb(224, 224, 224));

    // Cells in hundredths of the box, row by row.
    struct Place {
        double left, top, width, height;
    };
    const Place cells[] = {{16, 25, 23, 20}, {44, 25, 23, 20}, {72, 25, 23, 20},
                           {16, 50, 23, 20}, {44, 50, 23, 20}, {72, 50, 23, 20},
                           {16, 75, 23, 20}, {44, 75, 23, 20}, {72, 75, 23, 20}};
    for (int i = 1; i <= 9; ++i) {
        const Place &p = cells[i - 1];
        EXPECT_NEAR(cell(i).left(), p.left, 0.2) << i;
        EXPECT_NEAR(cell(i).top(), p.top, 0.2) << i;
        EXPECT_NEAR(cell(i).width(), p.width, 0.2) << i;
        EXPECT_NEAR(cell(i).height(), p.height, 0.2) << i;
        EXPECT_TRUE(cell(i).visible()) << i;
    }
    // Cell 5 in pixels: 44 % of 608 across, 50 % of 175 down.
    EXPECT_NEAR(cell(5).widget()->x(), 267.5, 1);
    EXPECT_NEAR(cell(5).widget()->y(), 87.5, 1);
    // The mixture chart uses nine cells, so cells 10 to 12 stay hidden.
    for (int i = 10; i <= 12; ++i)
        EXPECT_FALSE(cell(i).visible()) << i;

    struct Caption {
        int i;
        const char *text;
        platform::Color color;
    };
    // A \r in a caption breaks the line. The heading captions 1 to 3 are red and the row captions
    // 4 to 6 are black.
    const Caption captions[] = {{1, "Percent\rof acid", platform::rgb(255, 0, 0)},
                                {2, "\rQuantity", platform::rgb(255, 0, 0)},
                                {3, "Amount\rof acid", platform::rgb(255, 0, 0)},
                                {4, "Original", 0},
                                {5, "Additive", 0},
                                {6, "Final", 0}};
    for (const Caption &c : captions) {
        EXPECT_EQ(label(c.i).caption(), c.text);
        EXPECT_EQ(label(c.i).foreColor(), c.color);
        EXPECT_EQ(label(c.i).font().size, 10);
        EXPECT_TRUE(label(c.i).visible());
    }
    EXPECT_NEAR(label(4).top(), 29, 0.2);
    EXPECT_NEAR(label(4).width(), 14, 0.2);

    picPrintCellBoxShow();
    EXPECT_TRUE(table().visible());
}

TEST_F(PrintCellTest, DistanceRateTimeChartReplacesTheMixtureChart)
{
    // A mixture chart is prepared and cell 8 printed first, so the second chart must clear and
    // hide what the first one left.
    picPrintCellBoxPrepare1(3);
    picPrintCellPrint(8, "12", 0);
    picPrintCellBoxPrepare2(3);
    // The distance-rate-time box is 5 rows tall, 125 px.
    EXPECT_DOUBLE_EQ(pxHeight(table()), 125);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(cell(i).visible()) << i;
        EXPECT_NEAR(cell(i).width(), 25, 0.2);
        EXPECT_NEAR(cell(i).height(), 30, 0.2);
    }
    for (int i = 7; i <= 12; ++i)
        EXPECT_FALSE(cell(i).visible()) << i;
    EXPECT_TRUE(cell(8).surface().transcript().empty()) << "preparing clears the cells";
    EXPECT_FALSE(label(6).visible());
    EXPECT_EQ(label(3).caption(), "Distance");
    EXPECT_EQ(label(5).caption(), "Train B");
    EXPECT_EQ(label(1).font().size, 14);

    // The heading row reads Rate x Time = Distance: the signs are printed on the box.
    const std::vector<Text> signs = texts(table().surface());
    ASSERT_EQ(signs.size(), 2u);
    EXPECT_EQ(signs[0].text, "x");
    EXPECT_NEAR(signs[0].x, 0.42 * 608, 1);
    EXPECT_EQ(signs[0].y, 0);
    EXPECT_EQ(signs[1].text, "=");
    EXPECT_NEAR(signs[1].x, 0.69 * 608, 1);
    EXPECT_EQ(signs[0].color, platform::rgb(255, 0, 0));
}

TEST_F(PrintCellTest, PrintCentresTextInACellAndOverlaysAnEarlierPrint)
{
    picPrintCellBoxPrepare1(3);
    picPrintCellBoxShow();
    // The text is centred using the surface's own measured width and height of the string.
    picPrintCellPrint(2, "4.56", 0x0000FF);
    platform::Surface &s = cell(2).surface();
    const std::vector<Text> t = texts(s);
    ASSERT_EQ(t.size(), 1u);
    const double w = s.textWidth("4.56");
    const double h = s.textHeight("4.56");
    EXPECT_NEAR(t[0].x, (cell(2).innerWidth() - w) / 2, 1);
    EXPECT_NEAR(t[0].y, (cell(2).innerHeight() - h) / 2, 1);
    EXPECT_EQ(t[0].color, 0x0000FFu);
    picPrintCellPrint(2, "7", 0);
    EXPECT_EQ(texts(s).size(), 2u) << "a second print draws over the first";
}

TEST_F(PrintCellTest, MoveSlidesOnePixelPerStepAtTheSpeedSetting)
{
    // Each move is measured as a pixel offset from the place Prepare2 gave the box.
    picPrintCellBoxPrepare2(10);
    const double left0 = pxLeft(table());
    const double top0 = pxTop(table());

    double t0 = clock.pausedSeconds();
    // 2.5 rows are 62.5 px, moved one pixel per step. At speed 100 each step waits 3 * gAnimDelay,
    // so 62 steps take 62 * 0.015 s.
    picPrintCellBoxMove(2.5f, 0, "", 100);
    EXPECT_DOUBLE_EQ(pxTop(table()) - top0, 62) << "2.5 rows round to 62 steps";
    EXPECT_NEAR(clock.pausedSeconds() - t0, 62 * 3 * 0.005, 1e-9);

    std::string first = "v";
    t0 = clock.pausedSeconds();
    // The string comes back upper-cased. Moving -1 row and +1 column counts 25 + 16 = 41 steps of
    // gAnimDelay each at speed 0, so the two axes are not stepped together.
    picPrintCellBoxMove(-1, 1, first, 0);
    EXPECT_EQ(first, "V");
    EXPECT_DOUBLE_EQ(pxTop(table()) - top0, 62 - 25);
    EXPECT_DOUBLE_EQ(pxLeft(table()) - left0, 16);
    EXPECT_NEAR(clock.pausedSeconds() - t0, 41 * 0.005, 1e-9);

    t0 = clock.pausedSeconds();
    // Moving one column back returns the box to its starting left, taking 16 steps of 0.002 s
    // each.
    picPrintCellBoxMove(0, -1, "", -60);
    EXPECT_NEAR(clock.pausedSeconds() - t0, 16 * 0.002, 1e-9) << "a negative speed waits the least";
    EXPECT_DOUBLE_EQ(pxLeft(table()) - left0, 0);
}

TEST_F(PrintCellTest, MoveWithoutADistanceOrWithABadDirectionEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    picPrintCellBoxPrepare1(3);
    // The first call moves nowhere, and the second pairs a move on both axes with "D". Each must
    // end the program with code 1.
    EXPECT_EXIT(picPrintCellBoxMove(0, 0, "H", 0), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(picPrintCellBoxMove(1, 1, "D", 0), testing::ExitedWithCode(1), "");
}

} // namespace
