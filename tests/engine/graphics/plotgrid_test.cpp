// The fine plotting grid: its conversions, arcs with their angle normalisation, polygons that
// erase their predecessor, exclusive-or boxes, and polygons through cell middles.

#include "engine/flow/screen.h"
#include "graphics_fixture.h"

#include "engine/text/textgrid.h"

#include <cmath>

using namespace graphicstest;

namespace {

using PlotGridTest = GraphicsTest;

// Builds a one-based array with indices 1 to the number of values, the layout PlotPoly and
// RescaleY read here, so a(1) holds the first value.
platform::Array<double> values(std::initializer_list<double> v)
{
    platform::Array<double> a(1, int(v.size()));
    int i = 1;
    for (double x : v)
        a(i++) = x;
    return a;
}

TEST_F(PlotGridTest, PlotUnitsToPixels)
{
    struct Case {
        double v;
        int px;
    };
    // The pairs fit 17 + v * 16 / 7 with the fraction dropped: 140 gives 17 + 320 = 337, and 279
    // gives 17 + 637.7, kept as 654; -8 comes out as 1.
    for (const Case &c : {Case{0, 17}, Case{7, 33}, Case{140, 337}, Case{279, 654}, Case{-8, 1}})
        EXPECT_EQ(PlotX(c.v), c.px) << "PlotX " << c.v;
    // Here 8 units span 25 pixels from 6 at 8: 7 gives 2.875, kept as 2, while 0 gives 1 rather
    // than a negative pixel.
    for (const Case &c : {Case{8, 6}, Case{16, 31}, Case{7, 2}, Case{6.7, 1}, Case{0, 1}})
        EXPECT_EQ(PlotY(c.v), c.px) << "PlotY " << c.v;
    // The eighths variant rounds to the nearest pixel and adds no 1.
    for (const Case &c : {Case{0, 16}, Case{0.25, 16}, Case{0.75, 18}, Case{40, 96}})
        EXPECT_EQ(PlotX8(c.v), c.px) << "PlotX8 " << c.v;
    // The y eighths fit 5 + 3 * (v - 8): 9.2 gives 8.6, rounded to 9, and 0 gives 0.
    for (const Case &c : {Case{8, 5}, Case{0, 0}, Case{9, 8}, Case{9.2, 9}})
        EXPECT_EQ(PlotY8(c.v), c.px) << "PlotY8 " << c.v;
}

TEST_F(PlotGridTest, LinesBoxesAndPointsInPlotUnits)
{
    PlotLine(0, 8, 7, 8);
    // Each end converts on its own: PlotX(0) = 17, PlotX(7) = 33 and PlotY(8) = 6, so the line is
    // a single row of pixels.
    EXPECT_EQ(boundsOf(White), QRect(QPoint(17, 6), QPoint(33, 6)));
    panel().cls();
    SetColor(Yellow);
    // PlotBox draws only an outline: the corners become (33, 31) and (49, 56), and the inside
    // pixel (40, 40) keeps the blue background.
    PlotBox(7, 16, 14, 24);
    EXPECT_EQ(boundsOf(Yellow), QRect(QPoint(33, 31), QPoint(49, 56)));
    EXPECT_EQ(px(40, 40), Blue);
    // PlotY(80) = 6 + 72 * 25 / 8 = 231, the same scale as the line above.
    PlotPoint(140, 80);
    EXPECT_EQ(px(337, 231), Yellow);
}

TEST_F(PlotGridTest, ArcsRunCounterClockwiseFromTheSmallerAngle)
{
    // Each draw starts from a cleared panel and returns the whole image, so two arcs compare equal
    // only if every pixel matches.
    auto arc = [&](double a, double b) {
        panel().cls();
        PlotArc(70, 72, 10, 0, 0, a, b);
        return snapshot();
    };
    // Directly with the panel's circle: centre (177, 206), radius 1.8 * 10.
    auto direct = [&](double fromDeg, double toDeg) {
        panel().cls();
        panel().circle(177, 206, 18, White, float(fromDeg * gPi / 180), float(toDeg * gPi / 180));
        return snapshot();
    };
    const QImage full = arc(0, 359);
    EXPECT_EQ(px(195, 206), White);
    EXPECT_EQ(px(159, 206), White);
    EXPECT_EQ(px(177, 188), White);
    EXPECT_EQ(full, direct(0, 359));
    EXPECT_EQ(arc(90, 45), arc(45, 90));
    EXPECT_EQ(arc(45, 90), direct(45, 90));
    // The smaller angle is chosen before normalising: -30 is smaller, becomes 330, and the arc
    // runs from 330 through 0 to 30.
    EXPECT_EQ(arc(30, -30), direct(330, 30)) << "across 0 degrees";
    EXPECT_EQ(arc(-60, -30), direct(300, 330));

    // PlotArc takes the angles by reference and writes the normalised values back: 400 - 360 = 40
    // and 420 - 360 = 60.
    double a = 400, b = 420;
    panel().cls();
    PlotArc(70, 72, 10, 0, 0, a, b);
    EXPECT_EQ(a, 40);
    EXPECT_EQ(b, 60);
    EXPECT_EQ(snapshot(), direct(40, 60));
}

TEST_F(PlotGridTest, RememberedPolygonIsErasedByTheNext)
{
    const auto x1 = values({28, 56, 28, 28}), y1 = values({16, 16, 40, 16});
    const auto x2 = values({100, 140, 100}), y2 = values({80, 80, 120});
    // A fourth argument of 1 remembers the chain, so the next PlotPoly call erases it; (42, 16)
    // lies on its edge from (28, 16) to (56, 16).
    PlotPoly(4, x1, y1, 1, 0);
    EXPECT_EQ(px(PlotX(42), PlotY(16)), White);
    PlotPoly(3, x2, y2, 1, 0);
    EXPECT_EQ(px(PlotX(42), PlotY(16)), Blue) << "the first chain is painted over in blue";
    EXPECT_EQ(px(PlotX(120), PlotY(80)), White);

    // Not remembered: the next call erases the second chain but leaves this one.
    const auto x3 = values({200, 240}), y3 = values({40, 40});
    // A call with 0 still erases the chain remembered before it, and then draws its own.
    PlotPoly(2, x3, y3, 0, 0);
    EXPECT_EQ(px(PlotX(120), PlotY(80)), Blue);
    PlotPoly(2, x1, y1, 0, 0);
    EXPECT_EQ(px(PlotX(220), PlotY(40)), White);
}

TEST_F(PlotGridTest, ExclusiveOrPolygonIsRemovedAgain)
{
    const QImage before = snapshot();
    const auto x = values({28, 56, 28}), y = values({16, 16, 40});
    PlotPoly(3, x, y, 1, 1);
    EXPECT_NE(snapshot(), before);
    EXPECT_EQ(panel().drawMode(), platform::DrawMode::CopyPen);
    const auto one = values({0}), oneY = values({8});
    PlotPoly(1, one, oneY, 0, 0); // draws nothing, erases the remembered chain
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PlotGridTest, ScreenStartForgetsTheRememberedPolygon)
{
    // An exclusive-or chain: erasing it again on a cleared screen would draw it afresh.
    const auto x = values({28, 56}), y = values({16, 16});
    PlotPoly(2, x, y, 1, 1);
    Header("t"); // a new screen start forgets the chain
    const auto x2 = values({100, 140}), y2 = values({80, 80});
    PlotPoly(2, x2, y2, 0, 0);
    // PlotY(16) = 31 lies inside the 15 rows from y 25, so a redrawn old chain would leave
    // non-blue pixels in this band.
    EXPECT_EQ(countOf(0, 25, 672, 15, Blue), 672 * 15) << "no stray line where the old chain was";
}

TEST_F(PlotGridTest, MoreThanTenRememberedPointsEndTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    platform::Array<double> x(1, 11), y(1, 11);
    for (int i = 1; i <= 11; ++i) {
        x(i) = 10 * i;
        y(i) = 40;
    }
    // Eleven points are more than the ten that can be remembered; the program exits with code 1
    // and a message naming PlotPoly.
    EXPECT_EXIT(PlotPoly(11, x, y, 1, 0), testing::ExitedWithCode(1), "PlotPoly");
}

TEST_F(PlotGridTest, ExclusiveOrBoxTwiceLeavesThePanel)
{
    ovDrawHorizLine(4, 1, 10, 2);
    const QImage before = snapshot();
    // Mode 1 draws with exclusive-or; the corners convert to (33, 6) and (49, 31) before the
    // shift.
    PlotBoxFilled(7, 8, 14, 16, 1);
    // 4 pixels lower than the converted corners; yellow over blue shows white.
    EXPECT_EQ(boundsOf(White), QRect(QPoint(33, 10), QPoint(49, 35)) | QRect(QPoint(16, 68), QPoint(175, 69)));
    PlotBoxFilled(7, 8, 14, 16, 1);
    EXPECT_EQ(snapshot(), before);
    PlotBoxFilled(7, 8, 14, 16, 0);
    EXPECT_EQ(px(33, 6), White) << "any other mode: a white box at the corners";
}

TEST_F(PlotGridTest, RescaleBetween200And192Units)
{
    auto x = values({1, 2}), y = values({200, 100});
    double scalar = 50;
    // Flags 1, 0 scale each y by 192 / 200: 200 becomes 192, 100 becomes 96, and the scalar passed
    // by reference goes from 50 to 48.
    RescaleY(2, x, y, 1, 0, scalar);
    EXPECT_DOUBLE_EQ(y(1), 192);
    EXPECT_DOUBLE_EQ(y(2), 96);
    EXPECT_DOUBLE_EQ(scalar, 48);
    RescaleY(2, x, y, 0, 1, scalar);
    EXPECT_DOUBLE_EQ(y(1), 200);
    EXPECT_DOUBLE_EQ(scalar, 50);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RescaleY(2, x, y, 0, 0, scalar), testing::ExitedWithCode(1), "RescaleY");
}

