// The lesson panel's markup printer: macros and escapes, colour runs, line breaks at blanks
// outside runs only, forced breaks, indent and narrow widths, and the row counters.

#include "tests/engine/text/text_fixture.h"

#include "engine/text/wordwrap.h"
#include "platform/basic.h"

using namespace texttest;
using platform::Chr;

namespace {

// Each test starts with the cursor at x 16, y 5. Characters are 16 pixels wide and rows are 25
// pixels apart, as the expected positions show.
class WordWrapTest : public TextTest {};

// Sub is the character that a backquote becomes, on both sides of a run.
const std::string Sub = Chr(250);

// The result is n copies of c, used to build lines of a known length.
std::string rep(char c, int n)
{
    return std::string(std::size_t(n), c);
}

// A number between backslashes becomes the character with that code, a tilde becomes a double
// quote, and uppercase macros expand to trig text. Lowercase codes and colour codes pass through
// unchanged.
TEST_F(WordWrapTest, ExpandsMacrosAndEscapes)
{
    const struct {
        std::string in, out;
    } table[] = {
        {"say ~hi~", "say \"hi\""},
        {"x`1`", "x" + Sub + "1" + Sub},
        {"a\\248\\b\\250\\\\129\\\\216\\\\249\\\\141\\", "a" + Chr(248) + "b" + Chr(250) + Chr(129) + Chr(216) + Chr(249) + Chr(141)},
        {"\\ST\\", "sin " + Chr(129)},
        {"\\TST\\", "\"sin " + Chr(129) + "\""},
        {"\\S2T\\", "sin^2^" + Chr(129)},
        {"\\T1MC2T\\", "\"1-cos^2^" + Chr(129) + "\""},
        {"\\TS2TPC2T\\", "\"sin^2^" + Chr(129) + " + cos^2^" + Chr(129) + "\""},
        {"\\st\\ \\r", "\\st\\ \\r"}, // case matters; colour codes stay for the colour split
        {"plain text", "plain text"},
    };
    for (const auto &t : table)
        EXPECT_EQ(ExpandTrigMacros(t.in), t.out) << t.in;
}

TEST_F(WordWrapTest, QuotedMacroPrintsQuotesAndTheta)
{
    WordWrap("\\TST\\");
    // Chr(129) appears in the transcript as "0" at x 96 = 16 + 5 * 16, after the five characters
    // of "\"sin ".
    const std::vector<Text> expected = {{"\"sin ", 16, 5}, {"0", 96, 5}, {"\"", 112, 5}};
    EXPECT_EQ(texts(panel()), expected);
    EXPECT_EQ(panel().pixel(96 + 8, 5 + 14), White); // the bar of the theta
}

TEST_F(WordWrapTest, ColourCodesMakeRuns)
{
    SetColor(platform::colors::Yellow);
    // Each colour code starts a new transcript entry. The \z code returns to yellow, the colour
    // set before the call, and afterwards both the panel and gForeColor are still yellow.
    WordWrap("\\rRed \\gGreen \\zback \\Bblue");
    const auto &t = panel().transcript();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].text, "Red ");
    EXPECT_EQ(t[0].color, platform::colors::Red);
    EXPECT_EQ(t[1].color, platform::colors::Green);
    EXPECT_EQ(t[2].color, platform::colors::Yellow); // z: the colour when the call began
    EXPECT_EQ(t[3].color, platform::colors::Blue);
    // "Red Green back " is 4 + 6 + 5 = 15 characters, so the blue run starts at 16 + 15 * 16.
    EXPECT_EQ(t[3].x, 16 + 15 * 16);
    EXPECT_EQ(panel().foreColor(), platform::colors::Yellow);
    EXPECT_EQ(gForeColor, platform::colors::Yellow);

    panel().cls();
    Locate(2, 1);
    WordWrap("plain");
    EXPECT_EQ(panel().transcript().at(0).color, platform::colors::Yellow);

    // A code at the very end has nothing to colour.
    panel().cls();
    Locate(2, 1);
    WordWrap("abc\\r");
    const std::vector<Text> expected = {{"abc", 16, 5}};
    EXPECT_EQ(texts(panel()), expected);
    EXPECT_EQ(panel().foreColor(), platform::colors::Yellow);
    // Nothing is printed for the trailing code, but the line still ends, moving the cursor down
    // one row from 5 to 30.
    EXPECT_EQ(gCurY, 30);
}

