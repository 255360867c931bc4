// Variables and Expressions played by the scripted student through the real lesson window: the
// seven concept screens, examples with BEGIN EXAMPLE and END EXAMPLE worked to the Final Answer
// note, practice problems answered right and wrong with "Try problem again" and the explanation,
// a lesson test with its results, the records, and the lesson's unit-test and diagnostic items.
// The student reads the expression and the values from the screen and works out the value itself.

#include "lessons/unit01/variables_and_expressions.h"
#include "lessons/unit01/variables_and_expressions_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"
#include "engine/text/textgrid.h"

#include "platform/basic.h"

#include "tests/support/lesson_play.h"
#include "variables_and_expressions_eval.h"

#include <map>

namespace {

using namespace lessonplay;

constexpr platform::Color kCyan = platform::rgb(0, 255, 255);

struct Shown {
    std::string expression;
    std::map<char, int> values;
    long long value() const { return varexpr_eval::evaluate(expression, values); }
    bool operator==(const Shown &) const = default;
};

// The expression on `row` and the value list from `firstRow` at column 3, as the panel shows
// them.
Shown shownProblem(double row, double firstRow)
{
    Shown s;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript()) {
        if (s.expression.empty() && r.y == gridPixelY(row) &&
            r.text.find_first_not_of(' ') != std::string::npos)
            s.expression = r.text;
        for (int j = 0; j < 3; ++j)
            if (r.y == gridPixelY(firstRow + j) && r.x == gridPixelX(3))
                varexpr_eval::readValueLine(r.text, s.values);
    }
    return s;
}

// The last text written on row 7, the working line of an explanation.
std::string workingLine()
{
    std::string last;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.y == gridPixelY(7))
            last = r.text;
    return last;
}

// The working line once only the value is left: a negative value keeps the blank after its minus,
// as the terms of the line had it.
std::string finalLine(long long v)
{
    return (v < 0 ? "- " : "") + std::to_string(std::llabs(v)) + " ";
}

class VariablesAndExpressionsLessonTest : public LessonPlayTest {
protected:
    // When the boxes wait on a screen of `type`: read the problem, check the boxes, answer.
    void answerWhenAsked(int type, bool right, Shown *shown, const std::string &what,
                         std::function<void()> look = {})
    {
        LessonPlayTest::answerWhenAsked(
            type, right ? Answer::Right : Answer::Wrong,
            [=] {
                const Shown p = shownProblem(6, 8);
                if (shown)
                    *shown = p;
                EXPECT_EQ(p.values.size(), 3u) << p.expression;
                if (p.values.size() != 3u)
                    return 0;
                const long long v = p.value();
                EXPECT_GE(std::llabs(v), 10);
                EXPECT_EQ(boxText(5), "None of the above");
                int holding = 0, rightBox = 5;
                for (int k = 1; k <= 4; ++k) {
                    const std::string t = boxText(k);
                    EXPECT_TRUE(t[0] == ' ' || t[0] == '-') << t;
                    if (std::stoll(t) == v) {
                        ++holding;
                        rightBox = k;
                    }
                }
                EXPECT_LE(holding, 1) << "the value " << v << " in at most one box";
                if (look)
                    look();
                return rightBox;
            },
            what);
    }

    // Plays an example or explanation to its end; at the Final Answer note the working line
    // must hold the value alone.
    void explainThrough(int type, std::function<bool()> done, Shown *explained,
                        std::string *final, const std::string &png)
    {
        continueThrough(
            [type] { return atPause() && gScreenType == type; }, done, 80,
            "continue the worked example", [=] {
                if (explained && explained->expression.empty())
                    *explained = shownProblem(5.3, 11);
                if (!frmPR().picNotes(1).visible())
                    return;
                *final = workingLine();
                EXPECT_EQ(frmPR().lblNotes(1).caption(), " Final Answer ");
                // The cyan arrow runs along row 7 from the note to column 25.
                EXPECT_GT(countPanelPixels(cellsOfRow(7, 25, 29), kCyan), 0);
                EXPECT_EQ(countPanelPixels(cellsOfRow(7, 1, 23), kCyan), 0);
                if (!png.empty())
                    testsupport::savePng(frmPR(), QString::fromStdString(png));
            });
    }
};

