// The Number Line and Absolute Value played by the scripted student through the real lesson
// window: the three concept screens with the number line, the arrows of the opposites and of the
// absolute value; examples with BEGIN EXAMPLE and END EXAMPLE that read the answer off the line;
// practice problems answered right and wrong with "Try problem again" and the explanation; a
// lesson test with its results; the records; and diagnostic item 15. The student reads the marks
// and the red letters off the graph box and works out the answer itself.

#include "lessons/unit01/number_line_and_absolute_value.h"
#include "lessons/unit01/number_line_and_absolute_value_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"
#include "engine/text/textgrid.h"

#include "platform/basic.h"

#include "tests/support/lesson_play.h"

#include <QWidget>

#include <cmath>
#include <map>

namespace {

using namespace lessonplay;

constexpr platform::Color kRed = platform::rgb(255, 0, 0);
constexpr platform::Color kBlue = platform::rgb(0, 0, 255);
constexpr platform::Color kBlack = platform::rgb(0, 0, 0);

platform::PictureBox &graphBox()
{
    return frmPR().picGraph2D(1);
}

// What the graph box shows: the labels of the marks and the red letters, each letter at the
// number under its middle.
struct Line {
    int markStep = 0;
    std::map<std::string, int> letterAt; // letter -> the number it marks
    bool operator==(const Line &) const = default;
};

Line lineShown()
{
    Line line;
    const platform::Surface &s = graphBox().surface();
    int largest = 0;
    for (const platform::TextRecord &r : s.transcript()) {
        if (r.color == kRed && r.text.size() == 1 && r.text[0] >= 'A' && r.text[0] <= 'Z') {
            const double middle = s.toUserX(r.x + platform::fonts::textWidth(s.font(), r.text) / 2.0);
            line.letterAt[r.text] = static_cast<int>(std::lround(middle));
        } else if (r.color == kBlack && !r.text.empty() &&
                   r.text.find_first_not_of("-0123456789") == std::string::npos) {
            largest = std::max(largest, std::stoi(r.text));
        }
    }
    line.markStep = largest / 3;
    return line;
}

std::string question()
{
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.y == gridPixelY(8) && r.x == gridPixelX(3))
            return r.text;
    return {};
}

// The answer the question asks for, read off the line: a letter, or a number as the boxes write
// it (a blank before a positive number).
std::string answerOf(const Line &line, const std::string &q)
{
    const std::string letterQuestion = "Which letter represents ";
    if (q.rfind(letterQuestion, 0) == 0) {
        const int asked = std::stoi(q.substr(letterQuestion.size()));
        for (const auto &[letter, at] : line.letterAt)
            if (at == asked)
                return letter;
        return "?";
    }
    const std::string letter = q.substr(std::string("Which number does ").size(), 1);
    const int v = line.letterAt.at(letter);
    return (v > 0 ? " " : "") + std::to_string(v);
}

class NumberLineLessonTest : public LessonPlayTest {
protected:
    // When the boxes wait on a screen of `type`: read the line and the question, check the
    // boxes, answer.
    void answerWhenAsked(int type, bool right, std::string *asked, const std::string &what,
                         std::function<void()> look = {})
    {
        LessonPlayTest::answerWhenAsked(
            type, right ? Answer::Right : Answer::Wrong,
            [=] {
                const Line line = lineShown();
                const std::string q = question();
                if (asked)
                    *asked = q;
                const std::string answer = answerOf(line, q);
                const auto [holding, rightBox] = boxesHolding(boxText, answer);
                EXPECT_EQ(holding, 1) << q << " answered by " << answer;
                if (q.rfind("Which letter", 0) == 0) {
                    EXPECT_EQ(line.letterAt.size(), 5u);
                    for (int k = 1; k <= 5; ++k)
                        EXPECT_EQ(boxText(k), std::string(1, char('A' + k - 1)));
                } else {
                    EXPECT_EQ(line.letterAt.size(), 1u);
                }
                if (look)
                    look();
                EXPECT_NE(rightBox, 0);
                return rightBox;
            },
            what);
    }

