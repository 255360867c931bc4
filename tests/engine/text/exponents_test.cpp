// Raised exponents and lowered subscripts: each character keeps its own cell, only its size and
// its place inside the cell change; marked-up strings are cut into plain, raised and lowered
// pieces.

#include "tests/engine/text/text_fixture.h"

#include "engine/text/exponents.h"
#include "platform/basic.h"

using namespace texttest;

namespace {

// Uses the text fixture's lesson panel, where Locate(5, 3) puts the cursor at 48, 80, the starting
// point of every case here.
class ExponentsTest : public TextTest {
};

// Sub is the single byte 0xFA that opens and closes a lowered run, as ^ does for a raised one.
const std::string Sub(1, '\xFA');

TEST_F(ExponentsTest, ExponentExpressionKeepsOneCellPerCharacter)
{
    Locate(5, 3);
    // Each character takes one 16-pixel cell, so "x^5^" moves the cursor two cells, to 80. The
    // size only changes how the raised digit is drawn, and the panel font is 20 again afterwards.
    ovPrintExponentExpression("x^5^", 14);
    const std::vector<Text> expected = {{"x", 48, 80}, {"5", 64, 80}};
    EXPECT_EQ(texts(panel()), expected);
    EXPECT_EQ(gCurX, 80);
    EXPECT_EQ(gCurY, 80);
    EXPECT_EQ(panel().font().size, 20);

    panel().cls();
    Locate(5, 3);
    ovPrintExponentExpression("(5^2^)^4^", 12);
    // Size 12 stands 0.3 row higher: 80 - 7.5 is 72.5, rounded to the even 72.
    const std::vector<Text> pieces = {{"(5", 48, 80}, {"2", 80, 72}, {")", 96, 80}, {"4", 112, 72}};
    EXPECT_EQ(texts(panel()), pieces);
    // Five cells, for "(", "5", "2", ")" and "4": 48 + 5 x 16 = 128.
    EXPECT_EQ(gCurX, 48 + 5 * 16);
}

TEST_F(ExponentsTest, PlacementBySizeAndCharacter)
{
    // Each row prints one character at the given size and checks where it lands. The cursor always
    // moves one cell, to 64, and stays at y 80. Sizes 11 and 13 shift nothing.
    const struct {
        int size;
        bool subscript;
        std::string ch;
        int x, y; // from row 5, column 3 (48, 80)
    } table[] = {
        {15, false, "2", 48, 78},  {15, true, "2", 48, 95},  {14, false, "2", 48, 80},
        {14, false, ".", 49, 78},  {14, true, "2", 50, 98},  {14, true, ".", 49, 95},
        {12, false, "2", 48, 72},  {12, true, "2", 48, 90},  {10, false, "2", 49, 81},
        {10, false, ".", 49, 78},  {10, true, "2", 49, 99},  {10, true, ".", 49, 95},
        {14, false, "p", 51, 80},  {14, true, "p", 50, 98},  {11, false, "2", 48, 80},
        {13, true, "2", 48, 80},
    };
    for (const auto &t : table) {
        panel().cls();
        Locate(5, 3);
        if (t.subscript)
            ovPrintSubscript1(t.ch, t.size);
        else
            ovPrintExponent1(t.ch, t.size);
        const std::vector<Text> expected = {{t.ch, t.x, t.y}};
        EXPECT_EQ(texts(panel()), expected)
            << "size " << t.size << (t.subscript ? " subscript " : " exponent ") << t.ch;
        EXPECT_EQ(gCurX, 64);
        EXPECT_EQ(gCurY, 80);
        EXPECT_EQ(panel().font().size, 20);
    }
}

TEST_F(ExponentsTest, ExponentOfTwoCharactersAndRowOffset)
{
    Locate(5, 3);
    // Two characters take two cells, and GetCurPos reads column 3 + 2 = 5 back from the cursor.
    ovPrintExponent1("10", 12);
    const std::vector<Text> expected = {{"1", 48, 72}, {"0", 64, 72}};
    EXPECT_EQ(texts(panel()), expected);
    GetCurPos();
    EXPECT_FLOAT_EQ(gRow, 5);
    EXPECT_FLOAT_EQ(gCol, 5);

    panel().cls();
    Locate(5, 3);
    // The offset 0.5 adds 12.5 pixels: the raised 2 goes from 80 to 92.5, which rounds to the even
    // 92, and the lowered k goes from 98 to 110.5, which rounds to 110.
    ovPrintExponentExpression("a^2^b" + Sub + "k" + Sub, 14, 0.5);
    // The offset moves the raised and lowered characters, not the plain ones.
    const std::vector<Text> moved = {{"a", 48, 80}, {"2", 64, 92}, {"b", 80, 80}, {"k", 98, 110}};
    EXPECT_EQ(texts(panel()), moved);
}

TEST_F(ExponentsTest, RaisedDotsStandHigherAndFurtherRight)
{
    Locate(5, 3);
    // The raised dot stands one pixel right of its cell at 80 and two pixels above the row, at 78.
    ovPrintExponentExpression("a ^.^ b", 14);
    const std::vector<Text> expected = {{"a ", 48, 80}, {".", 81, 78}, {" b", 96, 80}};
    EXPECT_EQ(texts(panel()), expected);
}

TEST_F(ExponentsTest, SubscriptLetterAndEmptyText)
{
    Locate(5, 3);
    ovPrintExponentExpression(Sub + "n" + Sub, 14);
    const std::vector<Text> expected = {{"n", 50, 98}};
    EXPECT_EQ(texts(panel()), expected);
    EXPECT_EQ(gCurX, 64);

    panel().cls();
    Locate(5, 3);
    // Empty text prints nothing and leaves the cursor at 48.
    ovPrintExponentExpression("", 14);
    EXPECT_TRUE(panel().transcript().empty());
    EXPECT_EQ(gCurX, 48);
}

TEST_F(ExponentsTest, MarkChecksAndStripping)
{
    // CheckExponentMarks returns -1 when every ^ and Sub mark pairs up with no run inside another,
    // and 0 otherwise. Empty text and two runs in a row count as paired.
    const struct {
        std::string s;
        int ok;
    } table[] = {
        {"x^2^", -1},           {"x^2", 0},     {"a" + Sub + "1" + Sub, -1},
        {"^a" + Sub + "b" + Sub + "^", 0},      {Sub + "^2^" + Sub, 0},
        {"", -1},               {"^1^^2^", -1}, {"x" + Sub, 0},
    };
    for (const auto &t : table)
        EXPECT_EQ(CheckExponentMarks(t.s), t.ok) << t.s;
    EXPECT_EQ(StripExponentMarks("x^2^ + y" + Sub + "1" + Sub), "x2 + y1");
}

TEST_F(ExponentsTest, UnbalancedMarksEndTheProgramWithTheMessage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The marks are checked before anything is printed, and a failed check ends the program with
    // exit code 1 and the message.
    EXPECT_EXIT(ovPrintExponentExpression("x^2", 14), ::testing::ExitedWithCode(1),
                "supplied to SUB ovPrintExponentExpression");
    EXPECT_EXIT(ovPrintExponentExpression("^a" + Sub + "b" + Sub + "^", 14),
                ::testing::ExitedWithCode(1), "incorrect number of");
    // Two runs in a row leave an empty piece: a script error, ended without a message.
    EXPECT_EXIT(ovPrintExponentExpression("x^2^^3^", 14), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(ovPrintExponentExpression("x^2^" + Sub + "k" + Sub, 14), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(ovPrintExponent1("2", 16), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(ovPrintSubscript1("2", 9), ::testing::ExitedWithCode(1), "");
}

} // namespace
