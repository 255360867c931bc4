// The wiper box: placement over the lesson panel, the wipe, printing, fractions and word wrap.

#include "panels_fixture.h"

#include "engine/flow/screen.h"
#include "engine/graphics/state.h"
#include "platform/basic.h"

#include <cmath>

using namespace panelstest;

namespace {

// White and Black are the box's back and fore colours in showBox, so ink is found by comparing
// pixels against White.
constexpr platform::Color White = 0xFFFFFF;
constexpr platform::Color Black = 0;
// Red only has to differ from both: tests paint with it or print in it to tell those pixels from
// the box and from the text.
constexpr platform::Color Red = 0x0000FF;

// SetUp restores the box font after the base setup, so every test prints in the same 16 by 25
// pixel cells that the expected positions below are built on.
class WiperBoxTest : public PanelsTest {
protected:
    void SetUp() override
    {
        PanelsTest::SetUp();
        wbRestoreZemboFont();
    }
    platform::PictureBox &box() { return frmPR().picWiperBox; }
    // The surface holds both the pixels and the transcript of drawn texts that texts() reads back.
    platform::Surface &surf() { return frmPR().picWiperBox.surface(); }
    // A shown 38-column, 8-row white box over the lesson panel.
    void showBox()
    {
        // Row 10 puts the top edge (10 - 2) x 25 + 5 = 205 pixels below the panel top, by the rule
        // the first test checks.
        wbPrepare(10, 38, 8, White, Black);
        wbShow();
    }
};

TEST_F(WiperBoxTest, PrepareCentresTheBoxAndSizesItInCells)
{
    // Each case gives the lesson row and height passed to wbPrepare, and the pixel height and row
    // count they must produce.
    struct Case {
        float rp;
        float ht;
        double height;
        int rows;
    };
    // Height 0 runs down to the top of lesson row 25, at (25 - 2) x 25 + 5 = 580: from row 16,
    // whose top is 355, that leaves 225 pixels, 9 rows; from row 20, at 455, it leaves 125 pixels,
    // 5 rows. Rows round half to even, so 5.5 gives 6 and 4.5 gives 4.
    const Case cases[] = {
        {16, 5, 125, 5},     // the usual explanation box
        {16, 0, 225, 9},     // no height: down to the top of lesson row 25
        {20, 0, 125, 5},
        {16, 5.5f, 137.5, 6}, // half rows round to the even count
        {16, 4.5f, 112.5, 4},
    };
    for (const Case &c : cases) {
        wbPrepare(c.rp, 38, c.ht, White, Black);
        // Both traces name the failing case, since one loop runs all five.
        SCOPED_TRACE(c.rp);
        SCOPED_TRACE(c.ht);
        // With 38 columns the width is 640: the 672-pixel panel less 16 on each side.
        EXPECT_DOUBLE_EQ(pxWidth(box()), 640);
        EXPECT_NEAR(pxHeight(box()), c.height, 0.5);
        EXPECT_DOUBLE_EQ(fromPanelLeft(box()), 16); // 16 pixels in from each side of 672
        // Row 16 gives (16 - 2) x 25 + 5 = 355.
        EXPECT_DOUBLE_EQ(fromPanelTop(box()), (c.rp - 2) * 25 + 5);
        EXPECT_EQ(gwbCols, 38);
        EXPECT_EQ(gwbRows, c.rows);
        // Each prepare puts the cursor on the first cell, 16 across and 5 down inside the box.
        EXPECT_EQ(gwbCurX, 16);
        EXPECT_EQ(gwbCurY, 5);
    }
    EXPECT_FALSE(box().visible()) << "preparing never shows the box";
}

TEST_F(WiperBoxTest, PrepareAtPutsTheLeftEdgeAtALessonColumnAndKeepsAZeroHeight)
{
    // Column 3 puts the left edge 2 x 16 + 16 = 48 pixels in. 20 columns give 22 x 16 = 352
    // pixels, one column more on each side. Height 0 stays 0 with no rows, unlike wbPrepare, where
    // 0 reaches down to row 25.
    wbPrepareAt(16, 3, 20, 0, 0xFFFFC0, Black);
    EXPECT_DOUBLE_EQ(fromPanelLeft(box()), (3 - 1) * 16 + 16);
    EXPECT_DOUBLE_EQ(pxWidth(box()), 22 * 16);
    EXPECT_DOUBLE_EQ(pxHeight(box()), 0);
    EXPECT_EQ(gwbRows, 0);
    EXPECT_EQ(gwbBackColor, 0xFFFFC0u);
}

TEST_F(WiperBoxTest, LocateRoundsHalvesToEven)
{
    struct Case {
        double rp, cp;
        int x, y;
    };
    // The cursor goes to 16 + (column - 1) x 16 across and 5 + (row - 1) x 25 down. Row 2.5 gives
    // 42.5, which rounds to 42; column 1.5 gives 24; row 3, column 38 gives 608, 55.
    const Case cases[] = {{1, 1, 16, 5}, {2.5, 1, 16, 42}, {1, 1.5, 24, 5}, {3, 38, 608, 55}};
    for (const Case &c : cases) {
        wbLocate(c.rp, c.cp);
        EXPECT_EQ(gwbCurX, c.x) << c.rp << ", " << c.cp;
        EXPECT_EQ(gwbCurY, c.y) << c.rp << ", " << c.cp;
    }
}

TEST_F(WiperBoxTest, WipeSlidesABarDownOnePixelPerStepAndLeavesTheBoxEmpty)
{
    wbPrepare(16, 38, 5, White, Black);
    wbShow();
    wbovPrint("Text that the wipe erases");
    // Counts the pixels that differ from the back colour along the first text row, to prove the
    // wipe has something to erase.
    int inked = 0;
    for (int y = 5; y < 30; ++y)
        for (int x = 16; x < 400; ++x)
            inked += surf().pixel(x, y) != White;
    ASSERT_GT(inked, 0) << "the text is drawn before the wipe";

    // Look at the box in the middle of the wipe: after 60 steps the three-pixel bar lies at
    // rows 63 to 65, the rows above it are back colour.
    int steps = 0;
    bool sawBar = false;
    // The hook runs at each wait. Counting only while gAnimBusy is 1 counts the wipe's own steps,
    // and step 60 is caught in the middle of the wipe.
    platform::setWaitHook([&] {
        if (gAnimBusy == 1 && ++steps == 60) {
            sawBar = surf().pixel(100, 63) == Black && surf().pixel(100, 65) == Black &&
                     surf().pixel(100, 62) == White && surf().pixel(100, 20) == White;
        }
    });
    // Waits add to the fixture clock's paused total, so the wipe's time is read from that total
    // and not from a wall clock.
    const double before = clock.pausedSeconds();
    wbWipe();
    platform::setWaitHook(nullptr);

    EXPECT_TRUE(sawBar);
    // Five rows take 25 x 5 + 12 = 137 steps. At the default speed 50 each step waits 2 x 0.005
    // seconds, 1.37 seconds in all.
    EXPECT_EQ(steps, 137) << "25 x 5 rows + 12 steps";
    EXPECT_NEAR(clock.pausedSeconds() - before, 137 * 2 * 0.005, 1e-9) << "speed 50: twice the base delay";
    EXPECT_TRUE(box().visible());
    // Every 7th row and 13th column is sampled: after the wipe the whole inside is back colour
    // again, with the text and the bar gone.
    for (int y = 0; y < box().innerHeight(); y += 7)
        for (int x = 0; x < box().innerWidth(); x += 13)
            ASSERT_EQ(surf().pixel(x, y), White) << x << ", " << y;
    // The wipe leaves the cursor on the first cell and clears gAnimBusy.
    EXPECT_EQ(gwbCurX, 16);
    EXPECT_EQ(gwbCurY, 5);
    EXPECT_EQ(gAnimBusy, 0);
}

TEST_F(WiperBoxTest, WipeStepsFollowTheHeightAndTheSpeed)
{
    struct Case {
        float ht;
        double anim;
        std::optional<double> speed;
        double perStep;
        int steps;
    };
    // Steps follow the rounded row count: 4.5 rounds to 4 rows, and 4 x 25 + 12 = 112; 5 rows give
    // 137. Each step waits the base delay times 2 at the default speed, times 3 at 120 and times 1
    // at 10. With a zero base delay each step still waits 0.002.
    const Case cases[] = {
        {4.5f, 0.005, std::nullopt, 0.01, 112},
        {5, 0.005, 120.0, 0.015, 137}, // speeds 100 to 149: three times the base delay
        {5, 0.005, 10.0, 0.005, 137},
        {5, 0.0, std::nullopt, 0.002, 137}, // Turbo still waits the shortest Delay
    };
    for (const Case &c : cases) {
        // gAnimDelay is set before each prepare because each step's wait is a multiple of it.
        gAnimDelay = c.anim;
        wbPrepare(16, 38, c.ht, White, Black);
        const double before = clock.pausedSeconds();
        // A missing speed calls wbWipe() with no argument, so its default speed applies.
        if (c.speed)
            wbWipe(*c.speed);
        else
            wbWipe();
        EXPECT_NEAR(clock.pausedSeconds() - before, c.steps * c.perStep, 1e-9) << c.ht;
    }
}

TEST_F(WiperBoxTest, HideThenShowGivesAnEmptyBox)
{
    showBox();
    wbovPrint("hello");
    wbHide();
    EXPECT_FALSE(box().visible());
    // Hiding and showing again clears both the transcript and the pixels, so the printed hello is
    // gone.
    wbShow();
    EXPECT_TRUE(box().visible());
    EXPECT_TRUE(surf().transcript().empty());
    EXPECT_EQ(surf().pixel(20, 15), White);
}

TEST_F(WiperBoxTest, PrintWrapsHardAtTheBoxWidth)
{
    showBox();
    // 45 characters in 38 columns: the first 38 go on row 1 and the last 7 on row 2 at y 30, cut
    // with no regard to words.
    const std::string text = "0123456789012345678901234567890123456789ABCDE"; // 45 characters
    wbovPrint(text);
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{text.substr(0, 38), 16, 5, Black},
                                                {text.substr(38), 16, 30, Black}}));
    // Print ends its line, so the cursor goes to column 1 of row 3, at y 55.
    EXPECT_EQ(gwbCurX, 16);
    EXPECT_EQ(gwbCurY, 55);
}