    // Plays an example or explanation to its end; its last line (kind 1) or its X = n line
    // (kind 2) must give the answer read off the line.
    void explainThrough(int type, std::function<bool()> done, std::string *explained,
                        std::string *reading, const std::string &png)
    {
        continueThrough(
            [type] { return atPause() && gScreenType == type; }, done, 20,
            "continue the example", [=] {
                if (explained->empty())
                    *explained = question();
                const Line line = lineShown();
                std::vector<std::string> listed;
                for (int row = 15; row <= 19; ++row)
                    for (const auto &r : textsAtY(gridPixelY(row)))
                        if (r.x == gridPixelX(18))
                            listed.push_back(r.text);
                if (listed.empty())
                    return;
                const std::string q = question();
                if (q.rfind("Which number", 0) == 0) {
                    // One line: the letter, " = " and its number.
                    std::string line15;
                    for (const auto &r : textsAtY(gridPixelY(15)))
                        if (r.x >= gridPixelX(18))
                            line15 += r.text;
                    *reading = line15;
                } else if (listed.size() == 5) {
                    // The five letters from the smallest number up.
                    int previous = -1000;
                    for (const std::string &l : listed) {
                        const int v = line.letterAt.at(l.substr(0, 1));
                        EXPECT_LT(previous, v) << l;
                        EXPECT_EQ(std::stoi(l.substr(4)), v) << l;
                        previous = v;
                    }
                }
                if (!png.empty())
                    testsupport::savePng(frmPR(), QString::fromStdString(png));
            });
    }
};

TEST_F(NumberLineLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    // ---- concept screens ----------------------------------------------------------------------
    continueConceptScreens(20, "The Number Line and Absolute Value", 3, [&](int k, int p) {
        FrmPR &f = frmPR();
        const platform::Surface &box = graphBox().surface();
        if (k == 1 && p == 1) {
            // The box over rows 3 to 5.9, 1.5 columns in from the panel's left edge.
            const QPoint at = graphBox().widget()->mapToGlobal(QPoint(0, 0)) -
                f.pnlLesson.widget()->mapToGlobal(QPoint(0, 0));
            EXPECT_EQ(at, QPoint(24, 30));
            EXPECT_EQ(graphBox().widget()->width(), 616);
            EXPECT_NEAR(graphBox().widget()->height(), 72.5, 1);
            EXPECT_TRUE(graphBox().visible());
            std::vector<std::string> labels;
            for (const auto &r : box.transcript())
                if (r.text != "<" && r.text != ">")
                    labels.push_back(r.text);
            EXPECT_EQ(labels, (std::vector<std::string>{"-6", "-4", "-2", "0", "2", "4", "6"}));
        }
        if (k == 1 && p == 3) {
            EXPECT_EQ(countPixels(box, wholeSurface(box), kRed), 0) << "no arrows before the third click";
        }
        if (k == 1 && p == 4) {
            EXPECT_GT(countPixels(box, wholeSurface(box), kRed), 0);
            // The dotted guides come down from the top of the box at -6 and 6.
            EXPECT_EQ(box.pixel(static_cast<int>(std::lround(box.toPixelX(-6))), 1), kBlack);
            EXPECT_EQ(box.pixel(static_cast<int>(std::lround(box.toPixelX(6))), 1), kBlack);
        }
        if (k == 1 && p == 5) {
            bool second = false;
            for (const auto &r : textsAtY(gridPixelY(22.6)))
                second = second || (r.text == "is the opposite of 6." && r.x == gridPixelX(1));
            EXPECT_TRUE(second);
            testsupport::savePng(f, "nl_concept1.png");
        }
        if (k == 2 && p == 2) {
            EXPECT_EQ(countPixels(box, wholeSurface(box), kBlue), 0);
        }
        if (k == 2 && p == 3) {
            // The blue arrow, its label and the two lines come with one click; no red.
            EXPECT_GT(countPixels(box, wholeSurface(box), kBlue), 0);
            EXPECT_EQ(countPixels(box, wholeSurface(box), kRed), 0);
            EXPECT_NE(box.transcriptText().find("4 units"), std::string::npos);
            EXPECT_NE(panelText().find("so the absolute value of -4 is 4."), std::string::npos);
        }
        if (k == 2 && p == 4) {
            bool bars = false;
            for (const auto &r : textsAtY(gridPixelY(22)))
                bars = bars || r.text == std::string(16, ' ') + "|-4|";
            EXPECT_TRUE(bars);
        }
        if (k == 3) {
            EXPECT_FALSE(graphBox().visible());
        }
    });

    // ---- examples ---------------------------------------------------------------------------
    std::string example, replayed, reading, second;
    Line exampleLine, replayedLine;
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     example = question();
                     exampleLine = lineShown();
                     clickButton(8);
                 },
                 "BEGIN EXAMPLE");
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     replayedLine = lineShown();
                     testsupport::savePng(frmPR(), "nl_example.png");
                     clickButton(2);
                 },
                 "continue the replayed example");
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &replayed, &reading,
                   "nl_example_end.png");
    dialogs.answerMessage(platform::MsgResult::Yes, "Would you like to see another example?");
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     second = question();
                     clickButton(5);
                 },
                 "END EXAMPLE");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    // ---- practice and the lesson test ------------------------------------------------------------
    std::string p1, p1again, explained, explainedReading;
    Line firstLine;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 std::function<void()> look;
                 if (step == PracticeStep::First)
                     look = [&] { firstLine = lineShown(); };
                 if (step == PracticeStep::SecondTry)
                     look = [&] { EXPECT_EQ(lineShown(), firstLine); };
                 answerWhenAsked(type, a == Answer::Right, seenAt(step, &p1, &p1again), what, look);
             },
         .explain =
             [&] {
                 explainThrough(3, feedbackShown, &explained, &explainedReading,
                                "nl_explanation.png");
             },
         .test = "RWRRR",
         .problemPng = "nl_problem.png",
         .lookAtTestProblem =
             [](int) {
                 // No heading box in this lesson.
                 EXPECT_EQ(panelText().find("Lesson Test Problem"), std::string::npos);
             }},
        &run);

    playRun(1, 4, The_Number_Line_and_Absolute_Value);

    EXPECT_FALSE(example.empty());
    EXPECT_EQ(replayed, example);
    EXPECT_EQ(replayedLine, exampleLine);
    if (example.rfind("Which number", 0) == 0) {
        const auto &[letter, at] = *exampleLine.letterAt.begin();
        EXPECT_EQ(reading, letter + " = " + std::to_string(at));
    }
    EXPECT_FALSE(second.empty());
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(explained, p1);
    // The practice (2 counted, 1 right), then the test: 4 of 5.
    expectPracticeAndLessonTest(run, 1, 4);
    EXPECT_EQ(gProgressCode(1, 4), "C");
}

