// The answer boxes' print layer, their special-character writer and their math notation, read
// back from each box's transcript and pixels.

#include "engine/flow/answer_boxes.h"

#include "engine/text/artwork.h"

#include "flow_fixture.h"

namespace {

using flowtest::FlowTest;
using flowtest::Text;
using flowtest::texts;

// Drives the answer boxes' print routines on five arranged, cleared boxes and checks what each
// call leaves: the transcript of text runs with their pixel positions, the pixels, the cursor
// globals gAnswerX, gAnswerY, gAnswerRow and gAnswerCol, and the box font. Positions follow a grid
// of 16-pixel columns and 25-pixel rows, so row 2, column 5 is x 64, y 25, and the expected
// coordinates below are derived from it. Fractions, mixed numbers and radicals draw on the rows
// above and below the cursor row and leave the cursor after their width in columns. Malformed
// input ends the process with code 1.
constexpr platform::Color Cyan = platform::rgb(128, 255, 255);
constexpr platform::Color Black = platform::rgb(0, 0, 0);

class AnswerPrintTest : public FlowTest {
protected:
    // A 90-pixel box height gives the fraction tests space for the rows above and below row 2;
    // clearing each surface empties its transcript, as the mixed-number cases rely on, so every
    // test starts with no runs.
    void SetUp() override
    {
        FlowTest::SetUp();
        picAnswerSetParameters(1, 6, 1, 0, 0, 20, 90, 10);
        gChoiceCount = 5;
        picAnswerArrange();
        for (int i = 1; i <= 5; ++i)
            frmPR().picAnswer(i).surface().cls();
    }
    platform::Surface &box(int n) { return frmPR().picAnswer(n).surface(); }

    // Whether any pixel of the rectangle (both corners included) has the colour.
    bool any(int n, int x0, int y0, int x1, int y1, platform::Color c)
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (box(n).pixel(x, y) == c)
                    return true;
        return false;
    }
    bool all(int n, int x0, int y0, int x1, int y1, platform::Color c)
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (box(n).pixel(x, y) != c)
                    return false;
        return true;
    }
};

// ---- print layer ----------------------------------------------------------------------------

TEST_F(AnswerPrintTest, ExponentRunsAreRaisedOneCharacterPerColumn)
{
    // With carets, each character is printed as its own run, one 16-pixel column apart from 55,
    // and the cursor ends one column past the last at 119; the font is back at 20 points
    // afterwards.
    picAnswerLocatePixel(1, 12, 55);
    picAnswerovPrintExponentExpression(1, "x^2^+1", 14);
    EXPECT_EQ(texts(box(1)), (std::vector<Text>{{"x", 55, 12}, {"2", 71, 12}, {"+", 87, 12},
                                                 {"1", 103, 12}}));
    EXPECT_EQ(gAnswerX(1), 119);
    EXPECT_EQ(gAnswerY(1), 12);
    EXPECT_EQ(box(1).font().size, 20);

    // Without carets the string goes in one piece, however long.
    const std::string longText(45, 'a');
    picAnswerLocatePixel(2, 12, 55);
    picAnswerovPrintExponentExpression(2, longText, 14);
    EXPECT_EQ(texts(box(2)), (std::vector<Text>{{longText, 55, 12}}));
    // 45 characters at 16 pixels each move the cursor 720 pixels.
    EXPECT_EQ(gAnswerX(2), 55 + 45 * 16);
}

TEST_F(AnswerPrintTest, RaisedCharactersFollowTheSizeTable)
{
    picAnswerLocatePixel(2, 12, 55);
    // Size 12 raises each digit 7 pixels to y 5 while still stepping 16 pixels per digit, and the
    // cursor's y returns to 12.
    picAnswerovPrintExponent1(2, "10", 12);
    EXPECT_EQ(texts(box(2)), (std::vector<Text>{{"1", 55, 5}, {"0", 71, 5}}));
    EXPECT_EQ(gAnswerX(2), 87);
    EXPECT_EQ(gAnswerY(2), 12);
    EXPECT_EQ(box(2).font().size, 20);

    picAnswerLocatePixel(3, 12, 55);
    // Size 10 shifts its run 1 pixel right and 1 down, to 56, 13, and size 15 raises its run 3
    // pixels, to y 9; the 4 still starts at 71, 16 past the cursor's 55 rather than past the
    // shifted 56.
    picAnswerovPrintExponent1(3, "3", 10);
    picAnswerovPrintExponent1(3, "4", 15);
    EXPECT_EQ(texts(box(3)), (std::vector<Text>{{"3", 56, 13}, {"4", 71, 9}}));

    // The y offset is added at every move, so the cursor ends below its row.
    gAnswerYOffset = 3;
    picAnswerLocatePixel(4, 12, 55);
    EXPECT_EQ(gAnswerY(4), 15);
    picAnswerovPrintExponent1(4, "22", 14);
    EXPECT_EQ(gAnswerY(4), 18);
}

