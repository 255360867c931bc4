#pragma once

// The dispatch table: every title the dispatcher can run, in upper case, with the main procedure
// of its lesson module. A title whose lesson module is not part of the program yet has no
// procedure: the dispatcher runs nothing for it and the run ends normally (a diagnostic item of
// such a title is passed over, and the test goes on with the next item).

#include <string>
#include <vector>

using LessonMain = void (*)();

struct DispatchRow {
    const char *key; // the title in upper case (Windows-1252)
    LessonMain main; // nullptr while the lesson does not exist
};

// Every row, in the table's order.
const std::vector<DispatchRow> &DispatchTable();

// The main procedure for an upper-case title; nullptr when no row has it or its lesson does not
// exist yet.
LessonMain FindLessonMain(const std::string &upperTitle);

// For tests: a procedure that answers for `upperTitle` in place of the table's (nullptr takes the
// replacement away again). clearLessonOverrides removes them all, removals included.
namespace lessons_testing {
void overrideLesson(const std::string &upperTitle, LessonMain main);
// The title answers as a lesson that does not exist, whatever the table holds.
void removeLesson(const std::string &upperTitle);
void clearLessonOverrides();
} // namespace lessons_testing
