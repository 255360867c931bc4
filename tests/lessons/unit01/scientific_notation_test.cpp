// Scientific Notation played by the scripted student through the real lesson window: the three
// concept screens with the doubled expression, the moving decimal point and the summary box;
// examples with BEGIN EXAMPLE and END EXAMPLE worked to their last comment; practice problems
// answered right and wrong with "Try problem again" and the explanation; a lesson test with its
// results; the records; and a unit-test item. The student reads the number from the screen and
// converts it itself.

#include "lessons/unit01/scientific_notation.h"
#include "lessons/unit01/scientific_notation_model.h"

#include "engine/flow/random.h"

#include "engine/flow/utilities.h"
#include "engine/graphics/plotgrid.h"
#include "engine/graphics/state.h"
#include "engine/text/textgrid.h"

#include "platform/basic.h"

#include "tests/support/lesson_play.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace lessonplay;

constexpr platform::Color kBlack = platform::rgb(0, 0, 0);
constexpr platform::Color kWhite = platform::rgb(255, 255, 255);

// Texts joined in the order of their columns, without blanks and times signs: "4.510-3" for
// 4.5 times ten to the -3, "450." for a decimal.
std::string joined(std::vector<platform::TextRecord> records)
{
    std::stable_sort(records.begin(), records.end(),
                     [](const auto &a, const auto &b) { return a.x < b.x; });
    std::string s;
    for (const auto &r : records)
        for (char ch : r.text)
            if (ch != ' ' && ch != '\x8D')
                s += ch;
    return s;
}

// A joined scientific text into its coefficient and exponent: the coefficient has no zero, so
// the first 0 is the one of the ten.
std::pair<std::string, int> readScientific(const std::string &s)
{
    const auto zero = s.find('0');
    if (zero == std::string::npos || zero == 0)
        return {"?", 0};
    return {s.substr(0, zero - 1), std::stoi(s.substr(zero + 1))};
}

// The number in the other notation, worked out from its digits as a student would.
std::string converted(const std::string &shown, bool toScientific)
{
    if (toScientific) {
        const auto point = shown.find('.');
        std::string digits = shown.substr(0, point) + shown.substr(point + 1);
        int exponent = -static_cast<int>(shown.size() - point - 1);
        while (digits.front() == '0')
            digits.erase(digits.begin());
        while (digits.back() == '0') {
            digits.pop_back();
            ++exponent;
        }
        exponent += static_cast<int>(digits.size()) - 1;
        return digits.substr(0, 1) + "." + digits.substr(1) + "10" + std::to_string(exponent);
    }
    const auto [coefficient, t] = readScientific(shown);
    const std::string digits = coefficient.substr(0, 1) + coefficient.substr(2);
    const int places = t - (static_cast<int>(digits.size()) - 1);
    if (places >= 0)
        return digits + std::string(static_cast<std::size_t>(places), '0') + ".";
    return "." + std::string(static_cast<std::size_t>(-t - 1), '0') + digits;
}

// The number on row 7 from column `from` (its raised exponent written in the same cells).
std::string numberOnRow7(double from)
{
    std::vector<platform::TextRecord> records;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.y > gridPixelY(6) && r.y <= gridPixelY(7) && r.x >= gridPixelX(from))
            records.push_back(r);
    return joined(records);
}

bool asksForScientific()
{
    return panelText().find("scientific notation.\n") != std::string::npos;
}

std::string boxNumber(int k)
{
    return joined(frmPR().picAnswer(k).surface().transcript());
}

// The pixels of one text cell of the lesson panel.
std::vector<platform::Color> cell(double row, double column)
{
    const platform::Surface &s = frmPR().pnlLesson.surface();
    std::vector<platform::Color> out;
    for (int y = gridPixelY(row); y < gridPixelY(row) + 25; ++y)
        for (int x = gridPixelX(column); x < gridPixelX(column) + 16; ++x)
            out.push_back(s.pixel(x, y));
    return out;
}

class ScientificNotationLessonTest : public LessonPlayTest {
protected:
    // When the boxes wait on a screen of `type`: read the number, check the boxes, answer.
    void answerWhenAsked(int type, bool right, std::string *shown, const std::string &what,
                         std::function<void()> look = {})
    {
        LessonPlayTest::answerWhenAsked(
            type, right ? Answer::Right : Answer::Wrong,
            [=] {
                const std::string number = numberOnRow7(1);
                if (shown)
                    *shown = number;
                const std::string answer = converted(number, asksForScientific());
                const auto [holding, rightBox] = boxesHolding(boxNumber, answer);
                EXPECT_EQ(holding, 1) << number << " is " << answer;
                if (look)
                    look();
                EXPECT_NE(rightBox, 0);
                return rightBox;
            },
            what);
    }

