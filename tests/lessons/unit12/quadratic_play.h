#pragma once

// A lesson of unit 12 played whole by the scripted student: it reads the equation off the lesson
// panel, solves it with the test's own arithmetic, reads what every answer box says and clicks
// the box that answers the equation (box E when none of A to D does); on the way it checks that
// at most one of A to D answers it and that no two boxes read alike, and that an explanation ends
// in the answer to the problem it explains.

#include "tests/lessons/unit05/unit05_play.h"
#include "tests/support/box_lesson_play.h"

#include <functional>
#include <set>
#include <string>

namespace quadraticplay {

using namespace lessonplay;
using unit05play::boxMarkup;
using unit05play::panelMarkup;

// A lesson of unit 12 (its boxes read as markup unless it says otherwise).
struct LessonPlay : AnsweringBoxLesson {
    LessonPlay() { box = boxMarkup; }
    // Whether box E is right for that problem (no real roots), when box E is not "None of the
    // above".
    std::function<bool(const std::string &problem)> boxERight;
};

class QuadraticLessonTest : public BoxLessonTest<LessonPlay> {
protected:
    QuadraticLessonTest() : BoxLessonTest(12, 3) {}

    // The box that answers the problem on the screen, checked on the way.
    int rightBox(const LessonPlay &s) override
    {
        const std::string problem = s.problem();
        std::set<std::string> seen;
        const Answering a = boxesAnswering(s, problem, [&](int k, const std::string &t) {
            EXPECT_FALSE(t.empty()) << "box " << k;
            EXPECT_TRUE(seen.insert(t).second) << "box " << k << " " << t << " repeats a box";
        });
        if (s.boxERight && s.boxERight(problem)) {
            EXPECT_EQ(a.count, 0) << problem;
            return 5;
        }
        EXPECT_LE(a.count, 1) << problem;
        return a.box;
    }
};

} // namespace quadraticplay
