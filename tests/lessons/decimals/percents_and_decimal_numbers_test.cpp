// "Percents and Decimal Numbers" played by the scripted student through the real lesson window:
// the two concept screens, an example whose point moves two places, practice answered right and
// wrong with "Try problem again" and the explanation (of the same number), a lesson test with its
// results and records; and diagnostic item 22 with its seed 24029, its number in the display
// font, the same problem for every student.

#include "lessons/decimals/percents_and_decimal_numbers.h"

#include "lessons/lessons.h"

#include "tests/lessons/decimals/decimal_text.h"
#include "tests/support/lesson_play.h"

#include <string>

namespace {

using namespace lessonplay;

constexpr int kUnit = 1;
constexpr int kLesson = 1;

struct Shown {
    int kind = 0; // 1 decimal to percent, 2 percent to decimal
    std::string number;
    bool operator==(const Shown &) const = default;
};

// The prompt and the number on row 8 (in the lesson font or the diagnostic test's display font).
Shown shownProblem()
{
    Shown s;
    std::string all = panelText();
    for (char &c : all)
        if (c == '\n')
            c = ' ';
    if (all.find("decimal number as a percent:") != std::string::npos)
        s.kind = 1;
    else if (all.find("percent as a decimal number:") != std::string::npos)
        s.kind = 2;
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (r.y > cellY(8) - 13 && r.y < cellY(8) + 13)
            for (char c : r.text)
                if ((c >= '0' && c <= '9') || c == '.')
                    s.number += c;
    return s;
}

// The converted number, worked out in exact decimal arithmetic, as the lesson writes it.
std::string convertedOf(const Shown &s)
{
    const decimal_text::Scaled v = decimal_text::read(s.number);
    if (s.kind == 1)
        return " " + decimal_text::write(v.units * 100, v.scale) + " %";
    return " " + decimal_text::write(v.units, v.scale + 2);
}

std::string wiperText()
{
    std::string text;
    for (const platform::TextRecord &r : frmPR().picWiperBox.surface().transcript())
        text += r.text;
    return text;
}

class PercentsAndDecimalNumbersTest : public LessonPlayTest {
protected:
    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(kUnit, kLesson);
    }

    void answer(int type, Answer a, Shown *shown, const std::string &what)
    {
        answerWhenAsked(type, a, [=] {
            const Shown s = shownProblem();
            if (shown)
                *shown = s;
            if (type == 13)
                testsupport::savePng(frmPR(), "/tmp/dec_percents_item22.png");
            EXPECT_EQ(boxText(5), "None of the above");
            const BoxesHolding h = boxesHolding([](int k) { return boxText(k); }, convertedOf(s));
            EXPECT_EQ(h.count, 1) << s.number;
            return h.box;
        }, what);
    }

    void explainThrough(int type, std::function<bool()> done, Shown *explained, std::string *said,
                        const std::string &png)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 20,
                        "continue the explanation", [=] {
                            if (explained->kind == 0)
                                *explained = shownProblem();
                            if (wiperText().find("Our answer is:") != std::string::npos) {
                                *said = wiperText();
                                if (!png.empty())
                                    testsupport::savePng(frmPR(), QString::fromStdString(png));
                            }
                        });
    }
};

TEST_F(PercentsAndDecimalNumbersTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    int pauses = 0;
    continueThrough([] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; },
                    20, "continue the lesson screens", [&] {
                        ++pauses;
                        if (pauses == 1) {
                            EXPECT_EQ(frmPR().caption(), "Percents and Decimal Numbers");
                        }
                        if (pauses == 9)
                            testsupport::savePng(frmPR(), "/tmp/dec_percents_concept1.png");
                    });

    Shown example;
    std::string exampleSaid;
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &example, &exampleSaid,
                   "/tmp/dec_percents_example.png");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    Shown p1, p1again, explained;
    std::string explainedSaid;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 answer(type, a, seenAt(step, &p1, &p1again), what);
             },
         .explain = [&] { explainThrough(3, feedbackShown, &explained, &explainedSaid, ""); },
         .problemPng = "/tmp/dec_percents_problem.png"},
        &run);

    playRun(kUnit, kLesson, Percents_and_Decimal_Numbers);

    EXPECT_EQ(pauses, 16);
    ASSERT_NE(example.kind, 0);
    EXPECT_EQ(exampleSaid, "Our answer is:" + convertedOf(example));
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(explained, p1) << "the explanation explains the problem the student saw";
    EXPECT_EQ(explainedSaid, "Our answer is:" + convertedOf(p1));
    expectPracticeAndLessonTest(run, kUnit, kLesson);
}

TEST_F(PercentsAndDecimalNumbersTest, DiagnosticItem22AsksTheSameProblemOfEveryStudent)
{
    ASSERT_EQ(FindLessonMain("PERCENTS AND DECIMAL NUMBERS"), Percents_and_Decimal_Numbers);
    Shown first, second;
    for (Shown *s : {&first, &second}) {
        startDiagnosticItem(22);
        answer(13, Answer::Right, s, "answer diagnostic item 22");
        playOneCall(Percents_and_Decimal_Numbers);
        EXPECT_EQ(gRestartLesson, 1);
        EXPECT_EQ(gDiagnosticItem, 23);
        EXPECT_EQ(gDiagnosticItems(22, 3), gDiagnosticItems(22, 4));
    }
    EXPECT_EQ(gDiagnosticItems(22, 2), "24029");
    EXPECT_NE(first.kind, 0);
    EXPECT_FALSE(first.number.empty());
    EXPECT_EQ(first, second);
}

// Seed 4 writes 33 % as a decimal: the copy first gains the point it did not show, and the answer
// is .33.
TEST_F(PercentsAndDecimalNumbersTest, AUnitTestExplanationOfAWholePercentShowsItsPoint)
{
    startUnitTestExplanation("Percents and Decimal Numbers", 4);
    Shown e;
    std::string said;
    bool pointShown = false;
    continueThrough([] { return atPause() && gScreenType == 12; },
                    [] { return gChapterTestReviewItem == 0; }, 20, "continue the explanation", [&] {
                        if (e.kind == 0)
                            e = shownProblem();
                        pointShown = pointShown ||
                            wiperText().find("Notice that we have indicated") != std::string::npos;
                        if (wiperText().find("Our answer is:") != std::string::npos)
                            said = wiperText();
                    });
    playOneCall(Percents_and_Decimal_Numbers);
    dropFinishedContinues();
    EXPECT_EQ(e, (Shown{2, "33"}));
    EXPECT_TRUE(pointShown);
    EXPECT_EQ(said, "Our answer is: .33");
}

} // namespace
