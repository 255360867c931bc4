// The equations of "Solving Linear Equations With 1 Operation" over many seeds: each is read back
// from its printed sides and solved here, apart from the model; the solution is a whole number
// other than 0 and stands in exactly one place (a box A to D, or only behind "None of the
// above"), the five choices differ, and the side texts keep the lesson's layout.

#include "lessons/unit03/linear_equation_text.h"
#include "lessons/unit03/solving_linear_equations_with_1_operation_model.h"

#include "engine/flow/random.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <set>
#include <string>

namespace {

using namespace solving_linear_equations_1;

class OneOperationModelTest : public testsupport::AppTest {};

// a and c of a side printed as "-3m", "x + 5", "y - 12".
struct ReadSide {
    int a = 0, c = 0;
    std::string letter;
};

ReadSide readLeft(const std::string &text)
{
    static const std::regex form(R"((-?)(\d*)([mnrtxy])(?: ([+-]) (\d+))?)");
    std::smatch m;
    ReadSide r;
    EXPECT_TRUE(std::regex_match(text, m, form)) << text;
    if (m.empty())
        return r;
    r.a = m[2].length() ? std::stoi(m[2]) : 1;
    if (m[1].length())
        r.a = -r.a;
    r.letter = m[3];
    if (m[4].length())
        r.c = (m[4] == "-" ? -1 : 1) * std::stoi(m[5]);
    return r;
}

TEST_F(OneOperationModelTest, TheSolutionStandsInExactlyOnePlaceAmongFiveDistinctChoices)
{
    std::set<std::string> letters;
    int kinds[3] = {0, 0, 0}, noneRight = 0;
    for (int seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        Problem p = generateProblem();
        makeChoices(p);
        const ReadSide left = readLeft(leftSide(p));
        const int d = std::stoi(rightSide(p));
        letters.insert(left.letter);
        ASSERT_NE(left.a, 0);
        // One operation: either a coefficient of 1 with a constant, or no constant.
        EXPECT_TRUE((left.a == 1 && left.c != 0) || (std::abs(left.a) >= 2 && left.c == 0));
        ++kinds[left.a == 1 ? 1 : 2];
        EXPECT_LE(std::abs(left.a), 9);
        EXPECT_LE(std::abs(left.c), 15);
        EXPECT_LE(std::abs(d), 15);
        EXPECT_NE(d, 0);
        EXPECT_NE(std::abs(left.c), std::abs(d));
        ASSERT_EQ((d - left.c) % left.a, 0) << "the solution is whole";
        const std::string solution = std::to_string((d - left.c) / left.a);
        EXPECT_NE(solution, "0");

        std::set<std::string> all;
        for (std::size_t k = 1; k <= 5; ++k) {
            all.insert(p.choice[k]);
            const int v = std::stoi(p.choice[k]);
            if (p.choice[k] != solution) {
                EXPECT_GE(v, -38);
                EXPECT_LE(v, 38);
            }
        }
        EXPECT_EQ(all.size(), 5u);
        int inBoxes = 0;
        for (std::size_t k = 1; k <= 4; ++k)
            inBoxes += p.choice[k] == solution;
        if (p.rightChoice == 5) {
            ++noneRight;
            EXPECT_EQ(inBoxes, 0);
            EXPECT_EQ(p.choice[5], solution);
        } else {
            EXPECT_EQ(p.rightChoice, 1);
            EXPECT_EQ(p.choice[1], solution);
            EXPECT_EQ(inBoxes, 1);
        }
    }
    EXPECT_EQ(letters.size(), 6u);
    EXPECT_GT(kinds[1], kinds[2]) << "the addition kind is the more frequent";
    EXPECT_GT(kinds[2], 0);
    EXPECT_GT(noneRight, 200);
    EXPECT_LT(noneRight, 600);
}

TEST_F(OneOperationModelTest, SideTextsAndTheirLengthsPlaceTheSteps)
{
    struct Case {
        int a, c;
        const char *text;
        int term, constant;
    };
    const Case cases[] = {
        {1, 5, "x + 5", 1, 3},  {1, -12, "x - 12", 1, 4}, {-3, 0, "-3x", 3, 0},
        {-1, 4, "-x + 4", 2, 3}, {0, 7, "7", 0, 0},         {0, -15, "-15", 0, 2},
        {0, 0, "0", 0, 0},       {12, -1, "12x - 1", 3, 3},
    };
    for (const Case &k : cases) {
        const linear_equation::SideText s = linear_equation::TermText(k.a, k.c, "x");
        EXPECT_EQ(s.text, k.text);
        EXPECT_EQ(s.termLength, k.term) << k.text;
        EXPECT_EQ(s.constLength, k.constant) << k.text;
    }
}

TEST_F(OneOperationModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        Problem p = generateProblem();
        makeChoices(p);
        return leftSide(p) + "=" + rightSide(p) + "|" + p.choice[1] + "|" + p.choice[2] + "|" +
            p.choice[3] + "|" + p.choice[4] + "|" + p.choice[5] + "|" +
            std::to_string(p.rightChoice);
    };
    UseRandomSeed(1);
    EXPECT_EQ(problem(), "y + 4=-11|3|-3|18|-30|-15|5");
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 14324174394029571311ull);
}

} // namespace
