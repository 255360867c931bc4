#pragma once

// The lesson window, the records' lists and reports and the shell all show these, so they live
// in the lowest layer that does.

#include <string>

// The course's own name, shown in the menu's title line, the splash window and messages.
const std::string &CourseTitle();

// The course's subject, as the diagnostic test's opening prompt names it (in lower case there).
const std::string &CourseSubject();
