// The Simplifying Polynomials problems over many seeds: six terms whose variable parts pair up as
// the lesson says, the right choice equal (as a polynomial, computed here from the shown terms) to
// the sum of the six terms, in exactly one box, and no two shown choices alike; and the choices of
// the worked examples of the lesson.

#include "lessons/unit06/simplifying_polynomials_model.h"

#include "engine/flow/random.h"

#include "tests/support/services.h"

#include "tests/support/polynomial.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace simplifying_polynomials;
using polytest::read;

const std::string Sq = "\x91"; // raised 2

Problem makeProblem(std::initializer_list<std::pair<int, std::string>> terms)
{
    Problem p;
    int j = 1;
    for (const auto &[coefficient, part] : terms) {
        Term &t = p.term[std::size_t(j)];
        t.coefficient = coefficient;
        t.variablePart = part;
        ++j;
    }
    return p;
}

class SimplifyingPolynomialsModelTest : public testsupport::AppTest {};

TEST_F(SimplifyingPolynomialsModelTest, ProblemsPairTheirTermsAndTheRightAnswerStandsInOneBox)
{
    int noneRight = 0;
    const int seeds = 3000;
    for (int seed = 0; seed < seeds; ++seed) {
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        const Choices c = makeChoices(p);
        std::set<std::string> parts13;
        polytest::Poly right;
        std::string row;
        for (int j = 1; j <= 6; ++j) {
            const Term &t = p.term[std::size_t(j)];
            ASSERT_TRUE(t.coefficient != 0 && std::abs(t.coefficient) <= 9) << seed;
            if (j <= 3)
                parts13.insert(t.variablePart);
            // The text as shown is the term itself.
            EXPECT_EQ(read(t.text), read(std::to_string(t.coefficient) + t.variablePart))
                << seed << " term " << j << " '" << t.text << "'";
            EXPECT_EQ(t.text.find_first_not_of(" +-"), 2u) << seed << " '" << t.text << "'";
            right = right + read(t.text);
            row += t.text + " ";
        }
        ASSERT_EQ(parts13.size(), 3u) << seed;
        int lone = 0;
        for (int k = 4; k <= 6; ++k)
            lone += parts13.count(p.term[std::size_t(k)].variablePart) == 0;
        EXPECT_LE(lone, 1) << seed;
        EXPECT_LE(static_cast<int>(row.size()) - 1, 39) << seed << " the row fits columns 2 to 40";

        // Boxes A to D show choices 1 to 4; E shows "None of the above".
        const std::string shown = c.right == 5 ? "none" : "A-D";
        int holding = 0;
        std::set<polytest::Poly> seen;
        for (int k = 1; k <= 4; ++k) {
            const auto poly = read(c.text[std::size_t(k)]);
            ASSERT_TRUE(poly.readable) << seed << " '" << c.text[std::size_t(k)] << "'";
            holding += poly == right;
            EXPECT_TRUE(seen.insert(poly).second) << seed << " choice " << k << " repeats";
        }
        if (c.right == 1) {
            EXPECT_EQ(holding, 1) << seed << " " << row;
            EXPECT_EQ(read(c.text[1]), right) << seed << " " << row << "-> " << c.text[1];
        } else {
            ASSERT_EQ(c.right, 5);
            EXPECT_EQ(holding, 0) << seed << " " << row;
            EXPECT_EQ(read(c.text[5]), right) << seed;
            ++noneRight;
        }
    }
    EXPECT_GT(noneRight, seeds / 10);
    EXPECT_LT(noneRight, seeds * 3 / 10);
}

TEST_F(SimplifyingPolynomialsModelTest, TheSameSeedGivesTheSameProblemAndChoices)
{
    UseRandomSeed(1234);
    const Problem a = generateProblem();
    const Choices ca = makeChoices(a);
    UseRandomSeed(1234);
    const Problem b = generateProblem();
    const Choices cb = makeChoices(b);
    for (int j = 1; j <= 6; ++j)
        EXPECT_EQ(a.term[std::size_t(j)].text, b.term[std::size_t(j)].text);
    EXPECT_EQ(ca.text, cb.text);
    EXPECT_EQ(ca.right, cb.right);
}

TEST_F(SimplifyingPolynomialsModelTest, WorkedChoicesOfTheLesson)
{
    // 5x2y - 3x + 2 + 4x - 7 - 2x2y: sums, differences, first unlike partners.
    const std::string x2y = "x" + Sq + "y";
    Problem p = makeProblem({{5, x2y}, {-3, "x"}, {2, ""}, {4, "x"}, {-7, ""}, {-2, x2y}});
    UseRandomSeed(7);
    Choices c = makeChoices(p);
    const std::string right = c.right == 1 ? c.text[1] : c.text[5];
    const std::string random = c.right == 1 ? c.text[5] : c.text[1];
    EXPECT_EQ(right, "3" + x2y + " + x - 5");
    EXPECT_EQ(c.text[2], "-7" + x2y + " + 7x - 9");
    EXPECT_EQ(c.text[3], "9" + x2y + " - 10x + 6");
    EXPECT_EQ(c.text[4], "-" + x2y + " - 4x + 2");
    EXPECT_NE(read(random), read(right));

    // All three pairs cancel: the right answer is "Zero".
    const std::string x2 = "x" + Sq;
    p = makeProblem({{3, "x"}, {-1, "y"}, {1, x2}, {1, "y"}, {-1, x2}, {-3, "x"}});
    c = makeChoices(p);
    EXPECT_EQ(c.right == 1 ? c.text[1] : c.text[5], "Zero");
    EXPECT_EQ(c.text[2], "-6x + 2y - 2" + x2);
    EXPECT_EQ(c.text[3], "4x - 2y + 2" + x2);
    EXPECT_EQ(c.text[4], "-2x");
}

TEST_F(SimplifyingPolynomialsModelTest, VariablePartsAndTermTexts)
{
    EXPECT_EQ(makeVariablePart(2), "x" + Sq + "y");
    EXPECT_EQ(makeVariablePart(1), "x\x92");
    EXPECT_EQ(makeVariablePart(9), "");
    // A coefficient 1 with a variable part shows no digit; a constant 1 keeps it.
    bool sawBareLetter = false, sawConstantOne = false;
    for (int seed = 0; seed < 500; ++seed) {
        UseRandomSeed(seed);
        const Problem p = generateProblem();
        for (int j = 1; j <= 6; ++j) {
            const Term &t = p.term[std::size_t(j)];
            if (std::abs(t.coefficient) != 1)
                continue;
            const bool hasOne = t.text.find('1') != std::string::npos;
            EXPECT_EQ(hasOne, t.variablePart.empty()) << "'" << t.text << "'";
            sawBareLetter = sawBareLetter || !hasOne;
            sawConstantOne = sawConstantOne || hasOne;
        }
    }
    EXPECT_TRUE(sawBareLetter);
    EXPECT_TRUE(sawConstantOne);
}

} // namespace
