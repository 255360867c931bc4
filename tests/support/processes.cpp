#include "tests/support/processes.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

bool waitForSign(const std::function<bool()> &arrived, const std::function<bool()> &gone)
{
    for (;;) {
        if (arrived())
            return true;
        // Looked at once more after the end: the sign may have come just before it.
        if (gone())
            return arrived();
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

StartedPrograms::StartedPrograms()
{
    int ends[2];
    if (::pipe(ends) != 0)
        return;
    m_read = ends[0];
    m_write = ends[1];
    // Only the end the started programs are to hold passes to them.
    ::fcntl(m_read, F_SETFD, FD_CLOEXEC);
}

StartedPrograms::~StartedPrograms()
{
    for (int fd : {m_read, m_write})
        if (fd >= 0)
            ::close(fd);
}

bool StartedPrograms::waitForAllToEnd()
{
    if (m_read < 0)
        return false;
    if (m_write >= 0)
        ::close(m_write);
    m_write = -1;
    // Nobody writes: the only thing the read end can report is that no writer is left.
    pollfd p{m_read, POLLIN, 0};
    int n;
    while ((n = ::poll(&p, 1, -1)) < 0 && errno == EINTR) {
    }
    return n == 1;
}

} // namespace testsupport
