// Dividing with Exponents played whole by the scripted student: the student reads the fraction
// b^m over b^n off the screen, works out the quotient itself (a power, 1, or one over a power) and
// finds it among the built-up answer boxes; the explanation ends on the same answer.

#include "lessons/unit05/dividing_with_exponents.h"

#include "unit05_play.h"

namespace {

using namespace unit05play;

LessonPlay lessonPlay()
{
    LessonPlay s;
    s.main = Dividing_With_Exponents;
    s.lesson = 2;
    s.title = "Dividing with Exponents";
    s.screens = 4;
    s.png = "dwe";
    s.problem = [] { return panelMarkup(5, 7, 17, 22); };
    s.answer = [](const std::string &problem) -> std::string {
        std::smatch m;
        if (!std::regex_match(problem, m, std::regex(R"((\d+)\^(\d+)\^/(\d+)\^(\d+)\^)")))
            return "?";
        EXPECT_EQ(m[1].str(), m[3].str()) << "one base";
        const int r = std::stoi(m[2].str()) - std::stoi(m[4].str());
        if (r == 0)
            return "1";
        if (r > 0)
            return m[1].str() + "^" + std::to_string(r) + "^";
        return "1/" + m[1].str() + "^" + std::to_string(-r) + "^";
    };
    s.finalShown = [] {
        // The wiper box's lowest line: the last sentence written.
        const auto &t = frmPR().picWiperBox.surface().transcript();
        int y = -100;
        for (const auto &r : t)
            y = std::max(y, r.y);
        std::vector<platform::TextRecord> line;
        for (const auto &r : t)
            if (r.y > y - 15 && r.y <= y)
                line.push_back(r);
        return markupOf(line);
    };
    s.finalExpected = [s](const std::string &problem) {
        return "Our final answer is " + s.answer(problem) + ".";
    };
    return s;
}

class DividingWithExponentsTest : public Unit5LessonTest {};

TEST_F(DividingWithExponentsTest, PlaysConceptExamplePracticeAndALessonTestEndToEnd)
{
    playWholeLesson(lessonPlay());
}

} // namespace
