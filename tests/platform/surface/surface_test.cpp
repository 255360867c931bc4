/*
 * Tests of platform::Surface: each test builds a small surface in a known back colour, draws with
 * the routine under test, and reads the pixels back through the surfacetest helpers to check
 * positions, counts and bounds. No state is shared between tests, but within one surface the
 * current position, pen width, draw and fill styles, draw mode and user scale persist from call to
 * call. Several tests depend on that order, for example cls moving the current position to the
 * scale origin before a lineTo. Death tests run their blocks in child processes after
 * quietDialogs, so that the message shown when the program ends returns at once.
 */
#include "surface_helpers.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <functional>

using namespace platform;
using namespace surfacetest;

namespace {

// Arc angles below are in radians, measured counter-clockwise from three o'clock.
constexpr double kPi = 3.14159265358979323846;
constexpr Color Blue = colors::Blue;
constexpr Color White = colors::White;

} // namespace

// ---- the picture itself -------------------------------------------------------------------

TEST(Surface, StartsInTheBackColourAndResizeKeepsWhatFits)
{
    // 20 x 10 gives 200 pixels, all in the back colour until something is drawn.
    Surface s(20, 10, Blue);
    EXPECT_EQ(s.width(), 20);
    EXPECT_EQ(s.height(), 10);
    EXPECT_EQ(countOf(s, Blue), 200);
    EXPECT_EQ(s.image().format(), QImage::Format_RGB32);

    // (19, 9) sits in the last row, which the resize to height 8 drops; the width grows to 30, so
    // column 25 is new area.
    s.setPixel(3, 4, colors::Red);
    s.setPixel(19, 9, colors::Red);
    s.resize(30, 8);
    EXPECT_EQ(s.width(), 30);
    EXPECT_EQ(s.pixel(3, 4), colors::Red);     // kept
    EXPECT_EQ(s.pixel(25, 5), Blue);           // new area in the back colour
    EXPECT_EQ(countOf(s, colors::Red), 1);     // (19, 9) was cut off
    // With the default pixel scale, the user width tracks the pixel width, so 30 after the resize.
    EXPECT_EQ(s.scaleWidth(), 30);             // a pixel scale follows the size
}

TEST(Surface, ReportsEveryChange)
{
    Surface s(10, 10);
    int calls = 0;
    // The count is per drawing call, not per pixel: a six-pixel line still adds one.
    s.setChangedCallback([&] { ++calls; });
    s.line(0, 0, 5, 5);
    s.fillRect(0, 0, 2, 2, colors::Red);
    s.textOut(0, 0, "a");
    s.cls();
    EXPECT_EQ(calls, 4);
}

TEST(Surface, ClsRestoresBackColourAndPictureResetsPositionAndTranscript)
{
    Surface s(8, 8, Blue);
    QImage pic(4, 4, QImage::Format_RGB32);
    pic.fill(QColor(255, 0, 0));
    // The 4 x 4 red picture lies at the top-left under whatever is drawn; cls repaints the back
    // colour and then the picture, so (1, 1) is red and (5, 5) is blue.
    s.setPicture(pic);
    // 8 units across 8 pixels, so user (10, 20) is pixel (0, 0) and (17, 27) is pixel (7, 7).
    s.setScale(10, 20, 18, 28);
    s.line(10, 20, 17, 27, White);
    s.print("x");
    s.cls();
    EXPECT_EQ(s.pixel(1, 1), colors::Red);
    EXPECT_EQ(s.pixel(5, 5), Blue);
    EXPECT_EQ(countOf(s, White), 0);
    // cls puts the current position at the scale's left and top, here (10, 20), not at user (0,
    // 0).
    EXPECT_DOUBLE_EQ(s.currentX(), 10);
    EXPECT_DOUBLE_EQ(s.currentY(), 20);
    EXPECT_TRUE(s.transcript().empty());

    s.clearPicture();
    s.line(10, 20, 17, 27, White);
    // With the picture cleared, the new back colour covers all 8 x 8 = 64 pixels, including the
    // line.
    s.setBackColor(colors::Yellow); // changing the back colour clears
    EXPECT_EQ(countOf(s, colors::Yellow), 64);
}

TEST(Surface, PointReadsInsideAndGivesNothingOutside)
{
    Surface s(10, 10, Blue);
    s.setPixel(2, 3, colors::Green);
    EXPECT_EQ(s.point(2, 3), colors::Green);
    EXPECT_EQ(s.point(-1, 3), std::nullopt);
    EXPECT_EQ(s.point(10, 0), std::nullopt);
    // Unlike pixel(), which ends the program for an outside point, setPixel drops it without
    // complaint.
    s.setPixel(10, 0, colors::Red); // off the surface: ignored
    EXPECT_FALSE(s.contains(10, 0));
    EXPECT_TRUE(s.contains(9, 9));
}

