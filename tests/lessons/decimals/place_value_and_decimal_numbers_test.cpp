// "Place Value and Decimal Numbers" played by the scripted student through the real lesson
// window: the four concept screens (954.27 labelled place by place, its values lined up under
// "value" and added), an example labelled and traced, practice answered right and wrong with
// "Try problem again" and the explanation (of the same number), a lesson test with its results
// and records; and diagnostic item 10 with its seed 32258, the same problem for every student.

#include "lessons/decimals/place_value_and_decimal_numbers.h"

#include "engine/flow/random.h"
#include "lessons/lessons.h"

#include "tests/lessons/decimals/place_reading.h"
#include "tests/support/lesson_play.h"

#include <regex>
#include <string>

namespace {

using namespace lessonplay;
namespace colors = platform::colors;

// The lesson stands in no unit; its records carry the unit and entry the run is given.
constexpr int kUnit = 1;
constexpr int kLesson = 1;

struct Shown {
    std::string prompt, number;
    bool operator==(const Shown &) const = default;
};

// The question and the number on the lesson panel (the prompt may wrap onto a second line).
Shown shownProblem()
{
    std::string all = panelText();
    for (char &c : all)
        if (c == '\n')
            c = ' ';
    Shown s;
    std::smatch m;
    static const std::regex question(
        R"((What is the digit in the +\w+ +place\?|In what place is the digit '\d'\?))");
    if (std::regex_search(all, m, question)) {
        s.prompt = std::regex_replace(m.str(1), std::regex(" +"), " ");
    }
    for (const platform::TextRecord &r : frmPR().pnlLesson.surface().transcript())
        if (std::regex_match(r.text, std::regex(R"(\d{2,4}\.\d{1,3})")))
            s.number = r.text;
    return s;
}

std::string rowText(double row)
{
    std::string s;
    for (const platform::TextRecord &r : textsAtY(cellY(row)))
        s += r.text;
    return s;
}

class PlaceValueAndDecimalNumbersTest : public LessonPlayTest {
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
            const std::string right = place_reading::rightAnswer(s.prompt, s.number);
            int holding = 0;
            for (int k = 1; k <= 5; ++k) {
                holding += boxText(k) == right;
                for (int j = k + 1; j <= 5; ++j)
                    EXPECT_NE(boxText(j), boxText(k));
            }
            EXPECT_EQ(holding, 1) << s.prompt << " " << s.number;
            return boxShowing(right);
        }, what);
    }

    // CONTINUE through an example or explanation of `type` until `done`; the wiper box's last
    // sentence into *said.
    void explainThrough(int type, std::function<bool()> done, Shown *explained, std::string *said,
                        const std::string &png)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 20,
                        "continue the explanation", [=] {
                            if (explained && explained->number.empty())
                                *explained = shownProblem();
                            std::string text;
                            for (const platform::TextRecord &r :
                                 frmPR().picWiperBox.surface().transcript())
                                text += r.text + " ";
                            if (text.find("therefore") != std::string::npos ||
                                text.find("is found in") != std::string::npos) {
                                *said = text;
                                if (!png.empty())
                                    testsupport::savePng(frmPR(), QString::fromStdString(png));
                            }
                        });
    }
};

// What the explanation's last sentence must say for a problem.
std::string conclusion(const Shown &s)
{
    const std::string right = place_reading::rightAnswer(s.prompt, s.number);
    if (s.prompt.rfind("What", 0) == 0)
        return "is, therefore, " + right + ".";
    return "the " + right + " place.";
}

TEST_F(PlaceValueAndDecimalNumbersTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    // ---- concept screens ----------------------------------------------------------------------
    int pauses = 0;
    bool valuesLinedUp = false;
    continueThrough([] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; },
                    40, "continue the concept screens", [&] {
                        ++pauses;
                        if (pauses == 1) {
                            EXPECT_EQ(frmPR().caption(), "Place Value and Decimal Numbers");
                            EXPECT_EQ(frmPR().lblScreenNumber.caption(),
                                      "Lesson\rConcept\rScreen\r1 of 4");
                        }
                        if (gScreenNum == 2 && pauses == 9)
                            testsupport::savePng(frmPR(), "/tmp/dec_place_concept2.png");
                        if (gScreenNum == 3 && panelText().find("value\n") != std::string::npos &&
                            rowText(15).find("954.27") != std::string::npos &&
                            rowText(15).size() > 6) {
                            // The values stand with their points in column 38 and add up to
                            // the number itself.
                            valuesLinedUp = rowText(9).find("900.") != std::string::npos &&
                                rowText(13).find(".07") != std::string::npos;
                            testsupport::savePng(frmPR(), "/tmp/dec_place_concept3.png");
                        }
                    });

    // ---- an example ----------------------------------------------------------------------------
    Shown example;
    std::string exampleSaid;
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &example, &exampleSaid,
                   "/tmp/dec_place_example.png");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    // ---- practice and the lesson test ------------------------------------------------------------
    Shown p1, p1again, explained;
    std::string explainedSaid;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 answer(type, a, seenAt(step, &p1, &p1again), what);
             },
         .explain = [&] { explainThrough(3, feedbackShown, &explained, &explainedSaid, ""); },
         .problemPng = "/tmp/dec_place_problem.png"},
        &run);

    playRun(kUnit, kLesson, Place_Value_and_Decimal_Numbers);

    EXPECT_EQ(pauses, 32);
    EXPECT_TRUE(valuesLinedUp);
    EXPECT_FALSE(example.number.empty());
    EXPECT_NE(exampleSaid.find(conclusion(example)), std::string::npos) << exampleSaid;
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(explained, p1) << "the explanation explains the problem the student saw";
    EXPECT_NE(explainedSaid.find(conclusion(p1)), std::string::npos) << explainedSaid;
    expectPracticeAndLessonTest(run, kUnit, kLesson);
}

TEST_F(PlaceValueAndDecimalNumbersTest, DiagnosticItem10AsksTheSameProblemOfEveryStudent)
{
    ASSERT_EQ(FindLessonMain("PLACE VALUE AND DECIMAL NUMBERS"), Place_Value_and_Decimal_Numbers);
    Shown first, second;
    for (Shown *s : {&first, &second}) {
        startDiagnosticItem(10);
        answer(13, Answer::Right, s, "answer diagnostic item 10");
        playOneCall(Place_Value_and_Decimal_Numbers);
        EXPECT_EQ(gRestartLesson, 1) << "the dispatcher moves on to the next item";
        EXPECT_EQ(gDiagnosticItem, 11);
        EXPECT_EQ(gDiagnosticItems(10, 3), gDiagnosticItems(10, 4));
    }
    EXPECT_EQ(gDiagnosticItems(10, 2), "32258");
    EXPECT_FALSE(first.number.empty());
    EXPECT_EQ(first, second);
}

// Seed 32258 asks the place of the 2 in 526.19: every arrow runs up from a digit to its label, and
// the explanation traces the 2 up to "tens place".
TEST_F(PlaceValueAndDecimalNumbersTest, AUnitTestExplanationTracesADigitUpToItsPlace)
{
    startUnitTestExplanation("Place Value and Decimal Numbers", 32258);
    Shown explained;
    std::string said;
    explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &explained, &said,
                   "/tmp/dec_place_trace_up.png");
    playOneCall(Place_Value_and_Decimal_Numbers);
    dropFinishedContinues();
    EXPECT_EQ(explained.prompt, "In what place is the digit '2'?");
    EXPECT_EQ(explained.number, "526.19");
    EXPECT_NE(said.find("The 2 is found in the tens place."), std::string::npos) << said;
}

} // namespace