TEST_F(WordWrapTest, BreaksAtTheLastBlankThatFits)
{
    // 37 + 1 + 7 = 45 characters exceed the 40-column line, so the break falls at the blank. The
    // cursor then ends at the start of the row below, at y 55.
    const std::string s = rep('a', 37) + " " + rep('b', 7);
    WordWrap(s);
    const std::vector<Text> expected = {{rep('a', 37), 16, 5}, {rep('b', 7), 16, 30}};
    EXPECT_EQ(texts(panel()), expected);
    EXPECT_EQ(gCurX, 16);
    EXPECT_EQ(gCurY, 55);

    panel().cls();
    Locate(2, 1);
    // An indent of 4 starts continuation rows at 4 * 16 = 64. The first row is not indented, and
    // the indent flag is cleared afterwards.
    WordWrapIndent(s, 4);
    const std::vector<Text> indented = {{rep('a', 37), 16, 5}, {rep('b', 7), 64, 30}};
    EXPECT_EQ(texts(panel()), indented);
    EXPECT_EQ(gCurX, 16);
    EXPECT_EQ(gIndentOn, 0);
}

TEST_F(WordWrapTest, FinalBlankMayOverhangTheLine)
{
    // The trailing blank hangs past column 40 without forcing a break, which leaves the cursor at
    // 656. The next call then starts a new row.
    WordWraps(rep('a', 40) + " ");
    EXPECT_EQ(gCurX, 16 + 40 * 16);
    WordWraps("next");
    const std::vector<Text> expected = {{rep('a', 40), 16, 5}, {"next", 16, 30}};
    EXPECT_EQ(texts(panel()), expected);
}

TEST_F(WordWrapTest, RunsAndHardSpacesAreNeverBroken)
{
    // The blank inside the exponent run is no break point: the word goes to the next line whole.
    WordWrap(rep('a', 36) + " b^x y^");
    const std::vector<Text> expected = {
        {rep('a', 36), 16, 5}, {"b", 16, 30}, {"x", 32, 30}, {" ", 48, 30}, {"y", 64, 30}};
    EXPECT_EQ(texts(panel()), expected);

    panel().cls();
    Locate(2, 1);
    // Chr(255) prints as a blank but is never a break point, so "b cd" moves to the next row as
    // one word.
    WordWrap(rep('a', 36) + " b" + Chr(255) + "cd");
    const std::vector<Text> hard = {{rep('a', 36), 16, 5}, {"b", 16, 30}, {" ", 32, 30}, {"cd", 48, 30}};
    EXPECT_EQ(texts(panel()), hard);
}

TEST_F(WordWrapTest, ColourRunInsideAWordKeepsTheWordTogether)
{
    // The \z code inside the word returns the exponent to white, the panel's starting colour.
    WordWrap(rep('a', 36) + " \\rx\\z^2^ more");
    const auto &t = panel().transcript();
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[0].text, rep('a', 36) + " ");
    EXPECT_EQ(t[1].text, "x");
    EXPECT_EQ(t[1].x, 16);
    EXPECT_EQ(t[1].y, 30);
    EXPECT_EQ(t[1].color, platform::colors::Red);
    EXPECT_EQ(t[2].text, "2");
    EXPECT_EQ(t[2].x, 32);
    EXPECT_EQ(t[2].color, White);
}

TEST_F(WordWrapTest, ForcedBreaks)
{
    // The row goes from 5 to 30 for the text's line end, then to 55 for the \r.
    WordWrap("abc\r");
    EXPECT_EQ(gCurY, 55); // the text's row, then one empty row

    panel().cls();
    Locate(2, 1);
    // WordWraps ends without a newline, so the cursor stays just after "def", at 16 + 3 * 16 = 64
    // on row 30.
    WordWraps("abc\rdef");
    const std::vector<Text> expected = {{"abc", 16, 5}, {"def", 16, 30}};
    EXPECT_EQ(texts(panel()), expected);
    EXPECT_EQ(gCurX, 64);
    EXPECT_EQ(gCurY, 30);
    EXPECT_EQ(gNoNewLine, 0);
    EXPECT_EQ(gWrapNested, 0);
}