TEST_F(NumberLineLessonTest, TheExplanationListsTheLettersInOrderAndNamesTheAskedOne)
{
    // A kind-1 problem from the model, then its explanation from a test review.
    int seed = 0;
    for (;; ++seed) {
        UseRandomSeed(seed);
        if (number_line_and_absolute_value::generateProblem().kind == 1)
            break;
    }
    UseRandomSeed(seed);
    const auto p = number_line_and_absolute_value::generateProblem();
    gStartSection = 5;
    gChapterTestMode = 1;
    gChapterTestStatus = 3;
    gChapterTestItem = 10;
    gChapterTestNumProbs = 10;
    gChapterTestItems(7, 1) = "The Number Line and Absolute Value";
    gChapterTestItems(7, 2) = std::to_string(seed);
    chooseUnitTestExplanation(7);
    std::string explained, reading;
    explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &explained, &reading,
                   "nl_kind1_explanation.png");
    playOneCall(The_Number_Line_and_Absolute_Value);
    dropFinishedContinues();

    std::vector<std::string> listed;
    for (int row = 15; row <= 19; ++row)
        for (const auto &r : textsAtY(gridPixelY(row)))
            if (r.x == gridPixelX(18))
                listed.push_back(r.text);
    EXPECT_EQ(listed.size(), 5u);
    const int asked = p.value[static_cast<std::size_t>(p.askedPoint)];
    std::string letter;
    for (int k = 1; k <= 5; ++k)
        if (p.value[static_cast<std::size_t>(k)] == asked)
            letter = std::string(1, char('A' + k - 1));
    bool last = false;
    for (const auto &r : textsAtY(gridPixelY(21)))
        last = last || r.text == "  The letter which represents " + std::to_string(asked) +
                           " is " + letter + ".";
    EXPECT_TRUE(last);
    EXPECT_EQ(explained, "Which letter represents " + std::to_string(asked) + "?");
    EXPECT_EQ(gChapterTestReviewItem, 0);
    EXPECT_EQ(gRestartLesson, 1);
}

TEST_F(NumberLineLessonTest, DiagnosticItem15AsksTheSameProblemOfEveryStudent)
{
    startDiagnosticItem(15);
    UseRandomSeed(1);
    const auto expected = number_line_and_absolute_value::generateProblem();
    std::string asked;
    answerWhenAsked(13, true, &asked, "answer diagnostic item 15 right");
    playOneCall(The_Number_Line_and_Absolute_Value);
    EXPECT_EQ(asked, number_line_and_absolute_value::question(expected));
    EXPECT_EQ(gRestartLesson, 1) << "the dispatcher moves on to the next item";
    EXPECT_EQ(gDiagnosticItem, 16);
    EXPECT_FALSE(gDiagnosticItems(15, 3).empty());
    EXPECT_EQ(gDiagnosticItems(15, 3), gDiagnosticItems(15, 4));
}

} // namespace
