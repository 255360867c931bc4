// Simplifying Polynomials played by the scripted student through the real lesson window: the four
// concept screens (the light-cyan example boxes, the animated combining of like terms ending in
// -2x³ + y²), an example worked to its end, practice answered right and wrong with "Try problem
// again" and the explanation, a lesson test with its results and records. The student reads the
// six terms from the screen, adds them up itself, and checks the explanation's last row.

#include "lessons/unit06/simplifying_polynomials.h"
#include "lessons/unit06/simplifying_polynomials_model.h"

#include "engine/flow/random.h"

#include "engine/text/textgrid.h"

#include "unit06_play.h"

#include <map>

namespace {

using namespace lessonplay;
using namespace unit06play;
using polytest::read;
using screenread::readRowTrimmed;

constexpr platform::Color kLightCyan = platform::rgb(192, 255, 255);
constexpr platform::Color kBlack = platform::rgb(0, 0, 0);

class SimplifyingPolynomialsLessonTest : public LessonPlayTest {
protected:
    // When the boxes wait on a screen of `type`: read the problem row, add it up, answer.
    void answerWhenAsked(int type, bool right, std::string *shown, const std::string &what)
    {
        student.when([type] { return atAnswerWait() && gScreenType == type; },
                     [=] {
                         const std::string row = readRowTrimmed(7);
                         if (shown)
                             *shown = row;
                         int holding = 0;
                         const int box = boxOf(read(row), &holding);
                         EXPECT_LE(holding, 1) << row;
                         expectBoxesApart();
                         testsupport::click(frmPR().picAnswer(right ? box : box % 5 + 1));
                     },
                     what);
    }

    // An example or explanation to its end: the problem row read at its first pause, the
    // simplified row 11 read at the last and compared with the sum of the terms.
    void explainThrough(int type, std::function<bool()> done, std::string *problemRow,
                        std::string *result, const std::string &pngPath)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 40,
                        "continue the explanation", [=] {
                            if (problemRow->empty())
                                *problemRow = readRowTrimmed(7);
                            if (panelText().find("is equivalent to") == std::string::npos)
                                return;
                            *result = readRowTrimmed(11);
                            EXPECT_EQ(readRowTrimmed(7), *problemRow);
                            EXPECT_EQ(result->find('?'), std::string::npos) << *result;
                            const auto expected = read(*problemRow);
                            EXPECT_EQ(read(*result), expected)
                                << *problemRow << " -> " << *result;
                            EXPECT_EQ(readRowTrimmed(19), "");
                            testsupport::savePng(frmPR(), QString::fromStdString(pngPath));
                        });
    }
};

TEST_F(SimplifyingPolynomialsLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    std::map<int, int> pauses;
    std::string screen4Row;
    continueThrough(
        [] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; }, 40,
        "continue the concept screens", [&] {
            const int k = gScreenNum;
            const int p = ++pauses[k];
            const platform::Surface &s = frmPR().pnlLesson.surface();
            if (k == 1 && p == 7) {
                EXPECT_EQ(frmPR().caption(), "Simplifying Polynomials");
                // Inside the light-cyan box the black texts keep the box colour behind them.
                EXPECT_EQ(s.pixel(gridPixelX(10) + 1, gridPixelY(14) + 1), kLightCyan);
                bool black = false;
                for (int x = gridPixelX(10); x < gridPixelX(11); ++x)
                    for (int y = gridPixelY(14); y < gridPixelY(15); ++y)
                        black = black || s.pixel(x, y) == kBlack;
                EXPECT_TRUE(black);
                testsupport::savePng(frmPR(), "u6_simplifying_concept1.png");
            }
            if (k == 4 && (p == 1 || p == 2)) {
                EXPECT_EQ(readRowTrimmed(5), "  -x\x92 + y\x91 - x\x92");
            }
            if (k == 4 && p == 3) {
                EXPECT_EQ(readRowTrimmed(7), "  -x\x92 - x\x92 + y\x91");
            }
            if (k == 4 && p == 12) {
                screen4Row = readRowTrimmed(7);
                testsupport::savePng(frmPR(), "u6_simplifying_concept4.png");
            }
        });

    // ---- an example, then no more examples --------------------------------------------------
    std::string exampleRow, exampleResult;
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &exampleRow, &exampleResult,
                   "u6_simplifying_example.png");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    // ---- practice and a lesson test ---------------------------------------------------------
    std::string p1, p1again, explainedRow, explainedResult;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 answerWhenAsked(type, a == Answer::Right, seenAt(step, &p1, &p1again), what);
             },
         .explain =
             [&] {
                 explainThrough(3, feedbackShown, &explainedRow, &explainedResult,
                                "u6_simplifying_explanation.png");
             },
         .test = "WWRRR",
         .problemPng = "u6_simplifying_problem.png"},
        &run);

    setUnit(6, 4);
    playRun(6, 1, Simplifying_Polynomials);

    EXPECT_EQ(screen4Row, "   -2x\x92 + y\x91");
    EXPECT_FALSE(exampleResult.empty());
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(explainedRow, p1);
    EXPECT_FALSE(explainedResult.empty());
    expectPracticeAndLessonTest(run, 6, 1);
}

