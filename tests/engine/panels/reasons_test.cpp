// The reasons window: loaded hidden by the screen start, its cursor and rule, what it shows
// when activated, and its text output.

#include "panels_fixture.h"

#include "engine/flow/screen.h"
#include "engine/panels/frmgeoutility.h"
#include "engine/text/artwork.h"
#include "platform/basic.h"

using namespace panelstest;

namespace {

// Checks the reasons window, frmGeoUtility, and the picUtility writer that draws on its picture
// surface. Locate turns a row and column into the pixel cursor gpicUtilityCurX/Y, at 16 px per
// column and 25 px per row from y 5. The print, word-wrap, exponent and text-out routines draw at
// that cursor and, except the text writer, move it. ReasonsTest starts each test with 30 columns,
// the default font and a cleared surface, and reads results back as pixels or from the surface's
// text transcript. Header loads the window once and resets the writer's settings on later screen
// starts without showing it.
constexpr platform::Color White = 0xFFFFFF;
constexpr platform::Color Black = 0;
constexpr platform::Color Red = 0x0000FF;

class ReasonsTest : public PanelsTest {
protected:
    void SetUp() override
    {
        PanelsTest::SetUp();
        // The 30 columns fix where WordWrap and ovPrint break lines in the tests below.
        gpicUtilityCols = 30;
        picUtilityRestoreZemboFont();
        // After clearing, unpainted pixels read White, which the pixel checks below rely on.
        surf().cls();
    }
    platform::Surface &surf() { return frmGeoUtility().picUtility.surface(); }
};

TEST_F(ReasonsTest, LocateAndCursorPosition)
{
    struct Case {
        double rp, cp;
        int x, y;
    };
    // The cursor is x = 16 * column and y = 5 + 25 * (row - 1), rounded to even. Row 2.5 gives
    // 42.5, which becomes 42.
    const Case cases[] = {{1, 1, 16, 5}, {2.5, 1, 16, 42}, {1, 1.5, 24, 5}};
    for (const Case &c : cases) {
        picUtilityLocate(c.rp, c.cp);
        EXPECT_EQ(gpicUtilityCurX, c.x);
        EXPECT_EQ(gpicUtilityCurY, c.y);
    }
    picUtilityLocate(2.5, 1);
    // Reading back from (16, 42) gives column 16/16 = 1 and row (42 - 5)/25 + 1 = 2.48, so the
    // rounding done in Locate stays.
    picUtilityGetCurPos();
    EXPECT_FLOAT_EQ(gpicUtilityCol, 1);
    EXPECT_FLOAT_EQ(gpicUtilityRow, 2.48f);
}

TEST_F(ReasonsTest, RuleFillsWholePixelsAcrossTheRow)
{
    picUtilitySetColor(Red);
    // The rule runs 12.5 px below the row's top, 2 px thick, from column 1's left to column 31's
    // right edge. Row 1.75 gives 5 + 18.75 + 12.5 = 36.25, which fills y 36 and 37 and x 16 to
    // 32*16 - 1 = 511.
    picUtilityDrawHorizLine(1.75f, 1, 31, 2);
    EXPECT_EQ(surf().pixel(16, 36), Red);
    EXPECT_EQ(surf().pixel(511, 37), Red);
    EXPECT_EQ(surf().pixel(15, 36), White);
    EXPECT_EQ(surf().pixel(512, 36), White);
    EXPECT_EQ(surf().pixel(100, 35), White);
    EXPECT_EQ(surf().pixel(100, 38), White);

    surf().cls();
    picUtilitySetColor(Black);
    picUtilityDrawHorizLine(1, 1, 1, 1);
    EXPECT_EQ(surf().pixel(16, 18), Black); // 5 + 12.5 = 17.5 rounds to the even 18
    EXPECT_EQ(surf().pixel(16, 17), White);
    EXPECT_EQ(surf().pixel(16, 19), White);
}

TEST_F(ReasonsTest, FontResetMakesTheTextBlack)
{
    picUtilitySetColor(Red);
    picUtilitySetFontSize(12);
    // Restoring the font after a colour and size change sets both the surface and
    // gpicUtilityForeColor back to black, and the font back to bold 20-point Courier New.
    picUtilityRestoreZemboFont();
    EXPECT_EQ(surf().foreColor(), Black);
    EXPECT_EQ(gpicUtilityForeColor, Black);
    EXPECT_EQ(surf().font(), (platform::Font{"Courier New", 20, true, false, false, false}));
}

TEST_F(ReasonsTest, ScreenStartsLoadTheWindowOnceAndNeverShowIt)
{
    // All forms are closed, so the reasons window starts out unloaded.
    testsupport::closeAllForms();
    frmPR().show();
    ASSERT_FALSE(frmGeoUtilityLoaded());
    Header("First");
    ASSERT_TRUE(frmGeoUtilityLoaded());
    EXPECT_EQ(gpicUtilityBackColor, White) << "the load handler ran";
    gpicUtilityBackColor = Red; // a second load would set it white again
    // The next Header must reset these writer settings even though it does not load the window
    // again.
    gpicUtilityDontEraseBackground = 1;
    picUtilitySetColor(Red);
    Header("Second");
    EXPECT_EQ(gpicUtilityBackColor, Red);
    EXPECT_EQ(gpicUtilityDontEraseBackground, 0);
    EXPECT_EQ(gpicUtilityForeColor, Black);
    EXPECT_EQ(gpicUtilityExtraLineSpacing, 0);
    EXPECT_FALSE(frmGeoUtility().visible());
}

TEST_F(ReasonsTest, ShownWindowPrintsTheHeadingRuleAndReason)
{
    FrmGeoUtility &w = frmGeoUtility();
    EXPECT_EQ(w.caption(), "Reasons - Explanations");
    // Width and height are in twips, within 15 of 8000 by 3790, and the picture fills the client
    // area.
    EXPECT_NEAR(w.width(), 8000, 15);
    EXPECT_NEAR(w.height(), 3790, 15);
    EXPECT_EQ(w.picUtility.innerWidth(), w.clientWidthPixels());
    EXPECT_EQ(w.picUtility.innerHeight(), w.clientHeightPixels());
    EXPECT_EQ(w.cmdClose.caption(), "Close");

    w.show();
    // Showing recomputes the column count from the picture width, at 16 px per column, less 2.
    EXPECT_EQ(gpicUtilityCols, w.picUtility.innerWidth() / 16 - 2);
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{"Statement # - Reason", 16, 5, Red}}));
    // This is the same rule as row 1.75 in the rule test, drawn in red under the heading.
    EXPECT_EQ(surf().pixel(20, 36), Red);
    EXPECT_EQ(surf().pixel(511, 37), Red);
    EXPECT_EQ(surf().foreColor(), Black);

    // With a statement number and a reason set, showing again puts the number into the heading and
    // prints the reason in black at row 2.5 (y 42).
    gGeoProofStatementNum = 3;
    gGeoProofReason = "Vertical angles are congruent.";
    w.hide();
    w.show();
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{"Statement #3 - Reason", 16, 5, Red},
                                                {"Vertical angles are congruent.", 16, 42, Black}}));
    testsupport::savePng(w, "panels_reasons.png");
    // Close unloads the window once the queued events have been processed.
    testsupport::click(w.cmdClose);
    platform::doEvents();
    EXPECT_FALSE(frmGeoUtilityLoaded());
}

