// Order of Operations played by the scripted student through the real lesson window: the four
// concept screens with their moving answer and pictures, examples with BEGIN EXAMPLE and END
// EXAMPLE, practice problems answered right and wrong with "Try problem again", the explanation
// and the rules picture, a lesson test with its results, review and explanation, the records,
// and the lesson's unit-test and diagnostic items.

#include "lessons/unit01/order_of_operations.h"
#include "lessons/unit01/order_of_operations_model.h"

#include "engine/flow/random.h"
#include "engine/flow/utilities.h"
#include "engine/panels/panels.h"

#include "platform/basic.h"

#include "tests/support/lesson_play.h"
#include "order_of_operations_eval.h"

#include <map>
#include <set>

namespace {

using namespace lessonplay;
using order_of_operations::kDivisionSign;
using order_of_operations::kTimesSign;

// These colours are compared with panel pixels and with the stored pictures below; kLessonBlue is
// the expected background of picture 7.
constexpr platform::Color kLessonBlue = platform::rgb(0, 0, 255);
constexpr platform::Color kWhite = platform::rgb(255, 255, 255);
constexpr platform::Color kCyan = platform::rgb(0, 255, 255);

// Adds helpers that read the lesson window and queue the scripted student's answers and continues.
class OrderOfOperationsLessonTest : public LessonPlayTest {
protected:
    // The expression of the seed the lesson shows now, rebuilt apart from the lesson's module
    // (the generator is put back afterwards).
    static std::string expressionNow()
    {
        // The generator's state is saved, the lesson's current seed is redrawn here, and the state
        // is then put back, so the lesson's later draws are not shifted by this extra draw.
        const std::uint32_t state = platform::random().state();
        UseRandomSeed(currentSeed());
        const order_of_operations::Problem e = order_of_operations::generateProblem();
        platform::random().setState(state);
        return order_of_operations::expressionText(e.expression);
    }

    // The expression stands on the panel from (row, column), one character per column: plain
    // characters in their cells, the exponent digit (smaller, at the cell's top) in its own cell.
    static void expectExpressionAt(const std::string &text, double row, double column)
    {
        // The transcript lists every text record drawn on the lesson panel, with its pixel
        // position.
        const auto &t = frmPR().pnlLesson.surface().transcript();
        for (int i = 0; i < platform::Len(text); ++i) {
            const int code = static_cast<unsigned char>(text[std::size_t(i)]);
            // Character i belongs in column column + i; cellX turns that column into the pixel x
            // to look for.
            const int x = cellX(column + i);
            if (code == 141 || code == 134 || code == ' ')
                continue; // drawn by the writer, not written as text
            bool found = false;
            for (const platform::TextRecord &r : t) {
                // An exponent code stands for the digit code minus 143. It is drawn raised, so it
                // may lie anywhere within 16 pixels right of its cell and between the previous
                // row's y and this row's y. Every other character must sit exactly at its cell.
                if (code >= 143 && code <= 152)
                    found = r.text == std::string(1, char('0' + code - 143)) && r.x >= x &&
                        r.x < x + 16 && r.y <= cellY(row) && r.y > cellY(row - 1);
                else
                    found = r.text == std::string(1, char(code)) && r.x == x && r.y == cellY(row);
                if (found)
                    break;
            }
            // On a miss, the message lists every code of the text and all records within 25 pixels
            // of the row, so a misplaced character can be found.
            if (!found) {
                std::string dump;
                for (const platform::TextRecord &r : t)
                    if (r.y > cellY(row) - 25 && r.y <= cellY(row) + 25)
                        dump += "[" + r.text + "@" + std::to_string(r.x) + "," + std::to_string(r.y) + "]";
                std::string codes;
                for (unsigned char ch : text)
                    codes += std::to_string(int(ch)) + " ";
                ADD_FAILURE() << "character " << i << " of the expression at row " << row << ": " << codes << dump;
            }
        }
    }

