// The problems of Adding and Subtracting Polynomials, Multiplying Binomials and Dividing
// Polynomials over many seeds: the right answer worked out here from the polynomials as shown
// (parsed and added, multiplied or divided by the test's own polynomial type), standing in exactly
// one box, no two boxes alike as polynomials, the ranges the lessons promise; and the worked
// cases of the lessons.

#include "lessons/unit06/adding_subtracting_polynomials_model.h"
#include "lessons/unit06/dividing_polynomials_model.h"
#include "lessons/unit06/multiplying_binomials_model.h"

#include "engine/flow/random.h"

#include "tests/support/services.h"

#include "tests/support/polynomial.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using polytest::read;
using polytest::Poly;

// Every test below calls UseRandomSeed before generating a problem or making choices, so each seed
// draws the same problem on every run.
class Unit06ModelsTest : public testsupport::AppTest {};

// ---- Adding and Subtracting Polynomials --------------------------------------------------------

TEST_F(Unit06ModelsTest, AddingAndSubtractingChoicesHoldTheSumOnceAndDiffer)
{
    namespace as = adding_subtracting_polynomials;
    // This counts the draws that are subtractions. Over 3000 seeds it must fall strictly between
    // 1000 and 2000, so neither kind can crowd out the other.
    int subtractions = 0;
    for (int seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        as::Problem p = as::generateProblem();
        // P and Q never have the same number of terms, and each has 2 to 5 terms.
        ASSERT_NE(p.nP, p.nQ);
        ASSERT_TRUE(p.nP >= 2 && p.nP <= 5 && p.nQ >= 2 && p.nQ <= 5);
        EXPECT_LE(p.P.size() + p.Q.size(), 32u);
        // The parts of P's terms sit at td(21) to td(25) and those of Q's at td(26) to td(30).
        // Within each polynomial they strictly increase, so no part repeats.
        for (int j = 1; j < p.nP; ++j)
            EXPECT_LT(p.td(20 + j), p.td(21 + j));
        for (int j = 1; j < p.nQ; ++j)
            EXPECT_LT(p.td(25 + j), p.td(26 + j));
        const Poly P = read(p.P), Q = read(p.Q);
        ASSERT_TRUE(P.readable && Q.readable) << p.P << " / " << p.Q;
        EXPECT_EQ(P.size(), std::size_t(p.nP));
        // When P has a nonzero constant, Q's constant must differ from it in size.
        EXPECT_FALSE(P.coefficient({}) != 0 && std::abs(P.coefficient({})) == std::abs(Q.coefficient({})));
        subtractions += p.subtraction();
        // The right answer comes from the test's own Poly arithmetic, not from the model.
        const Poly right = p.subtraction() ? P - Q : P + Q;
        const as::Choices c = as::makeChoices(p);
        // This reads p.P again after makeChoices, which must leave the problem as it found it.
        EXPECT_EQ(read(p.P), P) << "the flags of Q are restored";
        std::set<Poly> seen;
        int holding = 0;
        // Boxes 1 to 4 are the choices. Each choice text ends in two spaces and has no leading
        // '+'.
        for (int k = 1; k <= 4; ++k) {
            const std::string &t = c.text[std::size_t(k)];
            EXPECT_EQ(t.substr(t.size() - 2), "  ");
            EXPECT_NE(t[0], '+') << t;
            const Poly poly = read(t);
            holding += poly == right;
            // Inserting into the set fails on a duplicate, so two boxes that are equal as
            // polynomials fail here even if their texts differ.
            EXPECT_TRUE(seen.insert(poly).second) << "choice " << k << " " << t;
        }
        // In this lesson the sum or difference always stands in box 1, and holding == 1 shows that
        // no other box equals it.
        EXPECT_EQ(read(c.text[1]), right) << p.P << " and " << p.Q << " -> " << c.text[1];
        EXPECT_EQ(holding, 1);
        // Simplified: no zero term, no coefficient 1 before x.
        const std::string &r = c.text[1];
        // The scan starts at index 1. It flags a '0' right after a sign, and an 'x' right after a
        // '1' that has no digit before it. So "+11x" passes because r[i-2] is '1', while "1x" at
        // the very start fails through i < 2.
        for (std::size_t i = 1; i < r.size(); ++i) {
            EXPECT_FALSE(r[i] == '0' && (r[i - 1] == '+' || r[i - 1] == '-')) << r;
            EXPECT_FALSE(r[i] == 'x' && r[i - 1] == '1' && (i < 2 || r[i - 2] < '0' || r[i - 2] > '9')) << r;
        }
    }
    EXPECT_GT(subtractions, 1000);
    EXPECT_LT(subtractions, 2000);
}