TEST(SurfaceDeath, ProgrammingErrorsEndTheProgramNamingTheRoutine)
{
    // The threadsafe style runs each block in a fresh child process. The regex after it must match
    // the message on standard error, which names the routine.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            quietDialogs();
            Surface s(4, 4);
            s.setDrawWidth(0);
        },
        ::testing::ExitedWithCode(1), "setDrawWidth");
    // The valid x on a 4-wide surface is 0 to 3, so x = 4 is just outside.
    EXPECT_EXIT(
        {
            quietDialogs();
            Surface s(4, 4);
            (void)s.pixel(4, 0);
        },
        ::testing::ExitedWithCode(1), "pixel.*outside");
    EXPECT_EXIT(
        {
            quietDialogs();
            Surface s(-1, 4);
        },
        ::testing::ExitedWithCode(1), "negative size");
    EXPECT_EXIT(
        {
            quietDialogs();
            Surface s(4, 4);
            s.resize(4, -2);
        },
        ::testing::ExitedWithCode(1), "resize: negative size");
    EXPECT_EXIT(
        {
            quietDialogs();
            Surface a(4, 4);
            Surface b(4, 4);
            a.bitBlt(0, 0, -1, 2, b, 0, 0);
        },
        ::testing::ExitedWithCode(1), "bitBlt: negative size");
    EXPECT_EXIT(
        {
            quietDialogs();
            Surface s(4, 4);
            s.circle(2, 2, -1);
        },
        ::testing::ExitedWithCode(1), "circle: invalid radius");
}

// ---- lines and boxes ----------------------------------------------------------------------

TEST(SurfaceLine, IncludesBothEndsAndSetsTheCurrentPosition)
{
    Surface s(20, 20, Blue);
    s.line(2, 3, 12, 3, White);
    const auto px = pixelsOf(s, White);
    // Both ends are included: x from 2 to 12 is 12 - 2 + 1 = 11 pixels.
    EXPECT_EQ(px.size(), 11u);
    EXPECT_TRUE(px.count({2, 3}) && px.count({12, 3}));
    EXPECT_DOUBLE_EQ(s.currentX(), 12);
    EXPECT_DOUBLE_EQ(s.currentY(), 3);

    s.cls();
    // lineTo starts from the current position, which cls has set to (0, 0) under the pixel scale.
    s.lineTo(12, 13, White); // cls moved the current position to the scale origin
    EXPECT_EQ(s.pixel(0, 0), White);
    EXPECT_EQ(s.pixel(12, 13), White);

    s.cls();
    // dx = 14 and dy = 7, so x is the major axis, with 15 columns giving 15 pixels.
    s.line(1, 1, 15, 8, White);
    // A one-pixel line has exactly one pixel per column along its major axis.
    EXPECT_EQ(countOf(s, White), 15);
}

TEST(SurfaceLine, WidthGivesThatManyPixelsAcross)
{
    // A horizontal line is crossed at column 20 and a vertical one at row 20; each crossing must
    // count exactly w pen pixels.
    for (int w = 1; w <= 5; ++w) {
        Surface s(40, 40, Blue);
        s.setDrawWidth(w);
        s.line(10, 20, 30, 20, White);
        int rows = 0;
        for (int y = 0; y < 40; ++y)
            rows += s.pixel(20, y) == White;
        EXPECT_EQ(rows, w) << "horizontal width " << w;
        int cols = 0;
        s.cls();
        s.line(20, 10, 20, 30, White);
        for (int x = 0; x < 40; ++x)
            cols += s.pixel(x, 20) == White;
        EXPECT_EQ(cols, w) << "vertical width " << w;
    }
}

TEST(SurfaceLine, DottedAndDashedStylesApplyToOnePixelPensOnly)
{
    Surface s(40, 5, Blue);
    s.setDrawStyle(DrawStyle::Dot);
    s.line(0, 2, 39, 2, White);
    std::string seen;
    for (int x = 0; x < 12; ++x)
        seen += s.pixel(x, 2) == White ? '#' : '.';
    // Dot style alternates three pixels on and three off from the line's start.
    EXPECT_EQ(seen, "###...###...");

    s.cls();
    s.setDrawStyle(DrawStyle::Dash);
    s.line(0, 2, 39, 2, White);
    EXPECT_EQ(s.pixel(17, 2), White);
    EXPECT_EQ(s.pixel(18, 2), Blue);
    EXPECT_EQ(s.pixel(24, 2), White);

    s.cls();
    s.setDrawStyle(DrawStyle::Dot);
    // At width 2 the dot style is ignored: two solid rows of 40 give 80.
    s.setDrawWidth(2);
    s.line(0, 2, 39, 2, White);
    EXPECT_EQ(countOf(s, White), 80); // solid

    s.cls();
    s.setDrawWidth(1);
    // The transparent style leaves every pixel untouched.
    s.setDrawStyle(DrawStyle::Transparent);
    s.line(0, 2, 39, 2, White);
    EXPECT_EQ(countOf(s, White), 0);
}