TEST_F(AnswerPrintTest, CursorSettersAndReadBack)
{
    // Row 1.5 gives y (1.5 - 1) * 25 = 12.5, and column 2 gives x 16.
    picAnswerLocate(1, 1.5, 2);
    EXPECT_EQ(gAnswerX(1), 16);
    EXPECT_EQ(gAnswerY(1), 12); // 12.5 goes to the even neighbour
    picAnswerLocate(1, 2, 4);
    picAnswerGetCurPos(1);
    EXPECT_EQ(gAnswerCol(1), 4);
    EXPECT_EQ(gAnswerRow(1), 2);
    picAnswerLocate(1, 2, 1.5);
    picAnswerGetCurPos(1);
    // A fractional column survives the round trip through picAnswerGetCurPos and is compared as a
    // float.
    EXPECT_EQ(gAnswerCol(1), 1.5f);

    // picAnswerovPrints leaves gNoNewLine as it found it, whether 0 or 1.
    gNoNewLine = 0;
    picAnswerovPrints(1, "a");
    EXPECT_EQ(gNoNewLine, 0);
    gNoNewLine = 1;
    picAnswerovPrints(1, "b");
    EXPECT_EQ(gNoNewLine, 1);
}

TEST_F(AnswerPrintTest, HorizontalBarCoversWholeColumnsFromTheRowsMiddle)
{
    // Row 2 starts at y 25, and the three-pixel bar covers y 38 to 40 from x 0 to 47, the end of
    // column 3; the checks around it show it goes no further in any direction.
    picAnswerDrawHorizLine(1, 2, 1, 3, 3);
    EXPECT_TRUE(all(1, 0, 38, 47, 40, Black));
    EXPECT_FALSE(any(1, 0, 37, 47, 37, Black));
    EXPECT_FALSE(any(1, 0, 41, 47, 41, Black));
    EXPECT_FALSE(any(1, 48, 38, 60, 40, Black));
    // One pixel thick and in column 2 only: x 16 to 31 at y 12 on row 1.
    picAnswerDrawHorizLine(2, 1, 2, 2, 1);
    EXPECT_TRUE(all(2, 16, 12, 31, 12, Black));
    EXPECT_FALSE(any(2, 16, 13, 31, 13, Black));
}

// ---- special-character writer ---------------------------------------------------------------

TEST_F(AnswerPrintTest, PlainTextMovesSixteenPixelsPerCharacterWhateverTheFont)
{
    // With an 18-point Times New Roman font the cursor still steps 16 pixels per character: ten
    // characters put "!" at 215 and the cursor at 231, and an empty string leaves it there.
    picAnswerSetFont(1, "TNR", -1, 18);
    picAnswerLocatePixel(1, 12, 55);
    picAnswerovPrint(1, "Wide words");
    picAnswerovPrint(1, "!");
    EXPECT_EQ(texts(box(1)), (std::vector<Text>{{"Wide words", 55, 12}, {"!", 215, 12}}));
    EXPECT_EQ(gAnswerX(1), 231);
    picAnswerovPrint(1, "");
    EXPECT_EQ(gAnswerX(1), 231);
}

TEST_F(AnswerPrintTest, SpecialCodesEachTakeOneColumn)
{
    picAnswerLocatePixel(1, 12, 55);
    // "ab", the multiplication sign, "c": three runs, the sign drawn with lines in column 3.
    picAnswerovPrint(1, "ab\x8D" "c");
    EXPECT_EQ(texts(box(1)), (std::vector<Text>{{"ab", 55, 12}, {"c", 103, 12}}));
    EXPECT_EQ(gAnswerX(1), 119);
    // Column 3 spans x 87 to 102, and the sign's strokes fall between 11 and 19 pixels below the
    // row's top; the pen width is 1 afterwards.
    EXPECT_TRUE(any(1, 87, 12 + 11, 87 + 15, 12 + 19, Black));
    EXPECT_EQ(box(1).drawWidth(), 1);
}

TEST_F(AnswerPrintTest, PiAndTheDegreeSignLeaveTheLessonFont)
{
    picAnswerSetFont(1, "TNR", -1, 18);
    picAnswerLocatePixel(1, 12, 55);
    // The special sign switches the box to Courier New, 20 points, bold, even though the lesson
    // font was TNR at 18, and the box keeps that font afterwards.
    picAnswerovPrint(1, "2\xF9");
    EXPECT_EQ(box(1).font().name, "Courier New");
    EXPECT_EQ(box(1).font().size, 20);
    EXPECT_TRUE(box(1).font().bold);

    picAnswerSetFontSize(2, 14);
    picAnswerLocatePixel(2, 12, 55);
    picAnswerovPrint(2, "90\xD8");
    EXPECT_EQ(box(2).font().size, 20);
    // The two digits and the sign take three columns, 48 pixels.
    EXPECT_EQ(gAnswerX(2), 55 + 48);
}

