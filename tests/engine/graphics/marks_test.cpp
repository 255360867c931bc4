// Arrows, rays, arc marks, bullets and slashes; radical and integral signs.

#include "graphics_fixture.h"

#include "engine/text/fractions.h"
#include "engine/text/textgrid.h"
#include "engine/text/wordwrap.h"

#include <algorithm>

using namespace graphicstest;

namespace {

using MarksTest = GraphicsTest;

// The first transcript record holding this text, or a record with an empty text.
platform::TextRecord recordOf(const std::string &text)
{
    // Substring match in transcript order: the first record that contains the text wins.
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.text.find(text) != std::string::npos)
            return r;
    // A default record means no match, and checks against its fields then fail.
    return {};
}

// ---- arrows -------------------------------------------------------------------------------------

TEST_F(MarksTest, DownwardPairIsDrawnUpwardWithTheHeadAtTheUpperEnd)
{
    // Rows 18 to 23 in column 25. "A" puts a head at the first point and "NA" leaves the second
    // bare.
    ovDrawArrow1Segment(18, 25, 23, 25, Red, "A", "NA");
    // Column 25 centre x 408; row 18 centre y 421, row 23 centre y 546.
    EXPECT_EQ(px(408, 421), Red) << "the tip";
    // The head is 24 pixels long, and its base spans x 400 to 416, 8 pixels on each side of the
    // centre.
    EXPECT_EQ(px(400, 445), Red) << "a base corner, 24 rows below the tip";
    EXPECT_EQ(px(416, 445), Red);
    EXPECT_EQ(px(399, 445), Blue);
    EXPECT_EQ(px(408, 420), Blue);
    EXPECT_EQ(px(407, 500), Red) << "the shaft is 3 pixels wide";
    EXPECT_EQ(px(409, 500), Red);
    EXPECT_EQ(px(410, 500), Blue);
    EXPECT_EQ(px(408, 546), Red) << "the headless end at the lower centre";
    EXPECT_EQ(px(408, 547), Blue);
    EXPECT_EQ(px(404, 540), Blue) << "no head at the lower end";
}

TEST_F(MarksTest, HeadWidthFollowsTheSmallArrowheadFlag)
{
    struct Case {
        int flag, rows;
    };
    // Only True (-1) makes small heads; 1 is not True.
    for (const Case &c : {Case{-1, 13}, Case{0, 17}, Case{1, 17}}) {
        panel().cls();
        gSmallArrowheads = c.flag;
        ovDrawArrow1Segment(10, 5, 10, 15, Red, "NA", "A");
        // The head's base column lies 23 pixels left of the tip at x 248.
        EXPECT_EQ(countOf(225, 180, 1, 80, Red), c.rows) << "gSmallArrowheads " << c.flag;
        EXPECT_EQ(px(248, RowCenterPixel(10)), Red);
    }
}

TEST_F(MarksTest, OptionsIgnoreCase)
{
    // Lower-case options must draw the same pixels as upper-case ones.
    ovDrawArrow1Segment(10, 5, 10, 15, Red, "na", "a");
    const QImage lower = snapshot();
    panel().cls();
    ovDrawArrow1Segment(10, 5, 10, 15, Red, "NA", "A");
    EXPECT_EQ(snapshot(), lower);
}

TEST_F(MarksTest, HeadsAtBothEndsOverlapWithoutACheck)
{
    // The centres of columns 10 and 12 are 168 and 200, only 32 apart, while each head is 23 long,
    // so the heads overlap.
    ovDrawArrow1Segment(10, 10, 10, 12, Red, "A", "A");
    // Entry 6 holds 168 + 23 = 191 here.
    EXPECT_EQ(gArrowPoints(6), 191) << "the left head's base";
    EXPECT_EQ(px(168, RowCenterPixel(10)), Red);
    EXPECT_EQ(px(200, RowCenterPixel(10)), Red);
}

TEST_F(MarksTest, TwoSegmentConnectorTurnsAtTheCorner)
{
    const int xStart = ColCenterPixel(5), xEnd = ColCenterPixel(15);
    const int yStart = RowCenterPixel(5), yEnd = RowCenterPixel(10);
    // From row 5, column 5 to row 10, column 15. "v" goes down column 5 first, then along row 10.
    ovDrawArrow2Segment(5, 5, 10, 15, Red, "na", "a", "v");
    EXPECT_EQ(px(xStart, RowCenterPixel(8)), Red) << "vertical first, down column 5";
    EXPECT_EQ(px(ColCenterPixel(10), yEnd), Red) << "then along row 10";
    EXPECT_EQ(px(ColCenterPixel(10), yStart), Blue);
    panel().cls();
    // An empty turn option goes along row 5 first, then down column 15.
    ovDrawArrow2Segment(5, 5, 10, 15, Red, "na", "a", "");
    EXPECT_EQ(px(ColCenterPixel(10), yStart), Red) << "anything but V: horizontal first";
    EXPECT_EQ(px(xEnd, RowCenterPixel(8)), Red);
    EXPECT_EQ(px(xStart, RowCenterPixel(8)), Blue);
}

