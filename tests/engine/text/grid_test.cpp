// The lesson panel's text grid: cell and pixel arithmetic, the cursor, and plain printing with
// the hard wrap at the end of the line and the breaks at Chr(13).

#include "tests/engine/text/text_fixture.h"

#include "engine/panels/state.h"

using namespace texttest;

namespace {

// Each test starts with the cursor at row 2, column 1 (pixel 16, 5), which the prints below that
// have no Locate rely on.
class GridTest : public TextTest {};

TEST_F(GridTest, LocateRoundsToWholePixelsHalvesToEven)
{
    // Cells are 16 pixels wide and 25 high, with x = 16 * col and y = 25 * row - 45; fractions
    // round half to even, so row 2.5 gives 17.5 → 18, row 3.5 gives 42.5 → 42 and col 1.03125
    // gives 16.5 → 16.
    struct Case {
        double row, col;
        int x, y;
    } cases[] = {
        {2, 1, 16, 5},      {3, 1, 16, 30},      {2.5, 1, 16, 18},  {3.5, 1, 16, 42},
        {3, 1.5, 24, 30},   {2, 40, 640, 5},     {1, 0, 0, -20},    {2.02, 1.05, 17, 6},
        {5.7, 3.2, 51, 98}, {2, 1.03125, 16, 5}, {2, 1.09375, 18, 5},
    };
    for (const Case &c : cases) {
        Locate(c.row, c.col);
        EXPECT_EQ(gCurX, c.x) << "row " << c.row << " col " << c.col;
        EXPECT_EQ(gCurY, c.y) << "row " << c.row << " col " << c.col;
        EXPECT_EQ(gLocateX, c.x);
        EXPECT_EQ(gLocateY, c.y);
    }
}

TEST_F(GridTest, CursorReadsBackAsCells)
{
    Locate(3, 1.5);
    // GetCol turns the pixel x back into a column, 24 / 16 = 1.5, and keeps the fraction.
    EXPECT_FLOAT_EQ(GetCol(), 1.5f);
    EXPECT_EQ(gCurX, 24);
    Locate(7, 12);
    GetCurPos();
    EXPECT_FLOAT_EQ(gRow, 7.0f);
    EXPECT_FLOAT_EQ(gCol, 12.0f);

    // The wb cursor is counted from its own origin, so sitting exactly on that origin reads back
    // as cell 1, 1.
    gwbCurX = gwbOriginX;
    gwbCurY = gwbOriginY;
    wbGetCurPos();
    EXPECT_FLOAT_EQ(gwbCol, 1.0f);
    EXPECT_FLOAT_EQ(gwbRow, 1.0f);
}

TEST_F(GridTest, HardWrapSplitsLongTextIntoLines)
{
    // Forty columns fit on a line, so 100 characters split 40, 40 and 20 over rows 2 to 4, and the
    // closing new line leaves the cursor at row 5 (y 80).
    ovPrint(std::string(100, 'x'));
    const std::vector<Text> expected = {
        {std::string(40, 'x'), 16, 5}, {std::string(40, 'x'), 16, 30}, {std::string(20, 'x'), 16, 55}};
    EXPECT_EQ(texts(panel()), expected);
    EXPECT_EQ(gCurX, 16);
    EXPECT_EQ(gCurY, 80);

    panel().cls();
    // From column 35 only six columns remain (35 to 40), so the text splits after "012345".
    Locate(2, 35);
    ovPrint("0123456789");
    const std::vector<Text> split = {{"012345", 16 + 34 * 16, 5}, {"6789", 16, 30}};
    EXPECT_EQ(texts(panel()), split);
}

TEST_F(GridTest, TextEndingAtTheLastColumnLeavesNoRoomForTheNext)
{
    Locate(2, 31);
    ovPrints("0123456789");
    // Ten characters from column 31 fill columns 31 to 40 and leave gCurX at 656, one past the
    // last column, so the next text has no room and starts a new line.
    EXPECT_EQ(gCurX, 16 + 40 * 16);
    ovPrints("ab");
    const std::vector<Text> expected = {{"0123456789", 496, 5}, {"ab", 16, 30}};
    EXPECT_EQ(texts(panel()), expected);
    EXPECT_EQ(gCurX, 48);
    EXPECT_EQ(gCurY, 30);
}

TEST_F(GridTest, CursorBeyondTheLineStartsTheTextOnTheNextLine)
{
    // Column 45 lies past column 40, so the text starts at the beginning of row 3 instead.
    Locate(2, 45);
    ovPrints("abc");
    const std::vector<Text> expected = {{"abc", 16, 30}};
    EXPECT_EQ(texts(panel()), expected);
}

TEST_F(GridTest, CarriageReturnsBreakLinesAndSVariantStaysOnTheLine)
{
    // Chr(13) splits "a\r\rb" into three pieces, each on its own line at y 5, 30 and 55, and the
    // new line after "b" ends at 80.
    ovPrint(std::string("a\r\rb"));
    // The empty middle piece makes an empty line (an empty text draws nothing).
    const std::vector<Text> lines = {{"a", 16, 5}, {"b", 16, 55}};
    EXPECT_EQ(texts(panel()), lines);
    EXPECT_EQ(gCurY, 80);

    panel().cls();
    Locate(2, 1);
    // The s variant puts the pieces side by side on the current line, the empty piece adds no
    // width, and gNoNewLine is reset to 0 when it is done.
    ovPrints(std::string("a\r\rb"));
    const std::vector<Text> sideBySide = {{"a", 16, 5}, {"b", 32, 5}};
    EXPECT_EQ(texts(panel()), sideBySide);
    EXPECT_EQ(gCurX, 48);
    EXPECT_EQ(gCurY, 5);
    EXPECT_EQ(gNoNewLine, 0);
}

TEST_F(GridTest, MoreThanTenPiecesAllPrint)
{
    std::string s;
    // Twelve letters, each followed by Chr(13), so the split yields thirteen pieces.
    for (int i = 0; i < 12; ++i)
        s += std::string(1, char('a' + i)) + "\r";
    ovPrint(s);
    // Twelve lines and the empty piece after the last Chr(13).
    EXPECT_EQ(gCurY, 5 + 13 * 25);
}

TEST_F(GridTest, NewLineRules)
{
    Locate(4, 10);
    // With gNoNewLine set, ovPrint with no argument still moves to the next line, but an empty
    // string and SkipLines with no count leave the cursor where it is.
    gNoNewLine = 1;
    ovPrint();
    EXPECT_EQ(gCurX, 16);
    EXPECT_EQ(gCurY, 80);

    Locate(4, 10);
    ovPrint(std::string());
    EXPECT_EQ(gCurX, 160); // "" under gNoNewLine stays put
    SkipLines();
    EXPECT_EQ(gCurX, 160);
    gNoNewLine = 0;

    Locate(4, 10);
    ovPrint(std::string());
    EXPECT_EQ(gCurX, 16);
    EXPECT_EQ(gCurY, 80);

    Locate(4, 10);
    // Half a line down from y 55 is 67.5, which rounds half to even to 68, and x goes back to
    // column 1.
    SkipLines(0.5);
    EXPECT_EQ(gCurX, 16);
    EXPECT_EQ(gCurY, 68); // 55 + 12.5, half to even

    Locate(4, 10);
    // A number prints in its short decimal form, so 2.5 becomes "2.5".
    ovPrint(2.5);
    EXPECT_EQ(texts(panel()).back().text, "2.5");
}

TEST_F(GridTest, ColorPrintLeavesTheTextColourAlone)
{
    SetColor(platform::colors::Yellow);
    // ovColorPrint draws this one text in red, while gForeColor and the panel's colour keep
    // yellow.
    ovColorPrint("warm", platform::colors::Red);
    EXPECT_EQ(gForeColor, platform::colors::Yellow);
    EXPECT_EQ(panel().foreColor(), platform::colors::Yellow);
    EXPECT_EQ(panel().transcript().back().color, platform::colors::Red);

    ovColorPrints("x", platform::colors::Green);
    EXPECT_EQ(gNoNewLine, 0);
    // The cursor moves one cell from x 16 with no new line, and the s variant clears gNoNewLine.
    EXPECT_EQ(gCurX, 32);
}

TEST_F(GridTest, FontAndColourSettings)
{
    // A second argument of 0 gives a font that is not bold.
    SetLessonFont("Arial", 0, 12);
    SetColor(platform::colors::Red);
    EXPECT_EQ(panel().font().name, "Arial");
    EXPECT_FALSE(panel().font().bold);
    SetpnlLessonFontSize(14);
    EXPECT_EQ(panel().font().size, 14);
    // RestoreZemboFont resets both the font and the colour: bold Courier New at size 20, in white.
    RestoreZemboFont();
    const platform::Font &f = panel().font();
    EXPECT_EQ(f.name, "Courier New");
    EXPECT_TRUE(f.bold);
    EXPECT_FALSE(f.italic);
    EXPECT_EQ(f.size, 20);
    EXPECT_EQ(panel().foreColor(), White);
    EXPECT_EQ(gForeColor, White);

    SetDontEraseBackground();
    EXPECT_EQ(gDontEraseBackground, 1);
    SetEraseBackground();
    EXPECT_EQ(gDontEraseBackground, 0);
    // The colour is cleared first, so the check shows that ResetAnimEraseColor itself sets it to
    // blue.
    gAnimEraseColor = 0;
    ResetAnimEraseColor();
    EXPECT_EQ(gAnimEraseColor, Blue);
}

TEST_F(GridTest, PlainTextPaintsItsCellsAndDrawsWithinThem)
{
    // Row 4, column 3 is pixel 48, 55; the red fill shows which pixels the print overwrites.
    Locate(4, 3);
    SetDontEraseBackground();
    panel().fillRect(0, 0, 200, 200, platform::colors::Red);
    SetEraseBackground();
    ovPrints("AB");
    // The cells' band, 4 pixels below the cursor and 25 high, is painted blue first.
    EXPECT_EQ(panel().pixel(48, 59), Blue);
    // The band is two cells wide, x 48 to 79, and runs from y 59 to 83.
    EXPECT_EQ(panel().pixel(79, 83), Blue);
    // The pixel one row above, the one a column to the right and the one a row below the band all
    // stay red.
    EXPECT_EQ(panel().pixel(48, 58), platform::colors::Red);
    EXPECT_EQ(panel().pixel(80, 70), platform::colors::Red);
    EXPECT_EQ(panel().pixel(48, 84), platform::colors::Red);
    EXPECT_GT(countColor(48, 55, 80, 84, White), 20);
}

} // namespace
