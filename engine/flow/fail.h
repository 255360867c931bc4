#pragma once

// The way a shared routine stops the program after a caller's error: the message (OK button, an
// empty title) and standard error name the routine, then the program ends.

#include <string>

[[noreturn]] void FailWithMessage(const std::string &text);
