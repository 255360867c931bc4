#include "records/retry.h"

#include "engine/flow/random.h"

#include "platform/runtime.h"

platform::FileStatus RetryRecordFileAccess(const std::function<platform::FileStatus()> &attempt)
{
    const double start = platform::timer();
    for (;;) {
        platform::FileStatus status = attempt();
        if (status.code != platform::FileErrc::Locked)
            return status;
        Delay(0.001);
        double elapsed = platform::timer() - start;
        // The clock starts again at 0 at midnight.
        if (elapsed < 0)
            elapsed += 86400;
        if (elapsed >= RecordRetrySeconds)
            return status;
    }
}