TEST(SurfaceLine, BoxesIncludeBothCornersAndFillRectExcludesRightAndBottom)
{
    Surface s(20, 20, Blue);
    // Corners are normalised: x runs 3..12 (10 columns) and y runs 2..9 (8 rows); the outline is 2
    // x 10 top and bottom plus 2 x 6 side pixels, so corners are not counted twice.
    s.line(12, 9, 3, 2, White, LineBox::Box); // corners in any order
    EXPECT_EQ(boundsNot(s, Blue), QRect(QPoint(3, 2), QPoint(12, 9)));
    EXPECT_EQ(countOf(s, White), 2 * 10 + 2 * 6);
    EXPECT_EQ(s.pixel(5, 5), Blue); // transparent fill style: inside untouched

    s.cls();
    s.line(3, 2, 12, 9, White, LineBox::BoxFilled);
    // BoxFilled paints all 10 x 8 pixels, corners included.
    EXPECT_EQ(countOf(s, White), 10 * 8);

    s.cls();
    s.fillRect(3, 2, 12, 9, White);
    // Unlike a box, fillRect stops before the right and bottom coordinates: (3, 2)-(12, 9) covers
    // x 3..11 and y 2..8.
    EXPECT_EQ(boundsNot(s, Blue), QRect(QPoint(3, 2), QPoint(11, 8)));
    // Zero width, so nothing is painted; the next rectangle clips to the single pixel (0, 0),
    // giving the one red pixel.
    s.fillRect(5, 5, 5, 9, colors::Red); // empty
    s.fillRect(-5, -5, 1, 1, colors::Red); // clipped
    EXPECT_EQ(countOf(s, colors::Red), 1);
    // Wholly beyond an edge (an animation strip pushed past the panel's right edge): nothing.
    s.fillRect(25, 3, 26, 9, colors::Red);
    s.fillRect(3, 21, 9, 30, colors::Red);
    s.fillRect(-9, 3, -2, 9, colors::Red);
    // All three rectangles lie wholly off one edge, so the red count stays at 1.
    EXPECT_EQ(countOf(s, colors::Red), 1);
}

TEST(SurfaceLine, BoxWithAFillStyleFillsItsInsideInTheFillColour)
{
    Surface s(20, 20, Blue);
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(colors::Yellow);
    s.line(3, 3, 10, 10, White, LineBox::Box);
    // Corners 3..10 give 8 pixels a side: an outline of 2 x 8 + 2 x 6 = 28, and an inside of 6 x 6
    // = 36 in the fill colour.
    EXPECT_EQ(countOf(s, White), 28);
    EXPECT_EQ(countOf(s, colors::Yellow), 36);
}

TEST(SurfaceLine, FarOffAndNonFiniteCoordinatesAreClipped)
{
    Surface s(20, 20, Blue);
    s.line(-1e12, 10, 1e12, 10, White);
    // Clipping keeps exactly the 20 pixels of row 10.
    EXPECT_EQ(countOf(s, White), 20);
    // The NaN line must neither end the program nor hang; the filled box beyond every edge then
    // covers all 20 x 20 = 400 pixels.
    s.line(std::nan(""), 0, 5, 5, White);
    s.line(-100, -100, 1e9, 1e9, White, LineBox::BoxFilled);
    EXPECT_EQ(countOf(s, White), 400);

    // Figures far off the surface draw nothing there, and whatever part reaches it is exact.
    s.cls();
    s.pset(1e300, -1e300, White);
    s.circle(1e15, 5, 3, White);
    EXPECT_EQ(s.point(1e300, 0), std::nullopt);
    // The huge triangle's top edge lies on row 10, and outline and fill are both white, so rows
    // 10..19 fill completely: 200 pixels.
    s.polygon({{-2000000000, 10}, {2000000000, 10}, {0, 2000000000}}, White, 1, White);
    EXPECT_EQ(countOf(s, White), 20 * 10);
    s.cls();
    // The ends and corner arcs fall far off the surface, and the bottom edge is exclusive, so only
    // rows 5 and 14 show: 2 x 20 pixels.
    s.roundRect(-2147483647, 5, 2147483647, 15, 15, 15, White, 1, std::nullopt);
    EXPECT_EQ(countOf(s, White), 2 * 20);
}

// ---- draw modes ---------------------------------------------------------------------------

