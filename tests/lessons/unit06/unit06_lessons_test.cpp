// Adding and Subtracting Polynomials, Multiplying Binomials and Dividing Polynomials played by the
// scripted student through the real lesson window, each from its concept screen through an
// example, practice with "Try problem again" and an explanation, to a lesson test with its results
// and records; and explanations of unit-test items from many seeds, each ending in the answer the
// student works out from the problem on the screen.

#include "lessons/unit06/adding_and_subtracting_polynomials.h"
#include "lessons/unit06/dividing_polynomials.h"
#include "lessons/unit06/multiplying_binomials.h"

#include "unit06_play.h"

namespace {

using namespace unit06play;
using screenread::readFramedRow;
using screenread::readRow;

LessonSpec addingSpec()
{
    LessonSpec s;
    s.main = Adding_and_Subtracting_Polynomials;
    s.lesson = 2;
    s.title = "Adding and Subtracting Polynomials";
    s.prefix = "u6_adding";
    s.readProblem = addingAnswer;
    s.explanationEnd = [](std::string *result) {
        if (lessonplay::panelText().find("And this is our final answer.") == std::string::npos)
            return false;
        *result = readFramedRow(12);
        return true;
    };
    return s;
}

LessonSpec multiplyingSpec()
{
    LessonSpec s;
    s.main = Multiplying_Binomials;
    s.lesson = 3;
    s.title = "Multiplying Binomials";
    s.prefix = "u6_multiplying";
    s.readProblem = multiplyingAnswer;
    s.explanationEnd = [](std::string *result) {
        if (lessonplay::panelText().find("Final Answer") == std::string::npos)
            return false;
        // Framed on row 9 when the middle term vanished or b is negative, else on row 7.
        *result = readFramedRow(9);
        if (result->empty())
            *result = readFramedRow(7);
        return true;
    };
    return s;
}

LessonSpec dividingSpec()
{
    LessonSpec s;
    s.main = Dividing_Polynomials;
    s.lesson = 4;
    s.title = "Dividing Polynomials";
    s.prefix = "u6_dividing";
    s.readProblem = dividingAnswer;
    s.readBox = polytest::parseProduct;
    s.readResult = polytest::parseProduct;
    s.explanationEnd = [](std::string *result) {
        const std::string factored = readRow(15);
        const auto eq = factored.find('=');
        if (eq == std::string::npos)
            return false;
        // The plain sum above the factored quotient says the same.
        const std::string plain = readRow(13);
        EXPECT_NE(plain.find('='), std::string::npos);
        *result = trimmed(factored.substr(eq + 1));
        EXPECT_EQ(polytest::parse(plain.substr(plain.find('=') + 1)), polytest::parseProduct(*result))
            << plain << " / " << factored;
        return true;
    };
    return s;
}

class Unit06LessonsTest : public Unit06LessonTest {};

TEST_F(Unit06LessonsTest, AddingAndSubtractingPlaysEndToEnd)
{
    playEndToEnd(addingSpec());
}

TEST_F(Unit06LessonsTest, AddingAndSubtractingExplanationsEndInTheAnswer)
{
    explainUnitTestItems(addingSpec(), 5);
}

TEST_F(Unit06LessonsTest, MultiplyingBinomialsPlaysEndToEnd)
{
    playEndToEnd(multiplyingSpec());
}

TEST_F(Unit06LessonsTest, MultiplyingBinomialsExplanationsEndInTheAnswer)
{
    explainUnitTestItems(multiplyingSpec(), 12);
}

TEST_F(Unit06LessonsTest, DividingPolynomialsPlaysEndToEnd)
{
    playEndToEnd(dividingSpec());
}

TEST_F(Unit06LessonsTest, DividingPolynomialsExplanationsEndInTheAnswer)
{
    explainUnitTestItems(dividingSpec(), 6);
}

} // namespace
