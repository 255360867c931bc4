// Power of a Power played whole by the scripted student: the student reads (b^m)^n off the
// screen, multiplies the exponents itself (and works out the value for a numeric base) and finds
// the answer among the five boxes; the explanation ends on the same answer.

#include "lessons/unit05/power_of_a_power.h"

#include "unit05_play.h"

namespace {

using namespace unit05play;

struct Read {
    std::string base;
    int mn = 0;
    long long value = 0; // numeric base only
};

Read read(const std::string &problem)
{
    Read r;
    std::smatch m;
    if (!std::regex_match(problem, m, std::regex(R"(\((\w)\^(\d)\^\)\^(\d)\^)")))
        return r;
    r.base = m[1].str();
    r.mn = std::stoi(m[2].str()) * std::stoi(m[3].str());
    if (r.base[0] >= '0' && r.base[0] <= '9') {
        r.value = 1;
        for (int i = 0; i < r.mn; ++i)
            r.value *= r.base[0] - '0';
    }
    return r;
}

LessonPlay lessonPlay()
{
    LessonPlay s;
    s.main = Power_of_a_Power;
    s.lesson = 4;
    s.title = "Power of a Power";
    s.screens = 2;
    s.png = "pow";
    s.problem = [] { return panelMarkup(6, 6, 18, 23); };
    s.answer = [](const std::string &problem) {
        const Read r = read(problem);
        return r.value != 0 ? std::to_string(r.value) : r.base + "^" + std::to_string(r.mn) + "^";
    };
    s.finalShown = [] { return panelMarkup(8, 8, 20, 40); };
    s.finalExpected = [](const std::string &problem) {
        const Read r = read(problem);
        const std::string power = "= " + r.base + "^" + std::to_string(r.mn) + "^";
        return r.value != 0 ? power + " = " + std::to_string(r.value) : power;
    };
    return s;
}

class PowerOfAPowerTest : public Unit5LessonTest {};

TEST_F(PowerOfAPowerTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(lessonPlay());
}

} // namespace
