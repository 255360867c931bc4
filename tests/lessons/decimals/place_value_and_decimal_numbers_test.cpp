// "Place Value and Decimal Numbers" played by the scripted student through the real lesson
// window: the four concept screens (954.27 labelled place by place, its values lined up under
// "value" and added), an example labelled and traced, practice answered right and wrong with
// "Try problem again" and the explanation (of the same number), a lesson test with its results
// and records; and diagnostic item 10 with its seed 32258, the same problem for every student.

#include "lessons/decimals/place_value_and_decimal_numbers.h"

#include "engine/flow/random.h"
#include "lessons/lessons.h"

#include "tests/lessons/decimals/decimal_student.h"
#include "tests/lessons/decimals/place_reading.h"

#include <regex>
#include <string>

namespace {

using namespace decimalplay;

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

struct Explained {
    Shown problem;
    std::string said; // the wiper box's last sentence
};

class PlaceValueAndDecimalNumbersTest : public DecimalLessonTest<Shown, Explained> {
protected:
    // When the boxes wait on a screen of `type`: read the question, answer it.
    void answer(int type, Answer a, Shown *shown, const std::string &what) override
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

    void explainThrough(int type, std::function<bool()> done, Explained *e,
                        const std::string &png) override
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 20,
                        "continue the explanation", [=] {
                            if (e->problem.number.empty())
                                e->problem = shownProblem();
                            const std::string text = wiperText();
                            if (text.find("therefore") != std::string::npos ||
                                text.find("is found in") != std::string::npos) {
                                e->said = text;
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
    int pauses = 0;
    bool valuesLinedUp = false;
    continueLessonScreens("Place Value and Decimal Numbers", 4, 40, &pauses, [&](int pause) {
        if (gScreenNum == 2 && pause == 9)
            testsupport::savePng(frmPR(), "dec_place_concept2.png");
        if (gScreenNum == 3 && panelText().find("value\n") != std::string::npos &&
            rowText(15).find("954.27") != std::string::npos && rowText(15).size() > 6) {
            // The values stand with their points in column 38 and add up to the number itself.
            valuesLinedUp = rowText(9).find("900.") != std::string::npos &&
                rowText(13).find(".07") != std::string::npos;
            testsupport::savePng(frmPR(), "dec_place_concept3.png");
        }
    });
    Run run;
    playExampleAndPractice(Place_Value_and_Decimal_Numbers, "dec_place", &run);

    EXPECT_EQ(pauses, 32);
    EXPECT_TRUE(valuesLinedUp);
    EXPECT_FALSE(run.example.problem.number.empty());
    EXPECT_NE(run.example.said.find(conclusion(run.example.problem)), std::string::npos)
        << run.example.said;
    EXPECT_NE(run.explained.said.find(conclusion(run.p1)), std::string::npos) << run.explained.said;
    expectPractice(run);
}

TEST_F(PlaceValueAndDecimalNumbersTest, DiagnosticItem10AsksTheSameProblemOfEveryStudent)
{
    Shown first;
    expectDiagnosticItem(10, "Place Value and Decimal Numbers", Place_Value_and_Decimal_Numbers,
                         "32258", &first);
    EXPECT_FALSE(first.number.empty());
}

// Seed 32258 asks the place of the 2 in 526.19: every arrow runs up from a digit to its label, and
// the explanation traces the 2 up to "tens place".
TEST_F(PlaceValueAndDecimalNumbersTest, AUnitTestExplanationTracesADigitUpToItsPlace)
{
    startUnitTestExplanation("Place Value and Decimal Numbers", 32258);
    Explained e;
    explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &e, "dec_place_trace_up.png");
    playOneCall(Place_Value_and_Decimal_Numbers);
    dropFinishedContinues();
    EXPECT_EQ(e.problem.prompt, "In what place is the digit '2'?");
    EXPECT_EQ(e.problem.number, "526.19");
    EXPECT_NE(e.said.find("The 2 is found in the tens place."), std::string::npos) << e.said;
}

// Over many seeds the last sentence names the digit or the place asked for.
TEST_F(PlaceValueAndDecimalNumbersTest, ExplanationsOfManySeedsEndAtTheAnswer)
{
    explainSeeds("Place Value and Decimal Numbers", Place_Value_and_Decimal_Numbers, 100, 12,
                 [](const Explained &e) {
                     ASSERT_FALSE(e.problem.number.empty());
                     EXPECT_NE(e.said.find(conclusion(e.problem)), std::string::npos) << e.said;
                 });
}

} // namespace
