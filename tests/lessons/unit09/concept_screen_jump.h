#pragma once

// The tests that read one worked concept screen of a unit-9 lesson go straight to it: at the first
// pause of concept screen 1 the student clicks that screen's number, a moment after the wait began.

#include "tests/support/lesson_play.h"
#include "tests/support/services.h"

#include <string>

namespace conceptjump {

inline void clickConceptScreenAtFirstPause(testsupport::ScriptedStudent &student,
                                           testsupport::FakeClock &clock, int screen)
{
    student.when([] { return lessonplay::atPause() && gScreenNum == 1; },
                 [&clock, screen] {
                     clock.advance(1);
                     frmPR().picScreenNum_Click(screen);
                 },
                 "screen " + std::to_string(screen));
}

} // namespace conceptjump
