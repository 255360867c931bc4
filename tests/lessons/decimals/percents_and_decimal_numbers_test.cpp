// "Percents and Decimal Numbers" played by the scripted student through the real lesson window:
// the two concept screens, an example whose point moves two places, practice answered right and
// wrong with "Try problem again" and the explanation (of the same number), a lesson test with its
// results and records; and diagnostic item 22 with its seed 24029, its number in the display
// font, the same problem for every student.

#include "lessons/decimals/percents_and_decimal_numbers.h"

#include "lessons/lessons.h"

#include "tests/lessons/decimals/decimal_student.h"

#include <string>

namespace {

using namespace decimalplay;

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

// The wiper box's texts run together.
std::string wiperSays() { return wiperText(""); }

struct Explained {
    Shown problem;
    std::string said; // the wiper box at "Our answer is:"
};

class PercentsAndDecimalNumbersTest : public DecimalLessonTest<Shown, Explained> {
protected:
    void answer(int type, Answer a, Shown *shown, const std::string &what) override
    {
        answerWhenAsked(type, a, [=] {
            const Shown s = shownProblem();
            if (shown)
                *shown = s;
            if (type == 13)
                testsupport::savePng(frmPR(), "dec_percents_item22.png");
            return boxOfAnswer(convertedOf(s), true, sameText, s.number);
        }, what);
    }

    void explainThrough(int type, std::function<bool()> done, Explained *e,
                        const std::string &png) override
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 20,
                        "continue the explanation", [=] {
                            if (e->problem.kind == 0)
                                e->problem = shownProblem();
                            if (wiperSays().find("Our answer is:") != std::string::npos) {
                                e->said = wiperSays();
                                if (!png.empty())
                                    testsupport::savePng(frmPR(), QString::fromStdString(png));
                            }
                        });
    }
};

TEST_F(PercentsAndDecimalNumbersTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    int pauses = 0;
    continueLessonScreens("Percents and Decimal Numbers", 2, 20, &pauses, [](int pause) {
        if (pause == 9)
            testsupport::savePng(frmPR(), "dec_percents_concept1.png");
    });
    Run run;
    playExampleAndPractice(Percents_and_Decimal_Numbers, "dec_percents", &run);

    EXPECT_EQ(pauses, 16);
    ASSERT_NE(run.example.problem.kind, 0);
    EXPECT_EQ(run.example.said, "Our answer is:" + convertedOf(run.example.problem));
    EXPECT_EQ(run.explained.said, "Our answer is:" + convertedOf(run.p1));
    expectPractice(run);
}

TEST_F(PercentsAndDecimalNumbersTest, DiagnosticItem22AsksTheSameProblemOfEveryStudent)
{
    Shown first;
    expectDiagnosticItem(22, "Percents and Decimal Numbers", Percents_and_Decimal_Numbers, "24029",
                         &first);
    EXPECT_NE(first.kind, 0);
    EXPECT_FALSE(first.number.empty());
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
                            wiperSays().find("Notice that we have indicated") != std::string::npos;
                        if (wiperSays().find("Our answer is:") != std::string::npos)
                            said = wiperSays();
                    });
    playOneCall(Percents_and_Decimal_Numbers);
    dropFinishedContinues();
    EXPECT_EQ(e, (Shown{2, "33"}));
    EXPECT_TRUE(pointShown);
    EXPECT_EQ(said, "Our answer is: .33");
}

// Over many seeds the last sentence gives the converted number.
TEST_F(PercentsAndDecimalNumbersTest, ExplanationsOfManySeedsEndAtTheAnswer)
{
    explainSeeds("Percents and Decimal Numbers", Percents_and_Decimal_Numbers, 100, 12,
                 [](const Explained &e) {
                     ASSERT_NE(e.problem.kind, 0);
                     EXPECT_EQ(e.said, "Our answer is:" + convertedOf(e.problem));
                 });
}

} // namespace
