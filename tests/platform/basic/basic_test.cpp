// The BASIC number and string primitives: rounding, number texts, Val, 1-based string
// positions, Windows-1252 case mapping, and the calls that end the program.

#include "platform/basic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The fixture exists so that every death test in it uses the threadsafe style, which runs each
// checked statement in a newly started copy of the program.
class BasicDeathTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// CInt rounds to the nearest integer and breaks exact halves toward the even neighbour: 2.5 gives
// 2, 3.5 gives 4 and -2.5 gives -2. The result must fit 16 bits, so 32767.4 and -32768.5 (which
// rounds to even -32768) are the extremes kept.
TEST(Basic, CIntRoundsHalvesToEven)
{
    const std::vector<std::pair<double, int>> cases = {
        {0.5, 0},      {1.5, 2},        {2.5, 2},         {3.5, 4},     {-0.5, 0},
        {-1.5, -2},    {-2.5, -2},      {2.4999, 2},      {2.5001, 3},  {-3.7, -4},
        {32767.4, 32767}, {-32768.5, -32768}, {12.0, 12}, {0.0, 0},
    };
    for (const auto &[x, expected] : cases)
        EXPECT_EQ(CInt(x), expected) << "CInt(" << x << ")";
}

// CLng uses the same half-to-even rule over 32 bits. The minimum is written as -2147483647 - 1
// because the literal 2147483648 does not fit an int.
TEST(Basic, CLngRoundsHalvesToEvenOver32Bits)
{
    EXPECT_EQ(CLng(2.5), 2);
    EXPECT_EQ(CLng(-3.5), -4);
    EXPECT_EQ(CLng(100000.5), 100000);
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    EXPECT_EQ(CLng(-2147483648.0), -2147483647 - 1);
}

// Int floors toward minus infinity and Fix drops the fraction toward zero. They differ only for
// negative values that are not whole: -2.5 gives -3 and -2.
TEST(Basic, IntFloorsAndFixTruncates)
{
    struct Case {
        double x, intValue, fixValue;
    };
    const std::vector<Case> cases = {
        {-2.5, -3, -2}, {2.5, 2, 2}, {-0.1, -1, 0}, {7.0, 7, 7}, {-7.0, -7, -7}, {0.999, 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Int(c.x), c.intValue) << "Int(" << c.x << ")";
        EXPECT_EQ(Fix(c.x), c.fixValue) << "Fix(" << c.x << ")";
    }
    // Int keeps its argument's type, so a float goes in and a float comes out.
    EXPECT_EQ(Int(-2.5f), -3.0f);
    EXPECT_EQ(Int(9), 9);
    EXPECT_EQ(Sgn(-4.5), -1);
    EXPECT_EQ(Sgn(0), 0);
    EXPECT_EQ(Sgn(3), 1);
    EXPECT_EQ(Abs(-4.5), 4.5);
}