TEST_F(ReasonsTest, WordWrapExpandsOnlyTheQuoteStandIn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    picUtilityLocate(1, 1);
    // A ~ prints as a double quote, and the cursor ends on the next row, at y 30.
    picUtilityWordWrap("say ~yes~");
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{"say \"yes\"", 16, 5, Black}}));
    EXPECT_EQ(gpicUtilityCurY, 30);
    // A backslash code in the text ends the program with code 1.
    EXPECT_EXIT(picUtilityWordWrap("angle \\129\\ here"), testing::ExitedWithCode(1), "");
}

TEST_F(ReasonsTest, WordWrapBreaksAtTheLineWidth)
{
    picUtilityLocate(1, 1);
    // With 30 columns the first line takes exactly 30 characters, ending at "pair", and the rest
    // wraps to row 2.
    picUtilityWordWrap("Angles that form a linear pair are supplementary angles.");
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{"Angles that form a linear pair", 16, 5, Black},
                                                {"are supplementary angles.", 16, 30, Black}}));
}

TEST_F(ReasonsTest, PrintHardWrapsAndSplitsAtReturns)
{
    // Extra spacing of 7 is set, yet the rows below still step by 25 px.
    gpicUtilityExtraLineSpacing = 7;
    picUtilityLocate(2, 4);
    // An empty print only moves the cursor to the start of the next row, row 3 at y 55.
    picUtilityovPrint();
    EXPECT_EQ(gpicUtilityCurX, 16);
    EXPECT_EQ(gpicUtilityCurY, 55) << "no extra spacing";

    picUtilityLocate(1, 21);
    // Starting at column 21, columns 21 to 30 take ten letters at x 16 + 20*16 = 336. The other
    // fifteen go to the next row, and the cursor ends on the row after that.
    picUtilityovPrint("ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{"ABCDEFGHIJ", 16 + 20 * 16, 5, Black},
                                                {"KLMNOPQRSTUVWXY", 16, 30, Black}}));
    EXPECT_EQ(gpicUtilityCurX, 16);
    EXPECT_EQ(gpicUtilityCurY, 55);

    surf().cls();
    picUtilityLocate(1, 1);
    // ovPrints does not start a new line at \r. The two parts become separate text calls, with b
    // one column right of a, and gNoNewLine stays 0.
    picUtilityovPrints("a\rb");
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{"a", 16, 5, Black}, {"b", 32, 5, Black}}));
    EXPECT_EQ(gNoNewLine, 0);
}