TEST(SurfaceMode, PenModesAreBitwiseOnTheColour)
{
    const Color under = rgb(0x12, 0x34, 0x56);
    // Results are masked to 24 bits because ~ also sets the bits above the colour.
    const Color pen = rgb(0xF0, 0x0F, 0xAA);
    struct Case {
        DrawMode mode;
        Color expected;
    } cases[] = {
        {DrawMode::CopyPen, pen},
        {DrawMode::XorPen, (under ^ pen) & 0xFFFFFF},
        {DrawMode::NotXorPen, ~(under ^ pen) & 0xFFFFFF},
        {DrawMode::Invert, ~under & 0xFFFFFF},
        {DrawMode::Blackness, 0},
        {DrawMode::Whiteness, 0xFFFFFF},
    };
    for (const Case &c : cases) {
        Surface s(5, 5, under);
        s.setDrawMode(c.mode);
        s.pset(2, 2, pen);
        EXPECT_EQ(s.pixel(2, 2), c.expected) << int(c.mode);
        // A one-pixel pen touches only (2, 2); its neighbour keeps the colour beneath.
        EXPECT_EQ(s.pixel(1, 2), under);
    }
}

TEST(SurfaceMode, NotXorBlueSwapsBlueAndWhite)
{
    Surface s(10, 10, Blue);
    s.fillRect(0, 0, 5, 10, White);
    s.setDrawMode(DrawMode::NotXorPen);
    // Under NOT-XOR, the blue pen turns the white left half blue and the blue right half white.
    s.line(0, 0, 9, 9, Blue, LineBox::BoxFilled);
    EXPECT_EQ(s.pixel(2, 2), Blue);
    EXPECT_EQ(s.pixel(7, 7), White);
}

// Every figure drawn twice in XOR (or NOT-XOR) leaves the surface exactly as it was: no pixel
// is touched twice within one figure, also where thick strokes and fills overlap.
TEST(SurfaceMode, EveryFigureDrawnTwiceInXorRestoresThePixels)
{
    using Figure = std::function<void(Surface &)>;
    // Each lambda sets its own width and styles, and every run gets a fresh surface, so settings
    // never carry over between figures.
    const std::vector<std::pair<const char *, Figure>> figures = {
        {"thin line", [](Surface &s) { s.line(3, 5, 70, 41, colors::Yellow); }},
        {"thick line", [](Surface &s) { s.setDrawWidth(3); s.line(3, 5, 70, 41, colors::Yellow); }},
        {"wide line", [](Surface &s) { s.setDrawWidth(7); s.line(70, 5, 3, 60, colors::Yellow); }},
        {"thick box", [](Surface &s) { s.setDrawWidth(3); s.line(5, 5, 50, 40, colors::Yellow, LineBox::Box); }},
        {"filled box", [](Surface &s) { s.setDrawWidth(2); s.line(5, 5, 50, 40, colors::Yellow, LineBox::BoxFilled); }},
        {"hatched box", [](Surface &s) { s.setFillStyle(FillStyle::DiagonalCross); s.setFillColor(colors::Red); s.line(5, 5, 50, 40, colors::Yellow, LineBox::Box); }},
        {"thick circle", [](Surface &s) { s.setDrawWidth(3); s.circle(40, 40, 25, colors::Yellow); }},
        {"filled circle", [](Surface &s) { s.setDrawWidth(2); s.setFillStyle(FillStyle::Solid); s.setFillColor(colors::Cyan); s.circle(40, 40, 25, colors::Yellow); }},
        {"pie", [](Surface &s) { s.setDrawWidth(2); s.setFillStyle(FillStyle::UpwardDiagonal); s.circle(40, 40, 25, colors::Yellow, -0.3, -2.5); }},
        {"ellipse arc", [](Surface &s) { s.setDrawWidth(3); s.circle(40, 40, 30, colors::Yellow, 5.5, 1.0, 0.4); }},
        {"dotted line", [](Surface &s) { s.setDrawStyle(DrawStyle::Dot); s.line(0, 70, 79, 2, colors::Yellow); }},
        {"wide point", [](Surface &s) { s.setDrawWidth(5); s.pset(40, 40, colors::Yellow); }},
        {"polygon", [](Surface &s) { s.polygon({{5, 5}, {70, 20}, {30, 70}, {60, 60}}, colors::Yellow, 3, colors::Green); }},
        {"round rect", [](Surface &s) { s.roundRect(5, 5, 70, 60, 15, 15, colors::Yellow, 3, colors::Green); }},
    };
    // Invert ignores the pen colour, so a second pass restores the pixels just as XOR does.
    for (DrawMode mode : {DrawMode::XorPen, DrawMode::NotXorPen, DrawMode::Invert}) {
        for (const auto &[name, draw] : figures) {
            Surface s(80, 80);
            fillPattern(s);
            // copy() takes a deep copy, so later drawing cannot change the reference image.
            const QImage before = s.image().copy();
            s.setDrawMode(mode);
            draw(s);
            // This first check makes sure the figure drew something; otherwise the restore check
            // would pass trivially.
            EXPECT_NE(s.image(), before) << name;
            draw(s);
            EXPECT_EQ(s.image(), before) << name << " in mode " << int(mode);
        }
    }
}

