// "Adding Decimal Numbers" played by the scripted student through the real lesson window: the
// lesson screen, an example added column by column in vertical form, practice answered right and
// wrong with "Try problem again" and the explanation (of the same sum), a lesson test with its
// results and records; and diagnostic item 11, the same problem for every student.

#include "lessons/decimals/adding_decimal_numbers.h"

#include "lessons/lessons.h"

#include "tests/lessons/decimals/decimal_student.h"

#include <cstdio>
#include <string>

namespace {

using namespace decimalplay;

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

// What an example or explanation showed at its last pause.
struct Explained {
    std::string problem, said, row; // the problem, the final sentence, answerRow()
    bool notCarried = false;        // it said that a column's sum is not carried
};

class AddingDecimalNumbersTest : public DecimalLessonTest<std::string, Explained> {
protected:
    void answer(int type, Answer a, std::string *shown, const std::string &what) override
    {
        answerWhenAsked(type, a, [=] {
            const std::string s = shownProblem();
            if (shown)
                *shown = s;
            return boxOfAnswer(sumOf(s), true, sameText, s);
        }, what);
    }

    void explainThrough(int type, std::function<bool()> done, Explained *e,
                        const std::string &png) override
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 30,
                        "continue the addition", [=] {
                            if (e->problem.empty())
                                e->problem = shownProblem();
                            e->notCarried = e->notCarried ||
                                wiperText().find("we will not carry") != std::string::npos;
                            if (wiperText().find("The final answer is") != std::string::npos) {
                                e->said = wiperText();
                                e->row = answerRow();
                                if (!png.empty())
                                    testsupport::savePng(frmPR(), QString::fromStdString(png));
                            }
                        });
    }
};

TEST_F(AddingDecimalNumbersTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    int pauses = 0;
    continueLessonScreens("Adding Decimal Numbers", 1, 5, &pauses);
    Run run;
    playExampleAndPractice(Adding_Decimal_Numbers, "dec_adding", &run);

    EXPECT_EQ(pauses, 1);
    const std::string example = run.example.problem;
    ASSERT_FALSE(example.empty());
    EXPECT_NE(run.example.said.find("The final answer is " + sumOf(example) + "."),
              std::string::npos)
        << run.example.said;
    // The answer row keeps the hundredths digit (2.60 for 2.6) and a tens digit left of the ones.
    EXPECT_EQ(run.example.row, answerRowFor(sumOf(example))) << sumOf(example);
    EXPECT_NE(run.explained.said.find(sumOf(run.p1)), std::string::npos) << run.explained.said;
    EXPECT_EQ(run.explained.row, answerRowFor(sumOf(run.p1))) << sumOf(run.p1);
    expectPractice(run);
}

TEST_F(AddingDecimalNumbersTest, DiagnosticItem11AsksTheSameProblemOfEveryStudent)
{
    std::string first;
    expectDiagnosticItem(11, "Adding Decimal Numbers", Adding_Decimal_Numbers, "1", &first);
    EXPECT_FALSE(first.empty());
}

// Seed 1 adds 8.55 + 5.4: the ones column sums to 14, which is not carried; its 1 moves left of
// the ones, so the answer row reads 13.95 with a tens digit in column 17.
TEST_F(AddingDecimalNumbersTest, AUnitTestExplanationWritesASumOfTenOrMoreWithoutACarry)
{
    startUnitTestExplanation("Adding Decimal Numbers", 1);
    Explained e;
    explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &e, "");
    playOneCall(Adding_Decimal_Numbers);
    dropFinishedContinues();
    EXPECT_EQ(e.problem, "Add: 8.55 + 5.4");
    EXPECT_TRUE(e.notCarried);
    EXPECT_EQ(e.row, "#.###.#");
    EXPECT_NE(e.said.find("The final answer is 13.95."), std::string::npos) << e.said;
    EXPECT_EQ(gRestartLesson, 1);
}

// Over many seeds the answer row and the last sentence give the sum.
TEST_F(AddingDecimalNumbersTest, ExplanationsOfManySeedsEndAtTheSum)
{
    explainSeeds("Adding Decimal Numbers", Adding_Decimal_Numbers, 100, 5, [](const Explained &e) {
        ASSERT_FALSE(e.problem.empty());
        EXPECT_NE(e.said.find("The final answer is " + sumOf(e.problem) + "."), std::string::npos)
            << e.said;
        EXPECT_EQ(e.row, answerRowFor(sumOf(e.problem))) << e.problem;
    });
}

} // namespace
