// Using Grouping to Factor Trinomials played by the scripted student through the real lesson
// window: the student reads the trinomial, multiplies out the factorisation in each box itself,
// and checks that every explanation ends on factors of the trinomial it was asked about; in the
// worked example of (5x - 1)(3x + 2) every line of the grouping multiplies out to the trinomial,
// and the matching pair is highlighted.

#include "lessons/unit07/using_grouping_to_factor_trinomials.h"

#include "lessons/unit07/using_grouping_to_factor_trinomials_model.h"

#include "engine/flow/random.h"

#include "trinomial_play.h"

namespace {

using namespace trinomialplay;

std::string factoredInWiper()
{
    return wiperFactoredAfter("can be factored as ");
}

LessonPlay lessonPlay()
{
    LessonPlay s;
    s.main = Using_Grouping_to_Factor_Trinomials;
    s.lesson = 7;
    s.title = "Using Grouping to Factor Trinomials";
    s.screens = 2;
    s.png = "u7_grouping";
    s.exampleRow = 5.1;
    s.factoredShown = factoredInWiper;
    return s;
}

class UsingGroupingTest : public TrinomialLessonTest {};

TEST_F(UsingGroupingTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    int paleScreen2 = 0, blackText = 0;
    std::string lastWords;
    playWholeLesson(lessonPlay(), [&] {
        if (gScreenNum != 2)
            return;
        paleScreen2 = countPanelPixels(cellsOfRow(10, 1, 39), platform::colors::PaleCyan);
        blackText = countPanelPixels({16, cellY(5.5), 16 + 39 * 16, cellY(20)}, platform::colors::Black);
        lastWords = panelRow(23);
    });
    EXPECT_GT(paleScreen2, 39 * 16 * 25 / 2) << "the steps stand on the light panel";
    EXPECT_GT(blackText, 500) << "in black";
    EXPECT_EQ(lastWords, "Let's look at some examples.");
}

TEST_F(UsingGroupingTest, TheGroupingOfAnExampleMultipliesOutToItsTrinomial)
{
    namespace ug = using_grouping_to_factor_trinomials;
    int seed = -1;
    for (int k = 0; k < 32767 && seed < 0; ++k) {
        UseRandomSeed(k);
        const ug::Problem p = ug::generateProblem();
        if (p.f.p == 5 && p.f.m == -1 && p.f.q == 3 && p.f.n == 2)
            seed = k;
    }
    ASSERT_GE(seed, 0);
    std::string explained, factored;
    std::vector<std::string> working;
    int highlighted = 0;
    explainUnitTestItem(lessonPlay(), seed, &explained, &factored, "", [&] {
        if (wiperMarkup().find("So m and n are") != std::string::npos) {
            // The fifth pair (10 and -3, row 13) is shown inverted: blue on white.
            highlighted = countPanelPixels(cellsOfRow(13, 6, 17, 4, 20), platform::colors::White);
            testsupport::savePng(frmPR(), "u7_grouping_pairs.png");
        }
        if (!factoredInWiper().empty() && working.empty()) {
            for (int row : {7, 9, 11, 13})
                working.push_back(panelRowFrom(row, 9));
            testsupport::savePng(frmPR(), "u7_grouping_working.png");
        }
    });
    EXPECT_EQ(explained, "15x^2^ + 7x - 2");
    EXPECT_EQ(factored, "(5x - 1)(3x + 2)");
    expectFactors(explained, factored);
    EXPECT_GT(highlighted, 12 * 16 * 20 / 2);
    ASSERT_EQ(working.size(), 4u);
    EXPECT_EQ(working[2], "= 5x(3x + 2) + (-1)(3x + 2)");
    const auto trinomial = polytest::parse(explained);
    for (const std::string &line : working) {
        ASSERT_EQ(line.substr(0, 2), "= ") << line;
        EXPECT_EQ(polytest::parse(line.substr(2)), trinomial) << line;
    }
}

} // namespace
