// Simplifying Polynomials played by the scripted student through the real lesson window: the four
// concept screens (the light-cyan example boxes, the animated combining of like terms ending in
// -2x³ + y²), an example worked to its end, practice answered right and wrong with "Try problem
// again" and the explanation, a lesson test with its results and records. The student reads the
// six terms from the screen, adds them up itself, and checks the explanation's last row.

#include "lessons/unit06/simplifying_polynomials.h"

#include "engine/text/textgrid.h"

#include "unit06_play.h"

#include <map>

namespace {

using namespace lessonplay;
using namespace unit06play;
using polytest::parse;
using screenread::readRowTrimmed;

constexpr platform::Color kLightCyan = platform::rgb(192, 255, 255);
constexpr platform::Color kBlack = platform::rgb(0, 0, 0);

class SimplifyingPolynomialsLessonTest : public LessonPlayTest {
protected:
    // When the boxes wait on a screen of `type`: read the problem row, add it up, answer.
    void answerWhenAsked(int type, bool right, std::string *shown, const std::string &what)
    {
        student.when([type] { return atAnswerWait() && gScreenType == type; },
                     [=, this] {
                         const std::string row = readRowTrimmed(7);
                         if (shown)
                             *shown = row;
                         int holding = 0;
                         const int box = boxOf(parse(row), &holding);
                         EXPECT_LE(holding, 1) << row;
                         EXPECT_EQ(boxMarkup(5), "None of the above");
                         for (int j = 1; j <= 4; ++j)
                             for (int k = j + 1; k <= 4; ++k)
                                 EXPECT_NE(parse(boxMarkup(j)), parse(boxMarkup(k)))
                                     << boxMarkup(j) << " / " << boxMarkup(k);
                         if (png.empty()) {
                             png = "/tmp/u6_simplifying_problem.png";
                             testsupport::savePng(frmPR(), QString::fromStdString(png));
                         }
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
                            const auto expected = parse(*problemRow);
                            EXPECT_EQ(parse(*result), expected)
                                << *problemRow << " -> " << *result;
                            EXPECT_EQ(readRowTrimmed(19), "");
                            testsupport::savePng(frmPR(), QString::fromStdString(pngPath));
                        });
    }

    std::string png;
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
                testsupport::savePng(frmPR(), "/tmp/u6_simplifying_concept1.png");
            }
            if (k == 4 && (p == 1 || p == 2)) {
                EXPECT_EQ(readRowTrimmed(5), "  -x\x92 + y\x91 - x\x92");
            }
            if (k == 4 && p == 3) {
                EXPECT_EQ(readRowTrimmed(7), "  -x\x92 - x\x92 + y\x91");
            }
            if (k == 4 && p == 12) {
                screen4Row = readRowTrimmed(7);
                testsupport::savePng(frmPR(), "/tmp/u6_simplifying_concept4.png");
            }
        });

    // ---- an example, then no more examples --------------------------------------------------
    std::string exampleRow, exampleResult;
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &exampleRow, &exampleResult,
                   "/tmp/u6_simplifying_example.png");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    // ---- practice ---------------------------------------------------------------------------
    std::string p1, p1again, explainedRow, explainedResult, p2, v1, v2, v3;
    answerWhenAsked(2, true, &p1, "answer the first problem right");
    feedback(0, &v1, "try the problem again");
    answerWhenAsked(1, false, &p1again, "answer the second try wrong");
    feedback(2, &v2, "see the explanation");
    explainThrough(3, feedbackShown, &explainedRow, &explainedResult,
                   "/tmp/u6_simplifying_explanation.png");
    feedback(1, nullptr, "a different problem");
    answerWhenAsked(2, false, &p2, "answer the second problem wrong");
    feedback(1, &v3, "a different problem");
    student.when([] { return atAnswerWait() && gScreenType == 2; },
                 [] { testsupport::click(frmPR().picNav(4)); }, "start the lesson test");

    // ---- lesson test ------------------------------------------------------------------------
    for (int i = 1; i <= 5; ++i)
        answerWhenAsked(6, i >= 3, nullptr, "lesson-test problem " + std::to_string(i));
    std::string percent;
    student.when(resultsShown,
                 [&] {
                     percent = frmLessonTestResults().lblPercent.caption();
                     testsupport::click(frmLessonTestResults().cmdContinue);
                 },
                 "leave the results");
    student.when([] { return atPause() && gScreenType == 9; }, [this] { clickButton(3); },
                 "Return to Menu");

    playRun(1, Simplifying_Polynomials);

    EXPECT_EQ(screen4Row, "   -2x\x92 + y\x91");
    EXPECT_FALSE(exampleResult.empty());
    EXPECT_EQ(v1, "Correct");
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(v2, "Incorrect");
    EXPECT_EQ(explainedRow, p1);
    EXPECT_FALSE(explainedResult.empty());
    EXPECT_EQ(v3, "Incorrect");
    EXPECT_EQ(percent, "Percent Correct: 60% (3 out of 5)");
    const std::string records = activityFile();
    ASSERT_EQ(records.size(), 50u) << records;
    EXPECT_EQ(records.substr(0, 22), "Q5" "99" "07" "011524" "01" "01" "002" "001");
    EXPECT_EQ(records.substr(25, 22), "Q5" "99" "07" "011524" "01" "51" "005" "003");
}

// Explanations of unit-test items over many seeds: the last row is always the sum of the terms
// (the lesson's own cases of cancelling pairs, lone terms and coefficients 1 among them).
TEST_F(SimplifyingPolynomialsLessonTest, ExplanationsEndInTheSimplifiedPolynomialForManySeeds)
{
    gStartSection = 5;
    gChapterTestMode = 1;
    gChapterTestStatus = 2;
    gChapterTestNumProbs = 10;
    gChapterTestItems(1, 1) = "Simplifying Polynomials";
    int explained = 0;
    for (int seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        gChapterTestItem = 1;
        gChapterTestItems(1, 2) = std::to_string(seed);
        gChapterTestReviewItem = 1;
        gChapterTestExplain = 1;
        std::string row, result;
        explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &row, &result,
                       seed == 1 ? "/tmp/u6_simplifying_unit_item.png" : "/tmp/u6_simp_seed.png");
        playOneCall(Simplifying_Polynomials);
        dropFinishedContinues();
        explained += !result.empty();
    }
    EXPECT_EQ(explained, 25);
}

} // namespace
