#pragma once

// Waiting on other processes: a test waits for their sign (a file made, a line written, the
// process's end), never for a length of real time, as a machine under load is slow by seconds.
// A wait gives up only when the other side can no longer give its sign; one that is alive but
// hung is ended by ctest's limit for the test.

#include <functional>

#include <sys/types.h>

namespace testsupport {

// Waits until `arrived` holds, looking every few milliseconds; false once `gone` holds first
// (the process that was to give the sign has ended, say).
bool waitForSign(const std::function<bool()> &arrived, const std::function<bool()> &gone);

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

// Waits for the end of every program this process starts while the object lives, even one
// started twice removed, whose pid nobody here learns: they all inherit one end of a pipe (it is
// not closed on exec), and the pipe reads as ended once the last of them has closed it.
class StartedPrograms {
public:
    StartedPrograms();
    ~StartedPrograms();
    StartedPrograms(const StartedPrograms &) = delete;
    StartedPrograms &operator=(const StartedPrograms &) = delete;

    // Lets go of this process's own end (no more starts are watched) and waits until every
    // program started before has ended. False when the pipe could not be made.
    bool waitForAllToEnd();

private:
    int m_read = -1;
    int m_write = -1;
};

} // namespace testsupport
