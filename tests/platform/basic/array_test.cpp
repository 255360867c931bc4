// Bounds-checked arrays keep their documented bounds and end the program on a bad index.

#include "platform/array.h"

#include <gtest/gtest.h>

#include <string>

using platform::Array;
using platform::Array2;

namespace {

// Array takes an inclusive lower and upper bound and an optional name, so its size is ubound -
// lbound + 1: bounds 1 to 5 give 5 and 0 to 30 give 31. Elements start at their default value (0
// for int), and an element is indexed with parentheses.
TEST(Array, KeepsItsDocumentedBounds)
{
    Array<int> seeds(1, 5, "gRandomSeeds");
    EXPECT_EQ(seeds.lbound(), 1);
    EXPECT_EQ(seeds.ubound(), 5);
    EXPECT_EQ(seeds.size(), 5);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(seeds(i), 0);
    for (int i = 1; i <= 5; ++i)
        seeds(i) = i * 10;
    int sum = 0;
    // The range-for visits all five elements: 10 + 20 + 30 + 40 + 50 = 150.
    for (int v : seeds)
        sum += v;
    EXPECT_EQ(sum, 150);
    EXPECT_EQ(seeds(5), 50);

    Array<std::string> parts(0, 30);
    parts(0) = "first";
    parts(30) = "last";
    EXPECT_EQ(parts(0), "first");
    EXPECT_EQ(parts(30), "last");
    EXPECT_EQ(parts.size(), 31);
}

TEST(Array, TwoDimensionsAreIndependent)
{
    // Each dimension keeps its own bounds. Because i * 100 + j gives every cell a distinct value,
    // a cell that aliased another would show up in the read-back.
    Array2<int> grid(1, 20, 0, 20, "gProgressCode");
    for (int i = 1; i <= 20; ++i)
        for (int j = 0; j <= 20; ++j)
            grid(i, j) = i * 100 + j;
    for (int i = 1; i <= 20; ++i)
        for (int j = 0; j <= 20; ++j)
            ASSERT_EQ(grid(i, j), i * 100 + j);
    EXPECT_EQ(grid.lbound(1), 1);
    EXPECT_EQ(grid.ubound(1), 20);
    EXPECT_EQ(grid.lbound(2), 0);
    EXPECT_EQ(grid.ubound(2), 20);
}

TEST(Array, RedimEraseAndPreserve)
{
    Array<int> a(1, 3, "a");
    a(1) = 7;
    a(2) = 8;
    a(3) = 9;
    // redimPreserve keeps the values whose index stays inside the new bounds and zero-fills the
    // new ones. Shrinking to 2..2 therefore leaves only a(2), which held 8.
    a.redimPreserve(1, 5);
    EXPECT_EQ(a.ubound(), 5);
    EXPECT_EQ(a(1), 7);
    EXPECT_EQ(a(3), 9);
    EXPECT_EQ(a(5), 0);
    a.redimPreserve(2, 2);
    EXPECT_EQ(a.size(), 1);
    EXPECT_EQ(a(2), 8);
    // erase resets every element to its default but keeps the bounds, so lbound stays 2.
    a.erase();
    EXPECT_EQ(a(2), 0);
    EXPECT_EQ(a.lbound(), 2);
    a.redim(0, 9);
    EXPECT_EQ(a.size(), 10);
    EXPECT_EQ(a(9), 0);

    Array2<std::string> t(1, 2, 1, 2);
    t(2, 2) = "x";
    t.erase();
    EXPECT_EQ(t(2, 2), "");
}

TEST(ArrayDeathTest, AnIndexOutOfRangeEndsTheProgramNamingTheArray)
{
    // With the threadsafe style, each death check runs in a freshly started copy of the test
    // program.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Array<int> seeds(1, 5, "gRandomSeeds");
    // The message names the array, the index and the valid range. The parentheses are escaped
    // because the expected text is a regular expression.
    EXPECT_EXIT(seeds(6) = 1, ::testing::ExitedWithCode(1), "gRandomSeeds\\(6\\).*1 to 5");
    EXPECT_EXIT((void)seeds(0), ::testing::ExitedWithCode(1), "gRandomSeeds\\(0\\)");

    Array2<std::string> titles(1, 30, 1, 5, "gLessonTitle");
    EXPECT_EXIT((void)titles(3, 6), ::testing::ExitedWithCode(1), "gLessonTitle\\(3, 6\\)");
    EXPECT_EXIT((void)titles(31, 1), ::testing::ExitedWithCode(1), "gLessonTitle\\(31, 1\\)");

    // This Array was constructed without a name or bounds, so it has no elements and the message
    // is the generic one.
    Array<int> dynamic;
    EXPECT_EXIT((void)dynamic(0), ::testing::ExitedWithCode(1), "Subscript out of range");
}

} // namespace
