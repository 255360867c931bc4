// "Fractions and Mixed Numbers" played by the scripted student through the real lesson window in
// sections 1 to 4: the three concept screens (the pie of six with one slice grey, the notes
// labels, the improper fraction sliding up), an example, practice answered wrong, tried again
// right and explained with the same pie, a lesson test with a problem reviewed and explained, the
// records; diagnostic item 5 twice with the same problem; the pie's grey slices read off its
// pixels.

#include "lessons/fractions/fractions_and_mixed_numbers.h"
#include "lessons/fractions/fractions_and_mixed_numbers_model.h"
#include "lessons/fractions/fractions_and_mixed_numbers_pictures.h"

#include "engine/flow/random.h"
#include "engine/graphics/plotgrid.h"

#include "tests/lessons/fractions/fractions_play.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using namespace fractionsplay;
namespace colors = platform::colors;

constexpr platform::Color Grey = platform::rgb(192, 192, 192);

// "5/6 Sue pizza" from the story beside the pie; "" when there is none.
std::string shownProblem()
{
    char name[32] = {}, food[32] = {};
    int eaten = 0, pieces = 0;
    if (std::sscanf(panelAt(7, 20).c_str(), "If %31s ate %d", name, &eaten) != 2 ||
        std::sscanf(panelAt(8, 20).c_str(), "of the %d pieces,", &pieces) != 1 ||
        std::sscanf(panelAt(10, 20).c_str(), "%31s did", food) != 1)
        return "";
    return std::to_string(eaten) + "/" + std::to_string(pieces) + " " + name + " " + food;
}

Rational askedValue(const std::string &problem)
{
    return Rational::parse(problem.substr(0, problem.find(' ')));
}

// The fraction the explanation ends with, numerator and denominator at column 24.
std::string explainedFraction()
{
    const std::string num = panelAt(20.4, 24, 26), den = panelAt(22, 24, 26);
    return num.empty() ? "" : num + "/" + den;
}

// Which slices of a pie of `pieces` are grey, read at the middle of each slice.
std::string greySlices(int pieces)
{
    const platform::Surface &s = frmPR().pnlLesson.surface();
    const double cx = PlotX(70), cy = PlotY(72), r = 60;
    std::string g;
    for (int k = 1; k <= pieces; ++k) {
        const double a = (k - 0.5) * 2 * 3.14159265358979 / pieces;
        g += s.pixel(int(cx + r * std::cos(a)), int(cy - r * std::sin(a))) == Grey ? 'G' : 'Y';
    }
    return g;
}

class FractionsAndMixedNumbersTest : public FractionsPlayTest {
protected:
    ScreenReader reader()
    {
        ScreenReader r;
        r.problem = [] {
            const std::string p = shownProblem();
            const int pieces = std::atoi(p.c_str() + p.find('/') + 1);
            const int eaten = std::atoi(p.c_str());
            // The pie shows the slices eaten in grey, the others yellow.
            if (pieces >= 3) {
                EXPECT_EQ(greySlices(pieces), std::string(std::size_t(eaten), 'G') +
                                                  std::string(std::size_t(pieces - eaten), 'Y'))
                    << p;
            }
            return p;
        };
        r.box = boxReading;
        r.rightBox = [] { return boxOfValue(askedValue(shownProblem())); };
        r.wrongBox = [](int box) { return box % 5 + 1; };
        r.finalShown = explainedFraction;
        return r;
    }
};

TEST_F(FractionsAndMixedNumbersTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    WholeLessonSteps steps = wholeLessonSteps("fractions_and_mixed_numbers", reader());
    bool sixSlicesOneGrey = false, labels = false, slid = false;
    steps.lookAtConcept = [&] {
        if (gScreenNum == 1 && frmPR().picNotes(2).visible()) {
            sixSlicesOneGrey = greySlices(6) == "GYYYYY";
            labels = frmPR().lblNotes(1).caption() == " Number of parts " &&
                frmPR().lblNotes(2).caption() == " Total parts in the whole";
            testsupport::savePng(frmPR(), "fractions_and_mixed_numbers_concept1.png");
        }
        // The improper fraction's lines moved up to rows 3 to 9, the mixed number below.
        if (gScreenNum == 3 && panelText().find("mixed number.") != std::string::npos && !slid) {
            slid = true;
            testsupport::savePng(frmPR(), "fractions_and_mixed_numbers_concept3.png");
            EXPECT_EQ(countPanelInk(cellsOfRow(19, 1, 40)), 0);
        }
    };
    WholeLessonRun run;
    scriptWholeLesson(steps, &run);
    playRun(1, 1, Fractions_and_Mixed_Numbers);
    expectWholeLesson(run, "Fractions and Mixed Numbers", 3, 1);
    EXPECT_TRUE(sixSlicesOneGrey);
    EXPECT_TRUE(labels);
    EXPECT_TRUE(slid);
    // Each explanation ends in the fraction eaten.
    EXPECT_EQ(run.exampleFinal, run.example.substr(0, run.example.find(' ')));
    EXPECT_EQ(run.explainedFinal, run.p1.substr(0, run.p1.find(' ')));
}

TEST_F(FractionsAndMixedNumbersTest, DiagnosticItemFiveShowsTheSameProblemEveryTime)
{
    std::string first;
    replayDiagnosticItem(
        5, Fractions_and_Mixed_Numbers, shownProblem, boxReading,
        [](const std::string &shown) { return boxOfValue(askedValue(shown)); },
        [] { testsupport::savePng(frmPR(), "fractions_and_mixed_numbers_diagnostic5.png"); }, &first);
    // The problem of seed 1, worked out from the model apart from the screen.
    UseRandomSeed(1);
    const fractions_and_mixed_numbers::Problem p = fractions_and_mixed_numbers::generateProblem();
    EXPECT_EQ(first, std::to_string(p.eaten) + "/" + std::to_string(p.pieces) + " " + p.name() + " " +
                         p.foodName());
}

// A new practice problem never repeats the denominator just shown; a fresh seed drawn for that
// is the problem's stored seed, so that "Try problem again" shows it once more.
TEST_F(FractionsAndMixedNumbersTest, ANewProblemTakesAnotherDenominatorAndKeepsItsSeed)
{
    std::vector<std::string> shown;
    for (int i = 0; i < 12; ++i) {
        student.when(atAnswerWait, [&] {
            shown.push_back(shownProblem());
            testsupport::click(frmPR().picAnswer(1));
        }, "answer practice problem");
        feedback(i % 3 == 1 ? 0 : 1, nullptr, "next"); // try again, or a different problem
    }
    student.when(atAnswerWait, [&] {
        shown.push_back(shownProblem());
        clickButton(3);
    }, "return to menu");
    playRun(1, 1, Fractions_and_Mixed_Numbers, 3);
    ASSERT_EQ(shown.size(), 13u);
    const auto den = [](const std::string &p) { return p.substr(p.find('/') + 1, 1); };
    for (std::size_t i = 1; i < shown.size(); ++i) {
        if (i % 3 == 2)
            EXPECT_EQ(shown[i], shown[i - 1]) << "tried again: the same problem";
        else
            EXPECT_NE(den(shown[i]), den(shown[i - 1])) << shown[i - 1] << " then " << shown[i];
    }
}

TEST(FractionsPie, EverySeedLiesInsideItsSlice)
{
    const double cx = PlotX(70), cy = PlotY(72), radius = PlotX(36);
    for (int pieces = 3; pieces <= 7; ++pieces)
        for (int k = 1; k < pieces; ++k) {
            const PieSeed s = SliceSeed(pieces, k);
            const double dx = s.x - cx, dy = cy - s.y;
            double angle = std::atan2(dy, dx);
            if (angle < 0)
                angle += 2 * 3.14159265358979;
            const double from = (k - 1) * 2 * 3.14159265358979 / pieces, to = k * 2 * 3.14159265358979 / pieces;
            EXPECT_GT(angle, from + 0.05) << pieces << " " << k;
            EXPECT_LT(angle, to - 0.05) << pieces << " " << k;
            EXPECT_LT(std::hypot(dx, dy), radius - 5) << pieces << " " << k;
        }
}

} // namespace