TEST_F(WiperBoxTest, PrintsFillsTheLastColumnsAndLeavesTheCursorBehind)
{
    showBox();
    // Column 37 is 16 + 36 x 16 = 592 across, and the two letters fill columns 37 and 38.
    wbLocate(1, 37);
    wbovPrints("ab");
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{"ab", 16 + 36 * 16, 5, Black}}));
    // Prints neither wraps nor ends the line: the cursor stops one past the last column, and
    // GetCurPos reads it back as column 39.
    wbGetCurPos();
    EXPECT_FLOAT_EQ(gwbCol, 39);
}

TEST_F(WiperBoxTest, PrintSplitsAtCarriageReturns)
{
    showBox();
    // Print takes the carriage return as a new line and then ends its own line, so the cursor
    // finishes on row 3.
    wbovPrint("a\rb");
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{"a", 16, 5, Black}, {"b", 16, 30, Black}}));
    EXPECT_EQ(gwbCurY, 55);

    showBox();
    // Prints draws b in column 2, right after a: the carriage return takes no cell and moves no
    // row.
    wbovPrints("a\rb");
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{"a", 16, 5, Black}, {"b", 32, 5, Black}}));
    EXPECT_EQ(gwbCurY, 5);
}

TEST_F(WiperBoxTest, WriterErasesTheCellsBehindTheText)
{
    // A yellowish back colour and a red fill let the erased cells be told apart from both the fill
    // and the white used elsewhere.
    wbPrepare(10, 38, 8, 0xFFFFC0, Black);
    wbShow();
    surf().fillRect(0, 0, 200, 100, Red);
    // Row 2, column 2 is 32 across and 30 down.
    wbLocate(2, 2);
    wbovTextOut("abc");
    // Cells from x 32 to 79, rows 34 to 58 (y + 4 to y + 29, right and bottom excluded).
    EXPECT_EQ(surf().pixel(32, 34), 0xFFFFC0u);
    EXPECT_EQ(surf().pixel(79, 58), 0xFFFFC0u);
    // One pixel past each edge the red fill remains: to the right at 80, below at 59, above at 33.
    EXPECT_EQ(surf().pixel(80, 40), Red);
    EXPECT_EQ(surf().pixel(40, 59), Red);
    EXPECT_EQ(surf().pixel(40, 33), Red);
    EXPECT_EQ(gwbCurX, 32) << "the writer never moves the cursor";
}