TEST_F(AnswerPrintTest, ArrowsAndGreekLettersAreGlyphImagesBelowTheCursorRow)
{
    // The red fore colour must not appear anywhere in the six cells, so the glyphs take their
    // colours from the sheet and not from the pen.
    box(1).setForeColor(platform::rgb(255, 0, 0));
    picAnswerLocatePixel(1, 12, 55);
    picAnswerovPrint(1, "\x88\x87\xDA\xE2\xE6\xE7");
    const platform::Surface &sheet = glyphSheet();
    const int codes[] = {136, 135, 218, 226, 230, 231};
    for (int k = 0; k < 6; ++k) {
        const int code = codes[k];
        // Codes up to 169 come from the sheet at y 370, 170 to 212 from y 395 and 213 up from y
        // 420, each cell 16 by 25 starting at x 20. Code 136 comes from x (136 - 127) * 16 + 20 =
        // 164, y 370, and 218 from x 100, y 420.
        const int first = code <= 169 ? 127 : (code <= 212 ? 170 : 213);
        const int sx = (code - first) * 16 + 20;
        const int sy = 370 + (code <= 169 ? 0 : (code <= 212 ? 25 : 50));
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(box(1).pixel(55 + 16 * k + x, 13 + y), sheet.pixel(sx + x, sy + y))
                    << "code " << code << " at " << x << ", " << y;
    }
    EXPECT_FALSE(any(1, 55, 12, 55 + 95, 37, platform::rgb(255, 0, 0)));
    testsupport::savePng(box(1), "flow_answer_glyphs.png");
}

// ---- math notation --------------------------------------------------------------------------

TEST_F(AnswerPrintTest, FractionsSpanThreeRowsAroundTheirBar)
{
    picAnswerLocate(1, 2, 5);
    // From x 64, y 25, the bar spans the two columns of "12" at y 39 to 41. The 1 is centred at 72
    // on the row above, y 0, the denominator sits on the row below, y 50, and the cursor ends two
    // columns on, at column 7.
    picAnswerPrintFraction(1, "1", "12");
    EXPECT_TRUE(all(1, 64, 39, 95, 41, Black));
    EXPECT_FALSE(any(1, 64, 38, 95, 38, Black));
    EXPECT_FALSE(any(1, 64, 42, 95, 42, Black));
    EXPECT_EQ(texts(box(1)), (std::vector<Text>{{"1", 72, 0}, {"12", 64, 50}}));
    picAnswerGetCurPos(1);
    EXPECT_EQ(gAnswerRow(1), 2);
    EXPECT_EQ(gAnswerCol(1), 7);

    picAnswerLocate(2, 2, 5);
    // A width of 4 columns stretches the bar to x 127 and recentres both parts: 64 + (64 - 16) / 2
    // = 88 and 64 + (64 - 32) / 2 = 80.
    picAnswerPrintFraction(2, "1", "12", 4);
    EXPECT_TRUE(all(2, 64, 39, 127, 41, Black));
    EXPECT_EQ(texts(box(2)), (std::vector<Text>{{"1", 88, 0}, {"12", 80, 50}}));

    picAnswerLocate(3, 2, 5);
    // The two 0.2 arguments move the numerator 5 pixels down and the denominator 5 pixels up, a
    // fifth of a 25-pixel row each, and the bar sits 5 pixels lower, at 44 to 46.
    picAnswerPrintFraction(3, "1", "12", std::nullopt, 0.2, 0.2);
    EXPECT_EQ(texts(box(3)), (std::vector<Text>{{"1", 72, 5}, {"12", 64, 45}}));
    EXPECT_TRUE(all(3, 64, 44, 95, 46, Black));
    testsupport::savePng(box(1), "flow_answer_fraction.png");
}

TEST_F(AnswerPrintTest, FractionTextIsSplitAtItsSlash)
{
    picAnswerLocate(1, 2, 3);
    // The spaces around both parts are dropped, and each one-column part sits at x 32, column 3.
    picAnswerPrintFractionString(1, " 3 / 4 ");
    EXPECT_EQ(texts(box(1)), (std::vector<Text>{{"3", 32, 0}, {"4", 32, 50}}));
}