// ---- circles and arcs ---------------------------------------------------------------------

TEST(SurfaceCircle, FullCircleReachesItsRadiusAndNoFurther)
{
    Surface s(41, 41, Blue);
    s.circle(20, 20, 10, White);
    // A radius of 10 around (20, 20) spans 10..30 on both axes, exactly.
    EXPECT_EQ(boundsNot(s, Blue), QRect(QPoint(10, 10), QPoint(30, 30)));
    for (const auto &p : {QPoint(30, 20), QPoint(10, 20), QPoint(20, 10), QPoint(20, 30)})
        EXPECT_EQ(s.pixel(p.x(), p.y()), White);
    // Symmetric under both mirrors.
    for (const auto &[x, y] : pixelsOf(s, White)) {
        // Mirroring about the centre 20 maps x to 40 - x, and likewise y.
        EXPECT_EQ(s.pixel(40 - x, y), White);
        EXPECT_EQ(s.pixel(x, 40 - y), White);
    }
    EXPECT_EQ(s.pixel(20, 20), Blue); // transparent fill
    EXPECT_DOUBLE_EQ(s.currentX(), 20);
}

TEST(SurfaceCircle, ArcsRunCounterClockwiseFromThreeOClock)
{
    Surface s(41, 41, Blue);
    // y grows downward, so the counter-clockwise quarter from 0 to pi/2 lies up and to the right
    // on screen.
    s.circle(20, 20, 10, White, 0.0, kPi / 2); // upper right quarter on the screen
    for (const auto &[x, y] : pixelsOf(s, White)) {
        EXPECT_GE(x, 20);
        EXPECT_LE(y, 20);
    }
    EXPECT_EQ(s.pixel(30, 20), White);
    EXPECT_EQ(s.pixel(20, 10), White);

    s.cls();
    // The start 3pi/2 is past the end pi/2, so the arc wraps through 0 and covers the right half.
    s.circle(20, 20, 10, White, 3 * kPi / 2, kPi / 2); // through 0: the right half
    for (const auto &[x, y] : pixelsOf(s, White))
        EXPECT_GE(x, 20);
    EXPECT_EQ(s.pixel(20, 30), White);
    EXPECT_EQ(s.pixel(30, 20), White);
}

TEST(SurfaceCircle, NegativeAnglesDrawTheRadiiAndAFilledPie)
{
    Surface s(41, 41, Blue);
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(colors::Red);
    // Both angles are negative, so both radii are drawn (12 and 9 o'clock), closing a pie that the
    // solid fill then paints red.
    s.circle(20, 20, 10, White, -kPi / 2, -kPi); // upper left quarter as a pie
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(s.pixel(20, 20 - i), White) << i; // radius to 12 o'clock
        EXPECT_EQ(s.pixel(20 - i, 20), White) << i; // radius to 9 o'clock
    }
    EXPECT_EQ(s.pixel(16, 16), colors::Red); // inside the slice
    EXPECT_EQ(s.pixel(24, 16), Blue);
    EXPECT_EQ(s.pixel(16, 24), Blue);
    EXPECT_EQ(s.pixel(24, 24), Blue);

    // One negative angle: the arc and one radius, not filled (the figure is open).
    s.cls();
    // Only the end angle is negative, so only the radius to 12 o'clock is drawn; (20, 15) lies on
    // it, while (15, 20) is on no radius.
    s.circle(20, 20, 10, White, 0.0, -kPi / 2);
    EXPECT_EQ(s.pixel(20, 15), White);
    EXPECT_EQ(s.pixel(15, 20), Blue);
    EXPECT_EQ(countOf(s, colors::Red), 0);
}

TEST(SurfaceCircle, AspectAndUserScaleKeepTheRadiusInHorizontalUnits)
{
    Surface s(81, 81, Blue);
    // Aspect 0.5 keeps the horizontal radius at 20 and halves the vertical one to 10, so the
    // bounds are x 20..60 and y 30..50.
    s.circle(40, 40, 20, White, std::nullopt, std::nullopt, 0.5);
    EXPECT_EQ(boundsNot(s, Blue), QRect(QPoint(20, 30), QPoint(60, 50)));
    s.cls();
    // Above 1 the radius is vertical: 20 up and down, and 20 / 2 = 10 across.
    s.circle(40, 40, 20, White, std::nullopt, std::nullopt, 2.0); // radius is the vertical one
    EXPECT_EQ(boundsNot(s, Blue), QRect(QPoint(30, 20), QPoint(50, 60)));

    // 2 pixels per horizontal unit, 4 per vertical unit, y upward: still a round circle.
    s.cls();
    // 40.5 units across 81 pixels is 2 px per unit, and -20.25 down is -4 px per unit; user (0, 0)
    // is pixel (40, 40), and radius 10 gives 20 px on both axes.
    s.setScale(-20, 10, 20.5, -10.25);
    s.circle(0, 0, 10, White);
    EXPECT_EQ(boundsNot(s, Blue), QRect(QPoint(20, 20), QPoint(60, 60)));
}