// Explanations of unit-test items: the last row is always the sum of the terms. The seeds are
// the first ones and, chosen with the lesson's generator, those of the lesson's special cases:
// all pairs cancelling, the first pair cancelling, a sum of -1 after the first term, a sum of 1 or
// -1 in the first term, a lone term moving left, coefficients 1 written out.
TEST_F(SimplifyingPolynomialsLessonTest, ExplanationsEndInTheSimplifiedPolynomial)
{
    namespace sp = simplifying_polynomials;
    std::vector<int> seeds = {1, 2, 3, 4, 5, 6, 7, 8};
    std::map<std::string, int> found;
    for (int seed = 0; seed < 32767 && found.size() < 6; ++seed) {
        UseRandomSeed(seed);
        const sp::Problem p = sp::generateProblem();
        auto sum = [&p](int i) {
            const int k = p.partner(i);
            return k == 0 ? 100
                          : p.term[std::size_t(i)].coefficient + p.term[std::size_t(k)].coefficient;
        };
        auto one = [&p](int j) {
            return std::abs(p.term[std::size_t(j)].coefficient) == 1 &&
                !p.term[std::size_t(j)].variablePart.empty();
        };
        std::vector<std::string> kinds;
        if (sum(1) == 0 && sum(2) == 0 && sum(3) == 0)
            kinds.push_back("all cancel");
        else if (sum(1) == 0)
            kinds.push_back("first cancels");
        for (int i = 2; i <= 3; ++i)
            if (sum(i) == -1 && !p.term[std::size_t(i)].variablePart.empty())
                kinds.push_back("-1 later");
        if ((sum(1) == 1 || sum(1) == -1) && !p.term[1].variablePart.empty())
            kinds.push_back("1 first");
        for (int k = 5; k <= 6; ++k)
            if (p.partnerOf(k) == 0)
                kinds.push_back("lone moves");
        for (int i = 1; i <= 3; ++i)
            if (p.partner(i) != 0 && one(i) && one(p.partner(i)))
                kinds.push_back("ones");
        for (const auto &kind : kinds)
            if (!found.count(kind)) {
                found[kind] = seed;
                seeds.push_back(seed);
            }
    }
    EXPECT_EQ(found.size(), 6u);

    for (int seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        startUnitTestExplanation("Simplifying Polynomials", seed);
        std::string row, result;
        explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &row, &result,
                       "u6_simplifying_unit_item.png");
        playOneCall(Simplifying_Polynomials);
        dropFinishedContinues();
        EXPECT_FALSE(result.empty());
        if (seed == found["all cancel"]) {
            EXPECT_EQ(result, "   Zero");
        }
    }
}

} // namespace