    // Plays an example or explanation to its end: the decimal answer written on row 9 (into
    // decimal notation), or the boxed summary of the format (into scientific notation).
    void explainThrough(int type, std::function<bool()> done, std::string *explained,
                        bool *finished, const std::string &png)
    {
        continueThrough(
            [type] { return atPause() && gScreenType == type; }, done, 40,
            "continue the explanation", [=] {
                if (explained->empty())
                    *explained = numberOnRow7(2);
                if (panelText().find("final answer") == std::string::npos)
                    return;
                *finished = true;
                if (asksForScientific()) {
                    bool where = false;
                    for (const auto &r : textsAtY(gridPixelY(22)))
                        where = where || (r.text.rfind("where 1 ", 0) == 0 && r.x == gridPixelX(13));
                    EXPECT_TRUE(where);
                    // The box around the two lines of the summary, in white.
                    const platform::Surface &s = frmPR().pnlLesson.surface();
                    EXPECT_EQ(s.pixel(PlotX(80), PlotY(165)), kWhite);
                    EXPECT_EQ(s.pixel(PlotX(200), PlotY(165)), kWhite);
                } else {
                    std::string written;
                    for (const auto &r : textsAtY(gridPixelY(9)))
                        if (r.x == gridPixelX(2))
                            written = r.text;
                    EXPECT_EQ(written, converted(*explained, false));
                }
                if (!png.empty())
                    testsupport::savePng(frmPR(), QString::fromStdString(png));
            });
    }
};

TEST_F(ScientificNotationLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    // ---- concept screens ----------------------------------------------------------------------
    continueConceptScreens(20, "Scientific Notation", 3, [&](int k, int p) {
        FrmPR &f = frmPR();
        if (k == 1 && p == 3) {
            bool large = false, small = false;
            for (const auto &r : textsAtY(gridPixelY(12)))
                large = large || (r.text == "5,892,500,000,000 inches" && r.x == gridPixelX(9));
            for (const auto &r : textsAtY(gridPixelY(20)))
                small = small ||
                    (r.text == "0.0000000000000000000000299 grams" && r.x == gridPixelX(4));
            EXPECT_TRUE(large);
            EXPECT_TRUE(small);
        }
        if (k == 3 && p == 2) {
            EXPECT_EQ(gScreenStart, 1) << "PREVIOUS SCREEN still goes back at the 2nd pause";
        }
        if (k == 3 && p == 3) {
            // Row 7: the expression, "=" in column 20, the same expression from column 22.
            for (int i = 0; i < 14; ++i)
                EXPECT_EQ(cell(7, 22 + i), cell(7, 5 + i)) << "column " << 22 + i;
            const auto equals = cell(7, 20);
            EXPECT_GT(std::count(equals.begin(), equals.end(), kWhite), 0);
        }
        if (k == 3 && p == 4) {
            // The point has moved five places: 271828.1 with the raised exponent 0.
            EXPECT_EQ(cell(7, 28), cell(7, 6)) << "the point";
            EXPECT_EQ(cell(7, 23), cell(7, 7)) << "the 7";
            EXPECT_EQ(cell(7, 27), cell(7, 9)) << "the 8";
            std::string exponent;
            for (const auto &r : f.pnlLesson.surface().transcript())
                if (r.x == gridPixelX(35) && r.y <= gridPixelY(7) && r.y > gridPixelY(6))
                    exponent = r.text;
            EXPECT_EQ(exponent, "0");
            testsupport::savePng(f, "sn_concept3_point.png");
        }
        if (k == 3 && p == 6) {
            EXPECT_TRUE(f.picCommentBox(1).visible());
            const platform::Surface &box = f.picCommentBox(1).surface();
            EXPECT_NE(box.transcriptText().find("where 1 < a < 10 and n is an integer"),
                      std::string::npos);
            // The stroke under the first "<", in the box, one pixel high.
            int stroke = 0;
            for (int x = 205; x <= 225; ++x)
                stroke += box.pixel(x, 157) == kBlack || box.pixel(x, 158) == kBlack;
            EXPECT_GT(stroke, 5);
            EXPECT_EQ(gDrawIndx, 0);
            testsupport::savePng(f, "sn_concept3.png");
        }
    });

    // ---- examples ---------------------------------------------------------------------------
    std::string example, replayed, second;
    bool exampleFinished = false;
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     example = numberOnRow7(2);
                     clickButton(8);
                 },
                 "BEGIN EXAMPLE");
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &replayed, &exampleFinished,
                   "sn_example.png");
    dialogs.answerMessage(platform::MsgResult::Yes, "Would you like to see another example?");
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     second = numberOnRow7(2);
                     clickButton(5);
                 },
                 "END EXAMPLE");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    // ---- practice and the lesson test ------------------------------------------------------------
    std::string p1, p1again, explained;
    bool explanationFinished = false;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 answerWhenAsked(type, a == Answer::Right, seenAt(step, &p1, &p1again), what);
             },
         .explain =
             [&] {
                 explainThrough(3, feedbackShown, &explained, &explanationFinished,
                                "sn_explanation.png");
             },
         .test = "WWRRR",
         .problemPng = "sn_problem.png",
         .lookAtTestProblem = expectTestHeading},
        &run);

    playRun(1, 5, Scientific_Notation);

    EXPECT_FALSE(example.empty());
    EXPECT_EQ(replayed, example);
    EXPECT_TRUE(exampleFinished);
    EXPECT_FALSE(second.empty());
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(explained, p1);
    EXPECT_TRUE(explanationFinished);
    // The practice (2 counted, 1 right), then the test: 3 of 5.
    expectPracticeAndLessonTest(run, 1, 5);
    EXPECT_EQ(gProgressCode(1, 5), "C");
}