TEST(SurfaceCircle, HatchedFillsDrawTheirLinesOnlyInsideTheFigure)
{
    // Style 4 rises to the right, style 5 falls to the right.
    for (FillStyle style : {FillStyle::UpwardDiagonal, FillStyle::DownwardDiagonal}) {
        Surface s(81, 81, Blue);
        s.setFillStyle(style);
        s.setFillColor(colors::Red);
        s.circle(40, 40, 30, White);
        const auto red = pixelsOf(s, colors::Red);
        ASSERT_FALSE(red.empty());
        int inside = 0;
        for (const auto &[x, y] : red) {
            // Hatch pixels must lie inside the circle; a radius of 31 leaves slack for the
            // outline.
            EXPECT_LT((x - 40) * (x - 40) + (y - 40) * (y - 40), 31 * 31);
            // Each hatch line continues diagonally: up-right for 4, down-right for 5.
            const int ny = style == FillStyle::UpwardDiagonal ? y - 1 : y + 1;
            // Only neighbours well inside (radius 26) are checked, so lines cut by the edge do not
            // count against the test.
            if ((x + 1 - 40) * (x + 1 - 40) + (ny - 40) * (ny - 40) < 26 * 26) {
                EXPECT_EQ(s.pixel(x + 1, ny), colors::Red) << x << "," << y;
                ++inside;
            }
        }
        // Many neighbour checks must have run, so an almost empty hatch cannot pass.
        EXPECT_GT(inside, 100);
        EXPECT_EQ(s.pixel(40, 47), style == FillStyle::UpwardDiagonal ? colors::Red : Blue);
        // The same pixels are checked for both styles: (40, 47) lies on a hatch line only for the
        // upward style, and (40, 41) falls in a gap for both.
        EXPECT_EQ(s.pixel(40, 41), Blue); // a gap between the lines
    }
}

// ---- polygons and rounded rectangles -------------------------------------------------------

TEST(SurfacePolygon, OutlineInThePenAndInsideInTheBrush)
{
    Surface s(40, 40, Blue);
    s.polygon({{5, 5}, {35, 5}, {20, 30}}, White, 1, colors::Red);
    EXPECT_EQ(s.pixel(5, 5), White);
    EXPECT_EQ(s.pixel(35, 5), White);
    EXPECT_EQ(s.pixel(20, 30), White);
    EXPECT_EQ(s.pixel(20, 5), White);  // top edge
    // Just under the white top edge, the inside takes the brush colour.
    EXPECT_EQ(s.pixel(20, 6), colors::Red);
    EXPECT_EQ(s.pixel(20, 15), colors::Red);
    EXPECT_EQ(s.pixel(5, 20), Blue);
    EXPECT_EQ(boundsNot(s, Blue), QRect(QPoint(5, 5), QPoint(35, 30)));

    s.cls();
    // A nullopt brush leaves the inside in the back colour.
    s.polygon({{5, 5}, {35, 5}, {20, 30}}, White, 1, std::nullopt);
    EXPECT_EQ(s.pixel(20, 15), Blue);
}

TEST(SurfaceRoundRect, CoversLeftTopToRightBottomExclusiveWithRoundedCorners)
{
    Surface s(60, 60, Blue);
    s.roundRect(10, 10, 50, 40, 15, 15, White, 1, colors::Red);
    // Right and bottom are exclusive, so the bounds end at 49 and 39; a corner radius of 15 cuts
    // away (10, 10).
    EXPECT_EQ(boundsNot(s, Blue), QRect(QPoint(10, 10), QPoint(49, 39)));
    EXPECT_EQ(s.pixel(30, 10), White);
    EXPECT_EQ(s.pixel(49, 25), White);
    EXPECT_EQ(s.pixel(30, 39), White);
    EXPECT_EQ(s.pixel(10, 10), Blue); // the corner is cut off
    EXPECT_EQ(s.pixel(30, 25), colors::Red);
    EXPECT_EQ(s.pixel(30, 11), colors::Red);

    s.cls();
    // A zero radius gives square corners, and the pen width of 2 thickens the edge inward: rows 10
    // and 11 are white, row 12 is not.
    s.roundRect(10, 10, 50, 40, 0, 0, White, 2, std::nullopt);
    EXPECT_EQ(s.pixel(10, 10), White);
    EXPECT_EQ(s.pixel(30, 10), White);
    EXPECT_EQ(s.pixel(30, 11), White); // two pixels thick
    EXPECT_EQ(s.pixel(30, 12), Blue);
}

