/*
 * Writes the message to standard error and flushes it, then shows it in a box and ends the
 * program.
 */
#include "engine/flow/fail.h"

#include "platform/runtime.h"

#include <cstdio>

void FailWithMessage(const std::string &text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    platform::msgBox(text, platform::MsgButtons::Ok, platform::MsgIcon::None, std::string());
    platform::endProgram();
}