TEST_F(PlotGridTest, PolygonThroughCellMiddles)
{
    // Each gPoly row is one corner, its second value a column: 16 * 38 + 8 = 616 and 16 * 31 + 8 =
    // 504, the middles of 16-pixel cells.
    gPoly(1, 1) = 19, gPoly(1, 2) = 38;
    gPoly(2, 1) = 20, gPoly(2, 2) = 31;
    gPoly(3, 1) = 21.4, gPoly(3, 2) = 35.6; // snaps to cell (21, 36)
    ovDrawPoly(3, Yellow);
    EXPECT_EQ(px(616, 442), Yellow);
    EXPECT_EQ(px(504, 468), Yellow);
    EXPECT_EQ(px(584, 492), Yellow);
    EXPECT_EQ(boundsOf(Yellow), QRect(QPoint(504, 442), QPoint(616, 492)));
}

TEST_F(PlotGridTest, PolygonCornerCountsOutsideThreeToTenEndTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Corner counts of 2 and 11 both end the program with code 1.
    EXPECT_EXIT(ovDrawPoly(2, Yellow), testing::ExitedWithCode(1), "ovDrawPoly");
    EXPECT_EXIT(ovDrawPoly(11, Yellow), testing::ExitedWithCode(1), "ovDrawPoly");
}

} // namespace