    // The box holding the right value, or box 5 when none does ("None of the above").
    static int rightBox(const std::string &expression)
    {
        // boxShowing gives 0 when no box shows the right value, and that becomes box 5.
        const int k = boxShowing(std::to_string(ootest::evaluateText(expression)));
        return k == 0 ? 5 : k;
    }

    // When the answer boxes wait on a screen of `type`: note the expression and answer.
    void answerWhenAsked(int type, bool right, std::string *shown, const std::string &what,
                         std::function<void()> look = {})
    {
        // The lambda captures by copy because it runs later, when the answer boxes appear. It
        // checks that the shown expression stands at row 5, column 3, and then returns the box the
        // student should pick.
        LessonPlayTest::answerWhenAsked(
            type, right ? Answer::Right : Answer::Wrong,
            [=] {
                const std::string e = expressionNow();
                if (shown)
                    *shown = e;
                expectExpressionAt(e, 5, 3);
                if (look)
                    look();
                return rightBox(e);
            },
            what);
    }

    // The values printed under the brackets of an explanation (row 8), in order.
    static std::vector<std::string> valuesUnderBrackets()
    {
        // Keeps every text on row 8 except those containing "done", in the transcript's order.
        std::vector<std::string> v;
        for (const platform::TextRecord &r : textsAtY(cellY(8)))
            if (r.text.find("done") == std::string::npos)
                v.push_back(r.text);
        return v;
    }

    // Plays an explanation or example to its end: its expression at row 4, its last value the
    // value of the expression, the result moved up out of row 6.
    void explainThrough(int type, std::function<bool()> done, std::string *expression,
                        std::string *result, const std::string &png)
    {
        // At each pause on a screen of this type the student continues until done() is true. The
        // check runs only on the pause whose panel says "And now we're done!".
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 80,
                        "continue the explanation",
                        [=] {
                            if (panelText().find("And now we're done!") == std::string::npos)
                                return;
                            const std::string e = expressionNow();
                            *expression = e;
                            expectExpressionAt(e, 4, 5);
                            const auto values = valuesUnderBrackets();
                            *result = values.empty() ? std::string() : values.back();
                            // Columns 5 to 38 of row 6 must hold no ink at the end.
                            EXPECT_EQ(countPanelInk(cellsOfRow(6, 5, 38, 4)), 0) << "row 6 is empty at the end";
                            if (!png.empty())
                                testsupport::savePng(frmPR(), QString::fromStdString(png));
                        });
    }
};