TEST_F(WiperBoxTest, ExponentsArePrintedOneColumnEachOnTheStartingRow)
{
    showBox();
    // Row 2, column 1 is at 16, 30. Each character of the markup gets its own 16-pixel cell, so
    // the 2 stands at 32 and the cursor ends at 48.
    wbLocate(2, 1);
    wbovPrintExponentExpression("x^2^", 14);
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{"x", 16, 30, Black}, {"2", 32, 30, Black}}));
    EXPECT_EQ(gwbCurX, 48);
    EXPECT_EQ(gwbCurY, 30);
    // The exponent size only changes the drawing: the box font is back at size 20 afterwards.
    EXPECT_EQ(surf().font().size, 20);

    // "p" at size 10 stands a quarter column right of its cell, a little lower.
    showBox();
    wbLocate(2, 1);
    wbovPrintExponent1("p", 10);
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{"p", 20, 31, Black}}));
    // Size 14 prints a code above 128 as the character 128 codes lower, 15 pixels lower.
    showBox();
    wbLocate(2, 1);
    wbovPrintExponent1(platform::Chr(128 + '3'), 14);
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{"3", 17, 45, Black}}));
}

TEST_F(WiperBoxTest, ExponentSizeOutsideTenToFifteenEndsTheProgram)
{
    // The threadsafe style runs the death test in a freshly started process that repeats the test
    // up to the statement, so the child prints into a box set up the same way.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    showBox();
    // Size 9 is below the range 10 to 15 and ends the program with exit code 1; no message is
    // matched.
    EXPECT_EXIT(wbovPrintExponent1("2", 9), testing::ExitedWithCode(1), "");
}

