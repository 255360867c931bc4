#pragma once

// A factoring lesson of unit 7 played whole by the scripted student: it reads the problem off the
// lesson panel, multiplies out what every answer box says with the test's own polynomial type and
// clicks the box that answers the problem (box E when none of A to D does); it checks that no two
// boxes stand for the same polynomial and that an explanation ends in an answer to the problem it
// explains.

#include "tests/lessons/unit05/unit05_play.h"
#include "tests/support/lesson_play.h"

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
    // Whether a box's text answers that problem.
    std::function<bool(const std::string &problem, const std::string &box)> answers;
    // What an explanation's pause shows of the answer, and whether that answers the problem.
    std::function<std::string()> finalShown;
    std::function<bool(const std::string &problem, const std::string &final)> finalRight;
};

class FactoringLessonTest : public LessonPlayTest {
protected:
    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(7, 7);
    }

    // The box that answers the problem on the screen, checked on the way: at most one of A to D
    // answers it, no two of A to D are one polynomial, box E says what it should.
    int rightBox(const LessonPlay &s)
    {
        const std::string problem = s.problem();
        int box = 5, holding = 0;
        std::set<polytest::Poly> seen;
        for (int k = 1; k <= 4; ++k) {
            const std::string t = boxMarkup(k);
            const polytest::Poly poly = polytest::read(t);
            EXPECT_TRUE(poly.readable) << t;
            EXPECT_TRUE(seen.insert(poly).second) << "box " << k << " " << t << " repeats a polynomial";
            if (s.answers(problem, t)) {
                box = k;
                ++holding;
            }
        }
        EXPECT_LE(holding, 1) << problem;
        EXPECT_EQ(boxMarkup(5), s.boxE);
        return box;
    }

    // How the student reads the lesson's screens (rightBox checks the boxes on the way); a wrong
    // answer is the box after the right one, counting round from E to A.
    ScreenReader reader(const LessonPlay &s)
    {
        ScreenReader r;
        r.problem = s.problem;
        r.box = boxMarkup;
        r.rightBox = [this, s] { return rightBox(s); };
        r.wrongBox = [](int box) { return box % 5 + 1; };
        r.finalShown = s.finalShown;
        r.explanationPauses = 60;
        return r;
    }

    WholeLessonSteps wholeLessonSteps(const LessonPlay &s)
    {
        return LessonPlayTest::wholeLessonSteps(s.png, reader(s));
    }

    // The concept screens, an example, practice answered wrong, tried again right and explained,
    // a lesson test of five (three right) with a problem reviewed and explained, the records.
    void playWholeLesson(const LessonPlay &s)
    {
        WholeLessonRun run;
        scriptWholeLesson(wholeLessonSteps(s), &run);
        playRun(7, s.lesson, s.main);
        expectWholeLesson(run, s.title, s.screens, s.lesson);
        EXPECT_TRUE(s.finalRight(run.example, run.exampleFinal)) << run.exampleFinal << " for " << run.example;
        EXPECT_TRUE(s.finalRight(run.p1, run.explainedFinal)) << run.explainedFinal << " for " << run.p1;
    }

    // Explanations of unit-test items from the given seeds, each played to its end and ending in
    // an answer to its problem; with png, each one's last pause saved as png_<seed>.png.
    void explainUnitTestItems(const LessonPlay &s, const std::vector<int> &seeds,
                              const std::string &png = {})
    {
        for (int seed : seeds) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            startUnitTestExplanation(s.title, seed);
            std::string problem, final;
            explainThrough(reader(s), 12, [] { return gChapterTestReviewItem == 0; }, &problem,
                           &final, png.empty() ? png : png + "_" + std::to_string(seed) + ".png");
            playOneCall(s.main);
            dropFinishedContinues();
            EXPECT_FALSE(problem.empty());
            EXPECT_TRUE(s.finalRight(problem, final)) << final << " for " << problem;
        }
    }
};

} // namespace factoringplay
