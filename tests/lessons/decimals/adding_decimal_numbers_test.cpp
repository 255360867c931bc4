// "Adding Decimal Numbers" played by the scripted student through the real lesson window: the
// lesson screen, an example added column by column in vertical form, practice answered right and
// wrong with "Try problem again" and the explanation (of the same sum), a lesson test with its
// results and records; and diagnostic item 11, the same problem for every student.

#include "lessons/decimals/adding_decimal_numbers.h"

#include "lessons/lessons.h"

#include "tests/lessons/decimals/decimal_text.h"
#include "tests/support/lesson_play.h"

#include <cstdio>
#include <string>

namespace {

using namespace lessonplay;

constexpr int kUnit = 1;
constexpr int kLesson = 1;

// "Add: 2.25 + 0.35" on the lesson panel; "" when none.
std::string shownProblem()
{
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.text.rfind("Add: ", 0) == 0)
            return r.text;
    return {};
}

// The sum of the shown problem, worked out in exact hundredths.
std::string sumOf(const std::string &problem)
{
    char a[16] = {}, b[16] = {};
    if (std::sscanf(problem.c_str(), "Add: %15s + %15s", a, b) != 2)
        return "?";
    return decimal_text::write(decimal_text::rescale(decimal_text::read(a), 2) +
                                   decimal_text::rescale(decimal_text::read(b), 2),
                               2);
}

std::string wiperText()
{
    std::string text;
    for (const platform::TextRecord &r : frmPR().picWiperBox.surface().transcript())
        text += r.text + " ";
    return text;
}

// The answer row of the vertical form as the student sees it, columns 17 to 23: "#" for a cell
// with ink, "." for a blank one (the digits get there by moves, so pixels tell, not texts).
std::string answerRow()
{
    std::string s;
    for (int c = 17; c <= 23; ++c)
        s += countPanelInk(cellsOfRow(13, c, c, 3, 20)) > 0 ? '#' : '.';
    return s;
}

// The cells of the answer row that hold ink for a sum: the tens digit in column 17 when there is
// one, the ones in 19, the point in 20, the tenths and hundredths in 21 and 23.
std::string answerRowFor(const std::string &sum)
{
    const bool tens = decimal_text::rescale(decimal_text::read(sum), 2) >= 1000;
    return std::string(tens ? "#" : ".") + ".###.#";
}

class AddingDecimalNumbersTest : public LessonPlayTest {
protected:
    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(kUnit, kLesson);
    }

    void answer(int type, Answer a, std::string *shown, const std::string &what)
    {
        answerWhenAsked(type, a, [=] {
            const std::string s = shownProblem();
            if (shown)
                *shown = s;
            EXPECT_EQ(boxText(5), "None of the above");
            const BoxesHolding h = boxesHolding([](int k) { return boxText(k); }, sumOf(s));
            EXPECT_EQ(h.count, 1) << s;
            return h.box;
        }, what);
    }

    // CONTINUE through an example or explanation until `done`: the problem, the final sentence
    // and the answer row as they stand at the last pause.
    void explainThrough(int type, std::function<bool()> done, std::string *explained,
                        std::string *said, std::string *row, const std::string &png)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 30,
                        "continue the addition", [=] {
                            if (explained->empty())
                                *explained = shownProblem();
                            if (wiperText().find("The final answer is") != std::string::npos) {
                                *said = wiperText();
                                *row = answerRow();
                                if (!png.empty())
                                    testsupport::savePng(frmPR(), QString::fromStdString(png));
                            }
                        });
    }
};

TEST_F(AddingDecimalNumbersTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    int pauses = 0;
    continueThrough([] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; },
                    5, "continue the lesson screen", [&] {
                        ++pauses;
                        EXPECT_EQ(frmPR().caption(), "Adding Decimal Numbers");
                        EXPECT_EQ(frmPR().lblScreenNumber.caption(),
                                  "Lesson\rConcept\rScreen\r1 of 1");
                    });

    std::string example, exampleSaid, exampleRow;
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &example, &exampleSaid,
                   &exampleRow, "/tmp/dec_adding_example.png");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    std::string p1, p1again, explained, explainedSaid, explainedRow;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 answer(type, a, seenAt(step, &p1, &p1again), what);
             },
         .explain =
             [&] {
                 explainThrough(3, feedbackShown, &explained, &explainedSaid, &explainedRow, "");
             },
         .problemPng = "/tmp/dec_adding_problem.png"},
        &run);

    playRun(kUnit, kLesson, Adding_Decimal_Numbers);

    EXPECT_EQ(pauses, 1);
    ASSERT_FALSE(example.empty());
    EXPECT_NE(exampleSaid.find("The final answer is " + sumOf(example) + "."), std::string::npos)
        << exampleSaid;
    // The answer row keeps the hundredths digit (2.60 for 2.6) and a tens digit left of the ones.
    EXPECT_EQ(exampleRow, answerRowFor(sumOf(example))) << sumOf(example);
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(explained, p1) << "the explanation explains the problem the student saw";
    EXPECT_NE(explainedSaid.find(sumOf(p1)), std::string::npos) << explainedSaid;
    EXPECT_EQ(explainedRow, answerRowFor(sumOf(p1))) << sumOf(p1);
    expectPracticeAndLessonTest(run, kUnit, kLesson);
}

TEST_F(AddingDecimalNumbersTest, DiagnosticItem11AsksTheSameProblemOfEveryStudent)
{
    ASSERT_EQ(FindLessonMain("ADDING DECIMAL NUMBERS"), Adding_Decimal_Numbers);
    std::string first, second;
    for (std::string *s : {&first, &second}) {
        startDiagnosticItem(11);
        answer(13, Answer::Right, s, "answer diagnostic item 11");
        playOneCall(Adding_Decimal_Numbers);
        EXPECT_EQ(gRestartLesson, 1);
        EXPECT_EQ(gDiagnosticItem, 12);
        EXPECT_EQ(gDiagnosticItems(11, 3), gDiagnosticItems(11, 4));
    }
    EXPECT_EQ(gDiagnosticItems(11, 2), "1");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

// Seed 1 adds 8.55 + 5.4: the ones column sums to 14, which is not carried; its 1 moves left of
// the ones, so the answer row reads 13.95 with a tens digit in column 17.
TEST_F(AddingDecimalNumbersTest, AUnitTestExplanationWritesASumOfTenOrMoreWithoutACarry)
{
    startUnitTestExplanation("Adding Decimal Numbers", 1);
    std::string explained, said, row;
    bool notCarried = false;
    continueThrough([] { return atPause() && gScreenType == 12; },
                    [] { return gChapterTestReviewItem == 0; }, 30, "continue the addition", [&] {
                        if (explained.empty())
                            explained = shownProblem();
                        notCarried = notCarried ||
                            wiperText().find("we will not carry") != std::string::npos;
                        if (wiperText().find("The final answer is") != std::string::npos) {
                            said = wiperText();
                            row = answerRow();
                        }
                    });
    playOneCall(Adding_Decimal_Numbers);
    dropFinishedContinues();
    EXPECT_EQ(explained, "Add: 8.55 + 5.4");
    EXPECT_TRUE(notCarried);
    EXPECT_EQ(row, "#.###.#");
    EXPECT_NE(said.find("The final answer is 13.95."), std::string::npos) << said;
    EXPECT_EQ(gRestartLesson, 1);
}

} // namespace