TEST_F(WiperBoxTest, FractionCentresItsPartsOverABar)
{
    showBox();
    // Row 4, column 15 is at 240, 80. The numerator is printed one row up, at 55, and the
    // denominator one row down, at 105, with each raised letter in its own column.
    wbLocate(4, 15);
    wbPrintFraction("a^m^", "a^n^");
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{"a", 240, 55, Black},
                                                {"m", 256, 55, Black},
                                                {"a", 240, 105, Black},
                                                {"n", 256, 105, Black}}));
    // The bar covers columns 15 and 16, 15 to 17 pixels below the top of row 4.
    EXPECT_EQ(surf().pixel(240, 95), Black);
    EXPECT_EQ(surf().pixel(271, 97), Black);
    EXPECT_EQ(surf().pixel(240, 94), White);
    EXPECT_EQ(surf().pixel(240, 98), White);
    EXPECT_EQ(surf().pixel(272, 96), White);
    // The cursor moves past the two fraction columns to column 17, at 16 + 16 x 16 = 272, and
    // stays on the bar's row 4.
    EXPECT_EQ(gwbCurX, 16 + 16 * 16);
    EXPECT_EQ(gwbCurY, 80);
}

TEST_F(WiperBoxTest, FractionWidthsAndColour)
{
    struct Case {
        std::string num, den;
        // With no width given, the wider part sets it.
        std::optional<double> width;
        int numX, denX; // start of each part
        int barColumns;
    };
    const Case cases[] = {
        {"1", "1234", std::nullopt, 16 + 24, 16, 4}, // 1.5 columns in
        {"ab", "abc", 6.0, 16 + 32, 16 + 24, 6},
    };
    for (const Case &c : cases) {
        showBox();
        // wbSetColor is applied before printing, so both the texts and the bar come out red.
        wbSetColor(Red);
        wbLocate(4, 1);
        wbPrintFraction(c.num, c.den, c.width);
        const std::vector<Text> t = texts(surf());
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t.front().x, c.numX) << c.num;
        EXPECT_EQ(t.front().color, Red);
        EXPECT_EQ(t[c.num.size()].x, c.denX) << c.den;
        // The bar row at y 96 lies inside the band from 95 to 97. Its last pixel is the one before
        // 16 + 16 x width, and the pixel after that is back colour.
        EXPECT_EQ(surf().pixel(16 + 16 * c.barColumns - 1, 96), Red);
        EXPECT_EQ(surf().pixel(16 + 16 * c.barColumns, 96), White);
    }
}