TEST_F(MarksTest, ThreeSegmentConnector)
{
    // The path runs through row 5 col 5, row 5 col 10, row 8 col 10 and row 8 col 15. The checks
    // hit one pixel on each leg.
    ovDrawArrow3Segment(5, 5, 5, 10, 8, 10, 8, 15, Red, "a", "a");
    EXPECT_EQ(px(ColCenterPixel(5), RowCenterPixel(5)), Red);
    EXPECT_EQ(px(ColCenterPixel(10), RowCenterPixel(6)), Red);
    EXPECT_EQ(px(ColCenterPixel(15), RowCenterPixel(8)), Red);
}

TEST_F(MarksTest, SlantedOrZeroLengthArrowsAndBadOptionsEndTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A slanted segment, two equal ends and an option other than A or NA each exit with code 1.
    EXPECT_EXIT(ovDrawArrow1Segment(5, 5, 6, 6, Red, "A", "NA"), testing::ExitedWithCode(1), "ovDrawArrow1Segment");
    EXPECT_EXIT(ovDrawArrow1Segment(5, 5, 5, 5, Red, "A", "NA"), testing::ExitedWithCode(1), "ovDrawArrow1Segment");
    EXPECT_EXIT(ovDrawArrow1Segment(5, 5, 5, 9, Red, "A", "B"), testing::ExitedWithCode(1), "ovDrawArrow1Segment");
}

TEST_F(MarksTest, ArrowInAPictureBoxUsesItsPixels)
{
    // A 120 by 100 white picture with a 10 by 10 scale set first, so the switch to pixel units is
    // visible.
    platform::PictureBox &box = frmPR().picGalleryImage(3);
    QImage picture(120, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    box.setPicture(picture);
    box.surface().setScale(0, 0, 10, 10);
    // The arguments are pixel coordinates in the box, y first: y 75 from x 10 to x 95, with the
    // head at x 95.
    ovDrawArrow1SegmentInBox(box, 75, 10, 75, 95, Red, "na", "a");
    const platform::Surface &s = box.surface();
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 120) << "the box's scale is pixels from now on";
    EXPECT_EQ(s.pixel(95, 75), Red);
    // The head's base at x 72, 23 pixels left of the tip, spans y 67 to 83.
    EXPECT_EQ(s.pixel(72, 67), Red);
    EXPECT_EQ(s.pixel(72, 83), Red);
    EXPECT_EQ(s.pixel(10, 74), Red);
    EXPECT_EQ(s.pixel(9, 75), White);
    EXPECT_EQ(s.pixel(72, 66), White);
}

TEST_F(MarksTest, ShortArrowsPrintTheirHeadAndDrawATail)
{
    ovDrawArrowPointingRightWithColor(10, 12, Red);
    const QImage byDefault = snapshot();
    EXPECT_EQ(panel().foreColor(), White);
    const platform::TextRecord head = recordOf(">");
    EXPECT_EQ(head.color, Red);
    // 16 * 11.95 = 191.2, which rounds to 191.
    EXPECT_EQ(head.x, 191); // column 11.95
    // The tail: 3 pixels from the middle of row 10, from column 11.3 to the right edge of 11.65.
    EXPECT_EQ(px(181, 218), Red);
    EXPECT_EQ(px(181, 220), Red);
    EXPECT_EQ(px(180, 218), Blue);
    panel().cls();
    ovDrawArrowPointingRightWithColor(10, 12, Red, 2);
    EXPECT_EQ(snapshot(), byDefault) << "length 2 when missing";

    panel().cls();
    SetColor(Yellow);
    // A left arrow of length 4, drawn after the fore colour was set to yellow.
    ovDrawArrowPointingLeftWithColor(10, 12, Red, 4);
    EXPECT_EQ(panel().foreColor(), White) << "white afterwards, not the colour before";
    EXPECT_EQ(px(238, 218), Red) << "the tail reaches into column col + length - 1";
}