TEST_F(Unit06ModelsTest, AddingAndSubtractingWorkedCasesAndSimplification)
{
    namespace as = adding_subtracting_polynomials;
    // Subtract -5x3 + 3 from 4x3 - 7x + 2: the flipped Q merges into +9x3-7x-1.
    as::Problem p;
    // The fields are filled by hand. Coefficients go at td(j) for P and td(5+j) for Q, flags at
    // td(10+j) and td(15+j), and parts at td(20+j) and td(25+j).
    p.kind = 0;
    p.nP = 3;
    p.nQ = 2;
    const int P[3][3] = {{2, 1, 1}, {7, 0, 2}, {4, 1, 5}}; // term 1 to 3: coefficient, flag, part
    const int Q[2][3] = {{3, 1, 1}, {5, 0, 5}};
    for (int j = 1; j <= 3; ++j) {
        p.td(j) = P[j - 1][0];
        p.td(10 + j) = P[j - 1][1];
        p.td(20 + j) = P[j - 1][2];
    }
    for (int j = 1; j <= 2; ++j) {
        p.td(5 + j) = Q[j - 1][0];
        p.td(15 + j) = Q[j - 1][1];
        p.td(25 + j) = Q[j - 1][2];
    }
    // The seed is fixed so that makeChoices draws its other choices the same way each run; only
    // the unsimplified text and box 1 are checked.
    UseRandomSeed(3);
    const as::Choices c = as::makeChoices(p);
    // The unsimplified merge keeps its leading '+'. Box 1 drops it and gains two trailing spaces.
    EXPECT_EQ(c.unsimplified, "+9x\x92-7x-1");
    EXPECT_EQ(c.text[1], "9x\x92-7x-1  ");

    const struct {
        const char *in, *out;
    } cases[] = {
        {"+9x\x91+0x+2", "+9x\x91+2  "},  // a zero term in the middle
        {"+3x\x91-0", "+3x\x91  "},       // a zero term at the end
        {"+1x+3", "+x+3  "},              // coefficient 1
        {"-1x\x92-1", "-x\x92-1  "},      // a constant 1 keeps its digit
        {"+11x-5", "+11x-5  "},           // 11 is no coefficient 1
        {"+0x\x91+1x-5", "+x-5  "},       // a 1 right after a removed zero term
        {"+0x\x91+0x+5", "+5  "},         // two zero terms side by side both go
    };
    // simplifyAnswer keeps the leading sign, unlike box 1's text, and always appends the two
    // spaces.
    for (const auto &t : cases)
        EXPECT_EQ(as::simplifyAnswer(t.in), t.out) << t.in;
}

// ---- Multiplying Binomials ----------------------------------------------------------------------

TEST_F(Unit06ModelsTest, MultiplyingBinomialsChoicesHoldTheProductOnceAndDiffer)
{
    namespace mb = multiplying_binomials;
    // noneRight counts the problems whose right box is not box 1. It must fall between 300 and 900
    // of 3000.
    int noneRight = 0, withSecond = 0;
    for (int seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const mb::Problem p = mb::generateProblem();
        for (int k : {p.a, p.b, p.c, p.d})
            ASSERT_TRUE(k != 0 && std::abs(k) <= 9);
        // A second letter appears only with b >= -1.
        EXPECT_TRUE(p.second.empty() || p.b >= -1);
        withSecond += !p.second.empty();
        // T1 and the length of the first factor always add up to 20; a first factor of 7
        // characters gives T1 = 13.
        EXPECT_EQ(p.T1 + static_cast<int>(p.first.size()), 20);
        const Poly product = read(p.first) * read(p.last);
        ASSERT_TRUE(product.readable) << p.first << p.last;
        const mb::Choices c = mb::makeChoices(p);
        std::set<Poly> seen;
        int holding = 0;
        for (int k = 1; k <= 4; ++k) {
            const Poly poly = read(c.text[std::size_t(k)]);
            holding += poly == product;
            EXPECT_TRUE(seen.insert(poly).second) << c.text[std::size_t(k)];
        }
        // When c.right is 1, exactly one box holds the product. Otherwise no box of 1 to 4 holds
        // it.
        if (c.right == 1) {
            EXPECT_EQ(read(c.text[1]), product) << p.first << p.last << " -> " << c.text[1];
            EXPECT_EQ(holding, 1);
        } else {
            EXPECT_EQ(holding, 0);
            ++noneRight;
        }
    }
    EXPECT_GT(noneRight, 300);
    EXPECT_LT(noneRight, 900);
    EXPECT_GT(withSecond, 300);
}

