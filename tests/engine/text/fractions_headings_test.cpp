// Built-up fractions on the grid and shadowed headings in any font.

#include "tests/engine/text/text_fixture.h"

#include "engine/panels/state.h"
#include "engine/text/fractions.h"
#include "engine/text/headings.h"
#include "platform/basic.h"

using namespace texttest;

namespace {

class FractionsTest : public TextTest {};

TEST_F(FractionsTest, PartsCentredOverTheBar)
{
    Locate(6, 5);
    // Row 6, column 5 is at 80, 105. Three rows of two blanks first erase the cells, at 80, 105
    // and 130. Then the 3 is centred half a column in, at 88, above the 14.
    PrintFraction("3", "14");
    const std::vector<Text> expected = {
        {"  ", 80, 80}, {"  ", 80, 105}, {"  ", 80, 130}, {"3", 88, 80}, {"14", 80, 130}};
    EXPECT_EQ(texts(panel()), expected);
    // The bar: 3 pixels from the middle of row 6.05, over columns 5 and 6.
    for (int x : {80, 95, 111})
        for (int y : {119, 120, 121})
            EXPECT_EQ(panel().pixel(x, y), White) << x << "," << y;
    EXPECT_EQ(panel().pixel(79, 120), Blue);
    EXPECT_EQ(panel().pixel(112, 120), Blue);
    EXPECT_EQ(panel().pixel(95, 118), Blue);
    EXPECT_EQ(panel().pixel(95, 122), Blue);
    // Afterwards the cursor is past the fraction's two columns, at 112, on the bar's row, and
    // gFractionWidth holds the width in columns.
    EXPECT_EQ(gCurX, 112);
    EXPECT_EQ(gCurY, 105);
    EXPECT_DOUBLE_EQ(gFractionWidth, 2);
}

TEST_F(FractionsTest, MinimumWidthExponentsAndOffsets)
{
    Locate(6, 5);
    // With minimum width 5, the a is centred (5 - 1) / 2 = 2 columns in, at 112. Entries 3 and 4
    // come after the three erasing blanks.
    PrintFraction("a", "b", 5);
    EXPECT_EQ(texts(panel())[3], (Text{"a", 16 + 16 * 6, 80}));
    EXPECT_EQ(texts(panel())[4], (Text{"b", 16 + 16 * 6, 130}));
    EXPECT_DOUBLE_EQ(gFractionWidth, 5);

    // "x^2^" takes two columns; parts offset 0.2 moves both parts 5 pixels towards the bar.
    panel().cls();
    Locate(6, 5);
    // 0.2 of a 25-pixel row is 5 pixels: the numerator moves from 80 to 85 and the denominator
    // from 130 to 125.
    PrintFraction("x^2^", "y", std::nullopt, std::nullopt, 0.2);
    EXPECT_DOUBLE_EQ(gFractionWidth, 2);
    const std::vector<Text> t = texts(panel());
    EXPECT_EQ(t[3], (Text{"x", 80, 85}));
    EXPECT_EQ(t[4], (Text{"2", 96, 85}));
    EXPECT_EQ(t[5], (Text{"y", 88, 125}));

    panel().cls();
    Locate(6, 5);
    // PrintFractionExp erases only one blank on the bar row before it prints the parts.
    PrintFractionExp("x^2^", "y");
    const std::vector<Text> e = {{" ", 80, 105}, {"x", 80, 80}, {"2", 96, 80}, {"y", 88, 130}};
    EXPECT_EQ(texts(panel()), e);
    EXPECT_EQ(gCurX, 112);
}

TEST_F(FractionsTest, ValuesInLowestTerms)
{
    const struct {
        double a, b;
        std::vector<Text> printed;
        double ra, rb;
    } table[] = {
        {6, -4, {{"-", 78, 105}, {" ", 96, 80}, {" ", 96, 105}, {" ", 96, 130}, {"3", 96, 80}, {"2", 96, 130}}, -3, 2},
        {0, 7, {{"0", 80, 105}}, 0, 1},
        {-8, 4, {{"-", 80, 105}, {"2", 96, 105}}, -2, 1},
        {9, 3, {{"3", 80, 105}}, 3, 1},
        {4, 6, {{" ", 80, 80}, {" ", 80, 105}, {" ", 80, 130}, {"2", 80, 80}, {"3", 80, 130}}, 2, 3},
    };
    for (const auto &t : table) {
        panel().cls();
        Locate(6, 5);
        // The values are copied because the call changes its arguments.
        double a = t.a;
        double b = t.b;
        PrintFractionValue(a, b);
        EXPECT_EQ(texts(panel()), t.printed) << t.a << "/" << t.b;
        EXPECT_DOUBLE_EQ(a, t.ra);
        EXPECT_DOUBLE_EQ(b, t.rb);
    }
}

class HeadingsTest : public TextTest {};

TEST_F(HeadingsTest, ShadowLayersStepLeftAndDown)
{
    std::string title = "Title";
    // The 11th argument, 2, asks for two shadow layers. The layers are drawn first, in black, each
    // one pixel left of and one pixel below the last; then the text is drawn in red. Row 3, column
    // 5 starts the text at 80, 30.
    PrintNiceHeading(0, title, 3, 5, "Arial", 1, 0, 24, platform::colors::Red,
                     platform::colors::Black, 2, 0);
    const auto &t = panel().transcript();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ((Text{t[0].text, t[0].x, t[0].y}), (Text{"Title", 80, 30}));
    EXPECT_EQ((Text{t[1].text, t[1].x, t[1].y}), (Text{"Title", 79, 31}));
    EXPECT_EQ((Text{t[2].text, t[2].x, t[2].y}), (Text{"Title", 78, 32}));
    EXPECT_EQ(t[0].color, platform::colors::Black);
    EXPECT_EQ(t[1].color, platform::colors::Black);
    EXPECT_EQ(t[2].color, platform::colors::Red);
    // The lesson font is back, in white.
    EXPECT_EQ(panel().font().name, "Courier New");
    EXPECT_EQ(panel().font().size, 20);
    EXPECT_EQ(gForeColor, White);

    panel().cls();
    std::string plain = "Plain";
    // No shadow layers and an empty font name give one text, with column 1 at 16.
    PrintNiceHeading(0, plain, 2, 1, "", 0, 0, 18, platform::colors::Yellow, 0, 0, 0);
    ASSERT_EQ(panel().transcript().size(), 1u);
    EXPECT_EQ(panel().transcript()[0].x, 16);
    EXPECT_EQ(panel().transcript()[0].color, platform::colors::Yellow);
}

TEST_F(HeadingsTest, CentringAndExponentSizes)
{
    platform::Surface measure(10, 10);
    // Widths are measured in Times New Roman bold, the font the heading uses here when given an
    // empty font name.
    auto widthAt = [&](const std::string &s, int size) {
        platform::Font f;
        f.name = "Times New Roman";
        f.size = size;
        f.bold = true;
        measure.setFont(f);
        return measure.textWidth(s);
    };
    std::string text = "Centred ~x~";
    // Column -1 centres the text on the 672-pixel panel. The tildes become quotation marks in the
    // caller's string before it is measured.
    PrintNiceHeading(0, text, 3, -1, "", 1, 0, 24, White, 0, 0, 0);
    EXPECT_EQ(text, "Centred \"x\""); // the caller's text changes too
    EXPECT_EQ(panel().transcript()[0].x, platform::CInt((672 - widthAt(text, 24)) / 2));

    panel().cls();
    std::string power = "a^2.^b";
    // Raised characters are drawn smaller: the digit at 24 x 0.66, which rounds to 16, and the dot
    // at 24 x 0.8, which rounds to 19. Each x adds the width of the previous piece at that piece's
    // own size.
    PrintNiceHeading(0, power, 3, -1, "", 1, 0, 24, White, 0, 0, 0);
    const auto &t = panel().transcript();
    ASSERT_EQ(t.size(), 4u);
    const int x0 = platform::CInt((672 - widthAt("a2.b", 24)) / 2) + 16;
    EXPECT_EQ(t[0].x, x0);
    const int x1 = x0 + platform::CInt(widthAt("a", 24));
    EXPECT_EQ(t[1].x, x1);
    const int x2 = x1 + platform::CInt(widthAt("2", 16)); // 24 x 0.66 rounded
    EXPECT_EQ(t[2].x, x2);
    EXPECT_EQ(t[3].x, x2 + platform::CInt(widthAt(".", 19))); // 24 x 0.8 rounded
    for (const auto &r : t)
        EXPECT_EQ(r.y, 30); // raised characters share the top line
}

TEST_F(HeadingsTest, CommentBoxTakesBackItsOwnFont)
{
    // Comment box 2 keeps its own print info, and after the heading its surface takes back that
    // size 14 and green colour, in bold Courier New.
    gpicCommentBoxPrintInfo[2].FontSize = 14;
    gpicCommentBoxPrintInfo[2].ForeColor = platform::colors::Green;
    platform::PictureBox &box = frmPR().picCommentBox(2);
    box.move(0, 0, 6000, 1500);
    std::string text = "Note";
    PrintNiceHeading(2, text, 1, 2, "Arial", 1, 1, 16, platform::colors::Red, 0, 1, 0);
    const auto &t = box.surface().transcript();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].x, 20);
    EXPECT_EQ(t[0].y, 2);
    EXPECT_EQ(box.surface().font().name, "Courier New");
    EXPECT_EQ(box.surface().font().size, 14);
    EXPECT_TRUE(box.surface().font().bold);
    EXPECT_FALSE(box.surface().font().italic);
    EXPECT_EQ(box.surface().foreColor(), platform::colors::Green);
}

TEST_F(HeadingsTest, ColumnAndThicknessChecks)
{
    std::string text = "Edge";
    // Column 40 with three shadow layers prints four texts. Column 41, column 0 and four layers
    // each end the program with exit code 1.
    PrintNiceHeading(0, text, 3, 40, "", 1, 0, 12, White, 0, 3, 0);
    EXPECT_EQ(panel().transcript().size(), 4u);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PrintNiceHeading(0, text, 3, 41, "", 1, 0, 12, White, 0, 0, 0),
                ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(PrintNiceHeading(0, text, 3, 0, "", 1, 0, 12, White, 0, 0, 0),
                ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(PrintNiceHeading(0, text, 3, 5, "", 1, 0, 12, White, 0, 4, 0),
                ::testing::ExitedWithCode(1), "");
}

} // namespace
