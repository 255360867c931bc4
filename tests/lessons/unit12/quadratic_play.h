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

struct LessonPlay {
    void (*main)() = nullptr;
    int lesson = 0; // its number in unit 12
    std::string title;
    int screens = 0;
    std::string png;  // prefix of the pictures saved
    std::string boxE; // what box E says
    // The problem as the screen shows it.
    std::function<std::string()> problem;
    // What answer box k says (default: its markup).
    std::function<std::string(int k)> box = boxMarkup;
    // Whether a box's text answers that problem.
    std::function<bool(const std::string &problem, const std::string &box)> answers;
    // Whether box E is right for that problem (no real roots), when box E is not "None of the
    // above".
    std::function<bool(const std::string &problem)> boxERight;
    // What an explanation's pause shows of the answer, and whether that answers the problem.
    std::function<std::string()> finalShown;
    std::function<bool(const std::string &problem, const std::string &final)> finalRight;
};

class QuadraticLessonTest : public BoxLessonTest<LessonPlay> {
protected:
    QuadraticLessonTest() : BoxLessonTest(12, 3) {}

    // The box that answers the problem on the screen, checked on the way.
    int rightBox(const LessonPlay &s) override
    {
        const std::string problem = s.problem();
        int box = 5, holding = 0;
        std::set<std::string> seen;
        for (int k = 1; k <= 4; ++k) {
            const std::string t = s.box(k);
            EXPECT_FALSE(t.empty()) << "box " << k;
            EXPECT_TRUE(seen.insert(t).second) << "box " << k << " " << t << " repeats a box";
            if (s.answers(problem, t)) {
                box = k;
                ++holding;
            }
        }
        EXPECT_EQ(s.box(5), s.boxE);
        if (s.boxERight && s.boxERight(problem)) {
            EXPECT_EQ(holding, 0) << problem;
            return 5;
        }
        EXPECT_LE(holding, 1) << problem;
        return box;
    }
};

} // namespace quadraticplay
