// "Multiplying Fractions" played by the scripted student through the real lesson window in
// sections 1 to 4: the concept screen (the shaded circle, the factors moving into the product),
// an example worked to the product in lowest terms with gallery picture 16, practice answered
// wrong, tried again right and explained (the same factors), a lesson test with a problem
// reviewed and explained, the records; and diagnostic item 9 twice with the same problem.

#include "lessons/fractions/multiplying_fractions.h"
#include "lessons/fractions/multiplying_fractions_model.h"

#include "engine/flow/random.h"
#include "engine/graphics/plotgrid.h"

#include "tests/lessons/fractions/fractions_play.h"

#include <string>

namespace {

using namespace fractionsplay;

// "2/3*3/4" from the problem line; "" when there is none.
std::string productProblem()
{
    const auto nums = rowRecords(5), dens = rowRecords(7);
    if (nums.size() < 2 || dens.size() < 2)
        return "";
    return platform::Trim(nums[0].text) + "/" + platform::Trim(dens[0].text) + "*" + platform::Trim(nums[1].text) +
        "/" + platform::Trim(dens[1].text);
}

Rational productValue(const std::string &problem)
{
    const auto star = problem.find('*');
    return Rational::parse(problem.substr(0, star)) * Rational::parse(problem.substr(star + 1));
}

// The last fraction of the worked line, when it is a plain fraction.
std::string finalFraction()
{
    const auto nums = rowRecords(5), dens = rowRecords(7);
    if (nums.size() < 3 || dens.size() < 3)
        return "";
    return platform::Trim(nums.back().text) + "/" + platform::Trim(dens.back().text);
}

std::string lowest(Rational r)
{
    return std::to_string(r.num) + "/" + std::to_string(r.den);
}

class MultiplyingFractionsTest : public FractionsPlayTest {
protected:
    ScreenReader reader()
    {
        ScreenReader r;
        r.problem = productProblem;
        r.box = boxReading;
        r.rightBox = [] { return boxOfValue(productValue(productProblem())); };
        r.wrongBox = [](int box) { return box % 5 + 1; };
        r.finalShown = finalFraction;
        return r;
    }
};

TEST_F(MultiplyingFractionsTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    WholeLessonSteps steps = wholeLessonSteps("multiplying_fractions", reader());
    int pauses = 0;
    bool hatched = false;
    steps.lookAtConcept = [&] {
        ++pauses;
        if (pauses == 4) {
            // The upper two sixths of the right half are hatched over the shaded half.
            testsupport::savePng(frmPR(), "multiplying_fractions_circle.png");
            hatched = countPanelPixels(PixelRect{PlotX(60) + 20, PlotY(100) - 80, PlotX(60) + 60, PlotY(100) - 40},
                                       platform::colors::White) > 200;
        }
    };
    WholeLessonRun run;
    scriptWholeLesson(steps, &run);
    playRun(1, 5, Multiplying_Fractions);
    expectWholeLesson(run, "Multiplying Fractions", 1, 5);
    EXPECT_TRUE(hatched);
    EXPECT_EQ(run.exampleFinal, lowest(productValue(run.example)));
    EXPECT_EQ(run.explainedFinal, lowest(productValue(run.p1)));
}

TEST_F(MultiplyingFractionsTest, DiagnosticItemNineShowsTheSameProblemEveryTime)
{
    replayDiagnosticItem(9, Multiplying_Fractions, productProblem, boxReading,
                         [](const std::string &shown) { return boxOfValue(productValue(shown)); });
}

} // namespace