// ---- flood fill ---------------------------------------------------------------------------

TEST(SurfaceFloodFill, FillsUpToTheBorderAndNeverThroughADiagonal)
{
    Surface s(30, 30, Blue);
    // A diamond whose sides are one-pixel diagonal steps.
    s.line(15, 2, 27, 14, colors::Yellow);
    s.line(27, 14, 15, 26, colors::Yellow);
    s.line(15, 26, 3, 14, colors::Yellow);
    s.line(3, 14, 15, 2, colors::Yellow);
    // Only the border colour stops the fill; a white pixel inside is repainted.
    s.setPixel(15, 10, White); // other colours inside are painted over
    s.floodFill(15, 14, colors::Yellow, colors::Red);
    EXPECT_EQ(s.pixel(15, 14), colors::Red);
    EXPECT_EQ(s.pixel(15, 10), colors::Red);
    EXPECT_EQ(s.pixel(15, 3), colors::Red);
    EXPECT_EQ(s.pixel(0, 0), Blue);
    EXPECT_EQ(s.pixel(22, 5), Blue);
    EXPECT_EQ(s.pixel(3, 13), Blue); // just outside the edge
    // The inside of a diagonal diamond: |dx| + |dy| < 12.
    EXPECT_EQ(countOf(s, colors::Red), 2 * 11 * 11 + 2 * 11 + 1);

    // A seed on the border fills nothing; a seed off the surface is ignored.
    Surface t(10, 10, Blue);
    t.setPixel(5, 5, colors::Yellow);
    // A seed already in the border colour paints nothing, and a seed off the surface is ignored.
    t.floodFill(5, 5, colors::Yellow, colors::Red);
    t.floodFill(-1, 5, colors::Yellow, colors::Red);
    EXPECT_EQ(countOf(t, colors::Red), 0);
    // Without a closed border the fill spreads to the edges.
    t.floodFill(0, 0, colors::Yellow, colors::Red);
    // The single yellow pixel (5, 5) is the only border, so the fill covers the other 99 pixels.
    EXPECT_EQ(countOf(t, colors::Red), 99);
}

// ---- block copies -------------------------------------------------------------------------

TEST(SurfaceBlit, OverlappingCopyWithinOneSurfaceReadsTheWholeSourceFirst)
{
    // A one-pixel shift in each direction gives the largest overlap between source and
    // destination.
    for (const QPoint step : {QPoint(0, 1), QPoint(0, -1), QPoint(1, 0), QPoint(-1, 0)}) {
        Surface s(60, 50);
        fillPattern(s, 7);
        const QImage before = s.image().copy();
        s.bitBlt(10 + step.x(), 10 + step.y(), 40, 25, s, 10, 10);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 60; ++x) {
                // The destination spans x from 10 + sx to below 50 + sx and y from 10 + sy to
                // below 35 + sy; pixels there must hold the old pixel at (x - sx, y - sy), and
                // every other pixel is unchanged.
                const bool inDest = x >= 10 + step.x() && x < 50 + step.x() && y >= 10 + step.y() &&
                                    y < 35 + step.y();
                const QPoint from = inDest ? QPoint(x - step.x(), y - step.y()) : QPoint(x, y);
                ASSERT_EQ(s.image().pixel(x, y), before.pixel(from)) << x << "," << y;
            }
    }
}

TEST(SurfaceBlit, RasterOperationsCombineSourceAndDestination)
{
    const Color src = rgb(0xF0, 0x0F, 0x55), dst = rgb(0x3C, 0x3C, 0xFF);
    const std::pair<RasterOp, Color> cases[] = {
        {RasterOp::SrcCopy, src},
        {RasterOp::NotSrcCopy, ~src & 0xFFFFFF},
        {RasterOp::SrcAnd, src & dst},
        {RasterOp::SrcInvert, src ^ dst},
        {RasterOp::SrcPaint, src | dst},
    };
    for (const auto &[op, expected] : cases) {
        // The whole source is src and the whole destination is dst, so one pixel checks the
        // operation.
        Surface a(10, 10, src), b(10, 10, dst);
        b.bitBlt(2, 2, 3, 3, a, 0, 0, op);
        EXPECT_EQ(b.pixel(3, 3), expected) << int(op);
        EXPECT_EQ(b.pixel(5, 3), dst);
        // A 3 x 3 block gives 9 pixels; (5, 3) is just right of it.
        EXPECT_EQ(countOf(b, expected), 9);
    }
}