TEST_F(VariablesAndExpressionsLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    // ---- concept screens ----------------------------------------------------------------------
    std::vector<std::string> terms;
    continueConceptScreens(40, "Variables and Expressions", 7, [&](int k, int p) {
        FrmPR &f = frmPR();
        if (k == 4 && p == 6)
            testsupport::savePng(f, "ve_concept4.png");
        if (k == 7 && p == 3) {
            // The sample terms on rows 10 to 18, every other row.
            for (int row = 10; row <= 18; row += 2)
                for (const auto &r : textsAtY(gridPixelY(row)))
                    terms.push_back(r.text);
            EXPECT_GT(countPanelInk(cellsOfRow(18, 1, 40, 4)), 0);
        }
        if (k == 7 && p == 7) {
            // The samples have gone upwards; the definition of a term stays on rows 3 to 5
            // and the definition of an expression stands in their place from row 7.
            for (int row = 3; row <= 5; ++row)
                EXPECT_GT(countPanelInk(cellsOfRow(row, 1, 10, 4)), 0) << "row " << row;
            EXPECT_EQ(countPanelInk(cellsOfRow(10, 1, 40, 4)), 0);
            EXPECT_EQ(countPanelInk(cellsOfRow(18, 1, 40, 4)), 0);
            bool expression = false;
            for (const auto &r : textsAtY(gridPixelY(7)))
                expression = expression || r.text.rfind("An algebraic", 0) == 0;
            EXPECT_TRUE(expression);
            testsupport::savePng(f, "ve_concept7.png");
        }
    });

    // ---- examples ---------------------------------------------------------------------------
    Shown example, replayed, explainedExample, second;
    std::string exampleFinal;
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     example = shownProblem(5.3, 11);
                     clickButton(8);
                 },
                 "BEGIN EXAMPLE");
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &replayed, &exampleFinal,
                   "ve_example.png");
    dialogs.answerMessage(platform::MsgResult::Yes, "Would you like to see another example?");
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     second = shownProblem(5.3, 11);
                     clickButton(5);
                 },
                 "END EXAMPLE");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    // ---- practice and the lesson test ------------------------------------------------------------
    Shown p1, p1again, explained;
    std::string explainedFinal;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 answerWhenAsked(type, a == Answer::Right, seenAt(step, &p1, &p1again), what);
             },
         .explain =
             [&] {
                 explainThrough(3, feedbackShown, &explained, &explainedFinal,
                                "ve_explanation.png");
             },
         .test = "RWRWR",
         .problemPng = "ve_problem.png",
         .lookAtTestProblem = expectTestHeading},
        &run);

    playRun(1, 3, Variables_and_Expressions);

    EXPECT_EQ(terms, (std::vector<std::string>{"     2x      8    -5z     ab    12c",
                                               "     -5    16q      x   -19b     3z",
                                               "     mx     21    -ab    15h     -k",
                                               "      0     ax     4q    3ac    -df",
                                               "    22j     -x    7bc    -18     bk"}));
    ASSERT_EQ(example.values.size(), 3u);
    EXPECT_EQ(replayed, example);
    EXPECT_EQ(exampleFinal, finalLine(example.value()));
    EXPECT_EQ(second.values.size(), 3u);
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(explained, p1);
    EXPECT_EQ(explainedFinal, finalLine(p1.value()));
    // The practice (2 counted, 1 right), then the test: 3 of 5.
    expectPracticeAndLessonTest(run, 1, 3);
    EXPECT_EQ(gProgressCode(1, 3), "C");
}

TEST_F(VariablesAndExpressionsLessonTest, DiagnosticItem25AsksTheSameProblemOfEveryStudent)
{
    startDiagnosticItem(25);
    UseRandomSeed(1);
    const variables_and_expressions::Problem expected =
        variables_and_expressions::generateAskedProblem();
    Shown shown;
    answerWhenAsked(13, false, &shown, "answer diagnostic item 25 wrong", [] {
        EXPECT_NE(panelText().find("Diagnostic Test Problem 25"), std::string::npos);
    });
    playOneCall(Variables_and_Expressions);
    EXPECT_EQ(shown.expression, expected.text);
    EXPECT_EQ(shown.value(), expected.answer());
    EXPECT_EQ(gRestartLesson, 1) << "the dispatcher moves on to the next item";
    EXPECT_EQ(gDiagnosticItem, 26);
    EXPECT_FALSE(gDiagnosticItems(25, 3).empty());
    EXPECT_NE(gDiagnosticItems(25, 3), gDiagnosticItems(25, 4));
    EXPECT_FALSE(frmCorrectLoaded() && frmCorrect().visible());
}

TEST_F(VariablesAndExpressionsLessonTest, AUnitTestItemIsAskedThenExplainedFromItsSeed)
{
    startUnitTestItem(5, "Variables and Expressions", 777);
    Shown asked;
    answerWhenAsked(10, true, &asked, "answer unit-test item 5 right", [] {
        EXPECT_NE(panelText().find("Unit Test Problem 5"), std::string::npos);
    });
    playOneCall(Variables_and_Expressions);
    EXPECT_EQ(gRestartLesson, 1);
    EXPECT_EQ(gChapterTestItem, 6);
    EXPECT_EQ(gChapterTestItems(5, 3), gChapterTestItems(5, 4));

    // Its explanation, chosen from the unit test's results.
    chooseUnitTestExplanation(5);
    Shown explained;
    std::string final;
    explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &explained, &final, "");
    playOneCall(Variables_and_Expressions);
    dropFinishedContinues();
    EXPECT_EQ(explained, asked);
    EXPECT_EQ(final, finalLine(asked.value()));
    EXPECT_EQ(gChapterTestReviewItem, 0);
    EXPECT_EQ(gRestartLesson, 1);
}

} // namespace
