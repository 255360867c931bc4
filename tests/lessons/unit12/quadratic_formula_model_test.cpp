// The problems of "The Quadratic Formula" over many seeds: the equation shown, read back from its
// text, is solved here as (-b ± √D)/2a; when it has real roots they stand in exactly one of boxes
// A to D and box E ("No real roots") is wrong, otherwise box E is right and no box A to D holds
// roots of it; no two choices name the same roots, the right one is reduced and every choice fits
// its box; the worked cases of the root texts and the choices.

#include "lessons/unit12/quadratic_formula_model.h"

#include "engine/flow/random.h"

#include "tests/support/seed_fingerprint.h"
#include "tests/support/services.h"

#include "radical_answers.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace {

using namespace quadratic_formula;
namespace ra = radicalanswers;

// Checks the problems of "The Quadratic Formula" over many seeds. Each shown equation is parsed
// back into a, b and c and solved with the radicalanswers arithmetic. When the discriminant is
// negative, box 5 must be the right box. Otherwise exactly one of boxes 1 to 4 holds the roots,
// and choice 1 must be in lowest terms. Worked cases pin the root texts, the equation texts and
// the choices, and further tests show that an equation with two alike choices is redrawn and that
// every seed keeps its problem.
class QuadraticFormulaModelTest : public testsupport::AppTest {};

// ok stays false when the text does not match, and an absent term keeps its coefficient 0.
struct Abc {
    bool ok = false;
    int a = 0, b = 0, c = 0;
};

// a, b, c of "-x² + 3x + 4 = 0", "2x² - 9 = 0", "x² + 3x = 0" (`square` is how the square is
// written).
Abc readEquation(const std::string &text, const std::string &square)
{
    // The square text is spliced into the pattern unescaped. Groups 1 and 2 hold the sign and
    // digits of a (no digits means 1), groups 3 and 4 the optional x term, and groups 5 and 6 the
    // optional constant.
    const std::regex form("^(-?)([0-9]*)x" + square +
                          " (?:([+-]) ([0-9]*)x )?(?:([+-]) ([0-9]+) )?= 0$");
    std::smatch m;
    Abc e;
    if (!std::regex_match(text, m, form))
        return e;
    e.ok = true;
    // For "2x… - 9 = 0", group 2 is "2", so a = 2. Group 3 is unmatched, so b stays 0. Groups 5
    // and 6 give c = -9.
    e.a = (m[2].length() ? std::stoi(m[2]) : 1) * (m[1] == "-" ? -1 : 1);
    if (m[3].matched)
        e.b = (m[4].length() ? std::stoi(m[4]) : 1) * (m[3] == "-" ? -1 : 1);
    if (m[5].matched)
        e.c = std::stoi(m[6]) * (m[5] == "-" ? -1 : 1);
    return e;
}

TEST_F(QuadraticFormulaModelTest, TheRootsStandInExactlyOneBoxAndNoTwoChoicesAgree)
{
    // none counts the seeds with a negative discriminant, and widest is the longest numerator or
    // denominator text seen.
    int none = 0, widest = 0;
    std::set<int> as, bs, cs;
    const int seeds = 3000;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseRandomSeed(seed);
        const Problem p = drawProblem();
        const Abc e = readEquation(p.shown.equationText, "\x91");
        ASSERT_TRUE(e.ok) << p.shown.equationText;
        as.insert(e.a);
        bs.insert(e.b);
        cs.insert(e.c);
        EXPECT_NE(e.a, 0);
        EXPECT_FALSE(e.b == 0 && e.c == 0);
        const long d = long(e.b) * e.b - 4L * e.a * e.c;

        std::vector<ra::Roots> values;
        for (int j = 1; j <= 4; ++j) {
            const unit12::WrittenRoots &w = p.choice[static_cast<std::size_t>(j)];
            const ra::Roots v = ra::read(w.num, w.den);
            EXPECT_TRUE(v.readable) << w.num << " / " << w.den;
            for (const ra::Roots &u : values)
                EXPECT_FALSE(u == v) << "choice " << j << " " << w.num << " / " << w.den
                                     << " repeats another";
            values.push_back(v);
            const int width = static_cast<int>(std::max(w.num.size(), w.den.size()));
            widest = std::max(widest, width);
            // The last column of a choice, RootColumn + width - 1, must stay at least half a
            // column inside the answer box.
            EXPECT_LE(RootColumn + width - 1, AnswerBoxColumns - 0.5) << w.num;
        }
        // order[1..4] must permute the four choices, and order[5] must be 5, so box E always comes
        // last.
        std::set<int> order(p.order.begin() + 1, p.order.begin() + 5);
        EXPECT_EQ(order, (std::set<int>{1, 2, 3, 4}));
        EXPECT_EQ(p.order[5], 5);

        int holding = 0, at = 0;
        if (d < 0) {
            ++none;
            EXPECT_EQ(rightBox(p), 5);
        } else {
            const ra::Roots right = ra::solve(e.a, e.b, e.c);
            // order[k] is the choice shown in box k and values is indexed by choice minus one, so
            // at ends as the box number holding the roots.
            for (int k = 1; k <= 4; ++k)
                if (values[static_cast<std::size_t>(p.order[static_cast<std::size_t>(k)] - 1)] == right) {
                    ++holding;
                    at = k;
                }
            EXPECT_EQ(holding, 1);
            EXPECT_EQ(rightBox(p), at);
            // values[0] is choice 1, the choice required to be reduced.
            EXPECT_TRUE(ra::lowestTerms(values[0]))
                << p.choice[1].num << " / " << p.choice[1].den;
        }
    }
    // The 3000 seeds must reach 18 distinct a and 19 distinct b and c values. Equations without
    // real roots must number between 250 and 1000.
    EXPECT_EQ(as.size(), 18u);
    EXPECT_EQ(bs.size(), 19u);
    EXPECT_EQ(cs.size(), 19u);
    EXPECT_GT(none, seeds / 12);
    EXPECT_LT(none, seeds / 3);
    // A width of at least 9 ensures the box-fit check meets long texts.
    EXPECT_GE(widest, 9);
}