TEST_F(WiperBoxTest, FractionBarOfThicknessOneIsOnePixelRow)
{
    showBox();
    wbDrawFractionBar(2, 1, 1, 1);
    // The middle of row 2: 30 + 12.5 = 42.5 rounds to the even 42.
    EXPECT_EQ(surf().pixel(16, 42), Black);
    EXPECT_EQ(surf().pixel(31, 42), Black);
    EXPECT_EQ(surf().pixel(32, 42), White);
    EXPECT_EQ(surf().pixel(16, 41), White);
    EXPECT_EQ(surf().pixel(16, 43), White);
}

// ---- word wrap --------------------------------------------------------------------------------

struct WrapCase {
    const char *what;
    std::string text;
    double startCol;
    std::vector<Text> expected;
    int endX, endY;
};

TEST_F(WiperBoxTest, WordWrapBreaksAtBlanks)
{
    const std::string a38(38, 'a');
    const std::string a37(37, 'a');
    // 38 letters fill the line exactly and the cursor drops one row. A blank in the last column,
    // or just past it, is dropped, and the next word starts row 2. Empty text still moves one row.
    // A trailing carriage return ends its line and the wrap then ends one more, so the cursor
    // reaches y 55. From column 30, "one two" ends at 36 and " three" would run to 42, so "three"
    // goes down.
    const WrapCase cases[] = {
        {"fits exactly", a38, 1, {{a38, 16, 5, Black}}, 16, 30},
        {"blank in the last column", a37 + " b", 1, {{a37, 16, 5, Black}, {"b", 16, 30, Black}}, 16, 55},
        {"blank just beyond the line", a38 + "  bbb", 1,
         {{a38, 16, 5, Black}, {"bbb", 16, 30, Black}}, 16, 55},
        {"empty text", "", 1, {}, 16, 30},
        {"carriage return", "abc\rdef", 1, {{"abc", 16, 5, Black}, {"def", 16, 30, Black}}, 16, 55},
        {"trailing carriage return", "abc\r", 1, {{"abc", 16, 5, Black}}, 16, 55},
        {"exponent", "x^2^ + 1", 1,
         {{"x", 16, 5, Black}, {"2", 32, 5, Black}, {" + 1", 48, 5, Black}}, 16, 30},
        {"word moves down", "one two three", 30,
         {{"one two", 16 + 29 * 16, 5, Black}, {"three", 16, 30, Black}}, 16, 55},
        {"subscript mark prints through the font", std::string("a") + char(250) + "b", 1,
         {{std::string("a") + char(250) + "b", 16, 5, Black}}, 16, 30},
    };
    for (const WrapCase &c : cases) {
        showBox();
        wbLocate(1, c.startCol);
        wbWordWrap(c.text);
        EXPECT_EQ(texts(surf()), c.expected) << c.what;
        EXPECT_EQ(gwbCurX, c.endX) << c.what;
        EXPECT_EQ(gwbCurY, c.endY) << c.what;
        // The wrap state flags are back at 0 after each call, so one wrap does not change the
        // next.
        EXPECT_EQ(gWrapNested, 0);
        EXPECT_EQ(gWrapNoBreakAfter, 0);
        EXPECT_EQ(gWrapPieceIsExponent, 0);
    }
}

TEST_F(WiperBoxTest, WordWrapColoursAndGluedPieces)
{
    showBox();
    // \r turns the text red and \z returns it to the box colour: "Red" fills columns 1 to 3, and "
    // rest" starts at 64, in black.
    wbWordWrap("\\rRed\\z rest");
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{"Red", 16, 5, Red}, {" rest", 64, 5, Black}}));
    EXPECT_EQ(surf().foreColor(), Black);

    // "see a" would end in the last column and is glued to the red "b": "a" goes down with it.
    showBox();
    // From column 34, "see" fills columns 34 to 36 and "a" would end in 38. No blank separates "a"
    // from the red "b", so both go to row 2.
    wbLocate(1, 34);
    wbWordWrap("see a\\rb");
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{"see", 16 + 33 * 16, 5, Black},
                                                {"a", 16, 30, Black},
                                                {"b", 32, 30, Red}}));

    // A colour code as the last two characters changes nothing.
    showBox();
    wbWordWrap("plain\\r");
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{"plain", 16, 5, Black}}));
}

