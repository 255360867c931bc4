// Number and string utilities: every example value the course relies on, and the zero cases.

#include "engine/flow/utilities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A one-character string holding the byte 0xFF; the expected texts of the coefficient routines
// place it around the sign and before the number.
const std::string H(1, '\xFF');

TEST(NumStr, HasNoLeadingBlank)
{
    struct Case {
        double x;
        const char *text;
    };
    // Numbers between -1 and 1 lose their leading zero: 0.5 gives ".5" and -0.5 gives "-.5".
    const Case cases[] = {{5, "5"}, {-5, "-5"}, {0, "0"}, {2.5, "2.5"}, {0.5, ".5"}, {-0.5, "-.5"}};
    for (const Case &c : cases)
        EXPECT_EQ(NumStr(c.x), c.text) << c.x;
    // A float argument prints seven significant digits.
    EXPECT_EQ(NumStr(-8.0f / 3.0f), "-2.666667");
    EXPECT_EQ(NumStr(12), "12");
}

TEST(GreatestCommonDivisor, KeepsTheSignOfTheLastRemainderAndTreatsZeroAsAbsent)
{
    struct Case {
        double a, b;
        long gcd;
    };
    // The sign of the result follows the last remainder: (4, -6) gives -2 but (-4, 6) gives 2. A
    // zero argument gives the size of the other one, so (0, -7) gives 7, and (0, 0) gives 0.
    const Case cases[] = {{12, 18, 6}, {-4, 6, 2}, {4, -6, -2}, {0, 7, 7}, {7, 0, 7},
                          {0, -7, 7},  {0, 0, 0},  {17, 5, 1}};
    for (const Case &c : cases)
        EXPECT_EQ(GreatestCommonDivisor(c.a, c.b), c.gcd) << c.a << ", " << c.b;
}

TEST(ReduceFraction, PutsTheSignOnTheNumerator)
{
    struct Case {
        double a, b, ra, rb;
    };
    // A negative sign ends up on the numerator only: 6/-8 becomes -3/4 and -6/-8 becomes 3/4. A
    // zero numerator gives 0/1, and 0/0 stays 0/0.
    const Case cases[] = {{6, -8, -3, 4}, {-6, -8, 3, 4}, {-6, 8, -3, 4}, {0, 5, 0, 1},
                          {0, -5, 0, 1},  {0, 0, 0, 0},   {12, 4, 3, 1}};
    for (const Case &c : cases) {
        double a = c.a, b = c.b;
        ReduceFraction(a, b);
        EXPECT_EQ(a, c.ra) << c.a << "/" << c.b;
        EXPECT_EQ(b, c.rb) << c.a << "/" << c.b;
    }
}

TEST(GcfAndLcm, FollowEuclidAndTreatZero)
{
    // GCF returns a non-negative value even for (-9, 0), and LCM of anything with zero is 0.
    EXPECT_EQ(GCF(0, 9), 9);
    EXPECT_EQ(GCF(9, 0), 9);
    EXPECT_EQ(GCF(-9, 0), 9);
    EXPECT_EQ(GCF(12, 18), 6);
    EXPECT_EQ(GCF(-4, 6), 2);
    EXPECT_EQ(LCM(4, 6), 12);
    EXPECT_EQ(LCM(-4, 6), 12);
    EXPECT_EQ(LCM(0, 6), 0);
    EXPECT_EQ(LCM(6, 0), 0);
    // 0 when the LCM equals one of the two (LCM of 4 and 8 is 8); -1 when it is larger than both
    // (LCM of 4 and 6 is 12).
    EXPECT_EQ(LCMExceedsBoth(4, 8), 0);
    EXPECT_EQ(LCMExceedsBoth(4, 6), -1);
}

