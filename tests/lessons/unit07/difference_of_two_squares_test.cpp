// Difference of Two Squares played by the scripted student through the real lesson window: the
// student reads the binomial, multiplies out every box and clicks the one that gives it back
// (box E when none does); the explanation's answer line says the binomial equals a product that
// multiplies out to it; explanations of unit-test items, one with an answer line on two rows.

#include "lessons/unit07/difference_of_two_squares.h"

#include "lessons/unit07/difference_of_two_squares_model.h"

#include "engine/flow/random.h"

#include "factoring_play.h"

namespace {

using namespace factoringplay;
namespace dts = difference_of_two_squares;
using polytest::read;

LessonPlay lessonPlay()
{
    LessonPlay s;
    s.main = Difference_of_Two_Squares;
    s.lesson = 6;
    s.title = "Difference of Two Squares";
    s.screens = 2;
    s.png = "u7_dts";
    s.boxE = "None of the above";
    s.problem = [] {
        const std::string shown = panelMarkup(5, 5, 1, 40);
        return shown.rfind("Factor: ", 0) == 0 ? shown.substr(8) : "(no problem) " + shown;
    };
    s.answers = [](const std::string &problem, const std::string &box) {
        return read(box) == read(problem);
    };
    s.finalShown = [] { return panelMarkup(12, 13, 1, 40); };
    s.finalRight = [](const std::string &problem, const std::string &final) {
        std::string line = final;
        for (char &ch : line)
            if (ch == '/')
                ch = ' ';
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            return false;
        const polytest::Poly binomial = read(problem);
        return binomial.readable && read(line.substr(0, eq)) == binomial &&
               read(line.substr(eq + 1)) == binomial && line.find('(') != std::string::npos;
    };
    return s;
}

class DifferenceOfTwoSquaresTest : public FactoringLessonTest {};

TEST_F(DifferenceOfTwoSquaresTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(lessonPlay());
}

TEST_F(DifferenceOfTwoSquaresTest, ExplanationsEndInTheFactorizationOnOneRowOrTwo)
{
    int oneRow = -1, twoRows = -1, secondLetter = -1;
    for (int seed = 0; seed < 32767 && (oneRow < 0 || twoRows < 0 || secondLetter < 0); ++seed) {
        UseRandomSeed(seed);
        const dts::Problem p = dts::generateProblem();
        const auto lines = dts::answerLines(p);
        if (lines.size() == 1 && oneRow < 0)
            oneRow = seed;
        if (lines.size() == 2 && twoRows < 0)
            twoRows = seed;
        if (!p.secondLetter.empty() && p.expB > 2 && secondLetter < 0)
            secondLetter = seed;
    }
    ASSERT_TRUE(oneRow >= 0 && twoRows >= 0 && secondLetter >= 0);
    explainUnitTestItems(lessonPlay(), {oneRow, twoRows, secondLetter}, "u7_dts_item");
}

} // namespace
