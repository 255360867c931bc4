#pragma once

// The fixture of the lesson tests of unit 8: a lesson of the unit's five played by the scripted
// student, and the explanation of one unit-test item.

#include "tests/support/lesson_play.h"

#include "tests/support/item_explanation.h"

namespace unit8play {

class Unit8LessonTest : public itemexplanation::ExplainsItems<lessonplay::LessonPlayTest> {
protected:
    void SetUp() override
    {
        ExplainsItems::SetUp();
        setUnit(8, 5);
    }
};

} // namespace unit8play
