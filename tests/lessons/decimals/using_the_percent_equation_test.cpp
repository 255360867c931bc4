// "Using the Percent Equation" played by the scripted student through the real lesson window: the
// two concept screens, an example whose known parts move into the equation and whose answer is
// labelled " Our Answer ", practice answered right and wrong with "Try problem again" and the
// explanation (of the same question), a lesson test with its results and records; and diagnostic
// item 23, the same problem for every student.

#include "lessons/decimals/using_the_percent_equation.h"

#include "lessons/lessons.h"

#include "tests/lessons/decimals/decimal_student.h"
#include "tests/lessons/decimals/percent_reading.h"

#include <algorithm>
#include <string>

namespace {

using namespace decimalplay;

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
    std::string problem, answer; // the question and the answer line
    bool labelled = false;
};

class UsingThePercentEquationTest : public DecimalLessonTest<std::string, Explained> {
protected:
    void answer(int type, Answer a, std::string *shown, const std::string &what) override
    {
        answerWhenAsked(type, a, [=] {
            const std::string q = shownQuestion();
            if (shown)
                *shown = q;
            return boxOfAnswer(percent_reading::rightAnswer(q), false, decimal_text::sameValue, q);
        }, what);
    }

    void explainThrough(int type, std::function<bool()> done, Explained *e,
                        const std::string &png) override
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 30,
                        "continue the explanation", [=] {
                            if (e->problem.empty())
                                e->problem = shownQuestion();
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
    continueLessonScreens("Using the Percent Equation", 2, 20, &pauses, [](int pause) {
        if (pause == 13)
            testsupport::savePng(frmPR(), "dec_equation_concept1.png");
    });
    Run run;
    playExampleAndPractice(Using_the_Percent_Equation, "dec_equation", &run);

    EXPECT_EQ(pauses, 16);
    ASSERT_FALSE(run.example.problem.empty());
    EXPECT_TRUE(run.example.labelled);
    EXPECT_EQ(run.example.answer, expectedAnswerLine(run.example.problem));
    EXPECT_EQ(run.explained.answer, expectedAnswerLine(run.p1));
    expectPractice(run);
}

TEST_F(UsingThePercentEquationTest, DiagnosticItem23AsksTheSameProblemOfEveryStudent)
{
    std::string first;
    expectDiagnosticItem(23, "Using the Percent Equation", Using_the_Percent_Equation, "1", &first);
    EXPECT_FALSE(first.empty());
}

// Seed 1 asks what number is 50% of 70: the BASE is identified first, then the PERCENT (.5), and
// the answer line reads AMOUNT = 35 beside the label.
TEST_F(UsingThePercentEquationTest, AUnitTestExplanationFindsTheAmount)
{
    startUnitTestExplanation("Using the Percent Equation", 1);
    Explained e;
    explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &e, "dec_equation_amount.png");
    playOneCall(Using_the_Percent_Equation);
    dropFinishedContinues();
    EXPECT_EQ(e.problem, "What number is 50% of 70?");
    EXPECT_TRUE(e.labelled);
    EXPECT_EQ(e.answer, "AMOUNT = 35");
    const std::string all = panelText();
    EXPECT_NE(all.find("First, is 70 the AMOUNT or"), std::string::npos);
    EXPECT_NE(all.find("Next, we know that the PERCENT,"), std::string::npos);
    EXPECT_NE(all.find("expressed as a decimal, is .5."), std::string::npos);
    EXPECT_NE(all.find("So, we are solving for AMOUNT."), std::string::npos);
}

// Over many seeds the answer line beside the label gives the number asked for.
TEST_F(UsingThePercentEquationTest, ExplanationsOfManySeedsEndAtTheAnswer)
{
    explainSeeds("Using the Percent Equation", Using_the_Percent_Equation, 100, 8,
                 [](const Explained &e) {
                     EXPECT_TRUE(e.labelled) << e.problem;
                     EXPECT_EQ(e.answer, expectedAnswerLine(e.problem));
                 });
}

} // namespace
