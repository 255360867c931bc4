// The problems of Difference of Two Squares over many seeds: both terms are squares of the roots
// the lesson writes (multiplied out here), the right factorization multiplies out to the binomial
// and stands in exactly one of boxes A-D (none when "None of the above" is right), no two boxes are
// one polynomial, every choice stands whole in its box; the explanation's answer line fits the
// panel and says the same.

#include "lessons/unit07/difference_of_two_squares_model.h"

#include "engine/flow/answer_boxes.h"
#include "engine/flow/random.h"

#include "tests/support/services.h"
#include "tests/support/seed_fingerprint.h"

#include "tests/support/polynomial.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace {

namespace dts = difference_of_two_squares;
using polytest::read;
using polytest::Poly;

class DifferenceOfSquaresModelTest : public testsupport::AppTest {};

TEST_F(DifferenceOfSquaresModelTest, TheFactorizationInExactlyOneBoxAndNoTwoChoicesAlike)
{
    const int seeds = 6000;
    int noneRight = 0, twoLines = 0, withSecondLetter = 0;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        dts::Problem p = dts::generateProblem();
        dts::makeChoices(p);
        const Poly A = read(p.squareA), B = read(p.squareB);
        const Poly a = read(p.rootA), b = read(p.rootB);
        ASSERT_TRUE(A.readable && B.readable) << p.squareA << " " << p.squareB;
        EXPECT_EQ(a * a, A) << p.rootA << " squared";
        EXPECT_EQ(b * b, B) << p.rootB << " squared";
        EXPECT_NE(p.firstLetter, p.secondLetter);
        EXPECT_NE(p.coefB, 1);
        EXPECT_EQ(p.expB == 0, p.secondLetter.empty());
        EXPECT_TRUE(p.expA % 2 == 0 && p.expA >= 2 && p.expA <= 16);
        EXPECT_TRUE(p.rootB[0] >= '0' && p.rootB[0] <= '9') << p.rootB;
        withSecondLetter += !p.secondLetter.empty();
        const Poly binomial = A - B;
        EXPECT_EQ(read(dts::problemText(p).substr(8)), binomial);

        const bool none = p.rightChoice == 5;
        noneRight += none;
        int holding = 0;
        std::set<Poly> seen;
        for (int k = 1; k <= 5; ++k) {
            const std::string &c = p.choice[std::size_t(k)];
            const Poly q = read(c);
            ASSERT_TRUE(q.readable) << c;
            // Box 5's choice stands in box A-D only when it replaced choice 1.
            if (k == 5 && !none)
                continue;
            if (k <= 4) {
                EXPECT_TRUE(seen.insert(q).second) << "choice " << k << " " << c;
                holding += q == binomial;
            }
            EXPECT_TRUE(picAnswerTextFits(c, 30)) << c;
        }
        EXPECT_EQ(holding, none ? 0 : 1) << dts::problemText(p);

        const std::vector<std::string> lines = dts::answerLines(p);
        twoLines += lines.size() == 2;
        std::string joined;
        for (const std::string &line : lines) {
            EXPECT_LE(dts::printedLength(line), 39) << line;
            joined += line + " ";
        }
        const auto eq = joined.find('=');
        ASSERT_NE(eq, std::string::npos);
        EXPECT_EQ(read(joined.substr(0, eq)), binomial) << joined;
        EXPECT_EQ(read(joined.substr(eq + 1)), binomial) << joined;
    }
    EXPECT_GT(noneRight, seeds / 20);
    EXPECT_LT(noneRight, seeds / 6);
    EXPECT_GT(withSecondLetter, seeds / 8);
    EXPECT_GT(twoLines, 0) << "the seeds include an answer line too long for one row";
}

TEST_F(DifferenceOfSquaresModelTest, TheRightFactorizationIsComplete)
{
    // No factor keeps a common factor: 4q^2^ - 4 is never asked, as its (2q + 2)(2q - 2) would
    // not be fully factored.
    for (int seed = 0; seed < 32768; ++seed) {
        UseRandomSeed(seed);
        dts::Problem p = dts::generateProblem();
        const Poly binomial = read(p.squareA) - read(p.squareB);
        ASSERT_EQ(polytest::content(binomial), 1) << "seed " << seed << ": " << dts::problemText(p);
        const Poly sum = read(p.rootA) + read(p.rootB);
        EXPECT_EQ(polytest::content(sum), 1) << "seed " << seed << ": " << dts::problemText(p);
    }
    for (int seed : {2462, 1052}) {
        UseRandomSeed(seed);
        dts::Problem p = dts::generateProblem();
        EXPECT_NE(p.coefA, p.coefB) << "seed " << seed << ": " << dts::problemText(p);
    }
}

TEST_F(DifferenceOfSquaresModelTest, TextsOfTheRule)
{
    EXPECT_EQ(dts::ExponentMarkup(2), "^2^");
    EXPECT_EQ(dts::ExponentMarkup(12), "^12^");
    EXPECT_EQ(dts::printedLength("x^2^ - 25 = (x + 5)(x - 5)"), 24);
    bool plain = false, eighth = false;
    for (int seed = 0; seed < 32767 && !(plain && eighth); ++seed) {
        UseRandomSeed(seed);
        dts::Problem p = dts::generateProblem();
        if (p.coefA == 1 && p.expA == 2 && p.coefB == 25 && p.secondLetter.empty() && !plain) {
            plain = true;
            const std::string x = p.firstLetter;
            EXPECT_EQ(p.squareA, x + "^2^");
            EXPECT_EQ(p.rootA, x);
            dts::makeChoices(p);
            EXPECT_EQ(dts::answerLines(p).at(0), x + "^2^ - 25 = (" + x + " + 5)(" + x + " - 5)");
            if (p.rightChoice == 1) {
                EXPECT_EQ(p.choice[1], "(" + x + " + 5)(" + x + " - 5)");
            }
        }
        if (p.expA == 8 && !eighth) {
            eighth = true;
            EXPECT_NE(p.rootA.find("^4^"), std::string::npos) << p.rootA;
        }
    }
    EXPECT_TRUE(plain && eighth);
}

TEST_F(DifferenceOfSquaresModelTest, SeedsKeepTheirProblems)
{
    // Retries, reviews and unit-test items replay a seed: a change that gives any of these seeds
    // another binomial or other choices fails here.
    const std::uint64_t print = testsupport::seedFingerprint(500, [] {
        dts::Problem p = dts::generateProblem();
        dts::makeChoices(p);
        std::string line = dts::problemText(p) + " " + std::to_string(p.rightChoice);
        for (int k = 1; k <= 5; ++k)
            line += "|" + p.choice[std::size_t(k)];
        return line;
    });
    EXPECT_EQ(print, 6877155970063396994ull);
}

} // namespace