TEST_F(WordWrapTest, NarrowWidthsAndExtraSpacing)
{
    // 30 + 1 + 10 = 41 characters exceed 38 columns, so the text splits into two rows.
    const std::string s = rep('a', 30) + " " + rep('b', 10);
    WordWrap38(s);
    EXPECT_EQ(panel().transcript().at(1).y, 30);
    EXPECT_EQ(gNarrowOn, 0);

    panel().cls();
    Locate(2, 1);
    // With a width of 10 from indent 3, "one two" fits on the first row. Each later word starts at
    // 3 * 16 = 48.
    WordWrapIndentNarrow("one two three four", 3, 10);
    const std::vector<Text> expected = {{"one two", 16, 5}, {"three", 48, 30}, {"four", 48, 55}};
    EXPECT_EQ(texts(panel()), expected);
    EXPECT_EQ(gNarrowOn, 0);
    EXPECT_EQ(gIndentOn, 0);

    panel().cls();
    Locate(2, 1);
    // Five extra pixels make rows 30 apart, so the second row falls at 35 and the cursor ends at
    // 65.
    gExtraLineSpacing = 5;
    WordWrap(s);
    EXPECT_EQ(panel().transcript().at(1).y, 35);
    EXPECT_EQ(gCurY, 65);
}

TEST_F(WordWrapTest, RowCounterDrawsNothing)
{
    // The counters only measure. The cursor is back at the spot Locate(6, 3) gave, x 48 and y 105,
    // and every panel pixel is still blue.
    Locate(6, 3);
    EXPECT_FLOAT_EQ(WordWrapRows("short"), 1.0f);
    EXPECT_FLOAT_EQ(WordWrapRows(rep('a', 30) + " " + rep('b', 20)), 2.0f);
    EXPECT_FLOAT_EQ(WordWrap38Rows(rep('a', 30) + " " + rep('b', 7)), 2.0f);
    EXPECT_TRUE(panel().transcript().empty());
    EXPECT_EQ(countColor(0, 0, panel().width(), panel().height(), Blue),
              panel().width() * panel().height());
    EXPECT_EQ(gCurX, 48);
    EXPECT_EQ(gCurY, 105);
    EXPECT_EQ(gMeasureOnly, 0);
}

TEST_F(WordWrapTest, WordLongerThanTheLineIsBrokenAtTheLineEnd)
{
    // A 50-character word cannot break at a blank, so it is cut at column 40. The last 10
    // characters continue on the next row.
    WordWrap(rep('x', 50) + " end");
    const std::vector<Text> expected = {{rep('x', 40), 16, 5}, {rep('x', 10) + " end", 16, 30}};
    EXPECT_EQ(texts(panel()), expected);

    // An exponent run longer than the line is closed at the cut and reopened.
    panel().cls();
    Locate(2, 1);
    // Each digit of the run becomes its own transcript entry. The eleventh digit opens the second
    // row at x 16.
    WordWrapNarrow("^" + rep('1', 12) + "^", 10);
    EXPECT_EQ(panel().transcript().size(), 12u);
    EXPECT_EQ(panel().transcript().at(10).x, 16);
    EXPECT_EQ(panel().transcript().at(10).y, 30);
}

// Here c is the start column, w the width, and gWrapNext the text that follows s. The table pins
// the results: -1 when s fits, -2 when it overflows or fills the line while the next text
// continues the word, -3 when a trailing blank is what overflows, and otherwise the zero-based
// index of the last blank outside runs.
TEST_F(WordWrapTest, FindWrapPointResults)
{
    const struct {
        int c, w;
        std::string s, next;
        int result;
    } table[] = {
        {1, 40, "short", "", -1},
        {41, 40, "a", "", -2},
        {1, 10, "abcdefghij", "", -1},
        {1, 10, "abcdefghij", "kl m", -2},
        {1, 10, "abcd efghij", "kl", 4},
        {1, 10, "abcdefghij ", "", -3},
        {1, 10, "abc de^f g^hij", "", 3},
        {5, 10, "abcdefghijk", "", -2},
        {1, 10, " abcdefghijk", "", 0},
    };
    for (const auto &t : table) {
        gWrapNext = t.next;
        EXPECT_EQ(FindWrapPoint(t.c, t.w, t.s), t.result) << "\"" << t.s << "\" from " << t.c;
    }
    gWrapNext.clear();
    // Blanks inside ^ runs and Sub runs become X, while blanks outside the runs stay.
    EXPECT_EQ(MaskExponentBlanks("a b^c d^ e" + Sub + "f g" + Sub), "a b^cXd^ e" + Sub + "fXg" + Sub);
}

TEST_F(WordWrapTest, ErrorsEndTheProgram)
{
    // Each error ends the process with code 1. The cases are a width of 9, the unknown code \q,
    // and a colour code inside an exponent run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(WordWrapNarrow("text", 9), ::testing::ExitedWithCode(1), "The value of wid is too small");
    EXPECT_EXIT(WordWrap("bad \\q colour"), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(WordWrap("x^2 \\r y^"), ::testing::ExitedWithCode(1), "ovPrintExponentExpression");
}

} // namespace
