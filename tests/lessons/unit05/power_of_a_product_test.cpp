// Power of a Product played whole by the scripted student: the student reads (3·x)^4 or (c·d)^4
// off the screen, raises each factor itself and finds the product of the powers among the five
// boxes; the explanation ends on the same answer.

#include "lessons/unit05/power_of_a_product.h"

#include "unit05_play.h"

namespace {

using namespace unit05play;

std::string raisedProduct(const std::string &problem)
{
    std::smatch m;
    if (!std::regex_match(problem, m, std::regex("\\((\\w)\xB7(\\w)\\)\\^(\\d)\\^")))
        return "?";
    const std::string f = m[1].str(), s = m[2].str(), n = m[3].str();
    if (f[0] >= '0' && f[0] <= '9') {
        long long c = 1;
        for (int i = 0; i < std::stoi(n); ++i)
            c *= f[0] - '0';
        return std::to_string(c) + "\xB7" + s + "^" + n + "^";
    }
    return f + "^" + n + "^\xB7" + s + "^" + n + "^";
}

LessonPlay lessonPlay()
{
    LessonPlay s;
    s.main = Power_of_a_Product;
    s.lesson = 3;
    s.title = "Power of a Product";
    s.screens = 2;
    s.png = "pop";
    s.problem = [] { return panelMarkup(6, 6, 17, 23); };
    s.answer = raisedProduct;
    s.finalShown = [] { return panelMarkup(8, 8, 20, 40) + "|" + panelMarkup(19, 19, 1, 40); };
    s.finalExpected = [](const std::string &problem) {
        const std::string a = raisedProduct(problem);
        if (a[0] >= '0' && a[0] <= '9') {
            // Row 8 writes the coefficient next to the letter, without the dot.
            std::string plain = a;
            plain.erase(plain.find('\xB7'), 1);
            return "= " + plain + "|";
        }
        return "Our final answer is " + a + ".";
    };
    return s;
}

class PowerOfAProductTest : public Unit5LessonTest {};

TEST_F(PowerOfAProductTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(lessonPlay());
}

} // namespace