TEST(CountCommonPrimeFactors, CountsWithMultiplicity)
{
    struct Case {
        int a, b, count;
    };
    // 12 = 2·2·3 and 18 = 2·3·3 share one 2 and one 3, so 2. 8 = 2·2·2 and 12 = 2·2·3 share two
    // 2s, so 2 as well.
    const Case cases[] = {{12, 18, 2}, {8, 12, 2}, {7, 11, 0}, {1, 5, 0}, {1, 1, 0},
                          // shared primes beyond the table of the first 47 primes count too
                          {223, 446, 1}, {2 * 229, 3 * 229, 1}, {223, 227, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(CountCommonPrimeFactors(c.a, c.b), c.count) << c.a << ", " << c.b;
}

TEST(CoefficientTexts, WriteTermsOfAnExpression)
{
    // A coefficient of 1 writes nothing and -1 writes only the minus, so a term shows x rather
    // than 1x.
    EXPECT_EQ(CoefText(1), "");
    EXPECT_EQ(CoefText(-1), "-");
    EXPECT_EQ(CoefText(3), "3");
    EXPECT_EQ(CoefText(-2.5), "-2.5");
    EXPECT_EQ(CoefText(0), "0");

    EXPECT_EQ(SignedCoefText(-3), H + "-" + H + "3");
    EXPECT_EQ(SignedCoefText(2), H + "+" + H + "2");
    EXPECT_EQ(SignedCoefText(1), H + "+" + H);
    EXPECT_EQ(SignedCoefText(-1), H + "-" + H);
    EXPECT_EQ(SignedCoefText(0), H + "0");

    // SignedNumberText always writes a sign, a plus even for 0, and the separator sits after the
    // sign only.
    EXPECT_EQ(SignedNumberText(0), "+" + H + "0");
    EXPECT_EQ(SignedNumberText(-7), "-" + H + "7");
    EXPECT_EQ(SignedNumberText(4), "+" + H + "4");
}

TEST(FractionText, ReducesAndSigns)
{
    struct Case {
        double a, b;
        const char *text;
    };
    // Results are reduced first. A zero denominator gives "undefined", and a denominator of 1 is
    // left out.
    const Case cases[] = {{6, -8, "-3/4"}, {4, 2, "2"},   {3, 0, "undefined"}, {0, 5, "0"},
                          {-5, 1, "-5"},   {-3, -3, "1"}, {2, -2, "-1"},       {10, 4, "5/2"}};
    for (const Case &c : cases)
        EXPECT_EQ(FractionText(c.a, c.b), c.text) << c.a << "/" << c.b;
}

TEST(Rounding, RoundsHalvesUpForEverySign)
{
    // Halves round toward plus infinity, so -2.5 gives -2.
    EXPECT_EQ(RoundWhole(2.5), 3);
    EXPECT_EQ(RoundWhole(-2.5), -2);
    EXPECT_EQ(RoundWhole(2.4999), 2);
    EXPECT_EQ(RoundWhole(2.49999999), 3); // a hair below a half still rounds up
    // 1.005 rounds to 1.01, although 1.005 held as a double lies just below it.
    EXPECT_DOUBLE_EQ(RoundHundredths(1.005), 1.01);
    EXPECT_DOUBLE_EQ(RoundHundredths(2.344), 2.34);
}

TEST(StringRoutines, CountRemoveDropQuote)
{
    EXPECT_EQ(RemoveChars("(x + 1) (x - 2)", " ()"), "x+1x-2");
    EXPECT_EQ(RemoveChars("a b", ""), "a b");
    // Only a one-character pattern is counted; a longer or an empty pattern counts 0.
    EXPECT_EQ(CountChar("x^2^ + y^3^", "^"), 4);
    EXPECT_EQ(CountChar("aaa", "aa"), 0);
    EXPECT_EQ(CountChar("aaa", ""), 0);
    EXPECT_EQ(DropRight("abcde", 2), "abc");
    EXPECT_EQ(DropRight("abcde", 0), "abcde");
    // Dropping the whole length leaves an empty string.
    EXPECT_EQ(DropRight("abcde", 5), "");
    EXPECT_EQ(Quoted("x"), "\"x\"");
    EXPECT_EQ(PluralS(1), "");
    EXPECT_EQ(PluralS(2), "s");
    // Only 1 takes no "s"; 0 takes one.
    EXPECT_EQ(PluralS(0), "s");

    std::string a = "one", b = "two";
    SwapStr(a, b);
    EXPECT_EQ(a, "two");
    EXPECT_EQ(b, "one");
    double x = 1, y = 2;
    Swap(x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
}

TEST(StringRoutines, AllDifferentAndAnyEqualCompareEntriesOneToN)
{
    // Entries are compared from index 1 to n, and index 0 is ignored. The results use -1 for true
    // and 0 for false.
    const std::vector<std::string> aba = {"", "A", "B", "A"};
    EXPECT_EQ(AllDifferent(3, aba), 0);
    EXPECT_EQ(AnyEqual(3, aba), -1);
    EXPECT_EQ(AllDifferent(2, aba), -1);
    EXPECT_EQ(AnyEqual(2, aba), 0);
    EXPECT_EQ(AllDifferent(1, aba), -1);
    EXPECT_EQ(AnyEqual(1, aba), 0);
    // the comparison is exact: case counts
    EXPECT_EQ(AnyEqual(2, std::vector<std::string>{"", "a", "A"}), 0);

    // The Array overload gives the same answers for entries 1 to n.
    platform::Array<std::string> choices(0, 5);
    choices(1) = "x";
    choices(2) = "y";
    choices(3) = "z";
    choices(4) = "y";
    EXPECT_EQ(AllDifferent(3, choices), -1);
    EXPECT_EQ(AllDifferent(4, choices), 0);
    EXPECT_EQ(AnyEqual(4, choices), -1);
}

TEST(SuperscriptCodesToCarets, MergesAdjacentRuns)
{
    // A run of adjacent codes becomes a single caret-wrapped run.
    EXPECT_EQ(SuperscriptCodesToCarets("x\x90\x91"), "x^12^");
    EXPECT_EQ(SuperscriptCodesToCarets("\x9D\x91"), "^+2^");
    EXPECT_EQ(SuperscriptCodesToCarets("a\xDC" "b"), "a^x^b");
    EXPECT_EQ(SuperscriptCodesToCarets("\x82\xB3\x99\xB4"), "^-(m)^");
    EXPECT_EQ(SuperscriptCodesToCarets("\x8D"), "\x8D"); // the times sign stays
    // An empty caret pair disappears.
    EXPECT_EQ(SuperscriptCodesToCarets("x^^2"), "x2");
}

} // namespace
