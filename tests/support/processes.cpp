#include "tests/support/processes.h"

#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

bool waitForSign(const std::function<bool()> &arrived, const std::function<bool()> &gone)
{
    const auto until = std::chrono::steady_clock::now() + HungProcessLimit;
    for (;;) {
        if (arrived())
            return true;
        // Looked at once more after the end: the sign may have come just before it.
        if (gone())
            return arrived();
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

bool childHasEnded(pid_t pid)
{
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
        info.si_pid == pid;
}

ParentWatch::ParentWatch() : m_parent(::getppid()) {}

bool ParentWatch::parentHasEnded() const
{
    return ::getppid() != m_parent;
}

} // namespace testsupport
