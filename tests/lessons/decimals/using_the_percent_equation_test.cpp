// "Using the Percent Equation" played by the scripted student through the real lesson window: the
// two concept screens, an example whose known parts move into the equation and whose answer is
// labelled " Our Answer ", practice answered right and wrong with "Try problem again" and the
// explanation (of the same question), a lesson test with its results and records; and diagnostic
// item 23, the same problem for every student.

#include "lessons/decimals/using_the_percent_equation.h"

#include "lessons/lessons.h"

#include "tests/lessons/decimals/percent_reading.h"
#include "tests/support/lesson_play.h"

#include <algorithm>
#include <string>

namespace {

using namespace lessonplay;

constexpr int kUnit = 1;
constexpr int kLesson = 1;

// The question on row 5; "" when none.
std::string shownQuestion()
{
    for (const platform::TextRecord &r : textsAtY(cellY(5)))
        if (r.text.find('?') != std::string::npos)
            return r.text;
    return {};
}

// The answer line of the explanation on row 19: "AMOUNT = 20".
std::string answerLine()
{
    std::vector<platform::TextRecord> recs = panelRecords(19, 19, 10, 40, 1);
    std::sort(recs.begin(), recs.end(), [](const auto &a, const auto &b) { return a.x < b.x; });
    std::string s;
    for (const platform::TextRecord &r : recs)
        s += r.text;
    return s;
}

// What the answer line must say for a question.
std::string expectedAnswerLine(const std::string &q)
{
    const std::string right = percent_reading::rightAnswer(q);
    if (q.find("What number") == 0)
        return "AMOUNT = " + right;
    if (q.find("what percent") != std::string::npos)
        return "PERCENT = " + decimal_text::write(decimal_text::read(right).units, decimal_text::read(right).scale + 2) +
            " (as a decimal)";
    return "BASE = " + right;
}

struct Explained {
    std::string question, answer;
    bool labelled = false;
};

class UsingThePercentEquationTest : public LessonPlayTest {
protected:
    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(kUnit, kLesson);
    }

    void answer(int type, Answer a, std::string *shown, const std::string &what)
    {
        answerWhenAsked(type, a, [=] {
            const std::string q = shownQuestion();
            if (shown)
                *shown = q;
            EXPECT_EQ(boxText(5), "None of the above");
            const std::string right = percent_reading::rightAnswer(q);
            int holding = 0, box = 5;
            for (int k = 1; k <= 4; ++k) {
                if (decimal_text::sameValue(boxText(k), right)) {
                    ++holding;
                    box = k;
                }
                for (int j = 1; j < k; ++j)
                    EXPECT_NE(boxText(j), boxText(k));
            }
            EXPECT_LE(holding, 1) << q;
            return box;
        }, what);
    }

    void explainThrough(int type, std::function<bool()> done, Explained *e, const std::string &png)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 30,
                        "continue the explanation", [=] {
                            if (e->question.empty())
                                e->question = shownQuestion();
                            if (frmPR().picNotes(1).visible() && !e->labelled) {
                                e->labelled = frmPR().lblNotes(1).caption() == " Our Answer ";
                                e->answer = answerLine();
                                if (!png.empty())
                                    testsupport::savePng(frmPR(), QString::fromStdString(png));
                            }
                        });
    }
};

TEST_F(UsingThePercentEquationTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    int pauses = 0;
    continueThrough([] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; },
                    20, "continue the lesson screens", [&] {
                        ++pauses;
                        if (pauses == 1) {
                            EXPECT_EQ(frmPR().caption(), "Using the Percent Equation");
                        }
                        if (pauses == 13)
                            testsupport::savePng(frmPR(), "/tmp/dec_equation_concept1.png");
                    });

    Explained example;
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &example,
                   "/tmp/dec_equation_example.png");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    std::string p1, p1again;
    Explained explained;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 answer(type, a, seenAt(step, &p1, &p1again), what);
             },
         .explain = [&] { explainThrough(3, feedbackShown, &explained, ""); },
         .problemPng = "/tmp/dec_equation_problem.png"},
        &run);

    playRun(kUnit, kLesson, Using_the_Percent_Equation);

    EXPECT_EQ(pauses, 16);
    ASSERT_FALSE(example.question.empty());
    EXPECT_TRUE(example.labelled);
    EXPECT_EQ(example.answer, expectedAnswerLine(example.question));
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(explained.question, p1) << "the explanation explains the problem the student saw";
    EXPECT_EQ(explained.answer, expectedAnswerLine(p1));
    expectPracticeAndLessonTest(run, kUnit, kLesson);
}

TEST_F(UsingThePercentEquationTest, DiagnosticItem23AsksTheSameProblemOfEveryStudent)
{
    ASSERT_EQ(FindLessonMain("USING THE PERCENT EQUATION"), Using_the_Percent_Equation);
    std::string first, second;
    for (std::string *s : {&first, &second}) {
        startDiagnosticItem(23);
        answer(13, Answer::Right, s, "answer diagnostic item 23");
        playOneCall(Using_the_Percent_Equation);
        EXPECT_EQ(gRestartLesson, 1);
        EXPECT_EQ(gDiagnosticItem, 24);
        EXPECT_EQ(gDiagnosticItems(23, 3), gDiagnosticItems(23, 4));
    }
    EXPECT_EQ(gDiagnosticItems(23, 2), "1");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

// Seed 1 asks what number is 50% of 70: the BASE is identified first, then the PERCENT (.5), and
// the answer line reads AMOUNT = 35 beside the label.
TEST_F(UsingThePercentEquationTest, AUnitTestExplanationFindsTheAmount)
{
    startUnitTestExplanation("Using the Percent Equation", 1);
    Explained e;
    explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &e, "/tmp/dec_equation_amount.png");
    playOneCall(Using_the_Percent_Equation);
    dropFinishedContinues();
    EXPECT_EQ(e.question, "What number is 50% of 70?");
    EXPECT_TRUE(e.labelled);
    EXPECT_EQ(e.answer, "AMOUNT = 35");
    const std::string all = panelText();
    EXPECT_NE(all.find("First, is 70 the AMOUNT or"), std::string::npos);
    EXPECT_NE(all.find("Next, we know that the PERCENT,"), std::string::npos);
    EXPECT_NE(all.find("expressed as a decimal, is .5."), std::string::npos);
    EXPECT_NE(all.find("So, we are solving for AMOUNT."), std::string::npos);
}

} // namespace
