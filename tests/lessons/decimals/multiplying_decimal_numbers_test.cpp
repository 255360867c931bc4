// "Multiplying Decimal Numbers" played by the scripted student through the real lesson window:
// the lesson screen, an example worked by long multiplication down to the product with its point
// placed, practice answered right and wrong with "Try problem again" and the explanation (of the
// same factors), a lesson test with its results and records; and diagnostic item 12, the same
// problem for every student.

#include "lessons/decimals/multiplying_decimal_numbers.h"

#include "lessons/lessons.h"

#include "tests/lessons/decimals/decimal_text.h"
#include "tests/support/lesson_play.h"

#include <algorithm>
#include <regex>
#include <string>

namespace {

using namespace lessonplay;

constexpr int kUnit = 1;
constexpr int kLesson = 1;

std::string withoutBlanks(const std::string &s)
{
    std::string t;
    for (char c : s)
        if (c != ' ')
            t += c;
    return t;
}

// The row's texts left to right, blanks dropped.
std::string rowDigits(double row, double from, double to)
{
    std::vector<platform::TextRecord> recs = panelRecords(row, row, from, to, 1);
    std::sort(recs.begin(), recs.end(), [](const auto &a, const auto &b) { return a.x < b.x; });
    std::string s;
    for (const platform::TextRecord &r : recs)
        s += withoutBlanks(r.text);
    return s;
}

// The factors as "3.45 x 2.7": from rows 8 and 9 of a problem, or rows 10 and 11 of an example.
std::string shownProblem()
{
    for (double top : {8.0, 10.0}) {
        const std::string a = rowDigits(top, 14, 21), b = rowDigits(top + 1, 15, 21);
        if (std::regex_match(a, std::regex(R"(\d+\.\d+)")) &&
            std::regex_match(b, std::regex(R"(\d+(\.\d)?)")))
            return a + " x " + b;
    }
    return {};
}

// The product of "a x b" with every decimal place kept.
std::string productOf(const std::string &problem)
{
    const auto x = problem.find(" x ");
    if (x == std::string::npos)
        return "?";
    const decimal_text::Scaled a = decimal_text::read(problem.substr(0, x));
    const decimal_text::Scaled b = decimal_text::read(problem.substr(x + 3));
    std::string digits = std::to_string(a.units * b.units);
    const std::size_t scale = std::size_t(a.scale + b.scale);
    return scale == 0 ? digits : digits.insert(digits.size() - scale, ".");
}

std::string wiperText()
{
    std::string text;
    for (const platform::TextRecord &r : frmPR().picWiperBox.surface().transcript())
        text += r.text + " ";
    return text;
}

// Which cells of the carry row (9) and of the moved partial products (rows 15 and 16), columns 12
// to 20, hold ink: "#" or ".", a blank between the rows.
std::string inkCells()
{
    std::string s;
    for (double r : {9.0, 15.0, 16.0}) {
        for (int c = 12; c <= 20; ++c)
            s += countPanelInk(cellsOfRow(r, c, c, 3, 20)) > 0 ? '#' : '.';
        s += ' ';
    }
    return s;
}

class MultiplyingDecimalNumbersTest : public LessonPlayTest {
protected:
    std::string lastCells; // inkCells() at the final sentence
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
            const std::string right = productOf(s);
            int holding = 0, box = 5;
            for (int k = 1; k <= 4; ++k)
                if (decimal_text::sameValue(boxText(k), right)) {
                    ++holding;
                    box = k;
                }
            EXPECT_LE(holding, 1) << s;
            return box;
        }, what);
    }

    // CONTINUE through an example or explanation until `done`: the problem, the sum row with its
    // point, and the final sentence.
    void explainThrough(int type, std::function<bool()> done, std::string *explained,
                        std::string *row, std::string *said, const std::string &png)
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 40,
                        "continue the multiplication", [=, this] {
                            if (explained->empty())
                                *explained = shownProblem();
                            if (wiperText().find("So our final answer is") != std::string::npos) {
                                *said = wiperText();
                                *row = rowDigits(18, 10, 21);
                                lastCells = inkCells();
                                if (!png.empty())
                                    testsupport::savePng(frmPR(), QString::fromStdString(png));
                            }
                        });
    }
};

TEST_F(MultiplyingDecimalNumbersTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    int pauses = 0;
    continueThrough([] { return atPause() && gScreenType == 9; }, [] { return gScreenType != 9; },
                    5, "continue the lesson screen", [&] {
                        ++pauses;
                        EXPECT_EQ(frmPR().caption(), "Multiplying Decimal Numbers");
                    });

    std::string example, exampleRow, exampleSaid;
    explainThrough(4, [this] { return !dialogs.requests().empty(); }, &example, &exampleRow,
                   &exampleSaid, "/tmp/dec_multiplying_example.png");
    dialogs.answerMessage(platform::MsgResult::No, "Would you like to see another example?");

    std::string p1, p1again, explained, explainedRow, explainedSaid;
    PracticeRun run;
    scriptPracticeAndLessonTest(
        {.answer =
             [&](int type, Answer a, PracticeStep step, const std::string &what) {
                 answer(type, a, seenAt(step, &p1, &p1again), what);
             },
         .explain =
             [&] {
                 explainThrough(3, feedbackShown, &explained, &explainedRow, &explainedSaid, "");
             },
         .problemPng = "/tmp/dec_multiplying_problem.png"},
        &run);

    playRun(kUnit, kLesson, Multiplying_Decimal_Numbers);

    EXPECT_EQ(pauses, 1);
    ASSERT_FALSE(example.empty());
    // Row 18 holds the product's digits with the point counted off, trailing zeros kept.
    EXPECT_EQ(exampleRow, productOf(example));
    EXPECT_TRUE(decimal_text::sameValue(
        exampleSaid.substr(exampleSaid.find("is ") + 3,
                           exampleSaid.find('.', exampleSaid.size() - 3) - exampleSaid.find("is ") - 3),
        productOf(example)))
        << exampleSaid;
    EXPECT_EQ(p1again, p1);
    EXPECT_EQ(explained, p1) << "the explanation explains the problem the student saw";
    EXPECT_EQ(explainedRow, productOf(p1));
    expectPracticeAndLessonTest(run, kUnit, kLesson);
}

TEST_F(MultiplyingDecimalNumbersTest, DiagnosticItem12AsksTheSameProblemOfEveryStudent)
{
    ASSERT_EQ(FindLessonMain("MULTIPLYING DECIMAL NUMBERS"), Multiplying_Decimal_Numbers);
    std::string first, second;
    for (std::string *s : {&first, &second}) {
        startDiagnosticItem(12);
        answer(13, Answer::Right, s, "answer diagnostic item 12");
        playOneCall(Multiplying_Decimal_Numbers);
        EXPECT_EQ(gRestartLesson, 1);
        EXPECT_EQ(gDiagnosticItem, 13);
        EXPECT_EQ(gDiagnosticItems(12, 3), gDiagnosticItems(12, 4));
    }
    EXPECT_EQ(gDiagnosticItems(12, 2), "1");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

// Seed 6 multiplies the digits 617 by 17: the leftmost column of the addition sums to 10, whose
// two digits stand side by side; row 18 then holds every digit of 10489 and the point.
TEST_F(MultiplyingDecimalNumbersTest, AUnitTestExplanationWritesATwoDigitLeftmostColumn)
{
    startUnitTestExplanation("Multiplying Decimal Numbers", 6);
    std::string explained, row, said;
    explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &explained, &row, &said, "");

    playOneCall(Multiplying_Decimal_Numbers);
    dropFinishedContinues();
    ASSERT_FALSE(explained.empty());
    std::string digits = productOf(explained);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    EXPECT_EQ(digits, "10489") << explained;
    // The carries are gone; 4319 stands in columns 14 to 20 and 617 in 14 to 18, a digit in every
    // second column.
    EXPECT_EQ(lastCells, "......... ..#.#.#.# ..#.#.#.. ");
    EXPECT_EQ(row, productOf(explained));
    EXPECT_EQ(gRestartLesson, 1);
}

// Seed 0 multiplies the digits 523 by 70: the first partial product is all zeros, as long as the
// five-digit second one (36610), and the working still comes to its sum.
TEST_F(MultiplyingDecimalNumbersTest, AMultiplierEndingInZeroIsWorkedToTheEnd)
{
    startUnitTestExplanation("Multiplying Decimal Numbers", 0);
    std::string explained, row, said;
    explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &explained, &row, &said, "");

    playOneCall(Multiplying_Decimal_Numbers);
    dropFinishedContinues();
    ASSERT_FALSE(explained.empty());
    std::string digits = productOf(explained);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    EXPECT_EQ(digits, "36610") << explained;
    EXPECT_EQ(row, productOf(explained));
    EXPECT_NE(said.find("So our final answer is"), std::string::npos) << said;
}

} // namespace