TEST_F(Unit06ModelsTest, MultiplyingBinomialsTextsOfTheLesson)
{
    namespace mb = multiplying_binomials;
    mb::Problem p;
    p.letter = "x";
    p.a = 3;
    p.b = 2;
    p.c = 1;
    p.d = 5;
    // productText takes the three coefficients of the product. A middle 1 keeps its digit, as in
    // "1x". A middle 0 drops the term, and a negative constant shows as " - 9". With a second
    // letter, the constant carries that letter.
    EXPECT_EQ(mb::productText(p, 3, 17, 10), "3x\x91 + 17x + 10");
    EXPECT_EQ(mb::productText(p, 3, 1, 10), "3x\x91 + 1x + 10");
    EXPECT_EQ(mb::productText(p, 4, 0, -9), "4x\x91 - 9");
    p.second = "y";
    EXPECT_EQ(mb::productText(p, 1, 0, -1), "x\x91 - 1y\x91");
}

// ---- Dividing Polynomials -----------------------------------------------------------------------

TEST_F(Unit06ModelsTest, DividingPolynomialsChoicesHoldTheQuotientOnceAndDiffer)
{
    namespace dp = dividing_polynomials;
    // This counts the factored runs whose right answer is box 5. It must fall between 200 and 600
    // of 2000.
    int noneRight = 0;
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const dp::Problem p = dp::generateProblem();
        // Terms 1 and 4 are the numerator's terms and term 7 is the divisor. The numerator, with "
        // + " between its terms, is always 15 characters wide, and the divisor 5.
        const std::string t1 = dp::termText(p, 1), t2 = dp::termText(p, 4), dv = dp::termText(p, 7);
        EXPECT_EQ(t1.size() + 3 + t2.size(), 15u);
        EXPECT_EQ(dv.size(), 5u);
        EXPECT_LT(p.var1, p.var2);
        // The quotient worked out term by term from the texts.
        const Poly divisor = read(dv);
        ASSERT_EQ(divisor.size(), 1u);
        Poly quotient;
        // n(10) multiplies the second term, so a negative n(10) makes the numerator a difference.
        // Each term must divide exactly by the one-term divisor.
        for (const Poly &term : {read(t1), Poly::constant(p.n(10)) * read(t2)}) {
            ASSERT_EQ(term.size(), 1u);
            const auto part = polytest::divide(term, divisor);
            ASSERT_TRUE(part) << show(term) << " / " << dv;
            quotient = quotient + *part;
        }
        for (bool factored : {false, true}) {
            // Both forms reseed with seed + 7, so the plain and factored choices are drawn from
            // the same random sequence.
            UseRandomSeed(seed + 7);
            const dp::Choices c = dp::makeChoices(p, factored);
            std::set<Poly> seen;
            int holding = 0;
            for (int k = 1; k <= 4; ++k) {
                const std::string &t = c.text[std::size_t(k)];
                // A '(' appears in a choice exactly when the factored form is asked for.
                EXPECT_EQ(t.find('(') != std::string::npos, factored) << t;
                const Poly poly = read(t);
                holding += poly == quotient;
                EXPECT_TRUE(seen.insert(poly).second) << t;
            }
            EXPECT_EQ(holding, c.right == 1 ? 1 : 0);
            // When c.right is 5, box 5's text must not read as the quotient.
            EXPECT_EQ(read(c.text[c.right == 1 ? 1 : 5]) == quotient, c.right == 1);
            noneRight += c.right == 5 && factored;
        }
    }
    EXPECT_GT(noneRight, 200);
    EXPECT_LT(noneRight, 600);
}

TEST_F(Unit06ModelsTest, DividingPolynomialsFactoredTexts)
{
    namespace dp = dividing_polynomials;
    dp::Problem p;
    p.var1 = "x";
    p.var2 = "y";
    // (20x6y5 + 16x7y7) / (4x2y2) = 5x4y3 + 4x5y5 = x4y3(5 + 4xy2).
    const int values[] = {0, 20, 6, 5, 16, 7, 7, 4, 2, 2, 1};
    for (int i = 1; i <= 10; ++i)
        p.n(i) = values[i];
    // computeQuotients must run after n is set and before either answer text is read.
    dp::computeQuotients(p);
    EXPECT_EQ(dp::plainAnswer(p), "5x\x93y\x92 + 4x\x94y\x94");
    EXPECT_EQ(dp::factoredAnswer(p), "x\x93y\x92(5 + 4xy\x91)");
    // 16x5y3 over 4x2y3: the second term loses its y, and the factored form ends in a number.
    const int second[] = {0, 20, 6, 5, 16, 5, 3, 4, 2, 3, 1};
    for (int i = 1; i <= 10; ++i)
        p.n(i) = second[i];
    dp::computeQuotients(p);
    EXPECT_EQ(dp::plainAnswer(p), "5x\x93y\x91 + 4x\x92");
    EXPECT_EQ(dp::factoredAnswer(p), "x\x92(5xy\x91 + 4)");
}

} // namespace
