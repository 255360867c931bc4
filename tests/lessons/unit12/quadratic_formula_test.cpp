// "The Quadratic Formula" played by the scripted student through the real lesson window: the
// student reads the equation, works out its roots as (-b ± √D)/2a with the test's own arithmetic
// (box E "No real roots" when D < 0), reads every box back into numbers and clicks the right one;
// the worked example ends in the reduced roots, or in "no real roots"; a unit-test item whose
// problem was drawn again is explained with the equation that was asked.

#include "lessons/unit12/quadratic_formula.h"

#include "lessons/unit12/quadratic_formula_model.h"

#include "engine/flow/random.h"

#include "quadratic_play.h"
#include "radical_answers.h"

#include <regex>

namespace {

using namespace quadraticplay;
namespace qf = quadratic_formula;
namespace ra = radicalanswers;

struct Abc {
    bool ok = false;
    long a = 0, b = 0, c = 0;
    long d() const { return b * b - 4 * a * c; }
};

// a, b, c of "-x^2^ + 3x + 4 = 0", "2x^2^ - 9 = 0", "x^2^ + 3x = 0" as the screen writes them.
Abc equationOf(const std::string &problem)
{
    static const std::regex form(
        "^(-?)([0-9]*)x\\^2\\^ (?:([+-]) ([0-9]*)x )?(?:([+-]) ([0-9]+) )?= 0$");
    std::smatch m;
    Abc e;
    if (!std::regex_match(problem, m, form))
        return e;
    e.ok = true;
    e.a = (m[2].length() ? std::stol(m[2]) : 1) * (m[1] == "-" ? -1 : 1);
    if (m[3].matched)
        e.b = (m[4].length() ? std::stol(m[4]) : 1) * (m[3] == "-" ? -1 : 1);
    if (m[5].matched)
        e.c = std::stol(m[6]) * (m[5] == "-" ? -1 : 1);
    return e;
}

ra::Roots rootsOf(const std::string &problem)
{
    const Abc e = equationOf(problem);
    if (!e.ok || e.d() < 0)
        return {};
    return ra::solve(e.a, e.b, e.c);
}

// The end of the worked example: "No real roots" after the sentence that says so, else the
// roots written after the last "=".
std::string panelRoots()
{
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.text == "no real roots")
            return "No real roots";
    return ra::panelWrittenAfter("=");
}

LessonPlay lessonPlay()
{
    LessonPlay s;
    s.main = The_Quadratic_Formula;
    s.lesson = 3;
    s.title = "The Quadratic Formula";
    s.screens = 3;
    s.png = "u12_qf";
    s.boxE = "No real roots";
    s.problem = [] {
        const double row = exampleScreen() ? 6 : 7;
        return panelMarkup(row, row, 1, 40);
    };
    s.box = [](int k) { return k == 5 ? boxMarkup(5) : ra::boxSolution(k); };
    s.answers = [](const std::string &problem, const std::string &box) {
        return rootsOf(problem) == ra::readWritten(box);
    };
    s.boxERight = [](const std::string &problem) {
        const Abc e = equationOf(problem);
        EXPECT_TRUE(e.ok) << problem;
        return e.ok && e.d() < 0;
    };
    s.finalShown = panelRoots;
    s.finalRight = [](const std::string &problem, const std::string &final) {
        const Abc e = equationOf(problem);
        if (!e.ok)
            return false;
        if (e.d() < 0)
            return final == "No real roots";
        return rootsOf(problem) == ra::readWritten(final);
    };
    return s;
}

class TheQuadraticFormulaTest : public QuadraticLessonTest {};

TEST_F(TheQuadraticFormulaTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(lessonPlay());
}

// More worked cases: x² + x + 1 (no real roots), 2x² - 9 (b = 0), x² - 2x - 3 (no
// denominator), and a three-digit discriminant.
TEST_F(TheQuadraticFormulaTest, ExplanationsOfTheWorkedCasesEndInTheRoots)
{
    const std::vector<std::array<int, 3>> wanted = {{1, 1, 1}, {2, 0, -9}, {1, -2, -3}, {-9, 9, 9}};
    std::vector<int> seeds;
    for (const auto &e : wanted)
        for (int seed = 0; seed < 32767; ++seed) {
            UseRandomSeed(seed);
            const qf::Problem p = qf::drawProblem();
            if (p.shown.a == e[0] && p.shown.b == e[1] && p.shown.c == e[2]) {
                seeds.push_back(seed);
                break;
            }
        }
    ASSERT_EQ(seeds.size(), wanted.size());
    explainUnitTestItems(lessonPlay(), seeds, "u12_qf_item");
}

