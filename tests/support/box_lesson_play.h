#pragma once

// A lesson played whole by a unit's scripted student who reads the problem off the lesson panel,
// works out which answer box answers it and clicks that box (box E when none of A to D does):
// the reading, the whole run and the unit-test explanations, the same for every such unit. A
// unit's own header gives the lesson's description (Play) and how the right box is found.

#include "tests/support/lesson_play.h"

#include <string>
#include <vector>

namespace lessonplay {

// Whether the run works a problem through (an explanation or an example: screen types 3, 4, 8
// and 12), where the lessons set the problem at a row of its own.
inline bool exampleScreen()
{
    const int t = static_cast<int>(gScreenType);
    return t == 3 || t == 4 || t == 8 || t == 12;
}

// Play holds the lesson's main, lesson (its number in the unit), title, screens, png (prefix of
// the pictures saved), problem() (the problem as the screen shows it), box(k) (what box k says),
// finalShown() (what an explanation's pause shows of the answer) and finalRight(problem, final).
template <typename Play> class BoxLessonTest : public LessonPlayTest {
protected:
    BoxLessonTest(int unit, int lessonCount) : m_unit(unit), m_lessonCount(lessonCount) {}

    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(m_unit, m_lessonCount);
    }

    // The box that answers the problem on the screen, checked on the way.
    virtual int rightBox(const Play &s) = 0;

    // How the student reads the lesson's screens (rightBox checks the boxes on the way); a wrong
    // answer is the box after the right one, counting round from E to A.
    ScreenReader reader(const Play &s)
    {
        ScreenReader r;
        r.problem = s.problem;
        r.box = s.box;
        r.rightBox = [this, s] { return rightBox(s); };
        r.wrongBox = [](int box) { return box % 5 + 1; };
        r.finalShown = s.finalShown;
        r.explanationPauses = 60;
        return r;
    }

    WholeLessonSteps wholeLessonSteps(const Play &s)
    {
        return LessonPlayTest::wholeLessonSteps(s.png, reader(s));
    }

    // The concept screens, an example, practice answered wrong, tried again right and explained,
    // a lesson test of five (three right) with a problem reviewed and explained, the records.
    void playWholeLesson(const Play &s)
    {
        WholeLessonRun run;
        scriptWholeLesson(wholeLessonSteps(s), &run);
        playRun(m_unit, s.lesson, s.main);
        expectWholeLesson(run, s.title, s.screens, s.lesson);
        EXPECT_TRUE(s.finalRight(run.example, run.exampleFinal))
            << run.exampleFinal << " for " << run.example;
        EXPECT_TRUE(s.finalRight(run.p1, run.explainedFinal))
            << run.explainedFinal << " for " << run.p1;
    }

    // Explanations of unit-test items from the given seeds, each played to its end and ending in
    // an answer to its problem; with png, each one's last pause saved as png_<seed>.png.
    void explainUnitTestItems(const Play &s, const std::vector<int> &seeds,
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

private:
    int m_unit, m_lessonCount;
};

} // namespace lessonplay