// The student.when steps and helpers below only queue actions. playRun further down plays them,
// and the captured strings are checked after it.
TEST_F(OrderOfOperationsLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    // ---- concept screens ----------------------------------------------------------------------
    std::vector<std::string> seen;
    // The callback gets the concept screen k and its pause p; seen records the order in which they
    // are reached.
    continueConceptScreens(20, "Order of Operations", 4, [&](int k, int p) {
        FrmPR &f = frmPR();
        seen.push_back(std::to_string(k) + "." + std::to_string(p));
        if (k == 1 && p == 1) {
            const auto row3 = textsAtY(cellY(3));
            ASSERT_FALSE(row3.empty());
            EXPECT_EQ(row3.front().text, "Let us look at this problem:");
            EXPECT_EQ(row3.front().x, cellX(1));
            // 3 in column 10, the question mark in column 22.
            EXPECT_GT(countPanelPixels(cellsOfRow(5, 10, 10, 4), kWhite), 0);
            EXPECT_GT(countPanelPixels(cellsOfRow(5, 22, 22, 4), kWhite), 0);
        }
        if (k == 1 && p == 2) {
            EXPECT_NE(panelText().find("Some think the answer is "), std::string::npos);
            EXPECT_GT(countPanelPixels(cellsOfRow(9, 32, 32, 4), kCyan), 0) << "the cyan 15";
            EXPECT_EQ(countPanelPixels(cellsOfRow(5, 22, 22, 4), kCyan), 0) << "not moved yet";
        }
        if (k == 1 && p == 3) {
            // A copy of the 15 covers the question mark; the 15 itself stays on row 9.
            EXPECT_GT(countPanelPixels(cellsOfRow(5, 22, 22, 4), kCyan), 0);
            EXPECT_GT(countPanelPixels(cellsOfRow(5, 23, 23, 4), kCyan), 0);
            EXPECT_EQ(countPanelPixels(cellsOfRow(5, 22, 22, 4), kWhite), 0);
            EXPECT_GT(countPanelPixels(cellsOfRow(9, 32, 32, 4), kCyan), 0);
            EXPECT_EQ(countPanelInk(cellsOfRow(7, 30, 35, 4)), 0) << "the copy leaves no trail";
        }
        if (k == 1 && p == 4)
            testsupport::savePng(f, "ooo_concept1.png");
        if (k == 2 && p == 3) {
            EXPECT_TRUE(f.picGalleryImage(1).visible()) << "the chart before its text";
            EXPECT_FALSE(f.picGalleryImage(2).visible());
            EXPECT_NEAR(f.picGalleryImage(1).left() - f.pnlLesson.left(), 16 * 10 * 15, 15);
        }
        if (k == 2 && p == 4) {
            EXPECT_TRUE(f.picGalleryImage(2).visible());
            testsupport::savePng(f, "ooo_concept2.png");
        }
        if (k == 3 && p >= 2) {
            // One rule picture per CONTINUE, top to bottom, over the cyan box.
            EXPECT_TRUE(f.picWiperBox.visible());
            // On pause p, rule pictures 1 to p-1 are shown; for example, pause 3 shows pictures 1
            // and 2.
            for (int i = 1; i <= 4; ++i)
                EXPECT_EQ(f.picGalleryImage(i).visible(), i <= p - 1) << "picture " << i;
            if (p == 5) {
                EXPECT_LT(f.picGalleryImage(1).top(), f.picGalleryImage(4).top());
                testsupport::savePng(f, "ooo_concept3.png");
            }
        }
    });

    // ---- examples: BEGIN EXAMPLE replays, a second example is ended at once -------------------
    std::string example, replayed, exampleEnd, exampleValue, second;
    // The first example pause records the expression and presses button 8. The next pause must
    // show the same expression again before continuing.
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     example = expressionNow();
                     expectExpressionAt(example, 4, 5);
                     EXPECT_NE(panelText().find("Here's an example"), std::string::npos);
                     EXPECT_TRUE(frmPR().picGalleryImage(1).visible()) << "the rules chart";
                     EXPECT_TRUE(frmPR().picWiperBox.visible());
                     clickButton(8);
                 },
                 "BEGIN EXAMPLE");
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     replayed = expressionNow();
                     expectExpressionAt(replayed, 4, 5);
                     clickButton(2);
                 },
                 "continue the replayed example");
    explainThrough(
        4, [this] { return !dialogs.requests().empty(); }, &exampleEnd, &exampleValue,
        "ooo_example.png");
    // The "Yes" leads to a second example, which button 5 ends at once; the following "No"
    // declines any more.
    dialogs.answerMessage(platform::MsgResult::Yes, "Would you like to see another example?");
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     second = expressionNow();
                     clickButton(5);
                 },
                 "END EXAMPLE");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    // ---- practice ---------------------------------------------------------------------------
    std::string p1, p1again, p2, p2again, p3, p4;
    std::string v1, v2, v3, v4, v5, optionsOnly;
    std::string explained, explainedValue;
    bool pictureOnFirst = true, pictureAfterToggle = false, pictureOnThird = false;
    // The practice script: first problem right, then try again; the retry wrong, then the
    // explanation; then a new problem with the rules shown, answered wrong; the third right; the
    // fourth wrong; then the lesson test.
    answerWhenAsked(2, true, &p1, "answer the first problem right", [&] {
        pictureOnFirst = frmPR().picGalleryImage(1).visible();
        EXPECT_NE(panelText().find("Try the following problem"), std::string::npos);
        EXPECT_TRUE(frmPR().cmdShowRulesandReminders.visible());
    });
    feedback(0, &v1, "try the problem again");
    answerWhenAsked(1, false, &p1again, "answer the second try wrong");
    feedback(2, &v2, "see the explanation");
    explainThrough(3, feedbackShown, &explained, &explainedValue, "ooo_explanation.png");
    feedback(1, &optionsOnly, "a different problem after the explanation");
    student.when([] { return atAnswerWait() && gScreenType == 2; },
                 [&] {
                     p2 = expressionNow();
                     // The rules are shown before the second problem is answered, so
                     // pictureAfterToggle should find picture 1 visible.
                     testsupport::click(frmPR().cmdShowRulesandReminders);
                 },
                 "show the rules and reminders");
    answerWhenAsked(1, false, &p2again, "answer with the rules shown, wrong", [&] {
        FrmPR &f = frmPR();
        pictureAfterToggle = f.picGalleryImage(1).visible();
        // With the rules shown beside a problem, the chart sits farther right than on concept
        // screen 2, where the offset is 16 * 10 * 15.
        EXPECT_NEAR(f.picGalleryImage(1).left() - f.pnlLesson.left(), 16 * 24 * 15, 15);
        testsupport::savePng(f, "ooo_problem.png");
    });
    feedback(1, &v3, "a different problem");
    std::string countsAtThird;
    answerWhenAsked(2, true, &p3, "answer the third problem right", [&] {
        pictureOnThird = frmPR().picGalleryImage(1).visible();
        countsAtThird = frmPR().lblPracticeResults.caption();
    });
    feedback(1, &v4, "a different problem");
    answerWhenAsked(2, false, &p4, "answer the fourth problem wrong");
    feedback(1, &v5, "a different problem");
    student.when([] { return atAnswerWait() && gScreenType == 2; },
                 [] { testsupport::click(frmPR().picNav(4)); }, "start the lesson test");

    // ---- lesson test ------------------------------------------------------------------------
    std::string tests[6];
    for (int i = 1; i <= 5; ++i) {
        // Problems 1, 2 and 4 are answered right, so 3 of 5 gives the 60% checked below.
        const bool right = i == 1 || i == 2 || i == 4;
        answerWhenAsked(6, right, &tests[i], "lesson-test problem " + std::to_string(i), [i] {
            expectTestHeading(i);
            EXPECT_FALSE(frmPR().picGalleryImage(1).visible()) << "no rules on a test problem";
            EXPECT_FALSE(feedbackShown());
        });
    }
    std::string percent;
    student.when(resultsShown,
                 [&] {
                     percent = frmLessonTestResults().lblPercent.caption();
                     testsupport::click(frmLessonTestResults().cmdReview(2));
                 },
                 "review problem 2");
    std::string reviewed;
    student.when(reviewShown,
                 [&] {
                     reviewed = expressionNow();
                     expectExpressionAt(reviewed, 5, 3);
                     testsupport::click(frmTestProbReview().cmdExplanation);
                 },
                 "see the explanation of problem 2");
    std::string testExplained, testValue;
    // Screen type 8 is the test review's explanation; it runs until the results form is back, and
    // no picture is saved.
    explainThrough(8, resultsShown, &testExplained, &testValue, "");
    leaveResultsAndReturnToMenu();

    // Plays the whole queued script on lesson 1, item 1.
    playRun(1, 1, Order_of_Operations);

    // Screens 1 and 2 stop four times each, screen 3 five times, and screen 4 once before the
    // examples.
    EXPECT_EQ(seen, (std::vector<std::string>{"1.1", "1.2", "1.3", "1.4", "2.1", "2.2", "2.3",
                                              "2.4", "3.1", "3.2", "3.3", "3.4", "3.5", "4.1"}));
    EXPECT_FALSE(example.empty());
    EXPECT_EQ(replayed, example);
    // The expression that BEGIN EXAMPLE replays and the one the explanation ends on are both the
    // first example's.
    EXPECT_EQ(exampleEnd, example);
    EXPECT_EQ(exampleValue, std::to_string(ootest::evaluateText(example)));
    EXPECT_FALSE(second.empty());

    EXPECT_FALSE(pictureOnFirst);
    EXPECT_EQ(v1, "Correct");
    // "Try problem again" shows the same expression, and the explanation that follows is of that
    // problem.
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(v2, "Incorrect");
    EXPECT_EQ(explained, p1);
    EXPECT_EQ(explainedValue, std::to_string(ootest::evaluateText(p1)));
    EXPECT_EQ(optionsOnly, "(options only)");
    EXPECT_EQ(p2again, p2);
    EXPECT_TRUE(pictureAfterToggle);
    EXPECT_EQ(v3, "Incorrect");
    // The second problem's first answer came after the rules were shown: it counts.
    EXPECT_EQ(countsAtThird, " Practice Probs Attempted: 2  Correct: 1 ");
    EXPECT_TRUE(pictureOnThird);
    EXPECT_EQ(v4, "Correct");
    EXPECT_EQ(v5, "Incorrect");

    EXPECT_EQ(percent, "Percent Correct: 60% (3 out of 5)");
    EXPECT_EQ(reviewed, tests[2]);
    EXPECT_EQ(testExplained, tests[2]);
    EXPECT_EQ(testValue, std::to_string(ootest::evaluateText(tests[2])));
    EXPECT_EQ(gProgressCode(1, 1), "C");

    // The practice (4 counted, 2 right: the retry of the first does not count), then the test:
    // 3 of 5.
    expectLessonRecords(1, 1, 4, 2, 3);
    EXPECT_FALSE(frmPRLoaded());
}