TEST_F(QuadraticFormulaModelTest, RootTextsAndChoicesOfTheWorkedCases)
{
    const struct {
        int p, q, r;
        const char *num, *den;
    } cases[] = {
        {-5, 1, 2, "-5 \xBF 1", "2"},
        {0, 72, 4, "\xBF" "3\x85" "2", "2"},
        {-2, 0, 2, "-1", ""},
        {24, 20, -2, "-12 \xBF \x85" "5", ""},
        {-1, -9, -20, "1 \xBF 1", "20"},
        {3, 25, 4, "3 \xBF 5", "4"},
    };
    for (const auto &t : cases) {
        const unit12::WrittenRoots w = RootFractionText(t.p, t.q, t.r);
        EXPECT_EQ(w.num, t.num) << t.p << " " << t.q << " " << t.r;
        EXPECT_EQ(w.den, t.den) << t.p << " " << t.q << " " << t.r;
    }
    // A coefficient of 1 is not written, -1 is written as a lone minus sign, and a zero term is
    // left out entirely.
    EXPECT_EQ(equationText(1, 5, 6), "x\x91 + 5x + 6 = 0");
    EXPECT_EQ(equationText(-1, 3, 4), "-x\x91 + 3x + 4 = 0");
    EXPECT_EQ(equationText(2, 0, -9), "2x\x91 - 9 = 0");
    EXPECT_EQ(equationText(1, 3, 0), "x\x91 + 3x = 0");
    EXPECT_EQ(equationText(1, -1, 1), "x\x91 - x + 1 = 0");

    const auto choicesOf = [](int a, int b, int c) {
        Equation e;
        e.a = a;
        e.b = b;
        e.c = c;
        // makeChoices takes a prepared Equation, so the discriminant is filled in by hand here.
        e.d = b * b - 4 * a * c;
        Problem p;
        makeChoices(e, p);
        std::vector<std::string> out;
        // Each choice is joined as num/den, so an empty denominator leaves a trailing slash.
        for (int j = 1; j <= 4; ++j)
            out.push_back(p.choice[static_cast<std::size_t>(j)].num + "/" +
                          p.choice[static_cast<std::size_t>(j)].den);
        return out;
    };
    const std::vector<std::string> worked = {"-5 \xBF 1/2", "-5 \xBF \x85" "23/24",
                                             "-1 \xBF \x85" "5/12", "-12 \xBF \x85" "5/"};
    EXPECT_EQ(choicesOf(1, 5, 6), worked);
    EXPECT_EQ(choicesOf(2, -3, -2)[0], "3 \xBF 5/4");
    EXPECT_EQ(choicesOf(1, -2, -3)[0], "1 \xBF 2/");
    EXPECT_EQ(choicesOf(2, 0, -9)[0], "\xBF" "3\x85" "2/2");
    EXPECT_EQ(choicesOf(5, 1, -1)[1], "1 \xBF 1/20") << "a negative radicand writes \"± 1\"";
    // For x² + 2x + 1, makeChoices alone gives choices 3 and 4 alike. This is the case the next
    // test shows drawProblem never keeps.
    EXPECT_EQ(choicesOf(1, 2, 1)[2], choicesOf(1, 2, 1)[3]);
}

// x² + 2x + 1 gives (2 ± 1)/2 twice: no problem shows it.
TEST_F(QuadraticFormulaModelTest, AProblemWithTwoAlikeChoicesIsDrawnAgain)
{
    int redrawn = 0;
    for (int seed = 0; seed < 32767; ++seed) {
        UseRandomSeed(seed);
        const Problem p = drawProblem();
        ASSERT_FALSE(p.source.a == 1 && p.source.b == 2 && p.source.c == 1) << "seed " << seed;
        // Reseeding and calling generateProblem gives the first equation drawn. A text that
        // differs from the shown one marks a redraw, and at least one seed must show one.
        UseRandomSeed(seed);
        const Equation first = generateProblem();
        redrawn += first.equationText != p.shown.equationText;
    }
    EXPECT_GT(redrawn, 0);
}

TEST_F(QuadraticFormulaModelTest, SeedsKeepTheirProblems)
{
    const auto problem = [] {
        const Problem p = drawProblem();
        std::string s = p.shown.equationText + "|" + std::to_string(p.rightChoice);
        for (int k = 1; k <= 5; ++k)
            s += "|" + std::to_string(p.order[static_cast<std::size_t>(k)]);
        for (int j = 1; j <= 4; ++j)
            s += "|" + p.choice[static_cast<std::size_t>(j)].num + "/" +
                 p.choice[static_cast<std::size_t>(j)].den;
        return s;
    };
    // The hash covers 500 seeds of the equation, right choice, order and choices. Any change in
    // what the random draws produce changes it.
    EXPECT_EQ(testsupport::seedFingerprint(500, problem), 10152839127038809797ull);
}

} // namespace
