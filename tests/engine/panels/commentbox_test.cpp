// Comment boxes and the print-state table: preparation, placement, moves, and the text output
// that any print target (comment box, lesson panel, wiper box) gets through its record.

#include "panels_fixture.h"

#include "platform/basic.h"

#include <QRect>

#include <set>

using namespace panelstest;

namespace {

// These colours keep red in the low byte and blue in the high byte, as Red and Blue show.
constexpr platform::Color White = 0xFFFFFF;
constexpr platform::Color Black = 0;
constexpr platform::Color Red = 0x0000FF;
constexpr platform::Color Blue = 0xFF0000;

class CommentBoxTest : public PanelsTest {
protected:
    platform::PictureBox &box(int i) { return frmPR().picCommentBox(i); }
    platform::Surface &surf(int i) { return frmPR().picCommentBox(i).surface(); }
    // Box 1, 15 columns wide and 6 rows high at size 12: 22 text columns of 10 pixels.
    void prepare12(int spacing = 0)
    {
        picCommentBoxPrepare2(1, 5, 2, 15, 6, White, Black, 12, spacing);
    }
};

TEST_F(CommentBoxTest, PrepareTakesTheCellSizesFromTheMetricTable)
{
    struct Case {
        int size;
        int charWidth, rowHeight, exponentSize, textCols;
    };
    // A box 15 columns wide: TextCols = Int(14 * 16 / CharWidth).
    const Case cases[] = {{9, 7, 11, 8, 32},   {10, 8, 12, 8, 28},  {11, 9, 13, 8, 24},
                          {12, 10, 14, 10, 22}, {13, 10, 15, 8, 22}, {14, 11, 17, 10, 20},
                          {15, 12, 18, 10, 18}, {20, 16, 25, 14, 14}};
    for (const Case &c : cases) {
        // Spacing 1 is added to each row, so RowHeight is the table's height plus 1, while CurX
        // starts at the margin of 4 and CurY at 2.
        picCommentBoxPrepare2(2, 5, 2, 15, 6, White, Blue, c.size, 1);
        const picCommentBoxPrintInfo &r = gpicCommentBoxPrintInfo[2];
        EXPECT_EQ(r.FontSize, c.size);
        EXPECT_EQ(r.CharWidth, c.charWidth) << c.size;
        EXPECT_EQ(r.RowHeight, c.rowHeight + 1) << c.size;
        EXPECT_EQ(r.ExponentFontSize, c.exponentSize) << c.size;
        EXPECT_EQ(r.TextCols, c.textCols) << c.size;
        EXPECT_EQ(r.LeftMargin, 4);
        EXPECT_EQ(r.ForeColor, Blue);
        EXPECT_EQ(r.CurX, 4);
        EXPECT_EQ(r.CurY, 2);
        EXPECT_EQ(surf(2).font(), (platform::Font{"Courier New", double(c.size), true, false, false, false}));
    }
    // Preparing leaves the box hidden; picCommentBoxShow makes it visible.
    EXPECT_FALSE(box(2).visible());
}

TEST_F(CommentBoxTest, PreparePlacesTheBoxOnTheLessonGrid)
{
    struct Case {
        float rp, cp, wd, ht;
        double left, top;
    };
    // Left is 16 * cp and top is 5 + 25 * (rp - 2): rp 5 gives 80 and rp 2.5 gives 17.5; the
    // centred cases fit 16 * (Int((41 - wd) / 2) + 1), so wd 20 gives 16 * 11 = 176.
    const Case cases[] = {
        {5, 3, 10, 2, 16 + 16 * 2, 5 + 25 * 3},
        {5, 0, 20, 4, 176, 80},  // cp 0 or below centres the box
        {5, -3, 20, 4, 176, 80},
        {2.5f, 1, 36, 1, 16, 17.5},
    };
    for (const Case &c : cases) {
        picCommentBoxPrepare2(3, c.rp, c.cp, c.wd, c.ht, White, Black, 12, 0);
        EXPECT_DOUBLE_EQ(fromPanelLeft(box(3)), c.left) << c.cp;
        EXPECT_DOUBLE_EQ(fromPanelTop(box(3)), c.top) << c.rp;
        EXPECT_DOUBLE_EQ(pxWidth(box(3)), 16 * c.wd);
        EXPECT_DOUBLE_EQ(pxHeight(box(3)), 25 * c.ht);
    }
    // The documentation lesson's box: 36 columns at size 15, centred, 46 text columns.
    picCommentBoxPrepare2(4, 3, -1, 36, 5, White, Black, 15, 0);
    EXPECT_DOUBLE_EQ(fromPanelLeft(box(4)), 48);
    EXPECT_EQ(gpicCommentBoxPrintInfo[4].TextCols, 46);
}

TEST_F(CommentBoxTest, LessonPanelAndWiperBoxAreTargetsToo)
{
    const double panelLeft = frmPR().pnlLesson.left();
    // Index 0 is the lesson panel: its record is filled in but the panel is not moved, and its
    // margin is 16 instead of a box's 4.
    picCommentBoxPrepare2(0, 5, 3, 10, 2, White, Red, 20, 0);
    EXPECT_EQ(frmPR().pnlLesson.left(), panelLeft);
    const picCommentBoxPrintInfo &p = gpicCommentBoxPrintInfo[0];
    EXPECT_EQ(p.LeftMargin, 16);
    EXPECT_EQ(p.TextCols, 39);
    EXPECT_EQ(p.CurX, 16);
    EXPECT_EQ(p.CurY, 2);
    picCommentBoxLocate(0, 3, 1);
    // On the panel row 3 gives 27, not the 2 + 2 * 25 that a box's record would give.
    EXPECT_EQ(p.CurY, 27);

    // Index -1 is the wiper box; wrapped text goes to its surface from (16, 2).
    picCommentBoxPrepare2(-1, 10, 2, 20, 3, White, Black, 14, 0);
    picCommentBoxWordWrap(-1, "in the wiper box");
    EXPECT_EQ(texts(frmPR().picWiperBox.surface()),
              (std::vector<Text>{{"in the wiper box", 16, 2, Black}}));
}

TEST_F(CommentBoxTest, LocateUsesTheRecordsCellsWithoutRounding)
{
    prepare12(3);
    // RowHeight is 14 + 3 = 17, so row 3 gives CurY = 2 + 2 * 17 = 36, and column 1 stays at the
    // margin of 4.
    picCommentBoxLocate(1, 3, 1);
    EXPECT_EQ(gpicCommentBoxPrintInfo[1].RowHeight, 17);
    EXPECT_EQ(gpicCommentBoxPrintInfo[1].CurY, 36);
    EXPECT_EQ(gpicCommentBoxPrintInfo[1].CurX, 4);

    picCommentBoxPrepare2(1, 5, 2, 15, 6, White, Black, 15, 0);
    // Fractions are kept: CurX = 4 + 12 * (13 - 1) = 148 and CurY = 2 + 18 * (4.2 - 1) = 59.6.
    picCommentBoxLocate(1, 4.2, 13);
    EXPECT_DOUBLE_EQ(gpicCommentBoxPrintInfo[1].CurX, 148);
    EXPECT_DOUBLE_EQ(gpicCommentBoxPrintInfo[1].CurY, 59.6);
}

TEST_F(CommentBoxTest, BadSizesEndTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    prepare12();
    // Sizes 8 and 21 fall outside the accepted range and end the program with code 1.
    EXPECT_EXIT(picCommentBoxPrepare2(1, 5, 2, 15, 6, White, Black, 8, 0), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(picCommentBoxPrepare2(1, 5, 2, 15, 6, White, Black, 21, 0), testing::ExitedWithCode(1), "");
    // Size 16 passes the range check but has no cell metrics.
    EXPECT_EXIT(picCommentBoxPrepare2(1, 5, 2, 15, 6, White, Black, 16, 0), testing::ExitedWithCode(1), "");
}

TEST_F(CommentBoxTest, MoveSlidesOnePixelPerStep)
{
    prepare12();
    picCommentBoxShow(1);
    const double left0 = pxLeft(box(1));
    const double top0 = pxTop(box(1));
    std::string first = "v";
    const double before = clock.pausedSeconds();
    // -3 rows and 4 columns shift the box 4 * 16 = 64 pixels right and 3 * 25 = 75 up; the
    // direction letter is upper-cased in place, and at speed 50 each one-pixel step pauses 0.01 s.
    picCommentBoxMove(1, -3, 4, first, 50);
    EXPECT_EQ(first, "V");
    EXPECT_DOUBLE_EQ(pxLeft(box(1)) - left0, 64);
    EXPECT_DOUBLE_EQ(pxTop(box(1)) - top0, -75);
    EXPECT_NEAR(clock.pausedSeconds() - before, (75 + 64) * 0.01, 1e-9);
    EXPECT_TRUE(box(1).visible());

    struct Case {
        float rows, cols;
        int steps;
    };
    // At speed 0 each step pauses 0.005 s, and the fraction of a pixel is dropped: 2.5 columns is
    // 40 steps, 0.02 columns (0.32 pixel) is none and 2.5 rows (62.5) is 62.
    const Case cases[] = {{0, 2.5f, 40}, {0, 0.02f, 0}, {2.5f, 0, 62}, {-1, 0, 25}};
    for (const Case &c : cases) {
        const double t0 = clock.pausedSeconds();
        picCommentBoxMove(1, c.rows, c.cols, "", 0);
        EXPECT_NEAR(clock.pausedSeconds() - t0, c.steps * 0.005, 1e-9) << c.rows << ", " << c.cols;
    }
}

TEST_F(CommentBoxTest, MoveWithoutADistanceOrWithABadDirectionEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    prepare12();
    // A move of zero rows and columns, or the direction letter X, ends the program.
    EXPECT_EXIT(picCommentBoxMove(1, 0, 0, "H", 50), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(picCommentBoxMove(1, 1, 1, "X", 50), testing::ExitedWithCode(1), "");
}

TEST_F(CommentBoxTest, NiceHeadingBoxFitsOneShadowedLine)
{
    // An empty font name gives Times New Roman; the size in grid units comes from the measured
    // text plus 20 and 12 pixels, rounded, then divided by 16 and 25.
    picCommentBoxWithNiceHeadingPrepare(2, 0xC0FFFF, "Heading", 4, -1, "", -1, 0, 18, Red, Black,
                                        0, 10, 6);
    // The measured text decides the size; the box is centred from it.
    platform::Surface &s = surf(2);
    EXPECT_EQ(s.font().name, "Times New Roman");
    const double w = platform::CInt(20 + s.textWidth("Heading")) / 16.0;
    const double h = platform::CInt(12 + s.textHeight("Heading")) / 25.0;
    EXPECT_NEAR(pxWidth(box(2)), 16 * w, 0.5);
    EXPECT_NEAR(pxHeight(box(2)), 25 * h, 0.5);
    EXPECT_NEAR(fromPanelLeft(box(2)), 16 * ((41 - w) / 2 + 1), 0.5);
    // Thickness 0: the text once, in the front colour, at (margin, margin - 5).
    EXPECT_EQ(texts(s), (std::vector<Text>{{"Heading", 10, 1, Red}}));
    EXPECT_FALSE(box(2).visible());
    picCommentBoxWithNiceHeadingShow(2);
    EXPECT_TRUE(box(2).visible());

    // Thickness 2 draws the shadow twice, each copy one pixel left of and one pixel below the
    // last, then the front colour on top; cp 4 sets the left edge at 16 * 4 instead of centring.
    picCommentBoxWithNiceHeadingPrepare(2, White, "Shadow", 4, 3, "Arial", -1, 0, 14, Red, Black, 2,
                                        8, 6, 2);
    EXPECT_EQ(texts(s), (std::vector<Text>{{"Shadow", 8, 3, Black},
                                            {"Shadow", 7, 4, Black},
                                            {"Shadow", 6, 5, Red}}));
    EXPECT_NEAR(fromPanelLeft(box(2)), 16 * 4, 1e-9);
}

TEST_F(CommentBoxTest, PrepareForFreeDrawingTrimsTheFontName)
{
    std::string font = "  Arial  ";
    // The font name is passed by reference and trimmed in place; -1 in the first flag sets the
    // font's third field.
    picCommentBoxPrepare1(5, 6, 2, 10, 3, White, Red, font, -1, 0, 12);
    EXPECT_EQ(font, "Arial");
    EXPECT_EQ(surf(5).font(), (platform::Font{"Arial", 12, true, false, false, false}));
    EXPECT_DOUBLE_EQ(fromPanelLeft(box(5)), 16 * 3);
    EXPECT_DOUBLE_EQ(fromPanelTop(box(5)), 5 + 25 * 4);
    // An empty name falls back to MS Sans Serif, and -1 in the second flag sets italic.
    picCommentBoxPrepare1(5, 6, 2, 10, 3, White, Red, "", 0, -1, 10);
    EXPECT_EQ(surf(5).font().name, "MS Sans Serif");
    EXPECT_TRUE(surf(5).font().italic);
}

// ---- text output --------------------------------------------------------------------------

TEST_F(CommentBoxTest, WordWrapBreaksAtTheLastBlankThatFits)
{
    prepare12();
    // With 22 columns, "aaaa bbbb cccc dddd" takes 19 and adding " eeee" would need 24, so the
    // line breaks at that blank; each new line is 14 pixels lower, and a final new line leaves
    // CurY at 30.
    picCommentBoxWordWrap(1, "aaaa bbbb cccc dddd eeee fffff");
    EXPECT_EQ(texts(surf(1)), (std::vector<Text>{{"aaaa bbbb cccc dddd", 4, 2, Black},
                                                 {"eeee fffff", 4, 16, Black}}));
    EXPECT_EQ(gpicCommentBoxPrintInfo[1].CurX, 4);
    EXPECT_EQ(gpicCommentBoxPrintInfo[1].CurY, 30);

    prepare12();
    // The s variant ends without a new line: CurX = 4 + 4 * 10 = 44 on the first row.
    picCommentBoxWordWraps(1, "fits");
    EXPECT_EQ(gpicCommentBoxPrintInfo[1].CurX, 44);
    EXPECT_EQ(gpicCommentBoxPrintInfo[1].CurY, 2);
}

TEST_F(CommentBoxTest, WordWrapMarkup)
{
    struct Case {
        const char *what;
        std::string text;
        std::vector<Text> expected;
        double endY;
    };
    const Case cases[] = {
        {"colours", "\\rRed\\z rest", {{"Red", 4, 2, Red}, {" rest", 34, 2, Black}}, 16},
        {"colour code at the end", "plain\\r", {{"plain", 4, 2, Black}}, 16},
        {"quotes", "say ~hi~", {{"say \"hi\"", 4, 2, Black}}, 16},
        {"exponents", "x^2^ + y^2^",
         {{"x", 4, 2, Black}, {"2", 15, 1, Black}, {" + y", 24, 2, Black}, {"2", 65, 1, Black}}, 16},
        {"return at the end", "abc\r", {{"abc", 4, 2, Black}}, 30},
        {"hard blank", std::string("a") + char(255) + "b", {{"a b", 4, 2, Black}}, 16},
    };
    for (const Case &c : cases) {
        prepare12();
        picCommentBoxWordWrap(1, c.text);
        EXPECT_EQ(texts(surf(1)), c.expected) << c.what;
        EXPECT_EQ(gpicCommentBoxPrintInfo[1].CurY, c.endY) << c.what;
        EXPECT_EQ(surf(1).foreColor(), Black) << c.what;
        // Each wrap leaves both global flags at 0 and the surface colour back at the record's.
        EXPECT_EQ(gWrapNested, 0);
        EXPECT_EQ(gWrapNoBreakAfter, 0);
    }
}

TEST_F(CommentBoxTest, GluedExponentMovesWithItsBaseToTheNextLine)
{
    prepare12(); // 22 columns
    // Column 19 leaves 4 cells: "ab" fits, but x and its exponent do not, so both go to the next
    // line together.
    picCommentBoxLocate(1, 1, 22 - 3);
    picCommentBoxWordWrap(1, "ab x^2^");
    EXPECT_EQ(texts(surf(1)), (std::vector<Text>{{"ab", 4 + 18 * 10, 2, Black},
                                                 {"x", 4, 16, Black},
                                                 {"2", 15, 15, Black}}));
}

// A code of the lesson font's raised digits (the documentation lesson's Pythagorean comment
// writes "a" and code 145) shows as a small 2 high in its cell, not as a quotation mark.
TEST_F(CommentBoxTest, RaisedDigitCodeShowsASmallTwoHighInItsCell)
{
    prepare12(); // cells 10 pixels wide, text from (4, 2)
    picCommentBoxWordWrap(1, "a" + platform::Chr(145) + " + b" + platform::Chr(145));
    testsupport::savePng(surf(1).image().copy(0, 0, 120, 30).scaled(480, 120),
                         "commentbox_raised_two_x4.png");
    // The ink of the 10-pixel cell from x, relative to the cell's corner (x, 0), and its bounds.
    auto cell = [this](int x) {
        std::set<std::pair<int, int>> ink;
        for (int y = 0; y < 20; ++y)
            for (int dx = 0; dx < 10; ++dx)
                if (surf(1).pixel(x + dx, y) != White)
                    ink.insert({dx, y});
        return ink;
    };
    auto bounds = [](const std::set<std::pair<int, int>> &ink) {
        QRect r;
        for (const auto &[x, y] : ink)
            r |= QRect(x, y, 1, 1);
        return r;
    };
    const QRect letter = bounds(cell(4)); // "a", on the line
    const auto two = cell(14);
    const QRect box = bounds(two);
    ASSERT_FALSE(two.empty());
    EXPECT_GE(box.top(), 2 + 2) << "below the rows the box's font leaves empty";
    EXPECT_LE(box.bottom(), letter.bottom() - 3) << "raised clear of the line";
    EXPECT_GE(box.height(), 6) << "a digit, not a quotation mark";
    EXPECT_GE(box.width(), 4) << "a digit, not a quotation mark";
    // " + b" puts the second code at column 7, so its cell starts at 4 + 6 * 10 = 64.
    EXPECT_EQ(cell(64), two) << "the same figure after b";
}

TEST_F(CommentBoxTest, IndentAndColourChangesApplyToLaterLines)
{
    prepare12();
    // Later lines start at column 3, x = 4 + 2 * 10 = 24, and the cursor stays there; gIndentOn is
    // cleared when the call ends.
    picCommentBoxWordWrapIndent(1, "aaaa bbbb cccc dddd eeee fffff gggg hhhh iiii", 3);
    const std::vector<Text> t = texts(surf(1));
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].x, 4);
    EXPECT_EQ(t[1].x, 24);
    EXPECT_EQ(t[2].x, 24);
    EXPECT_EQ(gpicCommentBoxPrintInfo[1].CurX, 24);
    EXPECT_EQ(gIndentOn, 0);

    prepare12();
    // The colour set here is what \z goes back to, so after "red" the text is blue again.
    picCommentBoxSetColor(1, Blue);
    picCommentBoxWordWrap(1, "new \\rred\\z back");
    EXPECT_EQ(texts(surf(1)), (std::vector<Text>{{"new ", 4, 2, Blue},
                                                 {"red", 44, 2, Red},
                                                 {" back", 74, 2, Blue}}));
}

TEST_F(CommentBoxTest, BadColourCodesEndTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    prepare12();
    EXPECT_EXIT(picCommentBoxWordWrap(1, "a \\q b"), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(picCommentBoxWordWrap(1, "pi \\129\\ here"), testing::ExitedWithCode(1), "");
}

TEST_F(CommentBoxTest, WordWrap0ShrinksTheBoxToItsText)
{
    picCommentBoxPrepare2(1, 5, 2, 30, 6, White, Black, 12, 0);
    // MaxX = 4 + 10 * 10 = 104 for the longer line and MaxY = 2 + 2 * 14 = 30; the box shrinks to
    // 113 by 41 pixels and keeps its left edge at 16 * 2.
    picCommentBoxWordWrap0(1, "abcdefghij\rabc");
    EXPECT_EQ(gpicCommentBoxPrintInfo[1].MaxX, 104);
    EXPECT_EQ(gpicCommentBoxPrintInfo[1].MaxY, 30);
    EXPECT_DOUBLE_EQ(pxWidth(box(1)), 113);
    EXPECT_DOUBLE_EQ(pxHeight(box(1)), 41);
    EXPECT_DOUBLE_EQ(fromPanelLeft(box(1)), 32);

    // A blank at the end of a text does not count.
    picCommentBoxPrepare2(1, 5, 2, 30, 6, White, Black, 12, 0);
    picCommentBoxovTextOut(1, "abc ");
    // Only the three letters count: MaxX = 4 + 3 * 10 = 34.
    EXPECT_EQ(gpicCommentBoxPrintInfo[1].MaxX, 34);
}

TEST_F(CommentBoxTest, PrintWrapsHardAndStartsNewLines)
{
    prepare12();
    const std::string text = "0123456789012345678901234567AB"; // 30 characters
    // Print breaks after exactly 22 characters whether or not there is a blank, then starts a new
    // line, so CurY ends at 30.
    picCommentBoxovPrint(1, text);
    EXPECT_EQ(texts(surf(1)), (std::vector<Text>{{text.substr(0, 22), 4, 2, Black},
                                                 {text.substr(22), 4, 16, Black}}));
    EXPECT_EQ(gpicCommentBoxPrintInfo[1].CurY, 30);

    gIndentOn = 1;
    gIndentCol = 5;
    // With no text, print only starts a new line, at the margin even with gIndentOn set.
    picCommentBoxovPrint(1);
    gIndentOn = 0;
    EXPECT_EQ(gpicCommentBoxPrintInfo[1].CurX, 4) << "no indent";
    EXPECT_EQ(gpicCommentBoxPrintInfo[1].CurY, 44);

    prepare12();
    // In this variant the return neither breaks the line nor takes a cell: b follows a at 14.
    picCommentBoxovPrints(1, "a\rb");
    EXPECT_EQ(texts(surf(1)), (std::vector<Text>{{"a", 4, 2, Black}, {"b", 14, 2, Black}}));
    picCommentBoxovPrint(1, 2.5);
    EXPECT_EQ(texts(surf(1)).back(), (Text{"2.5", 24, 2, Black}));
}

TEST_F(CommentBoxTest, ExponentPrinting)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    prepare12();
    // The exponent letters are drawn 10 pixels apart and one pixel higher; the cursor ends at 34
    // and the font returns to size 12.
    picCommentBoxovPrintExponentExpression(1, "a^bc^", 8);
    EXPECT_EQ(texts(surf(1)), (std::vector<Text>{{"a", 4, 2, Black},
                                                 {"b", 16, 1, Black},
                                                 {"c", 26, 1, Black}}));
    EXPECT_EQ(gpicCommentBoxPrintInfo[1].CurX, 34);
    EXPECT_EQ(surf(1).font().size, 12);

    prepare12();
    SetFontSizeByIndx(1, 15);
    picCommentBoxovPrintExponent1(1, "", 12);
    EXPECT_EQ(surf(1).font().size, 15) << "an empty text changes nothing";
    // Exponent size 9 ends the program.
    EXPECT_EXIT(picCommentBoxovPrintExponent1(1, "2", 9), testing::ExitedWithCode(1), "");
}

// The four characters drawn as lines, at the three sizes that have drawings: pixels from the
// cell origin that each drawing covers, and one it leaves alone.
TEST_F(CommentBoxTest, SpecialCharactersAreDrawnAsLines)
{
    struct Case {
        int size;
        int code;
        std::vector<std::pair<int, int>> on;
        std::pair<int, int> off;
    };
    const Case cases[] = {
        {15, 130, {{4, 8}, {9, 9}}, {4, 10}},
        {15, 141, {{2, 8}, {5, 11}, {2, 14}}, {8, 11}},
        {15, 248, {{4, 11}, {6, 13}}, {4, 14}},
        {15, 249, {{0, 7}, {11, 8}, {2, 16}, {9, 16}, {1, 17}, {10, 17}}, {5, 12}},
        {12, 130, {{3, 7}, {7, 8}}, {3, 9}},
        {12, 141, {{2, 7}, {6, 8}}, {0, 0}},
        {12, 248, {{3, 9}, {5, 11}}, {3, 12}},
        {12, 249, {{0, 6}, {8, 7}, {2, 13}, {6, 13}}, {4, 10}},
        {10, 130, {{2, 5}, {6, 6}}, {2, 7}},
        {10, 141, {{1, 6}, {3, 8}}, {0, 0}},
        {10, 248, {{3, 7}, {4, 8}}, {3, 9}},
        {10, 249, {{0, 5}, {8, 6}, {2, 11}, {5, 11}}, {4, 9}},
    };
    for (const Case &c : cases) {
        picCommentBoxPrepare2(1, 5, 2, 15, 6, White, Red, c.size, 0);
        picCommentBoxLocate(1, 2, 3);
        // The cell at column 3 starts at 4 + 2 * CharWidth, and the rounded CurY gives the top of
        // the cell.
        const int x = 4 + 2 * gpicCommentBoxPrintInfo[1].CharWidth;
        const int y = platform::CInt(gpicCommentBoxPrintInfo[1].CurY);
        picCommentBoxovTextOut(1, platform::Chr(c.code));
        for (auto [dx, dy] : c.on)
            EXPECT_EQ(surf(1).pixel(x + dx, y + dy), Red) << c.size << " " << c.code << " " << dx << "," << dy;
        EXPECT_EQ(surf(1).pixel(x + c.off.first, y + c.off.second), White) << c.size << " " << c.code;
        // The character is drawn only with lines and leaves nothing in the text transcript; the
        // pen width ends at 1.
        EXPECT_TRUE(surf(1).transcript().empty()) << "no character goes through the font";
        EXPECT_EQ(surf(1).drawWidth(), 1);
    }
}

TEST_F(CommentBoxTest, SpecialCharacterInAnotherSizeEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    picCommentBoxPrepare2(1, 5, 2, 15, 6, White, Red, 13, 0);
    // Size 13 has no line drawings for these codes.
    EXPECT_EXIT(picCommentBoxovTextOut(1, platform::Chr(249)), testing::ExitedWithCode(1), "");
}

TEST_F(CommentBoxTest, ScreenStartHidesTheBoxesButKeepsTheirRecords)
{
    prepare12();
    picCommentBoxShow(1);
    picCommentBoxPrepare2(5, 5, 2, 15, 6, White, Black, 15, 0);
    picCommentBoxShow(5);
    // Hiding a box keeps its record, so box 5 still holds size 15.
    for (int i = 1; i <= 5; ++i)
        picCommentBoxHide(i);
    EXPECT_FALSE(box(1).visible());
    EXPECT_FALSE(box(5).visible());
    EXPECT_EQ(gpicCommentBoxPrintInfo[5].FontSize, 15);
}

} // namespace