TEST_F(ScientificNotationLessonTest, BothExplanationsRunToTheirEndForUnitTestItems)
{
    // Unit-test items of both directions, each asked and then explained from the results.
    gStartSection = 5;
    gChapterTestMode = 1;
    gChapterTestStatus = 2;
    gChapterTestNumProbs = 10;
    std::set<bool> directions;
    for (int seed = 1; directions.size() < 2 && seed < 50; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        gChapterTestItem = 9;
        gChapterTestItems(9, 1) = "Scientific Notation";
        gChapterTestItems(9, 2) = std::to_string(seed);
        std::string asked;
        bool scientific = false;
        answerWhenAsked(10, true, &asked, "answer the item",
                        [&] { scientific = asksForScientific(); });
        playOneCall(Scientific_Notation);
        EXPECT_EQ(gChapterTestItems(9, 3), gChapterTestItems(9, 4));
        if (directions.count(scientific))
            continue;
        directions.insert(scientific);

        // The dispatcher hides the answer boxes before every call.
        for (int k = 1; k <= 5; ++k)
            frmPR().picAnswer(k).setVisible(false);
        frmPR().lblSelect.setVisible(false);
        chooseUnitTestExplanation(9);
        std::string explained;
        bool finished = false;
        explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &explained, &finished,
                       scientific ? "sn_into_scientific.png" : "sn_into_decimal.png");
        playOneCall(Scientific_Notation);
        dropFinishedContinues();
        EXPECT_EQ(explained, asked);
        EXPECT_TRUE(finished);
        EXPECT_EQ(gChapterTestReviewItem, 0);
    }
    EXPECT_EQ(directions.size(), 2u);
}

TEST_F(ScientificNotationLessonTest, ASixteenCharacterChoiceStandsWholeInItsBox)
{
    // The first seed whose choices include a decimal of 16 characters.
    int seed = 1;
    for (;; ++seed) {
        UseRandomSeed(seed);
        const scientific_notation::Problem p = scientific_notation::generateProblem();
        bool longest = false;
        for (int i = 1; i <= 5; ++i)
            longest |= p.choice[static_cast<std::size_t>(i)].size() == 16u;
        if (longest)
            break;
        ASSERT_LT(seed, 5000);
    }
    gStartSection = 5;
    gChapterTestMode = 1;
    gChapterTestStatus = 2;
    gChapterTestNumProbs = 10;
    gChapterTestItem = 3;
    gChapterTestItems(3, 1) = "Scientific Notation";
    gChapterTestItems(3, 2) = std::to_string(seed);
    int longBoxes = 0;
    answerWhenAsked(10, true, nullptr, "answer the item", [&] {
        for (int k = 1; k <= 5; ++k) {
            const platform::PictureBox &box = frmPR().picAnswer(k);
            const platform::Surface &s = box.surface();
            if (boxText(k).size() == 16u)
                ++longBoxes;
            // No ink in the last four columns of the box: the text ends well inside it.
            int ink = 0;
            for (int y = 0; y < s.height(); ++y)
                for (int x = box.innerWidth() - 4; x < box.innerWidth(); ++x)
                    ink += s.pixel(x, y) != platform::rgb(128, 255, 255);
            EXPECT_EQ(ink, 0) << "box " << k << ": " << boxText(k);
        }
        testsupport::savePng(frmPR(), "sn_longest_choice.png");
    });
    playOneCall(Scientific_Notation);
    EXPECT_TRUE(student.finished());
    EXPECT_GE(longBoxes, 1);
    EXPECT_EQ(gChapterTestItems(3, 3), gChapterTestItems(3, 4));
}

} // namespace