TEST_F(ReasonsTest, ExponentCharactersTakeOneColumnEach)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    picUtilityLocate(1, 5);
    // Size 14 prints at the cursor's place and advances one column, and the font is back at 20
    // afterwards.
    picUtilityovPrintExponent1("2", 14);
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{"2", 80, 5, Black}}));
    picUtilityGetCurPos();
    EXPECT_FLOAT_EQ(gpicUtilityCol, 6);
    EXPECT_FLOAT_EQ(gpicUtilityRow, 1);
    EXPECT_EQ(surf().font().size, 20);

    surf().cls();
    picUtilityLocate(1, 5);
    picUtilityovPrintExponent1("p", 12);
    // Row 0.7 would put the top at y = -2.5, an even -2 in decimal arithmetic; in doubles
    // 1 - 0.3 is a hair below 0.7, so y = -2.500000000000001 and rounds to -3.
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{"p", 83, -3, Black}}));

    surf().cls();
    picUtilityLocate(1, 5);
    // An empty exponent draws nothing and leaves the cursor at column 5's x, 80.
    picUtilityovPrintExponent1("", 12);
    EXPECT_TRUE(surf().transcript().empty());
    EXPECT_EQ(gpicUtilityCurX, 80);
    // Size 16 ends the program.
    EXPECT_EXIT(picUtilityovPrintExponent1("2", 16), testing::ExitedWithCode(1), "");
}

TEST_F(ReasonsTest, WriterDrawsItsOwnSpecialCharacters)
{
    // 135 and 136 are ordinary here: one text call for the whole string.
    picUtilityLocate(1, 1);
    const std::string arrows = "a" + platform::Chr(135) + platform::Chr(136) + "b";
    picUtilityovTextOut(arrows);
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{arrows, 16, 5, Black}}));

    // The raised dot: four short lines, no character.
    surf().cls();
    picUtilityLocate(2, 3);
    const int x = gpicUtilityCurX;
    const int y = gpicUtilityCurY;
    // Chr(248) is drawn as lines. Columns x+5 and x+9 are black from y+14 to y+17, with white just
    // outside them and above and below the middle column.
    picUtilityovTextOut(platform::Chr(248));
    EXPECT_TRUE(surf().transcript().empty());
    for (int k = 14; k <= 17; ++k) {
        EXPECT_EQ(surf().pixel(x + 5, y + k), Black) << k;
        EXPECT_EQ(surf().pixel(x + 9, y + k), Black) << k;
        EXPECT_EQ(surf().pixel(x + 4, y + k), White) << k;
        EXPECT_EQ(surf().pixel(x + 10, y + k), White) << k;
    }
    EXPECT_EQ(surf().pixel(x + 7, y + 13), White);
    EXPECT_EQ(surf().pixel(x + 7, y + 18), White);
    EXPECT_EQ(gpicUtilityCurX, x) << "the writer never moves the cursor";
}

TEST_F(ReasonsTest, GlyphImagesComeFromTheWiperBoxSet)
{
    frmPR().picWiperBox.surface().cls();
    picUtilityLocate(1, 2);
    // Chr(230) is copied as an image from the glyph sheet at x (230 - 213) * 16 + 20 = 292, y 335,
    // to a spot 4 px below the cursor's top. Every third pixel of the 16 by 25 cell is compared.
    // "b" then follows one column on, at 48, and the cursor ends at 64.
    picUtilityovPrints(platform::Chr(230) + "b");
    // Alpha's cell on the glyph sheet: strip 3 of the wiper-box set.
    const platform::Surface &sheet = glyphSheet();
    for (int dy = 0; dy < 25; dy += 3)
        for (int dx = 0; dx < 16; dx += 3)
            ASSERT_EQ(surf().pixel(32 + dx, 5 + 4 + dy), sheet.pixel((230 - 213) * 16 + 20 + dx, 335 + dy))
                << dx << "," << dy;
    EXPECT_EQ(texts(surf()), (std::vector<Text>{{"b", 48, 5, Black}}));
    EXPECT_EQ(gpicUtilityCurX, 64);
    // The wiper box was cleared at the start, and nothing is written on it while the glyph is
    // copied.
    EXPECT_TRUE(frmPR().picWiperBox.surface().transcript().empty());
}

} // namespace