// A problem whose first equation was drawn again (two of its choices named the same roots) is
// explained with the equation the student was asked, not with the first one drawn.
TEST_F(TheQuadraticFormulaTest, AnItemDrawnAgainIsExplainedWithTheEquationAsked)
{
    int seed = 0;
    std::string first;
    for (; seed < 32767; ++seed) {
        UseRandomSeed(seed);
        const qf::Equation e = qf::generateProblem();
        UseRandomSeed(seed);
        if (qf::drawProblem().shown.equationText != e.equationText) {
            first = e.equationText;
            break;
        }
    }
    ASSERT_LT(seed, 32767);
    const LessonPlay s = lessonPlay();
    startUnitTestItem(1, s.title, seed);
    std::string asked;
    answerWhenAsked(reader(s), 10, true, &asked, nullptr, "answer the item");
    playOneCall(s.main);
    dropFinishedContinues();

    chooseUnitTestExplanation(1);
    std::string explained, final;
    explainThrough(reader(s), 12, [] { return gChapterTestReviewItem == 0; }, &explained, &final,
                   "u12_qf_redrawn.png");
    playOneCall(s.main);
    dropFinishedContinues();
    EXPECT_FALSE(asked.empty());
    EXPECT_EQ(explained, asked);
    EXPECT_NE(equationOf(asked).a * 1000 + equationOf(asked).b * 100 + equationOf(asked).c,
              0);
    EXPECT_TRUE(s.finalRight(asked, final)) << final << " for " << asked;
}

} // namespace

#include "tests/lessons/unit06/screen_reading.h"

namespace {

// The worked cases 2x² - 3x - 2 (a negative b) and x² + 5x + 6: the copy of the discriminant
// with the values carried into it, read from the pixels at the pause where its value is written
// (b < 0 stands in parentheses, the values of a and c behind multiplication dots), and the roots
// the example ends in. Every pause of the first is saved as a picture.
TEST_F(TheQuadraticFormulaTest, TheValuesAreCarriedIntoTheDiscriminantAndTheFormula)
{
    const std::vector<std::pair<std::array<int, 3>, std::string>> cases = {
        {{2, -3, -2}, "(-3)\x91 - 4\xF8" "2\xF8-2 = 25"},
        {{1, 5, 6}, "5\x91 - 4\xF8" "1\xF8" "6 = 1"}};
    for (const auto &[e, expected] : cases) {
        int seed = 0;
        for (; seed < 32767; ++seed) {
            UseRandomSeed(seed);
            const qf::Problem p = qf::drawProblem();
            if (p.shown.a == e[0] && p.shown.b == e[1] && p.shown.c == e[2])
                break;
        }
        SCOPED_TRACE("seed " + std::to_string(seed));
        startUnitTestExplanation("The Quadratic Formula", seed);
        std::string copy, final;
        int n = 0;
        continueThrough([] { return atPause() && gScreenType == 12; },
                        [] { return gChapterTestReviewItem == 0; }, 40, "continue", [&] {
                            ++n;
                            final = panelRoots();
                            if (e[0] == 2)
                                testsupport::savePng(frmPR(), QString("u12_qf_step%1.png").arg(n));
                            // The ninth pause follows the value of the discriminant.
                            if (n == 9) {
                                const std::string row = screenread::readRowTrimmed(12);
                                copy = row.empty() ? "(pause " + std::to_string(n) + ")"
                                                   : row.substr(row.find_first_not_of(' '));
                            }
                        });
        playOneCall(The_Quadratic_Formula);
        dropFinishedContinues();
        EXPECT_EQ(copy, expected);
        EXPECT_TRUE(ra::readWritten(final) == ra::solve(e[0], e[1], e[2])) << final;
    }
}

} // namespace

namespace {

// The derivation on concept screen 2 ends with x = and the formula on the equation line alone:
// every intermediate term and every brace is gone from the rows around it. Every pause is saved
// as a picture.
TEST_F(TheQuadraticFormulaTest, TheDerivationLeavesOnlyTheFormula)
{
    int n = 0, inkAbove = -1, inkBelow = -1, inkLeft = -1, inkFormula = 0;
    continueThrough([] { return atPause() && gScreenType == 9 && gScreenNum <= 2; },
                    [] { return gScreenNum == 3; }, 40, "continue the derivation", [&] {
                        if (gScreenNum != 2)
                            return;
                        ++n;
                        testsupport::savePng(frmPR(), QString("u12_qf_derive%1.png").arg(n));
                        inkAbove = countPanelInk({cellX(1), cellY(2), cellX(41), cellY(6)});
                        inkBelow = countPanelInk({cellX(1), cellY(10) + 4, cellX(41), cellY(18)});
                        inkLeft = countPanelInk({cellX(1), cellY(6), cellX(11), cellY(10) + 4});
                        inkFormula = countPanelInk({cellX(12), cellY(6), cellX(31), cellY(10) + 4});
                    });
    student.when([] { return atPause() && gScreenNum == 3; }, [this] { clickButton(3); },
                 "Return to Menu from screen 3");
    playRun(12, 3, The_Quadratic_Formula, 1);
    EXPECT_EQ(n, 29);
    EXPECT_EQ(inkAbove, 0);
    EXPECT_EQ(inkBelow, 0);
    EXPECT_EQ(inkLeft, 0) << "nothing left of x = from the moves";
    EXPECT_GT(inkFormula, 500);
}

} // namespace
