#pragma once

// A factoring lesson of unit 7 played whole by the scripted student: it reads the problem off the
// lesson panel, multiplies out what every answer box says with the test's own polynomial type and
// clicks the box that answers the problem (box E when none of A to D does); it checks that no two
// boxes stand for the same polynomial and that an explanation ends in an answer to the problem it
// explains.

#include "tests/lessons/unit05/unit05_play.h"
#include "tests/support/box_lesson_play.h"

#include "tests/support/polynomial.h"

#include <set>
#include <string>

namespace factoringplay {

using namespace lessonplay;
using unit05play::boxMarkup;
using unit05play::panelMarkup;

// A factoring lesson of unit 7 (its boxes read as markup unless it says otherwise).
struct LessonPlay : AnsweringBoxLesson {
    LessonPlay() { box = boxMarkup; }
};

class FactoringLessonTest : public BoxLessonTest<LessonPlay> {
protected:
    FactoringLessonTest() : BoxLessonTest(7, 7) {}

    // The box that answers the problem on the screen, checked on the way: at most one of A to D
    // answers it, no two of A to D are one polynomial, box E says what it should.
    int rightBox(const LessonPlay &s) override
    {
        const std::string problem = s.problem();
        std::set<polytest::Poly> seen;
        const Answering a = boxesAnswering(s, problem, [&](int k, const std::string &t) {
            const polytest::Poly poly = polytest::read(t);
            EXPECT_TRUE(poly.readable) << t;
            EXPECT_TRUE(seen.insert(poly).second) << "box " << k << " " << t << " repeats a polynomial";
        });
        EXPECT_LE(a.count, 1) << problem;
        return a.box;
    }
};

} // namespace factoringplay
