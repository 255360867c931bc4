// "Multiplying Decimal Numbers" played by the scripted student through the real lesson window:
// the lesson screen, an example worked by long multiplication down to the product with its point
// placed, practice answered right and wrong with "Try problem again" and the explanation (of the
// same factors), a lesson test with its results and records; and diagnostic item 12, the same
// problem for every student.

#include "lessons/decimals/multiplying_decimal_numbers.h"

#include "lessons/lessons.h"

#include "tests/lessons/decimals/decimal_student.h"

#include <algorithm>
#include <regex>
#include <string>

namespace {

using namespace decimalplay;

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

// What an example or explanation showed at its final sentence.
struct Explained {
    std::string problem, row, said; // the factors, row 18's digits, the final sentence
    std::string cells;              // inkCells()
};

class MultiplyingDecimalNumbersTest : public DecimalLessonTest<std::string, Explained> {
protected:
    void answer(int type, Answer a, std::string *shown, const std::string &what) override
    {
        answerWhenAsked(type, a, [=] {
            const std::string s = shownProblem();
            if (shown)
                *shown = s;
            return boxOfAnswer(productOf(s), false, decimal_text::sameValue, s);
        }, what);
    }

    // CONTINUE through an example or explanation until `done`: the problem, the sum row with its
    // point, and the final sentence.
    void explainThrough(int type, std::function<bool()> done, Explained *e,
                        const std::string &png) override
    {
        continueThrough([type] { return atPause() && gScreenType == type; }, done, 40,
                        "continue the multiplication", [=] {
                            if (e->problem.empty())
                                e->problem = shownProblem();
                            if (wiperText().find("So our final answer is") != std::string::npos) {
                                e->said = wiperText();
                                e->row = rowDigits(18, 10, 21);
                                e->cells = inkCells();
                                if (!png.empty())
                                    testsupport::savePng(frmPR(), QString::fromStdString(png));
                            }
                        });
    }

    // Unit-test item 1 with `seed` explained to its end.
    Explained explainUnitTestItem(int seed)
    {
        startUnitTestExplanation("Multiplying Decimal Numbers", seed);
        Explained e;
        explainThrough(12, [] { return gChapterTestReviewItem == 0; }, &e, "");
        playOneCall(Multiplying_Decimal_Numbers);
        dropFinishedContinues();
        return e;
    }
};

TEST_F(MultiplyingDecimalNumbersTest, PlaysConceptExamplesPracticeAndALessonTestEndToEnd)
{
    int pauses = 0;
    continueLessonScreens("Multiplying Decimal Numbers", 1, 5, &pauses);
    Run run;
    playExampleAndPractice(Multiplying_Decimal_Numbers, "dec_multiplying", &run);

    EXPECT_EQ(pauses, 1);
    const std::string example = run.example.problem, exampleSaid = run.example.said;
    ASSERT_FALSE(example.empty());
    // Row 18 holds the product's digits with the point counted off, trailing zeros kept.
    EXPECT_EQ(run.example.row, productOf(example));
    EXPECT_TRUE(decimal_text::sameValue(
        exampleSaid.substr(exampleSaid.find("is ") + 3,
                           exampleSaid.find('.', exampleSaid.size() - 3) - exampleSaid.find("is ") - 3),
        productOf(example)))
        << exampleSaid;
    EXPECT_EQ(run.explained.row, productOf(run.p1));
    expectPractice(run);
}

TEST_F(MultiplyingDecimalNumbersTest, DiagnosticItem12AsksTheSameProblemOfEveryStudent)
{
    std::string first;
    expectDiagnosticItem(12, "Multiplying Decimal Numbers", Multiplying_Decimal_Numbers, "1",
                         &first);
    EXPECT_FALSE(first.empty());
}

// The product's digits without its point.
std::string productDigits(const std::string &problem)
{
    std::string digits = productOf(problem);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    return digits;
}

// Seed 6 multiplies the digits 617 by 17: the leftmost column of the addition sums to 10, whose
// two digits stand side by side; row 18 then holds every digit of 10489 and the point.
TEST_F(MultiplyingDecimalNumbersTest, AUnitTestExplanationWritesATwoDigitLeftmostColumn)
{
    const Explained e = explainUnitTestItem(6);
    ASSERT_FALSE(e.problem.empty());
    EXPECT_EQ(productDigits(e.problem), "10489") << e.problem;
    // The carries are gone; 4319 stands in columns 14 to 20 and 617 in 14 to 18, a digit in every
    // second column.
    EXPECT_EQ(e.cells, "......... ..#.#.#.# ..#.#.#.. ");
    EXPECT_EQ(e.row, productOf(e.problem));
    EXPECT_EQ(gRestartLesson, 1);
}

// Seed 0 multiplies the digits 523 by 70: the first partial product is all zeros, as long as the
// five-digit second one (36610), and the working still comes to its sum.
TEST_F(MultiplyingDecimalNumbersTest, AMultiplierEndingInZeroIsWorkedToTheEnd)
{
    const Explained e = explainUnitTestItem(0);
    ASSERT_FALSE(e.problem.empty());
    EXPECT_EQ(productDigits(e.problem), "36610") << e.problem;
    EXPECT_EQ(e.row, productOf(e.problem));
    EXPECT_NE(e.said.find("So our final answer is"), std::string::npos) << e.said;
}

// Over further seeds row 18 and the last sentence give the product.
TEST_F(MultiplyingDecimalNumbersTest, ExplanationsOfFurtherSeedsEndAtTheProduct)
{
    explainSeeds("Multiplying Decimal Numbers", Multiplying_Decimal_Numbers, 100, 2,
                 [](const Explained &e) {
                     ASSERT_FALSE(e.problem.empty());
                     EXPECT_EQ(e.row, productOf(e.problem));
                     const std::string said = e.said.substr(0, e.said.find_last_not_of(' ') + 1);
                     const std::size_t is = said.rfind("is ");
                     ASSERT_NE(is, std::string::npos) << said;
                     EXPECT_TRUE(decimal_text::sameValue(said.substr(is + 3, said.size() - is - 4),
                                                         productOf(e.problem)))
                         << said;
                 });
}

} // namespace
