#pragma once

// Waiting on other processes: a test waits for their sign (a file made, a line written, the
// process's end), never for a length of real time, as a machine under load is slow by seconds.

#include <chrono>
#include <functional>

#include <sys/types.h>

namespace testsupport {

// How long a wait for a sign goes on before it takes the other process for hung: far beyond
// what any load makes of a process that works, and well inside ctest's limit for one test.
inline constexpr std::chrono::seconds HungProcessLimit{120};

// Waits until `arrived` holds, looking every few milliseconds; false once `gone` holds first
// (the process that was to give the sign has ended, say) or after HungProcessLimit.
bool waitForSign(const std::function<bool()> &arrived,
                 const std::function<bool()> &gone = [] { return false; });

// True once the child `pid` has ended; it is left to be reaped (waitpid) by its owner.
bool childHasEnded(pid_t pid);

// True once the process that started this one has ended (the parent is then another).
class ParentWatch {
public:
    ParentWatch();
    bool parentHasEnded() const;

private:
    pid_t m_parent;
};

} // namespace testsupport
