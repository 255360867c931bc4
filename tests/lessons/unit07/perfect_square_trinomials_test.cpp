// Perfect Square Trinomials played by the scripted student through the real lesson window: the
// student reads the trinomial, squares every binomial box and clicks the one that gives it back,
// or box E when none does; the explanation ends either on the square root, which squares to the
// trinomial, or on the red conclusion, for a trinomial that is no square of any binomial; and
// explanations of unit-test items of both kinds.

#include "lessons/unit07/perfect_square_trinomials.h"

#include "lessons/unit07/perfect_square_trinomials_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/unit06/screen_reading.h"

#include "factoring_play.h"

namespace {

using namespace factoringplay;
namespace pst = perfect_square_trinomials;
using polytest::read;
using polytest::Poly;

bool isSquareOfABinomial(const Poly &t)
{
    for (int a = 1; a <= 11; ++a)
        for (int b = -11; b <= 11; ++b) {
            const Poly root = Poly::constant(a) * Poly::letter('x') + Poly::constant(b);
            if (root * root == t)
                return true;
        }
    return false;
}

LessonPlay lessonPlay()
{
    LessonPlay s;
    s.main = Perfect_Square_Trinomials;
    s.lesson = 5;
    s.title = "Perfect Square Trinomials";
    s.screens = 1;
    s.png = "u7_pst";
    s.boxE = "Not a perfect square trinomial";
    s.problem = [] {
        const double row = exampleScreen() ? 6 : 7;
        return panelMarkup(row, row, 1, 40);
    };
    s.answers = [](const std::string &problem, const std::string &box) {
        const Poly root = read(box);
        return root * root == read(problem);
    };
    // The red conclusion, or the root on row 21.5 read from the pixels (the rising blank row
    // leaves the text records of the tests behind).
    s.finalShown = []() -> std::string {
        if (frmPR().picNotes(1).visible() &&
            frmPR().lblNotes(1).caption().find("NOT a perfect square") != std::string::npos)
            return "NOT";
        return screenread::readFramedRow(21.5);
    };
    s.finalRight = [](const std::string &problem, const std::string &final) {
        const Poly t = read(problem);
        if (final == "NOT")
            return !isSquareOfABinomial(t);
        const Poly root = read(final);
        return root.readable && root * root == t;
    };
    return s;
}

class PerfectSquareTrinomialsTest : public FactoringLessonTest {};

TEST_F(PerfectSquareTrinomialsTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(lessonPlay());
}

// A square, a square with a leading 1 (its root written "(1x"), and trinomials that fail the
// first, the last and the middle test.
TEST_F(PerfectSquareTrinomialsTest, ExplanationsOfEveryKindEndInTheRootOrTheConclusion)
{
    std::map<std::string, int> found;
    for (int seed = 0; seed < 32767 && found.size() < 5; ++seed) {
        UseRandomSeed(seed);
        const pst::Problem p = pst::generateProblem();
        std::string kind = !pst::firstTermPasses(p) ? "first"
            : !pst::lastTermPasses(p)              ? "last"
            : !pst::middleTermPasses(p)            ? "middle"
            : p.K1 == 1                             ? "square of x + b"
                                                    : "square";
        found.emplace(kind, seed);
    }
    ASSERT_EQ(found.size(), 5u);
    std::vector<int> seeds;
    for (const auto &[kind, seed] : found)
        seeds.push_back(seed);
    explainUnitTestItems(lessonPlay(), seeds, "u7_pst_item");
}

} // namespace
