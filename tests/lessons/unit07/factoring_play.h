#pragma once

// A factoring lesson of unit 7 played whole by the scripted student: it reads the problem off the
// lesson panel, multiplies out what every answer box says with the test's own polynomial type and
// clicks the box that answers the problem (box E when none of A to D does); it checks that no two
// boxes stand for the same polynomial and that an explanation ends in an answer to the problem it
// explains.

#include "tests/lessons/unit05/unit05_play.h"
#include "tests/support/box_lesson_play.h"

#include "tests/support/polynomial.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace factoringplay {

using namespace lessonplay;
using unit05play::boxMarkup;
using unit05play::panelMarkup;

struct LessonPlay {
    void (*main)() = nullptr;
    int lesson = 0; // its number in unit 7
    std::string title;
    int screens = 0;
    std::string png; // prefix of the pictures saved
    std::string boxE; // what box E says
    // The problem as the screen shows it (markup).
    std::function<std::string()> problem;
    // What answer box k says.
    std::function<std::string(int k)> box = boxMarkup;
    // Whether a box's text answers that problem.
    std::function<bool(const std::string &problem, const std::string &box)> answers;
    // What an explanation's pause shows of the answer, and whether that answers the problem.
    std::function<std::string()> finalShown;
    std::function<bool(const std::string &problem, const std::string &final)> finalRight;
};

class FactoringLessonTest : public BoxLessonTest<LessonPlay> {
protected:
    FactoringLessonTest() : BoxLessonTest(7, 7) {}

    // The box that answers the problem on the screen, checked on the way: at most one of A to D
    // answers it, no two of A to D are one polynomial, box E says what it should.
    int rightBox(const LessonPlay &s) override
    {
        const std::string problem = s.problem();
        int box = 5, holding = 0;
        std::set<polytest::Poly> seen;
        for (int k = 1; k <= 4; ++k) {
            const std::string t = s.box(k);
            const polytest::Poly poly = polytest::read(t);
            EXPECT_TRUE(poly.readable) << t;
            EXPECT_TRUE(seen.insert(poly).second) << "box " << k << " " << t << " repeats a polynomial";
            if (s.answers(problem, t)) {
                box = k;
                ++holding;
            }
        }
        EXPECT_LE(holding, 1) << problem;
        EXPECT_EQ(s.box(5), s.boxE);
        return box;
    }
};

} // namespace factoringplay
