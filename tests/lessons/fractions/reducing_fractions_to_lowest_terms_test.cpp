// "Reducing Fractions to Lowest Terms" played by the scripted student through the real lesson
// window in sections 1 to 4: the concept screen, an example worked from the factor lines to the
// fraction in lowest terms, practice answered wrong, tried again right and explained (the same
// fraction), a lesson test with a problem reviewed and explained, the records; and diagnostic
// item 6 twice with the same problem.

#include "lessons/fractions/reducing_fractions_to_lowest_terms.h"
#include "lessons/fractions/reducing_fractions_to_lowest_terms_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/fractions/fractions_play.h"

#include <string>

namespace {

using namespace fractionsplay;

// The fraction to reduce, "30/42"; "" when none is shown.
std::string shownProblem()
{
    const std::string num = panelAt(9, 5, 10), den = panelAt(11, 5, 10);
    if (num.empty() || den.empty() || panelText().find("Reduce the fraction below") == std::string::npos)
        return "";
    return platform::Trim(num) + "/" + platform::Trim(den);
}

// The fraction in lowest terms at the end of an explanation.
std::string reducedShown()
{
    const std::string num = platform::Trim(panelAt(9, 23, 30)), den = platform::Trim(panelAt(11, 23, 30));
    return num.empty() ? "" : num + "/" + den;
}

class ReducingFractionsTest : public FractionsPlayTest {
protected:
    ScreenReader reader()
    {
        ScreenReader r;
        r.problem = shownProblem;
        r.box = boxReading;
        r.rightBox = [] {
            const int box = boxOfValue(Rational::parse(shownProblem()));
            EXPECT_NE(box, 5) << "the lowest terms are always in a box";
            return box;
        };
        r.wrongBox = [](int box) { return box % 5 + 1; };
        r.finalShown = reducedShown;
        return r;
    }

    static std::string lowestTerms(const std::string &fraction)
    {
        const Rational v = Rational::parse(fraction);
        return std::to_string(v.num) + "/" + std::to_string(v.den);
    }
};

TEST_F(ReducingFractionsTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    WholeLessonSteps steps = wholeLessonSteps("reducing_fractions", reader());
    steps.lookAtConcept = [] { EXPECT_EQ(overprintedTexts(), "") << "concept screen " << gScreenNum; };
    WholeLessonRun run;
    scriptWholeLesson(steps, &run);
    playRun(1, 2, Reducing_Fractions_to_Lowest_Terms);
    expectWholeLesson(run, "Reducing Fractions to Lowest Terms", 1, 2);
    EXPECT_EQ(run.exampleFinal, lowestTerms(run.example));
    EXPECT_EQ(run.explainedFinal, lowestTerms(run.p1));
}

TEST_F(ReducingFractionsTest, DiagnosticItemSixShowsTheSameProblemEveryTime)
{
    std::string first;
    replayDiagnosticItem(6, Reducing_Fractions_to_Lowest_Terms, shownProblem, boxReading,
                         [](const std::string &shown) { return boxOfValue(Rational::parse(shown)); }, {},
                         &first);
    UseRandomSeed(1);
    const reducing_fractions_to_lowest_terms::Problem p = reducing_fractions_to_lowest_terms::generateProblem();
    EXPECT_EQ(first, std::to_string(p.numerator) + "/" + std::to_string(p.denominator));
}

} // namespace
