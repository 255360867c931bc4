// Power of a Monomial played whole by the scripted student: the student reads (c u^m·v^k)^p off
// the screen, raises the coefficient and multiplies each exponent itself and finds the monomial
// among the five boxes; the explanation ends on the same answer.

#include "lessons/unit05/power_of_a_monomial.h"

#include "unit05_play.h"

namespace {

using namespace unit05play;

std::string raisedMonomial(const std::string &problem)
{
    std::smatch m;
    if (!std::regex_match(problem, m,
                          std::regex("\\((\\d?)([a-z])\\^(\\d)\\^\xB7([a-z])\\^(\\d)\\^\\)\\^(\\d)\\^")))
        return "?";
    const int p = std::stoi(m[6].str());
    std::string coefficient;
    if (m[1].length() > 0) {
        long long c = 1;
        for (int i = 0; i < p; ++i)
            c *= std::stoi(m[1].str());
        coefficient = std::to_string(c);
    }
    return coefficient + m[2].str() + "^" + std::to_string(std::stoi(m[3].str()) * p) + "^\xB7" +
        m[4].str() + "^" + std::to_string(std::stoi(m[5].str()) * p) + "^";
}

LessonPlay lessonPlay()
{
    LessonPlay s;
    s.main = Power_of_a_Monomial;
    s.lesson = 5;
    s.title = "Power of a Monomial";
    s.screens = 2;
    s.png = "pom";
    s.problem = [] { return panelMarkup(6, 6, 15, 30); };
    s.answer = raisedMonomial;
    s.finalShown = [] { return panelMarkup(8, 8, 15, 40); };
    s.finalExpected = [](const std::string &problem) { return "= " + raisedMonomial(problem); };
    return s;
}

class PowerOfAMonomialTest : public Unit5LessonTest {};

TEST_F(PowerOfAMonomialTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(lessonPlay());
}

} // namespace
