// "Simplifying Radical Expressions" played by the scripted student through the real lesson
// window: the concept screen (the rule drawn with both radical signs), an example worked on its
// work line to the " Final Answer ", practice answered wrong, tried again right and explained
// (the same problem), a lesson test with a reviewed and explained problem and the records; unit-
// test items explained from their seeds; the radicals in the boxes and on the panel drawn as they
// should be.

#include "lessons/unit11/simplifying_radical_expressions.h"
#include "lessons/unit11/simplifying_radical_expressions_model.h"

#include "engine/flow/random.h"

#include "tests/lessons/unit11/radical_reading.h"
#include "tests/support/lesson_play.h"

#include <cmath>
#include <numeric>
#include <string>

namespace {

using namespace lessonplay;
using namespace unit11play;

constexpr int kUnit = 11;
constexpr int kLesson = 2;

// a and b are taken as positive.
constexpr double kPoints[3][2] = {{2, 3}, {5, 7}, {1.5, 0.25}};

double problemValue(const std::string &problem, double a, double b)
{
    if (problem.empty() || problem[0] != kRoot)
        return NAN;
    return std::sqrt(markupValue(problem.substr(1), a, b));
}

// The leading whole number of a line ("" counts 1).
long long leadingNumber(const std::string &s, std::size_t from)
{
    long long n = 0;
    std::size_t i = from;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        n = n * 10 + (s[i++] - '0');
    return i == from ? 1 : n;
}

// The answer `form` ("num/den" or one line) has the problem's value and is reduced: its
// coefficient and its denominator have no common factor.
bool answers(const std::string &problem, const std::string &form)
{
    for (const auto &p : kPoints) {
        const double want = problemValue(problem, p[0], p[1]);
        const double got = markupValue(form, p[0], p[1]);
        if (std::isnan(want) || std::isnan(got) || std::fabs(want - got) > 1e-9 * std::max(1.0, want))
            return false;
    }
    const std::size_t bar = form.find('/');
    if (bar == std::string::npos)
        return true;
    const std::size_t start = form[0] == kRoot ? 1 : 0;
    const long long top = form[0] == kRoot ? 1 : leadingNumber(form, start);
    return std::gcd(top, leadingNumber(form, bar + 1)) == 1;
}

class SimplifyingRadicalExpressionsLessonTest : public LessonPlayTest {
protected:
    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(kUnit, 2);
    }

    // The box of the reduced right answer, checked on the way: at most one of A to D, no two
    // boxes alike, box E "None of the above".
    static int rightBox()
    {
        const std::string problem = crossedProblemShown();
        EXPECT_EQ(problem[0], kRoot) << problem;
        int box = 5, holding = 0;
        for (int k = 1; k <= 4; ++k) {
            const std::string t = boxRadicalMarkup(k);
            EXPECT_FALSE(std::isnan(markupValue(t, 2, 3))) << t;
            if (answers(problem, t)) {
                box = k;
                ++holding;
            }
            for (int j = k + 1; j <= 4; ++j)
                EXPECT_NE(t, boxRadicalMarkup(j));
        }
        EXPECT_LE(holding, 1) << problem;
        EXPECT_EQ(boxText(5), "None of the above");
        return box;
    }

    ScreenReader reader() const
    {
        ScreenReader r;
        r.problem = crossedProblemShown;
        r.box = boxRadicalMarkup;
        r.rightBox = rightBox;
        r.wrongBox = [](int box) { return box % 5 + 1; };
        r.finalShown = lastFormAfterEquals;
        r.explanationPauses = 20;
        return r;
    }
};

TEST_F(SimplifyingRadicalExpressionsLessonTest, PlaysWholeFromItsConceptScreenThroughItsLessonTest)
{
    WholeLessonSteps steps = wholeLessonSteps("u11_radexpr", reader());
    bool rule = false;
    steps.lookAtConcept = [&] {
        if (panelText().find("Let's look") != std::string::npos)
            return;
        // The radical over a over b (its bar on row 6.5), "=", and the radicals of a and of b.
        rule = countPanelInk(cellsOfRow(6.5, 16, 18, 10, 6)) > 20 &&
            countPanelInk(cellsOfRow(7, 21, 21, 4, 18)) > 20 &&
            countPanelInk(cellsOfRow(9, 21, 21, 4, 18)) > 20 &&
            panelMarkup(7, 9, 16, 18) == "a/b";
        testsupport::savePng(frmPR(), "u11_radexpr_concept1.png");
    };
    WholeLessonRun run;
    scriptWholeLesson(steps, &run);
    playRun(kUnit, kLesson, Simplifying_Radical_Expressions);

    expectWholeLesson(run, "Simplifying Radical Expressions", 1, kLesson);
    EXPECT_TRUE(rule);
    EXPECT_TRUE(answers(run.example, run.exampleFinal)) << run.exampleFinal << " for " << run.example;
    EXPECT_TRUE(answers(run.p1, run.explainedFinal)) << run.explainedFinal << " for " << run.p1;
}

TEST_F(SimplifyingRadicalExpressionsLessonTest, UnitTestItemsAreWorkedToTheirSimplifiedForm)
{
    using namespace simplifying_radical_expressions;
    // Seeds of problems with and without variables, with a whole denominator, with an answer the
    // rationalised form already gives, with nothing to reduce, and short enough for the line to
    // stay in place while it is rationalised.
    std::vector<int> seeds;
    bool plain = false, wholeDen = false, early = false, cancelled = false, full = false;
    bool nothing = false, unshifted = false;
    for (int seed = 1; seed < 5000 && seeds.size() < 7; ++seed) {
        UseRandomSeed(seed);
        Problem p = generateProblem();
        const Form rational = rationalisedForm(p);
        computeAnswer(p);
        const Form answer = answerForm(p);
        const bool isPlain = p(11) == 0 && p(12) == 0;
        bool want = false;
        if (!somethingToReduce(p) && !nothing)
            want = nothing = true;
        else if (problemColumn(p) > 15 && !unshifted)
            want = unshifted = true;
        else if (isPlain && !plain)
            want = plain = true;
        else if (answer.den.empty() && !wholeDen)
            want = wholeDen = true;
        else if (answer == rational && !early)
            want = early = true;
        else if (cancels(p) && somethingToReduce(p) && !cancelled)
            want = cancelled = true;
        else if (p(13) != p(14) && int(p(11)) % 2 == 1 && !full)
            want = full = true;
        if (want)
            seeds.push_back(seed);
    }
    ASSERT_EQ(seeds.size(), 7u);
    for (int seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        startUnitTestExplanation("Simplifying Radical Expressions", seed);
        std::string problem, final;
        explainThrough(reader(), 12, [] { return gChapterTestReviewItem == 0; }, &problem, &final,
                       "u11_radexpr_unit_item_" + std::to_string(seed) + ".png");
        playOneCall(Simplifying_Radical_Expressions);
        dropFinishedContinues();
        EXPECT_TRUE(answers(problem, final)) << final << " for " << problem;
        // The label points at the answer only when a last step simplified the fraction.
        UseRandomSeed(seed);
        Problem p = generateProblem();
        const Form rational = rationalisedForm(p);
        computeAnswer(p);
        EXPECT_EQ(frmPR().picNotes(1).visible(), !(answerForm(p) == rational));
    }
}

} // namespace
