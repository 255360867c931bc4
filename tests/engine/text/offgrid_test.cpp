// The writers that work off the text grid with real font widths: the ordinary-font word wrap,
// the boxed paragraph writer, the string writer for any picture box and the right-aligned print.

#include "tests/engine/text/text_fixture.h"

#include "engine/text/boxedtext.h"
#include "engine/text/nonzembo.h"
#include "platform/basic.h"

using namespace texttest;
using platform::Chr;

namespace {

// A small surface is enough for measuring, since only the font it holds affects the width.
class OffGridTest : public TextTest {
protected:
    // Width of a text in the given font, as the surfaces measure it.
    static double widthIn(const std::string &s, const std::string &name, double size, bool bold)
    {
        platform::Surface m(10, 10);
        platform::Font f;
        f.name = name;
        f.size = size;
        f.bold = bold;
        m.setFont(f);
        return m.textWidth(s);
    }
};

TEST_F(OffGridTest, OrdinaryFontSetupAndOneLine)
{
    // An empty font name falls back to Times New Roman; the setup also fills the sizes 12, 8 and
    // 10, sets the line height to text height + 2 here and sets gNonZemboReady to -1.
    NonZemboWordWrapSetup("", 0, 12, 40, 600, 2);
    EXPECT_EQ(panel().font().name, "Times New Roman");
    EXPECT_EQ(panel().font().size, 12);
    EXPECT_FALSE(panel().font().bold);
    EXPECT_EQ(gNonZemboSizes[1], 12);
    EXPECT_EQ(gNonZemboSizes[2], 8);
    EXPECT_EQ(gNonZemboSizes[3], 10);
    EXPECT_EQ(gNonZemboLineHeight, platform::CInt(panel().textHeight("A") + 2));
    EXPECT_EQ(gNonZemboReady, -1);

    Locate(4, 3);
    NonZemboWordWrap("A short line.");
    const std::vector<Text> expected = {{"A short line.", 48, 55}};
    EXPECT_EQ(texts(panel()), expected);
    // After the line, the wrap sets gLocateX to the left margin 40 and gLocateY one line height
    // lower, ready for the next text.
    EXPECT_EQ(gLocateX, 40);
    EXPECT_EQ(gLocateY, 55 + gNonZemboLineHeight);
}

TEST_F(OffGridTest, OrdinaryFontBreaksAtTheLastBlankBeforeTheMargin)
{
    // Margins of 40 and 200 pixels leave room for only a few words on each line.
    NonZemboWordWrapSetup("Arial", 0, 12, 40, 200, 0);
    Locate(4, 3);
    const std::string s = "one two three four five six seven eight nine ten";
    NonZemboWordWrap(s);
    const auto &t = panel().transcript();
    ASSERT_GE(t.size(), 2u);
    for (const auto &r : t) {
        // Every line must end before the right margin and carry no trailing blank.
        EXPECT_LE(r.x + widthIn(r.text, "Arial", 12, false), 200) << r.text;
        EXPECT_NE(r.text.back(), ' ');
    }
    // Continuation lines start at the left margin, one line height down.
    EXPECT_EQ(t[1].x, 40);
    EXPECT_EQ(t[1].y, 55 + gNonZemboLineHeight);
    // The first line takes as many words as fit from x 48.
    const std::size_t firstEnd = t[0].text.size();
    // Adding the next word would cross 200, so the first line holds as many words as can fit.
    EXPECT_GT(48 + widthIn(s.substr(0, s.find(' ', firstEnd + 1)), "Arial", 12, false), 200);

    // A word wider than the room is cut at the margin instead of looping.
    panel().cls();
    Locate(4, 3);
    // Sixty W's cannot fit in 160 pixels, so the wrap cuts the word and must produce at least two
    // texts.
    NonZemboWordWrap(std::string(60, 'W'));
    EXPECT_GE(panel().transcript().size(), 2u);
}

TEST_F(OffGridTest, OrdinaryFontColoursExponentsAndBreaks)
{
    NonZemboWordWrapSetup("", 1, 24, 40, 640, 0);
    Locate(4, 1);
    // The exponent becomes two texts, "2" and ".", after "x"; \\r draws "red" in red, and Chr(13)
    // starts "next" at the left margin one line down.
    NonZemboWordWraps("x^2.^ \\rred\\z\rnext");
    const auto &t = panel().transcript();
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0].text, "x");
    EXPECT_EQ(t[1].text, "2");
    // The exponent starts where "x" ends, measured in bold Times New Roman 24 because the setup's
    // second argument is 1.
    EXPECT_EQ(t[1].x, 16 + platform::CInt(widthIn("x", "Times New Roman", 24, true)));
    EXPECT_EQ(t[1].y, t[0].y);
    EXPECT_EQ(t[2].text, ".");
    EXPECT_EQ(t[3].text, " ");
    EXPECT_EQ(t[4].text, "red");
    EXPECT_EQ(t[4].color, platform::colors::Red);
    EXPECT_EQ(t[5].text, "next");
    EXPECT_EQ(t[5].x, 40);
    EXPECT_EQ(t[5].y, 55 + gNonZemboLineHeight);
    // The colour and the nested-wrap counter must be back at rest after the call.
    EXPECT_EQ(panel().foreColor(), gForeColor);
    EXPECT_EQ(gWrapNested, 0);
}

