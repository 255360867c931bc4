// The lesson panel's string writer: runs of ordinary characters in one text call each, the 39
// special codes drawn cell by cell, the erase band and the measuring mode.

#include "tests/engine/text/text_fixture.h"

#include "engine/text/artwork.h"
#include "engine/text/textout.h"
#include "platform/basic.h"

using namespace texttest;
using platform::Chr;

namespace {

class SpecialCharsTest : public TextTest {
protected:
    // Cell origin of the character printed at row 4, column 3.
    static constexpr int X = 48;
    // These come from Locate(4, 3): 3 * 16 = 48 and 25 * 4 - 45 = 55.
    static constexpr int Y = 55;
    void printCode(int code)
    {
        // The panel is cleared so each code is checked alone.
        panel().cls();
        Locate(4, 3);
        ovPrints(Chr(code));
    }
};

struct Probe {
    int dx, dy;
};

// A code's expected strokes and gaps, probed as offsets from the cell origin.
struct Drawing {
    int code;
    std::vector<Probe> white; // offsets from the cell origin that the drawing covers
    std::vector<Probe> blue;  // offsets inside the cell that it leaves alone
};

TEST_F(SpecialCharsTest, LineDrawnCodesCoverTheirStrokesOnly)
{
    // A white probe must hit a stroke and a blue probe must hit untouched background, so each row
    // fixes both where a stroke lies and where it does not.
    const Drawing table[] = {
        {127, {{8, 22}, {14, 22}}, {{8, 17}, {3, 8}}},
        {129, {{8, 14}, {4, 14}, {12, 14}}, {{0, 27}}},
        {130, {{9, 10}, {9, 11}, {5, 10}}, {{9, 13}, {9, 8}}},
        {131, {{7, 21}, {1, 5}, {13, 11}}, {{2, 12}, {7, 25}}},
        {132, {{7, 21}, {1, 11}, {13, 5}}, {{12, 11}, {7, 25}}},
        {133, {{12, 11}, {9, 22}}, {{3, 20}, {14, 20}}},
        {134, {{8, 15}, {8, 9}, {8, 22}, {2, 14}}, {{8, 12}, {8, 17}}},
        {141, {{3, 11}, {12, 11}, {3, 19}, {12, 19}}, {{7, 7}, {7, 24}}},
        {157, {{9, 10}, {8, 6}, {8, 15}}, {{12, 14}, {4, 14}}},
        {161, {{8, 15}, {14, 15}, {2, 15}, {8, 9}}, {{11, 15}, {5, 15}}},
        {162, {{8, 4}, {1, 5}, {14, 4}}, {{8, 3}, {0, 4}, {15, 4}, {8, 27}}},
        {168, {{7, 16}, {7, 20}}, {{7, 18}}},
        {169, {{5, 14}, {10, 14}}, {{7, 14}, {1, 14}, {13, 14}}},
        {170, {{7, 14}, {1, 21}, {13, 21}}, {{3, 14}, {11, 14}}},
        {171, {{10, 8}, {5, 22}}, {{8, 15}}},
        {173, {{4, 15}, {12, 15}, {8, 8}, {8, 22}}, {{8, 15}}},
        {174, {{8, 11}, {8, 22}}, {{8, 16}}},
        {176, {{8, 4}}, {{8, 3}}},
        {191, {{7, 12}, {7, 17}, {1, 21}, {13, 21}}, {{3, 17}, {11, 8}}},
        {217, {{1, 21}, {12, 21}, {12, 5}}, {{10, 16}}},
        {219, {{7, 10}, {8, 10}, {9, 10}, {8, 26}}, {{5, 10}, {11, 10}}},
        {221, {{1, 11}, {13, 16}, {11, 5}}, {{12, 20}, {2, 6}}},
        {253, {{8, 15}, {4, 12}, {11, 19}}, {{3, 15}, {12, 15}, {8, 20}}},
    };
    for (const Drawing &d : table) {
        printCode(d.code);
        for (const Probe &p : d.white)
            EXPECT_EQ(panel().pixel(X + p.dx, Y + p.dy), White)
                << "code " << d.code << " at (" << p.dx << ", " << p.dy << ")";
        for (const Probe &p : d.blue)
            EXPECT_EQ(panel().pixel(X + p.dx, Y + p.dy), Blue)
                << "code " << d.code << " at (" << p.dx << ", " << p.dy << ")";
        // Nothing strays into the neighbouring cells beyond the half width of a thick stroke.
        EXPECT_EQ(countColor(X - 16, Y, X - 1, Y + 29, White), 0) << "code " << d.code;
        // The right-hand check starts at X + 17 and skips X + 16, which a thick stroke may reach.
        EXPECT_EQ(countColor(X + 17, Y, X + 32, Y + 29, White), 0) << "code " << d.code;
        // Codes that widen the pen must set it back to 1.
        EXPECT_EQ(panel().drawWidth(), 1) << "code " << d.code;
    }
}

TEST_F(SpecialCharsTest, LetterCodesPrintAtTheirOffsets)
{
    // Each of these codes prints as one ordinary character moved from the cell origin; for
    // example, 216 prints "o" at 50, 52.
    const struct {
        int code;
        std::string text;
        int dx, dy;
    } table[] = {
        {129, "0", 0, 0},  {162, "a", 0, 0}, {167, "o", 0, 0},  {176, "p", 0, 0},
        {168, "~", 0, -6}, {177, "~", 0, 0}, {216, "o", 2, -3}, {248, Chr(183), 0, -1},
        {163, "b", 0, 2}, {165, "d", 0, 2},
    };
    for (const auto &t : table) {
        printCode(t.code);
        const std::vector<Text> expected = {{t.text, X + t.dx, Y + t.dy}};
        EXPECT_EQ(texts(panel()), expected) << "code " << t.code;
    }
}

TEST_F(SpecialCharsTest, SymbolFontCodesRestoreTheLessonFont)
{
    // Each of these three codes makes exactly one text that whitens part of its cell.
    for (int code : {136, 218, 249}) {
        printCode(code);
        ASSERT_EQ(panel().transcript().size(), 1u) << "code " << code;
        EXPECT_GT(countColor(X, Y, X + 16, Y + 29, White), 10) << "code " << code;
    }
    // Pi in yellow: the rest of the string and later text are white again.
    panel().cls();
    Locate(4, 3);
    SetColor(platform::colors::Yellow);
    // Pi takes the current yellow but then sets the colour to white, so "r" and gForeColor are
    // white.
    ovPrints(Chr(249) + "r");
    EXPECT_EQ(panel().transcript()[0].color, platform::colors::Yellow);
    EXPECT_EQ(panel().transcript()[1].color, White);
    EXPECT_EQ(gForeColor, White);
    EXPECT_EQ(panel().font().size, 20);
    EXPECT_EQ(panel().font().name, "Courier New");

    // Even after the size changes to 12, a special code leaves the lesson size at 20.
    SetpnlLessonFontSize(12);
    ovPrints(Chr(216));
    EXPECT_EQ(panel().font().size, 20);
}

TEST_F(SpecialCharsTest, GlyphImagesAreCopiedFromTheSheet)
{
    const platform::Surface &sheet = glyphSheet();
    // The source offsets below depend on this fixed sheet size.
    EXPECT_EQ(sheet.width(), 921);
    EXPECT_EQ(sheet.height(), 455);
    testsupport::savePng(sheet, "text_glyph_sheet.png");
    // Images sit 16 pixels apart from x 20, with codes counted from 127 in the row at y 200 and
    // from 213 in the row at y 250; for example, 226 reads from (226 - 213) * 16 + 20 = 228.
    const struct {
        int code, sx, sy;
    } table[] = {{135, (135 - 127) * 16 + 20, 200},
                 {226, (226 - 213) * 16 + 20, 250},
                 {230, (230 - 213) * 16 + 20, 250},
                 {231, (231 - 213) * 16 + 20, 250}};
    for (const auto &t : table) {
        printCode(t.code);
        int whites = 0;
        for (int dy = 0; dy < 25; ++dy)
            for (int dx = 0; dx < 16; ++dx) {
                // The image is placed 4 pixels below the cursor, the same band the erase covers,
                // and must match the sheet pixel for pixel.
                const platform::Color c = panel().pixel(X + dx, Y + 4 + dy);
                ASSERT_EQ(c, sheet.pixel(t.sx + dx, t.sy + dy)) << "code " << t.code;
                whites += c == White;
            }
        EXPECT_GT(whites, 8) << "code " << t.code;
    }
    // Images bring their own blue cell even where the background is not erased.
    panel().fillRect(0, 0, 300, 300, platform::colors::Red);
    // With erasing off, the image's own blue still shows, while the next cell, drawn as text,
    // leaves the red behind.
    SetDontEraseBackground();
    Locate(4, 3);
    ovPrints(Chr(230) + "x");
    EXPECT_EQ(panel().pixel(X, Y + 4), Blue);
    EXPECT_EQ(panel().pixel(X + 16, Y + 4), platform::colors::Red);
}

TEST_F(SpecialCharsTest, RunsOfOrdinaryCharactersAndSpecialCodes)
{
    panel().fillRect(0, 0, 300, 300, platform::colors::Red);
    Locate(4, 3);
    // Ordinary characters are grouped into one text per run; Chr(248) breaks the run and takes its
    // own cell at X + 32.
    ovPrints("ab" + Chr(248) + "c");
    const std::vector<Text> expected = {{"ab", X, Y}, {Chr(183), X + 32, Y - 1}, {"c", X + 48, Y}};
    EXPECT_EQ(texts(panel()), expected);
    // The erase band covers the four cells: 4 pixels below the cursor, 25 high.
    EXPECT_EQ(panel().pixel(X, Y + 4), Blue);
    EXPECT_EQ(panel().pixel(X + 63, Y + 28), Blue);
    EXPECT_EQ(panel().pixel(X + 64, Y + 10), platform::colors::Red);
    EXPECT_EQ(panel().pixel(X, Y + 3), platform::colors::Red);
    EXPECT_EQ(panel().pixel(X, Y + 29), platform::colors::Red);
    // ovPrints moves the cursor on by one cell for each of the four characters.
    EXPECT_EQ(gCurX, X + 64);

    // Two special codes in a row make two one-column runs; codes outside the set are ordinary.
    panel().cls();
    Locate(4, 3);
    // 172 and 189 join into one run starting at X + 32, after two single-cell runs.
    ovPrints(Chr(216) + Chr(248) + Chr(172) + Chr(189));
    const std::vector<Text> runs = {{"o", X + 2, Y - 3}, {Chr(183), X + 16, Y - 1},
                                    {Chr(172) + Chr(189), X + 32, Y}};
    EXPECT_EQ(texts(panel()), runs);
}

TEST_F(SpecialCharsTest, AllCodesEnlargedForLooking)
{
    std::string codes;
    for (int c = 127; c <= 255; ++c)
        if (IsSpecialCharCode(c))
            codes += Chr(c);
    Locate(2, 1);
    ovPrint(codes);
    // The top 60 rows across 42 cells (672 = 42 * 16) are saved at three times the size.
    const QImage strip = panel().image().copy(0, 0, 672, 60);
    testsupport::savePng(strip.scaled(strip.width() * 3, strip.height() * 3),
                         "text_special_codes_x3.png");
    EXPECT_EQ(gCurY, 30); // 39 codes, one cell each, fit on one line
}

TEST_F(SpecialCharsTest, LongStringsWithManyRunsPrintWhole)
{
    std::string s;
    // Twenty pairs of "x" and Chr(141) fill exactly forty columns.
    for (int i = 0; i < 20; ++i)
        s += "x" + Chr(141);
    Locate(4, 1);
    ovPrints(s);
    // Only the x's are texts, since Chr(141) is drawn as lines, so the last x sits at column 39,
    // 16 + 38 * 16 = 624.
    EXPECT_EQ(panel().transcript().size(), 20u);
    EXPECT_EQ(panel().transcript().back().x, 16 + 38 * 16);
    // Offset 3, 11 in column 40 is the same point that the line-drawn table probes as white for
    // code 141.
    EXPECT_EQ(panel().pixel(16 + 39 * 16 + 3, Y + 11), White); // the last multiplication sign
}

TEST_F(SpecialCharsTest, MeasuringAndEmptyStringsDrawNothing)
{
    panel().fillRect(0, 0, 300, 300, platform::colors::Red);
    Locate(4, 3);
    // An empty string writes no text and paints no erase band.
    ovTextOut("");
    EXPECT_TRUE(panel().transcript().empty());
    EXPECT_EQ(panel().pixel(X, Y + 4), platform::colors::Red);

    for (int dontErase : {0, 1}) {
        gDontEraseBackground = dontErase;
        // Measuring must draw and paint nothing whether or not erasing is on; the flag is cleared
        // each time so later drawing works.
        gMeasureOnly = 1;
        ovTextOut("abc" + Chr(135) + Chr(131));
        gMeasureOnly = 0;
        EXPECT_TRUE(panel().transcript().empty());
        EXPECT_EQ(countColor(0, 0, 300, 300, platform::colors::Red), 300 * 300);
        EXPECT_EQ(gCurX, X); // the writer never moves the cursor
    }
}

TEST_F(SpecialCharsTest, GlyphCopyChecksItsArguments)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Target 4 and code 126 are both refused, and each ends the process with status 1.
    EXPECT_EXIT(DrawSpecialCharImage(135, 0, 0, 4), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(DrawSpecialCharImage(126, 0, 0, 1), ::testing::ExitedWithCode(1), "");
    // Pi is read one pixel row below its cell; the wiper box's images come from set 2.
    frmPR().picWiperBox.move(0, 0, 600, 750);
    int target = 2;
    // 600 by 750 twips gives a 40 by 50 pixel box; target 2 draws into it 4 pixels below y, at 14,
    // and takes pi from sheet row 336.
    DrawSpecialCharImage(249, 10, 10, target, 1);
    const platform::Surface &sheet = glyphSheet();
    const platform::Surface &wiper = frmPR().picWiperBox.surface();
    ASSERT_GE(wiper.height(), 39);
    for (int dy = 0; dy < 25; ++dy)
        for (int dx = 0; dx < 16; ++dx)
            ASSERT_EQ(wiper.pixel(10 + dx, 14 + dy), sheet.pixel((249 - 213) * 16 + 20 + dx, 336 + dy));
}

TEST(SpecialCharCodes, TheThirtyNineCodes)
{
    int n = 0;
    // Counts the special codes over the whole byte range.
    for (int c = 0; c <= 255; ++c)
        n += IsSpecialCharCode(c);
    EXPECT_EQ(n, 39);
    // These two lie between special codes yet are ordinary.
    EXPECT_FALSE(IsSpecialCharCode(172));
    EXPECT_FALSE(IsSpecialCharCode(189));
    EXPECT_TRUE(IsSpecialCharCode(255));
}

} // namespace
