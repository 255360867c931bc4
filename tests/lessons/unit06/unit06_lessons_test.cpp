// Adding and Subtracting Polynomials, Multiplying Binomials and Dividing Polynomials played by the
// scripted student through the real lesson window, each from its concept screen through an
// example, practice with "Try problem again" and an explanation, to a lesson test with its results
// and records; and explanations of unit-test items from many seeds, each ending in the answer the
// student works out from the problem on the screen.

#include "lessons/unit06/adding_and_subtracting_polynomials.h"
#include "lessons/unit06/dividing_polynomials.h"
#include "lessons/unit06/multiplying_binomials.h"

#include "lessons/unit06/adding_subtracting_polynomials_model.h"
#include "lessons/unit06/dividing_polynomials_model.h"
#include "lessons/unit06/multiplying_binomials_model.h"

#include "engine/flow/random.h"

#include "unit06_play.h"

#include <map>

namespace {

using namespace unit06play;
using screenread::readFramedRow;
using screenread::readRow;

LessonPlan addingPlan()
{
    LessonPlan s;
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

LessonPlan multiplyingPlan()
{
    LessonPlan s;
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

LessonPlan dividingPlan()
{
    LessonPlan s;
    s.main = Dividing_Polynomials;
    s.lesson = 4;
    s.title = "Dividing Polynomials";
    s.prefix = "u6_dividing";
    s.readProblem = dividingAnswer;
    s.readBox = polytest::read;
    s.readResult = polytest::read;
    s.explanationEnd = [](std::string *result) {
        const std::string factored = readRow(15);
        const auto eq = factored.find('=');
        if (eq == std::string::npos)
            return false;
        // The plain sum above the factored quotient says the same.
        const std::string plain = readRow(13);
        EXPECT_NE(plain.find('='), std::string::npos);
        *result = trimmed(factored.substr(eq + 1));
        EXPECT_EQ(polytest::read(plain.substr(plain.find('=') + 1)), polytest::read(*result))
            << plain << " / " << factored;
        return true;
    };
    return s;
}

class Unit06LessonsTest : public Unit06LessonTest {};

TEST_F(Unit06LessonsTest, AddingAndSubtractingPlaysEndToEnd)
{
    playEndToEnd(addingPlan());
}

// The first seed of each kind, as the lesson's generator draws them.
template <class Kinds>
std::vector<int> seedsOfKinds(std::size_t count, Kinds kinds)
{
    std::map<std::string, int> found;
    std::vector<int> seeds;
    for (int seed = 0; seed < 32767 && found.size() < count; ++seed) {
        UseRandomSeed(seed);
        for (const std::string &kind : kinds())
            if (!found.count(kind)) {
                found[kind] = seed;
                seeds.push_back(seed);
            }
    }
    EXPECT_EQ(found.size(), count);
    return seeds;
}

// Additions and subtractions, with a zero term, with a coefficient 1, without like terms, with a
// negative parenthesis value.
TEST_F(Unit06LessonsTest, AddingAndSubtractingExplanationsEndInTheAnswer)
{
    namespace as = adding_subtracting_polynomials;
    explainUnitTestItems(addingPlan(), seedsOfKinds(6, [] {
        as::Problem p = as::generateProblem();
        std::vector<std::string> kinds = {p.subtraction() ? "subtraction" : "addition"};
        if (p.subtraction())
            as::flipSecondSigns(p);
        const std::string merged = as::mergedAnswer(p);
        if (merged.find("+0") != std::string::npos)
            kinds.push_back("zero term");
        if (merged.find("1x") != std::string::npos && merged.find("11x") == std::string::npos)
            kinds.push_back("coefficient 1");
        if (merged.find("-") != std::string::npos && merged.find("+0") == std::string::npos)
            kinds.push_back("negative");
        bool like = false;
        for (int a = 1; a <= p.nP; ++a)
            for (int b = 1; b <= p.nQ; ++b)
                like = like || p.td(20 + a) == p.td(25 + b);
        if (!like)
            kinds.push_back("no like terms");
        return kinds;
    }));
}

TEST_F(Unit06LessonsTest, MultiplyingBinomialsPlaysEndToEnd)
{
    playEndToEnd(multiplyingPlan());
}

TEST_F(Unit06LessonsTest, MultiplyingBinomialsExplanationsEndInTheAnswer)
{
    namespace mb = multiplying_binomials;
    explainUnitTestItems(multiplyingPlan(), seedsOfKinds(9, [] {
        const mb::Problem p = mb::generateProblem();
        std::vector<std::string> kinds = {"any"};
        const bool second = !p.second.empty();
        if (p.a * p.d + p.b * p.c == 0)
            kinds.push_back("no middle term");
        if (p.b < 0)
            kinds.push_back("b negative");
        if (second && std::abs(p.b) == 1)
            kinds.push_back("second letter, b 1");
        if (second && std::abs(p.d) == 1)
            kinds.push_back("second letter, d 1");
        if (second && std::abs(p.d) > 1 && std::abs(p.b) > 1)
            kinds.push_back("second letter");
        if (std::abs(p.a) == 1)
            kinds.push_back("a 1");
        if (std::abs(p.c) == 1)
            kinds.push_back("c 1");
        if (std::abs(p.a * p.d + p.b * p.c) == 1)
            kinds.push_back("middle 1");
        return kinds;
    }));
}

TEST_F(Unit06LessonsTest, DividingPolynomialsPlaysEndToEnd)
{
    playEndToEnd(dividingPlan());
}

TEST_F(Unit06LessonsTest, DividingPolynomialsExplanationsEndInTheAnswer)
{
    namespace dp = dividing_polynomials;
    explainUnitTestItems(dividingPlan(), seedsOfKinds(3, [] {
        const dp::Problem p = dp::generateProblem();
        std::vector<std::string> kinds = {"any"};
        if (p.n(6) == p.n(9))
            kinds.push_back("zero exponent");
        if (p.n(10) < 0)
            kinds.push_back("difference");
        return kinds;
    }));
}

} // namespace
