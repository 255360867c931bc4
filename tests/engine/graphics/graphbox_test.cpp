// Graph boxes over the lesson panel: placing, the coordinate plane and the number line, points,
// lines, angled labels; and flood fills of the lesson panel.

#include "graphics_fixture.h"

#include <algorithm>
#include <cmath>

using namespace graphicstest;

namespace {

using GraphBoxTest = GraphicsTest;

// Only a record whose whole text equals the string counts, so "1" does not match "-1".
bool said(const platform::Surface &s, const std::string &text)
{
    const auto &t = s.transcript();
    return std::any_of(t.begin(), t.end(), [&](const platform::TextRecord &r) { return r.text == text; });
}

TEST_F(GraphBoxTest, PreparePlacesTheBoxOverCells)
{
    FrmPR &f = frmPR();
    // The arguments are the box index, the row, the column after which the box starts, its width
    // in columns and its height in rows.
    picGraph2DPrepare(1, 8, 26, 14, 10);
    platform::PictureBox &box = f.picGraph2D(1);
    // Prepare leaves the box hidden; drawing the plane makes it visible.
    EXPECT_FALSE(box.visible());
    // Columns 27 to 40 and rows 8 to 17: 432 pixels right of the panel's edge, 155 below its top.
    EXPECT_DOUBLE_EQ(box.left(), f.pnlLesson.left() + 432 * 15);
    EXPECT_DOUBLE_EQ(box.top(), f.pnlLesson.top() + 155 * 15);
    EXPECT_DOUBLE_EQ(box.width(), 224 * 15);
    EXPECT_DOUBLE_EQ(box.height(), 250 * 15);
    EXPECT_EQ(box.surface().backColor(), White);

    // Fractional arguments work the same way: column 0.5 gives 16 * 1.5 = 24, and 38.5 columns
    // give 616.
    picGraph2DPrepare(2, 3, 0.5, 38.5, 2.9);
    EXPECT_DOUBLE_EQ(f.picGraph2D(2).left(), f.pnlLesson.left() + 24 * 15);
    EXPECT_DOUBLE_EQ(f.picGraph2D(2).width(), 616 * 15);
}

TEST_F(GraphBoxTest, CoordinatePlaneWithNumbersLettersAndThickAxes)
{
    picGraph2DPrepare(1, 4, 20, 16, 13);
    // "xy" names the axes and "shownumbers" labels the unit marks.
    DrawCoordinatePlane(1, "xy", "shownumbers");
    platform::PictureBox &box = frmPR().picGraph2D(1);
    platform::Surface &s = box.surface();
    EXPECT_TRUE(box.visible());
    for (const char *t : {"x", "y", "1", "5", "-1", "-5"})
        EXPECT_TRUE(said(s, t)) << t;
    EXPECT_EQ(s.font().size, 12) << "left at size 12 for the lesson's own text";
    // This converts graph units to pixels through the box's own scale and rounds to the nearest
    // pixel.
    auto at = [&](double x, double y) {
        return s.pixel(int(std::lround(s.toPixelX(x))), int(std::lround(s.toPixelY(y))));
    };
    EXPECT_EQ(at(0, 3.5), Black) << "the y axis";
    EXPECT_EQ(at(-2.5, 0), Black) << "the x axis";
    EXPECT_EQ(at(3, -4.5), Cyan) << "a grid line";
    EXPECT_EQ(at(3.5, -4.5), White);
    EXPECT_EQ(at(6.2, -6.2), White) << "the grid stops at 5.5";
    // Thick axes are bars 0.1 unit wide: several pixels across.
    const int y0 = int(std::lround(s.toPixelY(-3.3)));
    int blackAcross = 0;
    for (int x = 0; x < s.width(); ++x)
        blackAcross += s.pixel(x, y0) == Black ? 1 : 0;
    EXPECT_GE(blackAcross, 2);

    // This saves an image for a person to look at; no check depends on it.
    testsupport::savePng(frmPR(), "graphics_graph_box.png");
}

TEST_F(GraphBoxTest, CoordinatePlaneWithThinAxesAndNoLabels)
{
    picGraph2DPrepare(1, 4, 20, 16, 13);
    // A fourth argument of 0 gives thin axes, and the empty strings print no labels, so the
    // transcript stays empty.
    DrawCoordinatePlane(1, "", "", 0);
    platform::Surface &s = frmPR().picGraph2D(1).surface();
    EXPECT_TRUE(s.transcript().empty());
    const int y0 = int(std::lround(s.toPixelY(-3.3)));
    int blackAcross = 0;
    for (int x = 0; x < s.width(); ++x)
        blackAcross += s.pixel(x, y0) == Black ? 1 : 0;
    // A thin axis is exactly one pixel across.
    EXPECT_EQ(blackAcross, 1);
}

TEST_F(GraphBoxTest, NumberLineWithAndWithoutArrows)
{
    picGraph2DPrepare(1, 10, 4, 32, 4);
    // A black fore colour makes the line stand out from the box's white background.
    frmPR().picGraph2D(1).surface().setForeColor(Black);
    // With scale 1, every integer from -3 to 3 is labelled.
    DrawNumberLine(1, "noarrows", 1);
    platform::Surface &s = frmPR().picGraph2D(1).surface();
    for (const char *t : {"-3", "-2", "-1", "0", "1", "2", "3"})
        EXPECT_TRUE(said(s, t)) << t;
    EXPECT_FALSE(said(s, ">"));
    auto xpx = [&](double x) { return int(std::lround(s.toPixelX(x))); };
    const int y0 = int(std::lround(s.toPixelY(0)));
    EXPECT_EQ(s.pixel(xpx(3.7), y0), Black);
    EXPECT_EQ(s.pixel(xpx(3.85), y0), White) << "noarrows stops at 3.75";
    EXPECT_EQ(s.pixel(xpx(2.5), int(std::lround(s.toPixelY(0.4)))), Black) << "a tick at every half";
    EXPECT_EQ(s.font().size, 12);

    picGraph2DPrepare(1, 10, 4, 32, 4);
    // Scale 2 labels from -6 to 6 and skips -3, and the ends carry printed arrow characters.
    DrawNumberLine(1, "arrows", 2);
    EXPECT_TRUE(said(s, ">"));
    EXPECT_TRUE(said(s, "<"));
    EXPECT_TRUE(said(s, "-6"));
    EXPECT_TRUE(said(s, "6"));
    EXPECT_FALSE(said(s, "-3"));
    EXPECT_EQ(s.pixel(xpx(7.7), y0), Black) << "arrows reach 3.9 units";
}

TEST_F(GraphBoxTest, NumberLineWithOtherEndsOrNoScaleEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    picGraph2DPrepare(1, 10, 4, 32, 4);
    // The ends option is case sensitive, so "Arrows" exits, and so does a scale of 0.
    EXPECT_EXIT(DrawNumberLine(1, "Arrows", 1), testing::ExitedWithCode(1), "DrawNumberLine");
    EXPECT_EXIT(DrawNumberLine(1, "arrows", 0), testing::ExitedWithCode(1), "DrawNumberLine");
}

TEST_F(GraphBoxTest, PointsAndLinesInTheBoxScale)
{
    picGraph2DPrepare(1, 4, 20, 16, 13);
    DrawCoordinatePlane(1, "XY", "");
    platform::Surface &s = frmPR().picGraph2D(1).surface();
    // These fill settings differ from the point's, so the point routine must restore them.
    s.setFillStyle(platform::FillStyle::Transparent);
    s.setFillColor(Yellow);
    DrawGraphPoint(1, 2.5, 3.5, Red);
    EXPECT_EQ(s.fillStyle(), platform::FillStyle::Transparent);
    EXPECT_EQ(s.fillColor(), Yellow);
    auto at = [&](double x, double y) {
        return s.pixel(int(std::lround(s.toPixelX(x))), int(std::lround(s.toPixelY(y))));
    };
    EXPECT_EQ(at(2.5, 3.5), Red);
    // A point 0.12 units from the centre lies inside the 0.2 radius; one 0.35 units away lies
    // outside.
    EXPECT_EQ(at(2.62, 3.5), Red) << "a solid disc of radius 0.2";
    EXPECT_EQ(at(2.85, 3.5), White);

    // With slope 0.5 and intercept -1, x = 4 gives y = 1 and x = -4 gives y = -3. The width of 3
    // drops back to 1 afterwards.
    DrawGraphLine(1, 0.5, -1, Red, 3);
    EXPECT_EQ(s.drawWidth(), 1);
    EXPECT_EQ(at(4, 1), Red);
    EXPECT_EQ(at(-4, -3), Red);
}

TEST_F(GraphBoxTest, AngledLabelsAlongLines)
{
    struct Case {
        double m, degrees;
    };
    // The expected values are the arctangent of the slope in degrees. For slope 1 the result is
    // just under 45, within 5e-4.
    for (const Case &c : {Case{1, 44.99989477}, Case{-1, -44.99989477}, Case{0, 0}, Case{0.5, 26.565}, Case{2, 63.4348}})
        EXPECT_NEAR(SlopeAngle(c.m), c.degrees, 5e-4) << "slope " << c.m;

    // Size 12 gives a height of -16 and size 10 gives -13. The escapement is the angle in tenths
    // of a degree: 450 for slope 1 and -450 for slope -1.
    const graphics::AngledFont f12 = graphics::angledFont(SlopeAngle(1), 12, "Arial", 15);
    EXPECT_EQ(f12.height, -16);
    EXPECT_EQ(f12.escapement, 450);
    EXPECT_EQ(f12.weight, 1600);
    // The face name fills a fixed-length field: the name, then a NUL, then spaces up to 32
    // characters.
    EXPECT_EQ(f12.faceName, std::string("Arial") + '\0' + std::string(26, ' '));
    EXPECT_EQ(graphics::angledFont(-44.9999, 10, "Arial", 15).height, -13);
    EXPECT_EQ(graphics::angledFont(-44.9999, 10, "Arial", 15).escapement, -450);

    picGraph2DPrepare(1, 4, 20, 16, 13);
    DrawCoordinatePlane(1, "", "");
    platform::Surface &s = frmPR().picGraph2D(1).surface();
    s.setForeColor(Black);
    // The label starts at (-4, -3), which lies on y = x + 1. The box's fore colour stays black
    // afterwards.
    ovPrintAngled(1, SlopeAngle(1), -4, -3, "y = x + 1", Red, 10);
    EXPECT_EQ(s.foreColor(), Black);
    EXPECT_TRUE(said(s, "y = x + 1"));
    // The text climbs: red pixels above and to the right of the start point.
    const int x0 = int(std::lround(s.toPixelX(-4))), y0 = int(std::lround(s.toPixelY(-3)));
    int upRight = 0;
    // This scans a window 40 pixels tall, from 20 to 60 pixels right of the start and just above
    // it.
    for (int y = y0 - 40; y < y0; ++y)
        for (int x = x0 + 20; x < x0 + 60; ++x)
            upRight += s.pixel(x, y) == Red ? 1 : 0;
    EXPECT_GT(upRight, 10);
}

TEST_F(GraphBoxTest, FloodFillFromACellOrAPixel)
{
    // A one-pixel yellow border around rows 19 to 21 and columns 33 to 37.
    ovDrawBox(19, 33, 21, 37, Yellow, 1);
    // Paint2 seeds at column 35's centre, x 568, and at y 467, which is 12 below row 20's top of
    // 455. The fill stops at yellow.
    Paint2(20, 35, Red, Yellow);
    const QImage byCell = snapshot();
    EXPECT_EQ(px(568, 467), Red);
    EXPECT_EQ(px(529, 431), Red);
    EXPECT_EQ(px(527, 456), Blue) << "outside the border";
    panel().cls();
    ovDrawBox(19, 33, 21, 37, Yellow, 1);
    // ovPaint takes y before x. Seeding the same pixel must give the identical image.
    ovPaint(467, 568, Red, Yellow);
    EXPECT_EQ(snapshot(), byCell);
}

TEST_F(GraphBoxTest, FloodFillStaysInsideAPieSlice)
{
    // The fraction lesson's pie: a yellow disc with a black edge cut by black radii 2 pixels
    // wide into six slices, then one slice filled grey from a seed inside it.
    const int cx = PlotX(70), cy = PlotY(72), r = PlotX(36);
    // The disc is drawn solid, and the settings are restored before the radii.
    SaveDrawSettings();
    SetDrawSettings(0, Yellow, Black, 2);
    panel().circle(cx, cy, r);
    RestoreDrawSettings();
    SaveDrawSettings();
    // Fill style 1 is used for the radii.
    SetDrawSettings(1, Yellow, Black, 2);
    const double pi = 3.14159265358979;
    // This draws a radius at k times 60 degrees, which cuts the disc into six slices.
    for (int k = 1; k <= 6; ++k)
        panel().circle(cx, cy, r, std::nullopt, -0.0001, -(k * 2 * pi / 6));
    RestoreDrawSettings();
    const platform::Color grey = platform::rgb(192, 192, 192);
    // Slice 2 lies between 60 and 120 degrees: the seed straight above the centre.
    ovPaint(cy - 40, cx, grey, Black);
    EXPECT_EQ(px(cx, cy - 40), grey);
    EXPECT_EQ(px(cx, cy - 90), grey);
    // Returns the pixel at angle deg, measured counterclockwise from the right, and dist pixels
    // from the centre. y is subtracted because pixel rows grow downward.
    auto inSlice = [&](double deg, int dist) {
        return px(int(std::lround(cx + dist * std::cos(deg * pi / 180))),
                  int(std::lround(cy - dist * std::sin(deg * pi / 180))));
    };
    EXPECT_EQ(inSlice(90, 60), grey);
    EXPECT_EQ(inSlice(70, 70), grey);
    EXPECT_EQ(inSlice(110, 70), grey);
    // 50 and 130 degrees lie in the neighbouring slices, and 270 degrees in the opposite one.
    EXPECT_EQ(inSlice(50, 70), Yellow) << "the neighbouring slice stays yellow";
    EXPECT_EQ(inSlice(130, 70), Yellow);
    EXPECT_EQ(inSlice(270, 50), Yellow);
    EXPECT_EQ(px(cx, cy - r - 5), Blue) << "nothing outside the pie";
}

} // namespace