TEST_F(OffGridTest, OrdinaryFontNeedsItsSetup)
{
    // The threadsafe style runs the death test in a freshly started copy of the test binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Without the setup the wrap exits with status 1 and a message that names the missing call.
    EXPECT_EXIT(NonZemboWordWrap("text"), ::testing::ExitedWithCode(1),
                "but haven't called NonZemboWordWrapSetup");
}

TEST_F(OffGridTest, BoxedParagraphContinuesAtTheCursor)
{
    // Row 5, column 3 is pixel 48, 80.
    Locate(5, 3);
    // With x and y at -1 the writer continues from the cursor; margin goes in as -2 and comes back
    // as 32.
    double x = -1, y = -1, margin = -2;
    std::string text = "one  two\rthree";
    PrintWrappedInBox(frmPR().pnlLesson, text, x, y, margin, 20, 30, 0, 0, platform::colors::Yellow,
                      "Arial", 1, 16);
    // The text is rewritten in place: doubled blanks collapse to one, each word gets a trailing
    // blank and Chr(13) is padded on both sides.
    EXPECT_EQ(text, "one two \r three");
    EXPECT_DOUBLE_EQ(margin, 32);
    // Each word is its own text; after the break the line starts at x 20, the left-edge argument,
    // 30 pixels lower, which matches the 30 passed in.
    const std::vector<Text> expected = {
        {"one ", 48, 80}, {"two ", 48 + platform::CInt(widthIn("one ", "Arial", 16, true)), 80},
        {"three ", 20, 110}};
    EXPECT_EQ(texts(panel()), expected);
    EXPECT_EQ(gCurX, platform::CInt(20 + widthIn("three ", "Arial", 16, true)));
    EXPECT_EQ(gCurY, 110);
    // Afterwards the writer restores the lesson font and colour.
    EXPECT_EQ(panel().font().name, "Courier New");
    EXPECT_EQ(panel().font().size, 20);
    EXPECT_EQ(panel().foreColor(), White);
}

TEST_F(OffGridTest, BoxedParagraphSkipsLinesAndCentres)
{
    platform::PictureBox &box = frmPR().picCommentBox(1);
    // At 15 twips per pixel this is 200 by 204 pixels.
    box.move(0, 0, 3000, 3000 + 60); // 200 x 204 pixels, 200 high inside a sunken edge or not
    platform::Surface &s = box.surface();
    s.setCurrentY(10);
    double x = -2, y = -2, margin = 0;
    std::string text = "word";
    // With x and y at -2, the current y at 10 and a step of 20, the word lands at y 50, two steps
    // down, at the left edge 5.
    PrintWrappedInBox(box, text, x, y, margin, 5, 20, 0, 0, 0, "Arial", 0, 10);
    ASSERT_EQ(s.transcript().size(), 1u);
    EXPECT_EQ(s.transcript()[0].x, 5);
    EXPECT_EQ(s.transcript()[0].y, 50);

    s.cls();
    const double h = s.scaleHeight();
    double cx = 5, cy = 0, cm = 0;
    std::string three = "aaaa bbbb cccc";
    // This is the width of one word with its blank; if two of them plus the left edge don't fit,
    // each word needs a line of its own.
    const double wide = widthIn("aaaa ", "Arial", 10, false);
    // Room for one word per line: three lines of step 20.
    box.surface().setScale(0, 0, s.width(), h);
    std::string saved = three;
    // With these arguments the block is centred: three lines of 20 make 60 pixels, placed at 4 +
    // (h - 60) / 2 when only one word fits on each line.
    PrintWrappedInBox(box, three, cx, cy, cm, 5, 20, -1, 4, 0, "Arial", 0, 10);
    (void)saved;
    const auto &t = s.transcript();
    ASSERT_GE(t.size(), 3u);
    if (wide * 2 + 5 > s.scaleWidth()) {
        EXPECT_EQ(t[0].y, platform::CInt(4 + (h - 60) / 2));
    }
    EXPECT_EQ(t[0].x, 5);
    EXPECT_EQ(t[0].color, 0u); // only the visible pass is written
}

