// Trinomials of the Form ax^2+bx+c played by the scripted student through the real lesson window:
// the student reads the trinomial, multiplies out the factorisation in each box itself, and checks
// that every explanation ends on factors of the trinomial it was asked about; an example with
// more than twelve trials scrolls its table and still ends on the right factors.

#include "lessons/unit07/trinomials_of_the_form_ax2_bx_c.h"

#include "lessons/unit07/trinomials_of_the_form_ax2_bx_c_model.h"

#include "engine/flow/random.h"

#include "trinomial_play.h"

namespace {

using namespace trinomialplay;

std::string factoredInWiper()
{
    return wiperFactoredAfter("in factored form is ");
}

LessonPlay lessonPlay()
{
    LessonPlay s;
    s.main = Trinomials_of_the_Form_ax2_bx_c;
    s.lesson = 4;
    s.title = "Trinomials of the Form ax\xB2+bx+c";
    s.screens = 2;
    s.png = "u7_trial";
    s.factoredShown = factoredInWiper;
    return s;
}

class TrinomialsAx2Test : public TrinomialLessonTest {};

TEST_F(TrinomialsAx2Test, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    std::string screen2;
    playWholeLesson(lessonPlay(), [&] {
        if (gScreenNum == 2)
            screen2 = panelText();
    });
    std::string joined = screen2;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    EXPECT_NE(joined.find("remove the common factor"), std::string::npos) << screen2;
    EXPECT_NE(joined.find("-1 to make it positive."), std::string::npos) << screen2;
    EXPECT_EQ(joined.find("from to"), std::string::npos);
    EXPECT_NE(joined.find("Now let's look at some examples."), std::string::npos);
}

// The first seed whose example needs more than twelve trials: the table scrolls up a row for
// every further trial, the last one stands on row 20, and nothing is left below it.
TEST_F(TrinomialsAx2Test, AnExampleWithMoreThanTwelveTrialsScrollsItsTable)
{
    namespace tr = trinomials_of_the_form_ax2_bx_c;
    int seed = -1;
    std::size_t count = 0;
    for (int k = 0; k < 32767 && seed < 0; ++k) {
        UseRandomSeed(k);
        count = tr::trials(tr::generateProblem()).size();
        if (count > 12)
            seed = k;
    }
    ASSERT_GE(seed, 0);
    std::string explained, factored;
    bool checkedTable = false;
    int trialPauses = 0;
    explainUnitTestItem(lessonPlay(), seed, &explained, &factored, "", [&] {
        if (panelText().find("Possible Factors") == std::string::npos || checkedTable)
            return;
        ++trialPauses;
        if (wiperMarkup().find("We have found") == std::string::npos)
            return;
        checkedTable = true;
        for (int row = 9; row <= 20; ++row) {
            EXPECT_GT(countPanelInk(cellsOfRow(row, 1, 16)), 0) << "row " << row;
            EXPECT_GT(countPanelInk(cellsOfRow(row, 22, 38)), 0) << "row " << row;
        }
        // (The parentheses of row 20 reach a few pixels into row 21.)
        EXPECT_EQ(countPanelInk(cellsOfRow(21, 1, 40, 4, 21)), 0);
        // The last trial, written at row 20, is the factorisation.
        const std::string line = panelRowFrom(20, 1);
        // "(7x + 1)(2x - 3)", then the middle term from column 22.
        const std::string last = line.substr(0, line.find(')', line.find(")(") + 2) + 1);
        const auto trinomial = polytest::parse(explained);
        ASSERT_TRUE(trinomial.has_value());
        EXPECT_EQ(polytest::parse(last), trinomial) << last;
        testsupport::savePng(frmPR(), "u7_trial_scrolled.png");
    });
    EXPECT_TRUE(checkedTable);
    expectFactors(explained, factored);
    // The pauses of the table: its heading, two per trial, and the first closing text.
    EXPECT_EQ(trialPauses, static_cast<int>(2 * count) + 2);
}

} // namespace