TEST_F(OrderOfOperationsLessonTest, DiagnosticItem20AsksTheSameProblemOfEveryStudent)
{
    startDiagnosticItem(20);
    // The diagnostic item's expression is rebuilt here from seed 2950, apart from the lesson, and
    // the shown text must match it.
    gShowRulesAndReminders = -1;
    UseRandomSeed(2950);
    const order_of_operations::Problem e = order_of_operations::generateProblem();
    const std::string expected = order_of_operations::expressionText(e.expression);
    std::string shown;
    answerWhenAsked(13, true, &shown, "answer diagnostic item 20", [] {
        EXPECT_NE(panelText().find("Diagnostic Test Problem 20"), std::string::npos);
        EXPECT_FALSE(frmPR().picGalleryImage(1).visible());
    });
    playOneCall(Order_of_Operations);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(gRestartLesson, 1) << "the dispatcher moves on to the next item";
    EXPECT_EQ(gDiagnosticItem, 21);
    EXPECT_FALSE(gDiagnosticItems(20, 3).empty());
    // After the right answer, columns 3 and 4 of item 20's record agree, whereas the unit-test
    // item answered wrong below leaves its two columns different.
    EXPECT_EQ(gDiagnosticItems(20, 3), gDiagnosticItems(20, 4));
    EXPECT_FALSE(frmCorrectLoaded() && frmCorrect().visible());
}

