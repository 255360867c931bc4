#pragma once

// The fixture of the lesson tests of unit 8: a lesson of the unit's five played by the scripted
// student.

#include "tests/support/lesson_play.h"

namespace unit8play {

class Unit8LessonTest : public lessonplay::LessonPlayTest {
protected:
    void SetUp() override
    {
        LessonPlayTest::SetUp();
        setUnit(8, 5);
    }
};

} // namespace unit8play