TEST_F(MarksTest, BulletsSlashesAndArcMarks)
{
    ovDrawBullet(10, 5, Red);
    const QImage byDefault = snapshot();
    // Centre (88, 219.5): radius 6.
    EXPECT_EQ(px(88, 219), Red);
    EXPECT_EQ(px(93, 219), Red);
    EXPECT_EQ(px(96, 219), Blue);
    // After the bullet, the fill style is left transparent and the fill colour black.
    EXPECT_EQ(panel().fillStyle(), platform::FillStyle::Transparent);
    EXPECT_EQ(panel().fillColor(), Black);
    // Radius 0 and radius 0.5 both give the default picture.
    for (double r : {0.0, 0.5}) {
        panel().cls();
        ovDrawBullet(10, 5, Red, r);
        EXPECT_EQ(snapshot(), byDefault) << "radius " << r;
    }

    panel().cls();
    // A draw width of 2 set before the slash must be back at 1 afterwards.
    panel().setDrawWidth(2);
    ovDrawSlash(10, 5, Yellow);
    EXPECT_EQ(panel().drawWidth(), 1);
    EXPECT_EQ(px(80, 233), Yellow) << "lower left, 4 pixels below the cell's bottom row start";
    EXPECT_EQ(px(95, 209), Yellow) << "upper right";

    panel().cls();
    panel().setDrawWidth(3);
    // The arc label leaves the draw width as it was.
    ovDrawArcLabel(10, 5, 2);
    EXPECT_EQ(panel().drawWidth(), 3);
    EXPECT_EQ(px(96, 200), White) << "the arc peaks 5 pixels above the row's top";
    EXPECT_EQ(px(96, 215), Blue);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Option 2 draws, and option 4 exits.
    EXPECT_EXIT(ovDrawArcLabel(10, 5, 4), testing::ExitedWithCode(1), "ovDrawArcLabel");
}

TEST_F(MarksTest, RaysAndTheirSymbols)
{
    // Direction 5 from row 19, column 32 to row 21, column 35. The head is printed as a character.
    ovDrawRay(5, 19, 32, 21, 35);
    const platform::TextRecord head = recordOf(std::string(1, '\xD7'));
    // The head's x is 560, the left edge of column 35, and its y is 480, the top of row 21.
    EXPECT_EQ(head.x, 560);
    EXPECT_EQ(head.y, 480);
    EXPECT_EQ(px(515, 436), White);
    EXPECT_EQ(px(568, 491), White);
    const QImage ray = snapshot();
    // Drawing again with direction 9 over the same panel must leave it unchanged.
    ovDrawRay(9, 19, 32, 21, 35);
    EXPECT_EQ(snapshot(), ray) << "RayDir outside 1 to 8 draws nothing";

    panel().cls();
    ovDrawRayLabel(10, 5, 2);
    // The symbol one row up over the second character; a line from x 77 to 99 at y 201.
    EXPECT_GT(countOf(96, 180, 16, 25, White), 0) << "the symbol over the second character";
    EXPECT_EQ(px(77, 201), White);
    EXPECT_EQ(px(99, 201), White);
    EXPECT_EQ(px(76, 201), Blue);
}

// ---- radicals and the integral sign -------------------------------------------------------------

TEST_F(MarksTest, RadicalOverARadicandWithAnExponent)
{
    // "(2)  " fills columns 3 to 7. The opening backquote's column, 8, holds the sign, and the
    // radicand "a" starts in column 9 at x 144. Carets mark the exponent.
    Locate(5, 3);
    ovPrintRadicalExpression("(2)  `a^2^` = |a|");
    // The sign is drawn in column 8 (its stroke reaches the cell's bottom 9 pixels in).
    EXPECT_EQ(px(128 + 9, 80 + 22), White);
    EXPECT_EQ(recordOf("a").x, 144);
    EXPECT_EQ(recordOf("|a|").y, 80) << "all in one row";
    // The bar: 3 pixels from nearest(T(5) - 2.5), from L(8) + 14 to the right edge of column 10.
    EXPECT_EQ(px(142, 78), White);
    EXPECT_EQ(px(150, 80), White);
    EXPECT_EQ(px(141, 78), Blue);
    EXPECT_EQ(px(150, 81), Blue);
    EXPECT_EQ(gCurY, 80) << "no new line at the end";
}

TEST_F(MarksTest, RadicalShiftMovesTheSignLeftAndLengthensTheBar)
{
    Locate(5, 3);
    // A shift of 1 draws the sign at x 64 instead of 80. The bar then starts at 64 + 14 = 78 and
    // ends at 111, the right edge of column 6.
    ovPrintRadicalExpression("x `y`", 1);
    EXPECT_EQ(px(64 + 9, 80 + 22), White) << "the sign one column left of the cursor's cell";
    EXPECT_EQ(px(80 + 9, 80 + 22), Blue);
    EXPECT_EQ(recordOf("y").x, 96) << "the radicand does not move";
    EXPECT_EQ(px(78, 78), White);
    EXPECT_EQ(px(111, 78), White);
    EXPECT_EQ(px(112, 78), Blue);
}