TEST_F(OrderOfOperationsLessonTest, AUnitTestItemIsAskedThenExplainedFromItsSeed)
{
    // The unit-test item is started with seed 4321; its explanation later must show the same
    // expression that was asked.
    startUnitTestItem(1, "Order of Operations", 4321);
    std::string asked;
    answerWhenAsked(10, false, &asked, "answer unit-test item 1 wrong", [] {
        EXPECT_NE(panelText().find("Unit Test Problem 1"), std::string::npos);
    });
    playOneCall(Order_of_Operations);
    EXPECT_EQ(gRestartLesson, 1);
    EXPECT_EQ(gChapterTestItem, 2);
    EXPECT_NE(gChapterTestItems(1, 3), gChapterTestItems(1, 4));

    // Its explanation, chosen from the unit test's results.
    chooseUnitTestExplanation(1);
    std::string explained, value;
    // The explanation (screen type 12) continues until gChapterTestReviewItem drops to 0.
    explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &explained, &value, "");
    playOneCall(Order_of_Operations);
    dropFinishedContinues();
    EXPECT_EQ(explained, asked);
    EXPECT_EQ(value, std::to_string(ootest::evaluateText(asked)));
    EXPECT_EQ(gChapterTestReviewItem, 0);
    EXPECT_EQ(gChapterTestExplain, 0);
    EXPECT_EQ(gRestartLesson, 1);
}


