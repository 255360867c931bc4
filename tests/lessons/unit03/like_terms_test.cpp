// "Like Terms" played by the scripted student through the real lesson window: the two concept
// screens with their arrows and the slide, an example whose like terms are bracketed and counted
// in the wiper box, practice answered right and wrong with "Try problem again" and the explanation
// (of the same expression), a lesson test with its results and the records; diagnostic item 26
// through the dispatcher with its fixed seed, and a unit-test item explained from its seed.

#include "lessons/lessons.h"
#include "lessons/unit03/like_terms.h"

#include "engine/flow/random.h"
#include "engine/graphics/state.h"
#include "engine/text/textgrid.h"

#include "tests/lessons/unit03/like_terms_read.h"
#include "tests/lessons/unit03/unit03_play.h"
#include "tests/support/lesson_play.h"

#include <string>
#include <vector>

namespace {

using namespace lessonplay;

using unit03::kUnit;
using unit03::wiperText;
constexpr int kLesson = 1;

// What the problem screen shows: the expression and the three statements.
struct Shown {
    std::string expression;
    std::string statement[3];
    bool operator==(const Shown &o) const
    {
        return expression == o.expression && statement[0] == o.statement[0] &&
            statement[1] == o.statement[1] && statement[2] == o.statement[2];
    }
};

// The expression printed at `row` (row 3 in an example, row 8 in a problem).
std::string expressionAt(double row)
{
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.y == cellY(row) && !likeread::readExpression(r.text).empty())
            return r.text;
    return "";
}

Shown shownProblem()
{
    Shown s;
    s.expression = expressionAt(8);
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript()) {
        if (r.text.rfind("  I  ", 0) == 0)
            s.statement[0] = r.text;
        else if (r.text.rfind(" II  ", 0) == 0)
            s.statement[1] = r.text;
        else if (r.text.rfind("III  ", 0) == 0)
            s.statement[2] = r.text;
    }
    return s;
}

class LikeTermsLessonTest : public unit03::Unit3LessonTest {
protected:
    // When the boxes wait on a screen of `type`: read the problem, judge it, answer.
    void answer(int type, Answer a, Shown *shown, const std::string &what)
    {
        answerWhenAsked(type, a, [=] {
            const Shown s = shownProblem();
            if (shown)
                *shown = s;
            EXPECT_EQ(boxText(4), "All are correct");
            EXPECT_EQ(boxText(5), "None are correct");
            return boxShowing(likeread::rightCombination(s.expression, s.statement[0],
                                                         s.statement[1], s.statement[2]));
        }, what);
    }

    // CONTINUE through an example or explanation of `type` until `done`: the expression it
    // works and every wiper-box message, in order.
    void explainThrough(int type, std::function<bool()> done, std::string *expression,
                        std::vector<std::string> *messages)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 20,
                        "continue the explanation", [=] {
                            if (expression->empty())
                                *expression = expressionAt(3);
                            messages->push_back(wiperText());
                            if (type == 3 && messages->back().find("terms in this expression") !=
                                    std::string::npos)
                                testsupport::savePng(frmPR(), "like_terms_explanation.png");
                        });
    }
};

// The messages a worked example ends with, from the expression alone.
std::vector<std::string> countMessages(const std::string &expression)
{
    const auto terms = likeread::readExpression(expression);
    const int sets = likeread::likeSetCount(terms);
    const std::string setLine = sets == 0 ? "There are no sets of like terms in this expression."
        : sets == 1 ? "There is one set of like terms in this expression."
                    : "There are " + std::to_string(sets) + " sets of like terms in this expression.";
    return {"There are " + std::to_string(terms.size()) + " terms in this expression.", setLine};
}

// The wiper-box messages of a worked example: the opening, one per set, the two counts.
void expectWorked(const std::string &expression, const std::vector<std::string> &messages)
{
    ASSERT_FALSE(expression.empty());
    const auto terms = likeread::readExpression(expression);
    const int sets = likeread::likeSetCount(terms);
    ASSERT_EQ(messages.size(), static_cast<std::size_t>(sets + 3)) << expression;
    EXPECT_NE(messages.front().find("Let's locate all the like terms."), std::string::npos);
    for (int k = 1; k <= sets; ++k)
        EXPECT_NE(messages[static_cast<std::size_t>(k)].find("These terms are like terms"),
                  std::string::npos);
    const auto counts = countMessages(expression);
    // The wiper box wraps its lines: compare without the breaks.
    const auto joined = [](std::string s) {
        std::string out;
        for (char ch : s)
            out += ch == '\n' ? ' ' : ch;
        while (out.find("  ") != std::string::npos)
            out.erase(out.find("  "), 1);
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        return out;
    };
    EXPECT_EQ(joined(messages[messages.size() - 2]), counts[0]);
    EXPECT_EQ(joined(messages.back()), counts[1]);
}

