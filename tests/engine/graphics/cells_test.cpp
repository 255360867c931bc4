// Cell-to-pixel conversion, the saved drawing settings, and the lines and boxes drawn in cell
// units, each checked at its edges.

#include "graphics_fixture.h"

#include "engine/text/textgrid.h"

using namespace graphicstest;

namespace {

using CellsTest = GraphicsTest;

// Columns are 16 pixels wide and column 1 starts at x 16, so a centre is 16 * col + 8, fractions
// included: 1.5 gives 24 + 8 = 32 and 2.25 gives 36 + 8 = 44. Rows are 25 pixels tall and row 2
// starts at y 5, and this centre is the row's top plus 16: row 20 gives 5 + 18 * 25 + 16 = 471.
TEST_F(CellsTest, CentresAndEdgesOfCells)
{
    struct Case {
        double col;
        int x;
    };
    for (const Case &c : {Case{1, 24}, Case{40, 648}, Case{1.5, 32}, Case{2.25, 44}})
        EXPECT_EQ(ColCenterPixel(c.col), c.x) << "column " << c.col;
    struct RowCase {
        double row;
        int y;
    };
    // 4 pixels below the geometric middle of the cell.
    for (const RowCase &c : {RowCase{2, 21}, RowCase{3, 46}, RowCase{2.5, 34}, RowCase{20, 471}})
        EXPECT_EQ(RowCenterPixel(c.row), c.y) << "row " << c.row;

    // Middles of rows end in a half and go to the even neighbour.
    EXPECT_EQ(RowToPixel(1, 2), 18);
    // Mode 1 is the geometric middle of the row. Row 3's top is 30, and 30 + 12.5 = 42.5 rounds
    // down to 42, while row 4's 67.5 rounds up to 68.
    EXPECT_EQ(RowToPixel(1, 3), 42);
    EXPECT_EQ(RowToPixel(1, 4), 68);
    EXPECT_EQ(RowToPixel(1, 5), 92);
    // Mode 2 is the row's top edge. For columns, mode 2 is the left edge and mode 1 the centre.
    EXPECT_EQ(RowToPixel(2, 2), 5);
    EXPECT_EQ(ColToPixel(1, 1), 24);
    EXPECT_EQ(ColToPixel(2, 1), 16);
    // For every one of the 40 rows and columns, mode 3 must equal mode 2 of the next cell, that
    // is, the boundary just past the cell.
    for (int k = 1; k <= 40; ++k) {
        EXPECT_EQ(RowToPixel(3, k), RowToPixel(2, k + 1));
        EXPECT_EQ(ColToPixel(3, k), ColToPixel(2, k + 1));
    }
}

// Rows accept mode 4 and columns accept mode 0 only by exiting with code 1 and a message that
// names the function.
TEST_F(CellsTest, AnUnknownModeEndsTheProgram)
{
    // The threadsafe style runs each death check in a fresh run of the test binary rather than in
    // a fork of the current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RowToPixel(4, 2), testing::ExitedWithCode(1), "RowToPixel");
    EXPECT_EXIT(ColToPixel(0, 2), testing::ExitedWithCode(1), "ColToPixel");
}

TEST_F(CellsTest, SavedDrawSettingsComeBackWhateverWasDrawn)
{
    platform::Surface &s = panel();
    // These starting values differ from every value SetDrawSettings writes next, so a restore can
    // be told apart from a leftover.
    s.setFillStyle(platform::FillStyle::Transparent);
    s.setFillColor(Red);
    s.setForeColor(White);
    s.setDrawWidth(1);
    SaveDrawSettings();
    // A first argument of 0 selects the solid fill style.
    SetDrawSettings(0, Yellow, Black, 2);
    EXPECT_EQ(s.fillStyle(), platform::FillStyle::Solid);
    EXPECT_EQ(s.fillColor(), Yellow);
    EXPECT_EQ(s.foreColor(), Black);
    EXPECT_EQ(s.drawWidth(), 2);
    // Drawing between the save and the restore must not touch the saved copy, and the disc must
    // still be there after the restore.
    s.circle(177, 206, 99);
    RestoreDrawSettings();
    EXPECT_EQ(s.fillStyle(), platform::FillStyle::Transparent);
    EXPECT_EQ(s.fillColor(), Red);
    EXPECT_EQ(s.foreColor(), White);
    EXPECT_EQ(s.drawWidth(), 1);
    EXPECT_EQ(px(177, 206), Yellow) << "the disc was drawn solid in between";
}

// ---- lines --------------------------------------------------------------------------------------

TEST_F(CellsTest, HorizontalLineRunsFromEdgeToEdgeAtTheRowMiddle)
{
    // The middle of row 2 is 17.5, which rounds to 18. Columns 1 to 40 run from x 16 to 16 * 41 -
    // 1 = 655.
    ovDrawHorizLine(2, 1, 40, 1);
    EXPECT_EQ(boundsOf(White), QRect(QPoint(16, 18), QPoint(655, 18)));
    panel().cls();
    ovDrawHorizLine(3, 1, 1, 2); // 42.5 goes to 42
    // A thickness of 2 adds the pixel row below the middle, not the one above.
    EXPECT_EQ(boundsOf(White), QRect(QPoint(16, 42), QPoint(31, 43)));
    panel().cls();
    ovDrawHorizLine(4, 2, 2, 1); // 67.5 goes to 68
    EXPECT_EQ(boundsOf(White), QRect(QPoint(32, 68), QPoint(47, 68)));
}

TEST_F(CellsTest, HorizontalLineUsesThePanelsForeColour)
{
    // SetColor sets the colour of later lines. At thickness 3 the line at row 5 starts at 92 (92.5
    // rounded to the even pixel) and grows down to 94, across columns 3 to 4 at x 48 to 79.
    SetColor(Yellow);
    ovDrawHorizLine(5, 3, 4, 3);
    EXPECT_EQ(boundsOf(Yellow), QRect(QPoint(48, 92), QPoint(79, 94)));
}

TEST_F(CellsTest, VerticalLineGrowsRightFromTheColumnCentre)
{
    // The centre of column 3 is x 56, and a width of 2 adds x 57 to its right.
    ovDrawVertLineWithColor(3, 2, 4, 2, Red);
    // From the top of row 2 to 21 pixels below the top of row 4.
    EXPECT_EQ(boundsOf(Red), QRect(QPoint(56, 5), QPoint(57, 76)));
}

TEST_F(CellsTest, DiagonalLineJoinsCellCentresAndRestoresTheWidth)
{
    // A draw width of 2 set beforehand must survive a diagonal drawn at width 1.
    panel().setDrawWidth(2);
    ovDrawDiagonalLineWithColor(2, 1, 4, 3, 1, Red);
    EXPECT_EQ(panel().drawWidth(), 2);
    // (24, 17.5) to (56, 67.5): the ends round to the even pixel.
    const QRect b = boundsOf(Red);
    EXPECT_EQ(b.left(), 24);
    EXPECT_EQ(b.right(), 56);
    EXPECT_EQ(b.top(), 18);
    EXPECT_EQ(b.bottom(), 68);
}

// ---- boxes and their edges ----------------------------------------------------------------------

TEST_F(CellsTest, EachBoxKeepsItsOwnEdges)
{
    // Each case carries the routine's name for the failure message, a drawing call, the colour to
    // look for and the bounding box that colour must fill.
    struct Case {
        const char *what;
        std::function<void()> draw;
        platform::Color colour;
        QRect bounds;
    };
    // Cells (rows 3 to 4, columns 2 to 3): left 32, right edge 63, top 30, bottom edge 79.
    const Case cases[] = {
        {"ovDrawBox", [] { ovDrawBox(3, 2, 4, 3, Red, 1); }, Red, QRect(QPoint(32, 30), QPoint(63, 79))},
        {"ovDrawBoxFilled", [] { ovDrawBoxFilled(3, 2, 4, 3, Red); }, Red, QRect(QPoint(32, 34), QPoint(63, 83))},
        {"ovDrawBox3D", [] { ovDrawBox3D(3, 2, 4, 3, Red); }, Red, QRect(QPoint(34, 32), QPoint(61, 77))},
        {"ovDrawBoxInverse", [] { ovDrawBoxInverse(3, 2, 4, 3); }, White, QRect(QPoint(32, 34), QPoint(64, 83))},
        {"ovDrawRoundRect", [] { ovDrawRoundRect(3, 2, 4, 3, 1, Red); }, Red, QRect(QPoint(32, 30), QPoint(62, 78))},
        {"ovDrawRoundRectFilled", [] { ovDrawRoundRectFilled(3, 2, 4, 3, 1, Red, Red); }, Red,
         QRect(QPoint(32, 30), QPoint(62, 78))},
    };
    // The filled box sits 4 pixels lower than the outline box. The red inside of the 3D box is
    // inset 2 pixels on each side. The white area of the inverse box reaches x 64. Both round
    // rectangles stop one pixel short, at 62 and 78.
    for (const Case &c : cases) {
        // Each case clears the panel first, so pixels left by an earlier case cannot widen the
        // bounds.
        panel().cls();
        c.draw();
        EXPECT_EQ(boundsOf(c.colour), c.bounds) << c.what;
    }
}

TEST_F(CellsTest, SunkenBoxHasDarkAndLightEdges)
{
    // The border is two pixels deep. The outer ring is dark on the top and left and white on the
    // bottom and right. The inner ring is black on the top and left and light on the bottom and
    // right. The red fill starts inside both rings.
    ovDrawBox3D(3, 2, 4, 3, Red);
    const platform::Color dark = platform::rgb(132, 132, 132), light = platform::rgb(198, 198, 198);
    expectPixels({
        {40, 30, dark, "outer top"},
        {32, 50, dark, "outer left"},
        {40, 79, White, "outer bottom"},
        {63, 50, White, "outer right"},
        {40, 31, Black, "inner top"},
        {33, 50, Black, "inner left"},
        {40, 78, light, "inner bottom"},
        {62, 50, light, "inner right"},
        {45, 50, Red},
    });
}

TEST_F(CellsTest, ThickBoxGrowsInwards)
{
    // Thickness 3 covers x 32 to 34 and y 30 to 32, inside the edges. (35, 33) just inside and
    // (31, 29) just outside keep the panel's blue, so the box grows only inwards and its inside is
    // not filled.
    ovDrawBox(3, 2, 4, 3, Red, 3);
    expectPixels({
        {32, 30, Red},
        {34, 32, Red},
        {35, 33, Blue},
        {31, 29, Blue},
    });
    // After a thick box the draw width returns to 1.
    EXPECT_EQ(panel().drawWidth(), 1);
}

TEST_F(CellsTest, DrawTargetIsOneShot)
{
    // The box is placed at the top left and sized in twips, 15 to a pixel, which makes it 300 by
    // 150 pixels.
    platform::PictureBox &box3 = frmPR().picCommentBox(3);
    box3.move(0, 0, 300 * 15, 150 * 15);
    box3.surface().setBackColor(White);
    // A gDrawIndx of 3 sends the next drawing into comment box 3 instead of the lesson panel.
    gDrawIndx = 3;
    ovDrawBox(1, 1, 2, 2, Red, 1);
    // Comment boxes count from their own corner: x 4 to 31 (11, not 15, past the last
    // column's left side), y 2 to 51.
    EXPECT_EQ(box3.surface().pixel(4, 2), Red);
    // Compared with the panel, x is 12 smaller and y is 22 larger. Column 1's left edge moves from
    // 16 to 4, row 1's top from -20 to 2, and row 2's bottom edge from 29 to 51.
    EXPECT_EQ(box3.surface().pixel(31, 51), Red);
    EXPECT_EQ(box3.surface().pixel(32, 51), White);
    // The drawing itself sets the selector back to 0, so only one drawing goes to the box.
    EXPECT_EQ(gDrawIndx, 0);
    ovDrawBox(3, 2, 4, 3, Red, 1);
    EXPECT_EQ(px(32, 30), Red) << "the next box goes to the lesson panel";

    // A thickness of 0 draws nothing and still consumes the selector.
    gDrawIndx = 3;
    box3.surface().cls();
    ovDrawBox(1, 1, 2, 2, Red, 0);
    // A thickness of 0 still sets the selector back to 0, and box 3 stays white.
    EXPECT_EQ(gDrawIndx, 0);
    EXPECT_EQ(box3.surface().pixel(4, 2), White);
}

TEST_F(CellsTest, BandsAndFilledBoxesInTheWiperBox)
{
    platform::PictureBox &wb = frmPR().picWiperBox;
    wb.move(0, 0, 400 * 15, 200 * 15);
    // The wiper box has its own grid origin in pixels: column 1 starts at x 16 and row 1's top is
    // at y 5.
    gwbOriginX = 16;
    gwbOriginY = 5;
    wb.surface().setBackColor(White);
    // A value of -1 selects the wiper box. It is set again before the second drawing because, as
    // the previous test shows, each drawing sets the selector back to 0.
    gDrawIndx = -1;
    ovDrawHorizLineWithColor(1, 1, 2, 1, Red); // row 1 of the wiper box: y 5 + 12.5 -> 18
    gDrawIndx = -1;
    ovDrawBoxFilled(2, 1, 2, 1, Yellow); // 4 pixels into row 2: y 34 to 58
    EXPECT_EQ(wb.surface().pixel(16, 18), Red);
    EXPECT_EQ(wb.surface().pixel(47, 18), Red);
    // Row 2 of the wiper box starts at 5 + 25 = 30, so 4 pixels down is 34 and the box ends at 58.
    // Column 1 spans x 16 to 31.
    EXPECT_EQ(wb.surface().pixel(16, 34), Yellow);
    EXPECT_EQ(wb.surface().pixel(31, 58), Yellow);
    EXPECT_EQ(wb.surface().pixel(31, 59), White);
    // The 672 by 589 area scanned here covers the whole lesson panel.
    EXPECT_EQ(countOf(0, 0, 672, 589, Red), 0) << "nothing on the lesson panel";
}

TEST_F(CellsTest, InverseTwiceRestoresThePanel)
{
    // Text and a line give the inverse something other than blue to flip.
    Locate(5, 3);
    ovPrint("x^2 + 1");
    ovDrawHorizLine(6, 2, 9, 2);
    const QImage before = snapshot();
    // The inverse accepts fractional rows and columns.
    ovDrawBoxInverse(4.5, 2, 6, 8.5);
    EXPECT_NE(snapshot(), before);
    EXPECT_EQ(px(40, 100), White) << "blue turns white";
    ovDrawBoxInverse(4.5, 2, 6, 8.5);
    // A second inverse over the same cells must give back the exact image, so the operation undoes
    // itself.
    EXPECT_EQ(snapshot(), before);
    // The draw mode is put back to CopyPen after inverting.
    EXPECT_EQ(panel().drawMode(), platform::DrawMode::CopyPen);
}

TEST_F(CellsTest, RoundRectanglesLeaveWidthOneAndTheTextColour)
{
    // gForeColor is the colour the panel's fore colour is left at after a round rectangle is
    // drawn.
    gForeColor = White;
    panel().setDrawWidth(2);
    // This draws a yellow outline with corner 3. Afterwards the draw width is reset to 1, whatever
    // it was before.
    ovDrawRoundRect(3, 2, 6, 9, 3, Yellow);
    EXPECT_EQ(panel().drawWidth(), 1);
    EXPECT_EQ(panel().foreColor(), White);
    EXPECT_EQ(px(80, 50), Blue) << "the inside stays transparent";

    // Without the corner argument the corner is 15 x 15.
    panel().cls();
    ovDrawRoundRectFilled(3, 2, 6, 9, 1, Yellow, Red);
    const QImage byDefault = snapshot();
    panel().cls();
    // Passing 15 explicitly must give the same pixels as leaving the corner argument out.
    ovDrawRoundRectFilled(3, 2, 6, 9, 1, Yellow, Red, 15);
    EXPECT_EQ(snapshot(), byDefault);
    EXPECT_EQ(px(80, 50), Red);
    // (32, 30) is the top-left corner pixel of the cell box, which the rounding cuts away.
    EXPECT_EQ(px(32, 30), Blue) << "the corner is rounded off";
}

TEST_F(CellsTest, CellGridMarks)
{
    // Called with no argument, the grid routine draws nothing yellow.
    DrawCellGrid();
    EXPECT_EQ(countOf(0, 0, 672, 589, Yellow), 0);
    // In mode 2, column 1's outline spans x 16 to 31, x 32 stays blue and column 3's outline
    // starts at x 48. The last corner is at 639 = 16 * 40 - 1 and 529, which is one pixel above
    // row 23's top at 530.
    DrawCellGrid(2);
    // Outlines over the odd columns: each vertical boundary has one line.
    expectPixels({
        {16, 5, Yellow},
        {31, 10, Yellow},
        {32, 10, Blue},
        {48, 10, Yellow},
        {40, 5, Blue, "no horizontal edge over the even columns"},
        {639, 529, Yellow, "the last outline: row 22, column 39"},
    });

    panel().cls();
    // In mode 1, x 176 = 16 * 11 is the boundary after column 10. It gets yellow at the top and
    // near y 401. The plain boundary at x 160 gets cyan marks instead.
    DrawCellGrid(1);
    // Every tenth column boundary is marked in yellow, two pixels deep.
    expectPixels({
        {176, 1, Yellow},
        {176, 2, Yellow},
        {176, 401, Yellow},
        {160, 1, Cyan},
        {160, 2, Blue},
        {160, 402, Cyan},
        {8, 30, panel().foreColor(), "the row tick"},
    });
    const std::string said = panel().transcriptText();
    // Row numbers are printed as text, and row 10 is labelled by its last digit, 0.
    EXPECT_NE(said.find('0'), std::string::npos) << "row 10 shows 0";
}

// ---- brackets -----------------------------------------------------------------------------------

TEST_F(CellsTest, BraceDownHasTicksBarAndPoint)
{
    // Row 19's top is 430 and column 28 starts at x 448. The bracket is 5 columns wide, ending at
    // 527, and direction 2 points it down. The point is at 448 + 40 = 488.
    Bracket(19, 28, 5, 2);
    // Ticks x 448-449 and 526-527 over rows 434-437; the bar rows 437-438 from 448 to 527 with a
    // gap for the point, whose sides meet at x 488 four rows below each bar row.
    expectPixels({
        {448, 434, White},
        {449, 436, White},
        {527, 434, White},
        {450, 434, Blue},
        {470, 437, White},
        {470, 438, White},
        {470, 439, Blue},
        {510, 438, White},
        {488, 441, White},
        {488, 442, White},
        {488, 444, Blue},
    });
    const QRect b = boundsOf(White);
    // Nothing lies above the ticks at 434 or below the point's tip at 443.
    EXPECT_EQ(b, QRect(QPoint(448, 434), QPoint(527, 443)));
}

TEST_F(CellsTest, BraceDirectionAndWidth)
{
    Bracket(19, 28, 5, 2);
    const QImage down = snapshot();
    panel().cls();
    // An explicit direction of 2 must give the same pixels as leaving the argument out.
    Bracket(19, 28, 5, 2, 2);
    EXPECT_EQ(snapshot(), down) << "a missing dir points down";
    // Each other direction tried points up and moves the top to 425, which is 5 pixels above row
    // 19's top at 430.
    for (double dir : {1.0, 0.0, 3.0}) {
        panel().cls();
        Bracket(19, 28, 5, 2, dir);
        EXPECT_EQ(boundsOf(White).top(), 425) << "dir " << dir << " points up";
    }
    // A draw width of 2 set before Bracket must be back at 1 afterwards.
    panel().setDrawWidth(2);
    Bracket(10, 5, 3, 4);
    EXPECT_EQ(panel().drawWidth(), 1);
}

TEST_F(CellsTest, SquareBrackets)
{
    // Three rows tall at row 21: the top at 455 is the top of row 20, one row above the given row.
    // The upright at x 452 to 454 starts 4 pixels inside column 28.
    Bracket2(21, 28, 3, 0.4f, "L", Red);
    // Upright x 452-454 from y 455 to 530; arms of 6 pixels.
    expectPixels({
        {452, 455, Red},
        {454, 500, Red},
        {455, 500, Blue},
        {458, 456, Red, "top arm"},
        {459, 456, Blue},
    });
    EXPECT_EQ(boundsOf(Red).top(), 455);
    panel().cls();
    Bracket2(21, 28, 3, 0.4f, "l", Red); // case matters: a right-hand bracket
    expectPixels({
        {458, 500, Red},
        {460, 500, Red},
        {454, 500, Blue},
        {454, 456, Red, "arm pointing left"},
    });
    panel().cls();
    Bracket2(21, 28, 4, 0.4f, "L"); // half a row higher: T(19.5) = 442.5 -> 442
    EXPECT_EQ(boundsOf(White).top(), 442);
}

TEST_F(CellsTest, BracketSetWithoutPointIsAPlainBar)
{
    // Row 10, column 5, 7 columns wide (x 80 to 191), ticks 6 pixels tall and a bar 3 thick,
    // direction 2, and a point flag of 0.
    DrawBracketSet(10, 5, 7, 6, 3, 2, 0, Yellow);
    // Ticks from y 206 over 6 pixels, a straight bar 3 thick below them.
    expectPixels({
        {80, 206, Yellow},
        {82, 212, Yellow},
        {136, 214, Yellow, "no gap in the middle"},
        {136, 215, Blue},
    });
    panel().cls();
    DrawBracketSet(10, 5, 7, 6, 3, 2, 1, Yellow);
    // With the point flag set to 1, the bar's middle at x 136 = 80 + 7 * 16 / 2 is left open.
    EXPECT_EQ(px(136, 213), Blue) << "the point breaks the bar";
}

TEST_F(CellsTest, BracketSetWithAnotherDirectionEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Direction 3 exits with code 1, while direction 2 draws.
    EXPECT_EXIT(DrawBracketSet(10, 5, 7, 6, 3, 3, 1, Yellow), testing::ExitedWithCode(1), "DrawBracketSet");
}

} // namespace
