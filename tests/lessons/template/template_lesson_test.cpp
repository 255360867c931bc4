// "Adding Two Numbers" played by the scripted student through the real lesson window: the two
// concept screens, an example worked to its sum and BEGIN EXAMPLE, practice answered right and
// wrong with "Try problem again" and the explanation (of the same numbers), a lesson test with
// its results and the records; a unit-test item and its explanation from the item's seed.

#include "lessons/template/template_lesson.h"
#include "lessons/template/template_lesson_model.h"

#include "engine/flow/random.h"
#include "engine/text/textgrid.h"

#include "tests/support/lesson_play.h"

#include <cstdio>
#include <string>

namespace {

using namespace lessonplay;

// Where the lesson stands in the course: unit and entry, as its records carry them.
constexpr int kUnit = 1;
constexpr int kLesson = 1;

// The two numbers of the question on the lesson panel, "What is 12 + 30?"; {0, 0} when none.
struct Shown {
    int a = 0, b = 0;
    bool operator==(const Shown &) const = default;
};

Shown shownProblem()
{
    Shown s;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (std::sscanf(r.text.c_str(), "What is %d + %d?", &s.a, &s.b) == 2)
            return s;
    return {};
}

// The sum line of a worked explanation, "12 + 30 = 42"; "" before it is written.
std::string sumShown()
{
    std::string last;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.text.find(" = ") != std::string::npos && r.text.find('+') != std::string::npos)
            last = r.text;
    return last;
}

std::string sumLineOf(const Shown &s)
{
    return std::to_string(s.a) + " + " + std::to_string(s.b) + " = " + std::to_string(s.a + s.b);
}

class TemplateLessonTest : public LessonPlayTest {
protected:
    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(kUnit, kLesson);
    }

    // When the boxes wait on a screen of `type`: read the question, answer it.
    void answer(int type, Answer a, Shown *shown, const std::string &what)
    {
        answerWhenAsked(type, a, [=] {
            const Shown s = shownProblem();
            if (shown)
                *shown = s;
            EXPECT_EQ(boxText(5), "None of the above");
            return boxShowing(std::to_string(s.a + s.b));
        }, what);
    }

    // CONTINUE through an example or explanation of `type` until `done`; the sum line it ends
    // with into *sum.
    void explainThrough(int type, std::function<bool()> done, Shown *explained, std::string *sum)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 10,
                        "continue the explanation", [=] {
                            if (explained && explained->a == 0)
                                *explained = shownProblem();
                            *sum = sumShown();
                        });
    }
};

TEST_F(TemplateLessonTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    // ---- concept screens ----------------------------------------------------------------------
    int pauses = 0;
    continueThrough([] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; },
                    10, "continue the concept screens", [&] {
                        ++pauses;
                        if (pauses == 1) {
                            EXPECT_EQ(frmPR().caption(), "Adding Two Numbers");
                            EXPECT_EQ(frmPR().lblScreenNumber.caption(),
                                      "Lesson\rConcept\rScreen\r1 of 2");
                        }
                        if (gScreenNum == 2 && panelText().find("quicker") != std::string::npos)
                            testsupport::savePng(frmPR(), "template_concept2.png");
                    });

    // ---- an example, begun again ----------------------------------------------------------------
    Shown example, replayed;
    std::string exampleSum;
    student.when([] { return atPause() && gScreenType == 4; },
                 [&] {
                     example = shownProblem();
                     clickButton(8);
                 },
                 "BEGIN EXAMPLE");
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &replayed, &exampleSum);
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    // ---- practice and the lesson test ------------------------------------------------------------
    Shown p1, p1again, explained;
    std::string explainedSum;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 answer(type, a, seenAt(step, &p1, &p1again), what);
             },
         .explain = [&] { explainThrough(3, feedbackShown, &explained, &explainedSum); }},
        &run);

    playRun(kUnit, kLesson, Template_Lesson);

    EXPECT_EQ(pauses, 3);
    EXPECT_NE(example.a, 0);
    EXPECT_EQ(replayed, example) << "BEGIN EXAMPLE shows the same numbers";
    EXPECT_EQ(exampleSum, sumLineOf(example));
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(explained, p1) << "the explanation explains the problem the student saw";
    EXPECT_EQ(explainedSum, sumLineOf(p1));
    // The practice (2 counted, 1 right), then the test: 4 of 5.
    expectPracticeAndLessonTest(run, kUnit, kLesson);
}

TEST_F(TemplateLessonTest, AUnitTestItemIsAskedThenExplainedFromItsSeed)
{
    Shown asked;
    startUnitTestItem(1, "Adding Two Numbers", 4321);
    answer(10, Answer::Wrong, &asked, "answer unit-test item 1 wrong");
    playOneCall(Template_Lesson);
    EXPECT_EQ(gChapterTestItem, 2);
    EXPECT_NE(gChapterTestItems(1, 3), gChapterTestItems(1, 4)) << "a wrong answer is kept";

    // The problem the item's seed gives, worked out apart from the screen.
    UseRandomSeed(4321);
    const template_lesson::Problem expected = template_lesson::generateProblem();
    EXPECT_EQ(asked, (Shown{expected.a, expected.b}));

    // Its explanation, chosen from the unit test's results.
    chooseUnitTestExplanation(1);
    Shown explained;
    std::string sum;
    explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &explained, &sum);
    playOneCall(Template_Lesson);
    dropFinishedContinues();
    EXPECT_EQ(explained, asked);
    EXPECT_EQ(sum, sumLineOf(asked));
    EXPECT_EQ(gRestartLesson, 1);
}

} // namespace
