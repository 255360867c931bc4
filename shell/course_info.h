#pragma once

#include <string>

// The course's own name, shown in the menu's title line, the splash window and messages.
const std::string &CourseTitle();