TEST_F(OrderOfOperationsLessonTest, TheWorkedEvaluationTakesEachStepOnlyWhereTheExpressionNeedsIt)
{
    struct Kind {
        const char *what;
        std::function<bool(const order_of_operations::Expression &)> has;
    };
    // Counts the 1-based term indices for which pred holds.
    const auto count = [](const order_of_operations::Expression &e, auto pred) {
        int n = 0;
        for (int i = 1; i <= e.count; ++i)
            n += pred(i) ? 1 : 0;
        return n;
    };
    const auto parens = [&](const order_of_operations::Expression &e) {
        return count(e, [&](int i) { return e.terms(i).Num2 != 0; });
    };
    const auto powers = [&](const order_of_operations::Expression &e) {
        return count(e, [&](int i) { return e.terms(i).Power > 1; });
    };
    const auto ops = [&](const order_of_operations::Expression &e, const std::string &a,
                         const std::string &b) {
        // Counts only the operators between terms (i < count) that equal a or b.
        return count(e, [&](int i) { return i < e.count && (e.ops(i) == a || e.ops(i) == b); });
    };
    const Kind kinds[] = {
        {"an exponent over parentheses",
         [&](const auto &e) { return count(e, [&](int i) {
                                  return e.terms(i).Num2 != 0 && e.terms(i).Power > 1; }) == 1; }},
        {"a division after an exponent", [&](const auto &e) {
             return ops(e, kDivisionSign, kDivisionSign) == 1 && powers(e) == 1; }},
        {"plain terms and no exponent", [&](const auto &e) { return parens(e) + powers(e) == 0; }},
        {"additions and subtractions only", [&](const auto &e) {
             return ops(e, kTimesSign, kDivisionSign) == 0 && e.count == 3; }},
        {"four terms, times and division", [&](const auto &e) {
             return e.count == 4 && ops(e, kTimesSign, kDivisionSign) == 2; }},
    };
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.what);
        order_of_operations::Expression e;
        int seed = 0;
        // Scans seeds upward for the first expression of this kind; the ASSERT fails if none below
        // 32767 fits.
        for (; seed < 32767; ++seed) {
            UseRandomSeed(seed);
            e = order_of_operations::generateProblem().expression;
            if (kind.has(e))
                break;
        }
        ASSERT_LT(seed, 32767);
        const std::string text = order_of_operations::expressionText(e);

        // These globals make the lesson replay the example of this very seed from section 2, so
        // its worked steps can be compared with e.
        gStartSection = 2;
        gReplayExample = 1;
        gRandomSeed = seed;
        std::string said; // every sentence of the white box, in order
        std::string expression, result;
        continueThrough(
            [] { return atPause() && gScreenType == 4; },
            [this] { return !dialogs.requests().empty(); }, 60, "continue the example", [&] {
                // Runs of spaces collapse to one, and no space opens the record; "| " marks the
                // end of each pause.
                for (const auto &r : frmPR().picWiperBox.surface().transcript())
                    for (char ch : r.text + " ")
                        if (ch != ' ' || (!said.empty() && said.back() != ' '))
                            said += ch;
                said += "| ";
                if (panelText().find("And now we're done!") != std::string::npos) {
                    expression = expressionNow();
                    const auto values = valuesUnderBrackets();
                    // One value under a bracket per part evaluated, the last the expression's.
                    EXPECT_EQ(int(values.size()), parens(e) + powers(e) + e.count - 1);
                    result = values.empty() ? std::string() : values.back();
                }
            });
        dialogs.answerMessage(platform::MsgResult::No, "another example");
        playOneCall(Order_of_Operations);
        dropFinishedContinues();
        dialogs.clear();

        EXPECT_EQ(expression, text);
        EXPECT_EQ(result, std::to_string(ootest::evaluateText(text))) << text;
        const auto saidThat = [&](const char *s) { return said.find(s) != std::string::npos; };
        // Each "no ..." sentence appears exactly when the expression lacks that kind of step.
        EXPECT_EQ(saidThat("Since there are no parentheses"), parens(e) == 0) << said;
        EXPECT_EQ(saidThat("Since there are no exponents"), powers(e) == 0) << said;
        EXPECT_EQ(saidThat("There are no multiplications or divisions"),
                  ops(e, kTimesSign, kDivisionSign) == 0) << said;
        EXPECT_EQ(saidThat("There are no additions or subtractions"), ops(e, "+", "-") == 0)
            << said;
    }
}


