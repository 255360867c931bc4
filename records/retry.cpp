#include "records/retry.h"

#include "engine/flow/random.h"

#include "platform/runtime.h"

#include <utility>

namespace {

std::function<void(bool)> waitNotice;

// Shows that the program waits for another station, from the first refused attempt until the
// access is over: students must not take the pause for a crash.
class ShownWait {
public:
    ~ShownWait()
    {
        if (!m_on)
            return;
        if (waitNotice)
            waitNotice(false);
        platform::setWaitCursor(false);
    }
    void begin()
    {
        if (m_on)
            return;
        m_on = true;
        platform::setWaitCursor(true);
        if (waitNotice)
            waitNotice(true);
    }

private:
    bool m_on = false;
};

} // namespace

RecordWaitNotice::RecordWaitNotice(std::function<void(bool)> show)
    : m_previous(std::exchange(waitNotice, std::move(show)))
{
}

RecordWaitNotice::~RecordWaitNotice()
{
    waitNotice = std::move(m_previous);
}

platform::FileStatus RetryRecordFileAccess(const std::function<platform::FileStatus()> &attempt)
{
    ShownWait shown;
    // The monotonic counter: midnight, a clock set back or a daylight-saving change must neither
    // cut the wait short nor stretch it.
    const double start = platform::monotonicSeconds();
    for (;;) {
        platform::FileStatus status = attempt();
        if (status.code != platform::FileErrc::Locked)
            return status;
        shown.begin();
        Delay(0.001);
        if (platform::monotonicSeconds() - start >= RecordRetrySeconds)
            return status;
    }
}
