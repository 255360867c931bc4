#pragma once

// The practice and lesson-test round that the unit 7 lessons with their own answer readers play
// alike: each lesson's fixture says how it reads what a problem showed; the round is scripted here
// once.

#include "records/test_windows.h"
#include "tests/support/lesson_play.h"

#include <functional>
#include <string>

namespace practiceplay {

using namespace lessonplay;

// What the round saw: the first problem, its second try and the second problem as the lesson's
// reader gives them, the three feedback verdicts and the lesson test's percent.
template <class Shown>
struct Played {
    Shown p1, p1again, p2;
    std::string v1, v2, v3, percent;
};

template <class Shown>
class PracticePlayTest : public LessonPlayTest {
protected:
    // When the boxes wait on a screen of `type`: answer right or wrong, keep what was shown (when
    // `shown` is set), and save the screen to `png` (when set).
    virtual void answer(int type, Answer a, Shown *shown, const std::string &what,
                        const std::string &png) = 0;

    // The first problem right (its screen saved to problemPng), its second try wrong, its
    // explanation played by `explain`, a second problem wrong; then the lesson test with problems
    // 1 and 2 wrong and 3 to 5 right, its results left, and "Return to Menu".
    void scriptPracticeAndLessonTest(Played<Shown> *out, const std::string &problemPng,
                                     const std::function<void()> &explain)
    {
        answer(2, Answer::Right, &out->p1, "answer the first problem right", problemPng);
        feedback(0, &out->v1, "try the problem again");
        answer(1, Answer::Wrong, &out->p1again, "answer the second try wrong", {});
        feedback(2, &out->v2, "see the explanation");
        explain();
        feedback(1, nullptr, "a different problem");
        answer(2, Answer::Wrong, &out->p2, "answer the second problem wrong", {});
        feedback(1, &out->v3, "a different problem");
        student.when([] { return atAnswerWait() && gScreenType == 2; },
                     [] { testsupport::click(frmPR().picNav(4)); }, "start the lesson test");
        for (int i = 1; i <= 5; ++i)
            answer(6, i >= 3 ? Answer::Right : Answer::Wrong, nullptr,
                   "lesson-test problem " + std::to_string(i), {});
        student.when(resultsShown,
                     [out] {
                         out->percent = frmLessonTestResults().lblPercent.caption();
                         testsupport::click(frmLessonTestResults().cmdContinue);
                     },
                     "leave the results");
        student.when([] { return atPause() && gScreenType == 9; }, [this] { clickButton(3); },
                     "Return to Menu");
    }
};

} // namespace practiceplay