TEST_F(OffGridTest, StringWriterForAnyBoxDrawsItsCodes)
{
    platform::PictureBox &box = frmPR().picGraph2D(1);
    // 4500 by 3000 twips is 300 by 200 pixels, and the scale is set to pixels so positions compare
    // directly.
    box.move(0, 0, 4500, 3000);
    platform::Surface &s = box.surface();
    s.setScale(0, 0, s.width(), s.height());
    platform::Font f;
    f.name = "Arial";
    f.size = 16;
    s.setFont(f);
    s.setForeColor(0);
    s.setFillStyle(platform::FillStyle::Solid);
    s.setDrawWidth(3);
    // W, the width of "A", sets the room given to the pi symbol.
    const double W = s.textWidth("A");
    double x = 10, y = 40;
    // Chr(249) is drawn as lines rather than text, so only "x" and "2" reach the transcript, with
    // "2" placed 1.1 W after the end of "x".
    ovTextOutPic(box, "x" + Chr(249) + "2", x, y);
    const auto &t = s.transcript();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "x");
    EXPECT_EQ(t[0].x, 10);
    const double piAt = 10 + s.textWidth("x");
    EXPECT_EQ(t[1].x, platform::CInt(piAt + 1.1 * W));
    // x is passed by reference and comes back at the end of the last text, while y is unchanged.
    EXPECT_DOUBLE_EQ(x, piAt + 1.1 * W + s.textWidth("2"));
    EXPECT_DOUBLE_EQ(y, 40);
    // The draw width and fill style used for the symbol are put back to what the caller had set.
    EXPECT_EQ(s.drawWidth(), 3);
    EXPECT_EQ(s.fillStyle(), platform::FillStyle::Solid);
    // The pi's crossbar runs 0.3 H above the writing position.
    const double H = std::fabs(s.textHeight("A"));
    EXPECT_EQ(s.pixel(platform::CInt(piAt + 0.5 * W), platform::CInt(40 - 0.3 * H)), 0u);

    s.cls();
    double x2 = 10, y2 = 40;
    // The colour and size given here apply only to this call, so the surface's font size and
    // colour are unchanged afterwards.
    ovTextOutPic(box, "iW" + Chr(145) + Chr(216), x2, y2, platform::colors::Red, 12);
    EXPECT_EQ(s.font().size, 16);
    EXPECT_EQ(s.foreColor(), 0u);
    const auto &t2 = s.transcript();
    ASSERT_EQ(t2.size(), 3u);
    EXPECT_EQ(t2[2].text, "2");
    EXPECT_EQ(t2[0].color, platform::colors::Red);
    EXPECT_EQ(s.fillStyle(), platform::FillStyle::Solid);
}

TEST_F(OffGridTest, RightAlignedTextEndsAtTheColumnEdge)
{
    std::string s = "say ~hi~";
    // Measured with the quotes in place of the tildes, as the writer sees the text.
    const double width = widthIn("say \"hi\"", "Arial", 14, true);
    ovPrintRightAligned(s, 5, 20, 3, platform::colors::Cyan, "Arial", 1, 14, std::string("!"));
    EXPECT_EQ(s, "say \"hi\"");
    const auto &t = panel().transcript();
    // The eight characters of "say \"hi\"" and the "!" suffix each come out as a separate text.
    ASSERT_EQ(t.size(), 9u);
    // The text ends at 21 * 16 = 336, the left edge of column 21, and y 83 is three pixels below
    // row 5's 80.
    EXPECT_EQ(t[0].x, platform::CInt(21 * 16 - width));
    EXPECT_EQ(t[0].y, 83);
    EXPECT_EQ(t[0].color, platform::colors::Cyan);
    EXPECT_EQ(t[8].text, "!");
    // The cursor ends on row 5, just after the suffix.
    EXPECT_EQ(gCurY, 80);
    EXPECT_EQ(gCurX, platform::CInt(t[8].x + widthIn("!", "Arial", 14, true)));
    EXPECT_EQ(panel().font().name, "Courier New");
    EXPECT_EQ(panel().foreColor(), White);

    panel().cls();
    std::string power = "x^2^";
    ovPrintRightAligned(power, 5, 20, 0, White, "Arial", 1, 14);
    const auto &p = panel().transcript();
    ASSERT_EQ(p.size(), 2u);
    // The exponent is drawn 4 pixels above its base, and the lesson size 20 is back afterwards.
    EXPECT_EQ(p[1].y, p[0].y - 4);
    EXPECT_EQ(panel().font().size, 20);
}

} // namespace