TEST_F(AnswerPrintTest, MixedNumbersAreReducedAndSigned)
{
    struct Case {
        const char *num;
        const char *den;
        std::vector<Text> shown;
    };
    // The cursor is at row 2, column 5 (x 64, y 25).
    const Case cases[] = {
        {"7", "3", {{"2", 64, 25}, {"1", 88, 0}, {"3", 88, 50}}},
        {"-7", "3", {{"-", 46, 25}, {"2", 64, 25}, {"1", 88, 0}, {"3", 88, 50}}},
        {"6", "3", {{"2", 64, 25}}},
        {"-6", "3", {{"-", 48, 25}, {"2", 64, 25}}},
        {"2", "4", {{"1", 64, 0}, {"2", 64, 50}}},
        {"0", "5", {{"0", 64, 25}}},
        {"12", "-8", {{"-", 46, 25}, {"1", 64, 25}, {"1", 88, 0}, {"2", 88, 50}}},
    };
    for (const Case &c : cases) {
        box(1).cls();
        picAnswerLocate(1, 2, 5);
        // 7/3 prints 2 at the cursor and 1/3 at 88, one column plus eight pixels on. 2/4 reduces
        // to 1/2 with no whole part, 6/3 leaves only 2, and 12/-8 becomes minus 1 1/2. The minus
        // stands left of the cursor, at 46 before a fraction but at 48 before a lone whole number.
        picAnswerPrintMixedNumber(1, c.num, c.den, 0.5);
        EXPECT_EQ(texts(box(1)), c.shown) << c.num << "/" << c.den;
    }
}

TEST_F(AnswerPrintTest, RadicandsStandUnderABar)
{
    picAnswerLocate(1, 2, 1);
    // Backquotes enclose the radicand: "3" is in column 1, the sign in column 2 and "2x" from x
    // 32, so the cursor ends at column 5, one column per character plus one for the sign.
    picAnswerPrintRadicalExpression(1, "3`2x`");
    EXPECT_EQ(texts(box(1)), (std::vector<Text>{{"3", 0, 25}, {"2x", 32, 25}}));
    // The bar from just left of the radicand's first column to the end of its last.
    EXPECT_TRUE(all(1, 30, 22, 63, 24, Black));
    EXPECT_FALSE(any(1, 30, 21, 63, 21, Black));
    EXPECT_FALSE(any(1, 64, 22, 70, 24, Black));
    // The radical sign's strokes in column 2.
    EXPECT_TRUE(any(1, 16, 25 + 8, 31, 25 + 22, Black));
    picAnswerGetCurPos(1);
    EXPECT_EQ(gAnswerCol(1), 5);

    // Two backquotes in a row mark an empty radicand: nothing is drawn for it.
    picAnswerLocate(2, 2, 1);
    picAnswerPrintRadicalExpression(2, "a``b");
    EXPECT_EQ(texts(box(2)), (std::vector<Text>{{"a", 0, 25}, {"b", 16, 25}}));
    testsupport::savePng(box(1), "flow_answer_radical.png");
}

TEST_F(AnswerPrintTest, RadicalFractionsCountTheSignAsAColumn)
{
    picAnswerLocate(1, 2, 1);
    // The 5 after its sign starts at x 16, and the denominator is centred under the two columns at
    // (32 - 16) / 2 = 8.
    picAnswerPrintRadicalFraction(1, "`5`", "2");
    picAnswerGetCurPos(1);
    EXPECT_EQ(gAnswerCol(1), 3); // width 2: the sign and the 5
    EXPECT_EQ(texts(box(1)), (std::vector<Text>{{"5", 16, 0}, {"2", 8, 50}}));
}

class AnswerPrintDeathTest : public AnswerPrintTest {
protected:
    void SetUp() override
    {
        // The flag is set before the base SetUp, so each death statement runs in a newly started
        // copy of the test program.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        AnswerPrintTest::SetUp();
    }
};

TEST_F(AnswerPrintDeathTest, MalformedTextsEndTheProgramWithAMessage)
{
    // A single caret is rejected, while x^2^+1 above, with two carets, prints.
    EXPECT_EXIT(picAnswerovPrintExponentExpression(1, "x^2", 14), testing::ExitedWithCode(1),
                "An incorrect number of \\^ characters appears in the string");
    EXPECT_EXIT(picAnswerPrintFractionString(1, "3/"), testing::ExitedWithCode(1),
                "Fraction format incorrect: 3/");
    EXPECT_EXIT(picAnswerPrintFractionString(1, "34"), testing::ExitedWithCode(1),
                "Fraction format incorrect: 34");
    // A zero denominator, an unclosed backquote and size 16, which the size table lacks, each exit
    // with code 1 as well.
    EXPECT_EXIT(picAnswerPrintMixedNumber(1, "3", "0", 0.5), testing::ExitedWithCode(1),
                "picAnswerPrintMixedNumber.*denominator 0");
    EXPECT_EXIT(picAnswerPrintRadicalExpression(1, "`2"), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(picAnswerovPrintExponent1(1, "2", 16), testing::ExitedWithCode(1), "");
}

} // namespace
