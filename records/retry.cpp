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

bool RetryRecordFileAccess(const std::function<bool()> &attempt)
{
    ShownWait shown;
    const double start = platform::timer();
    for (;;) {
        if (attempt())
            return true;
        shown.begin();
        Delay(0.001);
        double elapsed = platform::timer() - start;
        // The clock starts again at 0 at midnight.
        if (elapsed < 0)
            elapsed += 86400;
        if (elapsed >= RecordRetrySeconds)
            return false;
    }
}
