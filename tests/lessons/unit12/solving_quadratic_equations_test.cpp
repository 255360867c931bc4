// "Solving Quadratic Equations" played by the scripted student through the real lesson window:
// the student reads the equation, solves it by trying whole numbers and clicks the box with its
// two roots (box E when none has them); the explanation ends in row 19 with the two roots of the
// equation asked, read back from the pixels; explanations of unit-test items whose tables are
// short, mixed in sign and long enough to scroll.

#include "lessons/unit12/solving_quadratic_equations.h"

#include "lessons/unit12/solving_quadratic_equations_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/unit06/screen_reading.h"

#include "quadratic_play.h"
#include "tests/lessons/unit07/right_pair_screen.h"
#include "whole_roots.h"

#include <cstdio>
#include <regex>

namespace {

using namespace quadraticplay;
namespace sq = solving_quadratic_equations;

// The roots of the equation "x^2^ + 5x + 6 = 0" as the screen writes it, found by trying whole
// numbers; a double root twice; empty when the text is no such equation.
std::multiset<int> rootsOf(const std::string &problem)
{
    char sb = 0, sc = 0;
    int b = 0, c = 0;
    if (std::sscanf(problem.c_str(), "x^2^ %c %dx %c %d = 0", &sb, &b, &sc, &c) != 4)
        return {};
    b = sb == '-' ? -b : b;
    c = sc == '-' ? -c : c;
    return wholeroots::roots(b, c);
}

// The numbers of every "x = n" in a text.
std::multiset<int> namedRoots(const std::string &text)
{
    static const std::regex root("x = (-?[0-9]+)");
    std::multiset<int> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), root); it != std::sregex_iterator();
         ++it)
        out.insert(std::stoi((*it)[1]));
    return out;
}

LessonPlay lessonPlay()
{
    LessonPlay s;
    s.main = Solving_Quadratic_Equations;
    s.lesson = 1;
    s.title = "Solving Quadratic Equations";
    s.screens = 7;
    s.png = "u12_sq";
    s.boxE = "None of the above";
    s.problem = [] {
        const double row = exampleScreen() ? 5 : 7.5;
        return panelMarkup(row, row, 1, 40);
    };
    s.answers = [](const std::string &problem, const std::string &box) {
        const std::multiset<int> r = rootsOf(problem);
        return r.size() == 2 && namedRoots(box) == r;
    };
    // The roots on row 19, read from the pixels (the moves leave the text records behind).
    s.finalShown = [] { return screenread::readRowTrimmed(19); };
    s.finalRight = [](const std::string &problem, const std::string &final) {
        const std::multiset<int> r = rootsOf(problem);
        return r.size() == 2 && namedRoots(final) == r;
    };
    return s;
}

class SolvingQuadraticEquationsTest
    : public rightpair::RightPairScreenTest<QuadraticLessonTest> {};

TEST_F(SolvingQuadraticEquationsTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(lessonPlay());
}

// (2, 3) found on the first rows, (-1, 9), (3, -5) with mixed signs, (-4, -4) a double root,
// (9, 10) after the table scrolled.
TEST_F(SolvingQuadraticEquationsTest, ExplanationsOfEveryKindEndInTheRoots)
{
    const std::vector<std::pair<int, int>> wanted = {{2, 3}, {-1, 9}, {3, -5}, {-4, -4}, {9, 10}};
    std::vector<int> seeds;
    for (const auto &[m, n] : wanted)
        for (int seed = 0; seed < 32767; ++seed) {
            UseRandomSeed(seed);
            const sq::Problem p = sq::generateProblem();
            if (p.m == m && p.n == n) {
                seeds.push_back(seed);
                break;
            }
        }
    ASSERT_EQ(seeds.size(), wanted.size());
    explainUnitTestItems(lessonPlay(), seeds, "u12_sq_item");
}

} // namespace

namespace {

// Screen 7: the four sums one at a time, each after its own CONTINUE, then the label and the
// arrow together; after the last screen the first example follows without a further click.
TEST_F(SolvingQuadraticEquationsTest, ScreenSevenShowsTheSumsOneByOneThenTheRightPair)
{
    const std::string heading =
        playRightPairScreen(12, 1, Solving_Quadratic_Equations, 7, 12.2, 60);
    EXPECT_NE(heading.find("Let's try to solve this quadratic"), std::string::npos) << heading;
}

} // namespace