// Val reads the longest number at the start of the text. Blanks and tabs are skipped anywhere
// inside it ("1 2 3" is 123, "- 5" is -5), and reading stops at the first character that cannot
// continue the number ("1,000" is 1, and "1.2.3" stops at its second point). D works as an
// exponent letter like E, and an unfinished exponent is ignored. &H reads hex and &O or a bare &
// reads octal. Up to four hex digits are read as a signed 16-bit value (&HFFFF is -1), and longer
// ones as 32-bit.
TEST(Basic, ValReadsTheLeadingNumber)
{
    const std::vector<std::pair<std::string, double>> cases = {
        {"12abc", 12},   {"", 0},          {"abc", 0},        {"  -3.5", -3.5},
        {"1 2 3", 123},  {"\t42", 42},     {"- 5", -5},       {"+7", 7},
        {".5", 0.5},     {"-.5", -0.5},    {"1.2.3", 1.2},    {"1,000", 1},
        {"3-4", 3},      {"1.5E3", 1500},  {"1.5e+3x", 1500}, {"2D2", 200},
        {"1E-2", 0.01},  {"1e", 1},        {"4E+", 4},        {"&HFF", 255},
        {"&hff", 255},   {"&HFFFF", -1},   {"&H10000", 65536}, {"&HFFFFFFFF", -1},
        {"&O17", 15},    {"&17", 15},      {"&H", 0},         {"007", 7},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_DOUBLE_EQ(Val(text), expected) << "Val(\"" << text << "\")";
}

// NumStr shows at most 15 significant digits and drops the zero before the point. It switches to E
// notation with a sign and at least two exponent digits from 1E+15 upward and below .0001.
// Rounding to 15 digits is why 0.1 + 0.2 prints as .3, and -0.0 prints as "0".
TEST(Basic, NumberTextsOfDoubles)
{
    struct Case {
        double x;
        const char *numStr;
    };
    const std::vector<Case> cases = {
        {5, "5"},
        {-5, "-5"},
        {0, "0"},
        {-0.0, "0"},
        {2.5, "2.5"},
        {0.5, ".5"},
        {-0.5, "-.5"},
        {1.0 / 3.0, ".333333333333333"},
        {2.0 / 3.0, ".666666666666667"},
        {0.1 + 0.2, ".3"},
        {-1234.5, "-1234.5"},
        {123456.789, "123456.789"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {1e16, "1E+16"},
        {-2.5e20, "-2.5E+20"},
        {1.23456789012345678e20, "1.23456789012346E+20"},
        {1e100, "1E+100"},
        {0.0001, ".0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {-1.5e-7, "-1.5E-07"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NumStr(c.x), c.numStr) << "NumStr(" << c.x << ")";
        // Str is NumStr with a leading blank standing where the minus sign would be for values
        // that are not negative.
        const std::string str = c.numStr[0] == '-' ? c.numStr : std::string(" ") + c.numStr;
        EXPECT_EQ(Str(c.x), str) << "Str(" << c.x << ")";
    }
}

// A float prints with seven significant digits, so 12345678 already needs E notation.
TEST(Basic, NumberTextsOfSinglesUseSevenDigits)
{
    const std::vector<std::pair<float, const char *>> cases = {
        {1.0f / 3.0f, ".3333333"}, {2.0f / 3.0f, ".6666667"}, {0.1f, ".1"},
        {2.5f, "2.5"},             {1234567.0f, "1234567"},   {12345678.0f, "1.234568E+07"},
        {-0.5f, "-.5"},            {1.5e-7f, "1.5E-07"},
    };
    for (const auto &[x, expected] : cases)
        EXPECT_EQ(NumStr(x), expected) << "NumStr(" << x << "f)";
    EXPECT_EQ(Str(0.5f), " .5");
    // A double rounded once to seven digits: no tail where singles' arithmetic leaves one.
    EXPECT_EQ(NumStr(24.0f * (24.0f / 80.0f * 100.0f)), "720.0001");
    // The same formula computed in doubles is rounded only at the end, so it gives 720 where the
    // float chain above gave 720.0001.
    EXPECT_EQ(NumStrSingle(24.0 * (24.0 / 80.0 * 100.0)), "720");
    EXPECT_EQ(NumStr(57.0f / (57.0f / 95.0f * 100.0f)), ".9499999");
    EXPECT_EQ(NumStrSingle(57.0 / (57.0 / 95.0 * 100.0)), ".95");
    EXPECT_EQ(NumStrSingle(1.0 / 3.0), ".3333333");
    EXPECT_EQ(NumStrSingle(12345678.0), "1.234568E+07");
}

TEST(Basic, NumberTextsOfWholeNumbers)
{
    EXPECT_EQ(Str(5), " 5");
    EXPECT_EQ(Str(-5), "-5");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(NumStr(5), "5");
    EXPECT_EQ(NumStr(-32768), "-32768");
    EXPECT_EQ(NumStr(2147483647L), "2147483647");
}

TEST(Basic, FormatPadsAndRounds)
{
    struct Case {
        double x;
        const char *pattern;
        const char *expected;
    };
    const std::vector<Case> cases = {
        {7, "00", "07"},          {7, "000", "007"},        {123, "00", "123"},
        {0, "00", "00"},          {-7, "00", "-07"},        {2.5, "0", "3"},
        {3.5, "0", "4"},          {-2.5, "0", "-3"},        {1.005, "0.00", "1.01"},
        {3.14159, "0.00", "3.14"}, {9.999, "0.00", "10.00"}, {0.5, "#.##", ".5"},
        {0.5, "0.##", "0.5"},     {12, "#", "12"},          {45, "Page 0", "Page 45"},
        {4.2, "0.0 cm", "4.2 cm"}, {-0.4, "0", "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Format(c.x, c.pattern), c.expected)
            << "Format(" << c.x << ", \"" << c.pattern << "\")";
    EXPECT_EQ(Format(7, "00"), "07");
    // Without a pattern: the general number, with the zero before the point.
    EXPECT_EQ(Format(0.5), "0.5");
    EXPECT_EQ(Format(-0.5), "-0.5");
    EXPECT_EQ(Format(-8), "-8");
    EXPECT_EQ(Format(64.0), "64");
}

// Chr and Asc are inverses over every byte code from 0 to 255, and Asc looks only at the first
// character.
TEST(Basic, ChrAndAscCoverAllByteCodes)
{
    for (int code = 0; code <= 255; ++code) {
        const std::string s = Chr(code);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(Asc(s), code);
    }
    EXPECT_EQ(Chr(65), "A");
    EXPECT_EQ(Asc("Hello"), 72);
}

// Positions are 1-based, and asking past the end gives an empty or shortened text rather than an
// error. InStr finds an empty search text at the start position, and gives 0 when the search
// starts past the last character.
TEST(Basic, PositionsAreOneBased)
{
    EXPECT_EQ(Mid("Hello", 2, 3), "ell");
    EXPECT_EQ(Mid("Hello", 4), "lo");
    EXPECT_EQ(Mid("Hello", 4, 10), "lo");
    EXPECT_EQ(Mid("Hello", 6), "");
    EXPECT_EQ(Mid("Hello", 9, 2), "");
    EXPECT_EQ(Mid("Hello", 1, 0), "");
    EXPECT_EQ(Left("Hello", 2), "He");
    EXPECT_EQ(Left("Hi", 5), "Hi");
    EXPECT_EQ(Left("Hi", 0), "");
    EXPECT_EQ(Right("Hello", 3), "llo");
    EXPECT_EQ(Right("Hi", 5), "Hi");
    EXPECT_EQ(Len("Hello"), 5);
    EXPECT_EQ(Len(""), 0);

    struct Case {
        int start;
        const char *s, *find;
        int expected;
    };
    const std::vector<Case> cases = {
        {1, "Hello", "l", 3}, {4, "Hello", "l", 4}, {5, "Hello", "l", 0}, {1, "Hello", "z", 0},
        {1, "Hello", "lo", 4}, {1, "Hello", "", 1}, {3, "Hello", "", 3}, {1, "", "a", 0},
        {6, "Hello", "o", 0},  {1, "a^b^c", "^", 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(InStr(c.start, c.s, c.find), c.expected)
            << "InStr(" << c.start << ", \"" << c.s << "\", \"" << c.find << "\")";
    EXPECT_EQ(InStr("Hello", "l"), 3);
}

TEST(Basic, CaseMappingCoversWindows1252Letters)
{
    EXPECT_EQ(UCase("abc xyz 123"), "ABC XYZ 123");
    EXPECT_EQ(LCase("ABC XYZ 123"), "abc xyz 123");
    // e acute, a grave, o diaeresis, s caron, oe, z caron, y diaeresis
    EXPECT_EQ(UCase("\xE9\xE0\xF6\x9A\x9C\x9E\xFF"), "\xC9\xC0\xD6\x8A\x8C\x8E\x9F");
    EXPECT_EQ(LCase("\xC9\xC0\xD6\x8A\x8C\x8E\x9F"), "\xE9\xE0\xF6\x9A\x9C\x9E\xFF");
    // Division and multiplication signs and sharp s are not letters with a case partner.
    EXPECT_EQ(UCase("\xF7\xDF"), "\xF7\xDF");
    EXPECT_EQ(LCase("\xD7"), "\xD7");
}

// Only the blank character is trimmed: tabs stay, and so does byte 255.
TEST(Basic, TrimRemovesBlanksOnly)
{
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(LTrim("  a b  "), "a b  ");
    EXPECT_EQ(RTrim("  a b  "), "  a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim(" \xFF "), "\xFF");
}

// String repeats one character, given either as a code or as the first character of a text, so
// "ab" gives "aaa".
TEST(Basic, RepeatedCharacters)
{
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(Space(0), "");
    EXPECT_EQ(String(3, '*'), "***");
    EXPECT_EQ(String(2, 255), "\xFF\xFF");
    EXPECT_EQ(String(3, "ab"), "aaa");
}

TEST(Basic, SwapExchangesValues)
{
    int a = 1, b = 2;
    Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    std::string s = "x", t = "yz";
    Swap(s, t);
    EXPECT_EQ(s, "yz");
    EXPECT_EQ(t, "x");
}

TEST_F(BasicDeathTest, ImpossibleCallsEndTheProgramNamingTheRoutine)
{
    EXPECT_EXIT(CInt(32767.5), ::testing::ExitedWithCode(1), "Overflow in CInt");
    EXPECT_EXIT(CInt(-32769.0), ::testing::ExitedWithCode(1), "Overflow in CInt");
    EXPECT_EXIT(CLng(2147483647.5), ::testing::ExitedWithCode(1), "Overflow in CLng");
    EXPECT_EXIT(Chr(256), ::testing::ExitedWithCode(1), "Chr\\(256\\)");
    EXPECT_EXIT(Chr(-1), ::testing::ExitedWithCode(1), "Chr\\(-1\\)");
    EXPECT_EXIT(Asc(""), ::testing::ExitedWithCode(1), "Asc");
    // Mid needs a start of at least 1 and a length that is not negative; start 0 is refused rather
    // than treated as 1.
    EXPECT_EXIT(Mid("abc", 0, 1), ::testing::ExitedWithCode(1), "Mid");
    EXPECT_EXIT(Mid("abc", 0), ::testing::ExitedWithCode(1), "Mid");
    EXPECT_EXIT(Mid("abc", 1, -1), ::testing::ExitedWithCode(1), "Mid");
    EXPECT_EXIT(Left("abc", -1), ::testing::ExitedWithCode(1), "Left");
    EXPECT_EXIT(Right("abc", -1), ::testing::ExitedWithCode(1), "Right");
    EXPECT_EXIT(InStr(0, "abc", "a"), ::testing::ExitedWithCode(1), "InStr");
    EXPECT_EXIT(Space(-1), ::testing::ExitedWithCode(1), "Space");
}

} // namespace