TEST_F(MarksTest, TextWithoutBackquotesPrintsAsWordWraps)
{
    Locate(5, 3);
    // Text without backquotes must come out pixel for pixel as WordWraps prints it.
    ovPrintRadicalExpression("x^2^ + 1");
    const QImage radical = snapshot();
    panel().cls();
    Locate(5, 3);
    WordWraps("x^2^ + 1");
    EXPECT_EQ(snapshot(), radical);
}

TEST_F(MarksTest, OddBackquotesEndTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // An opening backquote with no closing one exits with code 1.
    EXPECT_EXIT(ovPrintRadicalExpression("`a` + `b"), testing::ExitedWithCode(1), "ovPrintRadicalExpression");
}

TEST_F(MarksTest, RadicalFractionCentresItsParts)
{
    Locate(10, 5);
    // The numerator's width of 2 counts the sign and the x; the denominator "4" has width 1.
    ovPrintRadicalFraction("`x`", "4");
    // Widths 2 and 1: the bar over columns 5 and 6 at row 10.05, the 4 half a column in.
    EXPECT_EQ(px(80, 219), White);
    EXPECT_EQ(px(111, 221), White);
    EXPECT_EQ(px(112, 219), Blue);
    EXPECT_EQ(px(80 + 9, 180 + 22), White) << "the sign of the numerator";
    EXPECT_EQ(recordOf("x").x, 96);
    EXPECT_EQ(recordOf("4").x, 88);
    // The "4" sits at 16 * 5.5 = 88 on row 11, whose top is 230. The numerator is on row 9, whose
    // top is 180.
    EXPECT_EQ(recordOf("4").y, 230);
    // The cursor ends at column 7 (x 112) and row 10 (y 205).
    EXPECT_EQ(gCurX, 112);
    EXPECT_EQ(gCurY, 205);
}

TEST_F(MarksTest, FractionUnderOneRadical)
{
    // Row 10, column 10, numerator "1" and denominator "12". The wider part sets the width.
    ovPrintFractionCrossed(10, 10, "1", "12");
    EXPECT_EQ(gFractionWidth, 2);
    // The bar at row 8.5 from column 9.3 to column 11.5 (centres): x 152.8 to 192.
    const int y = 180; // T(8.5) + 12.5
    EXPECT_EQ(px(160, y), White);
    EXPECT_EQ(px(190, y), White);
    EXPECT_EQ(px(196, y), Blue);
}

TEST_F(MarksTest, IntegralSignGrowsTwelvePixelsEachWayPerRow)
{
    // The last argument is the height in rows: first one row, then three.
    ovIntegralSign(10, 5, 1);
    const QRect one = boundsOf(White);
    panel().cls();
    ovIntegralSign(10, 5, 3);
    const QRect three = boundsOf(White);
    // Two more rows raise the top by 24 and lower the bottom by 24.
    EXPECT_EQ(one.top() - three.top(), 24);
    EXPECT_EQ(three.bottom() - one.bottom(), 24);
    EXPECT_EQ(panel().drawWidth(), 1);
}

// ---- a screen to look at ------------------------------------------------------------------------

TEST_F(MarksTest, ArrowAndBracketScreen)
{
    // A whole screen mixing text, brackets and every kind of mark, saved for a person to look at.
    Locate(3, 2);
    ovPrint("3(x + 4) = 3x + 12");
    Bracket(4, 3, 7, 2);
    ovDrawArrow1Segment(6, 5, 9, 5, Yellow, "NA", "A");
    ovDrawArrow2Segment(6, 12, 9, 17, Red, "NA", "A", "V");
    Locate(10, 2);
    ovPrint("Distribute the 3");
    Bracket2(15, 2, 3, 0.4f, "L", Yellow);
    Bracket2(15, 8, 3, 0.4f, "R", Yellow);
    Locate(15, 3);
    ovPrint("2  -1");
    ovDrawArrowPointingLeftWithColor(15, 10, Yellow, 3);
    ovDrawBullet(19, 2, White);
    Locate(19, 3);
    ovPrint("a bullet");
    ovDrawBox3D(18, 25, 21, 36, platform::rgb(128, 255, 255));
    ovDrawRoundRectFilled(3, 25, 6, 38, 2, Yellow, platform::rgb(0, 128, 0));
    DrawBracketSet(12, 25, 7, 6, 3, 2, 1, White);
    Locate(8, 26);
    ovPrintRadicalExpression("`b^2^ - 4ac`");
    testsupport::savePng(frmPR(), "graphics_arrows_brackets.png");
    // The centre of column 5 on row 7 lies on the yellow arrow drawn from row 6 to row 9.
    EXPECT_EQ(px(ColCenterPixel(5), RowCenterPixel(7)), Yellow);
}

} // namespace