TEST_F(WiperBoxTest, WordWrapIndentAndNarrow)
{
    const std::string words = "one two three four five six seven eight nine ten eleven twelve";
    showBox();
    // Lines after the first start at column 5, 16 + 4 x 16 = 80. The cursor check counts one
    // transcript entry per printed line.
    wbWordWrapIndent(words, 5);
    std::vector<Text> t = texts(surf());
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0].x, 16);
    for (std::size_t i = 1; i < t.size(); ++i)
        EXPECT_EQ(t[i].x, 16 + 4 * 16) << t[i].text;
    EXPECT_EQ(gwbCurX, 16) << "the cursor goes back to column 1 of its row";
    EXPECT_EQ(gwbCurY, 5 + 25 * int(t.size()));
    EXPECT_EQ(gIndentOn, 0);

    showBox();
    // Narrow 20 keeps each line's last character within column 20, which is 16 + 20 x 16 pixels
    // from the box's left.
    wbWordWrapNarrow(words, 20);
    for (const Text &line : texts(surf()))
        EXPECT_LE(line.x + 16 * int(line.text.size()), 16 + 20 * 16) << line.text;
    // Both modes switch themselves off when their call ends.
    EXPECT_EQ(gNarrowOn, 0);
}

TEST_F(WiperBoxTest, WordLongerThanALineIsCutAtTheLineEnd)
{
    showBox();
    // A 50-letter word has no blank to break at, so 38 letters go on row 1 and the other 12 on row
    // 2.
    const std::string longWord(50, 'w');
    wbWordWrap(longWord);
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{longWord.substr(0, 38), 16, 5, Black},
                                                {longWord.substr(38), 16, 30, Black}}));
}

TEST_F(WiperBoxTest, SymbolCharacterTurnsTheRestOfTheTextBlack)
{
    showBox();
    // \r makes "a" red. Code 249 is drawn through the Symbol font, and after it both the text and
    // gwbForeColor are black again, not red.
    wbWordWrap("\\ra" + platform::Chr(249) + "b");
    const std::vector<Text> t = texts(surf());
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], (Text{"a", 16, 5, Red}));
    EXPECT_EQ(t[1].x, 31); // pi, through the Symbol font, a pixel left to stay inside its cell
    EXPECT_EQ(t[2], (Text{"b", 48, 5, Black}));
    EXPECT_EQ(gwbForeColor, Black);
}

TEST_F(WiperBoxTest, ScreenStartHidesBothBoxesAndResetsTheirFonts)
{
    showBox();
    // Every setting below is moved away from its start value, so the Header call has to reset each
    // one.
    frmPR().picWiperBox2.setVisible(true);
    wbSetColor(Red);
    wbSetFontSize(12);
    gwbExtraLineSpacing = 3;
    gwbDontEraseBackground = 1;
    gwb2DontEraseBackground = 1;
    // Header starts a screen: it hides both boxes, puts their fonts back to Courier New 20 bold,
    // sets the colour to black, and clears the extra spacing and both no-erase flags.
    Header("Screen");
    EXPECT_FALSE(box().visible());
    EXPECT_FALSE(frmPR().picWiperBox2.visible());
    EXPECT_EQ(surf().font(), (platform::Font{"Courier New", 20, true, false, false, false}));
    EXPECT_EQ(frmPR().picWiperBox2.surface().font().size, 20);
    EXPECT_EQ(surf().foreColor(), Black);
    EXPECT_EQ(gwbForeColor, Black);
    EXPECT_EQ(gwbExtraLineSpacing, 0);
    EXPECT_EQ(gwbDontEraseBackground, 0);
    EXPECT_EQ(gwb2DontEraseBackground, 0);
}

} // namespace