TEST_F(LikeTermsLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    // ---- concept screens ----------------------------------------------------------------------
    int pauses = 0;
    int arrowInk = 0;
    bool slidUp = false;
    continueThrough([] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; },
                    20, "continue the concept screens", [&] {
                        ++pauses;
                        if (pauses == 1) {
                            EXPECT_EQ(frmPR().caption(), "Like Terms");
                            EXPECT_EQ(frmPR().lblScreenNumber.caption(),
                                      "Lesson\rConcept\rScreen\r1 of 2");
                        }
                        if (pauses == 2)
                            arrowInk = countPanelPixels(cellsOfRow(8.5, 14, 27), platform::colors::Yellow);
                        if (pauses == 8) {
                            // The two examples now stand on rows 2 to 7; rows 10 to 21 are clear.
                            slidUp = countPanelInk(cellsOfRow(17, 1, 40)) == 0 &&
                                countPanelInk(cellsOfRow(3, 3, 30)) > 0;
                        }
                        if (pauses == 11)
                            testsupport::savePng(frmPR(), "like_terms_concept1.png");
                    });

    // ---- an example, begun again, then practice -------------------------------------------------
    std::string example, replayed;
    std::vector<std::string> ignored, exampleMessages;
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     example = expressionAt(3);
                     clickButton(8);
                 },
                 "BEGIN EXAMPLE");
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &replayed, &exampleMessages);
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    Shown p1, p1again;
    std::string explained;
    std::vector<std::string> explainedMessages;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 answer(type, a, seenAt(step, &p1, &p1again), what);
             },
         .explain = [&] { explainThrough(3, feedbackShown, &explained, &explainedMessages); },
         .problemPng = "like_terms_problem.png",
         .problemPngAt = PracticeStep::Next},
        &run);

    playRun(kUnit, kLesson, Like_Terms);

    EXPECT_EQ(pauses, 12);
    EXPECT_GT(arrowInk, 0) << "the yellow arrows from the labels to 6r";
    EXPECT_TRUE(slidUp);
    EXPECT_FALSE(example.empty());
    EXPECT_EQ(replayed, example) << "BEGIN EXAMPLE shows the same expression";
    expectWorked(replayed, exampleMessages);
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(explained, p1.expression) << "the explanation explains the problem the student saw";
    expectWorked(explained, explainedMessages);
    expectPracticeAndLessonTest(run, kUnit, kLesson);
}

TEST_F(LikeTermsLessonTest, TheDefinitionReadsAsOneSentenceOnItsRows)
{
    // The definition of like terms on rows 12 to 15 of the first concept screen.
    std::string sentence;
    student.add(
        [&] {
            if (!(atPause() && gScreenType == 9))
                return false;
            std::string rows[4];
            for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
                for (int k = 0; k < 4; ++k)
                    if (r.y == cellY(12 + k))
                        rows[k] += r.text;
            if (rows[0].find("LIKE TERMS") == std::string::npos) {
                clickButton(2);
                return false;
            }
            for (const std::string &row : rows)
                if (!row.empty())
                    sentence += (sentence.empty() ? "" : " ") + row;
            testsupport::pressKey(frmPR(), Qt::Key_Escape);
            return true;
        },
        "read the definition");
    playRun(kUnit, kLesson, Like_Terms);
    EXPECT_EQ(sentence, "LIKE TERMS are terms which have the same variable part. The constant part "
                        "is not taken into consideration.");
}

TEST_F(LikeTermsLessonTest, DiagnosticItem26AsksTheSameProblemOfEveryStudent)
{
    const LessonMain main = FindLessonMain("LIKE TERMS");
    ASSERT_EQ(main, Like_Terms);
    Shown first, second;
    for (Shown *s : {&first, &second}) {
        startDiagnosticItem(26);
        answer(13, Answer::Right, s, "answer diagnostic item 26");
        playOneCall(main);
        EXPECT_EQ(gRestartLesson, 1) << "the dispatcher moves on to the next item";
        EXPECT_EQ(gDiagnosticItem, 27);
        EXPECT_EQ(gDiagnosticItems(26, 3), gDiagnosticItems(26, 4));
        EXPECT_FALSE(gDiagnosticItems(26, 3).empty());
    }
    EXPECT_FALSE(first.expression.empty());
    EXPECT_EQ(first, second);
    EXPECT_EQ(gDiagnosticItems(26, 2), "29165");
}

TEST_F(LikeTermsLessonTest, AUnitTestItemIsAskedThenExplainedFromItsSeed)
{
    Shown asked;
    startUnitTestItem(1, "Like Terms", 4321);
    answer(10, Answer::Wrong, &asked, "answer unit-test item 1 wrong");
    playOneCall(Like_Terms);
    EXPECT_EQ(gChapterTestItem, 2);
    EXPECT_NE(gChapterTestItems(1, 3), gChapterTestItems(1, 4)) << "a wrong answer is kept";

    chooseUnitTestExplanation(1);
    std::string explained;
    std::vector<std::string> messages;
    bool headed = false;
    student.when([] { return atPause() && gScreenType == 12; },
                 [&] { headed = panelText().find("Explanation: Unit Test Problem 1") != std::string::npos; },
                 "read the heading");
    explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &explained, &messages);
    playOneCall(Like_Terms);
    dropFinishedContinues();
    EXPECT_TRUE(headed);
    EXPECT_EQ(explained, asked.expression);
    expectWorked(explained, messages);
    EXPECT_EQ(gRestartLesson, 1);
}

} // namespace
