// "Completing the Square" played by the scripted student through the real lesson window: the
// student reads the equation, solves it as (-b ± √D)/2a with the test's own arithmetic, reads
// every box back into numbers and clicks the box with the same roots (box E when none has them);
// the worked example ends in the solution x = ..., read from what it writes last, which names
// the roots of the equation asked; explanations of the worked cases of the layout.

#include "lessons/unit12/completing_the_square.h"

#include "lessons/unit12/completing_the_square_model.h"

#include "engine/flow/random.h"

#include "quadratic_play.h"
#include "radical_answers.h"

#include <regex>

namespace {

using namespace quadraticplay;
namespace cs = completing_the_square;
namespace ra = radicalanswers;

// The roots of "3x^2^ + 5x - 2 = 0" as the screen writes it.
ra::Roots rootsOf(const std::string &problem)
{
    static const std::regex form("^(-?[0-9]+)x\\^2\\^ ([+-]) ([0-9]*)x ([+-]) ([0-9]+) = 0$");
    std::smatch m;
    if (!std::regex_match(problem, m, form))
        return {};
    const long a = std::stol(m[1]);
    const long b = (m[3].length() ? std::stol(m[3]) : 1) * (m[2] == "-" ? -1 : 1);
    const long c = std::stol(m[5]) * (m[4] == "-" ? -1 : 1);
    return ra::solve(a, b, c);
}

// The last solution the panel writes: the records after its last "x = ".
std::string panelSolution() { return ra::panelWrittenAfter("x = "); }

LessonPlay lessonPlay()
{
    LessonPlay s;
    s.main = Completing_the_Square;
    s.lesson = 2;
    s.title = "Completing the Square";
    s.screens = 2;
    s.png = "u12_cs";
    s.boxE = "None of the above";
    s.problem = [] {
        const double row = exampleScreen() ? 9 : 7;
        return panelMarkup(row, row, 1, 40);
    };
    s.box = [](int k) { return k == 5 ? boxMarkup(5) : ra::boxSolution(k); };
    s.answers = [](const std::string &problem, const std::string &box) {
        return rootsOf(problem) == ra::readWritten(box);
    };
    s.finalShown = panelSolution;
    s.finalRight = [](const std::string &problem, const std::string &final) {
        return rootsOf(problem) == ra::readWritten(final);
    };
    return s;
}

class CompletingTheSquareTest : public QuadraticLessonTest {};

TEST_F(CompletingTheSquareTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(lessonPlay());
}

// More worked cases: 2x² + 2x - 1 (|a| = |b|), 9x² + x - 9 (a two-digit half and a
// three-digit square), 2x² + 6x + 1 (c/a > 0), -2x² - 3x + 1 (a negative a).
TEST_F(CompletingTheSquareTest, ExplanationsOfTheWorkedCasesEndInTheSolution)
{
    const std::vector<std::array<int, 3>> wanted = {{2, 2, -1}, {9, 1, -9}, {2, 6, 1}, {-2, -3, 1}};
    std::vector<int> seeds;
    for (const auto &e : wanted)
        for (int seed = 0; seed < 32767; ++seed) {
            UseRandomSeed(seed);
            const cs::Problem p = cs::generateProblem();
            if (p.a == e[0] && p.b == e[1] && p.c == e[2]) {
                seeds.push_back(seed);
                break;
            }
        }
    ASSERT_EQ(seeds.size(), wanted.size());
    explainUnitTestItems(lessonPlay(), seeds, "u12_cs_item");
}

} // namespace

namespace {

// The example pauses after every step, but not after half the coefficient and its square when
// they are whole numbers: 22 pauses for 3x² + 5x - 2 (fractions everywhere), 20 for
// 2x² + 4x - 2 (no denominator in the root); each ends in its solution. Every pause of the first
// is saved as a picture.
TEST_F(CompletingTheSquareTest, WholeHalvesAndSquaresGoOnWithoutAPause)
{
    for (const auto &[e, pauses] : std::vector<std::pair<std::array<int, 3>, int>>{
             {{3, 5, -2}, 22}, {{2, 4, -2}, 20}}) {
        int seed = 0;
        for (; seed < 32767; ++seed) {
            UseRandomSeed(seed);
            const cs::Problem p = cs::generateProblem();
            if (p.a == e[0] && p.b == e[1] && p.c == e[2])
                break;
        }
        SCOPED_TRACE("seed " + std::to_string(seed));
        startUnitTestExplanation("Completing the Square", seed);
        int n = 0;
        std::string final;
        const bool save = e[0] == 3;
        continueThrough([] { return atPause() && gScreenType == 12; },
                        [] { return gChapterTestReviewItem == 0; }, 40, "continue", [&] {
                            ++n;
                            final = panelSolution();
                            if (save)
                                testsupport::savePng(frmPR(), QString("u12_cs_step%1.png").arg(n));
                        });
        playOneCall(Completing_the_Square);
        dropFinishedContinues();
        EXPECT_EQ(n, pauses);
        EXPECT_TRUE(ra::readWritten(final) == ra::solve(e[0], e[1], e[2])) << final;
    }
}

} // namespace
