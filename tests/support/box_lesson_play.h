#pragma once

// A lesson played whole by a unit's scripted student who reads the problem off the lesson panel,
// works out which answer box answers it and clicks that box (box E when none of A to D does):
// the reading, the whole run and the unit-test explanations, the same for every such unit. A
// unit's own header gives the lesson's description (Play) and how the right box is found.

#include "tests/support/lesson_play.h"

#include <functional>
#include <string>
#include <vector>

namespace lessonplay {

// What every lesson played this way gives its student: its main procedure, its number in the
// unit, its title, its number of concept screens and the prefix of the pictures saved.
struct BoxLesson {
    void (*main)() = nullptr;
    int lesson = 0;
    std::string title;
    int screens = 0;
    std::string png;
};

// A lesson whose student tells the right box by whether its text answers the problem.
struct AnsweringBoxLesson : BoxLesson {
    std::string boxE; // what box E says
    // The problem as the screen shows it.
    std::function<std::string()> problem;
    // What answer box k says.
    std::function<std::string(int k)> box;
    // Whether a box's text answers that problem.
    std::function<bool(const std::string &problem, const std::string &box)> answers;
    // What an explanation's pause shows of the answer, and whether that answers the problem.
    std::function<std::string()> finalShown;
    std::function<bool(const std::string &problem, const std::string &final)> finalRight;
};

// Which of boxes A to D answer a problem: the last that does (E when none does) and how many do.
struct Answering {
    int box = 5;
    int count = 0;
};

// Boxes A to D of `s` tried on `problem`, `each` (may be empty) seeing every box's text first;
// box E must say s.boxE.
inline Answering boxesAnswering(const AnsweringBoxLesson &s, const std::string &problem,
                                const std::function<void(int k, const std::string &text)> &each)
{
    Answering a;
    for (int k = 1; k <= 4; ++k) {
        const std::string t = s.box(k);
        if (each)
            each(k, t);
        if (s.answers(problem, t)) {
            a.box = k;
            ++a.count;
        }
    }
    EXPECT_EQ(s.box(5), s.boxE);
    return a;
}

// Whether the run works a problem through (an explanation or an example: screen types 3, 4, 8
// and 12), where the lessons set the problem at a row of its own.
inline bool exampleScreen()
{
    const int t = static_cast<int>(gScreenType);
    return t == 3 || t == 4 || t == 8 || t == 12;
}

// Play is a BoxLesson with problem() (the problem as the screen shows it), box(k) (what box k
// says), finalShown() (what an explanation's pause shows of the answer) and, unless the unit's
// expectFinal says otherwise, finalRight(problem, final); each may be a member function or a
// std::function.
template <typename Play> class BoxLessonTest : public UnitLessonTest {
protected:
    BoxLessonTest(int unit, int lessonCount) : UnitLessonTest(unit, lessonCount) {}

    // The box that answers the problem on the screen, checked on the way.
    virtual int rightBox(const Play &s) = 0;

    // The final answer an example or explanation showed answers the problem it explained (a
    // unit whose Play has no finalRight says how in its own expectFinal).
    virtual void expectFinal(const Play &s, const std::string &problem, const std::string &final)
    {
        if constexpr (requires { s.finalRight(problem, final); })
            EXPECT_TRUE(s.finalRight(problem, final)) << final << " for " << problem;
        else
            ADD_FAILURE() << "no check of an explanation's answer for " << problem;
    }

    // Where the units' students differ (a unit's constructor sets them): the box clicked for a
    // wrong answer, given the right one (by default the box after it, counting round from E to
    // A); the reading of an explanation (ScreenReader); whether every lesson-test problem must
    // show its heading; whether the reviewed test problem is explained to its end and its answer
    // checked too.
    std::function<int(int right)> wrongBox = [](int box) { return box % 5 + 1; };
    int explanationPauses = 60;
    int pngEvery = 1;
    bool pngAtFirstFinal = false;
    bool finalKept = false;
    bool testHeadings = false;
    bool testExplanationToItsEnd = false;

    // How the student reads the lesson's screens (rightBox checks the boxes on the way).
    ScreenReader reader(const Play &s)
    {
        ScreenReader r;
        r.problem = [s] { return s.problem(); };
        r.box = [s](int k) { return s.box(k); };
        r.rightBox = [this, s] { return rightBox(s); };
        r.wrongBox = wrongBox;
        r.finalShown = [s] { return s.finalShown(); };
        r.explanationPauses = explanationPauses;
        r.pngEvery = pngEvery;
        r.pngAtFirstFinal = pngAtFirstFinal;
        r.finalKept = finalKept;
        return r;
    }

    WholeLessonSteps wholeLessonSteps(const Play &s)
    {
        WholeLessonSteps steps = LessonPlayTest::wholeLessonSteps(s.png, reader(s));
        if (testHeadings)
            steps.lookAtTestProblem = expectTestHeading;
        steps.testExplanationToItsEnd = testExplanationToItsEnd;
        return steps;
    }

    // The concept screens (`lookAtConcept`, may be empty, sees every pause), an example, practice
    // answered wrong, tried again right and explained, a lesson test of five (three right) with
    // a problem reviewed and explained, the records.
    void playWholeLesson(const Play &s, std::function<void()> lookAtConcept = {})
    {
        WholeLessonRun run;
        WholeLessonSteps steps = wholeLessonSteps(s);
        steps.lookAtConcept = std::move(lookAtConcept);
        scriptWholeLesson(steps, &run);
        playRun(unitNumber(), s.lesson, s.main);
        expectWholeLesson(run, s.title, s.screens, s.lesson);
        expectFinal(s, run.example, run.exampleFinal);
        expectFinal(s, run.p1, run.explainedFinal);
        if (testExplanationToItsEnd)
            expectFinal(s, run.tests[2], run.testFinal);
    }

    // The explanation of a unit-test item of `seed` played to its end: *problem the problem at
    // its first pause, *final what it shows of the answer; `look` (may be empty) at every pause,
    // its pictures saved as `png` (none for "").
    void explainUnitTestItem(const Play &s, int seed, std::string *problem, std::string *final,
                             const std::string &png = {}, std::function<void()> look = {})
    {
        startUnitTestExplanation(s.title, seed);
        explainThrough(reader(s), 12, [] { return gChapterTestReviewItem == 0; }, problem, final,
                       png, std::move(look));
        playOneCall(s.main);
        dropFinishedContinues();
    }

    // Explanations of unit-test items from the given seeds, each played to its end and ending in
    // an answer to its problem; with png, each one's last pause saved as png_<seed>.png.
    void explainUnitTestItems(const Play &s, const std::vector<int> &seeds,
                              const std::string &png = {})
    {
        for (int seed : seeds) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            std::string problem, final;
            explainUnitTestItem(s, seed, &problem, &final,
                                png.empty() ? png : png + "_" + std::to_string(seed) + ".png");
            EXPECT_FALSE(problem.empty());
            expectFinal(s, problem, final);
        }
    }
};

} // namespace lessonplay
