#pragma once

// The state the lesson flow shares with the records and the shell (the current run, the
// diagnostic test, the activity counters, the lesson and unit tests; engine/flow/state.h) is
// put back by the reset of every layer that shares it, so that resetting the records or the
// shell also clears the tests and the run they see. It is reset in this one place.
void resetSharedCourseState();
