// Trinomials of the Form x²+bx+c played by the scripted student through the real lesson window:
// the student reads the trinomial, multiplies out every box and clicks the one that gives it back;
// the explanation ends on the two factors, whose product is the trinomial asked, with nothing
// left below them after the moves; explanations of unit-test items of every kind, the long list
// that scrolls twice included.

#include "lessons/unit07/trinomials_of_the_form_x2_bx_c.h"

#include "lessons/unit07/trinomials_of_the_form_x2_bx_c_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/unit06/screen_reading.h"

#include "factoring_play.h"
#include "right_pair_screen.h"

namespace {

using namespace factoringplay;
namespace tx = trinomials_x2_bx_c;

LessonPlay lessonPlay()
{
    LessonPlay s;
    s.main = Trinomials_of_the_Form_x2_bx_c;
    s.lesson = 3;
    s.title = "Trinomials of the Form x\xB2+bx+c";
    s.screens = 4;
    s.png = "u7_x2";
    s.boxE = "None of the above";
    s.problem = [] {
        const double row = exampleScreen() ? 5 : 6;
        return panelMarkup(row, row, 1, 40);
    };
    s.answers = [](const std::string &problem, const std::string &box) {
        return polytest::read(box) == polytest::read(problem);
    };
    // The factors on row 12, read from the pixels (the moves leave the text records behind);
    // any ink on rows 13 to 22 is reported.
    s.finalShown = [] {
        std::string shown = screenread::readRowTrimmed(12);
        const int ink = countPanelInk({cellX(1), cellY(13) + 4, cellX(41), cellY(23)});
        if (ink > 0)
            shown += " [ink below: " + std::to_string(ink) + "]";
        return shown;
    };
    s.finalRight = [](const std::string &problem, const std::string &final) {
        const auto and_ = final.find(" and ");
        if (and_ == std::string::npos)
            return false;
        const polytest::Poly product =
            polytest::read(final.substr(0, and_)) * polytest::read(final.substr(and_ + 5));
        return product.readable && product == polytest::read(problem);
    };
    return s;
}

class TrinomialsX2Test : public rightpair::RightPairScreenTest<FactoringLessonTest> {};

TEST_F(TrinomialsX2Test, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(lessonPlay());
}

// The edge cases of the example: (2, 3) found on row 16, (3, -5), (-4, -4) found on row 19,
// (6, 10) after the list scrolled twice; a trinomial whose right box is E.
TEST_F(TrinomialsX2Test, ExplanationsOfEveryKindEndInTheFactors)
{
    const std::vector<std::pair<int, int>> wanted = {{2, 3}, {3, -5}, {-4, -4}, {6, 10}};
    std::vector<int> seeds;
    for (const auto &[m, n] : wanted)
        for (int seed = 0; seed < 32767; ++seed) {
            UseRandomSeed(seed);
            const tx::Problem p = tx::generateProblem();
            if (p.t.m == m && p.t.n == n) {
                seeds.push_back(seed);
                break;
            }
        }
    ASSERT_EQ(seeds.size(), wanted.size());
    explainUnitTestItems(lessonPlay(), seeds, "u7_x2_item");
}

// Screen 3: the four sums one at a time, each after its own CONTINUE, then the label and the
// arrow together; after screen 4 the first example follows without a further click.
TEST_F(TrinomialsX2Test, ScreenThreeShowsTheSumsOneByOneThenTheRightPair)
{
    const std::string heading =
        playRightPairScreen(7, 3, Trinomials_of_the_Form_x2_bx_c, 3, 12, 40);
    EXPECT_NE(heading.find("Here's an example"), std::string::npos) << heading;
}

} // namespace