TEST_F(OrderOfOperationsLessonTest, TheStoredPicturesHaveTheirSizesBackgroundsAndInks)
{
    struct Picture {
        int j;
        int width, height;
        platform::Color back;
        std::vector<platform::Color> inks; // colours that must occur
    };
    const platform::Color red = platform::rgb(255, 0, 0), blue = platform::rgb(0, 0, 255),
                          black = platform::rgb(0, 0, 0);
    const platform::Color lightCyan = platform::rgb(128, 255, 255);
    // Each entry gives the gallery index, the size, the background colour and colours that must
    // occur somewhere in the picture.
    const Picture pictures[] = {
        {4, 221, 88, kWhite, {red, black}},
        {7, 340, 80, kLessonBlue, {kWhite, kCyan}},
        {9, 330, 320, platform::rgb(255, 255, 192), {blue, black}},
        {10, 310, 132, kWhite, {red, black}},
        {11, 550, 137, lightCyan, {blue, black}},
        {12, 458, 77, lightCyan, {blue, black}},
        {13, 494, 101, lightCyan, {blue, black}},
        {14, 470, 97, lightCyan, {blue, black}},
    };
    for (const Picture &p : pictures) {
        SCOPED_TRACE("picture " + std::to_string(p.j));
        const platform::Surface &s = galleryPicture(p.j);
        ASSERT_EQ(s.width(), p.width);
        ASSERT_EQ(s.height(), p.height);
        // Pixels one in from two opposite corners must carry the background colour.
        EXPECT_EQ(s.pixel(1, 1), p.back);
        EXPECT_EQ(s.pixel(p.width - 2, p.height - 2), p.back);
        std::set<platform::Color> seen;
        // Every pixel is collected, so the listed inks may appear anywhere in the picture.
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                seen.insert(s.pixel(x, y));
        for (platform::Color c : p.inks)
            EXPECT_TRUE(seen.count(c)) << std::hex << c;
    }
    // The arrow of the numbered chart points at rule 1 from the left, clear of the rule texts.
    const platform::Surface &chart = galleryPicture(9);
    // In picture 9, the block x 10 to 95, y 65 to 84 must be the picture's pale yellow background
    // throughout.
    for (int x = 10; x <= 95; ++x)
        for (int y = 65; y <= 84; ++y)
            ASSERT_EQ(chart.pixel(x, y), platform::rgb(255, 255, 192)) << x << "," << y;
}

} // namespace