TEST(SurfaceBlit, CopiesPartlyOutsideEitherSurfaceAreClipped)
{
    Surface src(10, 10);
    fillPattern(src, 3);
    Surface dst(10, 10, Blue);
    // Destination columns -2..3 clip to 0..3 (4 columns) and rows 7..12 clip to 7..9 (3 rows): 12
    // pixels; destination (0, 7) takes source (1 + 2, 1) and (3, 9) takes (6, 3).
    dst.bitBlt(-2, 7, 6, 6, src, 1, 1); // clipped left and bottom of the destination
    EXPECT_EQ(dst.pixel(0, 7), src.pixel(3, 1));
    EXPECT_EQ(dst.pixel(3, 9), src.pixel(6, 3));
    EXPECT_EQ(countOf(dst, Blue), 100 - 4 * 3);

    Surface dst2(10, 10, Blue);
    // Source columns 8..12 clip to 8..9 and rows -2..2 clip to 0..2, landing on destination
    // columns 0..1 and rows 2..4: 6 pixels.
    dst2.bitBlt(0, 0, 5, 5, src, 8, -2); // source partly outside: only what exists is copied
    EXPECT_EQ(dst2.pixel(0, 2), src.pixel(8, 0));
    EXPECT_EQ(dst2.pixel(0, 0), Blue);
    EXPECT_EQ(countOf(dst2, Blue), 100 - 2 * 3);
    // A copy with no overlap must do nothing, without ending the program.
    dst2.bitBlt(20, 20, 5, 5, src, 0, 0); // nothing overlaps
}

TEST(SurfaceBlit, TransparentCopySkipsExactlyWhite)
{
    Surface src(4, 1, White);
    // Only exact white is skipped; a white off by one in blue is copied.
    src.setPixel(1, 0, rgb(255, 255, 254));
    src.setPixel(2, 0, colors::Black);
    Surface dst(4, 1, Blue);
    dst.transparentBlt(0, 0, 4, 1, src, 0, 0);
    EXPECT_EQ(dst.pixel(0, 0), Blue);
    EXPECT_EQ(dst.pixel(1, 0), rgb(255, 255, 254));
    EXPECT_EQ(dst.pixel(2, 0), colors::Black);
    EXPECT_EQ(dst.pixel(3, 0), Blue);
}

// ---- user scales --------------------------------------------------------------------------

TEST(SurfaceScale, UserUnitsWithYUpward)
{
    // The coordinate plane of a graph box: 13 units across 260 pixels, y upward.
    Surface s(260, 260, White);
    // 13 units across 260 pixels is 20 px per unit: x = 0 maps to (0 + 6.5) x 20 = 130, and y = 5
    // maps to (6.5 - 5) x 20 = 30.
    s.setScale(-6.5, 6.5, 6.5, -6.5);
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 13);
    EXPECT_DOUBLE_EQ(s.scaleHeight(), -13);
    EXPECT_DOUBLE_EQ(s.toPixelX(0), 130);
    EXPECT_DOUBLE_EQ(s.toPixelY(5), 30);
    EXPECT_DOUBLE_EQ(s.toUserY(30), 5);
    EXPECT_DOUBLE_EQ(s.toUserX(0), -6.5);

    // User (1, 1) is pixel (7.5 x 20, 5.5 x 20) = (150, 110).
    s.pset(1, 1, colors::Red);
    EXPECT_EQ(s.pixel(150, 110), colors::Red);
    EXPECT_EQ(s.point(1, 1), colors::Red);

    // x from -0.05 to 0.05 covers pixels 129..131, and y from 5.5 to -5.5 covers rows 20..240; the
    // bounds are clipped to the surface and joined with the red point.
    s.line(-0.05, 5.5, 0.05, -5.5, colors::Black, LineBox::BoxFilled); // a thick axis
    EXPECT_EQ(boundsNot(s, White) & QRect(0, 0, 260, 260), QRect(QPoint(129, 20), QPoint(131, 240)) | QRect(150, 110, 1, 1));

    // A line across the box is clipped at its edges.
    s.cls();
    // On the line y = x, the pixel x + y is always 260, so it passes through (1, 259) and (259,
    // 1).
    s.line(-100, -100, 100, 100, colors::Blue);
    EXPECT_EQ(s.pixel(1, 259), colors::Blue);
    EXPECT_EQ(s.pixel(259, 1), colors::Blue);

    // Back to pixel units: 17 maps to 17, and the scale height is again the pixel height of 260.
    s.setPixelScale();
    EXPECT_DOUBLE_EQ(s.toPixelX(17), 17);
    EXPECT_DOUBLE_EQ(s.scaleHeight(), 260);
}
